// Suit signs as curves, and letters as centre lines stroked into outlines, so no font is needed.
#include "glyphs.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>

namespace tarvel::draw {
namespace {

// Suit signs are drawn in a box 1 unit tall centred on the origin.
QPainterPath heartUnit() {
    // The outline starts at the bottom tip, since y grows downwards, climbs the left side, dips to
    // the notch at -0.3 and comes back down the right. The right half repeats the left's control
    // points with x negated, so a change to one needs the same change to the other.
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.14, 0.3, -0.47, 0.08, -0.47, -0.2);
    p.cubicTo(-0.47, -0.39, -0.34, -0.5, -0.22, -0.5);
    p.cubicTo(-0.09, -0.5, -0.02, -0.41, 0, -0.3);
    p.cubicTo(0.02, -0.41, 0.09, -0.5, 0.22, -0.5);
    p.cubicTo(0.34, -0.5, 0.47, -0.39, 0.47, -0.2);
    p.cubicTo(0.47, 0.08, 0.14, 0.3, 0, 0.5);
    p.closeSubpath();
    return p;
}

// The spade and the club share this stem. It has to start inside their bodies, at 0.1, so that
// uniting them leaves no gap; its foot ends at 0.5, the bottom of the unit box.
QPainterPath stemUnit() {
    QPainterPath p;
    p.moveTo(-0.03, 0.1);
    p.cubicTo(-0.04, 0.3, -0.1, 0.43, -0.2, 0.5);
    p.lineTo(0.2, 0.5);
    p.cubicTo(0.1, 0.43, 0.04, 0.3, 0.03, 0.1);
    p.closeSubpath();
    return p;
}

QPainterPath spadeUnit() {
    // An upturned heart on a flared stem.
    QTransform t;
    // The scaling acts first, so y becomes -0.78y - 0.11. The heart's tip at 0.5 lands on -0.5,
    // the top of the box, and its lobes end at 0.28, which leaves room for the stem. The notch
    // lands at 0.124, just below the stem's top, so body and stem overlap.
    t.translate(0, -0.11);
    t.scale(1.0, -0.78);
    QPainterPath body = t.map(heartUnit());
    return body.united(stemUnit()).simplified();
}

QPainterPath diamondUnit() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    // The control points lie inside the straight edges, which hollows the sides.
    p.quadTo(0.14, -0.17, 0.38, 0);
    p.quadTo(0.14, 0.17, 0, 0.5);
    p.quadTo(-0.14, 0.17, -0.38, 0);
    p.quadTo(-0.14, -0.17, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath clubUnit() {
    QPainterPath p;
    const qreal r = 0.215;
    p.addEllipse(QPointF(0, -0.285), r, r);
    p.addEllipse(QPointF(-0.25, 0.08), r, r);
    p.addEllipse(QPointF(0.25, 0.08), r, r);
    // The leaves do not touch: their centres are at least 0.44 apart and their diameter is 0.43.
    // This small disc joins them to each other and to the stem.
    p.addEllipse(QPointF(0, 0.0), 0.12, 0.12);
    // With the default odd-even rule the overlaps of disc and leaves would become holes.
    p.setFillRule(Qt::WindingFill);
    return p.united(stemUnit()).simplified();
}

QPainterPath place(const QPainterPath& unit, QPointF centre, qreal height) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(height, height);
    return t.map(unit);
}

// Rank letters: centre lines in a box 10 units tall, stroked `kRankStroke` wide.
constexpr qreal kRankCap = 10.0;
// This also enters the scale in rankIndex, so a heavier stroke makes the centre lines smaller at
// the same height.
constexpr qreal kRankStroke = 1.75;

struct Letter {
    QPainterPath centreLine;
    // Width of the centre line alone, without the stroke around it.
    qreal width;
};

// Lines run from y 0 at the cap to 10 at the foot. A position outside 1 to 8 gives an empty path.
Letter rankLetter(int position) {
    QPainterPath p;
    switch (position) {
        case 1:  // A
            p.moveTo(0, 10);
            p.lineTo(3.2, 0);
            p.lineTo(6.4, 10);
            p.moveTo(1.25, 6.4);
            p.lineTo(5.15, 6.4);
            return {p, 6.4};
        case 2:  // 7
            p.moveTo(0, 0);
            p.lineTo(6, 0);
            p.cubicTo(4.2, 2.6, 2.6, 6, 2.4, 10);
            return {p, 6};
        case 3:  // 8
            p.addEllipse(QPointF(3, 2.45), 2.45, 2.45);
            // The lower loop starts at 4.6 and the upper one ends at 4.9, so their strokes merge
            // at the waist.
            p.addEllipse(QPointF(3, 7.3), 2.95, 2.7);
            return {p, 6};
        case 4:  // 9
            p.addEllipse(QPointF(3, 3.2), 2.95, 3.2);
            p.moveTo(5.95, 3.2);
            p.cubicTo(5.95, 7.5, 4.6, 10, 2.6, 10);
            p.cubicTo(1.5, 10, 0.7, 9.5, 0.3, 8.6);
            return {p, 6};
        case 5:  // 10
            p.moveTo(0, 1.8);
            p.lineTo(1.5, 0);
            p.lineTo(1.5, 10);
            p.addEllipse(QPointF(6.1, 5), 2.6, 5);
            return {p, 8.7};
        case 6:  // J
            p.moveTo(2.2, 0);
            p.lineTo(5.6, 0);
            p.moveTo(4.6, 0);
            p.lineTo(4.6, 7.1);
            p.cubicTo(4.6, 9.1, 3.6, 10, 2.3, 10);
            p.cubicTo(1.1, 10, 0.2, 9.2, 0, 7.7);
            return {p, 5.6};
        case 7:  // Q
            p.addEllipse(QPointF(3.2, 5), 3.2, 5);
            // The tail reaches past the box on purpose of its shape only: the width stays 6.4, so
            // the bowl is what gets centred.
            p.moveTo(3.6, 7.2);
            p.lineTo(6.6, 10.9);
            return {p, 6.4};
        case 8:  // K
            p.moveTo(0, 0);
            p.lineTo(0, 10);
            p.moveTo(6, 0);
            p.lineTo(0, 6.2);
            p.moveTo(2.1, 4.1);
            p.lineTo(6.2, 10);
            return {p, 6.2};
        default:
            return {p, 0};
    }
}

// Simplifying merges the crossing strokes of separate lines into one outline. The miter limit, in
// units of the stroke width, bounds how far a sharp corner may reach.
QPainterPath stroked(const QPainterPath& centreLine, qreal width, Qt::PenCapStyle cap,
                     Qt::PenJoinStyle join) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(join);
    s.setMiterLimit(2.0);
    return s.createStroke(centreLine).simplified();
}

// Block letters: straight centre lines in a box 10 units tall; lower case starts at kXTop.
constexpr qreal kBlockStroke = 2.0;
// Measured between centre lines: a stroke of 2.0 leaves 0.4 clear between neighbouring boxes.
constexpr qreal kBlockGap = 2.4;
constexpr qreal kXTop = 3.2;
// Halfway between kXTop and the foot at 10, so it has to move with kXTop.
constexpr qreal kXMid = 6.6;

Letter blockLetter(QChar c) {
    QPainterPath p;
    switch (c.unicode()) {
        case 'T':
            p.moveTo(0, 0);
            p.lineTo(7.4, 0);
            p.moveTo(3.7, 0);
            p.lineTo(3.7, 10);
            return {p, 7.4};
        case 'a':
            p.moveTo(0, kXTop);
            p.lineTo(5.4, kXTop);
            p.lineTo(5.4, 10);
            p.lineTo(0, 10);
            p.lineTo(0, kXMid);
            p.lineTo(5.4, kXMid);
            return {p, 5.4};
        case 'r':
            p.moveTo(0, 10);
            p.lineTo(0, kXTop);
            p.lineTo(4.8, kXTop);
            p.lineTo(4.8, kXTop + 1.8);
            return {p, 4.8};
        case 'v':
            p.moveTo(0, kXTop);
            p.lineTo(2.9, 10);
            p.lineTo(5.8, kXTop);
            return {p, 5.8};
        case 'e':
            p.moveTo(5.4, 10);
            p.lineTo(0, 10);
            p.lineTo(0, kXTop);
            p.lineTo(5.4, kXTop);
            p.lineTo(5.4, kXMid);
            p.lineTo(0, kXMid);
            return {p, 5.4};
        case 'l':
            p.moveTo(0, 0);
            p.lineTo(0, 10);
            return {p, 0};
        default:
            return {p, 0};
    }
}

}  // namespace

QPainterPath suitSign(Suit suit, QPointF centre, qreal height) {
    switch (suit) {
        case Suit::Hearts:
            return place(heartUnit(), centre, height);
        case Suit::Spades:
            return place(spadeUnit(), centre, height);
        case Suit::Diamonds:
            return place(diamondUnit(), centre, height);
        case Suit::Clubs:
            return place(clubUnit(), centre, height);
    }
    // Reached when the suit matches no case; the empty path paints nothing.
    return {};
}

QPainterPath rankIndex(int position, QPointF centre, qreal height) {
    const Letter l = rankLetter(position);
    // Stroking before scaling makes the weight follow the height: at 11 pixels k is 11 / 11.75,
    // and the 1.75 stroke comes out about 1.64 pixels wide.
    const QPainterPath outline = stroked(l.centreLine, kRankStroke, Qt::FlatCap, Qt::MiterJoin);
    // The nominal box is the centre-line box grown by half a stroke, so all ranks share a height.
    const qreal k = height / (kRankCap + kRankStroke);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(k, k);
    // Applied first: it brings the middle of the box to the origin, so scaling keeps it there and
    // the outer translation puts it on the centre.
    t.translate(-l.width / 2, -kRankCap / 2);
    return t.map(outline);
}

QPainterPath blockWord(QStringView word, QPointF topLeft, qreal height, qreal* advance) {
    const qreal k = height / (kRankCap + kBlockStroke);
    const qreal gap = kBlockGap;
    QPainterPath all;
    // Half a stroke in, so that the stroke's left edge, not the centre line, meets topLeft.
    qreal x = kBlockStroke / 2;
    for (QChar c : word) {
        const Letter l = blockLetter(c);
        QTransform t;
        t.translate(x, kBlockStroke / 2);
        all.addPath(t.map(l.centreLine));
        x += l.width + gap;
    }
    // Takes back the gap after the last letter and adds the right half-stroke; the word needs at
    // least one letter. "Tarvel" has widths of 28.8 and five gaps of 2.4, so 42.8 units with the
    // stroke, or 192.6 pixels at a height of 54.
    const qreal used = x - gap + kBlockStroke / 2;
    QTransform t;
    t.translate(topLeft.x(), topLeft.y());
    t.scale(k, k);
    if (advance)
        *advance = used * k;
    // Square caps lengthen each open end by half a stroke, which fills the box to its edges.
    return t.map(stroked(all, kBlockStroke, Qt::SquareCap, Qt::MiterJoin));
}

QPainterPath letterI(QPointF centre, qreal height) {
    // Stem, serifs and dot sit on whole pixels so that small icons stay sharp.
    const qreal w = qMax(2.0, std::round(height * 0.19));
    const qreal left = std::round(centre.x() - w / 2);
    const qreal foot = std::round(centre.y() + height * 0.5);
    const qreal top = std::round(centre.y() - height * 0.15);
    // Used both as the serifs' thickness and as their reach beyond the stem.
    const qreal serif = qMax(1.0, std::round(w * 0.5));
    QPainterPath p;
    p.addRect(QRectF(left, top, w, foot - top));
    p.addRect(QRectF(left - serif, top, serif, serif));
    p.addRect(QRectF(left - serif, foot - serif, w + 2 * serif, serif));
    // A radius, so the dot is 1.44 stem widths across. At height 21.76 the stem is 4 wide and the
    // radius 2.88.
    const qreal dot = w * 0.72;
    p.addEllipse(QPointF(left + w / 2, top - dot - qMax(1.0, std::round(height * 0.08))), dot, dot);
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

}  // namespace tarvel::draw
