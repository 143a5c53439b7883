#include "sound/mdl_kv_tape.h"
#include "options/option_ids.h"

#include <QFileInfo>
#include <optional>

#include "options/options_store.h"
#include "platform/regular_file.h"
#include "sound/flag_sound.h"
#include "sound/sound_player.h"
#include "sound/speech.h"
#include "sound/speech_support.h"

namespace {

// On this OS the original unit had no usable speech; the tape stays silent and unloaded there.
bool isWindowsVista(const SpeechSupport& speech) {
    return speech.osName() == QLatin1String("Windows Vista");
}

// The announcement file of a route; the "Tp.csv" spelling of the options dialog is found too
// where file names are case-sensitive.
QString tapeFilePath(const QString& folder, const QString& route) {
    const QString path = folder + route + QStringLiteral("tp.csv");
    if (QFileInfo(path).isFile()) return path;
    const QString capital = folder + route + QStringLiteral("Tp.csv");
    return QFileInfo(capital).isFile() ? capital : path;
}

}  // namespace

mdlKv_Tape::mdlKv_Tape(SoundPlayer& sounds, SpeechSupport& speech)
    : sounds_(sounds), speech_(speech) {}

mdlKv_Tape::~mdlKv_Tape() = default;

bool mdlKv_Tape::InitSpeech() {
    SpeechEngine_.reset();
    if (!isWindowsVista(speech_)) SpeechEngine_ = speech_.createEngine();
    SpeechAvailable_ = SpeechEngine_ != nullptr;
    return SpeechAvailable_;
}

bool mdlKv_Tape::LoadTape(const QString& folder, const QString& route) {
    if (isWindowsVista(speech_)) return true;
    // A pipe or a device in the file's place, or a file too long, is refused without waiting.
    const RegularFileRead file = readRegularFile(tapeFilePath(folder, route), kMaxTapeFileBytes);
    if (file.open != FileOpen::Opened || file.tooLarge || file.failed) return false;
    TapeFileContents read = readTapeFile(file.bytes);
    if (read.error != TapeFileError::None) return false;
    TapeTable_ = std::move(read.entries);
    TapePosition_ = 0;
    return true;
}

const TapeEntry* mdlKv_Tape::entry(std::int32_t i) const {
    if (i < 1 || i > TapeCount()) return nullptr;
    return &TapeTable_[static_cast<std::size_t>(i - 1)];
}

std::int16_t mdlKv_Tape::StepFlag(std::int32_t i) const {
    const TapeEntry* e = entry(i);
    return e ? e->StepFlag : 0;
}

std::int16_t mdlKv_Tape::SoundFlag(std::int32_t i) const {
    const TapeEntry* e = entry(i);
    return e ? e->SoundFlag : 0;
}

QString mdlKv_Tape::Text(std::int32_t i) const {
    const TapeEntry* e = entry(i);
    return e ? e->Text : QString();
}

void mdlKv_Tape::TapeNext(const OptionsStore& options) {
    if (++TapePosition_ > TapeCount()) {
        TapePosition_ = TapeCount();
        return;
    }
    // "常に右記のサウンドを鳴らす": one sound before every announcement; otherwise by the flag.
    const std::optional<PathId> sound =
        chosenSound(options, kAnnouncementSounds, SoundFlag(TapePosition_));
    const QString file = sound ? options.text(*sound) : QString();
    announce(sound ? &file : nullptr, SoundChannel::Announcement, options);
}

void mdlKv_Tape::TapeBack(const OptionsStore& options) {
    if (--TapePosition_ < 1) {
        TapePosition_ = 1;
        return;
    }
    // The back step always chooses by the flag, whatever the forward step is set to.
    const std::optional<PathId> sound = flagSound(kAnnouncementSounds, SoundFlag(TapePosition_));
    const QString file = sound ? options.text(*sound) : QString();
    announce(sound ? &file : nullptr, SoundChannel::Step, options);
}

void mdlKv_Tape::announce(const QString* soundFile, SoundChannel channel,
                          const OptionsStore& options) {
    // "同期再生": the speech starts once the sound has ended; otherwise while it plays.
    if (soundFile) sounds_.play(*soundFile, channel, options.selected(ids::Option7_0));
    SpeakEntry(TapePosition_);
}

void mdlKv_Tape::SpeakEntry(std::int32_t i) {
    if (!SpeechEngine_) return;
    SpeechEngine_->stop();
    SpeechEngine_->speak(Text(i));
    if (SpeechEngine_->status() == SpeechEngine::kCannotSpeak) SpeechEngine_->stop();
}

void mdlKv_Tape::StopSpeech() {
    if (SpeechEngine_) SpeechEngine_->stop();
}

bool mdlKv_Tape::Speaking() const {
    if (!SpeechEngine_) return false;
    const std::int32_t status = SpeechEngine_->status();
    return status == SpeechEngine::kPreparing || status == SpeechEngine::kSpeaking;
}

void mdlKv_Tape::AdjustSpeech(QWidget* owner) {
    if (SpeechEngine_) SpeechEngine_->adjust(owner, QStringLiteral("音声の調節"));
}

void mdlKv_Tape::ReleaseSpeech() { SpeechEngine_.reset(); }
