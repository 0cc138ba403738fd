// Prefers X11 (Xwayland) to Wayland where xdg-shell cannot give Tarvel's windows their frames.
#include "platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace tarvel {

namespace {

bool s_chosen = false;

// kwin frames Wayland windows itself, centres them and keeps modal dialogs on top, and it
// scales X11 windows up blurred on a doubled screen; there Wayland serves better.
bool desktopIsKde() {
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"}) {
        if (qgetenv(name).toLower().contains("kde"))
            return true;
    }
    return false;
}

}  // namespace

// Under xdg-shell a window cannot be placed and Qt's own title bar offers minimise, maximise
// and close on every window; through Xwayland the window manager reads the placement and the
// frame hints. Should the X server not answer, Qt goes on to Wayland by the list's second name.
void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qgetenv("XDG_SESSION_TYPE") != "wayland" || desktopIsKde())
        return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    s_chosen = true;
}

// Programs Tarvel starts make their own choice, as if Tarvel had not run.
void forgetPlatformChoice() {
    if (s_chosen)
        qunsetenv("QT_QPA_PLATFORM");
    s_chosen = false;
}

}  // namespace tarvel
