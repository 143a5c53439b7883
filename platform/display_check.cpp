#include "platform/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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
    // A local server that takes a connection on its socket is there: Qt speaks to it a moment
    // later, so the start pays for no X connection of its own. A socket left by a server that
    // ended refuses the connection, and a connection of X's own then says it.
    if (const std::string socket = localSocket(display); !socket.empty()) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket.size() < sizeof address.sun_path) {
            std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const bool taken = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                                    sizeof address) == 0;
            if (fd >= 0) ::close(fd);
            if (taken) return true;
        }
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    return true;
#endif
}
