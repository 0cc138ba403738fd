// No maximised or full-screen window of fixed size.
#include "desktop/fixed_size_keeper.h"

#include <QLayout>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "desktop/window_rules.h"

namespace tarvel {

namespace {

// The fixed size of a window that is being maximised, kept while it is let go.
constexpr const char* kFixedSize = "tarvelFixedSize";
// The size constraint of its layout, while it is let go.
constexpr const char* kLayoutConstraint = "tarvelLayoutConstraint";
// Its size while maximised, which it keeps until the compositor's next configuration.
constexpr const char* kMaximisedSize = "tarvelMaximisedSize";

}  // namespace

void FixedSizeKeeper::keepSize(QWidget* widget, Qt::WindowState state) {
    if ((state != Qt::WindowMaximized && state != Qt::WindowFullScreen) ||
        widget->minimumSize() != widget->maximumSize() || widget->property(kFixedSize).isValid())
        return;
    widget->setProperty(kFixedSize, widget->minimumSize());
    // A layout that fixes the window's size (the table's) would fix it again at once.
    if (QLayout* layout = widget->layout()) {
        widget->setProperty(kLayoutConstraint, int(layout->sizeConstraint()));
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    }
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    followSize(widget->windowHandle(), &FixedSizeKeeper::leaveState);
}

void FixedSizeKeeper::followSize(QWindow* window, void (FixedSizeKeeper::*next)()) {
    disconnect(window, &QWindow::widthChanged, this, nullptr);
    disconnect(window, &QWindow::heightChanged, this, nullptr);
    if (next) {
        connect(window, &QWindow::widthChanged, this, next);
        connect(window, &QWindow::heightChanged, this, next);
    }
}

void FixedSizeKeeper::leaveState() {
    auto* window = qobject_cast<QWindow*>(sender());
    followSize(window, nullptr);
    // From the event loop, once the maximised configuration is acknowledged. The window's own
    // state, not the widget's, which would also put back its former geometry at once.
    QTimer::singleShot(0, window, [this, window] {
        window->setProperty(kMaximisedSize, window->size());
        followSize(window, &FixedSizeKeeper::takeSizeBack);
        window->setWindowStates(window->windowStates() &
                                ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    });
}

void FixedSizeKeeper::takeSizeBack() {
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

}  // namespace tarvel
