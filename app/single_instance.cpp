#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/message_boxes.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// A later start's request, and the running one's answer once its windows are in front.
constexpr QByteArrayView raiseRequest = "raise\n";
constexpr QByteArrayView raisedAnswer = "raised\n";

QString userId() {
#if defined(Q_OS_UNIX)
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERDOMAIN") + u'\\' + qEnvironmentVariable("USERNAME");
#endif
}

// The settings file's path with its folder resolved through links, when the folder exists.
QString resolvedPath(const QString& settingsPath) {
    const QFileInfo file(settingsPath);
    const QString folder = QDir(file.absolutePath()).canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

}  // namespace

QString singleInstanceServerName(const QString& settingsPath) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(resolvedPath(settingsPath).toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(userId().toUtf8());
    return QStringLiteral("fareunit-") + QString::fromLatin1(hash.result().toHex().left(32));
}

SingleInstance::SingleInstance(const QString& settingsPath, QObject* parent)
    : QObject(parent), name_(singleInstanceServerName(settingsPath)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(int answerWaitMs) {
    // Two starts at once would each find nobody listening and the later would take the name from
    // the earlier; the lock, held from the look to the listen, makes the later one find the
    // earlier. A lock not had in time is passed over (QLockFile takes over one a crash left).
    QLockFile lock(QDir::temp().filePath(name_ + QStringLiteral(".lock")));
    lock.tryLock(answerWaitMs);
    QLocalSocket socket;
    socket.connectToServer(name_);
    QElapsedTimer waited;
    waited.start();
    if (socket.waitForConnected(answerWaitMs)) {
        socket.write(raiseRequest.data(), raiseRequest.size());
        socket.flush();
        QByteArray answer;
        while (!answer.contains('\n')) {
            const qint64 left = answerWaitMs - waited.elapsed();
            if (left <= 0 || !socket.waitForReadyRead(int(left))) break;
            answer += socket.readAll();
        }
        return answer.startsWith(raisedAnswer) ? Claim::Raised : Claim::NoAnswer;
    }
    if (socket.error() == QLocalSocket::SocketTimeoutError) return Claim::NoAnswer;
    // Nobody listens: a name a crashed simulator left behind is taken over.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    // When even that fails the simulator still runs, alone as far as it can tell.
    server_->listen(name_);
    return Claim::First;
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A request longer than a line is no request.
                if (socket->bytesAvailable() > 64) socket->abort();
                return;
            }
            const QByteArray line = socket->readLine();
            if (line == raiseRequest) {
                emit raiseRequested();
                socket->write(raisedAnswer.data(), raisedAnswer.size());
            }
            socket->disconnectFromServer();
        });
    }
}

void reportNotAnswering(const QString& settingsPath) {
    messageBox(nullptr,
               QStringLiteral("この設定ファイルのシミュレーターは既に起動していますが、"
                              "応答がありません。\n%1")
                   .arg(QDir::toNativeSeparators(settingsPath)),
               MsgButtons::Ok, MsgIcon::Exclamation);
}
