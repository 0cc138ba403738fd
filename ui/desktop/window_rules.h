// The window rules that X11 window managers keep and Wayland compositors may not.
#pragma once

class QWidget;

namespace tarvel {

// Whether a modal dialog other than `window` (or one of its children) blocks it.
bool isBlockedByModal(const QWidget* window);

// Installs the three rules on the running application, which owns them:
// - a close request to a blocked window, or to a window shown without a close box, is refused
//   (CloseRefusal; the window's own buttons still end it);
// - a blocked window that becomes active hands the keyboard back to the modal dialog
//   (KeyboardToModal);
// - a window of fixed size that is maximised or made full screen goes back to its size
//   (FixedSizeKeeper).
void installWindowRules();

}  // namespace tarvel
