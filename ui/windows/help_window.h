// The help window: the rules of Tarvel in a read-only rich-text view, one window at most.
#pragma once

class QWidget;

namespace tarvel {

// Opens the help window without blocking, scrolled to the start of the document; when it is
// already open, brings it to the front as the reader left it.
void showHelpWindow();

// The open help window, or nullptr when there is none.
QWidget* helpWindow();

}  // namespace tarvel
