#include "app/fareunit_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FAREUNIT_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FAREUNIT_LEAK_CHECK 1
#endif
#ifdef FAREUNIT_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "app/first_paint_watch.h"
#include "app/form1.h"
#include "app/settings_forms.h"
#include "app/termination_signals.h"
#include "app/window_placement.h"
#include "console/frm_ctl.h"
#include "console/unit_services.h"
#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/options_store.h"
#include "panel/backlight_switch.h"
#include "panel/cell_settings.h"
#include "panel/panel_defaults.h"
#include "platform/face_warm_up.h"
#include "platform/message_boxes.h"
#include "platform/process_info.h"
#include "preview/loaded_plugin.h"
#include "reslib/velkp4res.h"
#include "settings/first_start.h"
#include "settings/frm_option.h"
#include "settings/mdl_ini_io_ex.h"
#include "settings/set_prop.h"
#include "sound/loaded_sound_device.h"
#include "sound/mdl_kv_tape.h"
#include "sound/mdl_snd_api.h"
#include "sound/sound_player.h"
#include "sound/speech_support.h"

namespace {

// From the windows' first paint to the start of the sound library's load.
constexpr int kSoundPreloadPauseMs = 100;

}  // namespace

void SystemAppServices::loadSettings(FareUnitApp& app) {
    // An installed simulator's first start gives the user a copy of the sample world and its
    // settings first; a failure leaves the start as one without a settings file, and says so.
    if (prepareFirstStart(processInfo()) == FirstStart::Failed)
        std::fprintf(stderr, "%s: %s\n", qPrintable(processInfo().executableName()),
                     qPrintable(QStringLiteral("見本のデータと最初の設定ファイルを %1 と %2 に"
                                               "用意できませんでした。")
                                    .arg(userExamplesFolder(), settingsFilePath(processInfo()))));
    app.settingsFile().LoadSettings();
}

void SystemAppServices::saveSettings(FareUnitApp& app) { app.settingsFile().SaveSettings(); }

void SystemAppServices::closeSoundChannels() { mdlSndAPI::CloseSoundChannels(); }

void SystemAppServices::releaseSpeech(FareUnitApp& app) { app.tape().ReleaseSpeech(); }

// At once: a close answered inside a wait (the lamp test, a synchronous sound) must not let the
// interrupted handler go on after the channels were closed and the settings written.
void SystemAppServices::endProcess() {
    std::fflush(nullptr);
#ifdef FAREUNIT_LEAK_CHECK
    // _Exit skips the sanitizer's own check at exit, so a sanitizer build looks for leaks here,
    // with every window and the options store still alive and reachable; a leak ends the process
    // with the leak checker's exit code instead of 0.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

AppServices& systemAppServices() {
    static SystemAppServices services;
    return services;
}

FareUnitApp::FareUnitApp(AppServices& services)
    : services_(services), customColours_(std::tuple_size_v<VelkP4Res::CustomColourTable>, '\0') {
    faces_ = warmUpFaces();
    store_ = std::make_unique<OptionsStore>();
    plugin_ = std::make_unique<LoadedPlugin>();
    sounds_ = std::make_unique<ChannelSoundPlayer>();
    speech_ = std::make_unique<SystemSpeechSupport>();
    tape_ = std::make_unique<mdlKv_Tape>(*sounds_, *speech_);
    tapeServices_ = std::make_unique<KvTapeServices>(*tape_, *store_);
    form1_ = std::make_unique<Form1>();
    backlight_ = std::make_unique<BacklightSwitch>(*store_, *form1_);
    settingsForms_ = std::make_unique<AppSettingsForms>(*this);
    settingsFile_ = std::make_unique<mdlIniIoEx>(*form1_, *store_, *settingsForms_);
}

FareUnitApp::~FareUnitApp() {
    terminationSignals_.reset();
    if (faces_.valid()) faces_.wait();
    settingsFile_.reset();
    settingsForms_.reset();
    frmCtl_.reset();
    frmOption_.reset();
    backlight_.reset();
    form1_.reset();
    tapeServices_.reset();
    tape_.reset();
    store_.reset();
}

frmOption& FareUnitApp::options() {
    if (!frmOption_) {
        // The store was loaded at start-up and may have been restored since: the dialog only
        // fills its lists and shows what the store holds.
        frmOption_ = std::make_unique<frmOption>(*store_, *plugin_);
        // "OK" applies the options.
        frmOption_->onSetProp = [this] { SetProp(); };
        frmOption_->fillLists();
        frmOption_->setCustomColourTable(customColours_);
    }
    return *frmOption_;
}

QByteArray FareUnitApp::customColourTable() const {
    return frmOption_ ? frmOption_->customColourTable() : customColours_;
}

void FareUnitApp::setCustomColourTable(const QByteArray& table) {
    if (frmOption_) {
        frmOption_->setCustomColourTable(table);
        return;
    }
    customColours_ = table;
}

void FareUnitApp::SetPlgin(const QString& path) { plugin_->load(path); }

void FareUnitApp::start() {
    Form1_Load();
    form1_->show();
    // Only once the settings are loaded: a signal before that ends the program as it always did,
    // leaving the file untouched, where a save would write what was not yet restored.
    terminationSignals_ = std::make_unique<TerminationSignals>([this] { endRun(); });
    // The mixer library and the shared objects it needs load on a worker once both windows are
    // painted, so that the first key click already finds them. The load waits a moment more: the
    // window manager's activation of the new windows repaints them at once (the focus rim, the
    // active colours), and a worker loading forty libraries meanwhile would hold those paints up
    // wherever the two share a processor.
    new FirstPaintWatch(
        {form1_.get(), frmCtl_.get()},
        [this] { QTimer::singleShot(kSoundPreloadPauseMs, this, [] { preloadSoundDevice(); }); },
        this);
}

void FareUnitApp::Form1_Load() {
    ZeroFareCells(*form1_);
    // The options dialog's load; the dialog itself is made when it is first needed.
    frmOption::LoadValues(*store_);
    SetPanelDefaults(*form1_, *store_);

    frmCtl_ =
        std::make_unique<frmCtl>(*form1_, *store_, *backlight_, *plugin_,
                                 ConsoleServices{*sounds_, *tapeServices_, *tapeServices_, *this});
    frmCtl_->onQueryUnload = [this] { return QueryUnload(); };
    // The console's keys work on the panel as well.
    frmCtl_->takeKeysOf(*form1_);
    for (int i = 1; i <= kFareCellCount; ++i)
        connect(form1_->Degit(i), &Kv_Degit::DblClick, this,
                [this, i] { Degit_DblClick(*form1_, i, *frmCtl_); });
    // Shown before its load; nothing is drawn before the load has set the tape frame's caption.
    frmCtl_->show();
    frmCtl_->raise();
    frmCtl_->Load();

    const QRect screen = form1_->screen()->geometry();
    form1_->move(screen.topLeft());
    consolePlacement_ = placeAtBottomRight(frmCtl_.get(), screen);

    form1_->applyRegion();
    form1_->update();

    services_.loadSettings(*this);
}

void FareUnitApp::raiseWindows() {
    if (!frmCtl_) return;
    for (QWidget* window :
         {static_cast<QWidget*>(form1_.get()), static_cast<QWidget*>(frmCtl_.get())}) {
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

void FareUnitApp::cancelConsolePlacement() { delete consolePlacement_.data(); }

void FareUnitApp::SetProp() { ::SetProp(*store_, *form1_, *backlight_); }

void FareUnitApp::openOptions() { options().exec(); }

bool FareUnitApp::QueryUnload() {
    const MsgResult answer =
        messageBox(frmCtl_.get(), QStringLiteral("トワリムを終了しますか？"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("トワリムの終了確認"));
    if (answer != MsgResult::Yes) return false;
    endRun();
    return true;
}

void FareUnitApp::endRun() {
    // A signal that comes while the run ends (the channels closing let events run) ends it once.
    if (std::exchange(ending_, true)) return;
    form1_->ChimeiCtl()->SetChimei(QString());
    form1_->DeleteRgn();
    services_.closeSoundChannels();
    services_.releaseSpeech(*this);
    services_.saveSettings(*this);
    services_.endProcess();
}

void installJapaneseTranslation(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}
