// Shared drawing set-up: the scaled canvas and the blank card that faces and backs start from.
#include "draw.h"
#include "style.h"

#include <QPainterPath>
#include <QPainterPathStroker>

namespace tarvel::draw {

QImage canvas(QSize size, qreal scale) {
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

// Leaves `p` active on `image`; the caller ends it before handing the image on. At scale 2 a point
// at (10, 5) lands on pixel (20, 10).
void beginPainting(QPainter& p, QImage& image, qreal scale) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
}

void strokeAsFill(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width,
                  Qt::PenJoinStyle join) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(join);
    // Only round joins get round ends, which reach half the width past an open path; other joins
    // end flat, exactly at the last point.
    stroker.setCapStyle(join == Qt::RoundJoin ? Qt::RoundCap : Qt::FlatCap);
    p.fillPath(stroker.createStroke(path), colour);
}

void drawCardBlank(QPainter& p) {
    const QSizeF size = style::kCardSize;
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(style::kTable));
    // The half-pixel inset keeps the one-pixel border crisp.
    QPainterPath card;
    card.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1),
                        style::kCardCornerRadius, style::kCardCornerRadius);
    p.fillPath(card, QColor(style::kCardWhite));
    strokeAsFill(p, card, QColor(style::kCardBorder), 1.0);
}

}  // namespace tarvel::draw
