// The keyboard back to the modal dialog.
#include "desktop/keyboard_to_modal.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "desktop/window_rules.h"

namespace tarvel {

bool KeyboardToModal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && isBlockedByModal(widget)) {
        // From the event loop, once the activation that the click caused is over.
        QTimer::singleShot(0, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->activateWindow();
        });
    }
    return false;
}

}  // namespace tarvel
