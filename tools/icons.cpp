// The program's icon and the help window's icon, and the 16-colour quantiser.
#include "draw.h"
#include "glyphs.h"
#include "style.h"

#include <QBuffer>
#include <QPainterPath>
#include <QSvgGenerator>

#include <limits>

namespace tarvel::draw {
namespace {

constexpr QRgb kClear = qRgba(0, 0, 0, 0);

struct IconCard {
    QRectF rect;
    qreal angle;
    Suit suit;
};

// The icon's layout, in units of a square canvas `units` wide.
struct IconLayout {
    qreal units;
    QRectF table;
    qreal tableRadius, tableEdge;
    IconCard cards[2];
    qreal cardRadius, cardEdge, signHeight;
};

// Two fanned cards on a patch of green table; the 16-pixel form stands them upright on whole
// pixels so that they stay clean shapes.
constexpr IconLayout kIconLarge{
    64,
    {2, 2, 60, 60},
    10,
    2,
    {{{11, 14, 28, 38}, -14, Suit::Hearts}, {{25, 12, 28, 38}, 12, Suit::Spades}},
    3,
    1.2,
    22};
constexpr IconLayout kIconSmall{
    16,
    {0.5, 0.5, 15, 15},
    3,
    1,
    {{{2.5, 4.5, 7, 9}, 0, Suit::Hearts}, {{6.5, 2.5, 7, 9}, 0, Suit::Spades}},
    1,
    1,
    5};

void drawIconCard(QPainter& p, const IconCard& c, const IconLayout& l) {
    p.save();
    p.translate(c.rect.center());
    p.rotate(c.angle);
    QPainterPath card;
    card.addRoundedRect(c.rect.translated(-c.rect.center()), l.cardRadius, l.cardRadius);
    p.fillPath(card, QColor(style::kCardWhite));
    strokeAsFill(p, card, QColor(style::kCardBorder), l.cardEdge);
    const QColor ink(isRed(c.suit) ? style::kRedInk : style::kBlackInk);
    p.fillPath(suitSign(c.suit, QPointF(0, 0), l.signHeight), ink);
    p.restore();
}

// Palettes: entry 0 is the transparent colour.
// The inks of the program's icon and the in-between shades its smoothed edges need.
const std::vector<QRgb>& programPalette() {
    static const std::vector<QRgb> palette{kClear,
                                           style::kTable,
                                           style::kIconTableEdge,
                                           qRgb(64, 160, 64),
                                           qRgb(60, 110, 60),
                                           qRgb(160, 200, 160),
                                           style::kCardWhite,
                                           qRgb(200, 200, 200),
                                           qRgb(140, 140, 140),
                                           qRgb(110, 110, 110),
                                           style::kCardBorder,
                                           qRgb(40, 40, 40),
                                           style::kBlackInk,
                                           style::kRedInk,
                                           qRgb(120, 10, 20),
                                           qRgb(236, 140, 140)};
    return palette;
}

const std::vector<QRgb>& helpPalette() {
    static const std::vector<QRgb> palette = [] {
        std::vector<QRgb> p{kClear};
        // Fifteen steps from the disc's blue to white, for the letter's smoothed edges.
        const QColor blue(style::kHelpBlue);
        for (int i = 0; i <= 14; ++i) {
            const qreal f = i / 14.0;
            p.push_back(qRgb(qRound(blue.red() + (255 - blue.red()) * f),
                             qRound(blue.green() + (255 - blue.green()) * f),
                             qRound(blue.blue() + (255 - blue.blue()) * f)));
        }
        return p;
    }();
    return palette;
}

// The small layout for the sizes of panels and menus, the large one from 32 pixels up and for
// the scalable icon.
const IconLayout& iconLayout(int size) {
    return size < 32 ? kIconSmall : kIconLarge;
}

void paintProgramIcon(QPainter& p, const IconLayout& l) {
    QPainterPath table;
    table.addRoundedRect(l.table, l.tableRadius, l.tableRadius);
    p.fillPath(table, QColor(style::kTable));
    strokeAsFill(p, table, QColor(style::kIconTableEdge), l.tableEdge);
    for (const IconCard& card : l.cards)
        drawIconCard(p, card, l);
}

}  // namespace

QImage quantise(const QImage& image, const std::vector<QRgb>& palette) {
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    int clear = 0;
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (qAlpha(palette[i]) == 0)
            clear = static_cast<int>(i);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x];
            int best = clear;
            int bestDistance = std::numeric_limits<int>::max();
            for (std::size_t i = 0; qAlpha(c) >= 128 && i < palette.size(); ++i) {
                if (qAlpha(palette[i]) != 255)
                    continue;
                const int dr = qRed(c) - qRed(palette[i]);
                const int dg = qGreen(c) - qGreen(palette[i]);
                const int db = qBlue(c) - qBlue(palette[i]);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(i);
                }
            }
            line[x] = static_cast<uchar>(best);
        }
    }
    return out;
}

QImage programIcon(int size) {
    const IconLayout& l = iconLayout(size);
    const qreal scale = size / l.units;
    const int side = static_cast<int>(l.units);
    QImage image = canvas(QSize(side, side), scale);
    QPainter p;
    beginPainting(p, image, scale);
    paintProgramIcon(p, l);
    p.end();
    return quantise(image, programPalette());
}

QByteArray programIconSvg() {
    const IconLayout& l = kIconLarge;
    const int side = static_cast<int>(l.units);
    QByteArray document;
    QBuffer buffer(&document);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    // At 96 dots per inch the document's own size is 64 pixels, the size it was laid out at.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Tarvel"));
    svg.setDescription(QStringLiteral("Two playing cards on a green table"));
    QPainter p(&svg);
    // The icon holds no text, but the generator writes the painter's font into every group,
    // and a renderer warns about the unset size of the default one.
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    paintProgramIcon(p, l);
    p.end();
    return document;
}

QImage helpIcon(int size) {
    QImage image = canvas(QSize(size, size), 1.0);
    QPainter p;
    beginPainting(p, image, 1.0);
    const qreal r = size / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(style::kHelpBlue));
    p.drawEllipse(QPointF(r, r), r - 0.5, r - 0.5);
    p.fillPath(letterI(QPointF(r, r), size * 0.68), QColor(style::kCardWhite));
    p.end();
    return quantise(image, helpPalette());
}

}  // namespace tarvel::draw
