// Chooses between Xwayland and Wayland by what the compositor offers.
#include "desktop/platform.h"

#include <QtGlobal>
#include <chrono>
#include <cstring>

#include "desktop/wayland_globals.h"

namespace tarvel {

namespace {

bool s_chosen = false;

// A compositor answers the registry as soon as it reads the request; one that has not answered
// by then is not waited for any longer, and the desktop's name decides.
constexpr std::chrono::milliseconds kAnswerBound{250};

bool platformOnCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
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
// compositor. Without an answer, the desktop's name is all there is.
Route chooseRoute(const SessionFacts& facts) {
    if (facts.platformNamed || !facts.waylandSession || !facts.xServer)
        return Route::AsQtChooses;
    if (!facts.globals)
        return facts.desktopNames.toLower().contains("gnome") ? Route::ThroughX11
                                                              : Route::AsQtChooses;
    const QSet<QByteArray>& globals = *facts.globals;
    const bool framesItself = globals.contains("zxdg_decoration_manager_v1") ||
                              globals.contains("org_kde_kwin_server_decoration_manager");
    return globals.contains("gtk_shell1") && !framesItself ? Route::ThroughX11 : Route::AsQtChooses;
}

void choosePlatform(int argc, char* argv[]) {
    SessionFacts facts;
    facts.platformNamed =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || platformOnCommandLine(argc, argv);
    facts.waylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
    facts.xServer = !qEnvironmentVariableIsEmpty("DISPLAY");
    facts.desktopNames = qgetenv("XDG_CURRENT_DESKTOP") + ':' + qgetenv("XDG_SESSION_DESKTOP");
    // Only asked when the answer can change the route.
    if (!facts.platformNamed && facts.waylandSession && facts.xServer)
        facts.globals = waylandGlobals(kAnswerBound);
    if (chooseRoute(facts) != Route::ThroughX11)
        return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    s_chosen = true;
}

// Tarvel starts no program itself, but Qt may (dbus-launch, where no session bus runs): those
// inherit the environment, and make their own choice as if Tarvel had not run.
void forgetPlatformChoice() {
    if (s_chosen)
        qunsetenv("QT_QPA_PLATFORM");
    s_chosen = false;
}

}  // namespace tarvel
