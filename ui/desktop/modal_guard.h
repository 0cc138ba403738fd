// The window rules that X11 window managers keep and Wayland compositors may not.
#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace tarvel {

// Watches every window of the application:
// - a close request to a window that a modal dialog blocks, or to a window shown without a
//   close box, is refused (the window's own buttons still end it);
// - a blocked window that becomes active hands the keyboard back to the modal dialog;
// - a window of fixed size that is maximised or made full screen goes back to its size.
class ModalGuard : public QObject {
    Q_OBJECT
  public:
    explicit ModalGuard(QObject* parent = nullptr);

    static bool isBlocked(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void keepSize(Qt::WindowState state);
    void followSize(QWindow* window, void (ModalGuard::*next)());
    void leaveState();
    void takeSizeBack();

    QObject* m_closeFilter;
};

// Installs a guard on the running application, which owns it.
void installModalGuard();

}  // namespace tarvel
