// A dialog that Escape does not close, for the dialogs that offer no cancel action.
#pragma once

#include <QDialog>
#include <QKeyEvent>

namespace tarvel {

// QDialog turns Escape into reject(); here the key does nothing. A close that the window rules
// let through (the About box's close box) still goes through reject().
class NoEscapeDialog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

}  // namespace tarvel
