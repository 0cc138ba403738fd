// Refusing the close requests that the layout's windows do not allow.
#pragma once

#include <QObject>

namespace tarvel {

// Watches the application's windows as they are shown. A close request from outside (the
// window system, a close command) to a window that a modal dialog blocks, or to a window shown
// without a close box, is refused; the window's own buttons still end it.
class CloseRefusal : public QObject {
  public:
    explicit CloseRefusal(QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* m_windowFilter;
};

}  // namespace tarvel
