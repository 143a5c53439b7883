#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <future>
#include <memory>

#include "console/console_services.h"

class AppSettingsForms;
class BacklightSwitch;
class ChannelSoundPlayer;
class FareUnitApp;
class Form1;
class KvTapeServices;
class LoadedPlugin;
class mdlKv_Tape;
class frmCtl;
class frmOption;
class mdlIniIoEx;
class OptionsStore;
class QApplication;
class SystemSpeechSupport;
class TerminationSignals;

// The steps of start-up and shutdown that reach outside the windows; tests put recorders in their
// place.
class AppServices {
public:
    virtual ~AppServices() = default;
    // The settings file of the application's windows: read at start, written at the end.
    virtual void loadSettings(FareUnitApp& app) = 0;
    virtual void saveSettings(FareUnitApp& app) = 0;
    virtual void closeSoundChannels() = 0;
    // Lets the speech engine of the application's tape go.
    virtual void releaseSpeech(FareUnitApp& app) = 0;
    virtual void endProcess() = 0;
};

// The real steps: the settings file, the unit's sound channels and speech engine, and the end of
// the process at once.
class SystemAppServices : public AppServices {
public:
    void loadSettings(FareUnitApp& app) override;
    void saveSettings(FareUnitApp& app) override;
    void closeSoundChannels() override;
    void releaseSpeech(FareUnitApp& app) override;
    void endProcess() override;
};

// The real steps, one set for the process.
AppServices& systemAppServices();

// The three windows of the simulator and the sequences that start and end it. It owns the
// objects the windows share (the options store, the announcement tape) and opens the options
// dialog for the console.
class FareUnitApp : public QObject, public OptionsDialogOpener {
    Q_OBJECT
public:
    // The steps given must outlive the application.
    explicit FareUnitApp(AppServices& services = systemAppServices());
    ~FareUnitApp() override;

    // The panel's Load, then the panel shown; from then on SIGTERM and SIGHUP end the run as a
    // confirmed close does.
    void start();
    // Brings the panel and the console to the front, shown again where hidden or minimised: what a
    // second start of the simulator with the same settings file asks.
    void raiseWindows();
    // The question asked on every way of closing the control panel; true when the close goes on.
    bool QueryUnload();
    // The end of the run after "はい", and on SIGTERM or SIGHUP without the question: the name
    // cleared, the sound channels and the speech let go, the settings saved, the process ended.
    void endRun();
    // Applies the options to the panel and refreshes the backlight of the control panel: what the
    // options dialog's "OK" does.
    void SetProp();

    Form1& panel() { return *form1_; }
    frmCtl& controlPanel() { return *frmCtl_; }
    // The options dialog, made hidden on first access (its first show at the latest); until then
    // the store holds every option and the application what else the dialog keeps.
    frmOption& options();
    bool optionsMade() const { return frmOption_ != nullptr; }
    // The colour picker's custom colours, which the options dialog keeps for the whole run.
    QByteArray customColourTable() const;
    void setCustomColourTable(const QByteArray& table);
    // Loads the ticket plug-in of the path as the options dialog does: the console shows its
    // companies and ticket size, the dialog's page (when the dialog is made) what it prints.
    void SetPlgin(const QString& path);
    LoadedPlugin& plugin() { return *plugin_; }
    OptionsStore& store() { return *store_; }
    // The panel's backlight switch, selected on the console.
    BacklightSwitch& backlight() { return *backlight_; }
    // The announcement tape the console's tape buttons step.
    mdlKv_Tape& tape() { return *tape_; }
    // The console's view of that tape and its voice.
    KvTapeServices& tapeServices() { return *tapeServices_; }
    // Ends the first start's placing of the console, for a place set after it.
    void cancelConsolePlacement();
    // Shows the options dialog modally, for the console's "設定...".
    void openOptions() override;
    // The settings file module, over these windows.
    mdlIniIoEx& settingsFile() { return *settingsFile_; }

private:
    void Form1_Load();

    AppServices& services_;
    // The font database being read beside the making of the windows.
    std::future<void> faces_;
    std::unique_ptr<OptionsStore> store_;
    // Made before the windows that follow it, and gone after them.
    std::unique_ptr<LoadedPlugin> plugin_;
    // The tape plays on the sound player and speaks through the speech support it is given.
    std::unique_ptr<ChannelSoundPlayer> sounds_;
    std::unique_ptr<SystemSpeechSupport> speech_;
    std::unique_ptr<mdlKv_Tape> tape_;
    std::unique_ptr<KvTapeServices> tapeServices_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<BacklightSwitch> backlight_;
    std::unique_ptr<frmOption> frmOption_;
    std::unique_ptr<frmCtl> frmCtl_;
    std::unique_ptr<AppSettingsForms> settingsForms_;
    std::unique_ptr<mdlIniIoEx> settingsFile_;
    std::unique_ptr<TerminationSignals> terminationSignals_;
    // The console's move to the screen's corner once a window manager has framed it.
    QPointer<QObject> consolePlacement_;
    bool ending_ = false;
    // What the options dialog is given when it is made (the colours are cut or filled to their
    // length there).
    QByteArray customColours_;
};

// Qt's own texts in Japanese ("はい", "いいえ", "キャンセル").
void installJapaneseTranslation(QApplication& app);
