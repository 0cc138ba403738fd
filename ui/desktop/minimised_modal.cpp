// No modal dialog left minimised.
#include "desktop/minimised_modal.h"

#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "desktop/show_again.h"

namespace tarvel {

namespace {

constexpr const char* kWatched = "tarvelMinimiseWatched";

}  // namespace

bool MinimisedModal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* window = widget->windowHandle();
    // Once for each window: a dialog is shown again and again.
    if (!widget->isWindow() || !widget->isModal() || !window || window->property(kWatched).toBool())
        return false;
    window->setProperty(kWatched, true);
    connect(window, &QWindow::windowStateChanged, widget, [widget](Qt::WindowState state) {
        if (state != Qt::WindowMinimized)
            return;
        QTimer::singleShot(0, widget, [widget] {
            if (widget->isVisible() && widget->isMinimized())
                showAgain(widget);
        });
    });
    return false;
}

}  // namespace tarvel
