// The main window: the green card table, its menus and buttons, and the game it shows.
#pragma once

#include <QMainWindow>

#include "game.h"
#include "pictures/picture_loader.h"
#include "windows/table_display.h"

namespace tarvel {

class Chance;
class UnobstructedStep;

// Makes the table and passes the player's clicks to the game, which it shows through its
// display. It decides nothing about the game.
class TableWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit TableWindow(Chance& chance, PictureLoader loader = PictureLoader());
    ~TableWindow() override;

    // Has the fonts make ready, ahead of any table, the face of the player's name and of the
    // heading.
    static void prepareFonts();

    Game& game() { return m_game; }
    // What the game calls to show itself here.
    TableDisplay& display() { return m_display; }
    void setPlayerName(const QString& name);

    // Box 1..17.
    PictureBox* pictureBox(int box) const { return m_display.pictureBox(box); }
    GameOverDialog* gameOverDialog() const { return m_display.gameOverDialog(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    static QString headingText();
    QWidget* buildTable();
    void buildPictureBoxes(QWidget* table);
    void buildButtons(QWidget* table);
    void buildLabels(QWidget* table);
    void buildPause();
    void buildMenus();
    void newGame();
    void showAbout();
    void stopPause();

    TableWidgets m_widgets;  // filled by the build steps, read by the display
    TableDisplay m_display;
    Game m_game;
    // Holds the pause's end while a menu or modal window opened meanwhile is still up.
    UnobstructedStep* m_pauseEnd = nullptr;
};

}  // namespace tarvel
