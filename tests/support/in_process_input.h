// Input sent from inside Tarvel's own process, for the Qt plugins that play the real program.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QString>
#include <QWindow>

namespace tarvel::driver {

inline void sendKey(QWidget* to, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QApplication::sendEvent(to, &release);
}

// Types text into a box as a keyboard would, then presses Enter. Qt's key codes for letters and
// the space bar are their upper-case Latin-1 codes.
inline void typeAndEnter(QWidget* to, const QString& text) {
    for (QChar c : text)
        sendKey(to, c.toUpper().unicode(), c);
    sendKey(to, Qt::Key_Return, QStringLiteral("\r"));
}

// The table window, once it is on screen.
inline QMainWindow* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        if (main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed())
            return main;
    }
    return nullptr;
}

}  // namespace tarvel::driver
