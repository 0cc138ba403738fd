// The display operations the game calls, on the table window's boxes, buttons and name.
#include "windows/table_display.h"

#include <QPushButton>
#include <QTimer>

#include "game.h"
#include "windows/card_names.h"
#include "windows/game_over_dialog.h"
#include "windows/name_label.h"
#include "windows/picture_box.h"

namespace tarvel {

TableDisplay::TableDisplay(PictureLoader loader, const TableWidgets& widgets)
    : m_loader(std::move(loader)), m_widgets(widgets) {}

PictureBox* TableDisplay::pictureBox(int box) const {
    return m_widgets.boxes.at(static_cast<std::size_t>(box - 1));
}

GameOverDialog* TableDisplay::gameOverDialog() const {
    return m_gameOver;
}

// Every box is sent its look; a box given the picture it already shows does not repaint.
void TableDisplay::ShowCards(const GameState& state) {
    // The backs fill from Picture4 leftwards, whichever slots of the hand hold the cards, and
    // each of them speaks the count.
    for (int k = 1; k <= kHandSize; ++k)
        show(compBox(k), computerPlace(state.CompCount >= k, state.CompCount, state.BackFile));
    for (int i = 1; i <= kHandSize; ++i)
        show(playerBox(i), handPlace(state.PlayerHand[i]));
    for (int i = 1; i <= kTrickSize; ++i)
        show(trickBox(i), trickPlace(i, state.TrickCards[i]));
}

void TableDisplay::ShowWinner(int seat) {
    show(kWinnerBox, winnerPlace(seat));
}

void TableDisplay::show(int box, const BoxLook& look) {
    // A theme's picture may arrive after its box first showed the built-in copy.
    if (!m_hearingPictures && m_widgets.window) {
        m_hearingPictures = true;
        m_loader.whenArrived(m_widgets.window, [this](const QString& name) {
            for (PictureBox* shown : m_widgets.boxes) {
                if (shown && shown->file() == name)
                    shown->setPicture(name, m_loader.picture(name));
            }
        });
    }
    PictureBox* picture = pictureBox(box);
    picture->setPicture(look.file, m_loader.picture(look.file));
    if (picture->accessibleName() != look.name)
        picture->setAccessibleName(look.name);
}

void TableDisplay::ShowEndTrick(bool shown) {
    if (shown)
        m_widgets.endTrick->setEnabled(true);
    m_widgets.endTrick->setVisible(shown);
}

void TableDisplay::ShowDrawCards(bool shown) {
    if (shown)
        m_widgets.drawCards->setEnabled(true);
    m_widgets.drawCards->setVisible(shown);
}

std::string TableDisplay::PlayerName() const {
    return m_widgets.playerName->text().toStdString();
}

void TableDisplay::StartPause(unsigned token) {
    m_pauseToken = token;
    m_widgets.pause->start();
}

// Modal without a nested event loop: the game's last step returns at once, and the dialog
// blocks the other windows until "&Ok" destroys it.
void TableDisplay::ShowGameOver(const GameOverTexts& texts) {
    auto* dialog = new GameOverDialog(texts, m_widgets.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    m_gameOver = dialog;
    dialog->show();
}

}  // namespace tarvel
