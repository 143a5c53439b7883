/*
 * Runs the simulator without a user: it puts its own classes in place of the waits, message boxes,
 * sound device and process path, presses the console's buttons by their ids, and reads results
 * from the panel and the route table. Seams holds these replacements and must exist from before
 * the app starts until it is gone. Time is the number clockMs_, which advance() moves along with
 * the scroll and which stamps the sounds. Messages and sounds pile up until they are taken.
 */
#include "tools/fareunit_picture/headless_unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/console_input.h"
#include "console/frm_ctl.h"
#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "platform/message_boxes.h"
#include "platform/process_info.h"
#include "platform/waits.h"
#include "route/route_load.h"
#include "sound/japanese_speech_engine.h"
#include "sound/mdl_kv_tape.h"

namespace {

// Nothing waits: the lamp test's sleep passes at once, and no event runs between the steps, so
// the scroll's own timers never move the stop name (the virtual clock does).
class NoWaits : public Waits {
public:
    void sleep(int) override {}
    void doEvents() override {}
};

// Keeps the texts instead of opening a window that would wait for a click. loadRoute reads them to
// tell whether a load failed.
class KeptMessages : public MessageBoxes {
public:
    MsgResult show(QWidget*, const MessageRequest& message) override {
        texts << message.text;
        // A question is answered as its first button would be.
        switch (message.buttons) {
            case MsgButtons::Ok:
            case MsgButtons::OkCancel:
                return MsgResult::Ok;
            default:
                return MsgResult::Yes;
        }
    }
    QStringList texts;
};

// The executable named after the settings file, in its folder: the settings file is then the
// one the simulator reads at its start.
class SettingsBesideProcess : public ProcessInfo {
public:
    explicit SettingsBesideProcess(QString path) : path_(std::move(path)) {}
    QString executablePath() const override { return path_; }

private:
    QString path_;
};

// Keeps every sound the unit plays, with the time of the virtual clock, and plays none.
class KeptSounds : public SoundDevice {
public:
    // The clock is held by reference, so each play sees the time of that moment. The number must
    // therefore outlive this object.
    explicit KeptSounds(const double& clock) : clock_(clock) {}
    void open(const QString& alias, const QString& path, SoundKind) override {
        // Opening only prepares a record under the alias, replacing one already there; nothing
        // counts as played until play() copies it.
        open_[alias] = PlayedSound{0, alias, path, {}, 0, 0};
    }
    void openSamples(const QString& alias, const std::vector<std::int16_t>& samples, int sampleRate,
                     int channels) override {
        open_[alias] = PlayedSound{0, alias, QString(), samples, sampleRate, channels};
    }
    void play(const QString& alias, bool) override {
        auto it = open_.find(alias);
        // Playing an alias that is not open leaves no trace.
        if (it == open_.end()) return;
        PlayedSound s = it->second;
        // The copy is stamped, not the open record, so one opening can be played several times,
        // each with its own time.
        s.atMs = clock_;
        played.push_back(std::move(s));
    }
    void stop(const QString&) override {}
    void close(const QString& alias) override { open_.erase(alias); }
    // An open sound is reported as stopped even right after play(), since playing takes no time
    // here.
    SoundMode mode(const QString& alias) const override {
        return open_.count(alias) ? SoundMode::Stopped : SoundMode::NotOpen;
    }
    bool available() override { return true; }

    std::vector<PlayedSound> played;

private:
    const double& clock_;
    std::map<QString, PlayedSound> open_;
};

class SettingsOnly : public AppServices {
public:
    void loadSettings(FareUnitApp& app) override { systemAppServices().loadSettings(app); }
    // With this left empty, option changes made during a run, such as the folder loadRoute sets,
    // are not saved through this service.
    void saveSettings(FareUnitApp&) override {}
    void closeSoundChannels() override {}
    void releaseSpeech(FareUnitApp&) override {}
    void endProcess() override {}
};

// For example /data/My.IN4 gives /data/My, and a name without that ending stays whole. With no
// settings path the result lies in the new temporary folder, where no settings file exists.
QString processPathFor(const QString& settingsPath, const QTemporaryDir& scratch) {
    if (settingsPath.isEmpty()) return scratch.filePath(QStringLiteral("fareunit"));
    const QFileInfo file(settingsPath);
    QString name = file.fileName();
    if (name.endsWith(QStringLiteral(".in4"), Qt::CaseInsensitive)) name.chop(4);
    return QDir(file.absolutePath()).filePath(name);
}

}  // namespace

struct HeadlessUnit::Seams {
    explicit Seams(const QString& settingsPath, const double& clock)
        : process(processPathFor(settingsPath, scratch)), sounds(clock) {}
    // The order of the members matters. scratch comes first because process is built from its
    // path, and the replacements come last because they take pointers to the objects above.
    // Destruction runs in reverse, so the replacements go before the objects they point to.
    QTemporaryDir scratch;
    SettingsBesideProcess process;
    NoWaits noWaits;
    KeptMessages messages;
    KeptSounds sounds;
    SettingsOnly services;
    ScopedReplacement<ProcessInfoSeam> processSeam{&process};
    ScopedReplacement<WaitsSeam> waitsSeam{&noWaits};
    ScopedReplacement<MessageBoxesSeam> messagesSeam{&messages};
    ScopedReplacement<SoundDeviceSeam> soundsSeam{&sounds};
};

HeadlessUnit::HeadlessUnit(const QString& settingsPath)
    : seams_(std::make_unique<Seams>(settingsPath, clockMs_)) {
    // Made only after the replacements are in place, so that start() already runs with them.
    app_ = std::make_unique<FareUnitApp>(seams_->services);
    app_->start();
}

HeadlessUnit::~HeadlessUnit() {
    // The app goes first, because the services it was given live in Seams.
    app_.reset();
    seams_.reset();
}

Form1& HeadlessUnit::panel() { return app_->panel(); }

// Returns no value on success and a text for the user on failure. The route is loaded as if by
// hand: 12.hy3 sets the folder option, then presses route, 1, 2, section, 1 and load.
std::optional<QString> HeadlessUnit::loadRoute(const QString& routePath) {
    const QFileInfo file(routePath);
    QString number = file.completeBaseName();
    QString folder = file.absolutePath();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,%1}$").arg(kRouteDigits));
    // A name the keypad's route number would read as another file ("007" reads 7.hy3) is loaded
    // from a copy too.
    if (!digits.match(number).hasMatch() || routeFileNumber(number) != number) {
        // Any other name: a copy named as route 0, which an empty route number reads.
        const QString copy = seams_->scratch.filePath(QStringLiteral("0.hy3"));
        // QFile::copy does not overwrite, so the copy of an earlier load has to go first.
        // routePath must not be that copy itself here; loadRouteBytes passes it and relies on the
        // name 0 passing the test above.
        QFile::remove(copy);
        if (!QFile::copy(routePath, copy))
            return QStringLiteral("%1 を読めません。").arg(routePath);
        number.clear();
        folder = seams_->scratch.path();
    }
    app_->store().setText(ids::Text2_0, folder);
    frmCtl& console = app_->controlPanel();
    const auto press = [&](const QString& id) { console.run(id); };
    press(QStringLiteral("keypad.route"));
    for (QChar c : number) press(QStringLiteral("keypad.") + c);
    press(QStringLiteral("keypad.section"));
    press(QStringLiteral("keypad.1"));
    // Older messages are thrown away, so that those read after the load belong to it. A caller who
    // wants the messages of the start must take them before loading.
    takeMessages();
    if (!console.run(QStringLiteral("route.load"))) return QStringLiteral("系統を読み込めません。");
    const QStringList shown = takeMessages();
    // Any message counts as a failure, even if stops are held. No stops and no message gives the
    // general text.
    if (!shown.isEmpty() || console.route().heldCount == 0)
        return shown.isEmpty() ? QStringLiteral("系統を読み込めません。") : shown.join(u'\n');
    return std::nullopt;
}

std::optional<QString> HeadlessUnit::loadRouteBytes(const QByteArray& bytes) {
    // Written as route 0 at once, so that the load needs no copy of it.
    const QString copy = seams_->scratch.filePath(QStringLiteral("0.hy3"));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("運賃データを一時ファイルに書けません。");
    // Closing flushes the buffered bytes, so the load finds the whole file on disk.
    file.close();
    return loadRoute(copy);
}

int HeadlessUnit::stopCount() const { return app_->controlPanel().route().heldCount; }

int HeadlessUnit::currentStop() const {
    // The index counts from 0 and the stops here from 1, so index 0 is stop 1 and the last stop
    // equals stopCount().
    return app_->controlPanel().route().position.CurrentIndex + 1;
}

bool HeadlessUnit::stepNext() {
    const int before = currentStop();
    app_->controlPanel().run(QStringLiteral("step.next"));
    // The change of position decides, not the result of the press, so a press that moves nothing
    // gives false.
    return currentStop() != before;
}

bool HeadlessUnit::stepTo(int k) {
    // Steps go forward only: at stop 3 of 10, asking for 3 succeeds at once, 5 is stepped to, and
    // 2 or 11 is refused.
    if (k < currentStop() || k > stopCount()) return false;
    // A step that does not move ends the loop, which could otherwise run for ever. The unit then
    // stays at the stop it had reached.
    while (currentStop() < k)
        if (!stepNext()) return false;
    return true;
}

QImage HeadlessUnit::panelImage(int scale) const {
    Form1& form = app_->panel();
    // grab() paints the widget into a pixmap without needing it on a screen, and RGB32 drops the
    // alpha channel.
    QImage drawn = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (scale <= 1) return drawn;
    // Whole pixels: every dot and segment edge stays sharp.
    return drawn.scaled(drawn.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString HeadlessUnit::cellText(int cell) const { return app_->panel().Degit(cell)->drawnText(); }

QString HeadlessUnit::stopName(int k) const {
    return app_->controlPanel().route().table.record(k).StopName;
}

std::int16_t HeadlessUnit::fare(int k, int ticket) const {
    return app_->controlPanel().route().table.record(k).Values(ticket);
}

// False means that no announcement is left or the press was refused. True means the press was
// taken, whether or not speech came within waitMs; spoke_ tells the two apart.
bool HeadlessUnit::tapeNext(int waitMs) {
    spoke_ = false;
    mdlKv_Tape& tape = app_->tape();
    if (tape.TapePosition() >= tape.TapeCount()) return false;
    // A count, not an iterator, because sounds added during the wait can move the vector's
    // elements. It also keeps earlier speech from being taken for this announcement's.
    const std::size_t before = seams_->sounds.played.size();
    if (!app_->controlPanel().run(QStringLiteral("tape.next"))) return false;
    const QString speech = JapaneseSpeechEngine::alias();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Only the queued calls (the speech's samples coming back): no timer runs, so the
        // scroll stays on the virtual clock.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const auto& played = seams_->sounds.played;
        if (std::any_of(played.begin() + std::ptrdiff_t(before), played.end(),
                        [&](const PlayedSound& p) { return p.alias == speech; })) {
            spoke_ = true;
            return true;
        }
        // Checked after the delivery and the search, so even a wait of 0 finds speech that is
        // already there.
        if (waited.elapsed() >= waitMs) return true;
        QThread::msleep(2);
    }
}

void HeadlessUnit::advance(double ms) {
    // The clock moves before the scroll, so a sound played from here on carries the new time: 1000
    // and a step of 40 give 1040.
    clockMs_ += ms;
    app_->panel().ChimeiCtl()->advanceScroll(ms);
}

std::vector<PlayedSound> HeadlessUnit::takeSounds() {
    std::vector<PlayedSound> kept;
    // The swap leaves the store empty, so each sound is handed out once.
    kept.swap(seams_->sounds.played);
    return kept;
}

QStringList HeadlessUnit::takeMessages() {
    QStringList kept;
    kept.swap(seams_->messages.texts);
    return kept;
}
