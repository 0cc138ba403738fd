// The game-over dialog on its own: layout, fonts and colours, its texts, and its one button.
#include <QLabel>
#include <QPushButton>

#include "desktop/contrast.h"
#include "window_test_support.h"
#include "windows/game_over_dialog.h"

using tarvel::contrastRatio;
using tarvel::GameOverDialog;
using tarvel::GameOverTexts;
using tarvel::GameResult;
using tarvel::test::layoutFace;

namespace {

// Sample texts for the tests that do not look at the wording. The fields go in order: player's
// name, player's score, computer's score, result. Scores are passed as text, not numbers.
GameOverTexts someTexts() {
    return {"Ann", "9", "7", GameResult::PlayerWins};
}

// Searches all descendants by object name. A missing label comes back as a text such as "<no
// PName>", so the caller's comparison fails and shows which name was absent, with no null pointer
// read.
QString labelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table its
// namesake runs through, once for each row. Every test that needs a dialog builds a new one under
// its own parent, so nothing carries over. The exception is the application palette, which one
// test replaces and must put back.
class GameOverTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
    void controls_data();
    void controls();
    void texts_data();
    void texts();
    void nameIsNeverMarkup();
    void keys_data();
    void keys();
    void onlyTheButtonTakesFocus();
    void contrastOfKnownPairs();
    void rowsReadableOnTheDesktopsColours_data();
    void rowsReadableOnTheDesktopsColours();
};

void GameOverTest::window() {
    QWidget parent;
    GameOverDialog dialog(someTexts(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("GameOver"));
    QCOMPARE(dialog.size(), QSize(402, 250));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The dialog is not shown in this test, so this is the position set during construction,
    // before a window manager could move it.
    QCOMPARE(dialog.pos(), QPoint(256, 251));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // A tool window gets no task bar entry of its own.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // The system colour for window backgrounds is the one behind text, as in the help view.
    QCOMPARE(dialog.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Base));
    QVERIFY(dialog.autoFillBackground());
}

// Rectangles are in the dialog's own coordinates and stack without gaps from the first name down:
// PName ends at 72 + 40 = 112, where Label2 starts; Label2 ends at 152, where Label3 starts;
// Label3 ends at 208, the top of the button. Changing one height means moving the rows below it.
void GameOverTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");            // invalid: the system's text colour
    QTest::addColumn<Qt::Alignment>("alignment");  // every text hangs from its box's top
    // The names' boxes reach from their rows' tops down to the next row, and the result's down
    // to the button, for the descenders.
    const QString serif = QStringLiteral("Times New Roman");
    const QString sans = QStringLiteral("MS Sans Serif");
    QTest::newRow("Label1") << "Label1" << QRect(49, 8, 319, 73) << serif << 48.0 << true
                            << QColor(255, 0, 0) << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("PName") << "PName" << QRect(16, 72, 257, 40) << sans << 18.0 << false
                           << QColor(0, 0, 192) << Qt::Alignment(Qt::AlignLeft);
    // No colour is given for the scores: a default QColor is invalid, which controls() reads as
    // the palette's text colour.
    QTest::newRow("P1Score") << "P1Score" << QRect(336, 72, 41, 25) << sans << 13.5 << false
                             << QColor() << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("Label2") << "Label2" << QRect(16, 112, 257, 40) << sans << 18.0 << false
                            << QColor(0, 0, 192) << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("P2Score") << "P2Score" << QRect(336, 112, 41, 25) << sans << 13.5 << false
                             << QColor() << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("Label3") << "Label3" << QRect(64, 152, 289, 56) << serif << 36.0 << true
                            << QColor(0, 128, 0) << Qt::Alignment(Qt::AlignHCenter);
}

void GameOverTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(Qt::Alignment, alignment);
    QWidget parent;
    GameOverDialog dialog(someTexts(), &parent);
    auto* label = dialog.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), rect);
    // The expected family goes through layoutFace, so the table's names need not be the ones the
    // labels report.
    QCOMPARE(label->font().family(), layoutFace(family));
    // pointSize() gives whole points and would lose the half in 13.5.
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QVERIFY(!label->font().italic() && !label->font().underline());
    // The fallback is the Text role, not WindowText, because the dialog's background is the Base
    // colour and Text is the role meant to be read on it.
    QCOMPARE(label->palette().color(QPalette::WindowText),
             colour.isValid() ? colour : QApplication::palette().color(QPalette::Text));
    // The table holds the horizontal part only; the top alignment is common to all labels and
    // added here.
    QCOMPARE(label->alignment(), alignment | Qt::AlignTop);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Boxes overlap: Label1 covers y 8 to 80 while PName starts at 72. A label that filled its
    // background could paint over its neighbour.
    QVERIFY(!label->autoFillBackground());

    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(ok);
    // The ampersand makes O the access key, which the Alt+O row of keys_data() depends on.
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    QCOMPARE(ok->geometry(), QRect(160, 208, 105, 33));
    QCOMPARE(ok->font(), tarvel::interfaceFont());
}

// The result is passed beside the scores and is not worked out here, so each row must keep them in
// step: 9 to 7 goes with PlayerWins, 8 to 8 with Tie. The two scores in a row add up to 16.
void GameOverTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("playerScore");
    QTest::addColumn<QString>("computerScore");
    QTest::addColumn<GameResult>("result");
    QTest::addColumn<QString>("shown");
    QTest::newRow("player wins") << "Ann"
                                 << "9"
                                 << "7" << GameResult::PlayerWins << "You win!";
    QTest::newRow("computer wins") << "Ann"
                                   << "3"
                                   << "13" << GameResult::ComputerWins << "I win!";
    QTest::newRow("tie") << "Ann"
                         << "8"
                         << "8" << GameResult::Tie << "It's A Tie";
    QTest::newRow("none and all") << "Ann"
                                  << "0"
                                  << "16" << GameResult::ComputerWins << "I win!";
    // Two blanks before the name and one after it must reach the label untrimmed.
    QTest::newRow("blanks kept") << "  Bo "
                                 << "16"
                                 << "0" << GameResult::PlayerWins << "You win!";
}

void GameOverTest::texts() {
    QFETCH(QString, name);
    QFETCH(QString, playerScore);
    QFETCH(QString, computerScore);
    QFETCH(GameResult, result);
    QFETCH(QString, shown);
    QWidget parent;
    GameOverDialog dialog(
        {name.toStdString(), playerScore.toStdString(), computerScore.toStdString(), result},
        &parent);
    QCOMPARE(labelText(&dialog, "PName"), name);
    QCOMPARE(labelText(&dialog, "P1Score"), playerScore);
    QCOMPARE(labelText(&dialog, "P2Score"), computerScore);
    QCOMPARE(labelText(&dialog, "Label3"), shown);
    QCOMPARE(labelText(&dialog, "Label1"), QStringLiteral("Game Over"));
    QCOMPARE(labelText(&dialog, "Label2"), QStringLiteral("Computer Player"));
}

// A name that looks like markup is drawn as its characters: no bold, no picture loaded.
void GameOverTest::nameIsNeverMarkup() {
    QTemporaryDir dir;
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = dir.filePath(QStringLiteral("red.png"));
    // The picture must really exist. Without it, even a label that did read markup would draw no
    // red, and the pixel loop would pass without proving anything.
    QVERIFY(red.save(picture));
    const QString name = QStringLiteral("<b>x</b><img src=\"%1\">").arg(picture);

    QWidget parent;
    GameOverDialog dialog({name.toStdString(), "1", "2", GameResult::ComputerWins}, &parent);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("PName"));
    // text() returns the string as it was set, whether or not the label reads it as markup, so
    // this alone is not enough; the drawn pixels below decide.
    QCOMPARE(label->text(), name);
    const QImage shown = label->grab().toImage();
    // The name is drawn in blue, so a pure red pixel can only come from the picture. The bounds
    // are the grabbed image's own, which may differ from the label's size on a scaled screen.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(shown.pixelColor(x, y) != QColor(Qt::red), "the picture was loaded");
    }
}

void GameOverTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true;
    // The keypad's Enter is a different key code from Return and arrives with the keypad modifier.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << true;
    // A plain QDialog is rejected by Escape; this dialog is expected to stay open.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("O alone") << int(Qt::Key_O) << 0 << false;
}

void GameOverTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QWidget parent;
    parent.show();
    // On the heap because WA_DeleteOnClose makes Qt delete the dialog itself, which would be fatal
    // for an object on the stack.
    auto* dialog = new GameOverDialog(someTexts(), &parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Becomes null when the dialog is destroyed, so the checks after the key press do not touch a
    // dangling pointer.
    QPointer<GameOverDialog> watch(dialog);
    dialog->show();
    // Until the window is active there may be no focus widget, and the key would have nowhere to
    // go.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, dialog->findChild<QPushButton*>(QStringLiteral("Command1")));
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (closes) {
        // An access key clicks its button after a short press animation.
        QTRY_VERIFY(watch.isNull());  // closed and destroyed
    } else {
        // A close may come some time after the key, as with an access key, so checking at once
        // would prove nothing.
        QTest::qWait(300);
        QVERIFY(!watch.isNull());
        QVERIFY(watch->isVisible());
        delete watch;
    }
}

// Looks through children at every depth. The whole list is compared, so a second focusable widget
// fails the test, even one without a name, which would add an empty string.
void GameOverTest::onlyTheButtonTakesFocus() {
    QWidget parent;
    GameOverDialog dialog(someTexts(), &parent);
    QStringList focusable;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            focusable << child->objectName();
    }
    QCOMPARE(focusable, QStringList{QStringLiteral("Command1")});
}

void GameOverTest::contrastOfKnownPairs() {
    // Figures the guidelines' own examples give.
    QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 100), 2100);
    // The order of the two colours must not matter.
    QCOMPARE(qRound(contrastRatio(Qt::white, Qt::black) * 100), 2100);
    QCOMPARE(contrastRatio(QColor(0, 128, 0), QColor(0, 128, 0)), 1.0);
    QCOMPARE(qRound(contrastRatio(QColor(0, 128, 0), Qt::white) * 100), 514);
    // Just short of the 4.5 asked of most rows below; rounding the ratio to 100ths keeps 4.48
    // apart from it.
    QCOMPARE(qRound(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448);
}

// keepsBase says whether the desktop's own background is expected to stay; if not, white is. On
// grey 150, black text reaches about 7.1:1, but the names' blue (0, 0, 192) only about 4.0:1,
// under the 4.5 they need, so that row expects white.
void GameOverTest::rowsReadableOnTheDesktopsColours_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("keepsBase");
    const QPalette standard = QApplication::palette();
    QTest::newRow("default") << standard.color(QPalette::Base) << standard.color(QPalette::Text)
                             << standard.color(QPalette::Window) << true;
    QTest::newRow("cream") << QColor(255, 250, 230) << QColor(40, 30, 0) << QColor(230, 220, 200)
                           << true;
    // qt6ct's darker scheme: white text on grey 61 in a window of grey 34.
    QTest::newRow("darker") << QColor(0x3d, 0x3d, 0x3d) << QColor(Qt::white)
                            << QColor(0x22, 0x20, 0x20) << false;
    // Light enough for black text, too dark for the dark blue names.
    QTest::newRow("mid grey") << QColor(150, 150, 150) << QColor(Qt::black) << QColor(170, 170, 170)
                              << false;
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::black) << false;
}

void GameOverTest::rowsReadableOnTheDesktopsColours() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, window);
    QFETCH(bool, keepsBase);
    const QPalette saved = QApplication::palette();
    QPalette desktop = saved;
    desktop.setColor(QPalette::Base, base);
    desktop.setColor(QPalette::Text, text);
    desktop.setColor(QPalette::Window, window);
    desktop.setColor(QPalette::WindowText, text);
    QApplication::setPalette(desktop);
    // A failed check returns from the function at once, so the palette is restored by a guard;
    // otherwise later tests would compare against this row's colours. Declared before the dialog,
    // it runs after the dialog is destroyed.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });

    QWidget parent;
    // Built only after the palette is set, so construction already sees the row's colours.
    GameOverDialog dialog(someTexts(), &parent);
    // The palette only states the colour, so a drawn pixel is compared as well: x 3 is left of
    // every label, which start at 16 or more, and y 246 is below the button, which ends at 241.
    const QColor background = dialog.palette().color(QPalette::Window);
    QCOMPARE(background, keepsBase ? base : QColor(Qt::white));
    // What is drawn, in a corner no label covers.
    QCOMPARE(dialog.grab().toImage().pixelColor(3, 246), background);
    // Least contrast for each label. Label3 is 36 point bold, which counts as large text, so 3:1
    // is enough; the others are held to 4.5:1.
    const struct {
        const char* name;
        double least;
    } rows[] = {
        {"PName", 4.5}, {"P1Score", 4.5}, {"Label2", 4.5}, {"P2Score", 4.5}, {"Label3", 3.0}};
    for (const auto& row : rows) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(row.name));
        QVERIFY(label);
        // Measured against the background actually chosen. Where white replaces a dark base, the
        // desktop's white text would give 1:1, so the scores pass only if their colour changes
        // too.
        const double ratio =
            contrastRatio(label->palette().color(QPalette::WindowText), background);
        QVERIFY2(ratio >= row.least,
                 qPrintable(QStringLiteral("%1 at %2:1").arg(row.name).arg(ratio, 0, 'f', 2)));
    }
    // The heading keeps its red on every background.
    auto* heading = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included after it;
// without that include the test would not link.
TARVEL_UI_TEST_MAIN(GameOverTest)
#include "tst_game_over.moc"
