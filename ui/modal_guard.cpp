// Refused close requests, the keyboard back to the modal dialog, no maximised fixed window.
#include "modal_guard.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tarvel {

namespace {

// The fixed size of a window that is being maximised, kept while it is let go.
constexpr const char* kFixedSize = "tarvelFixedSize";

// The layout's windows without a close box (the welcome and game-over dialogs) end by their
// own buttons; a compositor that draws a close box on them anyway, or a close command, is not
// one of those.
bool hasCloseBox(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return flags.testFlag(Qt::WindowCloseButtonHint) && !flags.testFlag(Qt::FramelessWindowHint);
}

// Installed on each window, so that it acts after filters installed later: QDialog::done()
// closes the dialog with a close event that a filter of its own takes first, and then this one
// never sees it. Every other close event is a request from outside, the window system's first
// of all: under X11 Qt drops a blocked window's request itself, under Wayland it does not.
class CloseFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (ModalGuard::isBlocked(window) || !hasCloseBox(window)) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

ModalGuard::ModalGuard(QObject* parent) : QObject(parent), m_closeFilter(new CloseFilter(this)) {}

bool ModalGuard::isBlocked(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && window != modal && !modal->isAncestorOf(window);
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::WindowActivate) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow())
        return false;
    if (type == QEvent::Show) {
        widget->installEventFilter(m_closeFilter);
        if (QWindow* window = widget->windowHandle())
            connect(window, &QWindow::windowStateChanged, this, &ModalGuard::keepSize,
                    Qt::UniqueConnection);
    } else if (isBlocked(widget)) {
        // A click on a blocked window makes it active where the compositor knows nothing of
        // modal dialogs, and its keys are then dropped: give the keyboard back to the dialog.
        QTimer::singleShot(0, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->activateWindow();
        });
    }
    return false;
}

// Qt's own title bar under Wayland offers maximise on every window, and asks for the state before
// the compositor answers. A window of fixed size cannot meet the maximised configuration that
// comes back, and weston then drops the program. So the size is let go until that
// configuration has been met, and the window then asks to leave the state and takes its size
// back.
void ModalGuard::keepSize(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (!window || (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) ||
        window->minimumSize() != window->maximumSize() || window->property(kFixedSize).isValid())
        return;
    window->setProperty(kFixedSize, window->minimumSize());
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    connect(window, &QWindow::widthChanged, this, &ModalGuard::restoreSize);
    connect(window, &QWindow::heightChanged, this, &ModalGuard::restoreSize);
}

void ModalGuard::restoreSize() {
    auto* window = qobject_cast<QWindow*>(sender());
    if (!window)
        return;
    disconnect(window, &QWindow::widthChanged, this, &ModalGuard::restoreSize);
    disconnect(window, &QWindow::heightChanged, this, &ModalGuard::restoreSize);
    // From the event loop: the compositor's configuration is acknowledged by then.
    QTimer::singleShot(0, window, [window] {
        const QSize size = window->property(kFixedSize).toSize();
        window->setProperty(kFixedSize, QVariant());
        window->setWindowStates(window->windowStates() &
                                ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        window->setMaximumSize(size);
        window->resize(size);
    });
}

void installModalGuard() {
    qApp->installEventFilter(new ModalGuard(qApp));
}

}  // namespace tarvel
