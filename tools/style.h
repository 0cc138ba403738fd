// The look of Tarvel's pictures in one place: sizes, inks, suit order and the high-density scale.
#pragma once

#include <QRgb>
#include <QSize>

#include "cards.h"

namespace tarvel::draw {

// The suits in the order the cards are numbered; the colours alternate red and black.
using Suit = CardSuit;

namespace style {

inline constexpr QSize kCardSize{73, 97};
inline constexpr QSize kWinnerBoxSize{73, 65};
// The second picture set, for screens with twice the usual pixel density.
inline constexpr qreal kHighDensityScale = 2.0;

inline constexpr QRgb kTable = qRgb(0, 128, 0);
inline constexpr QRgb kCardWhite = qRgb(255, 255, 255);
inline constexpr QRgb kCardBorder = qRgb(70, 70, 70);
inline constexpr qreal kCardCornerRadius = 5.0;

inline constexpr QRgb kRedInk = qRgb(208, 16, 32);
inline constexpr QRgb kBlackInk = qRgb(16, 16, 16);

// The court figures' robes, faces and trim.
inline constexpr QRgb kCourtGold = qRgb(240, 184, 32);
inline constexpr QRgb kCourtBlue = qRgb(32, 72, 168);
inline constexpr QRgb kCourtSkin = qRgb(252, 222, 188);
inline constexpr QRgb kCourtPanel = qRgb(255, 250, 236);

// The three backs: ground and pattern colours.
inline constexpr QRgb kBackBlue = qRgb(28, 56, 150);
inline constexpr QRgb kBackBlueLine = qRgb(130, 170, 240);
inline constexpr QRgb kBackRed = qRgb(176, 20, 36);
inline constexpr QRgb kBackRedLine = qRgb(255, 200, 190);
inline constexpr QRgb kBackDark = qRgb(40, 36, 52);
inline constexpr QRgb kBackDarkDot = qRgb(236, 176, 40);

// The trick-winner arrows: the player's points down, the computer's up and right.
inline constexpr QRgb kPlayerArrow = qRgb(255, 214, 0);
inline constexpr QRgb kPlayerArrowEdge = qRgb(80, 50, 0);
inline constexpr QRgb kComputerArrow = qRgb(230, 32, 32);
inline constexpr QRgb kComputerArrowEdge = qRgb(255, 255, 255);

inline constexpr QRgb kIconTableEdge = qRgb(0, 92, 0);
inline constexpr QRgb kHelpBlue = qRgb(16, 40, 136);

// The logo may use only these four colours.
inline constexpr QRgb kLogoBlack = qRgb(0, 0, 0);
inline constexpr QRgb kLogoRed = qRgb(255, 0, 0);
inline constexpr QRgb kLogoBlue = qRgb(0, 0, 255);
inline constexpr QRgb kLogoWhite = qRgb(255, 255, 255);

}  // namespace style

inline bool isRed(Suit s) {
    return s == Suit::Hearts || s == Suit::Diamonds;
}

}  // namespace tarvel::draw
