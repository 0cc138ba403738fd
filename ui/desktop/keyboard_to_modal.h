// Handing the keyboard back to the modal dialog when a window it blocks becomes active.
#pragma once

#include <QObject>

namespace tarvel {

// A click on a blocked window makes it active where the compositor knows nothing of modal
// dialogs, and its keys are then dropped; this gives the keyboard back to the dialog.
class KeyboardToModal : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvel
