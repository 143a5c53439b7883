#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The local server's name for the simulator over one settings file: a hash of the file's path
// (its folder resolved through links) and of the user, so that two copies of the program in two
// folders, or two users, are two simulators. The name is a plain word, valid on every platform.
QString singleInstanceServerName(const QString& settingsPath);

// One simulator per settings file. The first start listens under the settings file's name; a
// later start asks it to bring its windows to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,     // no simulator runs over the file: this one listens
        Raised,    // the running one has brought its windows to the front
        NoAnswer,  // one runs but does not answer
    };

    explicit SingleInstance(const QString& settingsPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asks a running simulator to come to the front, waiting for its answer at most answerWaitMs;
    // when none runs (or a crash left its name behind), listens instead. Only a later start waits
    // here, before it has any window; the first answers from its event loop.
    Claim claim(int answerWaitMs = 3000);

signals:
    // A later start asked this one to bring its windows to the front.
    void raiseRequested();

private:
    void answer();

    QString name_;
    QLocalServer* server_ = nullptr;
};

// Tells the user that a simulator runs over the settings file but does not answer.
void reportNotAnswering(const QString& settingsPath);
