// The table window: its layout, menus and clicks, made in build steps.
#include "windows/table_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstddef>

#include "desktop/fonts.h"
#include "desktop/placement.h"
#include "desktop/program_icon.h"
#include "desktop/show_again.h"
#include "windows/about_box.h"
#include "windows/card_names.h"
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
const QRect kNameBox{0, 368, 177, 33};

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
      m_display(std::move(loader), m_widgets),
      m_game(m_display, chance) {
    setObjectName(QStringLiteral("Tarvel"));
    setWindowTitle(QStringLiteral("Tarvel"));
    setWindowIcon(programIcon());
    m_widgets.window = this;

    QWidget* table = buildTable();
    buildPictureBoxes(table);
    buildButtons(table);
    buildLabels(table);
    buildPause();
    buildMenus();

    // Settle the size first: a layout that still resizes the window at its first show makes
    // Qt place the client area, not the frame, at the given point.
    layout()->activate();
    placeWindow(this, {163, 155});
}

TableWindow::~TableWindow() = default;

QWidget* TableWindow::buildTable() {
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("table"));
    table->setFixedSize(579, 418);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    table->setPalette(palette);
    table->setAutoFillBackground(true);
    setCentralWidget(table);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    return table;
}

// The boxes start with no picture, named as empty places.
void TableWindow::buildPictureBoxes(QWidget* table) {
    for (int box = 1; box <= kPictureBoxes; ++box) {
        const auto index = static_cast<std::size_t>(box - 1);
        m_widgets.boxes[index] =
            new PictureBox(QStringLiteral("Picture%1").arg(box), kBoxes[index], table);
    }
    for (int i = 1; i <= kHandSize; ++i) {
        pictureBox(compBox(i))->setAccessibleName(computerPlace(false, 0, {}).name);
        pictureBox(playerBox(i))->setAccessibleName(handPlace(0).name);
        connect(pictureBox(playerBox(i)), &PictureBox::clicked, this,
                [this, slot = i] { m_game.ClickHand(slot); });
    }
    for (int i = 1; i <= kTrickSize; ++i)
        pictureBox(trickBox(i))->setAccessibleName(trickPlace(i, 0).name);
    pictureBox(kWinnerBox)->setAccessibleName(winnerPlace(0).name);
    // The computer's backs fill from Picture4, the leftmost, and the boxes to its right show
    // the blank. Each box lies above its right-hand neighbour, so a blank never covers a back.
    for (int box = 1; box <= 4; ++box)
        pictureBox(box)->raise();
}

void TableWindow::buildButtons(QWidget* table) {
    //: Button on the table, offered when the computer has just taken the player's lead and the
    //: player could take it back: the player gives the trick up, the computer wins it with its
    //: point cards and leads next. A player's word for giving up a trick, not a window's Close.
    //: Room: 70 x 31 pixels inside the button, about 13 characters of the English 8-point face;
    //: a longer text is set smaller. & marks the access key.
    m_widgets.endTrick = addButton(table, "Command1", tr("&End Trick"), {8, 312, 73, 33});
    //: Button on the table after each trick: both hands are refilled from the deck and the
    //: winner of the trick leads. Room: 70 x 31 pixels, about 12 characters of the English
    //: 8-point face; a longer text is set smaller. & marks the access key.
    m_widgets.drawCards = addButton(table, "Command2", tr("&Draw Cards"), {96, 312, 73, 33});
    connect(m_widgets.endTrick, &QPushButton::clicked, this, [this] { m_game.EndTrick(); });
    connect(m_widgets.drawCards, &QPushButton::clicked, this, [this] { m_game.DrawCards(); });
}

void TableWindow::buildLabels(QWidget* table) {
    m_widgets.playerName =
        new NameLabel(QStringLiteral("PlayerName"), kNameBox, Qt::AlignRight | Qt::AlignTop, table);
    m_widgets.playerName->setNameFont(sansFont(kNamePoints, true));
    auto* heading = new QLabel(headingText(), table);
    heading->setObjectName(QStringLiteral("Label5"));
    heading->setTextFormat(Qt::PlainText);
    heading->setGeometry(408, 8, 161, 25);
    setFittedFont(heading, sansFont(kNamePoints, true), heading->text());
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The two-second pause before the game-over dialog, named "PauseTimer". A menu or the About
// box opened during it is closed before the dialog comes: the dialog must not sit under a live
// menu or on top of another modal window.
void TableWindow::buildPause() {
    auto* pause = new QTimer(this);
    pause->setObjectName(QStringLiteral("PauseTimer"));
    pause->setSingleShot(true);
    pause->setInterval(kPauseMilliseconds);
    m_widgets.pause = pause;
    m_pauseEnd = new UnobstructedStep(this);
    connect(pause, &QTimer::timeout, this, [this] {
        m_pauseEnd->run([this, token = m_display.pauseToken()] { m_game.PauseElapsed(token); });
    });
}

void TableWindow::buildMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("GameMenu"));
    QAction* newGame = game->addAction(tr("&New Game"), this, &TableWindow::newGame);
    newGame->setObjectName(QStringLiteral("NewGame"));
    game->addSeparator();
    //: Menu item: closes the table, which ends the program.
    QAction* exit = game->addAction(tr("&Exit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("Exit"));

    //: The menu's title; its item "H&elp" opens the rules. The two need different access keys.
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    //: Item of the Help menu (F1): opens the window with the rules of the game.
    QAction* topics = help->addAction(tr("H&elp"), this, [] { showHelpWindow(); });
    topics->setObjectName(QStringLiteral("Topics"));
    topics->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    //: Item of the Help menu: opens the About box with the game's name and version.
    QAction* about = help->addAction(tr("&About"), this, &TableWindow::showAbout);
    about->setObjectName(QStringLiteral("About"));
}

void TableWindow::setPlayerName(const QString& name) {
    m_widgets.playerName->setText(name);
}

void TableWindow::stopPause() {
    m_widgets.pause->stop();
    m_pauseEnd->cancel();
}

void TableWindow::newGame() {
    stopPause();
    m_game.StartGame();
}

QString TableWindow::headingText() {
    //: Heading over the computer's cards on the table, naming the other side. Room: one line of
    //: 161 x 25 pixels in 13.5-point bold, about 17 characters of the English face; a longer
    //: text is set smaller.
    return tr("Computer Player");
}

void TableWindow::prepareFonts() {
    const QFont bold = sansFont(kNamePoints, true);
    prepareFont(bold, headingText());
    // In a CJK language the name is drawn in another face than the heading (the name's letters
    // are unknown: it is fitted for a Latin capital), which would otherwise load at Enter.
    prepareFont(NameLabel::nameFont(bold, kNameBox.size()), QStringLiteral("X"));
}

void TableWindow::showAbout() {
    AboutBox box(this);
    box.exec();
}

// Closing the table ends the game: nothing may call the game after this.
void TableWindow::closeEvent(QCloseEvent* event) {
    stopPause();
    QMainWindow::closeEvent(event);
    // A minimised help window may have no way back on view (weston), and would keep the
    // program running with nothing to see.
    if (QWidget* help = helpWindow(); event->isAccepted() && help && minimisedSinceShown(help))
        help->close();
}

}  // namespace tarvel
