// The pictures Tarvel's drawing tool makes; every one is drawn from vector shapes at any scale.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QSize>

#include <vector>

#include "cards.h"

namespace tarvel::draw {

// A transparent image of `size` logical pixels times `scale`, and a painter on it that works
// in logical pixels with anti-aliasing on.
QImage canvas(QSize size, qreal scale);
void beginPainting(QPainter& p, QImage& image, qreal scale);

// Strokes `path` by filling its outline. Qt draws pens of a pixel or less with a hairline
// stroker that does not scale, so thin lines would look different at 1x and 2x.
void strokeAsFill(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width,
                  Qt::PenJoinStyle join = Qt::RoundJoin);

// The white card with rounded corners and a thin border on table green.
void drawCardBlank(QPainter& p);

// Faces of cards 1..32, the blank, the backs kFirstBack..kLastBack and the trick winner's
// arrow for a seat (kPlayer or kComputer).
QImage face(Card card, qreal scale);
void drawCourt(QPainter& p, Card card);
QImage blank(qreal scale);
QImage back(int number, qreal scale);
QImage winnerArrow(int seat, qreal scale);

// The program's icon at `size` pixels and the help window's icon, both in 16 colours, and the
// program's icon as an SVG document (a 64-unit square) from the same painting.
QImage programIcon(int size);
QByteArray programIconSvg();
QImage helpIcon(int size);
// The About box's logo, 250 x 250 times `scale` in black, red, blue and white, as a 16-colour
// image.
QImage logo(qreal scale);

// Maps every pixel to the nearest opaque entry of `palette`; pixels less than half covered
// take the palette's transparent entry (or entry 0 when it has none).
QImage quantise(const QImage& image, const std::vector<QRgb>& palette);

}  // namespace tarvel::draw
