// The window rules that X11 window managers keep and Wayland compositors may not.
#pragma once

class QWidget;
class QWindow;

namespace tarvel {

// Whether a modal dialog other than `window` (or one of its children) blocks it.
bool isBlockedByModal(const QWidget* window);

// The top-level widget whose platform window it is, or nullptr.
QWidget* widgetOf(const QWindow* window);

// Installs the rules on the running application, which owns them. One filter sees the events
// they follow and hands each to its rule:
// - a close request to a blocked window, or to a window shown without a close box, is refused
//   (CloseRefusal, put on each window as it is shown; the window's own buttons still end it);
// - a blocked window that becomes active hands the keyboard back to the modal dialog, which
//   under Wayland is shown anew where the compositor does not make it active (KeyboardToModal);
// - a window of fixed size that is maximised or made full screen goes back to its size
//   (FixedSizeKeeper);
// - a window minimised, by Qt's own title bar or by the compositor, counts as out of view until
//   it is shown anew (show_again.h); a modal dialog out of view is shown again at once.
void installWindowRules();

}  // namespace tarvel
