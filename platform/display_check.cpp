#include "platform/display_check.h"

#include <cstdlib>
#include <cstring>

#if defined(FAREUNIT_HAVE_XCB)
#include <xcb/xcb.h>
#endif

bool x11DisplayAnswers() {
#if defined(FAREUNIT_HAVE_XCB)
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* display = std::getenv("DISPLAY");
    if ((platform && *platform && std::strncmp(platform, "xcb", 3) != 0) || (wayland && *wayland) ||
        !display || !*display)
        return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    return true;
#endif
}
