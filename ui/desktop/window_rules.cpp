// The window rules in one place: the events they follow, and which rule each goes to.
#include "desktop/window_rules.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "desktop/close_refusal.h"
#include "desktop/fixed_size_keeper.h"
#include "desktop/keyboard_to_modal.h"
#include "desktop/show_again.h"

namespace tarvel {

namespace {

// Whether the window has been on view since it was last shown or seen out of view: a window
// is taken out of view once for each time it was in view, so that a compositor that shows
// nothing at all (a locked screen) does not have a dialog shown again and again.
constexpr const char* kInView = "tarvelInView";

class WindowRules : public QObject {
  public:
    explicit WindowRules(QObject* parent)
        : QObject(parent),
          m_closeRefusal(new CloseRefusal(this)),
          m_keyboard(new KeyboardToModal(this)),
          m_fixedSize(new FixedSizeKeeper(this)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (QWidget* window = topLevel(watched))
                    shown(window);
                break;
            case QEvent::WindowActivate:
                if (QWidget* window = topLevel(watched)) {
                    if (!window->isMinimized())
                        markOutOfView(window, false);
                    m_keyboard->activated(window);
                }
                break;
            case QEvent::Expose:
                // The platform's window, not the widget: how the compositor shows it.
                if (watched->isWindowType())
                    exposureChanged(static_cast<QWindow*>(watched));
                break;
            case QEvent::ShortcutOverride:
                keyBeforeActivation(watched);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static QWidget* topLevel(QObject* watched) {
        if (!watched->isWidgetType())
            return nullptr;
        auto* widget = static_cast<QWidget*>(watched);
        return widget->isWindow() ? widget : nullptr;
    }

    void shown(QWidget* window) {
        // Installed on the window itself, so that it comes after the dialog's own close.
        window->installEventFilter(m_closeRefusal);
        window->setProperty(kInView, QVariant());
        if (QWindow* handle = window->windowHandle())
            connect(handle, &QWindow::windowStateChanged, this, &WindowRules::stateChanged,
                    Qt::UniqueConnection);
    }

    void stateChanged(Qt::WindowState state) {
        auto* handle = qobject_cast<QWindow*>(sender());
        QWidget* window = widgetOf(handle);
        if (!window)
            return;
        m_fixedSize->keepSize(window, state);
        if (state == Qt::WindowMinimized)
            outOfView(window);
    }

    // Under kwin, a window that the compositor minimises is told nothing: Qt finds it no longer
    // exposed once a frame it drew goes unanswered for 100 ms, and a minimised window draws
    // itself anew as it loses the keyboard. Qt's own title bar sets the minimised state as
    // well, and weston's next configuration may take that back while the window stays hidden.
    void exposureChanged(QWindow* handle) {
        QWidget* window = widgetOf(handle);
        if (!window || !window->isVisible())
            return;
        if (handle->isExposed()) {
            window->setProperty(kInView, true);
        } else if (window->property(kInView).toBool()) {
            window->setProperty(kInView, false);
            outOfView(window);
        }
    }

    // Qt's Wayland platform makes a window active only once the compositor has answered a
    // round trip after the keyboard came to it, and until then a key matches no shortcut: kwin
    // sends the keyboard with the first key after a menu has closed, and that F1 or Alt+G was
    // lost. The window the key came to is the active one; the key's shortcut is looked up
    // right after this.
    static void keyBeforeActivation(QObject* watched) {
        if (QApplication::activeWindow() || QApplication::activePopupWidget())
            return;
        QWidget* window = nullptr;
        if (watched->isWidgetType())
            window = static_cast<QWidget*>(watched)->window();
        else if (watched->isWindowType())
            window = widgetOf(static_cast<QWindow*>(watched));
        if (window && window->isVisible() && window->windowType() != Qt::Popup &&
            !isBlockedByModal(window))
            QApplication::setActiveWindow(window);
    }

    // A modal dialog out of view leaves windows that take no click and nothing to answer:
    // shown again once the request that hid it has gone out.
    void outOfView(QWidget* window) {
        markOutOfView(window);
        if (!window->isModal())
            return;
        QTimer::singleShot(0, window, [window] {
            if (window->isVisible() && minimisedSinceShown(window))
                showAgain(window);
        });
    }

    CloseRefusal* m_closeRefusal;
    KeyboardToModal* m_keyboard;
    FixedSizeKeeper* m_fixedSize;
};

}  // namespace

QWidget* widgetOf(const QWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

bool isBlockedByModal(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    // No modal dialog open means nothing is blocked; the dialog itself and the widgets inside it
    // pass too.
    return modal && window != modal && !modal->isAncestorOf(window);
}

void installWindowRules() {
    qApp->installEventFilter(new WindowRules(qApp));
}

}  // namespace tarvel
