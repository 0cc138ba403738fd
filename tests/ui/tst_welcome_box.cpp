// The welcome dialog: its layout, the three ways out of it, and names taken as typed.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "window_test_support.h"
#include "windows/welcome_box.h"

using tarvel::WelcomeBox;
using tarvel::test::ModalTimeout;

namespace {

WelcomeBox* openWelcomeBox() {
    return qobject_cast<WelcomeBox*>(QApplication::activeModalWidget());
}

QLineEdit* text1(QWidget* box) {
    return box->findChild<QLineEdit*>(QStringLiteral("Text1"));
}

QPushButton* button(QWidget* box, const char* name) {
    return box->findChild<QPushButton*>(QLatin1String(name));
}

// Runs the dialog modally, with the steps run from inside its event loop.
int runWelcome(WelcomeBox& box, const std::function<void()>& steps, bool* guardFired) {
    ModalTimeout guard;
    QTimer::singleShot(0, steps);
    const int result = box.exec();
    *guardFired = guard.fired();
    return result;
}

}  // namespace

class WelcomeBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void layout_data();
    void layout();
    void window();
    void acceptsTheNameAsTyped_data();
    void acceptsTheNameAsTyped();
    void enterInTheTextBoxPressesOk();
    void emptyNameAsksAgain();
    void quitEndsIt();
    void escapeDoesNothing();
    void closeRequestIsRefused();
    void askPlayerName();
    void workWhileAsking();
};

void WelcomeBoxTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << QRect(16, 16, 177, 17)
                            << "Welcome to the Tarvel card game.";
    // The prompt's box reaches 3 pixels into the gap before the text box, for its last glyph.
    QTest::newRow("Label2") << "Label2" << QRect(16, 48, 100, 17) << "What is your name?";
    QTest::newRow("Text1") << "Text1" << QRect(120, 48, 137, 19) << "";
    QTest::newRow("OK") << "OK" << QRect(272, 8, 105, 33) << "OK";
    QTest::newRow("Quit") << "Quit" << QRect(272, 56, 105, 33) << "Quit";
}

void WelcomeBoxTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    WelcomeBox box;
    auto* widget = box.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), rect);
    QCOMPARE(widget->property("text").toString(), text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label's text fits its box in the dialog font: drawn with room to spare, its ink
        // ends inside the box's width. The offscreen platform draws unhinted glyphs, whose
        // antialiased edge may reach one pixel further than on a desktop, where it fits.
        QImage canvas(rect.width() + 40, rect.height(), QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.drawText(canvas.rect(), int(label->alignment()), label->text());
        painter.end();
        int inkEnd = 0;
        for (int x = 0; x < canvas.width(); ++x) {
            for (int y = 0; y < canvas.height(); ++y) {
                if (canvas.pixelColor(x, y) != QColor(Qt::white))
                    inkEnd = x + 1;
            }
        }
        QVERIFY2(inkEnd > 0 && inkEnd <= rect.width() + 1,
                 qPrintable(QStringLiteral("%1: ink ends at %2 in %3 pixels")
                                .arg(label->text())
                                .arg(inkEnd)
                                .arg(rect.width())));
    }
}

void WelcomeBoxTest::window() {
    WelcomeBox box;
    QCOMPARE(box.objectName(), QStringLiteral("WelcomeBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Tarvel"));
    QCOMPARE(box.size(), QSize(380, 94));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.pos(), QPoint(281, 278));
    QVERIFY(box.isModal());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QVERIFY(button(&box, "OK")->isDefault());
    QVERIFY(!button(&box, "Quit")->isDefault());
    QCOMPARE(text1(&box)->text(), QString());

    // Focus starts in the text box, and Tab goes on to OK, then Quit.
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), text1(&box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(&box, "OK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(&box, "Quit"));
    box.hide();
}

void WelcomeBoxTest::acceptsTheNameAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Alice";
    QTest::newRow("one blank") << " ";
    QTest::newRow("blanks around") << "  Bo ";
    QTest::newRow("looks like markup") << R"(<b>x</b><img src="/etc/passwd">)";
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ødegård 李 🂡");
    QTest::newRow("very long") << QString(40000, QLatin1Char('n'));
}

void WelcomeBoxTest::acceptsTheNameAsTyped() {
    QFETCH(QString, name);
    WelcomeBox box;
    bool fired = false;
    const int result = runWelcome(
        box,
        [&] {
            // insert() is what a paste does; it goes through the same editing as typing.
            text1(openWelcomeBox())->insert(name);
            QTest::mouseClick(button(openWelcomeBox(), "OK"), Qt::LeftButton);
        },
        &fired);
    QVERIFY(!fired);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box.name(), name);
}

void WelcomeBoxTest::enterInTheTextBoxPressesOk() {
    WelcomeBox box;
    bool fired = false;
    const int result = runWelcome(
        box,
        [&] {
            QLineEdit* edit = text1(openWelcomeBox());
            QTest::keyClicks(edit, QStringLiteral("Carol"));
            QTest::keyClick(edit, Qt::Key_Return);
        },
        &fired);
    QVERIFY(!fired);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box.name(), QStringLiteral("Carol"));
}

void WelcomeBoxTest::emptyNameAsksAgain() {
    WelcomeBox box;
    bool sawMessage = false;
    bool fired = false;
    const int result = runWelcome(
        box,
        [&] {
            // The message box runs its own modal loop: look at it from inside that loop.
            QTimer::singleShot(0, [&] {
                auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(message);
                sawMessage = true;
                QCOMPARE(message->windowTitle(), QStringLiteral("Tarvel"));
                QCOMPARE(message->text(), QStringLiteral("Please enter a name."));
                QCOMPARE(message->icon(), QMessageBox::Information);
                QCOMPARE(message->buttons().size(), 1);
                QCOMPARE(message->standardButtons(), QMessageBox::Ok);
                QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
                // Back in the welcome dialog, unchanged: try again with a name.
                QTimer::singleShot(0, [&] {
                    WelcomeBox* again = openWelcomeBox();
                    QVERIFY(again);
                    QVERIFY(again->isVisible());
                    QCOMPARE(text1(again)->text(), QString());
                    QTest::keyClicks(text1(again), QStringLiteral("Dan"));
                    QTest::keyClick(text1(again), Qt::Key_Enter);
                });
            });
            QTest::keyClick(text1(openWelcomeBox()), Qt::Key_Return);
        },
        &fired);
    QVERIFY(!fired);
    QVERIFY(sawMessage);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box.name(), QStringLiteral("Dan"));
}

void WelcomeBoxTest::quitEndsIt() {
    WelcomeBox box;
    bool fired = false;
    const int result = runWelcome(
        box,
        [&] {
            QTest::keyClicks(text1(openWelcomeBox()), QStringLiteral("Eve"));
            QTest::mouseClick(button(openWelcomeBox(), "Quit"), Qt::LeftButton);
        },
        &fired);
    QVERIFY(!fired);
    QCOMPARE(result, int(QDialog::Rejected));
}

void WelcomeBoxTest::escapeDoesNothing() {
    WelcomeBox box;
    bool stillOpen = false;
    bool fired = false;
    const int result = runWelcome(
        box,
        [&] {
            QTest::keyClicks(text1(openWelcomeBox()), QStringLiteral("Hal"));
            QTest::keyClick(text1(openWelcomeBox()), Qt::Key_Escape);
            QTest::keyClick(button(openWelcomeBox(), "OK"), Qt::Key_Escape);
            QTimer::singleShot(0, [&] {
                WelcomeBox* open = openWelcomeBox();
                stillOpen = open && open->isVisible() && text1(open)->text() == "Hal";
                if (open)
                    QTest::mouseClick(button(open, "Quit"), Qt::LeftButton);
            });
        },
        &fired);
    QVERIFY(!fired);
    QVERIFY(stillOpen);
    QCOMPARE(result, int(QDialog::Rejected));
}

// The dialog has no close box, and the window rules refuse a close from the window manager:
// the dialog stays up with what was typed, and OK still takes it.
void WelcomeBoxTest::closeRequestIsRefused() {
    WelcomeBox box;
    bool fired = false;
    bool closed = true;
    const int result = runWelcome(
        box,
        [&] {
            QTest::keyClicks(text1(openWelcomeBox()), QStringLiteral("Fay"));
            closed = openWelcomeBox()->close();
            QVERIFY(openWelcomeBox());
            QVERIFY(openWelcomeBox()->isVisible());
            QTest::mouseClick(button(openWelcomeBox(), "OK"), Qt::LeftButton);
        },
        &fired);
    QVERIFY(!fired);
    QVERIFY(!closed);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box.name(), QStringLiteral("Fay"));
}

void WelcomeBoxTest::askPlayerName() {
    {
        ModalTimeout guard;
        QTimer::singleShot(
            0, [] { QTest::mouseClick(button(openWelcomeBox(), "Quit"), Qt::LeftButton); });
        QCOMPARE(tarvel::askPlayerName(), std::nullopt);
        QVERIFY(!guard.fired());
    }
    {
        ModalTimeout guard;
        QTimer::singleShot(0, [] {
            QTest::keyClicks(text1(openWelcomeBox()), QStringLiteral(" Gus "));
            QTest::keyClick(text1(openWelcomeBox()), Qt::Key_Return);
        });
        QCOMPARE(tarvel::askPlayerName(), std::optional<QString>(QStringLiteral(" Gus ")));
        QVERIFY(!guard.fired());
    }
}

// Counts the welcome dialog's paint events, wherever the dialog is made.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<WelcomeBox*>(watched))
            ++paints;
        return false;
    }
};

// The work given to askPlayerName starts from the dialog's own event loop after the dialog has
// been drawn and runs a turn at a time while it asks for more, with the player's typing handled
// between turns; once the dialog is answered it runs no more, though it asked for more.
void WelcomeBoxTest::workWhileAsking() {
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    ModalTimeout guard;
    int runs = 0;
    int paintsBefore = 0;
    QString typedBefore;
    const std::optional<QString> name = tarvel::askPlayerName([&] {
        ++runs;
        if (runs == 1) {
            paintsBefore = counter.paints;
            // Queued as a player's keys are: the next turn runs after they are handled.
            QLineEdit* text = text1(openWelcomeBox());
            for (const QChar letter : QStringLiteral("Ann")) {
                QCoreApplication::postEvent(
                    text, new QKeyEvent(QEvent::KeyPress, letter.toUpper().unicode(),
                                        Qt::NoModifier, QString(letter)));
            }
        } else if (runs == 3) {
            typedBefore = text1(openWelcomeBox())->text();
            QTest::keyClick(text1(openWelcomeBox()), Qt::Key_Return);
        }
        return true;
    });
    qApp->removeEventFilter(&counter);
    QVERIFY(!guard.fired());
    QVERIFY(paintsBefore > 0);
    QCOMPARE(typedBefore, QStringLiteral("Ann"));
    QCOMPARE(name, std::optional<QString>(QStringLiteral("Ann")));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 3);
}

TARVEL_UI_TEST_MAIN(WelcomeBoxTest)
#include "tst_welcome_box.moc"
