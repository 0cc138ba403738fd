// Refused close requests.
#include "desktop/close_refusal.h"

#include <QEvent>
#include <QWidget>

#include "desktop/window_rules.h"

namespace tarvel {

namespace {

// The layout's windows without a close box (the welcome and game-over dialogs) end by their
// own buttons; a compositor that draws a close box on them anyway, or a close command, is not
// one of those.
bool hasCloseBox(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return flags.testFlag(Qt::WindowCloseButtonHint) && !flags.testFlag(Qt::FramelessWindowHint);
}

}  // namespace

bool CloseRefusal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (isBlockedByModal(window) || !hasCloseBox(window)) {
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace tarvel
