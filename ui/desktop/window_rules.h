// The window rules that X11 window managers keep and Wayland compositors may not.
#pragma once

class QWidget;

namespace tarvel {

// Whether a modal dialog other than `window` (or one of its children) blocks it.
bool isBlockedByModal(const QWidget* window);

// Installs the four rules on the running application, which owns them:
// - a close request to a blocked window, or to a window shown without a close box, is refused
//   (CloseRefusal; the window's own buttons still end it);
// - a blocked window that becomes active hands the keyboard back to the modal dialog, which
//   under Wayland is shown anew where the compositor does not make it active (KeyboardToModal);
// - a window of fixed size that is maximised or made full screen goes back to its size
//   (FixedSizeKeeper);
// - a modal dialog that is minimised is shown again (MinimisedModal).
void installWindowRules();

}  // namespace tarvel
