// Showing a window anew, for compositors that keep it out of view.
#pragma once

class QWidget;

namespace tarvel {

// Shows the window anew, not minimised: the compositor maps it again, on top, where neither
// raise() nor an activation would bring it there. A dialog's exec() goes on.
void showAgain(QWidget* window);

// A window minimised by Qt's own title bar or by the compositor may stay out of view whatever
// its state says afterwards (weston's next configuration takes the state back; kwin says
// nothing but that the window is no longer exposed). The window rules mark it so, and mark it
// back in view once it is active again; shown anew, it is in view.
void markOutOfView(QWidget* window, bool outOfView = true);
bool minimisedSinceShown(const QWidget* window);

}  // namespace tarvel
