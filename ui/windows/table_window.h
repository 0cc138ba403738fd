// The main window: the green card table, its menus and buttons, and the game it shows.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>

#include "game.h"
#include "pictures/picture_loader.h"
#include "table.h"

class QLabel;
class QPushButton;
class QTimer;

namespace tarvel {

class Chance;
class GameOverDialog;
class NameLabel;
class PictureBox;
class UnobstructedStep;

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

// Shows one Game and passes the player's clicks to it. It decides nothing about the game.
class TableWindow : public QMainWindow, public Table {
    Q_OBJECT
  public:
    explicit TableWindow(Chance& chance, PictureLoader loader = PictureLoader());
    ~TableWindow() override;

    // Makes ready, ahead of any table, what every new table shows whatever is dealt: the face
    // of the player's name and of the heading, the blank and each card back, so that a table
    // built later with the same loader shows them at once.
    static void prepare(PictureLoader& loader);

    Game& game() { return m_game; }
    void setPlayerName(const QString& name);

    // Box 1..17.
    PictureBox* pictureBox(int box) const;
    // The dialog of the game just ended, while it is on screen.
    GameOverDialog* gameOverDialog() const;

    // Table
    void ShowCards(const GameState& state) override;
    void ShowWinner(int seat) override;
    void ShowEndTrick(bool shown) override;
    void ShowDrawCards(bool shown) override;
    std::string PlayerName() const override;
    void StartPause(unsigned token) override;
    void ShowGameOver(const GameOverTexts& texts) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void newGame();
    void showAbout();
    // Remembers that box is to show value; false when it shows that value already.
    bool changes(int box, int value);
    void showPicture(int box, const QString& file);

    PictureLoader m_loader;
    Game m_game;
    std::array<PictureBox*, kPictureBoxes> m_boxes{};
    // What each box shows, as the game said it: a card (0 for none) in the hand and trick
    // boxes, whether a back in the computer's, the seat in the winner's; -1 before the first
    // picture. Only a box whose value changes is sent a picture.
    std::array<int, kPictureBoxes> m_shown;
    std::string m_backFile;  // the back the computer's boxes show
    int m_backs = 0;         // the backs they show, which each of them speaks
    QPushButton* m_endTrick = nullptr;
    QPushButton* m_drawCards = nullptr;
    NameLabel* m_playerName = nullptr;
    // Runs the two-second pause before the game-over dialog; named "PauseTimer". Being a child
    // of the window, it goes with it.
    QTimer* m_pause = nullptr;
    unsigned m_pauseToken = 0;
    // Holds the pause's end while a menu or modal window opened meanwhile is still up.
    UnobstructedStep* m_pauseEnd = nullptr;
    QPointer<GameOverDialog> m_gameOver;
};

}  // namespace tarvel
