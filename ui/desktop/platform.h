// The windowing platform Tarvel asks Qt for in a Wayland session.
#pragma once

#include <QByteArray>
#include <QSet>

#include "desktop/wayland_globals.h"

namespace tarvel {

// What the choice rests on.
struct SessionFacts {
    bool platformNamed = false;   // QT_QPA_PLATFORM or -platform: the user's own choice
    bool waylandSession = false;  // XDG_SESSION_TYPE is "wayland"
    bool xServer = false;         // DISPLAY names one (Xwayland)
    WaylandAnswer wayland;        // what the compositor said within the bound
    bool xAnswers = false;        // an X server took a connection (asked only without an answer)
};

enum class Route {
    AsQtChooses,  // Qt's own choice: natively on Wayland
    ThroughX11,   // Xwayland first, Wayland should its X server not answer
    OnlyX11,      // the compositor cannot be used: X11 alone, never its socket
    Nowhere,      // a compositor that does not answer and no X server: nothing to run on
};

Route chooseRoute(const SessionFacts& facts);

// Call before the QApplication is built, with main()'s arguments. Asks for X11 where
// chooseRoute() says so; false, once it has said so in one line, where there is nothing to run
// on. The choice is for this process only: call forgetPlatformChoice() once the QApplication
// exists.
bool choosePlatform(int argc, char* argv[]);
void forgetPlatformChoice();

// An environment variable as a line on standard error names it: its value in quotes, or "not
// set".
QByteArray shownVariable(const char* name);

}  // namespace tarvel
