// Card names: suits in the order the picture set draws them, ranks by position in the suit.
#include "windows/card_names.h"

#include <QCoreApplication>
#include <array>

#include "cards.h"

namespace tarvel {

namespace {

constexpr char kContext[] = "CardNames";

// Cards 1-8, 9-16, 17-24 and 25-32, the same order as the faces drawn by tools/; in each suit by
// position. Whole names, so that each language can join rank and suit in its own grammar.
constexpr std::array<const char*, kDeckSize> kCards{
    QT_TRANSLATE_NOOP("CardNames", "Ace of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "King of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Ace of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of spades"),
    QT_TRANSLATE_NOOP("CardNames", "King of spades"),
    QT_TRANSLATE_NOOP("CardNames", "Ace of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "King of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Ace of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "King of clubs"),
};

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

}  // namespace

QString cardName(int card) {
    if (card < 1 || card > kDeckSize)
        return {};
    return translated(kCards[static_cast<std::size_t>(card - 1)]);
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
    return card > 0
               ? translated(QT_TRANSLATE_NOOP("CardNames", "%1, in your hand")).arg(cardName(card))
               : translated(QT_TRANSLATE_NOOP("CardNames", "Empty place in your hand"));
}

QString trickPlaceName(int position, int card) {
    return card > 0
               ? translated(QT_TRANSLATE_NOOP("CardNames", "Trick card %1: %2"))
                     .arg(position)
                     .arg(cardName(card))
               : translated(QT_TRANSLATE_NOOP("CardNames", "Trick card %1: empty")).arg(position);
}

QString computerPlaceName(bool back, int backs) {
    if (!back)
        return translated(QT_TRANSLATE_NOOP("CardNames", "Empty place in the computer's hand"));
    if (backs == 1)
        return translated(QT_TRANSLATE_NOOP("CardNames", "Computer's hand: 1 card"));
    //: The hand holds at most four cards, so %1 is 2, 3 or 4.
    return translated(QT_TRANSLATE_NOOP("CardNames", "Computer's hand: %1 cards")).arg(backs);
}

QString winnerName(int seat) {
    if (seat == kPlayer)
        return translated(QT_TRANSLATE_NOOP("CardNames", "You won the last trick"));
    if (seat == kComputer)
        return translated(QT_TRANSLATE_NOOP("CardNames", "The computer won the last trick"));
    return translated(QT_TRANSLATE_NOOP("CardNames", "No trick winner shown"));
}

}  // namespace tarvel
