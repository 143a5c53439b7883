// Starts a program and reports how long after its exec the X server mapped its windows, and how
// much memory the program holds once they are up.
//
//   map_watch [--settle MS] [--timeout MS] [--paint] TITLE... -- PROGRAM [ARG...]
//
// Prints one line "<ms to the last wanted window mapped> <resident kB> <shared libraries>" on
// stdout, the last two read from /proc once the settle time has passed, then ends the program.
// With --paint a fourth figure follows: the ms to the first full paint, the last XDamage event on
// the wanted windows before the first quiet spell of 250 ms once every one of them has been
// painted (a program can look fast to the map by painting later). Damage is watched on every
// window from its creation, so no paint is missed. A
// window counts as mapped when the server reports its MapNotify (after the window manager let it
// through) and it bears one of the titles, so the time includes everything the program does before
// its windows can be seen. The watch on the root window is in place before the program is started,
// so no window can be missed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string windowTitle(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const auto& [property, type] :
         {std::pair{netName, utf8}, std::pair{XA_WM_NAME, XA_STRING}}) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType,
                               &actualType, &format, &count, &after, &data) == Success &&
            data) {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (!title.empty()) return title;
        }
        (void)type;
    }
    return {};
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The shared objects mapped into the process.
int libraryCount(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos) libraries.insert(path);
    }
    return int(libraries.size());
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 1000;
    int timeoutMs = 20000;
    bool paint = false;
    std::set<std::string> wanted;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            settleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc)
            timeoutMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--paint") == 0)
            paint = true;
        else
            wanted.insert(argv[i]);
    }
    if (wanted.empty() || i + 1 >= argc) {
        std::fputs(
            "usage: map_watch [--settle MS] [--timeout MS] [--paint] TITLE... -- PROGRAM "
            "[ARG...]\n",
            stderr);
        return 2;
    }
    char** program = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("map_watch: no X display\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);  // a window may be gone before it is asked about
    int damageEvent = 0, damageError = 0;
    if (paint && !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("map_watch: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror("map_watch: exec");
        _exit(127);
    }

    // Every window the program makes at the top level is watched for its map and its title.
    std::set<Window> mapped;
    std::set<std::string> seen;
    std::set<Window> wantedWindows;
    std::vector<std::pair<double, Window>> damages;
    double lastMap = 0;
    const auto check = [&](Window window) {
        const std::string title = windowTitle(display, window);
        if (wanted.count(title) && !seen.count(title)) {
            seen.insert(title);
            wantedWindows.insert(window);
            lastMap = nowMs();
        }
    };
    const auto handle = [&](const XEvent& event) {
        if (paint && event.type == damageEvent + XDamageNotify)
            damages.emplace_back(nowMs(),
                                 reinterpret_cast<const XDamageNotifyEvent&>(event).drawable);
    };
    const int fd = ConnectionNumber(display);
    while (seen.size() < wanted.size()) {
        if (nowMs() - start > timeoutMs) {
            std::fprintf(stderr, "map_watch: timed out; %zu of %zu windows mapped\n", seen.size(),
                         wanted.size());
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        if (!XPending(display)) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
            case CreateNotify: {
                const Window w = event.xcreatewindow.window;
                XSelectInput(display, w, StructureNotifyMask | PropertyChangeMask);
                if (paint) XDamageCreate(display, w, XDamageReportRawRectangles);
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(display, w, &attributes) &&
                    attributes.map_state != IsUnmapped) {
                    mapped.insert(w);
                    check(w);
                }
                break;
            }
            case MapNotify:
                mapped.insert(event.xmap.window);
                check(event.xmap.window);
                break;
            case UnmapNotify:
                mapped.erase(event.xunmap.window);
                break;
            case PropertyNotify:
                // A title given after the map counts from when it is given.
                if (mapped.count(event.xproperty.window)) check(event.xproperty.window);
                break;
            default:
                handle(event);
                break;
        }
    }
    const double elapsed = lastMap - start;
    // The settle time, spent taking in the damage of the first paints.
    const double settleEnd = nowMs() + settleMs;
    for (double left = settleMs; left > 0; left = settleEnd - nowMs()) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(std::min(left, 50.0)) + 1);
    }
    double painted = -1;
    constexpr double kQuietMs = 250;
    std::set<Window> paintedWindows;
    for (std::size_t k = 0; k < damages.size(); ++k) {
        if (!wantedWindows.count(damages[k].second)) continue;
        paintedWindows.insert(damages[k].second);
        if (paintedWindows.size() < wantedWindows.size()) continue;
        std::size_t next = k + 1;
        while (next < damages.size() && !wantedWindows.count(damages[next].second)) ++next;
        if (next == damages.size() || damages[next].first - damages[k].first >= kQuietMs) {
            painted = damages[k].first - start;
            break;
        }
    }
    const long rss = residentKb(pid);
    const int libraries = libraryCount(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (paint)
        std::printf("%.1f %ld %d %.1f\n", elapsed, rss, libraries, painted);
    else
        std::printf("%.1f %ld %d\n", elapsed, rss, libraries);
    return 0;
}
