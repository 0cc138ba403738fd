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

QString cardNameOf(Card card) {
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRanks[static_cast<std::size_t>(Position(card) - 1)]),
             QLatin1String(suitName(SuitOf(card))));
}

// The looks of every card in one kind of place, 0 for none, made once: a redraw sends all
// sixteen boxes.
using PlaceLooks = std::array<BoxLook, kDeckSize + 1>;

template <typename Name>
PlaceLooks placeLooks(const Name& name) {
    PlaceLooks looks;
    for (Card c = 0; c <= kDeckSize; ++c)
        looks[static_cast<std::size_t>(c)] = {QString::fromStdString(FacePicture(c)), name(c)};
    return looks;
}

const PlaceLooks& handLooks() {
    static const PlaceLooks looks = placeLooks([](Card card) {
        return card > 0 ? QStringLiteral("%1, in your hand").arg(cardNameOf(card))
                        : QStringLiteral("Empty place in your hand");
    });
    return looks;
}

const PlaceLooks& trickLooks(int position) {
    static const auto looks = [] {
        std::array<PlaceLooks, kTrickSize> all;
        for (int i = 1; i <= kTrickSize; ++i) {
            all[static_cast<std::size_t>(i - 1)] = placeLooks([i](Card card) {
                return card > 0 ? QStringLiteral("Trick card %1: %2").arg(i).arg(cardNameOf(card))
                                : QStringLiteral("Trick card %1: empty").arg(i);
            });
        }
        return all;
    }();
    return looks.at(static_cast<std::size_t>(position - 1));
}

}  // namespace

QString cardName(Card card) {
    if (card < 1 || card > kDeckSize)
        return {};
    return cardNameOf(card);
}

BoxLook handPlace(Card card) {
    return handLooks().at(static_cast<std::size_t>(card));
}

BoxLook trickPlace(int position, Card card) {
    return trickLooks(position).at(static_cast<std::size_t>(card));
}

BoxLook computerPlace(bool showsBack, int backs, const std::string& backFile) {
    if (!showsBack)
        return {handLooks()[0].file, QStringLiteral("Empty place in the computer's hand")};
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
    return {handLooks()[0].file, QStringLiteral("No trick winner shown")};
}

}  // namespace tarvel
