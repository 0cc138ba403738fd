// The windowing platform Tarvel asks Qt for in a Wayland session that also offers X11.
#pragma once

namespace tarvel {

// Call before the QApplication is built. Where the user named no platform (QT_QPA_PLATFORM is
// unset) and a GNOME session on Wayland also offers an X server (Xwayland, DISPLAY), asks for
// X11 first and Wayland after it. The choice is for this process only: call
// forgetPlatformChoice() once the QApplication exists.
void choosePlatform();
void forgetPlatformChoice();

}  // namespace tarvel
