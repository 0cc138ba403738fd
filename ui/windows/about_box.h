// The About box: the game's logo with its name, version, credit, contact address and notice.
#pragma once

#include <QPixmap>

#include "windows/no_escape_dialog.h"

namespace tarvel {

// Modal and passive: it has no button, and only its close box or the window manager's close
// command closes it. Meant to be run with exec().
class AboutBox : public NoEscapeDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_logo;
};

}  // namespace tarvel
