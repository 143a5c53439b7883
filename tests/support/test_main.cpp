#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A variable the caller did not set gets the value the tests are written for.
void setDefault(const char* name, const char* value) {
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen windows, SDL's dummy audio driver (it plays in real time and nothing aloud) and a
    // UTF-8 locale for the Japanese file names, whether the tests run under ctest or by hand.
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("SDL_AUDIODRIVER", "dummy");
    setDefault("LC_ALL", "C.UTF-8");
    // The user's settings and data folders are the run's own, whatever the caller's are: a test
    // of an installed simulator writes there, never into the user's ~/.config.
    const QTemporaryDir userFolders;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(userFolders.path()).filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(userFolders.path()).filePath("data")));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
