#include "platform/display_check.h"

#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(FAREUNIT_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace {

// The local X server's socket for a DISPLAY such as ":0" or ":99.0", or empty for any other form
// (a host name, an ssh forwarding "localhost:10.0"), which only a connection can answer.
std::string localSocket(const char* display) {
    if (display[0] != ':') return {};
    std::string number;
    for (const char* c = display + 1; *c >= '0' && *c <= '9'; ++c) number += *c;
    return number.empty() ? std::string() : "/tmp/.X11-unix/X" + number;
}

}  // namespace

bool x11DisplayAnswers() {
#if defined(FAREUNIT_HAVE_XCB)
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* display = std::getenv("DISPLAY");
    if ((platform && *platform && std::strncmp(platform, "xcb", 3) != 0) || (wayland && *wayland) ||
        !display || !*display)
        return true;
    // A local server's socket is there: Qt connects to it a moment later, so the start pays for
    // no connection of its own.
    struct stat st {};
    if (const std::string socket = localSocket(display);
        !socket.empty() && ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    return true;
#endif
}
