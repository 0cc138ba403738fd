// Drawing of the name label.
#include "name_label.h"

#include <QPainter>

#include "fonts.h"

namespace tarvel {

NameLabel::NameLabel(const QString& objectName, const QRect& geometry, Qt::Alignment alignment,
                     QWidget* parent)
    : QLabel(parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(alignment);
    setGeometry(geometry);
}

void NameLabel::setNameFont(const QFont& font) {
    setFittedFont(this, font, QStringLiteral("X"));
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawName(painter);
}

void NameLabel::drawName(QPainter& painter) const {
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    // A name that does not fit keeps its beginning, which is what a player recognises.
    const QString shown =
        fontMetrics().elidedText(text(), Qt::ElideRight, area.width(), Qt::TextSingleLine);
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextDontClip,
                     shown);
}

}  // namespace tarvel
