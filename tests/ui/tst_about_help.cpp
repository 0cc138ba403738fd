// Window tests for the About box and the help window on the offscreen platform.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "desktop/identity.h"
#include "window_test_support.h"
#include "windows/about_box.h"
#include "windows/help_window.h"

using tarvel::AboutBox;
using tarvel::helpWindow;
using tarvel::showHelpWindow;
using tarvel::test::layoutFace;

namespace {

QTextBrowser* helpView() {
    QWidget* window = helpWindow();
    return window ? window->findChild<QTextBrowser*>(QStringLiteral("RichTextBox1")) : nullptr;
}

// Closes the help window and lets its deferred deletion happen.
void closeHelpWindow() {
    if (QWidget* window = helpWindow())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTextBlock lastNonEmptyBlock(const QTextDocument& document) {
    QTextBlock block = document.lastBlock();
    while (block.isValid() && block.text().trimmed().isEmpty())
        block = block.previous();
    return block;
}

// The first block whose text starts with prefix, or an invalid block.
QTextBlock findBlock(const QTextDocument& document, const QString& prefix) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().startsWith(prefix))
            return block;
    }
    return {};
}

// Runs the box modally and calls inside once it is up; the guard ends the run if inside fails
// to close it.
int execAbout(AboutBox& box, const std::function<void()>& inside) {
    tarvel::test::ModalTimeout guard;
    QTimer::singleShot(0, &box, inside);
    const int result = box.exec();
    return guard.fired() ? -1 : result;
}

}  // namespace

class TestAboutHelp : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { closeHelpWindow(); }

    void aboutWindow();
    void aboutLabels_data();
    void aboutLabels();
    void aboutLabelsFitTheirText();
    void aboutPicture();
    void aboutEscapeKeepsItOpen();
    void aboutBlocksTheHelpWindow();

    void helpWindowLayout();
    void helpDocument();
    void helpReachesTheEnd();
    void helpSingleInstance();
    void helpKeepsScrollWhileOpen();
    void helpReopensFromTheTop();
    void helpCloseThenShowAtOnce();
    void helpEscapeKeepsItOpen();
    void helpKeepsTheProgramRunning();
    void aboutAddressMatchesHelp();
};

void TestAboutHelp::aboutWindow() {
    AboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("AboutGame"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.pos(), QPoint(338, 240));
    QCOMPARE(box.size(), QSize(248, 277));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(box.isModal());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    // The program's icon at every size of the desktop theme that a window manager reads, so a
    // title bar or a panel picks the one drawn for it, and none larger: each window sends every
    // size listed to the window manager.
    QList<QSize> sizes = box.windowIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, QList<QSize>({{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    // Each size is the picture drawn for it, not another size scaled.
    for (const QSize size : sizes) {
        const QImage shown = box.windowIcon().pixmap(size).toImage();
        const QImage drawn(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                               .arg(size.width())
                               .arg(QLatin1String(tarvel::kDesktopId)));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(box.findChildren<QWidget*>().size(), 4);  // the four labels and nothing else
}

void TestAboutHelp::aboutLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // height of the stored layout
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("points");

    QTest::newRow("version") << "Label1" << QRect(-59, 200, 367, 16) << true << 9.75;
    QTest::newRow("credit") << "Label2" << QRect(-4, 216, 257, 16) << true << 9.75;
    QTest::newRow("address") << "Label3" << QRect(-74, 232, 397, 16) << true << 9.75;
    QTest::newRow("notice") << "Label4" << QRect(0, 248, 249, 25) << false << 8.0;
}

void TestAboutHelp::aboutLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(bool, bold);
    QFETCH(qreal, points);

    AboutBox box;
    auto* label = box.findChild<QLabel*>(name);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(label->pos(), rect.topLeft());
    QCOMPARE(label->width(), rect.width());
    // Every label is centred on the same line, half a pixel right of the window's middle.
    QCOMPARE(2 * label->x() + label->width(), 249);
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().family(), layoutFace(QStringLiteral("MS Sans Serif")));
}

void TestAboutHelp::aboutLabelsFitTheirText() {
    AboutBox box;
    const auto version = box.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("Tarvel Version 1.0"));

    // The three bold lines take the height of their text, one line each, and a pixel for the
    // descenders' antialiased tails.
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const auto label = box.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), name);
        QCOMPARE(label->height(), label->heightForWidth(label->width()) + 1);
        QVERIFY2(label->height() < 2 * metrics.lineSpacing(), name);
    }

    // The notice wraps onto a second line that fits its stored 25 pixels; its box reaches down
    // to the window's bottom edge, for the descenders.
    const auto notice = box.findChild<QLabel*>(QStringLiteral("Label4"));
    QVERIFY(notice);
    QCOMPARE(notice->size(), QSize(249, 29));
    const QFontMetricsF metrics(notice->font());
    const QRectF text = metrics.boundingRect(QRectF(QPointF(0, 0), notice->size()),
                                             Qt::AlignHCenter | Qt::TextWordWrap, notice->text());
    QCOMPARE(qRound(text.height() / metrics.lineSpacing()), 2);
    // Both lines stand on baselines inside the stored 25 pixels.
    QVERIFY(text.height() - metrics.descent() <= 25);
    QCOMPARE(notice->text().count(QLatin1Char('.')), 2);
}

void TestAboutHelp::aboutPicture() {
    const QImage logo(QStringLiteral(":/logo.bmp"));
    QCOMPARE(logo.size(), QSize(250, 250));

    AboutBox box;
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(248, 277));

    // Above the labels the window shows the logo pixel for pixel, cut off on the right.
    const QImage expected = logo.copy(0, 0, 248, 200).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.copy(0, 0, 248, 200), expected);
    bool coloured = false;
    for (int y = 0; y < expected.height() && !coloured; ++y) {
        for (int x = 0; x < expected.width() && !coloured; ++x)
            coloured = expected.pixel(x, y) != qRgb(0, 0, 0);
    }
    QVERIFY2(coloured, "the logo draws nothing above the labels");

    // Below the notice the black background shows; the version line is written in white.
    QCOMPARE(shot.pixel(2, 275), qRgb(0, 0, 0));
    int white = 0;
    for (int y = 200; y < 216; ++y) {
        for (int x = 0; x < 248; ++x)
            white += shot.pixel(x, y) == qRgb(255, 255, 255);
    }
    QVERIFY(white > 20);
}

void TestAboutHelp::aboutEscapeKeepsItOpen() {
    AboutBox box;
    bool modal = false;
    bool openAfterEscape = false;
    const int result = execAbout(box, [&] {
        modal = QApplication::activeModalWidget() == &box;
        QTest::keyClick(&box, Qt::Key_Escape);
        if (QWidget* focus = box.focusWidget())
            QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::processEvents();
        openAfterEscape = box.isVisible();
        box.close();  // what the close box does
    });
    QVERIFY(modal);
    QVERIFY(openAfterEscape);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
}

void TestAboutHelp::aboutBlocksTheHelpWindow() {
    showHelpWindow();
    QPointer<QWidget> help = helpWindow();
    QVERIFY(help);
    AboutBox box(nullptr);
    Qt::WindowModality modality = Qt::NonModal;
    const int result = execAbout(box, [&] {
        modality = box.windowModality();
        box.close();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(help && help->isVisible());
}

void TestAboutHelp::helpWindowLayout() {
    QVERIFY(!helpWindow());
    showHelpWindow();
    QWidget* help = helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->objectName(), QStringLiteral("Help"));
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    QVERIFY(help->isWindow());
    QVERIFY(!help->parentWidget());  // a window of its own, with its own task bar entry
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(help->pos(), QPoint(127, 161));
    QCOMPARE(help->size(), QSize(602, 425));
    QCOMPARE(help->minimumSize(), help->maximumSize());
    const Qt::WindowFlags flags = help->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QList<QSize> iconSizes = help->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));

    QTextBrowser* view = helpView();
    QVERIFY(view);
    QCOMPARE(view->geometry(), QRect(0, 0, 601, 425));
    QVERIFY(view->isReadOnly());
    QVERIFY(view->isEnabled());
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->viewport()->backgroundRole(), QPalette::Base);  // the system text background
    QCOMPARE(help->focusWidget(), view);
    QCOMPARE(help->findChildren<QTextBrowser*>().size(), 1);
}

void TestAboutHelp::helpDocument() {
    showHelpWindow();
    QTextBrowser* view = helpView();
    QVERIFY(view);
    QTRY_COMPARE(view->verticalScrollBar()->value(), 0);
    const QTextDocument& document = *view->document();
    const QTextBlock title = document.firstBlock();
    QCOMPARE(title.text(), QStringLiteral("Tarvel Help"));
    QVERIFY(title.begin().fragment().charFormat().font().bold());
    for (const char* heading : {"I. Introduction", "II. How To Play", "III.", "IV.", "V."})
        QVERIFY2(findBlock(document, QLatin1String(heading)).isValid(), heading);
    const QTextBlock last = lastNonEmptyBlock(document);
    QVERIFY(last.blockNumber() > findBlock(document, QStringLiteral("V.")).blockNumber());
}

void TestAboutHelp::helpReachesTheEnd() {
    showHelpWindow();
    QTextBrowser* view = helpView();
    QVERIFY(view);
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the document should be taller than the view");
    bar->setValue(bar->maximum());

    // With the bar at its end, the last line of section V lies wholly inside the view.
    const QTextBlock last = lastNonEmptyBlock(*view->document());
    QVERIFY(last.isValid());
    const QRectF box = view->document()->documentLayout()->blockBoundingRect(last);
    const int top = int(box.top()) - bar->value();
    const int bottom = int(std::ceil(box.bottom())) - bar->value();
    QVERIFY2(top >= 0 && bottom <= view->viewport()->height(),
             qPrintable(QStringLiteral("last line at %1..%2, view %3 high")
                            .arg(top)
                            .arg(bottom)
                            .arg(view->viewport()->height())));
}

void TestAboutHelp::helpSingleInstance() {
    showHelpWindow();
    QPointer<QWidget> first = helpWindow();
    QVERIFY(first);

    // Another window comes in front; showing help again brings the same window back.
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    showHelpWindow();
    QCOMPARE(helpWindow(), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    int helpWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        helpWindows += widget->objectName() == QStringLiteral("Help");
    QCOMPARE(helpWindows, 1);
}

void TestAboutHelp::helpKeepsScrollWhileOpen() {
    showHelpWindow();
    QScrollBar* bar = helpView()->verticalScrollBar();
    const int middle = bar->maximum() / 2;
    QVERIFY(middle > 0);
    bar->setValue(middle);
    showHelpWindow();
    QCOMPARE(helpView()->verticalScrollBar()->value(), middle);
}

void TestAboutHelp::helpReopensFromTheTop() {
    showHelpWindow();
    QPointer<QWidget> first = helpWindow();
    QScrollBar* bar = helpView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(bar->value() > 0);

    first->close();
    QVERIFY(!helpWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!first, "closing should destroy the help window");

    showHelpWindow();
    QTextBrowser* view = helpView();
    QVERIFY(view);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QCOMPARE(view->cursorForPosition(QPoint(4, 4)).block().blockNumber(), 0);
}

void TestAboutHelp::helpCloseThenShowAtOnce() {
    showHelpWindow();
    QPointer<QWidget> first = helpWindow();
    first->close();
    showHelpWindow();  // before the closed window's deferred deletion has run
    QPointer<QWidget> second = helpWindow();
    QVERIFY(second);
    QVERIFY(second != first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(helpWindow(), second.data());
    QVERIFY(second->isVisible());
}

void TestAboutHelp::helpEscapeKeepsItOpen() {
    showHelpWindow();
    QPointer<QWidget> help = helpWindow();
    QTest::keyClick(helpView(), Qt::Key_Escape);
    QTest::keyClick(help, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(helpWindow(), help.data());
}

// Closing the table leaves the help window open and the program running; the program ends
// when the help window, its last window, closes. Runs the application's own event loop, as
// the program does, since Qt ends it on the last window only there.
void TestAboutHelp::helpKeepsTheProgramRunning() {
    QWidget table;
    table.show();
    showHelpWindow();
    QPointer<QWidget> help = helpWindow();
    bool helpOpenAfterTable = false;
    bool fallback = false;
    QTimer::singleShot(0, &table, [&] {
        table.close();
        QTimer::singleShot(50, &table, [&] {
            helpOpenAfterTable = help && help->isVisible();
            if (help)
                help->close();
        });
    });
    QTimer::singleShot(5000, &table, [&] {
        fallback = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QVERIFY(helpOpenAfterTable);
    QVERIFY2(!fallback, "closing the help window, the last one, did not end the program");
    QVERIFY(!help);  // destroyed on closing
}

void TestAboutHelp::aboutAddressMatchesHelp() {
    AboutBox box;
    const auto address = box.findChild<QLabel*>(QStringLiteral("Label3"));
    QVERIFY(address);
    QVERIFY(address->text().endsWith(QStringLiteral("@example.org")));
    showHelpWindow();
    const QTextBlock contact = findBlock(*helpView()->document(), QStringLiteral("IV."));
    QVERIFY(contact.isValid());
    QString section;
    for (QTextBlock block = contact; block.isValid() && !block.text().startsWith("V.");
         block = block.next())
        section += block.text();
    QVERIFY2(section.contains(address->text()), qPrintable(section));
}

TARVEL_UI_TEST_MAIN(TestAboutHelp)

#include "tst_about_help.moc"
