// A window shown anew, and the minimise that may call for it.
#include "desktop/show_again.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tarvel {

namespace {

constexpr const char* kFollowed = "tarvelMinimiseFollowed";
constexpr const char* kMinimised = "tarvelMinimised";

}  // namespace

void showAgain(QWidget* window) {
    window->setProperty(kMinimised, QVariant());
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // QWidget's own setVisible(): QDialog's would end a dialog's exec() on the hide.
    window->QWidget::setVisible(false);
    window->QWidget::setVisible(true);
    window->raise();
    window->activateWindow();
}

void followMinimise(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || window->property(kFollowed).toBool())
        return;
    window->setProperty(kFollowed, true);
    QObject::connect(handle, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            window->setProperty(kMinimised, true);
    });
}

bool minimisedSinceShown(const QWidget* window) {
    return window->isMinimized() || window->property(kMinimised).toBool();
}

}  // namespace tarvel
