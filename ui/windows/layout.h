// The building blocks of the windows' stored layouts: frames, labels and text colours.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QColor;
class QLabel;
class QWidget;

namespace tarvel {

// The flags of a window with a fixed single border and a title: `kind` is Qt::Window or
// Qt::Dialog, `buttons` the title bar's buttons (none, or close and perhaps minimise, which
// bring the system menu with them). The size is fixed by the window itself (setFixedSize).
constexpr Qt::WindowFlags fixedFrame(Qt::WindowType kind, Qt::WindowFlags buttons = {}) {
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons;
    if (buttons)
        flags |= Qt::WindowSystemMenuHint;
    return flags;
}

// A label at its stored place and size, showing `text` as plain text (never as markup, which
// could load files), its text hanging from the top of its box.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace tarvel
