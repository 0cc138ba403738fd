// The keyboard back to the modal dialog, and the dialog back on top.
#include "desktop/keyboard_to_modal.h"

#include <QApplication>
#include <QTimer>

#include "desktop/show_again.h"
#include "desktop/window_rules.h"

namespace tarvel {

namespace {

// A compositor that never makes a dialog shown anew active would otherwise have it shown again
// and again, since each hide makes the blocked window active once more.
constexpr int kShownAgainAtMost = 2;

}  // namespace

KeyboardToModal::KeyboardToModal(QObject* parent)
    : QObject(parent), m_handOverBound(new QTimer(this)) {
    // Long enough for a compositor's answer to an activation, short against a player's look.
    m_handOverBound->setInterval(250);
    m_handOverBound->setSingleShot(true);
    connect(m_handOverBound, &QTimer::timeout, this, &KeyboardToModal::handOverMissed);
}

void KeyboardToModal::activated(QWidget* window) {
    if (window == QApplication::activeModalWidget())
        m_shownAgain = 0;
    // From the event loop, once the activation that the click caused is over.
    if (isBlockedByModal(window))
        QTimer::singleShot(0, this, &KeyboardToModal::handOver);
}

void KeyboardToModal::handOver() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    modal->activateWindow();
    // Every activation of a blocked window starts the bound afresh: a second click on the
    // table may come while the dialog shown anew for the first is still on its way.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        m_handOver = modal;
        m_handOverBound->start();
    }
}

void KeyboardToModal::handOverMissed() {
    QWidget* modal = m_handOver;
    m_handOver.clear();
    const QWidget* active = QApplication::activeWindow();
    // Only while a window it blocks has the keyboard: not once the player has gone on to
    // another program.
    if (!modal || modal != QApplication::activeModalWidget() || modal->isActiveWindow() ||
        !active || !isBlockedByModal(active) || m_shownAgain >= kShownAgainAtMost)
        return;
    ++m_shownAgain;
    showAgain(modal);
}

}  // namespace tarvel
