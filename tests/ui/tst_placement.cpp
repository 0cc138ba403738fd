// Windows on the screen: the least move that fits a window's frame, and the windows that use it.
#include <QScreen>

#include "desktop/placement.h"
#include "window_test_support.h"
#include "windows/about_box.h"
#include "windows/game_over_dialog.h"
#include "windows/help_window.h"
#include "windows/table_window.h"
#include "windows/welcome_box.h"

using tarvel::fitInto;

class PlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void leastMove_data();
    void leastMove();
    void windows_data();
    void windows();
};

void PlacementTest::leastMove_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1024, 600);
    QTest::newRow("fits: stays") << QRect(163, 155, 579, 437) << screen << QPoint(163, 155);
    QTest::newRow("fits exactly") << QRect(0, 0, 1024, 600) << screen << QPoint(0, 0);
    QTest::newRow("touches the right edge") << QRect(445, 0, 579, 100) << screen << QPoint(445, 0);
    QTest::newRow("11 px low") << QRect(163, 155, 579, 456) << screen << QPoint(163, 144);
    QTest::newRow("off the right") << QRect(900, 10, 200, 100) << screen << QPoint(824, 10);
    QTest::newRow("off right and bottom")
        << QRect(500, 400, 600, 300) << screen << QPoint(424, 300);
    QTest::newRow("off the left and top") << QRect(-20, -5, 100, 100) << screen << QPoint(0, 0);
    // A panel along the top leaves the area below it.
    QTest::newRow("under a top panel")
        << QRect(163, 10, 579, 437) << QRect(0, 30, 1024, 570) << QPoint(163, 30);
    QTest::newRow("second screen, off its right")
        << QRect(2200, 100, 300, 200) << QRect(1024, 0, 1280, 1024) << QPoint(2004, 100);
    // Larger than the area: the top-left corner stays on the screen.
    QTest::newRow("too wide") << QRect(163, 155, 1158, 300) << QRect(0, 0, 640, 512)
                              << QPoint(0, 155);
    QTest::newRow("too tall and off the bottom")
        << QRect(163, 155, 500, 900) << QRect(0, 0, 640, 512) << QPoint(140, 0);
    QTest::newRow("too large both ways")
        << QRect(326, 310, 1158, 874) << QRect(0, 0, 640, 480) << QPoint(0, 0);
}

void PlacementTest::leastMove() {
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(fitInto(frame, area), expected);
}

void PlacementTest::windows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("table") << "table" << QPoint(163, 155);
    QTest::newRow("welcome") << "welcome" << QPoint(281, 278);
    QTest::newRow("game over") << "game over" << QPoint(256, 251);
    QTest::newRow("about") << "about" << QPoint(338, 240);
    QTest::newRow("help") << "help" << QPoint(127, 161);
}

// On the usual test screen every window keeps its place; on a 640 x 480 one (the second run of
// this test) each is moved just far enough for its whole frame to be on the screen.
void PlacementTest::windows() {
    QFETCH(QString, window);
    QFETCH(QPoint, place);
    tarvel::test::SeededChance chance(1);
    tarvel::TableWindow table(chance);
    std::unique_ptr<QWidget> owned;
    QWidget* shown = nullptr;
    if (window == QLatin1String("table")) {
        shown = &table;
    } else if (window == QLatin1String("welcome")) {
        owned = std::make_unique<tarvel::WelcomeBox>();
    } else if (window == QLatin1String("game over")) {
        owned = std::make_unique<tarvel::GameOverDialog>(
            tarvel::GameOverTexts{"Ann", "9", "7", tarvel::GameResult::PlayerWins}, &table);
    } else if (window == QLatin1String("about")) {
        owned = std::make_unique<tarvel::AboutBox>();
    } else {
        tarvel::showHelpWindow();
        shown = tarvel::helpWindow();
    }
    if (owned)
        shown = owned.get();
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QRect area = shown->screen()->availableGeometry();
    const QRect frame = shown->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    // Not moved at all along an axis on which the window fits; else flush with the far edge.
    if (place.x() + frame.width() <= area.right() + 1)
        QCOMPARE(frame.x(), place.x());
    else
        QCOMPARE(frame.right(), area.right());
    if (place.y() + frame.height() <= area.bottom() + 1)
        QCOMPARE(frame.y(), place.y());
    else
        QCOMPARE(frame.bottom(), area.bottom());
    qInfo("%s on %dx%d: frame at %d,%d", qPrintable(window), area.width(), area.height(), frame.x(),
          frame.y());
    shown->close();
}

TARVEL_UI_TEST_MAIN(PlacementTest)
#include "tst_placement.moc"
