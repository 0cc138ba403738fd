// Holding a step back while a popup menu or a modal window is open.
#include "windows/unobstructed_step.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace tarvel {

namespace {

QWidget* obstacle() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

}  // namespace

void UnobstructedStep::run(std::function<void()> step) {
    m_step = std::move(step);
    tryNow();
}

void UnobstructedStep::cancel() {
    m_step = nullptr;
    watch(nullptr);
}

void UnobstructedStep::tryNow() {
    if (!m_step)
        return;
    if (QWidget* blocking = obstacle()) {
        watch(blocking);
        return;
    }
    watch(nullptr);
    // The step may open a window and start a nested event loop: nothing of this object is
    // touched after it.
    std::function<void()> step = std::move(m_step);
    m_step = nullptr;
    step();
}

void UnobstructedStep::watch(QWidget* blocking) {
    if (m_obstacle == blocking)
        return;
    if (m_obstacle) {
        m_obstacle->removeEventFilter(this);
        disconnect(m_obstacle, &QObject::destroyed, this, nullptr);
    }
    m_obstacle = blocking;
    if (blocking) {
        blocking->installEventFilter(this);
        connect(blocking, &QObject::destroyed, this, &UnobstructedStep::retryLater);
    }
}

bool UnobstructedStep::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_obstacle && event->type() == QEvent::Hide)
        retryLater();
    return false;
}

// A menu hides before it triggers the chosen action, and one menu of the bar hides before the
// next opens: looking again from the event loop sees what the close led to.
void UnobstructedStep::retryLater() {
    if (m_retryPosted)
        return;
    m_retryPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_retryPosted = false;
        tryNow();
    });
}

}  // namespace tarvel
