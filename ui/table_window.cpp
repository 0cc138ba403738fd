// The table window: layout, menus, the display operations the game calls, and the clicks.
#include "table_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "about_box.h"
#include "card_names.h"
#include "fonts.h"
#include "game_over_dialog.h"
#include "help_window.h"
#include "name_label.h"
#include "picture_box.h"
#include "placement.h"
#include "program_icon.h"
#include "unobstructed_step.h"

namespace tarvel {

namespace {

constexpr QColor kTableGreen(0, 128, 0);
constexpr int kPauseMilliseconds = 2000;

// Picture1 .. Picture17, in pixels at 96 dots per inch.
constexpr std::array<QRect, 17> kBoxes{{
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
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_loader(std::move(loader)),
      m_game(*this, chance) {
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

    for (int box = 1; box <= 17; ++box) {
        auto* picture = new PictureBox(QStringLiteral("Picture%1").arg(box),
                                       kBoxes[static_cast<std::size_t>(box - 1)], table);
        m_boxes[static_cast<std::size_t>(box - 1)] = picture;
        if (box >= PlayerBox(1) && box <= PlayerBox(kHandSize)) {
            const int slot = box - PlayerBox(1) + 1;
            connect(picture, &PictureBox::clicked, this, [this, slot] { m_game.ClickHand(slot); });
        }
    }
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
    m_playerName->setNameFont(sansFont(13.5, true));
    auto* heading = new QLabel(QStringLiteral("Computer Player"), table);
    heading->setObjectName(QStringLiteral("Label5"));
    heading->setTextFormat(Qt::PlainText);
    heading->setGeometry(408, 8, 161, 25);
    setFittedFont(heading, sansFont(13.5, true), heading->text());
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
    for (int box = 1; box <= 17; ++box)
        updateAccessibleName(box);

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

void TableWindow::showAbout() {
    AboutBox box(this);
    box.exec();
}

void TableWindow::SetPicture(int box, const std::string& file) {
    if (box < 1 || box > 17)
        return;
    const QString name = QString::fromStdString(file);
    pictureBox(box)->setPicture(name, m_loader.picture(name));
    updateAccessibleName(box);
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

void TableWindow::updateAccessibleName(int box) {
    const QString file = pictureBox(box)->file();
    const int card = cardOfPicture(file);
    if (box <= 4) {
        // Every back speaks the count, so a change in one box renames all four.
        const auto isBack = [this](int k) {
            const QString& shown = pictureBox(k)->file();
            return !shown.isEmpty() && cardOfPicture(shown) < 0;
        };
        int backs = 0;
        for (int k = 1; k <= 4; ++k)
            backs += isBack(k);
        const QString hand = backs == 1 ? QStringLiteral("Computer's hand: 1 card")
                                        : QStringLiteral("Computer's hand: %1 cards").arg(backs);
        for (int k = 1; k <= 4; ++k) {
            setAccessibleNameIfNew(
                pictureBox(k),
                isBack(k) ? hand : QStringLiteral("Empty place in the computer's hand"));
        }
    } else if (box <= PlayerBox(kHandSize)) {
        setAccessibleNameIfNew(pictureBox(box),
                               card > 0 ? QStringLiteral("%1, in your hand").arg(cardName(card))
                                        : QStringLiteral("Empty place in your hand"));
    } else if (box < kWinnerBox) {
        const int position = box - TrickBox(1) + 1;
        setAccessibleNameIfNew(
            pictureBox(box),
            card > 0 ? QStringLiteral("Trick card %1: %2").arg(position).arg(cardName(card))
                     : QStringLiteral("Trick card %1: empty").arg(position));
    } else {
        QString text = QStringLiteral("No trick winner shown");
        if (file == QString::fromStdString(WinnerPicture(kPlayer)))
            text = QStringLiteral("You won the last trick");
        else if (file == QString::fromStdString(WinnerPicture(kComputer)))
            text = QStringLiteral("The computer won the last trick");
        setAccessibleNameIfNew(pictureBox(box), text);
    }
}

}  // namespace tarvel
