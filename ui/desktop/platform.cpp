// Prefers X11 (Xwayland) to Wayland on GNOME, where xdg-shell leaves Tarvel's windows unframed.
#include "desktop/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace tarvel {

namespace {

bool s_chosen = false;

// "GNOME", or e.g. "ubuntu:GNOME" and "GNOME-Classic:GNOME".
bool desktopIsGnome() {
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"}) {
        if (qgetenv(name).toLower().contains("gnome"))
            return true;
    }
    return false;
}

}  // namespace

// mutter draws no frames for Wayland windows: Qt then draws its own title bar, with minimise,
// maximise and close on every window, and under xdg-shell no window can be placed. Through
// Xwayland mutter frames and places the windows as the layout asks, and at a doubled scale
// an X11 client draws itself sharp through Xft.dpi. Elsewhere (KDE Plasma, weston, sway) the
// compositor scales X11 windows up blurred, and Wayland serves better. Should the X server not
// answer, Qt goes on to Wayland by the list's second name.
void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qgetenv("XDG_SESSION_TYPE") != "wayland" || !desktopIsGnome())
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
