// Where a text inks when drawn, measured on the pixels of a device: the one measure of "whole".
#pragma once

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace tarvel {

// A pixel a letter covers by less than this, out of 255, is antialiasing's tail, not ink: it
// moves the colour drawn over the background by at most as many steps of 255, which no eye
// sees. Noto Sans CJK's first stroke of "你" touches its origin and smears 2 into the pixel left
// of its box at 150 % and 200 %, at any size; a letter cut by the box's edge loses pixels it
// covers far more.
constexpr int kLeastInk = 4;

// A text drawn as QPainter::drawText draws a label's or a button's text (flags: alignment,
// Qt::TextWordWrap, Qt::TextShowMnemonic) in a box, in device pixels with the box's corner at
// the origin's pixel: every pixel it inked, and the pixels whose centres lie inside the box.
struct TextInk {
    QRect ink;  // empty for a text that inks nothing
    QRect inside;
    bool whole() const { return ink.isEmpty() || inside.contains(ink); }
};

// At ratio device pixels to the pixel, with the box's corner phase into a device pixel and the
// font's points sized at dpi dots per inch (none: the application's). Ink farther than reach
// pixels outside the box is not seen: a text is whole or not by the first pixel past the box,
// while a move that brings it inside needs all of it.
TextInk textInk(const QFont& font, const QString& text, const QSize& box, int flags, qreal ratio,
                int reach, QPointF phase = {}, QPoint dpi = {});

}  // namespace tarvel
