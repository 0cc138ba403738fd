// Showing a window anew, for compositors that keep it out of view.
#pragma once

class QWidget;

namespace tarvel {

// Shows the window anew, not minimised: the compositor maps it again, on top, where neither
// raise() nor an activation would bring it there. A dialog's exec() goes on.
void showAgain(QWidget* window);

}  // namespace tarvel
