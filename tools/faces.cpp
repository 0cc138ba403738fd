// Card faces: the corner indices, the pip layouts of seven to ten and the ace's large pip.
#include "draw.h"
#include "glyphs.h"
#include "style.h"

#include <QPainterPath>
#include <QTransform>

#include <initializer_list>

namespace tarvel::draw {
namespace {

constexpr qreal kCardMidX = 36.5;
constexpr qreal kCardMidY = 48.5;

// Corner index: rank over suit sign, in the top-left and turned in the bottom-right.
constexpr QPointF kRankCentre{7.5, 9.5};
constexpr qreal kRankHeight = 11.0;
constexpr QPointF kCornerSuitCentre{7.5, 22.5};
constexpr qreal kCornerSuitHeight = 8.5;

// Pips of seven to ten: three columns and rows between kPipTop and kPipBottom.
constexpr qreal kPipHeight = 13.0;
constexpr qreal kPipLeft = 22.5;
constexpr qreal kPipRight = 50.5;
constexpr qreal kPipTop = 17.5;
constexpr qreal kPipBottom = 79.5;
constexpr qreal kAcePipHeight = 40.0;

QPainterPath turned(const QPainterPath& path) {
    QTransform t;
    t.translate(kCardMidX, kCardMidY);
    t.rotate(180);
    t.translate(-kCardMidX, -kCardMidY);
    return t.map(path);
}

QPainterPath cornerIndices(Card card) {
    QPainterPath index = rankIndex(Position(card), kRankCentre, kRankHeight);
    index.addPath(suitSign(SuitOf(card), kCornerSuitCentre, kCornerSuitHeight));
    index.addPath(turned(index));
    return index;
}

// A pip whose centre lies in the lower half is turned, as on printed cards.
void addPip(QPainterPath& pips, Suit suit, qreal x, qreal y) {
    QTransform t;
    t.translate(x, y);
    if (y > kCardMidY + 0.01)
        t.rotate(180);
    pips.addPath(t.map(suitSign(suit, QPointF(0, 0), kPipHeight)));
}

// Rows are fractions of the way from kPipTop to kPipBottom.
void addColumn(QPainterPath& pips, Suit suit, qreal x, std::initializer_list<qreal> rows) {
    for (qreal f : rows)
        addPip(pips, suit, x, kPipTop + f * (kPipBottom - kPipTop));
}

QPainterPath pipLayout(Card card) {
    const Suit s = SuitOf(card);
    QPainterPath pips;
    switch (Position(card)) {
        case 1:
            pips.addPath(suitSign(s, QPointF(kCardMidX, kCardMidY), kAcePipHeight));
            break;
        case 2:  // seven
            addColumn(pips, s, kPipLeft, {0, 0.5, 1});
            addColumn(pips, s, kPipRight, {0, 0.5, 1});
            addColumn(pips, s, kCardMidX, {0.25});
            break;
        case 3:  // eight
            addColumn(pips, s, kPipLeft, {0, 0.5, 1});
            addColumn(pips, s, kPipRight, {0, 0.5, 1});
            addColumn(pips, s, kCardMidX, {0.25, 0.75});
            break;
        case 4:  // nine
            addColumn(pips, s, kPipLeft, {0, 1.0 / 3, 2.0 / 3, 1});
            addColumn(pips, s, kPipRight, {0, 1.0 / 3, 2.0 / 3, 1});
            addColumn(pips, s, kCardMidX, {0.5});
            break;
        case 5:  // ten
            addColumn(pips, s, kPipLeft, {0, 1.0 / 3, 2.0 / 3, 1});
            addColumn(pips, s, kPipRight, {0, 1.0 / 3, 2.0 / 3, 1});
            addColumn(pips, s, kCardMidX, {1.0 / 6, 5.0 / 6});
            break;
        default:
            break;
    }
    return pips;
}

}  // namespace

QImage face(Card card, qreal scale) {
    QImage image = canvas(style::kCardSize, scale);
    QPainter p;
    beginPainting(p, image, scale);
    drawCardBlank(p);
    const QColor ink(isRed(SuitOf(card)) ? style::kRedInk : style::kBlackInk);
    if (Position(card) >= 6)
        drawCourt(p, card);
    else
        p.fillPath(pipLayout(card), ink);
    p.fillPath(cornerIndices(card), ink);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage blank(qreal scale) {
    QImage image = canvas(style::kCardSize, scale);
    image.fill(QColor(style::kTable));
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tarvel::draw
