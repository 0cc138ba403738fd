// Installing the window rules, and the one question they share.
#include "desktop/window_rules.h"

#include <QApplication>
#include <QWidget>

#include "desktop/close_refusal.h"
#include "desktop/fixed_size_keeper.h"
#include "desktop/keyboard_to_modal.h"
#include "desktop/minimised_modal.h"

namespace tarvel {

bool isBlockedByModal(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    // No modal dialog open means nothing is blocked; the dialog itself and the widgets inside it
    // pass too.
    return modal && window != modal && !modal->isAncestorOf(window);
}

void installWindowRules() {
    // Qt runs the filter installed last first, so CloseRefusal sees an event only after the other
    // three have let it through. A second call would add a second set.
    qApp->installEventFilter(new CloseRefusal(qApp));
    qApp->installEventFilter(new KeyboardToModal(qApp));
    qApp->installEventFilter(new FixedSizeKeeper(qApp));
    qApp->installEventFilter(new MinimisedModal(qApp));
}

}  // namespace tarvel
