// Helpers shared by the scripted engine tests.
#include "engine_fixture.h"

#include <sstream>

namespace tarvel::test {

namespace {

// Walks 1 to N because OneBased is indexed from 1. The unary plus promotes a char-sized element to
// int, so it prints as a number and not as a character.
template <typename T, std::size_t N>
std::string Items(const OneBased<T, N>& items) {
    std::ostringstream out;
    for (int i = 1; i <= static_cast<int>(N); ++i)
        out << (i > 1 ? " " : "") << +items[i];
    return out.str();
}

}  // namespace

std::string StateDifferences(const GameState& a, const GameState& b, bool withDrawClicked) {
    std::ostringstream out;
    // Writes nothing for equal values, so two equal states give an empty string; show runs only on
    // a difference. CardsLeft going from 24 to 22 adds "CardsLeft: 24 -> 22; ".
    auto field = [&out](const char* name, const auto& x, const auto& y, auto show) {
        if (!(x == y))
            out << name << ": " << show(x) << " -> " << show(y) << "; ";
    };
    auto plain = [](const auto& v) {
        std::ostringstream text;
        text << +v;
        return text.str();
    };
    auto items = [](const auto& v) { return Items(v); };
    auto text = [](const std::string& v) { return v; };
    field("Deck", a.Deck, b.Deck, items);
    field("CardsLeft", a.CardsLeft, b.CardsLeft, plain);
    field("PlayerHand", a.PlayerHand, b.PlayerHand, items);
    field("CompHand", a.CompHand, b.CompHand, items);
    field("PlayerCount", a.PlayerCount, b.PlayerCount, plain);
    field("CompCount", a.CompCount, b.CompCount, plain);
    field("TrickCards", a.TrickCards, b.TrickCards, items);
    field("TrickPos", a.TrickPos, b.TrickPos, plain);
    field("LastPlayer", a.LastPlayer, b.LastPlayer, plain);
    field("PlayerTurn", a.PlayerTurn, b.PlayerTurn, plain);
    field("Selected", a.Selected, b.Selected, plain);
    field("Score", a.Score, b.Score, items);
    field("HasPlayed", a.HasPlayed, b.HasPlayed, plain);
    field("CanClick", a.CanClick, b.CanClick, plain);
    if (withDrawClicked)
        field("DrawClicked", a.DrawClicked, b.DrawClicked, plain);
    field("BackFile", a.BackFile, b.BackFile, text);
    return out.str();
}

std::vector<Card> TrickOf(const GameState& s) {
    std::vector<Card> cards;
    // TrickPos is one past the last card: 1 gives an empty list, 3 gives places 1 and 2. The
    // second bound keeps the read inside the array if TrickPos lies further on.
    for (int i = 1; i < s.TrickPos && i <= kTrickSize; ++i)
        cards.push_back(s.TrickCards[i]);
    return cards;
}

std::vector<Card> HandOf(const OneBased<Card, kHandSize>& hand) {
    return {hand.begin(), hand.end()};
}

void EngineTest::ScriptDeal(const Hand& player, const Hand& comp, int leader, int back) {
    for (std::size_t i = 0; i < player.size(); ++i)
        chance.Card(player[i]).Card(comp[i]);
    chance.Back(back).Leader(leader);
}

void EngineTest::Start(const Hand& player, const Hand& comp, int leader, int back) {
    // The deal must be queued before StartGame, which draws from it during the call. A leading
    // computer needs its opening tries in that call too, so such tests use ScriptDeal, add the
    // tries and then start the game.
    ScriptDeal(player, comp, leader, back);
    game.StartGame();
}

std::vector<Card> EngineTest::TrickOnTable() const {
    std::vector<Card> cards;
    for (Card c : table.Cards().TrickCards) {
        if (c == 0)
            break;
        cards.push_back(c);
    }
    return cards;
}

// GoogleTest calls this after each test, so a script must match the engine's draws exactly,
// neither too short nor too long.
void EngineTest::TearDown() {
    EXPECT_FALSE(chance.Exhausted()) << "the engine drew more often than the test scripted";
    EXPECT_EQ(chance.Remaining(), 0u) << "scripted but never drawn:" << chance.Describe();
}

}  // namespace tarvel::test
