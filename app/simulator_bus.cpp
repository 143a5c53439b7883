#include "app/simulator_bus.h"

#include <QDBusConnectionInterface>
#include <cstdio>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/console_remote.h"
#include "console/frm_ctl.h"
#include "console/remote_names.h"
#include "console/unit_services.h"
#include "controls/kv_degit.h"

SimulatorBus::SimulatorBus(const QString& settingsPath, QObject* parent)
    : QObject(parent),
      settingsPath_(settingsPath),
      service_(remote::serviceName(settingsPath)),
      bus_(QDBusConnection::sessionBus()) {}

SimulatorBus::~SimulatorBus() = default;

bool SimulatorBus::serve(FareUnitApp& app) {
    if (!bus_.isConnected()) return false;
    app_ = &app;
    Form1& panel = app.panel();
    remote_ = std::make_unique<ConsoleRemote>(
        app.controlPanel(),
        RemoteSources{app.store(), app.backlight(), app.tapeServices(), app.tapeServices(),
                      [&panel](int cell) { return panel.Degit(cell)->drawnText(); },
                      settingsPath_});
    if (!remote_->publish(bus_) ||
        !bus_.registerObject(QString::fromLatin1(remote::kSimulatorPath), this,
                             QDBusConnection::ExportScriptableSlots))
        return false;
    if (bus_.interface()->registerService(service_, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement) !=
        QDBusConnectionInterface::ServiceRegistered) {
        std::fprintf(stderr, "fareunit: the name %s on the session bus is taken; no remote.\n",
                     qPrintable(service_));
        return false;
    }
    return true;
}

void SimulatorBus::Raise() {
    if (!app_) return;
    for (QWidget* window :
         {static_cast<QWidget*>(&app_->panel()), static_cast<QWidget*>(&app_->controlPanel())}) {
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
}
