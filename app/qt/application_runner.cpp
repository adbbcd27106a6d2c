// Opens the application and its window, in the desktop's style and language, or says in one line why not.

#include "app/qt/application_runner.h"

#include "app/qt/calculator_window.h"
#include "app/qt/desktop_preferences.h"
#include "app/qt/translations.h"
#include "app/qt/window_style.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The platform Qt will use: a "-platform" argument, else QT_QPA_PLATFORM.
std::string_view requestedPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform") {
            return argv[i + 1];
        }
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform == nullptr ? std::string_view() : std::string_view(platform);
}

// X11 and Wayland need a display server; other platforms, such as
// offscreen or vnc, bring their own. A list ("wayland;xcb") is tried in
// order.
bool needsDisplayServer(std::string_view platform)
{
    return platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
}

bool hasDisplay(int argc, char** argv)
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || !needsDisplayServer(requestedPlatform(argc, argv));
}

// The one line that says why the window could not open, as far as the
// environment tells: the display servers the platform tried to reach, or
// the platform that needs none.
std::string openingFailure(const Catalog& catalog, int argc, char** argv)
{
    const std::string platform(requestedPlatform(argc, argv));
    if (!needsDisplayServer(platform)) {
        //: On standard error. %1 is the name of a Qt platform plugin, such as "offscreen" or "vnc".
        constexpr Message platformFailed = translatable(
            "Startup", "number-tool: the window could not be opened: the platform %1 could not be started.");
        return withArguments(catalog.text(platformFailed, 1), {platform});
    }
    //: On standard error. %1 is where the display server was looked for, such as "DISPLAY=:0".
    constexpr Message noAnswer =
        translatable("Startup", "number-tool: the window could not be opened: no display server answered at %1.");
    //: On standard error. %1 and %2 are where the display servers were looked for:
    //: "WAYLAND_DISPLAY=wayland-0" and "DISPLAY=:0".
    constexpr Message noAnswerAtEither =
        translatable("Startup", "number-tool: the window could not be opened: no display server answered at %1 or %2.");
    //: On standard error. %1 is where the display server was looked for, such as "DISPLAY=:0";
    //: %2 the Qt platform plugin, "xcb" or "wayland".
    constexpr Message noAnswerThrough =
        translatable("Startup", "number-tool: the window could not be opened: no display server answered at %1 "
                                "through the platform %2.");
    //: On standard error. %1 and %2 are where the display servers were looked for;
    //: %3 is the Qt platform plugin, "xcb" or "wayland".
    constexpr Message noAnswerAtEitherThrough =
        translatable("Startup", "number-tool: the window could not be opened: no display server answered at %1 or %2 "
                                "through the platform %3.");
    std::vector<std::string> places;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (isSet(variable)) {
            places.push_back(std::string(variable) + "=" + std::getenv(variable));
        }
    }
    const bool either = places.size() > 1;
    if (platform.empty()) {
        return withArguments(catalog.text(either ? noAnswerAtEither : noAnswer, 1), places);
    }
    places.push_back(platform);
    return withArguments(catalog.text(either ? noAnswerAtEitherThrough : noAnswerThrough, 1), places);
}

// Whoever asks for Qt's plugin or logging output gets all of it.
bool debuggingStartUp()
{
    return isSet("QT_DEBUG_PLUGINS") || isSet("QT_LOGGING_RULES");
}

// While the platform starts, what Qt and the display libraries write to
// standard error is discarded: their warnings about each platform they try
// are noise to a user whose window opens, and to one whose window cannot
// open, one plain line says more.
class StartUpQuiet {
public:
    StartUpQuiet()
    {
        std::fflush(stderr);
        const int discard = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (discard < 0) {
            return;
        }
        _saved = dup(STDERR_FILENO);
        if (_saved >= 0) {
            dup2(discard, STDERR_FILENO);
        }
        close(discard);
    }
    ~StartUpQuiet() { restore(); }
    StartUpQuiet(const StartUpQuiet&) = delete;
    StartUpQuiet& operator=(const StartUpQuiet&) = delete;

    void restore()
    {
        if (_saved < 0) {
            return;
        }
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
        _saved = -1;
    }

private:
    int _saved = -1;
};

StartUpQuiet* startUpQuiet = nullptr;
std::string failure;

// While the platform starts, a fatal message (no display reachable, no
// platform plugin) ends the program with one line and status 1 instead of
// an abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type != QtFatalMsg) {
        return;
    }
    if (startUpQuiet != nullptr) {
        startUpQuiet->restore();
    }
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::_Exit(1);
}

} // namespace

int runApplication(int argc, char** argv)
{
    Translations translations;
    const Catalog& catalog = translations.catalog();
    if (!hasDisplay(argc, argv)) {
        //: On standard error, when the program is started outside a graphical session. Keep the variable names.
        constexpr Message noSession =
            translatable("Startup", "number-tool: a desktop session is needed to open the "
                                    "window, but neither DISPLAY nor WAYLAND_DISPLAY is set.");
        std::fprintf(stderr, "%s\n", catalog.text(noSession, 1).c_str());
        return 1;
    }
    std::optional<QApplication> application;
    if (debuggingStartUp()) {
        application.emplace(argc, argv);
    } else {
        failure = openingFailure(catalog, argc, argv);
        StartUpQuiet quiet;
        startUpQuiet = &quiet;
        const QtMessageHandler defaultMessageHandler = qInstallMessageHandler(startupMessageHandler);
        application.emplace(argc, argv);
        qInstallMessageHandler(defaultMessageHandler);
        startUpQuiet = nullptr;
    }
    // Matches the installed desktop entry, whose icon and name the desktop shows.
    QGuiApplication::setDesktopFileName(NUMBER_TOOL_APP_ID);
    translations.install();

    // The portal is asked before the window is built, and its answer taken
    // after, so that the question travels while the window is made and the
    // first frame is already in the desktop's style. A portal that has yet
    // to start, or does not answer, holds the window back a tenth of a
    // second from the question at most; its answer is taken when it comes.
    WindowAppearance appearance(*application);
    DesktopPreferences preferences;
    if (appearance.dresses()) {
        appearance.follow(preferences);
        preferences.ask();
    }
    CalculatorWindow window(catalog);
    preferences.awaitAnswer(std::chrono::milliseconds(100));
    window.show();
    return QApplication::exec();
}
