// Taking a fixed-size window back to its size after it was maximised or made full screen.
#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace tarvel {

// Qt's own title bar under Wayland offers maximise on every window, and asks for the state before
// the compositor answers. A window of fixed size cannot meet the maximised configuration that
// comes back, and weston then drops the program. So the size is let go until the maximised
// configuration has been met; the window then asks to leave the state, and takes its size
// back once the compositor's configuration for that has come.
class FixedSizeKeeper : public QObject {
  public:
    using QObject::QObject;

    // Each change of a shown window's state.
    void keepSize(QWidget* widget, Qt::WindowState state);

  private:
    void followSize(QWindow* window, void (FixedSizeKeeper::*next)());
    void leaveState();
    void takeSizeBack();
};

}  // namespace tarvel
