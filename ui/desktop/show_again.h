// Showing a window anew, for compositors that keep it out of view.
#pragma once

class QWidget;

namespace tarvel {

// Shows the window anew, not minimised: the compositor maps it again, on top, where neither
// raise() nor an activation would bring it there. A dialog's exec() goes on.
void showAgain(QWidget* window);

// Qt's own title bar under Wayland minimises a window, and the compositor's next configuration
// may take the state back in Qt's eyes while the window stays out of view (weston). From a
// minimise on, until showAgain(), the window counts as out of view. Call once it is shown.
void followMinimise(QWidget* window);
bool minimisedSinceShown(const QWidget* window);

}  // namespace tarvel
