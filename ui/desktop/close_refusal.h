// Refusing the close requests that the layout's windows do not allow.
#pragma once

#include <QObject>

namespace tarvel {

// Put on each window as it is shown, so that it acts after filters installed later:
// QDialog::done() closes the dialog with a close event that a filter of its own takes first,
// and then this one never sees it. Every other close event is a request from outside (the
// window system, a close command): one to a window that a modal dialog blocks, or to a window
// shown without a close box, is refused. Under X11 Qt drops a blocked window's request itself,
// under Wayland it does not.
class CloseRefusal : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvel
