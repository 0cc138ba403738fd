// Refused close requests, the keyboard back to the modal dialog, no maximised fixed window.
#include "desktop/modal_guard.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tarvel {

namespace {

// The fixed size of a window that is being maximised, kept while it is let go.
constexpr const char* kFixedSize = "tarvelFixedSize";
// The size constraint of its layout, while it is let go.
constexpr const char* kLayoutConstraint = "tarvelLayoutConstraint";
// Its size while maximised, which it keeps until the compositor's next configuration.
constexpr const char* kMaximisedSize = "tarvelMaximisedSize";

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

QWidget* widgetOf(const QWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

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
// comes back, and weston then drops the program. So the size is let go until the maximised
// configuration has been met; the window then asks to leave the state, and takes its size
// back once the compositor's configuration for that has come.
void ModalGuard::keepSize(Qt::WindowState state) {
    QWidget* widget = widgetOf(qobject_cast<QWindow*>(sender()));
    if (!widget || (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) ||
        widget->minimumSize() != widget->maximumSize() || widget->property(kFixedSize).isValid())
        return;
    widget->setProperty(kFixedSize, widget->minimumSize());
    // A layout that fixes the window's size (the table's) would fix it again at once.
    if (QLayout* layout = widget->layout()) {
        widget->setProperty(kLayoutConstraint, int(layout->sizeConstraint()));
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    }
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    followSize(widget->windowHandle(), &ModalGuard::leaveState);
}

void ModalGuard::followSize(QWindow* window, void (ModalGuard::*next)()) {
    disconnect(window, &QWindow::widthChanged, this, nullptr);
    disconnect(window, &QWindow::heightChanged, this, nullptr);
    if (next) {
        connect(window, &QWindow::widthChanged, this, next);
        connect(window, &QWindow::heightChanged, this, next);
    }
}

void ModalGuard::leaveState() {
    auto* window = qobject_cast<QWindow*>(sender());
    followSize(window, nullptr);
    // From the event loop, once the maximised configuration is acknowledged. The window's own
    // state, not the widget's, which would also put back its former geometry at once.
    QTimer::singleShot(0, window, [this, window] {
        window->setProperty(kMaximisedSize, window->size());
        followSize(window, &ModalGuard::takeSizeBack);
        window->setWindowStates(window->windowStates() &
                                ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    });
}

void ModalGuard::takeSizeBack() {
    auto* window = qobject_cast<QWindow*>(sender());
    QWidget* widget = widgetOf(window);
    if (!widget || window->size() == window->property(kMaximisedSize).toSize())
        return;
    followSize(window, nullptr);
    widget->setFixedSize(widget->property(kFixedSize).toSize());
    if (QLayout* layout = widget->layout(); layout && widget->property(kLayoutConstraint).isValid())
        layout->setSizeConstraint(
            static_cast<QLayout::SizeConstraint>(widget->property(kLayoutConstraint).toInt()));
    widget->setProperty(kFixedSize, QVariant());
    widget->setProperty(kLayoutConstraint, QVariant());
}

void installModalGuard() {
    qApp->installEventFilter(new ModalGuard(qApp));
}

}  // namespace tarvel
