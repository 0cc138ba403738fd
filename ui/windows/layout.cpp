// The building blocks of the windows' stored layouts.
#include "windows/layout.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace tarvel {

// The parent owns the returned label and deletes it with its other children.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    label->setGeometry(rect);
    return label;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // Editing a copy keeps the widget's other colours; setColor without a group changes active,
    // inactive and disabled alike, so the text keeps this colour in each state.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace tarvel
