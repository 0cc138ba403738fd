// Card names and the box looks built from the shared picture names, in the player's language.
#include "windows/card_names.h"

#include <QCoreApplication>
#include <array>

#include "desktop/translations.h"
#include "picture_names.h"

namespace tarvel {

namespace {

// Turns card numbers, trick positions and seats into picture files paired with translated spoken
// names. Hand and trick looks are built in bulk into one table, which the lookups then index and
// copy from. That table remembers its language and is rebuilt on the next lookup after the
// language changes. Looks for the computer's hand and the winner box are put together on each
// call, but borrow their blank picture from the table's entry for card 0.
constexpr char kContext[] = "CardNames";

// By suit in the order of CardSuit, then by position in the suit. Whole names, so that each
// language can join rank and suit in its own grammar. The comment is repeated on each, since
// a catalog shows a translator one text at a time.
constexpr std::array<std::array<const char*, 8>, 4> kCards{{
    {//: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ace of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Seven of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Eight of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Nine of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ten of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Jack of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Queen of hearts"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "King of hearts")},
    {//: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ace of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Seven of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Eight of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Nine of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ten of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Jack of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Queen of spades"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "King of spades")},
    {//: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ace of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Seven of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Eight of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Nine of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ten of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Jack of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Queen of diamonds"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "King of diamonds")},
    {//: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ace of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Seven of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Eight of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Nine of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Ten of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Jack of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "Queen of clubs"),
     //: Spoken by screen readers, never shown: the card's name as players of your language say it.
     QT_TRANSLATE_NOOP("CardNames", "King of clubs")},
}};

// Expects text already marked with QT_TRANSLATE_NOOP under the same context as kContext. The
// marking lets the extraction tool find the string, and a differing context would make the lookup
// return the English source.
QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// Does no range check, so callers must rule out 0 and other non-cards first. Position counts from
// 1 and the array from 0: position 1 in a suit reads element 0, its ace.
QString cardNameOf(Card card) {
    return translated(kCards[static_cast<std::size_t>(SuitOf(card))]
                            [static_cast<std::size_t>(Position(card) - 1)]);
}

// The looks of every card in one kind of place, 0 for none, made once for each language: a
// redraw sends all sixteen boxes.
using PlaceLooks = std::array<BoxLook, kDeckSize + 1>;

// Calls name for card 0 as well as for real cards, so the function passed in must handle the empty
// place itself.
template <typename Name>
PlaceLooks placeLooks(const Name& name) {
    PlaceLooks looks;
    for (Card c = 0; c <= kDeckSize; ++c)
        looks[static_cast<std::size_t>(c)] = {QString::fromStdString(FacePicture(c)), name(c)};
    return looks;
}

struct AllLooks {
    // The language the strings below were made in; looks() compares it to decide whether they are
    // stale.
    QString language;
    PlaceLooks hand;
    std::array<PlaceLooks, kTrickSize> trick;
};

AllLooks makeLooks() {
    AllLooks all;
    all.language = shownLanguage();
    all.hand = placeLooks([](Card card) {
        if (card == 0) {
            //: Spoken by screen readers for one of the player's four places that holds no card.
            return translated(QT_TRANSLATE_NOOP("CardNames", "Empty place in your hand"));
        }
        //: Spoken by screen readers for a card of the player's hand, which the player can click
        //: to play. %1 is the card's name ("Ace of hearts").
        return translated(QT_TRANSLATE_NOOP("CardNames", "%1, in your hand")).arg(cardNameOf(card));
    });
    for (int i = 1; i <= kTrickSize; ++i) {
        all.trick[static_cast<std::size_t>(i - 1)] = placeLooks([i](Card card) {
            if (card == 0) {
                //: Spoken by screen readers for a place of the trick that no card has reached
                //: yet. %1 is the place, 1 to 8 in the order of play.
                return translated(QT_TRANSLATE_NOOP("CardNames", "Trick card %1: empty")).arg(i);
            }
            //: Spoken by screen readers for a card of the trick in play. %1 is its place, 1 to 8
            //: in the order the cards were played; %2 is the card's name ("Ace of hearts").
            return translated(QT_TRANSLATE_NOOP("CardNames", "Trick card %1: %2"))
                .arg(i)
                .arg(cardNameOf(card));
        });
    }
    return all;
}

// Made again only when the catalogs change language, which the program does once, at start.
const AllLooks& looks() {
    static AllLooks all = makeLooks();
    // A rebuild overwrites the same object, so references into it see the new strings; the public
    // functions return copies instead.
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

// A card outside the table makes at() throw std::out_of_range; a negative one does too, since it
// becomes a huge index.
BoxLook handPlace(Card card) {
    return looks().hand.at(static_cast<std::size_t>(card));
}

// Position counts from 1, so 0 wraps to a huge index and throws just as one past the end does.
BoxLook trickPlace(int position, Card card) {
    return looks()
        .trick.at(static_cast<std::size_t>(position - 1))
        .at(static_cast<std::size_t>(card));
}

BoxLook computerPlace(bool showsBack, int backs, const std::string& backFile) {
    if (!showsBack)
        return {looks().hand[0].file,
                //: Spoken by screen readers for a place of the computer's hand that holds no
                //: card.
                translated(QT_TRANSLATE_NOOP("CardNames", "Empty place in the computer's hand"))};
    //: Spoken by screen readers for each back of the computer's hand. The hand holds at most
    //: four cards, so %n is 1, 2, 3 or 4.
    return {
        QString::fromStdString(backFile),
        QCoreApplication::translate("CardNames", "Computer's hand: %n card(s)", nullptr, backs)};
}

BoxLook winnerPlace(int seat) {
    // File names don't depend on the language, so they are converted once, while the spoken text
    // is translated on each call.
    static const QString player = QString::fromStdString(WinnerPicture(kPlayer));
    static const QString computer = QString::fromStdString(WinnerPicture(kComputer));
    //: Spoken by screen readers for the box in the table's top left corner, whose arrow shows
    //: who won the last trick.
    if (seat == kPlayer)
        return {player, translated(QT_TRANSLATE_NOOP("CardNames", "You won the last trick"))};
    if (seat == kComputer)
        return {computer,
                //: Spoken by screen readers for the arrow box in the table's corner (see "You
                //: won the last trick").
                translated(QT_TRANSLATE_NOOP("CardNames", "The computer won the last trick"))};
    // Any seat other than the two players ends here, not just 0.
    return {looks().hand[0].file,
            //: Spoken by screen readers for the arrow box in the table's corner while it shows
            //: no arrow.
            translated(QT_TRANSLATE_NOOP("CardNames", "No trick winner shown"))};
}

}  // namespace tarvel
