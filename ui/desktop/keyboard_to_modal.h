// Handing the keyboard back to the modal dialog when a window it blocks becomes active.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace tarvel {

// A click on a blocked window makes it active where the compositor knows nothing of modal
// dialogs, and its keys are then dropped; this gives the keyboard back to the dialog. Under
// Wayland, a dialog the compositor has not made active within a moment is shown anew: sway
// only marks a window urgent when it asks to be active, and raises the blocked window that was
// clicked over its dialog; a window shown anew is mapped on top, with the keyboard.
class KeyboardToModal : public QObject {
  public:
    explicit KeyboardToModal(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void handOver();
    void handOverMissed();

    QTimer* m_handOverBound;       // how long a compositor may take to make the dialog active
    QPointer<QWidget> m_handOver;  // the dialog it was asked for
    QTimer* m_shownAgainSettles;
    QPointer<QWidget> m_shownAgain;  // the dialog just shown anew
};

}  // namespace tarvel
