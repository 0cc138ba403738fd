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

// Installed on each window, so that it acts after filters installed later: QDialog::done()
// closes the dialog with a close event that a filter of its own takes first, and then this one
// never sees it. Every other close event is a request from outside, the window system's first
// of all: under X11 Qt drops a blocked window's request itself, under Wayland it does not.
class WindowCloseFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (isBlockedByModal(window) || !hasCloseBox(window)) {
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

CloseRefusal::CloseRefusal(QObject* parent)
    : QObject(parent), m_windowFilter(new WindowCloseFilter(this)) {}

bool CloseRefusal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        watched->installEventFilter(m_windowFilter);
    return false;
}

}  // namespace tarvel
