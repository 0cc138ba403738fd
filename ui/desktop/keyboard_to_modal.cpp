// The keyboard back to the modal dialog, and the dialog back on top.
#include "desktop/keyboard_to_modal.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "desktop/show_again.h"
#include "desktop/window_rules.h"

namespace tarvel {

KeyboardToModal::KeyboardToModal(QObject* parent)
    : QObject(parent), m_handOverBound(new QTimer(this)), m_shownAgainSettles(new QTimer(this)) {
    // Long enough for a compositor's answer to an activation, short against a player's look.
    m_handOverBound->setInterval(250);
    m_handOverBound->setSingleShot(true);
    connect(m_handOverBound, &QTimer::timeout, this, &KeyboardToModal::handOverMissed);
    // The hide that comes with showing a dialog anew makes the blocked window active once more:
    // no second round for the same dialog until that has passed.
    m_shownAgainSettles->setInterval(1000);
    m_shownAgainSettles->setSingleShot(true);
    connect(m_shownAgainSettles, &QTimer::timeout, this, [this] { m_shownAgain.clear(); });
}

bool KeyboardToModal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // From the event loop, once the activation that the click caused is over.
    if (widget->isWindow() && isBlockedByModal(widget))
        QTimer::singleShot(0, this, &KeyboardToModal::handOver);
    return false;
}

void KeyboardToModal::handOver() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    modal->activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("wayland") && modal != m_shownAgain) {
        m_handOver = modal;
        m_handOverBound->start();
    }
}

void KeyboardToModal::handOverMissed() {
    QWidget* modal = m_handOver;
    m_handOver.clear();
    if (!modal || modal != QApplication::activeModalWidget() || modal->isActiveWindow())
        return;
    m_shownAgain = modal;
    m_shownAgainSettles->start();
    showAgain(modal);
}

}  // namespace tarvel
