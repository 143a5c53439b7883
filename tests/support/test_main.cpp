#include <gtest/gtest.h>

#include <QApplication>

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
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
