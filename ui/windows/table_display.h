// The game's display on the table window: how each value the engine shows looks there.
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "pictures/picture_loader.h"
#include "table.h"

class QPushButton;
class QTimer;
class QWidget;

namespace tarvel {

class GameOverDialog;
class NameLabel;
class PictureBox;
struct BoxLook;

// Picture boxes by role: the computer's k-th back (the backs fill from box 4 leftwards to
// box 1), the player's hand slots in boxes 5..8, the trick's cards in boxes 9..16.
constexpr int compBox(int k) {
    return 5 - k;
}
constexpr int playerBox(int slot) {
    return 4 + slot;
}
constexpr int trickBox(int position) {
    return 8 + position;
}
constexpr int kWinnerBox = 17;
constexpr int kPictureBoxes = 17;

// The table window's widgets that the display changes. The window makes and owns them.
struct TableWidgets {
    QWidget* window = nullptr;  // the parent of the game-over dialog
    std::array<PictureBox*, kPictureBoxes> boxes{};
    QPushButton* endTrick = nullptr;
    QPushButton* drawCards = nullptr;
    NameLabel* playerName = nullptr;
    // The two seconds before the game-over dialog; what its end does is the window's business.
    QTimer* pause = nullptr;
};

class TableDisplay final : public Table {
  public:
    // `widgets` is read at each call, so the window may fill it after making the display.
    TableDisplay(PictureLoader loader, const TableWidgets& widgets);

    // Box 1..17.
    PictureBox* pictureBox(int box) const;
    // The token of the pause last started, owed to Game::PauseElapsed when it ends.
    unsigned pauseToken() const { return m_pauseToken; }
    // The dialog of the game just ended, while it is on screen.
    GameOverDialog* gameOverDialog() const;

    void ShowCards(const GameState& state) override;
    void ShowWinner(int seat) override;
    void ShowEndTrick(bool shown) override;
    void ShowDrawCards(bool shown) override;
    std::string PlayerName() const override;
    void StartPause(unsigned token) override;
    void ShowGameOver(const GameOverTexts& texts) override;

  private:
    void show(int box, const BoxLook& look);

    PictureLoader m_loader;
    const TableWidgets& m_widgets;
    unsigned m_pauseToken = 0;
    QPointer<GameOverDialog> m_gameOver;
    bool m_hearingPictures = false;
};

}  // namespace tarvel
