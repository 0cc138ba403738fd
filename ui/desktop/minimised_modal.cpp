// No modal dialog left minimised.
#include "desktop/minimised_modal.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "desktop/show_again.h"

namespace tarvel {

bool MinimisedModal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* window = widget->windowHandle();
    if (!widget->isWindow() || !widget->isModal() || !window)
        return false;
    followMinimise(widget);
    // A dialog is shown again and again; the first connection does for all.
    connect(window, &QWindow::windowStateChanged, this, &MinimisedModal::stateChanged,
            Qt::UniqueConnection);
    return false;
}

// Once the request has gone out; weston's next configuration may already have taken the state
// back in Qt's eyes by then, the window still out of view.
void MinimisedModal::stateChanged(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (state != Qt::WindowMinimized || !window)
        return;
    QTimer::singleShot(0, window, [window] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window && widget->isVisible() && widget->isModal() &&
                minimisedSinceShown(widget))
                showAgain(widget);
        }
    });
}

}  // namespace tarvel
