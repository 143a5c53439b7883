/*
 * Turns text into sound in two hops between threads: speak() queues prepare() to worker_'s thread,
 * and prepare() queues deliver() to receiver_'s, which plays the samples. state_, settings_ and
 * the sound device are used only on the engine's side, while reader_ and voice_ belong to the
 * worker thread until the destructor has joined it. Both sides read the constant found_ and the
 * atomics serial_ and loadFailed_, so no lock is needed.
 */
#include "sound/japanese_speech_engine.h"

#include <QMetaObject>

#include "platform/library_search.h"
#include "sound/espeak_voice.h"
#include "sound/japanese_reading.h"
#include "sound/mdl_snd_api.h"
#include "sound/mecab_reader.h"
#include "sound/sound_device.h"
#include "sound/speech_adjust_dialog.h"

namespace {

// The folders where the build found the libraries, searched after those the loader is told of
// and before the system's own.
QStringList configuredFolders() {
    QStringList folders;
#ifdef FAREUNIT_SPEECH_LIBRARY_DIRS
    // An empty definition gives no folder, since SkipEmptyParts drops the blank entry it would
    // split into.
    folders = QString::fromUtf8(FAREUNIT_SPEECH_LIBRARY_DIRS).split(u'|', Qt::SkipEmptyParts);
#endif
    return folders;
}

}  // namespace

QString JapaneseSpeechEngine::sampleText() {
    return QStringLiteral("次は、市役所前です。お降りの方はボタンでお知らせください。");
}

QString JapaneseSpeechEngine::alias() { return mdlSndAPI::DeviceAlias(QStringLiteral("Speech")); }

std::unique_ptr<JapaneseSpeechEngine> JapaneseSpeechEngine::create(const Parts& parts) {
    const QStringList hints = configuredFolders();
    Found found;
    found.dictionary =
        parts.dictionary.isEmpty() ? MecabReader::defaultDictionary() : parts.dictionary;
    found.voice = parts.voice;
    found.mecabLibrary = findSharedLibrary(parts.mecabLibrary, 2, hints);
    if (found.mecabLibrary.isEmpty() || !MecabReader::holdsDictionary(found.dictionary))
        return nullptr;
    found.espeakLibrary = findSharedLibrary(parts.espeakLibrary, 1, hints);
    if (found.espeakLibrary.isEmpty()) return nullptr;
    // Needs the library path found just above, because the data folder is also looked for beside
    // that file.
    found.voiceData = EspeakVoice::findVoiceData(parts.voice, found.espeakLibrary, hints);
    if (found.voiceData.isEmpty()) return nullptr;
    return std::unique_ptr<JapaneseSpeechEngine>(new JapaneseSpeechEngine(std::move(found)));
}

JapaneseSpeechEngine::JapaneseSpeechEngine(Found found)
    : found_(std::move(found)), worker_(std::make_unique<QObject>()) {
    thread_.setObjectName(QStringLiteral("speech"));
    worker_->moveToThread(&thread_);
}

JapaneseSpeechEngine::~JapaneseSpeechEngine() {
    ++serial_;  // a synthesis under way stops at its next block
    // quit() ends the event loop only once a running prepare() returns, so wait() must follow
    // before the parts it uses are destroyed.
    thread_.quit();
    thread_.wait();
    // The parts were made on thread_; nothing runs there any more.
    reader_.reset();
    voice_.reset();
    // Deleting the worker also discards preparations still queued to it; receiver_ does the same
    // for samples on their way back, so no lambda runs on a dead engine.
    worker_.reset();
    soundDevice().close(alias());
}

void JapaneseSpeechEngine::speak(const QString& text) { speak(text, settings_); }

void JapaneseSpeechEngine::speak(const QString& text, const SpeechSettings& settings) {
    // Counted before the availability check, so even a speak that fails here voids the text before
    // it.
    const std::uint64_t serial = ++serial_;
    SoundDevice& device = soundDevice();
    device.stop(alias());
    if (loadFailed_.load() || !device.available()) {
        state_ = State::Failed;
        return;
    }
    state_ = State::Preparing;
    if (!thread_.isRunning()) thread_.start();
    QMetaObject::invokeMethod(
        worker_.get(),
        [this, serial, text = spokenPart(text), settings] { prepare(serial, text, settings); },
        Qt::QueuedConnection);
}

bool JapaneseSpeechEngine::loadParts() {
    // voice_ is set last and stands for both parts: either reader_ and voice_ are set or neither
    // is.
    if (voice_) return true;
    if (loadFailed_.load()) return false;
    auto reader = std::make_unique<MecabReader>(found_.mecabLibrary, found_.dictionary);
    std::unique_ptr<EspeakVoice> voice;
    if (reader->ready())
        voice = std::make_unique<EspeakVoice>(found_.espeakLibrary, found_.voice, found_.voiceData);
    if (!voice || !voice->ready()) {
        loadFailed_ = true;
        return false;
    }
    reader_ = std::move(reader);
    voice_ = std::move(voice);
    return true;
}

void JapaneseSpeechEngine::prepare(std::uint64_t serial, const QString& text,
                                   const SpeechSettings& settings) {
    const auto superseded = [this, serial] { return serial_.load() != serial; };
    if (superseded()) return;
    bool ok = loadParts();
    std::vector<std::int16_t> samples;
    int rate = 0;
    if (ok && !superseded()) {
        const QString reading = katakanaReading(reader_->parse(normalizeForReading(text)));
        // An empty reading leaves ok true with no samples, which deliver() takes as Silent, not as
        // Failed.
        if (!reading.isEmpty() && !superseded())
            samples = voice_->synthesize(reading, settings, superseded, ok);
        rate = voice_->sampleRate();
    }
    QMetaObject::invokeMethod(
        &receiver_,
        [this, serial, samples = std::move(samples), rate, ok]() mutable {
            deliver(serial, std::move(samples), rate, ok);
        },
        Qt::QueuedConnection);
}

void JapaneseSpeechEngine::deliver(std::uint64_t serial, std::vector<std::int16_t> samples,
                                   int rate, bool ok) {
    if (serial != serial_.load()) return;  // stopped, or another text came after it
    if (!ok || samples.empty()) {
        state_ = ok ? State::Silent : State::Failed;
        return;
    }
    SoundDevice& device = soundDevice();
    device.openSamples(alias(), samples, rate, 1);
    device.play(alias(), false);
    // The calls above report nothing back, so the device's mode tells whether the sound started.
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
            // state_ stays Playing when the sound runs out, so the device is asked whether it is
            // still heard.
            return soundDevice().mode(alias()) == SoundMode::Playing ? kSpeaking : kSilent;
        case State::Silent:
            break;
    }
    return kSilent;
}

void JapaneseSpeechEngine::adjust(QWidget* owner, const QString& title) {
    // The sample speaks with the dialog's values through the two-argument speak, so settings_
    // stays as it was unless the dialog returns a choice.
    const std::optional<SpeechSettings> chosen = speechAdjustDialogs().show(
        owner, title, settings_, [this](const SpeechSettings& s) { speak(sampleText(), s); });
    if (chosen) settings_ = *chosen;
}

std::unique_ptr<SpeechEngine> createSpeechEngine() {
    return JapaneseSpeechEngine::create(JapaneseSpeechEngine::Parts{});
}
