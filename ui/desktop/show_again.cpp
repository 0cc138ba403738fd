// A window shown anew.
#include "desktop/show_again.h"

#include <QWidget>

namespace tarvel {

void showAgain(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // QWidget's own setVisible(): QDialog's would end a dialog's exec() on the hide.
    window->QWidget::setVisible(false);
    window->QWidget::setVisible(true);
    window->raise();
    window->activateWindow();
}

}  // namespace tarvel
