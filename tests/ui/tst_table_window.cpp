// The table window: layout, menus, what the game shows on it, and whole games played by clicks.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <random>
#include <vector>

#include "picture_fixtures_loader.h"
#include "picture_names.h"
#include "window_test_support.h"
#include "windows/card_names.h"
#include "windows/game_over_dialog.h"
#include "windows/help_window.h"
#include "windows/picture_box.h"
#include "windows/table_preparation.h"
#include "windows/table_window.h"

using tarvel::helpWindow;
using tarvel::PictureBox;
using tarvel::PictureLoader;
using tarvel::showHelpWindow;
using tarvel::TableWindow;
using tarvel::Wait;
using tarvel::test::layoutFace;
using tarvel::test::SeededChance;

// Drives the table window through Qt Test and compares what its boxes, buttons, labels, menus and
// spoken names show with the game state behind them. A test either hands made-up states straight
// to the window's display, or deals a game from a fixed seed and plays it by calls, clicks and
// keys, so a run repeats. Each function ending in _data fills the rows for the test of the same
// name. State references taken from the game stay live, so tests copy the state where they need a
// before and after. The test object itself carries counts from whole games to the final check,
// made after the last test.
Q_DECLARE_METATYPE(tarvel::GameState)

namespace {

// Pictures from the built-in set only, so no file in the test's directory plays a part.
PictureLoader builtInPictures() {
    return PictureLoader(QStringList{});
}

// Looks the button up by object name through the whole window. An unknown name gives null, and the
// tests use the result unchecked, so the names here must follow those set in the window.
QPushButton* button(const TableWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// Asks the accessibility interface, not the widget's own accessibleName property, so the answer is
// what a screen reader would get, with Qt's fallbacks such as a button's caption. Without an
// interface the result is empty and the comparison fails instead of crashing.
QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Box numbers count from 1 to 17, as in the object names Picture1 to Picture17. The result is
// empty for a box that has been given no picture yet, which is not the same as one showing the
// blank card.
QString file(const TableWindow& window, int box) {
    return window.pictureBox(box)->file();
}

// Card 0 stands for an empty place and gives the blank picture "C 0.dat", so face(0) is what the
// tests expect of an empty slot. Card 5 gives "C 5.dat".
QString face(int card) {
    return QString::fromStdString(tarvel::FacePicture(card));
}

// A state with what ShowCards reads: the computer's hand, its back, the player's hand and the
// trick.
tarvel::GameState tableState(std::array<tarvel::Card, 4> comp, const char* back,
                             std::array<tarvel::Card, 4> hand, std::vector<tarvel::Card> trick) {
    // The counts below are added to, so this relies on a new GameState starting with zero counts
    // and empty slots.
    tarvel::GameState s;
    for (int i = 1; i <= 4; ++i) {
        // The state's slots count from 1 and the std::array from 0, hence the shift by one.
        s.CompHand[i] = comp[static_cast<std::size_t>(i - 1)];
        // Adds one for each slot in use, wherever it lies: {0, 7, 0, 9} gives a CompCount of 2.
        // Gaps between the cards are kept in the hand and do not affect the count.
        s.CompCount += s.CompHand[i] != 0;
        s.PlayerHand[i] = hand[static_cast<std::size_t>(i - 1)];
        s.PlayerCount += s.PlayerHand[i] != 0;
    }
    s.BackFile = back;
    for (std::size_t i = 0; i < trick.size(); ++i)
        s.TrickCards[static_cast<int>(i) + 1] = trick[i];
    // The position after the last card played: 1 for an empty trick, 4 for a trick of three.
    s.TrickPos = static_cast<int>(trick.size()) + 1;
    return s;
}

// The window's own timer for the pause before the game-over dialog. Tests reach in by name to
// shorten or watch it, so renaming the timer breaks them.
QTimer* pauseTimer(const TableWindow& window) {
    return window.findChild<QTimer*>(QStringLiteral("PauseTimer"));
}

// Plays the first slot that holds a card and answers Draw Cards until the game waits as asked.
bool playUntil(TableWindow& window, Wait wait) {
    // The wait is tested before each step, so a game already waiting as asked is left untouched
    // and the answer is true. The limit of 200 steps turns a game that never gets there into false
    // instead of an endless loop.
    for (int steps = 0; window.game().Waiting() != wait; ++steps) {
        if (steps >= 200)
            return false;
        // The Draw Cards wait has to be answered before play can go on, since hand clicks are
        // dropped while it lasts.
        if (window.game().Waiting() == Wait::DrawCards) {
            window.game().DrawCards();
        } else {
            const auto& hand = window.game().State().PlayerHand;
            int slot = 1;
            // Stops at slot 4 without looking at its card, so the index stays in range even for an
            // empty hand. With cards in slots 3 and 4 only, it stops at 3.
            while (slot < 4 && hand[slot] == 0)
                ++slot;
            window.game().ClickHand(slot);
        }
    }
    return true;
}

// A table with a game of the given seed dealt, on screen.
struct Dealt {
    // The deal is made before the window is shown. show() does not wait for the platform, so a
    // test that needs the window active must still wait for that itself.
    explicit Dealt(unsigned seed) : chance(seed), window(chance, builtInPictures()) {
        window.setPlayerName(QStringLiteral("Ann"));
        window.game().StartGame();
        window.show();
    }
    // Declared before the window because members are built in this order and destroyed in reverse:
    // the window is constructed with this object and must not outlive it.
    SeededChance chance;
    TableWindow window;
};

}  // namespace

// Qt Test runs the private slots in the order declared, a slot with a _data partner once for each
// row, and cleanupTestCase once at the very end. One object serves them all, which is why the
// counters below can add up over the rows of wholeGames.
class TableWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanupTestCase();
    void window();
    void preparedAhead();
    void picturesArriveOnTheTable();
    void geometry_data();
    void geometry();
    void labels();
    void menus();
    void f1OpensHelp();
    void keysBeforeActivation_data();
    void keysBeforeActivation();
    void closingTheTableWithHelpOpen_data();
    void closingTheTableWithHelpOpen();
    void startsEmpty();
    void showsTheDeal();
    void showCards_data();
    void showCards();
    void trickWinner_data();
    void trickWinner();
    void computersBoxesNeverHideABack_data();
    void computersBoxesNeverHideABack();
    void accessibleNames();
    void cardNames_data();
    void cardNames();
    void handClicksReachTheGameOnlyWhileAllowed();
    void otherBoxesIgnoreClicks();
    void wholeGames_data();
    void wholeGames();
    void newGameAbandonsTheDrawCardsWait();
    void accessKeysWorkOnlyOnButtonsOnView();
    void closingDuringAWaitEndsTheProgram_data();
    void closingDuringAWaitEndsTheProgram();
    void pauseEndWaitsForAMenuOpenedMeanwhile_data();
    void pauseEndWaitsForAMenuOpenedMeanwhile();
    void pauseEndWaitsForTheAboutBox();
    void nameIsShownLiterally_data();
    void nameIsShownLiterally();

  private:
    // What the whole games went through, so the suite can tell that they met every wait.
    int m_gamesPlayed = 0;
    // Counts the steps at which the button was on view, not separate offers: if it is passed over
    // and still there at the next step, it counts again.
    int m_endTrickOffers = 0;
    int m_endTrickClicks = 0;
    int m_drawCardsClicks = 0;
    int m_pauses = 0;
};

void TableWindowTest::cleanupTestCase() {
    // Twelve seeds with two rounds each make 24 games. A game is counted once its dialog has come
    // up, so a row that failed earlier also leaves the total short and skips the checks below.
    if (m_gamesPlayed < 24)
        return;  // only some of the games were asked for
    qInfo("%d games: End Trick offered %d times, pressed %d times; Draw Cards pressed %d times",
          m_gamesPlayed, m_endTrickOffers, m_endTrickClicks, m_drawCardsClicks);
    // The mouse player picks at random, so these two checks prove that the seeds in use really led
    // it to press both buttons. A change to the seeds or to the player's choices may make them
    // fail.
    QVERIFY(m_endTrickClicks > 0);
    QVERIFY(m_drawCardsClicks > 0);
    // A game reaches its dialog through exactly one pause, so the two totals must agree.
    QCOMPARE(m_pauses, m_gamesPlayed);
}

void TableWindowTest::window() {
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    window.show();
    // The position and the sizes are read after the platform has put the window up, since they may
    // still change until then.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QStringLiteral("Tarvel"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarvel"));
    QCOMPARE(window.pos(), QPoint(163, 155));
    QCOMPARE(window.centralWidget()->size(), QSize(579, 418));
    // The client area below the menu bar is the table, and the window cannot change size.
    QCOMPARE(window.height(), window.menuBar()->height() + 418);
    QCOMPARE(window.width(), 579);
    // Equal limits leave no room to resize, whatever the window manager offers.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!window.windowIcon().isNull());
    const QImage table = window.centralWidget()->grab().toImage();
    // Both points must miss every box. The first lies left of Picture4, which starts at x 368, and
    // above the trick cards, which start at y 88. The second is the last pixel of the 579 by 418
    // table, so the green must reach the corner.
    QCOMPARE(table.pixelColor(300, 40), QColor(0, 128, 0));
    QCOMPARE(table.pixelColor(578, 417), QColor(0, 128, 0));
}

// The preparation, run step by step until it has no more, asks for every picture a table is then
// built with: once they have arrived, the table shows its whole deal as the files were when
// read, not as they hold them later.
void TableWindowTest::preparedAhead() {
    QTemporaryDir theme;
    QVERIFY(theme.isValid());
    // Writes the same plain picture under every name a table uses. The format is given outright
    // because Qt otherwise guesses it from the file's suffix, and ".dat" tells it nothing.
    const auto paint = [&](const QColor& colour) {
        QImage picture(73, 97, QImage::Format_RGB32);
        picture.fill(colour);
        for (const std::string& name : tarvel::TablePictures())
            QVERIFY(picture.save(theme.filePath(QString::fromStdString(name)), "PNG"));
    };
    paint(Qt::red);
    PictureLoader loader = tarvel::fixtures::themeLoader({theme.path()});
    tarvel::TablePreparation preparation(loader);
    // Starts at one to count the call that returns false as well: with P pictures, step() returns
    // true P times and the loop leaves P + 1. The limit of 100 stops a preparation that never
    // finishes.
    int steps = 1;
    while (preparation.step())
        QVERIFY(++steps < 100);
    // One for the fonts and the names, then one for each picture.
    QCOMPARE(steps, int(tarvel::TablePictures().size()) + 1);
    // The steps only ask for the pictures. Each one has to settle before the files are painted
    // blue, or a late read would pick up the new colour and the test would fail by chance.
    for (const std::string& name : tarvel::TablePictures())
        tarvel::fixtures::settledPicture(loader, QString::fromStdString(name), 1.0);
    paint(Qt::blue);

    SeededChance chance(1);
    // The window gets the same loader the preparation used, since the pictures that arrived are
    // held there. From here on, red means the earlier read was used and blue would mean the file
    // was read again.
    TableWindow window(chance, loader);
    window.game().StartGame();
    // Makes sure that the deal has the computer holding cards, so the loop below meets a back as
    // well as faces and blanks.
    QVERIFY(window.game().State().CompCount > 0);
    for (int box = 1; box <= tarvel::kPictureBoxes; ++box) {
        const QImage shown = window.pictureBox(box)->pixmap().toImage();
        QVERIFY2(!shown.isNull(), qPrintable(QString::number(box)));
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
    }
}

// A table that comes up before its theme's pictures have arrived shows the built-in copies,
// and each box takes its theme picture as it arrives.
void TableWindowTest::picturesArriveOnTheTable() {
    QTemporaryDir theme;
    QVERIFY(theme.isValid());
    QImage picture(73, 97, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const std::string& name : tarvel::TablePictures())
        QVERIFY(picture.save(theme.filePath(QString::fromStdString(name)), "PNG"));
    PictureLoader loader = tarvel::fixtures::themeLoader({theme.path()});
    SeededChance chance(1);
    TableWindow window(chance, loader);
    window.game().StartGame();
    // Taken straight after the deal, before the test lets events run, so the first hand box still
    // has its built-in picture. The built-in copies must not be pure red at (10, 10), or the next
    // check could not tell the two sets apart.
    const QImage first = window.pictureBox(5)->pixmap().toImage();
    QVERIFY(!first.isNull());
    QVERIFY(first.pixelColor(10, 10) != QColor(Qt::red));
    for (int box = 1; box <= tarvel::kPictureBoxes; ++box) {
        const QString file = window.pictureBox(box)->file();
        // Takes the name from the box itself, so the test holds for any deal. Several boxes share
        // a file, such as the backs and the blanks, so this is also called for pictures that have
        // already arrived.
        tarvel::fixtures::settledPicture(loader, file, 1.0);
        // Read afresh from the box after the picture has settled: the box must have taken it by
        // itself, with no further call to the display.
        const QImage shown = window.pictureBox(box)->pixmap().toImage();
        QVERIFY2(!shown.isNull(), qPrintable(QString::number(box)));
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
    }
}

void TableWindowTest::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Qt Test stores a plain C string in a QString column by itself. The rows made in the loops
    // below start from a QByteArray and must convert it, or the type would not match the column.
    const auto row = [](const char* name, QRect rect) { QTest::newRow(name) << name << rect; };
    // The computer's boxes are 73 wide but stand only 40 or 48 apart, so neighbours overlap:
    // Picture4 covers x 368 to 440 and Picture3 starts at 416. computersBoxesNeverHideABack
    // depends on this overlap.
    row("Picture1", {496, 32, 73, 97});
    row("Picture2", {456, 32, 73, 97});
    row("Picture3", {416, 32, 73, 97});
    row("Picture4", {368, 32, 73, 97});
    // Player slot i at 2880 + 1320 (i - 1) twips, top 4560.
    for (int i = 1; i <= 4; ++i) {
        // A pixel is 15 twips. For slot 3, Picture7, that gives x = (2880 + 2640) / 15 = 368 and y
        // = 4560 / 15 = 304.
        const QByteArray name = "Picture" + QByteArray::number(4 + i);
        QTest::newRow(name) << QString::fromLatin1(name)
                            << QRect((2880 + 1320 * (i - 1)) / 15, 4560 / 15, 73, 97);
    }
    // Trick card k in column (k - 1) mod 4 and row (k - 1) div 4.
    for (int k = 1; k <= 8; ++k) {
        // For k = 6, Picture14, the column is 5 mod 4 = 1 and the row 5 div 4 = 1, so x = 1320 /
        // 15 = 88 and y = (1320 + 1680) / 15 = 200.
        const QByteArray name = "Picture" + QByteArray::number(8 + k);
        QTest::newRow(name) << QString::fromLatin1(name)
                            << QRect(1320 * ((k - 1) % 4) / 15, (1320 + 1680 * ((k - 1) / 4)) / 15,
                                     73, 97);
    }
    row("Picture17", {8, 8, 73, 65});
    row("Command1", {8, 312, 73, 33});
    row("Command2", {96, 312, 73, 33});
    row("PlayerName", {0, 368, 177, 33});
    row("Label5", {408, 8, 161, 25});
}

void TableWindowTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    // Searched from the table and then required to be its direct child, because geometry() is
    // relative to the parent: in a nested widget the same numbers would mean another place. The
    // window need not be shown, as the layout is fixed when it is built.
    QWidget* widget = window.centralWidget()->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), window.centralWidget());
    QCOMPARE(widget->geometry(), rect);
}

void TableWindowTest::labels() {
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    auto* heading = window.findChild<QLabel*>(QStringLiteral("Label5"));
    auto* name = window.findChild<QLabel*>(QStringLiteral("PlayerName"));
    QCOMPARE(heading->text(), QStringLiteral("Computer Player"));
    QCOMPARE(name->text(), QString());
    for (QLabel* label : {heading, name}) {
        QCOMPARE(label->font().family(), layoutFace(QStringLiteral("MS Sans Serif")));
        QCOMPARE(label->font().pointSizeF(), 13.5);
        QVERIFY(label->font().bold());
        // With no fill of its own, a label lets the green of the table show through, which the
        // count of inked pixels in nameIsShownLiterally relies on.
        QVERIFY(!label->autoFillBackground());
        // Qt's default, AutoText, would take a name that looks like markup for rich text.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // The alignment also carries vertical flags, so it is masked down to the horizontal part
    // before comparing.
    QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(name->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The ampersands set the access keys Alt+E and Alt+D that accessKeysWorkOnlyOnButtonsOnView
    // presses.
    QCOMPARE(button(window, "Command1")->text(), QStringLiteral("&End Trick"));
    QCOMPARE(button(window, "Command2")->text(), QStringLiteral("&Draw Cards"));
}

void TableWindowTest::menus() {
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    // The whole menu tree is flattened into one list, so a missing, extra or misplaced entry shows
    // up in a single comparison.
    QStringList seen;
    for (QAction* top : window.menuBar()->actions()) {
        seen << top->menu()->objectName() + '=' + top->text();
        for (QAction* item : top->menu()->actions()) {
            QVERIFY(item->isEnabled() && item->isVisible() && !item->isCheckable());
            // An item reads as name, equals sign, text, blank, shortcut. The blank is added even
            // when there is no shortcut, hence the trailing blank in "NewGame=&New Game " below.
            seen << (item->isSeparator() ? QStringLiteral("-")
                                         : item->objectName() + '=' + item->text() + ' ' +
                                               item->shortcut().toString());
        }
    }
    const QStringList expected{"GameMenu=&Game", "NewGame=&New Game ", "-", "Exit=&Exit ",
                               "HelpMenu=&Help", "Topics=H&elp F1",    "-", "About=&About "};
    QCOMPARE(seen, expected);
}

void TableWindowTest::f1OpensHelp() {
    Dealt table(1);
    QVERIFY(QTest::qWaitForWindowActive(&table.window));
    // There is one help window for the whole program, so each test that opens it must close it and
    // have it deleted, or this check fails in a later test.
    QVERIFY(!helpWindow());
    QTest::keyClick(&table.window, Qt::Key_F1);
    QWidget* help = helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // Asking again brings the same window forward.
    table.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.window));
    QTest::keyClick(&table.window, Qt::Key_F1);
    QCOMPARE(helpWindow(), help);
    // And from minimised, as Qt's own title bar under Wayland leaves it.
    help->setWindowState(Qt::WindowMinimized);
    QTest::keyClick(&table.window, Qt::Key_F1);
    QCOMPARE(helpWindow(), help);
    QVERIFY(!help->isMinimized());
    QVERIFY(help->isVisible());
    // Activation is up to the platform and comes later, so it is polled for and not checked at
    // once.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    help->close();
    // Closing only posts the deletion. Outside a running event loop, deferred deletes have to be
    // sent by hand before helpWindow() can be expected to return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!helpWindow());
}

// Under Wayland a key may come with the keyboard, before the platform has made the window
// active: the table's keys still do what they say.
void TableWindowTest::keysBeforeActivation_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Holds either "help" for the help window or the object name of the menu that should pop up.
    // The test looks in a different place for each.
    QTest::addColumn<QString>("opens");
    QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "help";
    // The key and the modifiers are converted outright because Qt Test checks that each value has
    // exactly the type of its column.
    QTest::newRow("Alt+G") << int(Qt::Key_G) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << "GameMenu";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << "HelpMenu";
}

void TableWindowTest::keysBeforeActivation() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, opens);
    Dealt table(1);
    QVERIFY(QTest::qWaitForWindowActive(&table.window));
    // The active window goes, and no other is made active.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    QVERIFY(!QApplication::activeWindow());
    // Through the platform's way in, where the shortcuts are looked up.
    QTest::keyClick(table.window.windowHandle(), Qt::Key(key), modifiers);
    if (opens == QLatin1String("help")) {
        QWidget* help = helpWindow();
        QVERIFY(help && help->isVisible());
        // The help window or menu is closed before the row ends, so that the next row starts with
        // neither open.
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), opens);
        popup->close();
    }
}

// Closing the table leaves a help window on view open, and the program running; a minimised
// one, which may have no way back on view, is closed with the table, and the program ends.
// The application's own event loop, which Qt ends on the last window only.
void TableWindowTest::closingTheTableWithHelpOpen_data() {
    QTest::addColumn<bool>("minimised");
    QTest::newRow("on view") << false;
    QTest::newRow("minimised") << true;
}

void TableWindowTest::closingTheTableWithHelpOpen() {
    QFETCH(bool, minimised);
    Dealt table(1);
    showHelpWindow();
    // Guarded because the help window may be deleted while the loop runs, as when it is closed
    // along with the table. The pointer then turns null and the checks below can still read it.
    QPointer<QWidget> help = helpWindow();
    if (minimised)
        help->setWindowState(Qt::WindowMinimized);
    // Assumes the loop ended by itself. Only the one-second timer sets this to false, so true
    // after exec() means Qt ended the program before that timer fired.
    bool ended = true;
    bool helpOnView = false;
    // Closes the table from inside the loop, since closing the last window ends the program only
    // while exec() is running. Both timers are bound to the window, so one still pending dies with
    // it and cannot write to these locals after the test has returned.
    QTimer::singleShot(0, &table.window, [&] { table.window.close(); });
    // Looked at before quit(), which closes every window.
    QTimer::singleShot(1000, &table.window, [&] {
        ended = false;
        helpOnView = help && help->isVisible() && !help->isMinimized();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    // With help minimised the loop must end on its own, so ended is true and help is not on view.
    // With help on view it must still be running after a second, so both results are the other way
    // round.
    QCOMPARE(ended, minimised);
    QCOMPARE(helpOnView, !minimised);
    QVERIFY(!table.window.isVisible());
    if (help)
        help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TableWindowTest::startsEmpty() {
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    for (const char* name : {"Command1", "Command2"}) {
        QVERIFY(!button(window, name)->isEnabled());
        // The window is never shown here, so isVisible() would be false for any child and prove
        // nothing. isHidden() reads the button's own flag.
        QVERIFY(button(window, name)->isHidden());
    }
    for (int box = 1; box <= 17; ++box) {
        // Before the first game the boxes hold no file at all, not even the blank card that
        // face(0) names.
        QVERIFY(file(window, box).isEmpty());
        QVERIFY(window.pictureBox(box)->pixmap().isNull());
    }
}

// Every box shows the picture of what the state holds, at its own size from the top left.
void TableWindowTest::showsTheDeal() {
    Dealt table(7);
    const auto& state = table.window.game().State();
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(file(table.window, tarvel::compBox(k)),
                 state.CompCount >= k ? QString::fromStdString(state.BackFile) : face(0));
    }
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(file(table.window, tarvel::playerBox(i)), face(state.PlayerHand[i]));
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(file(table.window, tarvel::trickBox(k)), face(state.TrickCards[k]));
    QCOMPARE(file(table.window, tarvel::kWinnerBox), face(0));

    PictureBox* slot1 = table.window.pictureBox(tarvel::playerBox(1));
    // Both images are brought to RGB32, because QImage treats images of different formats as
    // unequal and the grab may come in another format than the file.
    const QImage expected = QImage(QStringLiteral(":/") + face(state.PlayerHand[1]))
                                .convertToFormat(QImage::Format_RGB32);
    const QImage shown = slot1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(73, 97));
    // Only the top left part, as large as the picture, is compared. That fails if the picture is
    // scaled, centred or shifted within its box.
    QCOMPARE(shown.copy(0, 0, expected.width(), expected.height()), expected);
}

void TableWindowTest::showCards_data() {
    // A column can carry this type because it is declared as a metatype at the top.
    QTest::addColumn<tarvel::GameState>("state");
    QTest::addColumn<QStringList>("files");  // Picture1 .. Picture16
    const QString o = QStringLiteral("C 0.dat");
    const QString b = QStringLiteral("B 34.dat");
    const QStringList noHand{o, o, o, o};
    const QStringList noTrick{o, o, o, o, o, o, o, o};
    // The three lists are joined into one of sixteen names in box order, so they must have 4, 4
    // and 8 entries. The computer's list is written from Picture1 to Picture4, the reverse of the
    // order in which the backs fill.
    const auto row = [&](const char* name, const tarvel::GameState& state, const QStringList& comp,
                         const QStringList& hand, const QStringList& trick) {
        QTest::newRow(name) << state << comp + hand + trick;
    };
    // The backs fill from Picture4 leftwards; Picture1 is the fourth.
    row("CompCount 0", tableState({}, "B 34.dat", {}, {}), {o, o, o, o}, noHand, noTrick);
    row("CompCount 1", tableState({6, 0, 0, 0}, "B 34.dat", {}, {}), {o, o, o, b}, noHand, noTrick);
    row("CompCount 2", tableState({6, 7, 0, 0}, "B 34.dat", {}, {}), {o, o, b, b}, noHand, noTrick);
    row("CompCount 3", tableState({6, 7, 8, 0}, "B 34.dat", {}, {}), {o, b, b, b}, noHand, noTrick);
    row("CompCount 4", tableState({6, 7, 8, 9}, "B 34.dat", {}, {}), {b, b, b, b}, noHand, noTrick);
    // Gaps in the computer's hand do not show: two cards in any slots give two backs, side by side
    // from Picture4.
    row("cards in slots 2 and 4", tableState({0, 7, 0, 9}, "B 34.dat", {}, {}), {o, o, b, b},
        noHand, noTrick);
    row("hand 5 0 32 13", tableState({}, "B 34.dat", {5, 0, 32, 13}, {}), {o, o, o, o},
        {"C 5.dat", "C 0.dat", "C 32.dat", "C 13.dat"}, noTrick);
    row("a trick of three", tableState({}, "B 34.dat", {}, {4, 12, 2}), {o, o, o, o}, noHand,
        {"C 4.dat", "C 12.dat", "C 2.dat", o, o, o, o, o});
    const QString b35 = QStringLiteral("B 35.dat");
    row("BackFile B 35.dat", tableState({6, 7, 8, 9}, "B 35.dat", {}, {}), {b35, b35, b35, b35},
        noHand, noTrick);
}

// Each box gets the file its value names, on a new table and on one that showed another game.
void TableWindowTest::showCards() {
    QFETCH(tarvel::GameState, state);
    QFETCH(QStringList, files);
    SeededChance chance(1);
    TableWindow fresh(chance, builtInPictures());
    TableWindow used(chance, builtInPictures());
    // Fills every box of the used table with something other than the blank, so a box that
    // ShowCards failed to reset would still show its old file and be caught.
    used.display().ShowCards(
        tableState({1, 2, 3, 4}, "B 36.dat", {10, 11, 12, 13}, {14, 15, 16, 17, 18, 19, 20, 21}));
    used.display().ShowWinner(tarvel::kPlayer);
    for (TableWindow* window : {&fresh, &used}) {
        window->display().ShowCards(state);
        for (int box = 1; box <= 16; ++box) {
            // Boxes count from 1 and the list from 0, so box 16 is checked against files[15].
            QCOMPARE(file(*window, box), files[box - 1]);
            QVERIFY(!window->pictureBox(box)->pixmap().isNull());
        }
        // ShowCards leaves the winner's box and the buttons alone.
        QVERIFY(button(*window, "Command1")->isHidden());
        QVERIFY(button(*window, "Command2")->isHidden());
    }
    // ShowWinner was called on the used table only: the fresh one still has no file in this box,
    // and the other keeps the arrow it had before ShowCards.
    QVERIFY(file(fresh, tarvel::kWinnerBox).isEmpty());
    QCOMPARE(file(used, tarvel::kWinnerBox), QStringLiteral("2.dat"));
}

void TableWindowTest::trickWinner_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("file");
    // The digit is not the winner's seat.
    QTest::newRow("the player") << tarvel::kPlayer << "2.dat";
    QTest::newRow("the computer") << tarvel::kComputer << "1.dat";
    QTest::newRow("none") << 0 << "C 0.dat";
}

void TableWindowTest::trickWinner() {
    QFETCH(int, seat);
    QFETCH(QString, file);
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    // Starts from each of the values 0, 1 and 2, so the picture must depend on the last call alone
    // and not on what the box showed before.
    for (int before : {0, 1, 2}) {
        window.display().ShowWinner(before);
        window.display().ShowWinner(seat);
        // The fetched variable named file hides the helper of the same name. The leading ::
        // reaches the helper, as names in the unnamed namespace can also be found from the global
        // one.
        QCOMPARE(::file(window, tarvel::kWinnerBox), file);
        QVERIFY(!window.pictureBox(tarvel::kWinnerBox)->pixmap().isNull());
    }
    // No cards were shown in this test, so an empty file in each of the other boxes proves that
    // ShowWinner touches its own box alone.
    for (int box = 1; box <= 16; ++box)
        QVERIFY(::file(window, box).isEmpty());
}

void TableWindowTest::computersBoxesNeverHideABack_data() {
    QTest::addColumn<int>("backs");
    for (int backs = 1; backs <= 4; ++backs)
        QTest::addRow("%d backs", backs) << backs;
}

// Where two of the computer's boxes overlap, the left one lies on top. The backs fill from the
// left, so a back is always the one on view where it meets a blank.
void TableWindowTest::computersBoxesNeverHideABack() {
    QFETCH(int, backs);
    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    std::array<tarvel::Card, 4> comp{};
    for (int k = 1; k <= backs; ++k)
        comp[static_cast<std::size_t>(k - 1)] = static_cast<tarvel::Card>(k);
    window.display().ShowCards(tableState(comp, "B 35.dat", {}, {}));
    // grab() paints the table into an image with all overlaps resolved, so the test sees what a
    // user would, even though the window is not on screen.
    const QImage table = window.centralWidget()->grab().toImage();
    PictureLoader pictures = builtInPictures();
    const QImage back = pictures.picture(QStringLiteral("B 35.dat")).toImage();
    const QImage blank = pictures.picture(face(0)).toImage();
    QVERIFY(!back.isNull() && !blank.isNull());
    for (int k = 1; k <= 3; ++k) {
        const QRect left = window.pictureBox(tarvel::compBox(k))->geometry();
        const QRect right = window.pictureBox(tarvel::compBox(k + 1))->geometry();
        // The boxes are taken in filling order, so box k + 1 stands to the right of box k. For k =
        // 1 the pair is Picture4 and Picture3, which share 25 columns, x 416 to 440.
        const QRect overlap = left.intersected(right);
        QVERIFY(!overlap.isEmpty());
        // With two backs, the pair for k = 1 is back over back, k = 2 is back over blank and k = 3
        // is blank over blank.
        const QImage& onTop = k <= backs ? back : blank;
        const QImage& under = k + 1 <= backs ? back : blank;
        int told = 0;  // pixels where the two pictures differ, so the check can tell them apart
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                // The same table pixel is a different point in each picture, so the coordinates
                // are shifted by the corner of the box in question.
                const QColor expected = onTop.pixelColor(QPoint(x, y) - left.topLeft());
                QCOMPARE(table.pixelColor(x, y), expected);
                told += under.pixelColor(QPoint(x, y) - right.topLeft()) != expected;
            }
        }
        // Only at k equal to backs does a back meet a blank, so there the two pictures must differ
        // somewhere or the comparison would prove nothing. With four backs no pair is of this kind
        // and this check does not run.
        if (k == backs)
            QVERIFY(told > 0);
    }
}

void TableWindowTest::accessibleNames() {
    SeededChance chance(3);
    TableWindow window(chance, builtInPictures());
    QCOMPARE(accessibleName(window.pictureBox(5)), QStringLiteral("Empty place in your hand"));
    window.game().StartGame();
    const auto& state = window.game().State();
    for (int i = 1; i <= 4; ++i) {
        const tarvel::Card card = state.PlayerHand[i];
        QCOMPARE(accessibleName(window.pictureBox(tarvel::playerBox(i))),
                 card ? tarvel::cardName(card) + QStringLiteral(", in your hand")
                      : QStringLiteral("Empty place in your hand"));
    }
    // Always uses the plural, so it relies on the deal of seed 3 leaving the computer with more
    // than one card. The singular is checked further down.
    const QString hand = QStringLiteral("Computer's hand: %1 cards").arg(state.CompCount);
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(
            accessibleName(window.pictureBox(tarvel::compBox(k))),
            k <= state.CompCount ? hand : QStringLiteral("Empty place in the computer's hand"));
    }

    // The names follow what the boxes show; every back speaks the count.
    window.display().ShowCards(tableState({0, 0, 7, 0}, "B 34.dat", {1, 0, 0, 0}, {3, 10}));
    QCOMPARE(accessibleName(window.pictureBox(tarvel::compBox(1))),
             QStringLiteral("Computer's hand: 1 card"));
    for (int k = 2; k <= 4; ++k) {
        QCOMPARE(accessibleName(window.pictureBox(tarvel::compBox(k))),
                 QStringLiteral("Empty place in the computer's hand"));
    }
    QCOMPARE(accessibleName(window.pictureBox(tarvel::trickBox(2))),
             QStringLiteral("Trick card 2: Seven of spades"));
    QCOMPARE(accessibleName(window.pictureBox(tarvel::playerBox(1))),
             QStringLiteral("Ace of hearts, in your hand"));
    QCOMPARE(accessibleName(window.pictureBox(tarvel::playerBox(2))),
             QStringLiteral("Empty place in your hand"));
    // The trick shrinks from two cards to one, so its second box has to go back from a card's name
    // to empty.
    window.display().ShowCards(tableState({0, 5, 7, 0}, "B 34.dat", {1, 0, 0, 0}, {3}));
    QCOMPARE(accessibleName(window.pictureBox(tarvel::compBox(1))),
             QStringLiteral("Computer's hand: 2 cards"));
    QCOMPARE(accessibleName(window.pictureBox(tarvel::compBox(2))),
             QStringLiteral("Computer's hand: 2 cards"));
    QCOMPARE(accessibleName(window.pictureBox(tarvel::trickBox(2))),
             QStringLiteral("Trick card 2: empty"));
    window.display().ShowWinner(tarvel::kPlayer);
    QCOMPARE(accessibleName(window.pictureBox(tarvel::kWinnerBox)),
             QStringLiteral("You won the last trick"));
    window.display().ShowWinner(tarvel::kComputer);
    QCOMPARE(accessibleName(window.pictureBox(tarvel::kWinnerBox)),
             QStringLiteral("The computer won the last trick"));
    window.display().ShowWinner(0);
    QCOMPARE(accessibleName(window.pictureBox(tarvel::kWinnerBox)),
             QStringLiteral("No trick winner shown"));

    // The boxes are pictures to a screen reader.
    for (int box = 1; box <= 17; ++box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.pictureBox(box));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Graphic);
    }

    // Every control has a name a screen reader can speak.
    window.display().ShowEndTrick(true);
    window.display().ShowDrawCards(true);
    window.setPlayerName(QStringLiteral("Ann"));
    for (const char* name : {"Command1", "Command2", "PlayerName", "Label5"}) {
        QVERIFY2(!accessibleName(window.findChild<QWidget*>(QLatin1String(name))).isEmpty(), name);
    }
    // The caption is "&End Trick"; the mark for the access key must not be read out.
    QCOMPARE(accessibleName(button(window, "Command1")), QStringLiteral("End Trick"));
}

// The cards run in blocks of eight by suit: hearts, spades, diamonds, clubs. Within a block the
// ace is first, the seven second and the king last. Card 21 is 16 + 5, the fifth diamond, a ten.
void TableWindowTest::cardNames_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Ace of hearts";
    QTest::newRow("2") << 2 << "Seven of hearts";
    QTest::newRow("8") << 8 << "King of hearts";
    QTest::newRow("10") << 10 << "Seven of spades";
    QTest::newRow("15") << 15 << "Queen of spades";
    QTest::newRow("21") << 21 << "Ten of diamonds";
    QTest::newRow("30") << 30 << "Jack of clubs";
    QTest::newRow("32") << 32 << "King of clubs";
    // The numbers just outside 1 to 32 give an empty name, so an empty place or a bad number is
    // not spoken as a card.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("33") << 33 << "";
}

void TableWindowTest::cardNames() {
    QFETCH(int, card);
    QFETCH(QString, name);
    QCOMPARE(tarvel::cardName(static_cast<tarvel::Card>(card)), name);
}

// A click on a hand box plays while the game takes clicks, and is dropped while it does not.
void TableWindowTest::handClicksReachTheGameOnlyWhileAllowed() {
    // Whether the first lead ends the trick depends on the deal, so seeds are tried until one
    // does. Earlier seeds still check that the click plays its card.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Dealt table(seed);
        // A reference to the live state, so the checks after each click see its effect without
        // asking the game again.
        const auto& state = table.window.game().State();
        QVERIFY(state.CanClick);
        // Finds the first card with no upper bound, which relies on the hand holding at least one
        // card after the deal.
        int slot = 1;
        while (state.PlayerHand[slot] == 0)
            ++slot;
        const auto trickBefore = state.TrickCards;
        QTest::mouseClick(table.window.pictureBox(tarvel::playerBox(slot)), Qt::LeftButton);
        QCOMPARE(state.Selected, slot);
        QVERIFY(state.TrickCards != trickBefore);  // the card went to the table
        if (table.window.game().Waiting() != Wait::DrawCards)
            continue;
        // The trick is over and Draw Cards awaited: hand clicks are dropped.
        QVERIFY(!state.CanClick);
        // auto without a reference makes a copy here. Written as const auto&, it would follow the
        // live state and the comparison below could never fail.
        const auto before = state;
        for (int other = 1; other <= 4; ++other) {
            if (other == slot)
                continue;
            QTest::mouseClick(table.window.pictureBox(tarvel::playerBox(other)), Qt::LeftButton);
            QCOMPARE(state.Selected, slot);
            QVERIFY(state.PlayerHand == before.PlayerHand);
        }
        return;
    }
    QFAIL("no seed from 1 to 20 ends a trick on the first click");
}

void TableWindowTest::otherBoxesIgnoreClicks() {
    Dealt table(2);
    // A copy for comparing. The boxes tried below are two of the computer's (1 and 4), three of
    // the trick's (9, 12 and 16) and the winner's (17).
    const auto before = table.window.game().State();
    for (int box : {1, 4, 9, 12, 16, 17}) {
        QTest::mouseClick(table.window.pictureBox(box), Qt::LeftButton);
        const auto& after = table.window.game().State();
        QVERIFY(after.PlayerHand == before.PlayerHand);
        QVERIFY(after.TrickCards == before.TrickCards);
        QCOMPARE(after.Selected, before.Selected);
    }
}

void TableWindowTest::wholeGames_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Plays whole games with the mouse, and after every step checks that the table shows what the
// game holds: the buttons on view exactly when they can be used, the cards, the winner's arrow,
// and at the end the game-over dialog with that game's texts.
void TableWindowTest::wholeGames() {
    QFETCH(unsigned, seed);
    Dealt table(seed);
    TableWindow& window = table.window;
    const tarvel::Game& game = window.game();
    const auto& state = game.State();
    // A generator of the test's own makes the player's choices, apart from the one that drives the
    // game, so the same seed gives the same clicks without using up the game's chances.
    std::mt19937 player(seed);
    // The pause then elapses as soon as events are handled, so the 24 games do not each wait out
    // the full interval.
    pauseTimer(window)->setInterval(0);

    // The second round is started from the menu on the same window, so it also shows whether
    // anything of the first game is left behind.
    for (int round = 0; round < 2; ++round) {
        int steps = 0;
        while (!window.gameOverDialog()) {
            QVERIFY2(++steps < 200, "the game does not end");
            QPushButton* endTrick = button(window, "Command1");
            QPushButton* drawCards = button(window, "Command2");
            QCOMPARE(endTrick->isVisible(), game.EndTrickOffered());
            QCOMPARE(drawCards->isVisible(), game.Waiting() == Wait::DrawCards);
            for (QPushButton* b : {endTrick, drawCards}) {
                if (b->isVisible())
                    QVERIFY(b->isEnabled());
            }
            // The cards are compared while no wait is pending. During a Draw Cards wait the
            // winner's box must show an arrow, so the blank expected here would be wrong.
            if (game.Waiting() == Wait::None) {
                for (int i = 1; i <= 4; ++i)
                    QCOMPARE(file(window, tarvel::playerBox(i)), face(state.PlayerHand[i]));
                for (int k = 1; k <= 4; ++k) {
                    QCOMPARE(
                        file(window, tarvel::compBox(k)),
                        state.CompCount >= k ? QString::fromStdString(state.BackFile) : face(0));
                }
                QCOMPARE(file(window, tarvel::kWinnerBox), face(0));
            }
            switch (game.Waiting()) {
                case Wait::DrawCards: {
                    const QString arrow = file(window, tarvel::kWinnerBox);
                    QVERIFY2(arrow == "1.dat" || arrow == "2.dat", qPrintable(arrow));
                    QTest::mouseClick(drawCards, Qt::LeftButton);
                    ++m_drawCardsClicks;
                    QVERIFY(drawCards->isHidden());
                    QCOMPARE(file(window, tarvel::kWinnerBox), face(0));
                    break;
                }
                case Wait::Pause:
                    QVERIFY(pauseTimer(window)->isActive());
                    // There is nothing to click during the pause. QTRY_VERIFY runs the event loop,
                    // which lets the timer elapse and the dialog open, and that ends the
                    // surrounding while loop.
                    ++m_pauses;
                    QTRY_VERIFY(window.gameOverDialog());
                    break;
                case Wait::None:
                    if (endTrick->isVisible())
                        ++m_endTrickOffers;
                    // When End Trick is on view it is pressed about half the time; otherwise a
                    // card is played, so both ways on are met. The generator is not drawn from
                    // here while the button is hidden.
                    if (endTrick->isVisible() && player() % 2 == 0) {
                        QTest::mouseClick(endTrick, Qt::LeftButton);
                        ++m_endTrickClicks;
                    } else {
                        int slot = 1 + static_cast<int>(player() % 4);
                        // Moves on from the random slot to the next one holding a card, with 4
                        // followed by 1. From slot 3 with a card only in slot 2 it goes 3, 4, 1,
                        // 2. Four moves at most stop it from circling an empty hand.
                        for (int tries = 0; tries < 4 && state.PlayerHand[slot] == 0; ++tries)
                            slot = slot % 4 + 1;
                        QTest::mouseClick(window.pictureBox(tarvel::playerBox(slot)),
                                          Qt::LeftButton);
                    }
                    break;
            }
        }

        ++m_gamesPlayed;
        tarvel::GameOverDialog* dialog = window.gameOverDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        const int mine = state.Score[tarvel::kPlayer];
        const int its = state.Score[tarvel::kComputer];
        QCOMPARE(dialog->findChild<QLabel*>("PName")->text(), QStringLiteral("Ann"));
        QCOMPARE(dialog->findChild<QLabel*>("P1Score")->text(), QString::number(mine));
        QCOMPARE(dialog->findChild<QLabel*>("P2Score")->text(), QString::number(its));
        QCOMPARE(dialog->findChild<QLabel*>("Label3")->text(), mine > its   ? "You win!"
                                                               : its > mine ? "I win!"
                                                                            : "It's A Tie");
        QCOMPARE(file(window, tarvel::kWinnerBox), face(0));
        QVERIFY(button(window, "Command1")->isHidden());
        QVERIFY(button(window, "Command2")->isHidden());

        QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // The dialog is deleted later than it is closed, so the pending deletion is carried out
        // here before the window is asked whether it still has one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.gameOverDialog());
        // The final table stays as it was, and the hand takes no more clicks.
        const auto final = state;
        QStringList shown;
        for (int box = 1; box <= 17; ++box)
            shown << file(window, box);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(file(window, tarvel::playerBox(i)), face(0));
            QTest::mouseClick(window.pictureBox(tarvel::playerBox(i)), Qt::LeftButton);
        }
        QCOMPARE(state.Selected, final.Selected);
        for (int box = 1; box <= 17; ++box)
            QCOMPARE(file(window, box), shown[box - 1]);

        // Game, New Game: the second game starts clean and keeps the name.
        window.findChild<QAction*>(QStringLiteral("NewGame"))->trigger();
        QCOMPARE(state.Score[1] + state.Score[2], 0);
        // The name was set once, when the table was made, and New Game must not lose it.
        QCOMPARE(window.display().PlayerName(), std::string("Ann"));
    }
}

void TableWindowTest::newGameAbandonsTheDrawCardsWait() {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Dealt table(seed);
        const auto& state = table.window.game().State();
        int slot = 1;
        while (state.PlayerHand[slot] == 0)
            ++slot;
        QTest::mouseClick(table.window.pictureBox(tarvel::playerBox(slot)), Qt::LeftButton);
        if (table.window.game().Waiting() != Wait::DrawCards)
            continue;
        QVERIFY(button(table.window, "Command2")->isVisible());
        table.window.findChild<QAction*>(QStringLiteral("NewGame"))->trigger();
        // New Game has to drop the old wait along with its button and arrow. If the wait stayed,
        // the new hand could not be played.
        QCOMPARE(table.window.game().Waiting(), Wait::None);
        QVERIFY(button(table.window, "Command2")->isHidden());
        QCOMPARE(file(table.window, tarvel::kWinnerBox), face(0));
        // The reference taken before New Game is still read here, so it must go on naming the
        // state of the game now in play.
        QVERIFY(state.CanClick);
        QCOMPARE(state.PlayerCount, 4);
        return;
    }
    QFAIL("no seed from 1 to 20 ends a trick on the first click");
}

// Alt+D and Alt+E press their buttons while these are on view, and do nothing while hidden.
void TableWindowTest::accessKeysWorkOnlyOnButtonsOnView() {
    {
        // Kept in a block of its own so that this table is destroyed before the loop below makes
        // others and waits for them to be active.
        Dealt table(1);
        QVERIFY(QTest::qWaitForWindowActive(&table.window));
        QVERIFY(button(table.window, "Command2")->isHidden());
        QTest::keyClick(&table.window, Qt::Key_D, Qt::AltModifier);
        QTest::qWait(300);  // an access key clicks after a short press animation
        QVERIFY(!table.window.game().State().DrawClicked);
    }
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Dealt table(seed);
        TableWindow& window = table.window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto& state = window.game().State();

        // Lead, and see whether the computer takes the lead and End Trick is offered.
        int slot = 1;
        while (state.PlayerHand[slot] == 0)
            ++slot;
        QTest::mouseClick(window.pictureBox(tarvel::playerBox(slot)), Qt::LeftButton);
        // Not every first lead brings the offer, so seeds are tried until one does. Only the table
        // that passes here is played on.
        if (!window.game().EndTrickOffered())
            continue;
        QVERIFY(button(window, "Command1")->isVisible());
        QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
        // The press is animated and the click comes after it, so the result is polled for.
        // Checking at once would still find the old state.
        QTRY_COMPARE(window.game().Waiting(), Wait::DrawCards);
        QVERIFY(button(window, "Command1")->isHidden());
        QCOMPARE(state.LastPlayer, tarvel::kComputer);
        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(window.game().Waiting(), Wait::None);
        QVERIFY(state.DrawClicked);
        QVERIFY(button(window, "Command2")->isHidden());
        return;
    }
    QFAIL("no seed from 1 to 40 offers End Trick on the first lead");
}

void TableWindowTest::closingDuringAWaitEndsTheProgram_data() {
    QTest::addColumn<Wait>("wait");
    QTest::newRow("pause before the game-over dialog") << Wait::Pause;
    QTest::newRow("Draw Cards") << Wait::DrawCards;
}

// Exit while the game waits ends the game and, the table being the last window, the program:
// no engine step follows (the pause never elapses into a dialog), and nothing keeps the
// program's event loop running. Runs the application's own loop, as the program does.
void TableWindowTest::closingDuringAWaitEndsTheProgram() {
    QFETCH(Wait, wait);
    Dealt table(5);
    TableWindow& window = table.window;
    QTimer* pause = pauseTimer(window);
    // Checks the interval the program really uses before the test shortens it.
    QCOMPARE(pause->interval(), 2000);
    QVERIFY(pause->isSingleShot());
    QVERIFY(playUntil(window, wait));
    if (wait == Wait::Pause) {
        QVERIFY(pause->isActive());
        pause->setInterval(10);  // restarts it, so the check below need not wait two seconds
    } else {
        QVERIFY(button(window, "Command2")->isVisible());
    }

    bool fallback = false;
    // Exit is triggered from inside the loop, because closing the last window ends the program
    // only while exec() is running.
    QTimer::singleShot(0, &window,
                       [&] { window.findChild<QAction*>(QStringLiteral("Exit"))->trigger(); });
    // If the program does not end by itself, this stops the loop after five seconds and records
    // the failure, so the test run cannot hang.
    QTimer::singleShot(5000, &window, [&] {
        fallback = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QVERIFY2(!fallback, "closing the table, the last window, did not end the program");
    QVERIFY(!window.isVisible());
    QVERIFY(!pause->isActive());
    // Five times the shortened pause: a timer left running would have opened the dialog by now.
    QTest::qWait(50);
    QVERIFY(!window.gameOverDialog());
    // Closing stops the pause but takes no further step in the game, so it is still in the wait it
    // was closed in.
    QCOMPARE(window.game().Waiting(), wait);
}

void TableWindowTest::pauseEndWaitsForAMenuOpenedMeanwhile_data() {
    QTest::addColumn<bool>("chooseNewGame");
    QTest::newRow("menu closed") << false;
    QTest::newRow("New Game chosen") << true;
}

// A menu opened during the pause holds the game-over dialog back until it closes; New Game
// chosen from it is New Game during the pause: the ending game is dropped, with no dialog.
void TableWindowTest::pauseEndWaitsForAMenuOpenedMeanwhile() {
    QFETCH(bool, chooseNewGame);
    Dealt table(5);
    TableWindow& window = table.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(playUntil(window, Wait::Pause));
    auto* menu = window.findChild<QMenu*>(QStringLiteral("GameMenu"));
    window.menuBar()->setActiveAction(menu->menuAction());
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    // Shortened only once the menu is known to be open, so the pause is sure to elapse with the
    // menu on view.
    pauseTimer(window)->setInterval(10);
    QTRY_VERIFY(!pauseTimer(window)->isActive());
    QTest::qWait(50);
    QVERIFY(!window.gameOverDialog());
    QCOMPARE(window.game().Waiting(), Wait::Pause);

    if (chooseNewGame) {
        QAction* newGame = window.findChild<QAction*>(QStringLiteral("NewGame"));
        // Clicks the item where it is drawn instead of triggering its action, so the menu closes
        // through the same events as for a user, while the end of the pause is still held back.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(newGame).center());
        QVERIFY(!menu->isVisible());
        // Gives a dialog that was held back, but not dropped, the time to appear.
        QTest::qWait(50);
        QVERIFY(!window.gameOverDialog());
        QCOMPARE(window.game().Waiting(), Wait::None);
        const auto& state = window.game().State();
        QCOMPARE(state.Score[1] + state.Score[2], 0);
        // Two hands of four from 32 cards leave 24, so a full new deal has been made.
        QCOMPARE(state.CardsLeft, 24);
    } else {
        menu->hide();
        QTRY_VERIFY(window.gameOverDialog());
        QVERIFY(window.gameOverDialog()->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(window.game().Waiting(), Wait::None);
    }
}

// The About box opened during the pause keeps the game-over dialog back until it is closed:
// never two modal windows at once.
void TableWindowTest::pauseEndWaitsForTheAboutBox() {
    Dealt table(5);
    TableWindow& window = table.window;
    QVERIFY(playUntil(window, Wait::Pause));
    pauseTimer(window)->setInterval(10);
    tarvel::test::ModalTimeout guard;
    bool checked = false;
    // Set up before About is triggered, since that call does not return until the box is closed.
    // By 200 ms the shortened pause has long elapsed.
    QTimer::singleShot(200, &window, [&] {
        QWidget* about = QApplication::activeModalWidget();
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("AboutGame"));
        QVERIFY(!pauseTimer(window)->isActive());
        QVERIFY(!window.gameOverDialog());
        // A failed QVERIFY in the lambda returns from the lambda alone, not from the test. The
        // flag is set after the last check, so the test can tell that all of them were reached.
        checked = true;
        about->close();
    });
    window.findChild<QAction*>(QStringLiteral("About"))->trigger();
    QVERIFY(!guard.fired());
    QVERIFY(checked);
    QTRY_VERIFY(window.gameOverDialog());
    QCOMPARE(QApplication::activeModalWidget(), window.gameOverDialog());
    window.gameOverDialog()->close();
}

void TableWindowTest::nameIsShownLiterally_data() {
    QTest::addColumn<QString>("name");
    // {picture} stands for a real picture file, which must not be loaded.
    QTest::newRow("markup") << QStringLiteral("<b>x</b><img src=\"{picture}\">");
    // The blanks at either end must survive: the name is compared as given, not trimmed.
    QTest::newRow("blanks") << QStringLiteral("  Bo ");
    // The last character lies outside the basic plane and takes two QChars, so it checks that the
    // way through std::string and back keeps such characters whole.
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë 李 🂡");
    // Far wider than the 177 pixels of the label, so it cannot be shown in full but must still be
    // kept in full.
    QTest::newRow("long") << QString(300, QLatin1Char('W'));
}

void TableWindowTest::nameIsShownLiterally() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    // Pure red is used because nothing else in the label's area has that colour; a single red
    // pixel in the grab means the picture was loaded.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir.filePath(QStringLiteral("red.png"))));
    // The path is known only once the temporary directory exists, so it is filled in here. Rows
    // without the placeholder are left as they are.
    name.replace(QStringLiteral("{picture}"), dir.filePath(QStringLiteral("red.png")));

    SeededChance chance(1);
    TableWindow window(chance, builtInPictures());
    window.setPlayerName(name);
    auto* label = window.findChild<QLabel*>(QStringLiteral("PlayerName"));
    QCOMPARE(label->text(), name);
    QCOMPARE(QString::fromStdString(window.display().PlayerName()), name);
    // Grabbed from the table and not from the label, so the green behind the text is in the image.
    // The label is a direct child of the table, so its geometry fits as the area to grab.
    const QImage shown = window.centralWidget()->grab(label->geometry()).toImage();
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            QVERIFY2(shown.pixelColor(x, y) != QColor(Qt::red), "the picture was loaded");
            // Counts each pixel that is not the green of the table, which is taken as text.
            ink += shown.pixelColor(x, y) != QColor(0, 128, 0);
        }
    }
    // Some ink is required, so that a label showing nothing does not pass merely for having no
    // red. A name of blanks alone would draw none and is let off.
    if (!name.trimmed().isEmpty())
        QVERIFY(ink > 0);
}

// The class has Q_OBJECT inside a .cpp file, so the output of moc is included below, where the
// whole class is already known.
TARVEL_UI_TEST_MAIN(TableWindowTest)
#include "tst_table_window.moc"
