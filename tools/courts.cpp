// Court cards: a framed, double-ended figure; headwear, robe and attribute tell J, Q, K apart.
#include "draw.h"
#include "glyphs.h"
#include "style.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tarvel::draw {
namespace {

// The values are the positions that drawHalf() casts from, so they must stay equal to what
// Position() returns for these cards.
enum class Court { Jack = 6, Queen = 7, King = 8 };

// The frame, in card pixels; the figure's top half is drawn above kDivider and turned below it.
constexpr QRectF kFrame{14.5, 6.5, 44, 84};
// Lies just inside the frame's 1-pixel stroke (14.5 + 0.5 = 15) and runs to y = 49, half a pixel
// past kDivider; the divider line, drawn last, covers 48 to 49 and so hides the seam.
constexpr QRectF kHalfClip{15, 7, 43, 42};
constexpr qreal kDivider = 48.5;
constexpr qreal kMidX = 36.5;
constexpr qreal kOutline = 0.7;

// `ink` is the red or black of the card's suit and also outlines every shape; the other three are
// the same for both colours.
struct Inks {
    QColor ink, gold, blue, skin;
};

// The outline goes over the fill and is centred on the path, so 0.35 pixels of it lie outside.
// Shapes drawn later cover the outlines of earlier ones.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const Inks& k) {
    p.fillPath(path, fill);
    strokeAsFill(p, path, k.ink, kOutline);
}

void line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width) {
    QPainterPath path(from);
    path.lineTo(to);
    strokeAsFill(p, path, colour, width);
}

// addPolygon() leaves the path open; closing it gives the outline its last edge, so callers need
// not repeat the first point.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The robe runs down to y = 50, past the clip at 49, so its bottom outline is cut off and the
// cloth meets the divider.
void drawRobe(QPainter& p, Court c, const Inks& k) {
    QPainterPath robe;
    robe.moveTo(22, 50);
    robe.lineTo(24, 36);
    robe.cubicTo(25, 31, 29, 29.5, kMidX, 29.5);
    robe.cubicTo(44, 29.5, 48, 31, 49, 36);
    robe.lineTo(51, 50);
    robe.closeSubpath();
    const QColor main = c == Court::King ? k.ink : c == Court::Queen ? k.blue : k.gold;
    const QColor trim = c == Court::Jack ? k.ink : k.gold;
    shape(p, robe, main, k);
    // A collar and a band down the front in the trim colour.
    shape(p, polygon({{30, 30.5}, {kMidX, 38}, {43, 30.5}, {kMidX, 33}}), trim, k);
    shape(p, polygon({{34.5, 37}, {38.5, 37}, {39.5, 50}, {33.5, 50}}), trim, k);
    if (c == Court::Queen) {
        // Embroidered dots on the queen's bodice.
        p.setPen(Qt::NoPen);
        p.setBrush(k.ink);
        for (qreal y : {41.0, 45.0})
            p.drawEllipse(QPointF(kMidX, y), 0.9, 0.9);
    }
}

// Painted from back to front: hair, face, beard, then eyes and mouth. Each layer relies on the one
// before being finished, since fills are laid straight over what is there.
void drawHead(QPainter& p, Court c, const Inks& k) {
    if (c == Court::Queen) {
        // Long hair falling behind the face onto the shoulders.
        QPainterPath hair;
        hair.moveTo(29.5, 33);
        hair.cubicTo(28.5, 24, 30, 15.5, kMidX, 15.5);
        hair.cubicTo(43, 15.5, 44.5, 24, 43.5, 33);
        hair.closeSubpath();
        shape(p, hair, k.gold, k);
    }
    QPainterPath head;
    head.addEllipse(QPointF(kMidX, 22.5), 5, 5.8);
    shape(p, head, k.skin, k);
    if (c == Court::King) {
        QPainterPath beard;
        beard.moveTo(31.6, 23.5);
        beard.cubicTo(32, 30, 34.5, 32, kMidX, 32.5);
        beard.cubicTo(38.5, 32, 41, 30, 41.4, 23.5);
        beard.cubicTo(39, 26.5, 34, 26.5, 31.6, 23.5);
        shape(p, beard, k.ink, k);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(k.ink);
    p.drawEllipse(QPointF(34.5, 21.6), 0.7, 0.7);
    p.drawEllipse(QPointF(38.5, 21.6), 0.7, 0.7);
    // The king goes without a mouth: the upper edge of his beard comes down to about y = 25.75 in
    // the middle, right below where this line would run.
    if (c != Court::King) {
        line(p, QPointF(35.3, 25.2), QPointF(37.7, 25.2), k.ink, 0.6);
    }
}

// Must follow drawHead(): the head reaches up to y = 16.7, and the lower edges here, at 17 to 18,
// cover its top.
void drawHeadwear(QPainter& p, Court c, const Inks& k) {
    switch (c) {
        case Court::King: {
            const QPainterPath crown = polygon({{30.5, 17.5},
                                                {29.5, 10},
                                                {32.8, 13.5},
                                                {kMidX, 8},
                                                {40.2, 13.5},
                                                {43.5, 10},
                                                {42.5, 17.5}});
            shape(p, crown, k.gold, k);
            p.setPen(Qt::NoPen);
            p.setBrush(k.ink);
            for (QPointF tip : {QPointF(29.5, 10), QPointF(kMidX, 8), QPointF(43.5, 10)})
                p.drawEllipse(tip, 1.1, 1.1);
            p.setBrush(k.blue);
            p.drawEllipse(QPointF(kMidX, 15), 1.2, 1.2);
            break;
        }
        case Court::Queen: {
            QPainterPath tiara;
            tiara.moveTo(31, 17);
            tiara.cubicTo(32, 12.5, 34, 11.5, kMidX, 10.5);
            tiara.cubicTo(39, 11.5, 41, 12.5, 42, 17);
            tiara.closeSubpath();
            shape(p, tiara, k.gold, k);
            p.setPen(Qt::NoPen);
            p.setBrush(k.ink);
            p.drawEllipse(QPointF(kMidX, 13.8), 1.3, 1.3);
            break;
        }
        case Court::Jack: {
            // The feather comes before the cap, so that its base is tucked under the cap's edge.
            QPainterPath feather;
            feather.moveTo(40, 14.5);
            feather.cubicTo(44, 9, 48, 8, 52.5, 9.5);
            feather.cubicTo(48, 10.5, 45, 13, 42.5, 16);
            feather.closeSubpath();
            shape(p, feather, k.blue, k);
            QPainterPath cap;
            cap.moveTo(28, 18);
            cap.cubicTo(28, 12, 33, 11, kMidX, 11);
            cap.cubicTo(41, 11, 45, 13, 45, 18);
            cap.closeSubpath();
            shape(p, cap, k.ink, k);
            break;
        }
    }
}

// Drawn before the robe, which then covers the inner part of what is held: at y = 41 the robe's
// edge is near x = 23.3, while the sword's guard reaches 26.5.
void drawAttribute(QPainter& p, Court c, const Inks& k) {
    switch (c) {
        case Court::King: {
            // A sword held upright.
            shape(p, polygon({{21.2, 48}, {21.2, 14}, {22.5, 11}, {23.8, 14}, {23.8, 48}}), k.skin,
                  k);
            shape(p, polygon({{18.5, 40}, {26.5, 40}, {26.5, 42}, {18.5, 42}}), k.gold, k);
            break;
        }
        case Court::Queen: {
            line(p, QPointF(23, 27), QPointF(27, 42), k.ink, 0.9);
            QPainterPath flower;
            for (int i = 0; i < 5; ++i) {
                QTransform t;
                t.translate(23, 26);
                // The transform applies the rotation first and the move second, so each petal,
                // which touches the origin, turns about the flower's centre by 0, 72, 144, 216 or
                // 288 degrees.
                t.rotate(72 * i);
                QPainterPath petal;
                petal.addEllipse(QPointF(0, -2.3), 1.6, 2.3);
                flower.addPath(t.map(petal));
            }
            // The petals overlap near the centre; merging them first gives shape() a path without
            // crossing edges.
            shape(p, flower.simplified(), k.ink, k);
            p.setPen(Qt::NoPen);
            p.setBrush(k.gold);
            p.drawEllipse(QPointF(23, 26), 1.3, 1.3);
            break;
        }
        case Court::Jack: {
            // A halberd: shaft, axe blade and spear point.
            shape(p, polygon({{21.8, 49}, {21.8, 13}, {23.2, 13}, {23.2, 49}}), k.gold, k);
            shape(p, polygon({{22.5, 8}, {24.2, 13}, {20.8, 13}}), k.blue, k);
            QPainterPath blade;
            blade.moveTo(23.2, 15);
            blade.cubicTo(27, 15, 28.5, 17, 28.5, 20);
            blade.cubicTo(26.5, 20, 25, 21, 23.2, 22);
            blade.closeSubpath();
            shape(p, blade, k.blue, k);
            break;
        }
    }
}

// Draws one half in upright card coordinates, back to front; for the lower half the caller turns
// the painter, and the clip turns with it. `card` must be a jack, queen or king, as its position
// is cast unchecked. The save and restore keep the clip, pen and brush from reaching the caller.
void drawHalf(QPainter& p, Card card, const Inks& k) {
    const auto c = static_cast<Court>(Position(card));
    p.save();
    p.setClipRect(kHalfClip);
    drawAttribute(p, c, k);
    drawRobe(p, c, k);
    drawHead(p, c, k);
    drawHeadwear(p, c, k);
    // The suit sign comes last so that it stays on top of the jack's feather, whose tip reaches x
    // = 52.5.
    p.fillPath(suitSign(SuitOf(card), QPointF(52, 15), 9.5), k.ink);
    p.restore();
}

}  // namespace

void drawCourt(QPainter& p, Card card) {
    const QColor ink(isRed(SuitOf(card)) ? style::kRedInk : style::kBlackInk);
    const Inks k{ink, QColor(style::kCourtGold), QColor(style::kCourtBlue),
                 QColor(style::kCourtSkin)};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(style::kCourtPanel));
    p.drawRect(kFrame);
    drawHalf(p, card, k);
    // The lower half is the upper one turned about the card's centre.
    p.translate(style::kCardSize.width(), style::kCardSize.height());
    // With the translation set first, a point (x, y) lands at (width - x, height - y); in the
    // other order the half would fall outside the card.
    p.rotate(180);
    drawHalf(p, card, k);
    p.restore();
    // Frame and divider wait until the restore has undone the turn, and lie over the edges of both
    // halves.
    QPainterPath frame;
    frame.addRect(kFrame);
    strokeAsFill(p, frame, ink, 1.0, Qt::MiterJoin);
    // The round ends reach half a pixel past the frame's path, to x = 14 and 59, flush with the
    // outside of its stroke.
    line(p, QPointF(kFrame.left(), kDivider), QPointF(kFrame.right(), kDivider), ink, 1.0);
}

}  // namespace tarvel::draw
