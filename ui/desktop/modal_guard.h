// The window rules that X11 window managers keep and Wayland compositors may not.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;
class QWindow;

namespace tarvel {

// Watches every window of the application:
// - a close request to a window that a modal dialog blocks, or to a window shown without a
//   close box, is refused (the window's own buttons still end it);
// - a blocked window that becomes active hands the keyboard back to the modal dialog, and
//   under Wayland, where the compositor does not make the dialog active, shows it anew on top;
// - a window of fixed size that is maximised or made full screen goes back to its size;
// - a modal dialog that is minimised is shown again.
class ModalGuard : public QObject {
    Q_OBJECT
  public:
    explicit ModalGuard(QObject* parent = nullptr);

    static bool isBlocked(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followState(Qt::WindowState state);
    void keepInView(QWidget* widget);
    void keepSize(QWidget* widget, Qt::WindowState state);
    void followSize(QWindow* window, void (ModalGuard::*next)());
    void leaveState();
    void takeSizeBack();
    void handOverMissed();

    QObject* m_closeFilter;
    QTimer* m_handOverBound;       // how long a compositor may take to make the dialog active
    QPointer<QWidget> m_handOver;  // the dialog it was asked for
    QTimer* m_shownAgainSettles;
    QPointer<QWidget> m_shownAgain;  // the dialog just shown anew
};

// Shows a window anew, not minimised: the compositor maps it again, on top. A dialog's exec()
// goes on.
void showAgain(QWidget* window);

// Installs a guard on the running application, which owns it.
void installModalGuard();

}  // namespace tarvel
