#include "app/simulator_bus.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/console_remote.h"
#include "console/frm_ctl.h"
#include "console/remote_names.h"
#include "console/unit_services.h"
#include "controls/kv_degit.h"
#include "platform/message_boxes.h"

SimulatorBus::SimulatorBus(const QString& settingsPath, QObject* parent)
    : QObject(parent),
      settingsPath_(settingsPath),
      service_(remote::serviceName(settingsPath)),
      bus_(QDBusConnection::sessionBus()) {}

SimulatorBus::~SimulatorBus() = default;

SimulatorBus::Claim SimulatorBus::claim(int answerWaitMs) {
    if (!bus_.isConnected()) return Claim::NoBus;
    // The claim comes before any window shows: a stalled bus is given no more than a silent
    // first simulator is.
    bus_.interface()->setTimeout(answerWaitMs);
    const QString path = QString::fromLatin1(remote::kSimulatorPath);
    // A holder that ends between the look and the request leaves the name free: one more look.
    for (int look = 0; look < 2; ++look) {
        // The object answers before the name is asked for, so that a start that finds the name
        // taken always finds someone to answer it.
        bus_.registerObject(path, this, QDBusConnection::ExportScriptableSlots);
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> taken =
            bus_.interface()->registerService(service_, QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
        if (taken.isValid() && taken.value() == QDBusConnectionInterface::ServiceRegistered) {
            owner_ = true;
            return Claim::First;
        }
        bus_.unregisterObject(path);
        if (!taken.isValid()) return Claim::NoBus;
        const QDBusMessage reply =
            bus_.call(QDBusMessage::createMethodCall(
                          service_, path, QString::fromLatin1(remote::kSimulatorInterface),
                          QStringLiteral("Raise")),
                      QDBus::Block, answerWaitMs);
        if (reply.type() == QDBusMessage::ReplyMessage) return Claim::Raised;
        if (reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"))
            return Claim::NoAnswer;
    }
    return Claim::NoAnswer;
}

void reportNotAnswering(const QString& settingsPath) {
    messageBox(nullptr,
               QStringLiteral("同じ設定ファイルのシミュレーターが既に起動していますが、\n"
                              "応答がありません。\n\n設定ファイル: %1")
                   .arg(QDir::toNativeSeparators(settingsPath)),
               MsgButtons::Ok, MsgIcon::Exclamation);
}

bool SimulatorBus::serve(FareUnitApp& app) {
    // Only the holder of the name serves: a remote that no one can reach would still be told of
    // every refresh.
    if (!bus_.isConnected() || !owner_) return false;
    app_ = &app;
    Form1& panel = app.panel();
    remote_ = std::make_unique<ConsoleRemote>(
        app.controlPanel(),
        RemoteSources{app.store(), app.backlight(), app.tapeServices(), app.tapeServices(),
                      [&panel](int cell) { return panel.Degit(cell)->drawnText(); },
                      settingsPath_});
    return remote_->publish(bus_);
}

void SimulatorBus::Raise() {
    if (app_) app_->raiseWindows();
}
