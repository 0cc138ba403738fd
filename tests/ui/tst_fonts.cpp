// Fonts whatever the desktop says: every control keeps its own font and every text fits its box,
// with the application's font and a platform theme's fonts set large, before and after the
// windows are built. A second run puts DejaVu in place of Liberation, as on a build from source.
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

#include "about_box.h"
#include "game_over_dialog.h"
#include "table_window.h"
#include "welcome_box.h"
#include "window_test_support.h"

using tarvel::testing::ModalGuard;

namespace {

const QString kLongName = QStringLiteral("Maximiliane Wolkenstein-Oberhausen von Tarvelburg");
// The classes whose fonts a platform theme sets besides the application's.
const char* const kThemedClasses[] = {"QLabel",      "QPushButton",     "QLineEdit",
                                      "QMessageBox", "QAbstractButton", "QMessageBoxLabel"};

struct Expected {
    QString family;
    qreal points;
    bool bold;
};

const Expected kInterface{QStringLiteral("MS Sans Serif"), 8, false};

// Every named control of the four windows and the font its layout gives it.
Expected expectedFont(const QString& window, const QString& control) {
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("Times New Roman");
    if (window == QLatin1String("Tarvel")) {
        if (control == QLatin1String("PlayerName") || control == QLatin1String("Label5"))
            return {sans, 13.5, true};
    } else if (window == QLatin1String("GameOver")) {
        if (control == QLatin1String("Label1"))
            return {serif, 48, true};
        if (control == QLatin1String("Label3"))
            return {serif, 36, true};
        if (control == QLatin1String("PName") || control == QLatin1String("Label2"))
            return {sans, 18, false};
        if (control == QLatin1String("P1Score") || control == QLatin1String("P2Score"))
            return {sans, 13.5, false};
    } else if (window == QLatin1String("AboutGame")) {
        if (control != QLatin1String("Label4"))
            return {sans, 9.75, true};
    }
    return kInterface;
}

bool standInsForced() {
    return !qEnvironmentVariableIsEmpty("TARVEL_TEST_DEJAVU");
}

void setDesktopFont(const QFont& font, bool themed) {
    QApplication::setFont(font);
    if (themed) {
        for (const char* name : kThemedClasses)
            QApplication::setFont(font, name);
    }
}

QFont bigDesktopFont(int points) {
    QFont font(QStringLiteral("DejaVu Sans"), points);
    font.setItalic(true);
    font.setUnderline(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return font;
}

QString describe(const QWidget* widget) {
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

// The control's font is its layout's; text drawn in it fits the control's rectangle.
void checkControl(QWidget* widget) {
    const QString where = describe(widget);
    const Expected expected = expectedFont(widget->window()->objectName(), widget->objectName());
    const QFont font = widget->font();
    QVERIFY2(font.family() == expected.family,
             qPrintable(where + QLatin1String(": ") + font.family()));
    QVERIFY2(font.bold() == expected.bold, qPrintable(where));
    QVERIFY2(!font.italic() && !font.underline() && font.letterSpacing() == 0, qPrintable(where));
    const QString drawn = QFontInfo(font).family();
    if (drawn.startsWith(QLatin1String("Liberation"))) {
        QVERIFY2(font.pointSizeF() == expected.points,
                 qPrintable(where + QStringLiteral(": %1 pt").arg(font.pointSizeF())));
    } else {
        // A wider stand-in may take a smaller size, never a larger one.
        QVERIFY2(
            font.pointSizeF() <= expected.points && font.pointSizeF() >= 0.6 * expected.points,
            qPrintable(where + QStringLiteral(": %1 pt in %2").arg(font.pointSizeF()).arg(drawn)));
    }
    const QFontMetrics metrics = widget->fontMetrics();
    QCOMPARE(metrics.height(), QFontMetrics(font).height());

    const QString overflow = QStringLiteral("%1: needs %2 x %3 in %4 x %5");
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        QVERIFY2(needed.width() <= inside.width() && metrics.ascent() <= inside.height(),
                 qPrintable(overflow.arg(where)
                                .arg(needed.width())
                                .arg(metrics.ascent())
                                .arg(inside.width())
                                .arg(inside.height())));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        QVERIFY2(label->alignment() & Qt::AlignTop, qPrintable(where));
        const QRect box = label->contentsRect();
        int width = 0;
        int baseline = metrics.ascent();  // the last line's, from the label's top
        if (label->wordWrap()) {
            const QRect text =
                metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter, label->text());
            width = text.width();
            baseline = text.height() - metrics.descent();
        } else {
            // A name too long for its label is cut; what is drawn must still fit.
            const QString shown =
                widget->objectName().endsWith(QLatin1String("Name"))
                    ? metrics.elidedText(label->text(), Qt::ElideRight, box.width())
                    : label->text();
            width = qFloor(QFontMetricsF(label->font()).horizontalAdvance(shown));
        }
        QVERIFY2(
            width <= box.width() && baseline <= box.height(),
            qPrintable(
                overflow.arg(where).arg(width).arg(baseline).arg(box.width()).arg(box.height())));
    }
}

void checkWindow(QWidget* window) {
    int checked = 0;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
            qobject_cast<QLineEdit*>(child)) {
            checkControl(child);
            if (QTest::currentTestFailed())
                return;
            ++checked;
        }
    }
    QVERIFY2(checked >= 4, qPrintable(window->objectName()));
}

struct Windows {
    tarvel::testing::SeededChance chance{3};
    tarvel::TableWindow table{chance};
    tarvel::WelcomeBox welcome;
    tarvel::AboutBox about;
    std::unique_ptr<tarvel::GameOverDialog> gameOver;

    Windows() {
        table.setPlayerName(kLongName);
        table.game().StartGame();
        gameOver = std::make_unique<tarvel::GameOverDialog>(
            tarvel::GameOverTexts{kLongName.toStdString(), "16", "16", "It's A Tie"}, &table);
    }
    // The table's controls; its menus follow the desktop, as every program's menus do.
    std::vector<QWidget*> all() {
        return {table.centralWidget(), &welcome, &about, gameOver.get()};
    }
};

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void standInsInUse();
    void desktopFontChangesNothing_data();
    void desktopFontChangesNothing();
    void resultsFit_data();
    void resultsFit();
    void messageBoxKeepsTheInterfaceFont();

  private:
    QFont m_appFont;
};

void FontsTest::init() {
    m_appFont = QApplication::font();
}

void FontsTest::cleanup() {
    setDesktopFont(m_appFont, true);
}

// The faces that are actually drawn: Liberation where it is installed, DejaVu when forced.
void FontsTest::standInsInUse() {
    const QString sans = QFontInfo(tarvel::sansFont(18)).family();
    const QString serif = QFontInfo(tarvel::serifFont(48, true)).family();
    if (standInsForced()) {
        QCOMPARE(sans, QStringLiteral("DejaVu Sans"));
        QCOMPARE(serif, QStringLiteral("DejaVu Serif"));
    } else if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        QCOMPARE(sans, QStringLiteral("Liberation Sans"));
        QCOMPARE(serif, QStringLiteral("Liberation Serif"));
    } else {
        QSKIP("Liberation is not installed");
    }
}

void FontsTest::desktopFontChangesNothing_data() {
    QTest::addColumn<bool>("themed");
    QTest::newRow("application font") << false;
    QTest::newRow("platform theme fonts") << true;
}

void FontsTest::desktopFontChangesNothing() {
    QFETCH(bool, themed);
    // Before the windows are built, as a theme sets it at start-up...
    setDesktopFont(bigDesktopFont(20), themed);
    Windows windows;
    for (QWidget* window : windows.all()) {
        checkWindow(window);
        if (QTest::currentTestFailed())
            return;
    }
    // ...and after, as when the desktop's setting changes while Tarvel runs.
    setDesktopFont(bigDesktopFont(28), themed);
    for (QWidget* window : windows.all()) {
        checkWindow(window);
        if (QTest::currentTestFailed())
            return;
    }
}

void FontsTest::resultsFit_data() {
    QTest::addColumn<QString>("result");
    QTest::newRow("win") << "You win!";
    QTest::newRow("loss") << "I win!";
    QTest::newRow("tie") << "It's A Tie";
}

void FontsTest::resultsFit() {
    QFETCH(QString, result);
    setDesktopFont(bigDesktopFont(20), true);
    QWidget parent;
    tarvel::GameOverDialog dialog({"Ann", "0", "16", result.toStdString()}, &parent);
    checkWindow(&dialog);
}

void FontsTest::messageBoxKeepsTheInterfaceFont() {
    setDesktopFont(bigDesktopFont(20), true);
    tarvel::WelcomeBox box;
    bool seen = false;
    ModalGuard guard;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (message) {
                seen = true;
                QCOMPARE(message->font(), tarvel::interfaceFont());
                for (QLabel* child : message->findChildren<QLabel*>()) {
                    if (!child->text().isEmpty())
                        QCOMPARE(child->font(), tarvel::interfaceFont());
                }
                message->button(QMessageBox::Ok)->click();
            }
            box.reject();
        });
        box.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    box.exec();
    QVERIFY(!guard.fired());
    QVERIFY(seen);
}

// Like the other window tests' main, with DejaVu in place of Liberation when asked.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tarvel::setUpFonts();
    if (standInsForced()) {
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::removeSubstitutions(QStringLiteral("Times New Roman"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("DejaVu Serif"));
    }
    FontsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
