// Card backs (three patterns in three colours) and the two trick-winner arrows.
#include "draw.h"
#include "glyphs.h"
#include "style.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tarvel::draw {
namespace {

// The patterned field inside the white margin.
constexpr QRectF kField{4, 4, 65, 89};
constexpr qreal kFieldRadius = 2.5;

// 34: blue with a fine diagonal lattice.
void latticeBack(QPainter& p) {
    p.fillRect(kField, QColor(style::kBackBlue));
    const qreal step = 6.5;
    QPainterPath lines;
    for (qreal d = -kField.height(); d < kField.width(); d += step) {
        const QPointF a(kField.left() + d, kField.top());
        lines.moveTo(a);
        lines.lineTo(a + QPointF(kField.height(), kField.height()));
        const QPointF b(kField.right() - d, kField.top());
        lines.moveTo(b);
        lines.lineTo(b + QPointF(-kField.height(), kField.height()));
    }
    strokeAsFill(p, lines, QColor(style::kBackBlueLine), 0.9, Qt::MiterJoin);
}

// 35: red with nested diamond frames around a light medallion.
void framesBack(QPainter& p) {
    p.fillRect(kField, QColor(style::kBackRed));
    const QPointF c = kField.center();
    QPainterPath frames;
    for (qreal r = 8; r < 80; r += 6.5) {
        const qreal w = r * 0.75;
        frames.addPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(w, 0), c + QPointF(0, r),
                                     c + QPointF(-w, 0), c + QPointF(0, -r)}));
        frames.closeSubpath();
    }
    strokeAsFill(p, frames, QColor(style::kBackRedLine), 1.1, Qt::MiterJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(style::kBackRedLine));
    p.drawEllipse(c, 6, 6);
    p.fillPath(suitSign(Suit::Diamonds, c, 9), QColor(style::kBackRed));
}

// 36: dark with rows of gold dots, every other row offset.
void dotsBack(QPainter& p) {
    p.fillRect(kField, QColor(style::kBackDark));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(style::kBackDarkDot));
    const qreal step = 7.0;
    int row = 0;
    for (qreal y = kField.top() + 3; y < kField.bottom(); y += step / 2, ++row) {
        const qreal x0 = kField.left() + 3.5 + (row % 2 ? step / 2 : 0);
        for (qreal x = x0; x < kField.right(); x += step)
            p.drawEllipse(QPointF(x, y), 1.5, 1.5);
    }
}

QPainterPath downArrow() {
    // Pointing down, centred in the winner box, drawn in its logical pixels.
    QPainterPath a;
    a.addPolygon(
        QPolygonF({{28.5, 5}, {44.5, 5}, {44.5, 30}, {60, 30}, {36.5, 60}, {13, 30}, {28.5, 30}}));
    a.closeSubpath();
    return a;
}

}  // namespace

QImage back(int number, qreal scale) {
    QImage image = canvas(style::kCardSize, scale);
    QPainter p;
    beginPainting(p, image, scale);
    drawCardBlank(p);
    QPainterPath field;
    field.addRoundedRect(kField, kFieldRadius, kFieldRadius);
    p.save();
    p.setClipPath(field);
    switch (number) {
        case 34:
            latticeBack(p);
            break;
        case 35:
            framesBack(p);
            break;
        default:
            dotsBack(p);
            break;
    }
    p.restore();
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage winnerArrow(int seat, qreal scale) {
    QImage image = canvas(style::kWinnerBoxSize, scale);
    QPainter p;
    beginPainting(p, image, scale);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(style::kWinnerBoxSize)), QColor(style::kTable));
    QPainterPath arrow = downArrow();
    QColor fill(style::kPlayerArrow), edge(style::kPlayerArrowEdge);
    if (seat == kComputer) {
        // The computer's arrow: the same shape turned to point up and to the right, a little
        // larger so that it looks as big on the slant.
        QTransform t;
        t.translate(36.5, 32.5);
        t.rotate(-135);
        t.scale(1.12, 1.12);
        t.translate(-36.5, -32.5);
        arrow = t.map(arrow);
        fill = QColor(style::kComputerArrow);
        edge = QColor(style::kComputerArrowEdge);
    }
    p.fillPath(arrow, fill);
    strokeAsFill(p, arrow, edge, 2.0, Qt::MiterJoin);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tarvel::draw
