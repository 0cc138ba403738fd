// Card names and the box looks built from the shared picture names, in the player's language.
#include "windows/card_names.h"

#include <QCoreApplication>
#include <array>

#include "desktop/translations.h"
#include "picture_names.h"

namespace tarvel {

namespace {

constexpr char kContext[] = "CardNames";

// By suit in the order of CardSuit, then by position in the suit. Whole names, so that each
// language can join rank and suit in its own grammar.
constexpr std::array<std::array<const char*, 8>, 4> kCards{{
    {QT_TRANSLATE_NOOP("CardNames", "Ace of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "Seven of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "Eight of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "Nine of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "Ten of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "Jack of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "Queen of hearts"),
     QT_TRANSLATE_NOOP("CardNames", "King of hearts")},
    {QT_TRANSLATE_NOOP("CardNames", "Ace of spades"),
     QT_TRANSLATE_NOOP("CardNames", "Seven of spades"),
     QT_TRANSLATE_NOOP("CardNames", "Eight of spades"),
     QT_TRANSLATE_NOOP("CardNames", "Nine of spades"),
     QT_TRANSLATE_NOOP("CardNames", "Ten of spades"),
     QT_TRANSLATE_NOOP("CardNames", "Jack of spades"),
     QT_TRANSLATE_NOOP("CardNames", "Queen of spades"),
     QT_TRANSLATE_NOOP("CardNames", "King of spades")},
    {QT_TRANSLATE_NOOP("CardNames", "Ace of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "Seven of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "Eight of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "Nine of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "Ten of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "Jack of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "Queen of diamonds"),
     QT_TRANSLATE_NOOP("CardNames", "King of diamonds")},
    {QT_TRANSLATE_NOOP("CardNames", "Ace of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "Seven of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "Eight of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "Nine of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "Ten of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "Jack of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "Queen of clubs"),
     QT_TRANSLATE_NOOP("CardNames", "King of clubs")},
}};

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QString cardNameOf(Card card) {
    return translated(kCards[static_cast<std::size_t>(SuitOf(card))]
                            [static_cast<std::size_t>(Position(card) - 1)]);
}

// The looks of every card in one kind of place, 0 for none, made once for each language: a
// redraw sends all sixteen boxes.
using PlaceLooks = std::array<BoxLook, kDeckSize + 1>;

template <typename Name>
PlaceLooks placeLooks(const Name& name) {
    PlaceLooks looks;
    for (Card c = 0; c <= kDeckSize; ++c)
        looks[static_cast<std::size_t>(c)] = {QString::fromStdString(FacePicture(c)), name(c)};
    return looks;
}

struct AllLooks {
    QString language;
    PlaceLooks hand;
    std::array<PlaceLooks, kTrickSize> trick;
};

AllLooks makeLooks() {
    AllLooks all;
    all.language = shownLanguage();
    all.hand = placeLooks([](Card card) {
        return card > 0 ? translated(QT_TRANSLATE_NOOP("CardNames", "%1, in your hand"))
                              .arg(cardNameOf(card))
                        : translated(QT_TRANSLATE_NOOP("CardNames", "Empty place in your hand"));
    });
    for (int i = 1; i <= kTrickSize; ++i) {
        all.trick[static_cast<std::size_t>(i - 1)] = placeLooks([i](Card card) {
            return card > 0
                       ? translated(QT_TRANSLATE_NOOP("CardNames", "Trick card %1: %2"))
                             .arg(i)
                             .arg(cardNameOf(card))
                       : translated(QT_TRANSLATE_NOOP("CardNames", "Trick card %1: empty")).arg(i);
        });
    }
    return all;
}

// Made again only when the catalogs change language, which the program does once, at start.
const AllLooks& looks() {
    static AllLooks all = makeLooks();
    if (all.language != shownLanguage())
        all = makeLooks();
    return all;
}

}  // namespace

QString cardName(Card card) {
    if (card < 1 || card > kDeckSize)
        return {};
    return cardNameOf(card);
}

void prepareCardNames() {
    looks();
}

BoxLook handPlace(Card card) {
    return looks().hand.at(static_cast<std::size_t>(card));
}

BoxLook trickPlace(int position, Card card) {
    return looks()
        .trick.at(static_cast<std::size_t>(position - 1))
        .at(static_cast<std::size_t>(card));
}

BoxLook computerPlace(bool showsBack, int backs, const std::string& backFile) {
    if (!showsBack)
        return {looks().hand[0].file,
                translated(QT_TRANSLATE_NOOP("CardNames", "Empty place in the computer's hand"))};
    if (backs == 1)
        return {QString::fromStdString(backFile),
                translated(QT_TRANSLATE_NOOP("CardNames", "Computer's hand: 1 card"))};
    //: The hand holds at most four cards, so %1 is 2, 3 or 4.
    return {QString::fromStdString(backFile),
            translated(QT_TRANSLATE_NOOP("CardNames", "Computer's hand: %1 cards")).arg(backs)};
}

BoxLook winnerPlace(int seat) {
    static const QString player = QString::fromStdString(WinnerPicture(kPlayer));
    static const QString computer = QString::fromStdString(WinnerPicture(kComputer));
    if (seat == kPlayer)
        return {player, translated(QT_TRANSLATE_NOOP("CardNames", "You won the last trick"))};
    if (seat == kComputer)
        return {computer,
                translated(QT_TRANSLATE_NOOP("CardNames", "The computer won the last trick"))};
    return {looks().hand[0].file,
            translated(QT_TRANSLATE_NOOP("CardNames", "No trick winner shown"))};
}

}  // namespace tarvel
