// The windowing platform Tarvel asks Qt for in a Wayland session that also offers X11.
#pragma once

#include <QByteArray>
#include <QSet>
#include <optional>

namespace tarvel {

// What the choice rests on.
struct SessionFacts {
    bool platformNamed = false;               // QT_QPA_PLATFORM or -platform: the user's own choice
    bool waylandSession = false;              // XDG_SESSION_TYPE is "wayland"
    bool xServer = false;                     // DISPLAY names one (Xwayland)
    QByteArray desktopNames;                  // XDG_CURRENT_DESKTOP and XDG_SESSION_DESKTOP
    std::optional<QSet<QByteArray>> globals;  // the compositor's, or nullopt without an answer
};

enum class Route {
    AsQtChooses,  // Qt's own choice: natively on Wayland
    ThroughX11,   // Xwayland first, Wayland should its X server not answer
};

Route chooseRoute(const SessionFacts& facts);

// Call before the QApplication is built, with main()'s arguments. Asks for X11 first where
// chooseRoute() says so. The choice is for this process only: call forgetPlatformChoice() once
// the QApplication exists.
void choosePlatform(int argc, char* argv[]);
void forgetPlatformChoice();

}  // namespace tarvel
