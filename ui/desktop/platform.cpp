// Chooses between Xwayland and Wayland by what the compositor offers.
#include "desktop/platform.h"

#include <xcb/xcb.h>

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "desktop/wayland_globals.h"

namespace tarvel {

namespace {

bool s_chosen = false;

// A compositor answers the registry as soon as it reads the request, within a millisecond or
// so; at a loaded login a player waits a second or two for the first window anyway. Past that
// the compositor counts as silent: Qt's own connection would wait for it for ever.
constexpr std::chrono::milliseconds kAnswerBound{1500};

bool platformOnCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// Whether DISPLAY names an X server that takes Tarvel's connection (its cookie included).
bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

void reportSilentCompositor() {
    std::fprintf(stderr,
                 "Tarvel: the Wayland compositor (WAYLAND_DISPLAY is %s) does not answer, and no "
                 "X server does (DISPLAY is %s).\n",
                 shownVariable("WAYLAND_DISPLAY").constData(),
                 shownVariable("DISPLAY").constData());
}

}  // namespace

// Through Xwayland, mutter frames and places Tarvel's windows as the layout asks, and at a
// doubled scale an X11 client draws itself sharp through Xft.dpi (0 of a card box's 28,324 px
// differ from the @2x picture); natively, mutter draws no frames, Qt draws its own title bar
// with minimise and maximise on every window, and nothing can be placed. kwin scales an X11
// window up blurred (1,920 to 3,525 of the 28,324 px differ), and natively frames the windows
// itself and draws them sharp (0 px), as sway does; weston draws them sharp natively too. So
// only mutter's family goes through Xwayland, and it is told apart by its registry (measured
// with wayland-info, Debian 12):
//   mutter 43.8         gtk_shell1, no decoration manager (frames are the client's)
//   kwin 5.27.5         zxdg_decoration_manager_v1, org_kde_kwin_server_decoration_manager
//   sway 1.7            zxdg_decoration_manager_v1, org_kde_kwin_server_decoration_manager
//   weston 10.0.1       neither, and no gtk_shell1 (weston_desktop_shell)
// A compositor built on mutter's library offers its registry whatever the desktop is named
// (Pantheon, X-Cinnamon), and a GNOME in the name (Budgie:GNOME) says nothing of the
// compositor: only the registry decides. A compositor that does not answer, or that cannot be
// reached, is never handed to Qt while an X server answers.
Route chooseRoute(const SessionFacts& facts) {
    using Compositor = WaylandAnswer::Compositor;
    if (facts.platformNamed || !facts.waylandSession)
        return Route::AsQtChooses;
    switch (facts.wayland.compositor) {
        case Compositor::Unasked:
            return Route::AsQtChooses;
        case Compositor::Absent:
            // Without an X server either, Qt's own failure says that no display answers.
            return facts.xAnswers ? Route::OnlyX11 : Route::AsQtChooses;
        case Compositor::Silent:
            return facts.xAnswers ? Route::OnlyX11 : Route::Nowhere;
        case Compositor::Answered:
            break;
    }
    const QSet<QByteArray>& globals = facts.wayland.globals;
    const bool framesItself = globals.contains("zxdg_decoration_manager_v1") ||
                              globals.contains("org_kde_kwin_server_decoration_manager");
    return facts.xServer && globals.contains("gtk_shell1") && !framesItself ? Route::ThroughX11
                                                                            : Route::AsQtChooses;
}

bool choosePlatform(int argc, char* argv[]) {
    SessionFacts facts;
    facts.platformNamed =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || platformOnCommandLine(argc, argv);
    facts.waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
    facts.xServer = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Only asked when the answer can change the route: outside a Wayland session Qt starts on
    // X11 by itself.
    if (facts.platformNamed || !facts.waylandSession)
        return true;
    facts.wayland = waylandGlobals(kAnswerBound);
    const auto compositor = facts.wayland.compositor;
    if (facts.xServer && (compositor == WaylandAnswer::Compositor::Absent ||
                          compositor == WaylandAnswer::Compositor::Silent))
        facts.xAnswers = xServerAnswers();
    switch (chooseRoute(facts)) {
        case Route::AsQtChooses:
            return true;
        case Route::ThroughX11:
            qputenv("QT_QPA_PLATFORM", "xcb;wayland");
            break;
        case Route::OnlyX11:
            qputenv("QT_QPA_PLATFORM", "xcb");
            break;
        case Route::Nowhere:
            reportSilentCompositor();
            return false;
    }
    s_chosen = true;
    return true;
}

// Tarvel starts no program itself, but Qt may (dbus-launch, where no session bus runs): those
// inherit the environment, and make their own choice as if Tarvel had not run.
void forgetPlatformChoice() {
    if (s_chosen)
        qunsetenv("QT_QPA_PLATFORM");
    s_chosen = false;
}

QByteArray shownVariable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray("not set") : "\"" + value + "\"";
}

}  // namespace tarvel
