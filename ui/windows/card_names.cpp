// Card names and the box looks built from the shared picture names.
#include "windows/card_names.h"

#include <array>

#include "picture_names.h"

namespace tarvel {

namespace {

constexpr std::array<const char*, 8> kRanks{"Ace", "Seven", "Eight", "Nine",
                                            "Ten", "Jack",  "Queen", "King"};

const char* suitName(CardSuit suit) {
    switch (suit) {
        case CardSuit::Hearts:
            return "hearts";
        case CardSuit::Spades:
            return "spades";
        case CardSuit::Diamonds:
            return "diamonds";
        case CardSuit::Clubs:
            return "clubs";
    }
    return "";
}

// Converted once: a redraw names up to sixteen boxes.
const QString& faceFile(Card card) {
    static const auto files = [] {
        std::array<QString, kDeckSize + 1> all;
        for (int c = 0; c <= kDeckSize; ++c)
            all[static_cast<std::size_t>(c)] = QString::fromStdString(FacePicture(c));
        return all;
    }();
    return files.at(static_cast<std::size_t>(card));
}

}  // namespace

QString cardName(Card card) {
    if (card < 1 || card > kDeckSize)
        return {};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRanks[static_cast<std::size_t>(Position(card) - 1)]),
             QLatin1String(suitName(SuitOf(card))));
}

BoxLook handPlace(Card card) {
    return {faceFile(card), card > 0 ? QStringLiteral("%1, in your hand").arg(cardName(card))
                                     : QStringLiteral("Empty place in your hand")};
}

BoxLook trickPlace(int position, Card card) {
    return {faceFile(card),
            card > 0 ? QStringLiteral("Trick card %1: %2").arg(position).arg(cardName(card))
                     : QStringLiteral("Trick card %1: empty").arg(position)};
}

BoxLook computerPlace(bool showsBack, int backs, const std::string& backFile) {
    if (!showsBack)
        return {faceFile(0), QStringLiteral("Empty place in the computer's hand")};
    return {QString::fromStdString(backFile),
            backs == 1 ? QStringLiteral("Computer's hand: 1 card")
                       : QStringLiteral("Computer's hand: %1 cards").arg(backs)};
}

BoxLook winnerPlace(int seat) {
    static const QString player = QString::fromStdString(WinnerPicture(kPlayer));
    static const QString computer = QString::fromStdString(WinnerPicture(kComputer));
    if (seat == kPlayer)
        return {player, QStringLiteral("You won the last trick")};
    if (seat == kComputer)
        return {computer, QStringLiteral("The computer won the last trick")};
    return {faceFile(0), QStringLiteral("No trick winner shown")};
}

}  // namespace tarvel
