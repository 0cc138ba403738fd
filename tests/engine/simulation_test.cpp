// Many complete games from random seeds with a random player, checking the game's invariants
// after every step. A failure names its seed; rerun one with --gtest_filter and TARVEL_SEED.
// TARVEL_SIM_GAMES sets how many games the shards play between them.
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "seeded_chance.h"

namespace tarvel::test {
namespace {

// Plays whole games with a random player, one per seed, and compares the engine's state with what
// the recording table shows after each step. Run deals, then alternates Step, which takes one
// action, and Check, which returns a text of all rules found broken; the first text that is not
// empty ends the game. Check hands over to a helper for an open trick, a judged trick or a
// finished game. It also remembers scored cards, scores and the wait from the step before, so it
// must run exactly once after each successful Step. RandomGames splits the seeds among the shards.
constexpr int kShards = 4;
constexpr std::uint64_t kDefaultGames = 20000;
// A game needs about 16 cards from the player, 16 Draw Cards and a few empty-slot clicks.
constexpr int kMaxStepsPerGame = 2000;
// Each New Game restarts the step count, so without this cap random restarts could stretch a run
// far past kMaxStepsPerGame.
constexpr int kMaxNewGamesPerSeed = 3;

// A snapshot of the table for Ignored. The defaulted comparison covers exactly these members, so
// anything else an ignored input must not change on the table has to be added here.
struct TableView {
    ShownCards cards;
    int winner;
    bool endTrick;
    bool drawCards;
    std::size_t gameOvers;
    bool operator==(const TableView&) const = default;
};

// The values fill TableView in the order of its members; swapping the two button flags would still
// compile.
TableView ViewOf(const RecordingTable& table) {
    return {table.Cards(), table.Winner(), table.EndTrickShown(), table.DrawCardsShown(),
            table.GameOvers().size()};
}

class Simulation {
  public:
    // The engine and the player each have a generator of the same kind. Changing the seed for one
    // of them keeps the player's rolls from repeating the very numbers the engine draws.
    explicit Simulation(std::uint64_t seed) : m_chance(seed), m_player(seed ^ 0x5eedf00dULL) {
        m_table.RecordCalls(false);
    }

    // Plays one game to its end; returns the first broken rule, or an empty text.
    std::string Run() {
        NewGame();
        // The counter is a member because NewGame, called from within Step, sets it back to 0; the
        // limit holds for each deal, not for the whole run.
        for (m_steps = 0; m_steps < kMaxStepsPerGame; ++m_steps) {
            if (!Step())
                return m_error.str();
            if (std::string broken = Check(); !broken.empty())
                return broken + " after " + m_lastAction;
            // Tested after Check, so the state behind the game-over dialog is checked as well.
            if (m_over)
                return "";
        }
        return "no game over after " + std::to_string(kMaxStepsPerGame) + " steps";
    }

    bool WholeDeckUsed() const { return m_game.State().CardsLeft == 0; }

  private:
    // Forgets what Check remembers of the game before. Without the reset of m_scored, the newly
    // dealt cards would be reported as scored cards that came back. m_newGames is left alone,
    // since its cap counts over the whole seed.
    void NewGame() {
        m_game.StartGame();
        m_scored.reset();
        m_previousScore.fill(0);
        m_previousWait = Wait::None;
        m_steps = 0;
        m_lastAction = "New Game";
    }

    // Gives 0 to sides - 1, hence the 1 + Roll(4) for slots 1 to 4. The standard leaves the
    // distribution's method open, so another standard library may play a different game from the
    // same seed.
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(m_player); }

    // One action of the random player, New Game now and then included; false when input that
    // must be ignored was not.
    bool Step() {
        const Wait waiting = m_game.Waiting();
        // One roll decides the whole step, so the limits below build on each other. In the Draw
        // Cards wait 0-1 restart, 2-9 click, 10-13 try End Trick and 14-99 draw. Once the restarts
        // are used up, 0 and 1 fall through to the next case.
        const int roll = Roll(100);
        if (roll < 2 && m_newGames < kMaxNewGamesPerSeed) {
            ++m_newGames;
            NewGame();
            return true;
        }
        if (waiting == Wait::DrawCards) {
            if (roll < 10)
                return Ignored("a click during the Draw Cards wait",
                               [&] { m_game.ClickHand(1 + Roll(4)); });
            if (roll < 14)
                return Ignored("End Trick during the Draw Cards wait", [&] { m_game.EndTrick(); });
            m_lastAction = "Draw Cards";
            m_game.DrawCards();
            return true;
        }
        if (waiting == Wait::Pause) {
            // Read while the pause is on, when the table must hold a token. One more than it
            // serves as a token that does not match.
            const unsigned token = *m_table.PauseToken();
            if (roll < 10)
                return Ignored("a stale pause", [&] { m_game.PauseElapsed(token + 1); });
            if (roll < 14)
                return Ignored("a click during the pause", [&] { m_game.ClickHand(1 + Roll(4)); });
            m_lastAction = "the pause's end";
            m_game.PauseElapsed(token);
            // Set by the player's own action, not reported by the engine. CheckGameOver can thus
            // tell a game that stopped at any other moment.
            m_over = true;
            return true;
        }
        if (m_game.EndTrickOffered() && roll < 35) {
            m_lastAction = "End Trick";
            m_game.EndTrick();
            return true;
        }
        if (!m_game.EndTrickOffered() && roll < 4)
            return Ignored("End Trick while not offered", [&] { m_game.EndTrick(); });
        if (roll >= 96)
            return Ignored("Draw Cards while not waiting", [&] { m_game.DrawCards(); });
        // The slot may be empty, so this click may change nothing or play a card. It therefore
        // goes to Check alone and not through Ignored.
        const int slot = 1 + Roll(4);
        m_lastAction = "a click on slot " + std::to_string(slot);
        m_game.ClickHand(slot);
        return true;
    }

    // Copies the state, the wait and the table's view, runs the action and compares all three. If
    // the message names no state difference, the wait or the table changed.
    template <typename Action>
    bool Ignored(const char* what, Action action) {
        const GameState before = m_game.State();
        const Wait waiting = m_game.Waiting();
        const TableView view = ViewOf(m_table);
        m_lastAction = what;
        action();
        const std::string changed = StateDifferences(before, m_game.State(), false);
        if (!changed.empty() || waiting != m_game.Waiting() || !(view == ViewOf(m_table))) {
            m_error << what << " was not ignored: " << changed;
            return false;
        }
        return true;
    }

    std::string Check() {
        const GameState& s = m_game.State();
        std::ostringstream out;
        // Every card in exactly one place, or scored; a scored card never comes back.
        OneBased<int, kDeckSize> seen;
        int inDeck = 0;
        // seen counts the places of each card: the deck here, then both hands and the trick. One
        // is right, more is a duplicate, and none means the card has been scored.
        for (Card c = 1; c <= kDeckSize; ++c) {
            if (s.Deck[c]) {
                ++seen[c];
                ++inDeck;
            }
        }
        auto count = [&](const auto& cards, int& nonzero) {
            nonzero = 0;
            for (Card c : cards) {
                // Checked before seen is indexed, as a number out of range would reach outside the
                // array. Zero is an empty slot and is not counted.
                if (c < 0 || c > kDeckSize) {
                    out << "card " << c << " in a slot; ";
                    continue;
                }
                if (c != 0) {
                    ++seen[c];
                    ++nonzero;
                }
            }
        };
        int player = 0;
        int comp = 0;
        int onTable = 0;
        count(s.PlayerHand, player);
        count(s.CompHand, comp);
        count(s.TrickCards, onTable);
        int scoredPoints = 0;
        for (Card c = 1; c <= kDeckSize; ++c) {
            if (seen[c] > 1)
                out << "card " << c << " in " << seen[c] << " places; ";
            // scoredPoints is summed afresh over all missing cards at each step, so it is compared
            // with the total of both scores and not with the gain of one trick.
            if (seen[c] == 0) {
                m_scored.set(static_cast<std::size_t>(c));
                scoredPoints += IsPointCard(c);
            } else if (m_scored.test(static_cast<std::size_t>(c))) {
                out << "scored card " << c << " is back; ";
            }
        }
        const int scores = s.Score[kPlayer] + s.Score[kComputer];
        if (scores != scoredPoints)
            out << "scores " << scores << " for " << scoredPoints << " scored points; ";
        if (scores > 16)
            out << "scores sum to " << scores << "; ";
        if (s.CardsLeft != inDeck)
            out << "CardsLeft " << s.CardsLeft << " with " << inDeck << " in the deck; ";
        if (s.PlayerCount != player || s.CompCount != comp)
            out << "counts " << s.PlayerCount << "/" << s.CompCount << " for hands of " << player
                << "/" << comp << "; ";
        // One place more than a trick can fill; it has to stay empty even when all eight cards are
        // down.
        if (s.TrickCards[kTrickSize + 1] != 0)
            out << "TrickCards(9) is " << s.TrickCards[kTrickSize + 1] << "; ";

        const Wait waiting = m_game.Waiting();
        // No wait and clicks allowed means an open trick. Otherwise the trick has been judged, the
        // state's trick is already empty, and no wait at all means the game has ended.
        if (waiting == Wait::None && s.CanClick) {
            CheckOpenTrick(s, out);
        } else {
            if (onTable != 0)
                out << "cards on the table after the trick was judged; ";
            if (s.CanClick)
                out << "CanClick while waiting; ";
            if (m_table.EndTrickShown())
                out << "End Trick on view after the trick; ";
            if (m_table.DrawCardsShown() != (waiting == Wait::DrawCards))
                out << "Draw Cards on view is " << m_table.DrawCardsShown() << "; ";
            if (waiting != Wait::None && m_table.Winner() != kPlayer &&
                m_table.Winner() != kComputer)
                out << "winner box shows " << m_table.Winner() << " while waiting; ";
            // A trick takes equally many cards from both hands, so a trick of two leaves three and
            // three. Empty hands belong to the pause, not to a refill.
            if (waiting == Wait::DrawCards && (s.PlayerCount != s.CompCount || player == 0))
                out << "hands of " << player << " and " << comp << " before the refill; ";
            if (waiting == Wait::Pause && (player != 0 || comp != 0))
                out << "game over with hands of " << player << " and " << comp << "; ";
            if (waiting == Wait::None)
                CheckGameOver(s, scores, out);
            else if (m_previousWait == Wait::None)
                CheckJudgedTrick(s, out);
        }
        CheckHandPictures(s, out);
        // Stored last, because the helpers above compare with the values of the step before.
        m_previousWait = waiting;
        m_previousScore = s.Score;
        return out.str();
    }

    // Right after a trick was judged: the table still shows it whole, and its points went to
    // the side whose arrow is on view.
    void CheckJudgedTrick(const GameState& s, std::ostringstream& out) {
        int shown = 0;
        int points = 0;
        for (int i = 1; i <= kTrickSize; ++i) {
            const Card c = m_table.Cards().TrickCards[i];
            if (c == 0)
                continue;
            // Places must fill from 1 without a hole: with cards in places 1 and 3 only, shown is
            // still 1 at i = 3, where 2 is needed.
            if (shown != i - 1)
                out << "a gap in the judged trick on the table; ";
            ++shown;
            points += IsPointCard(c);
            // Relies on Check having marked the missing cards in m_scored earlier in the same
            // pass.
            if (!m_scored.test(static_cast<std::size_t>(c)))
                out << "card " << c << " shown in the judged trick is not scored; ";
        }
        if (shown < 2 || shown % 2 != 0)
            out << "the judged trick shows " << shown << " cards; ";
        const int winner = m_table.Winner();
        if (winner != kPlayer && winner != kComputer)
            return;  // told above
        const int loser = winner == kPlayer ? kComputer : kPlayer;
        // The winner gains exactly the trick's points and the loser nothing: from 3/2, two points
        // won by the player must give 5/2.
        if (s.Score[winner] - m_previousScore[winner] != points ||
            s.Score[loser] != m_previousScore[loser])
            out << "scores went from " << m_previousScore[kPlayer] << "/"
                << m_previousScore[kComputer] << " to " << s.Score[kPlayer] << "/"
                << s.Score[kComputer] << " for a trick of " << points << " points won by seat "
                << winner << "; ";
    }

    // The hands on the table are the hands in the state, also while the game waits.
    void CheckHandPictures(const GameState& s, std::ostringstream& out) {
        const ShownCards& shown = m_table.Cards();
        if (shown.CompCount != s.CompCount || shown.BackFile != s.BackFile)
            out << "the computer's hand shows " << shown.CompCount << " of " << shown.BackFile
                << "; ";
        for (int i = 1; i <= kHandSize; ++i) {
            if (shown.PlayerHand[i] != s.PlayerHand[i])
                out << "player slot " << i << " shows " << shown.PlayerHand[i] << "; ";
        }
    }

    void CheckOpenTrick(const GameState& s, std::ostringstream& out) {
        // TrickPos is the next free place, so n cards lie on the table: 1 for an empty trick, 9
        // for a full one. The checks below rest on n, hence the early return.
        const int n = s.TrickPos - 1;
        if (n < 0 || n > kTrickSize) {
            out << "TrickPos " << s.TrickPos << "; ";
            return;
        }
        for (int i = 1; i <= kTrickSize; ++i) {
            if ((s.TrickCards[i] != 0) != (i <= n))
                out << "TrickCards(" << i << ") is " << s.TrickCards[i] << " at TrickPos "
                    << s.TrickPos << "; ";
        }
        // Both hands hold the same number at the start of a trick; the leader is then one
        // card ahead after each odd card.
        const int diff = s.PlayerCount - s.CompCount;
        // The square accepts a lead by either side. If the computer opened, hands of 4 and 3 with
        // one card down give a difference of 1.
        if (n % 2 == 0 ? diff != 0 : diff * diff != 1)
            out << "hands of " << s.PlayerCount << " and " << s.CompCount << " with " << n
                << " cards on the table; ";
        if (n > 0 && s.PlayerCount == 0 && s.CompCount == 0 && n % 2 == 0)
            out << "an even trick left open with both hands empty; ";
        if (!s.PlayerTurn)
            out << "an open trick waits for the computer; ";
        if (m_game.EndTrickOffered() != m_table.EndTrickShown())
            out << "End Trick offered " << m_game.EndTrickOffered() << " but shown "
                << m_table.EndTrickShown() << "; ";
        // n < 2 is needed as well, since an empty trick is even too.
        if (m_game.EndTrickOffered() && (n % 2 != 0 || n < 2))
            out << "End Trick offered with " << n << " cards; ";
        if (m_table.DrawCardsShown())
            out << "Draw Cards on view during a trick; ";
        if (m_table.Winner() != 0)
            out << "winner box shows " << m_table.Winner() << " during a trick; ";
        // What the table shows is what the state holds.
        for (int i = 1; i <= kTrickSize; ++i) {
            if (m_table.Cards().TrickCards[i] != s.TrickCards[i])
                out << "trick place " << i << " shows " << m_table.Cards().TrickCards[i] << "; ";
        }
    }

    void CheckGameOver(const GameState& s, int scores, std::ostringstream& out) {
        if (!m_over) {
            out << "the game stopped without a game over; ";
            return;
        }
        // Returns here because back() below needs a dialog in the list.
        if (m_table.GameOvers().size() != 1u) {
            out << m_table.GameOvers().size() << " game-over dialogs; ";
            return;
        }
        const GameOverTexts& texts = m_table.GameOvers().back();
        const int mine = s.Score[kPlayer];
        const int yours = s.Score[kComputer];
        const GameResult result = mine > yours   ? GameResult::PlayerWins
                                  : yours > mine ? GameResult::ComputerWins
                                                 : GameResult::Tie;
        if (texts.name != m_table.PlayerName() || texts.playerScore != std::to_string(mine) ||
            texts.computerScore != std::to_string(yours) || texts.result != result)
            out << "game-over texts " << texts.name << "|" << texts.playerScore << "|"
                << texts.computerScore << "|" << texts.result << "; ";
        if (m_table.Winner() != 0)
            out << "winner box not cleared for the dialog; ";
        // Sixteen is every point in the deck. A game that ends with cards left may total less.
        if (s.CardsLeft == 0 && scores != 16)
            out << "the whole deck was played for " << scores << " points; ";
    }

    SeededChance m_chance;
    RecordingTable m_table;
    // Holds on to the table and the chance source, so both must be declared, and thereby
    // constructed, before it.
    Game m_game{m_table, m_chance};
    std::mt19937_64 m_player;
    std::bitset<kDeckSize + 1> m_scored;
    OneBased<int, 2> m_previousScore{};
    Wait m_previousWait = Wait::None;
    int m_steps = 0;
    int m_newGames = 0;
    bool m_over = false;
    std::string m_lastAction;
    std::ostringstream m_error;
};

class RandomGames : public ::testing::TestWithParam<int> {};

// An unset or empty variable gives the default. Text with anything after the digits, or 0, which
// would pass without playing, fails the test but still plays the default number.
std::uint64_t GamesInAll() {
    const char* games = std::getenv("TARVEL_SIM_GAMES");
    if (games == nullptr || *games == '\0')
        return kDefaultGames;
    char* end = nullptr;
    const std::uint64_t n = std::strtoull(games, &end, 10);
    if (*end != '\0' || n == 0) {
        ADD_FAILURE() << "TARVEL_SIM_GAMES=" << games << " is not a number of games";
        return kDefaultGames;
    }
    return n;
}

TEST_P(RandomGames, KeepEveryInvariantAndEnd) {
    const std::uint64_t games = GamesInAll();
    const auto shard = static_cast<std::uint64_t>(GetParam());
    // Neighbouring shards share a limit, so no seed is skipped or played twice: 20000 games give
    // shard 1 the seeds 5000 to 9999, and 10 games split at 0, 2, 5, 7 and 10.
    std::uint64_t first = games * shard / kShards;
    std::uint64_t last = games * (shard + 1) / kShards;
    const bool wholeShard = std::getenv("TARVEL_SEED") == nullptr;
    if (!wholeShard) {
        first = std::strtoull(std::getenv("TARVEL_SEED"), nullptr, 10);
        // Only shard 0 plays the named seed; the others get an empty range and pass.
        last = GetParam() == 0 ? first + 1 : first;
    }
    int wholeDecks = 0;
    for (std::uint64_t seed = first; seed < last; ++seed) {
        Simulation game(seed);
        const std::string broken = game.Run();
        ASSERT_EQ(broken, "") << "seed " << seed << " (rerun with TARVEL_SEED=" << seed << ")";
        wholeDecks += game.WholeDeckUsed();
    }
    // Left out for a single seed or a small shard, where a few early endings could tip the share.
    if (wholeShard && last - first >= 100) {
        // Most games go down to the last card; a few end early with an eight-card trick.
        EXPECT_GT(static_cast<std::uint64_t>(wholeDecks), (last - first) / 2);
    }
}

// The end of the range is excluded, giving shards 0 to 3. It must match the divisor in the test,
// or some seeds would go unplayed.
INSTANTIATE_TEST_SUITE_P(Simulation, RandomGames, ::testing::Range(0, kShards));

}  // namespace
}  // namespace tarvel::test
