#pragma once

#include <QObject>
#include <functional>
#include <memory>

class AppSettingsForms;
class FareUnitApp;
class Form1;
class frmCtl;
class frmOption;
class mdlIniIoEx;
class OptionsStore;
class QApplication;

// The steps of start-up and shutdown that reach outside the windows. The defaults do the real
// work; tests put recorders in their place.
struct AppServices {
    // The settings file of the application's windows: read at start, written at the end.
    std::function<void(FareUnitApp&)> loadSettings;
    std::function<void(FareUnitApp&)> saveSettings;
    std::function<void()> closeSoundChannels;
    std::function<void()> releaseSpeech;
    std::function<void()> endProcess;

    static AppServices real();
};

// The three windows of the simulator and the sequences that start and end it.
class FareUnitApp : public QObject {
    Q_OBJECT
public:
    explicit FareUnitApp(AppServices services = AppServices::real());
    ~FareUnitApp() override;

    // The panel's Load, then the panel shown.
    void start();
    // The question asked on every way of closing the control panel; true when the close goes on.
    bool QueryUnload();
    // Applies the options to the panel and refreshes the backlight of the control panel: what the
    // options dialog's "OK" does.
    void SetProp();

    Form1& panel() { return *form1_; }
    frmCtl& controlPanel() { return *frmCtl_; }
    // The options dialog, created hidden and loaded on first access.
    frmOption& options();
    OptionsStore& store() { return *store_; }
    // The settings file module, over these windows.
    mdlIniIoEx& settingsFile() { return *settingsFile_; }

private:
    void Form1_Load();

    AppServices services_;
    std::unique_ptr<OptionsStore> store_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<frmOption> frmOption_;
    std::unique_ptr<frmCtl> frmCtl_;
    std::unique_ptr<AppSettingsForms> settingsForms_;
    std::unique_ptr<mdlIniIoEx> settingsFile_;
};

// Qt's own texts in Japanese ("はい", "いいえ", "キャンセル").
void installJapaneseTranslation(QApplication& app);
