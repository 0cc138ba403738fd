// The table window: layout, menus, the display operations the game calls, and the clicks.
#include "windows/table_window.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "desktop/fonts.h"
#include "desktop/placement.h"
#include "desktop/program_icon.h"
#include "windows/about_box.h"
#include "windows/card_names.h"
#include "windows/game_over_dialog.h"
#include "windows/help_window.h"
#include "windows/layout.h"
#include "windows/name_label.h"
#include "windows/picture_box.h"
#include "windows/unobstructed_step.h"

namespace tarvel {

namespace {

constexpr QColor kTableGreen(0, 128, 0);
constexpr int kPauseMilliseconds = 2000;
constexpr qreal kNamePoints = 13.5;  // the player's name and the computer's heading, in bold

QString headingText() {
    return QStringLiteral("Computer Player");
}

// Picture1 .. Picture17, in pixels at 96 dots per inch.
constexpr std::array<QRect, kPictureBoxes> kBoxes{{
    {496, 32, 73, 97},   // computer's hand
    {456, 32, 73, 97},   //
    {416, 32, 73, 97},   //
    {368, 32, 73, 97},   //
    {192, 304, 73, 97},  // player's hand
    {280, 304, 73, 97},  //
    {368, 304, 73, 97},  //
    {456, 304, 73, 97},  //
    {0, 88, 73, 97},     // trick, upper row
    {88, 88, 73, 97},    //
    {176, 88, 73, 97},   //
    {264, 88, 73, 97},   //
    {0, 200, 73, 97},    // trick, lower row
    {88, 200, 73, 97},   //
    {176, 200, 73, 97},  //
    {264, 200, 73, 97},  //
    {8, 8, 73, 65},      // trick winner
}};

void setAccessibleNameIfNew(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    setButtonFont(button);
    button->setEnabled(false);
    button->hide();
    return button;
}

}  // namespace

TableWindow::TableWindow(Chance& chance, PictureLoader loader)
    : QMainWindow(nullptr,
                  fixedFrame(Qt::Window, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)),
      m_loader(std::move(loader)),
      m_game(*this, chance) {
    m_shown.fill(-1);
    setObjectName(QStringLiteral("Tarvel"));
    setWindowTitle(QStringLiteral("Tarvel"));
    setWindowIcon(programIcon());

    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("table"));
    table->setFixedSize(579, 418);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    table->setPalette(palette);
    table->setAutoFillBackground(true);
    setCentralWidget(table);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (int box = 1; box <= kPictureBoxes; ++box) {
        auto* picture = new PictureBox(QStringLiteral("Picture%1").arg(box),
                                       kBoxes[static_cast<std::size_t>(box - 1)], table);
        m_boxes[static_cast<std::size_t>(box - 1)] = picture;
    }
    for (int slot = 1; slot <= kHandSize; ++slot) {
        connect(pictureBox(playerBox(slot)), &PictureBox::clicked, this,
                [this, slot] { m_game.ClickHand(slot); });
    }
    // The boxes start with no picture, named as empty places.
    for (int i = 1; i <= kHandSize; ++i) {
        pictureBox(compBox(i))->setAccessibleName(computerPlaceName(false, 0));
        pictureBox(playerBox(i))->setAccessibleName(handPlaceName(0));
    }
    for (int i = 1; i <= kTrickSize; ++i)
        pictureBox(trickBox(i))->setAccessibleName(trickPlaceName(i, 0));
    pictureBox(kWinnerBox)->setAccessibleName(winnerName(0));
    // The computer's backs fill from Picture4, the leftmost, and the boxes to its right show
    // the blank. Each box lies above its right-hand neighbour, so a blank never covers a back.
    for (int box = 1; box <= 4; ++box)
        pictureBox(box)->raise();

    m_endTrick = addButton(table, "Command1", QStringLiteral("&End Trick"), {8, 312, 73, 33});
    m_drawCards = addButton(table, "Command2", QStringLiteral("&Draw Cards"), {96, 312, 73, 33});
    connect(m_endTrick, &QPushButton::clicked, this, [this] { m_game.EndTrick(); });
    connect(m_drawCards, &QPushButton::clicked, this, [this] { m_game.DrawCards(); });

    m_playerName = new NameLabel(QStringLiteral("PlayerName"), {0, 368, 177, 33},
                                 Qt::AlignRight | Qt::AlignTop, table);
    m_playerName->setNameFont(sansFont(kNamePoints, true));
    auto* heading = new QLabel(headingText(), table);
    heading->setObjectName(QStringLiteral("Label5"));
    heading->setTextFormat(Qt::PlainText);
    heading->setGeometry(408, 8, 161, 25);
    setFittedFont(heading, sansFont(kNamePoints, true), heading->text());
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pause = new QTimer(this);
    m_pause->setObjectName(QStringLiteral("PauseTimer"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPauseMilliseconds);
    // A menu or the About box opened during the pause is closed before the game-over dialog
    // comes: the dialog must not sit under a live menu or on top of another modal window.
    m_pauseEnd = new UnobstructedStep(this);
    connect(m_pause, &QTimer::timeout, this, [this] {
        m_pauseEnd->run([this, token = m_pauseToken] { m_game.PauseElapsed(token); });
    });

    buildMenus();

    // Settle the size first: a layout that still resizes the window at its first show makes
    // Qt place the client area, not the frame, at the given point.
    layout()->activate();
    placeWindow(this, {163, 155});
}

TableWindow::~TableWindow() = default;

void TableWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("GameMenu"));
    QAction* newGame = game->addAction(QStringLiteral("&New Game"), this, &TableWindow::newGame);
    newGame->setObjectName(QStringLiteral("NewGame"));
    game->addSeparator();
    QAction* exit = game->addAction(QStringLiteral("&Exit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("Exit"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction* topics = help->addAction(QStringLiteral("H&elp"), this, [] { showHelpWindow(); });
    topics->setObjectName(QStringLiteral("Topics"));
    topics->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About"), this, &TableWindow::showAbout);
    about->setObjectName(QStringLiteral("About"));
}

PictureBox* TableWindow::pictureBox(int box) const {
    return m_boxes.at(static_cast<std::size_t>(box - 1));
}

GameOverDialog* TableWindow::gameOverDialog() const {
    return m_gameOver;
}

void TableWindow::setPlayerName(const QString& name) {
    m_playerName->setText(name);
}

void TableWindow::newGame() {
    m_pause->stop();
    m_pauseEnd->cancel();
    m_game.StartGame();
}

void TableWindow::prepare(PictureLoader& loader) {
    // A face at a new size or weight is matched by fontconfig against every installed font
    // when it is first measured, and each letter's outline is read when first laid out; Qt
    // keeps both for every later font like it.
    QFontMetricsF(sansFont(kNamePoints, true)).boundingRect(headingText());
    loader.picture(faceFile(0));
    for (int back = kFirstBack; back <= kLastBack; ++back)
        loader.picture(QString::fromStdString(BackFileOf(back)));
}

void TableWindow::showAbout() {
    AboutBox box(this);
    box.exec();
}

// The computer's hand by count, the player's hand and the trick card by card; only a box whose
// value changes is sent its picture.
void TableWindow::ShowCards(const GameState& state) {
    const bool newBack = state.BackFile != m_backFile;
    if (newBack)
        m_backFile = state.BackFile;
    const int backs = state.CompCount;
    for (int k = 1; k <= kHandSize; ++k) {
        // The backs fill from Picture4 leftwards, whichever slots of the hand hold the cards.
        const bool back = backs >= k;
        if (changes(compBox(k), back) || (back && newBack))
            showPicture(compBox(k), back ? QString::fromStdString(m_backFile) : faceFile(0));
    }
    if (backs != m_backs) {
        // Every back speaks the count, so one more or fewer renames them all.
        m_backs = backs;
        for (int k = 1; k <= kHandSize; ++k)
            setAccessibleNameIfNew(pictureBox(compBox(k)), computerPlaceName(backs >= k, backs));
    }
    for (int i = 1; i <= kHandSize; ++i) {
        const Card card = state.PlayerHand[i];
        if (changes(playerBox(i), card)) {
            showPicture(playerBox(i), faceFile(card));
            setAccessibleNameIfNew(pictureBox(playerBox(i)), handPlaceName(card));
        }
    }
    for (int i = 1; i <= kTrickSize; ++i) {
        const Card card = state.TrickCards[i];
        if (changes(trickBox(i), card)) {
            showPicture(trickBox(i), faceFile(card));
            setAccessibleNameIfNew(pictureBox(trickBox(i)), trickPlaceName(i, card));
        }
    }
}

void TableWindow::ShowWinner(int seat) {
    if (!changes(kWinnerBox, seat))
        return;
    showPicture(kWinnerBox, winnerFile(seat));
    setAccessibleNameIfNew(pictureBox(kWinnerBox), winnerName(seat));
}

bool TableWindow::changes(int box, int value) {
    int& shown = m_shown[static_cast<std::size_t>(box - 1)];
    if (shown == value)
        return false;
    shown = value;
    return true;
}

void TableWindow::showPicture(int box, const QString& file) {
    pictureBox(box)->setPicture(file, m_loader.picture(file));
}

void TableWindow::ShowEndTrick(bool shown) {
    if (shown)
        m_endTrick->setEnabled(true);
    m_endTrick->setVisible(shown);
}

void TableWindow::ShowDrawCards(bool shown) {
    if (shown)
        m_drawCards->setEnabled(true);
    m_drawCards->setVisible(shown);
}

std::string TableWindow::PlayerName() const {
    return m_playerName->text().toStdString();
}

void TableWindow::StartPause(unsigned token) {
    m_pauseToken = token;
    m_pause->start();
}

// Modal without a nested event loop: the game's last step returns at once, and the dialog
// blocks the other windows until "&Ok" destroys it.
void TableWindow::ShowGameOver(const GameOverTexts& texts) {
    auto* dialog = new GameOverDialog(texts, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    m_gameOver = dialog;
    dialog->show();
}

// Closing the table ends the game: nothing may call the game after this.
void TableWindow::closeEvent(QCloseEvent* event) {
    m_pause->stop();
    m_pauseEnd->cancel();
    QMainWindow::closeEvent(event);
}

}  // namespace tarvel
