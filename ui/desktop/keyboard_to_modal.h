// Handing the keyboard back to the modal dialog when a window it blocks becomes active.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace tarvel {

// A click on a blocked window makes it active where the compositor knows nothing of modal
// dialogs, and its keys are then dropped; this gives the keyboard back to the dialog. Under
// Wayland, a dialog the compositor has not made active within a moment of the last such
// activation is shown anew: sway only marks a window urgent when it asks to be active, and
// raises the blocked window that was clicked over its dialog; a window shown anew is mapped on
// top, with the keyboard.
class KeyboardToModal : public QObject {
  public:
    explicit KeyboardToModal(QObject* parent = nullptr);

    // Each window of the application that becomes active.
    void activated(QWidget* window);

  private:
    void handOver();
    void handOverMissed();

    QTimer* m_handOverBound;       // how long a compositor may take to make the dialog active
    QPointer<QWidget> m_handOver;  // the dialog it was asked for
    int m_shownAgain = 0;          // times shown anew since the dialog was last active
};

}  // namespace tarvel
