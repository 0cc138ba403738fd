// A window shown anew, and the minimise that may call for it.
#include "desktop/show_again.h"

#include <QVariant>
#include <QWidget>

namespace tarvel {

namespace {

constexpr const char* kOutOfView = "tarvelOutOfView";

}  // namespace

void showAgain(QWidget* window) {
    window->setProperty(kOutOfView, QVariant());
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // QWidget's own setVisible(): QDialog's would end a dialog's exec() on the hide.
    window->QWidget::setVisible(false);
    window->QWidget::setVisible(true);
    window->raise();
    window->activateWindow();
}

void markOutOfView(QWidget* window, bool outOfView) {
    window->setProperty(kOutOfView, outOfView ? QVariant(true) : QVariant());
}

bool minimisedSinceShown(const QWidget* window) {
    return window->isMinimized() || window->property(kOutOfView).toBool();
}

}  // namespace tarvel
