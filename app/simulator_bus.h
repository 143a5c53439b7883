#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <memory>

class ConsoleRemote;
class FareUnitApp;

// The simulator on the user's session bus: a name of its own, made from its settings file, under
// which the console's remote (ConsoleRemote at /Console) and the application's object
// (/Simulator) answer. The name keeps one simulator per settings file: a later start finds it
// taken and asks the running one to bring its windows to the front instead. Without a session
// bus the simulator runs without it, alone as far as it can tell.
class SimulatorBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "jp.fareunit.Simulator")
public:
    explicit SimulatorBus(const QString& settingsPath, QObject* parent = nullptr);
    ~SimulatorBus() override;

    enum class Claim {
        First,     // the name is this simulator's: it starts
        Raised,    // another runs with this settings file and has brought its windows forward
        NoAnswer,  // another holds the name but did not answer within the wait
        NoBus,     // no session bus: it starts without a name
    };
    // Takes the simulator's name before any window is made, or asks its holder to raise its
    // windows, waiting that long for the answer.
    Claim claim(int answerWaitMs = 5000);
    // Offers the application's console under the name taken; false when it is not offered.
    bool serve(FareUnitApp& app);

public slots:
    // Brings the panel and the console to the front, shown again where hidden or minimised.
    Q_SCRIPTABLE void Raise();

private:
    QString settingsPath_;
    QString service_;
    QDBusConnection bus_;
    FareUnitApp* app_ = nullptr;
    bool owner_ = false;
    std::unique_ptr<ConsoleRemote> remote_;
};

// Says in a message box that the simulator of the settings file holds its name but does not
// answer.
void reportNotAnswering(const QString& settingsPath);
