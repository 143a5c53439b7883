#include "sound/japanese_speech_engine.h"

#include <QMetaObject>
#include <future>

#include "sound/espeak_voice.h"
#include "sound/japanese_reading.h"
#include "sound/mdl_snd_api.h"
#include "sound/mecab_reader.h"
#include "sound/sound_device.h"
#include "sound/speech_adjust_dialog.h"

QString JapaneseSpeechEngine::sampleText() {
    return QStringLiteral("次は、市役所前です。お降りの方はボタンでお知らせください。");
}

QString JapaneseSpeechEngine::alias() { return mdlSndAPI::ChannelAlias(QStringLiteral("Speech")); }

JapaneseSpeechEngine::Loaded::Loaded() = default;
JapaneseSpeechEngine::Loaded::Loaded(Loaded&&) noexcept = default;
JapaneseSpeechEngine::Loaded::~Loaded() = default;

JapaneseSpeechEngine::Loaded JapaneseSpeechEngine::load(const Parts& parts) {
    Loaded loaded;
    auto reader = std::make_unique<MecabReader>(
        parts.mecabLibrary,
        parts.dictionary.isEmpty() ? MecabReader::defaultDictionary() : parts.dictionary);
    if (!reader->ready()) return loaded;
    loaded.reader = std::move(reader);
    auto voice = std::make_unique<EspeakVoice>(parts.espeakLibrary, parts.voice);
    if (voice->ready()) loaded.voice = std::move(voice);
    return loaded;
}

std::unique_ptr<JapaneseSpeechEngine> JapaneseSpeechEngine::create(const Parts& parts) {
    return createFrom(load(parts));
}

std::unique_ptr<JapaneseSpeechEngine> JapaneseSpeechEngine::createFrom(Loaded loaded) {
    if (!loaded.reader || !loaded.voice) return nullptr;
    return std::unique_ptr<JapaneseSpeechEngine>(
        new JapaneseSpeechEngine(std::move(loaded.reader), std::move(loaded.voice)));
}

JapaneseSpeechEngine::JapaneseSpeechEngine(std::unique_ptr<MecabReader> reader,
                                           std::unique_ptr<EspeakVoice> voice)
    : reader_(std::move(reader)), voice_(std::move(voice)), worker_(std::make_unique<QObject>()) {
    thread_.setObjectName(QStringLiteral("speech"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

JapaneseSpeechEngine::~JapaneseSpeechEngine() {
    ++serial_;  // a synthesis under way stops at its next block
    thread_.quit();
    thread_.wait();
    worker_.reset();
    soundDevice().close(alias());
}

void JapaneseSpeechEngine::speak(const QString& text) { speak(text, settings_); }

void JapaneseSpeechEngine::speak(const QString& text, const SpeechSettings& settings) {
    const std::uint64_t serial = ++serial_;
    SoundDevice& device = soundDevice();
    device.stop(alias());
    if (!device.available()) {
        state_ = State::Failed;
        return;
    }
    state_ = State::Preparing;
    QMetaObject::invokeMethod(
        worker_.get(), [this, serial, text, settings] { prepare(serial, text, settings); },
        Qt::QueuedConnection);
}

void JapaneseSpeechEngine::prepare(std::uint64_t serial, const QString& text,
                                   const SpeechSettings& settings) {
    const auto superseded = [this, serial] { return serial_.load() != serial; };
    if (superseded()) return;
    const QString reading = katakanaReading(reader_->parse(normalizeForReading(text)));
    bool ok = true;
    std::vector<std::int16_t> samples;
    if (!reading.isEmpty() && !superseded())
        samples = voice_->synthesize(reading, settings, superseded, ok);
    QMetaObject::invokeMethod(
        &receiver_,
        [this, serial, samples = std::move(samples), ok]() mutable {
            deliver(serial, std::move(samples), ok);
        },
        Qt::QueuedConnection);
}

void JapaneseSpeechEngine::deliver(std::uint64_t serial, std::vector<std::int16_t> samples,
                                   bool ok) {
    if (serial != serial_.load()) return;  // stopped, or another text came after it
    if (!ok || samples.empty()) {
        state_ = ok ? State::Silent : State::Failed;
        return;
    }
    SoundDevice& device = soundDevice();
    device.openSamples(alias(), samples, voice_->sampleRate(), 1);
    device.play(alias(), false);
    state_ = device.mode(alias()) == SoundMode::Playing ? State::Playing : State::Failed;
}

void JapaneseSpeechEngine::stop() {
    ++serial_;
    soundDevice().stop(alias());
    state_ = State::Silent;
}

std::int32_t JapaneseSpeechEngine::status() const {
    switch (state_) {
        case State::Failed:
            return kCannotSpeak;
        case State::Preparing:
            return kPreparing;
        case State::Playing:
            return soundDevice().mode(alias()) == SoundMode::Playing ? kSpeaking : kSilent;
        case State::Silent:
            break;
    }
    return kSilent;
}

void JapaneseSpeechEngine::adjust(QWidget* owner, const QString& title) {
    const std::optional<SpeechSettings> chosen = speechAdjustDialogs().show(
        owner, title, settings_, [this](const SpeechSettings& s) { speak(sampleText(), s); });
    if (chosen) settings_ = *chosen;
}

namespace {

// The loading begun by prepareSpeechEngine, until createSpeechEngine takes it.
std::future<JapaneseSpeechEngine::Loaded>& preparation() {
    static std::future<JapaneseSpeechEngine::Loaded> loading;
    return loading;
}

}  // namespace

void prepareSpeechEngine() {
    std::future<JapaneseSpeechEngine::Loaded>& loading = preparation();
    if (!loading.valid())
        loading = std::async(std::launch::async, [] {
            return JapaneseSpeechEngine::load(JapaneseSpeechEngine::Parts{});
        });
}

std::unique_ptr<SpeechEngine> createSpeechEngine() {
    std::future<JapaneseSpeechEngine::Loaded>& loading = preparation();
    if (loading.valid()) return JapaneseSpeechEngine::createFrom(loading.get());
    return JapaneseSpeechEngine::create(JapaneseSpeechEngine::Parts{});
}
