// Card names: suits in the order the picture set draws them, ranks by position in the suit.
#include "windows/card_names.h"

#include <array>

#include "cards.h"

namespace tarvel {

namespace {

// Cards 1-8, 9-16, 17-24 and 25-32; the same order as the faces drawn by tools/.
constexpr std::array<const char*, 4> kSuits{"hearts", "spades", "diamonds", "clubs"};
constexpr std::array<const char*, 8> kRanks{"Ace", "Seven", "Eight", "Nine",
                                            "Ten", "Jack",  "Queen", "King"};

}  // namespace

QString cardName(int card) {
    if (card < 1 || card > kDeckSize)
        return {};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRanks[static_cast<std::size_t>((card - 1) % 8)]),
             QLatin1String(kSuits[static_cast<std::size_t>((card - 1) / 8)]));
}

const QString& faceFile(int card) {
    // Built once: a redraw names up to sixteen boxes.
    static const auto files = [] {
        std::array<QString, kDeckSize + 1> all;
        for (int c = 0; c <= kDeckSize; ++c)
            all[static_cast<std::size_t>(c)] = QStringLiteral("C %1.dat").arg(c);
        return all;
    }();
    return files.at(static_cast<std::size_t>(card));
}

const QString& winnerFile(int seat) {
    static const QString player = QStringLiteral("2.dat");
    static const QString computer = QStringLiteral("1.dat");
    return seat == kPlayer ? player : seat == kComputer ? computer : faceFile(0);
}

QString handPlaceName(int card) {
    return card > 0 ? QStringLiteral("%1, in your hand").arg(cardName(card))
                    : QStringLiteral("Empty place in your hand");
}

QString trickPlaceName(int position, int card) {
    return card > 0 ? QStringLiteral("Trick card %1: %2").arg(position).arg(cardName(card))
                    : QStringLiteral("Trick card %1: empty").arg(position);
}

QString computerPlaceName(bool back, int backs) {
    if (!back)
        return QStringLiteral("Empty place in the computer's hand");
    return backs == 1 ? QStringLiteral("Computer's hand: 1 card")
                      : QStringLiteral("Computer's hand: %1 cards").arg(backs);
}

QString winnerName(int seat) {
    if (seat == kPlayer)
        return QStringLiteral("You won the last trick");
    if (seat == kComputer)
        return QStringLiteral("The computer won the last trick");
    return QStringLiteral("No trick winner shown");
}

}  // namespace tarvel
