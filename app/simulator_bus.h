#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <memory>

class ConsoleRemote;
class FareUnitApp;

// The simulator on the user's session bus: a name of its own, made from its settings file, under
// which the console's remote (ConsoleRemote at /Console) and the application's object
// (/Simulator) answer. Without a session bus, or with the name taken, the simulator runs without
// them.
class SimulatorBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "jp.fareunit.Simulator")
public:
    explicit SimulatorBus(const QString& settingsPath, QObject* parent = nullptr);
    ~SimulatorBus() override;

    // Offers the application's console under the simulator's name; false when it is not offered.
    bool serve(FareUnitApp& app);

public slots:
    // Brings the panel and the console to the front, shown again where hidden or minimised.
    Q_SCRIPTABLE void Raise();

private:
    QString settingsPath_;
    QString service_;
    QDBusConnection bus_;
    FareUnitApp* app_ = nullptr;
    std::unique_ptr<ConsoleRemote> remote_;
};
