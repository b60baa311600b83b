// Tells whether the program owning an X window still runs its event loop: sends the window a
// _NET_WM_PING, which a client answers only from its event loop, and waits for the answer on the
// root window. The window's existence alone proves nothing: the X server keeps it for a hung client.
//   x11_ping WINDOW_ID TIMEOUT_SECONDS
// Exit status: 0 answered, 1 no answer within the timeout, 2 bad arguments or no such window.
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
bool g_xError = false;

int noteError(Display*, XErrorEvent*) {
    g_xError = true;
    return 0;
}

// Waits for the answer to the ping stamped `stamp`; false when none came before the deadline.
bool answered(Display* display, Atom protocols, Atom ping, long stamp, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(long(timeoutSeconds * 1000));
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                Atom(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == stamp)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        poll(&connection, 1, int(left.count()));
    }
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID TIMEOUT_SECONDS\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double timeoutSeconds = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || window == 0) {
        std::fprintf(stderr, "x11_ping: no display or no window\n");
        return 2;
    }
    XSetErrorHandler(noteError);
    const Window root = DefaultRootWindow(display);
    // The answer is sent to the root window for the window manager; listening to the root's
    // structure events receives it too.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // A stamp of our own tells our answer from pings the window manager may send.
    const long stamp = long(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    int status = 2;
    if (g_xError)
        std::fprintf(stderr, "x11_ping: no window 0x%lx\n", window);
    else
        status = answered(display, protocols, ping, stamp, timeoutSeconds) ? 0 : 1;
    XCloseDisplay(display);
    return status;
}
