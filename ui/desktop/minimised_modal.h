// Bringing a minimised modal dialog back on view.
#pragma once

#include <QObject>

namespace tarvel {

// Qt's own title bar under Wayland offers minimise on every window. A minimised modal dialog
// would leave a table that takes no click, with nothing on view to answer: it is shown again
// once the request has gone out.
class MinimisedModal : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void stateChanged(Qt::WindowState state);
};

}  // namespace tarvel
