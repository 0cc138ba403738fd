// The main window: the green card table, its menus and buttons, and the game it shows.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "game.h"
#include "picture_loader.h"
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

// Shows one Game and passes the player's clicks to it. It decides nothing about the game.
class TableWindow : public QMainWindow, public Table {
    Q_OBJECT
  public:
    explicit TableWindow(Chance& chance, PictureLoader loader = PictureLoader());
    ~TableWindow() override;

    Game& game() { return m_game; }
    void setPlayerName(const QString& name);

    // Box 1..17.
    PictureBox* pictureBox(int box) const;
    // The dialog of the game just ended, while it is on screen.
    GameOverDialog* gameOverDialog() const;

    // Table
    void SetPicture(int box, const std::string& file) override;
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
    void updateAccessibleName(int box);

    PictureLoader m_loader;
    Game m_game;
    std::array<PictureBox*, 17> m_boxes{};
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
