// Vector outlines of the suit signs, the rank letters and the logo's block letters.
#pragma once

#include "style.h"

#include <QPainterPath>
#include <QPointF>
#include <QStringView>

namespace tarvel::draw {

// The suit sign, `height` pixels tall, centred on `centre`.
QPainterPath suitSign(Suit suit, QPointF centre, qreal height);

// The rank letter of position 1..8 (A 7 8 9 10 J Q K), `height` tall, centred on `centre`.
QPainterPath rankIndex(int position, QPointF centre, qreal height);

// A word in square block letters (only the letters of "Tarvel" are known), its capitals
// `height` tall, starting at `topLeft`. `advance` receives the width taken.
QPainterPath blockWord(QStringView word, QPointF topLeft, qreal height, qreal* advance = nullptr);

// A lower-case i with a round dot, about `height` tall, centred on `centre`, with its
// straight edges on whole pixels.
QPainterPath letterI(QPointF centre, qreal height);

}  // namespace tarvel::draw
