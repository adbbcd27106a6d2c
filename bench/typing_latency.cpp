// Types into a window as a person would, one key at a time through the X
// server (XTest), and reports for each key how long the window took to
// show it: the milliseconds until the server saw the window's first damage
// after the key, and until its last, once the window had been quiet for a
// while. The window must have the keyboard focus.
//
// Usage: typing_latency WINDOW_ID KEY...   (keysym names: 7, period,
// BackSpace); prints "FIRST_MS LAST_MS" a line per key.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

// After the last damage, this long without another ends a key's repaint.
constexpr std::chrono::milliseconds quiet{60};
// A key the window does not answer within this is reported as such.
constexpr std::chrono::milliseconds patience{2000};

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

int fail(const char* message)
{
    std::fprintf(stderr, "typing_latency: %s\n", message);
    return 1;
}

// Waits for the connection to have events, at most until the deadline.
bool waitForEvents(Display* display, Clock::time_point deadline)
{
    if (XPending(display) > 0) {
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    return poll(&connection, 1, static_cast<int>(left.count())) > 0 && XPending(display) > 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return fail("usage: typing_latency WINDOW_ID KEY...");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return fail("no X display");
    }
    int damageEvent = 0;
    int damageError = 0;
    int testEvent = 0;
    int testError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &testEvent, &testError, &major, &minor)) {
        return fail("the X server lacks DAMAGE or XTEST");
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);

    for (int i = 2; i < argc; ++i) {
        const KeySym symbol = XStringToKeysym(argv[i]);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0) {
            return fail("a key with no key code");
        }
        // What came before the key is not its answer.
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        XDamageSubtract(display, damage, None, None);

        const Clock::time_point sent = Clock::now();
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
        std::optional<Clock::time_point> first;
        Clock::time_point last = sent;
        Clock::time_point deadline = sent + patience;
        while (waitForEvents(display, deadline)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) {
                continue;
            }
            last = Clock::now();
            if (!first) {
                first = last;
            }
            deadline = last + quiet;
        }
        if (!first) {
            std::printf("none none\n");
            continue;
        }
        std::printf("%.3f %.3f\n", milliseconds(*first - sent), milliseconds(last - sent));
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
