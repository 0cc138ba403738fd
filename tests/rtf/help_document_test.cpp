// The built-in help document: its paragraphs, texts, sizes, bold runs and fonts.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "rtf_test_support.h"

using tarvel::test::Run;
using Runs = QList<Run>;

namespace {

// Sizes are in points, as fontPointSize() reports them. RTF's \fs counts half-points, so 22 here
// is \fs44 in the file and 18 is \fs36.
constexpr qreal heading = 22;
constexpr qreal body = 18;

Runs title(const QString& text) {
    return {{text, heading, true}};
}
Runs headingLine(const QString& text) {
    return {{text, heading, false}};
}
// The first body line of a section: its tab is still in the heading's size.
Runs firstBodyLine(const QString& text) {
    // Two runs, because runsOf() merges neighbours only when size and weight both match, and 22
    // differs from 18.
    return {{"\t", heading, false}, {text, body, false}};
}
// Tab and text share one format, so runsOf() returns them merged; listing them as two runs here
// would fail the comparison.
Runs bodyLine(const QString& text) {
    return {{"\t" + text, body, false}};
}
// Matches the single textless run that runsOf() makes from the paragraph mark's format, so size
// and weight are checked even where there is nothing to see.
Runs empty(qreal points, bool bold = false) {
    return {{QString(), points, bold}};
}

}  // namespace

// The tests share one document, which initTestCase() fills and the others just read, so none of
// them depends on another having run.
class HelpDocumentTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this slot first and, if it fails, skips the tests, so they never see an
    // unfilled document.
    void initTestCase();
    void hasFortyOneParagraphs();
    void paragraph_data();
    void paragraph();
    void everyRunIsTimesNewRoman();
    void tabStopsEveryHalfInch();

  private:
    QTextDocument m_document;
};

void HelpDocumentTest::initTestCase() {
    QFile file(QStringLiteral(TARVEL_HELP_RTF));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray rtf = file.readAll();
    // Checked on the raw bytes, before parsing. \deftab720 is 720 twips of 1440 to the inch, the
    // half inch that tabStopsEveryHalfInch() expects.
    QVERIFY(rtf.startsWith(R"({\rtf1\ansi\deff0\deftab720{\fonttbl)"));
    QVERIFY(rtf.contains(R"(\deflang1033)"));
    QVERIFY(rtf.contains(R"({\colortbl\red0\green0\blue0;})"));
    tarvel::readRtf(rtf, m_document);
}

void HelpDocumentTest::hasFortyOneParagraphs() {
    QCOMPARE(m_document.blockCount(), 41);
}

void HelpDocumentTest::paragraph_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Runs>("runs");

    // In document order, since a row's position is the paragraph number it is compared with.
    const QList<Runs> paragraphs = {
        title("Tarvel Help"),
        empty(heading, true),
        headingLine("I. Introduction"),
        firstBodyLine("Tarvel is a trick based game in which the object is to"),
        bodyLine("get the most points at the end of the game. The deck"),
        bodyLine("consists of 7s, 8s , 9s, 10s , jacks, queens, kings, and"),
        bodyLine("aces. Point cards are 10s, queens, kings, and aces."),
        empty(body),
        headingLine("II. How To Play"),
        firstBodyLine("To put a card down you click on the card. In certain"),
        bodyLine("circumstances you could end the trick early by"),
        bodyLine("clicking on the End Trick button. An arrow in the"),
        bodyLine("corner shows who won the trick. At the end of a"),
        bodyLine("trick, you can draw cards by clicking on the Draw"),
        bodyLine("Cards button. At the end of the game click on the"),
        bodyLine("Game|New Game menu to start a new game."),
        empty(body),
        {{"III.", body, false}, {" Rules", heading, false}},
        firstBodyLine("The player who starts the trick can put any card down."),
        bodyLine("The next player can try to win the trick by putting"),
        bodyLine("down a card of equal value or a seven. In that case it"),
        bodyLine("becomes the next player's turn to try to win the trick."),
        bodyLine("Turns can switch eight times (that's when both players"),
        bodyLine("run out of cards). If a player fails to put down a card"),
        bodyLine("of equal value or a seven, the other player wins the"),
        bodyLine("trick. The player who wins the trick starts the next"),
        bodyLine("one.\t(If the trick won, does not have point cards it"),
        bodyLine("is not worth anything). The game ends when your"),
        bodyLine("hand is empty at the end of a trick."),
        empty(body),
        headingLine("IV. Contact"),
        firstBodyLine("Questions about the game, or found an error in it?"),
        bodyLine("Send an e-mail to tarvel@example.org."),
        empty(body),
        headingLine("V. Coming Soon"),
        {{"\t", heading, false},
         {"Larkspur", body, true},
         {", a patience game from the maker of Tarvel,", body, false}},
        bodyLine("\t\tis on its way. Build the four suits up"),
        bodyLine("\t\tfrom the seven to the ace with the same"),
        bodyLine("\t\t32-card deck. Look for it at the address"),
        bodyLine("\t\tabove."),
        empty(10),
    };
    // hasFortyOneParagraphs() counts the document and this counts the table; without both, a
    // paragraph missing from the table could go unchecked.
    QCOMPARE(paragraphs.size(), 41);
    for (int i = 0; i < paragraphs.size(); ++i) {
        QTest::addRow("paragraph %d", i + 1) << i + 1 << paragraphs[i];
    }
}

void HelpDocumentTest::paragraph() {
    QFETCH(int, number);
    QFETCH(Runs, runs);
    // Rows count from 1 and blocks from 0. A number past the end gives an invalid block, which the
    // next line catches.
    const QTextBlock block = m_document.findBlockByNumber(number - 1);
    QVERIFY(block.isValid());
    QString text;
    for (const Run& run : runs) {
        text += run.text;
    }
    // The words are compared first, so a wrong text is reported apart from a wrong format.
    QCOMPARE(block.text(), text);
    // Compared as strings so that a failure prints readable runs, such as [\t 22] [Tarvel is 18].
    QCOMPARE(tarvel::test::describe(tarvel::test::runsOf(block)), tarvel::test::describe(runs));
    QCOMPARE(block.blockFormat().alignment(), Qt::Alignment(Qt::AlignLeft));
}

void HelpDocumentTest::everyRunIsTimesNewRoman() {
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        // An empty paragraph has no fragments for the inner loop to visit, so its font can be
        // checked only through the paragraph mark.
        const QStringList markFamilies = block.charFormat().fontFamilies().toStringList();
        // value(0) gives an empty string for an empty list, so a format without families fails the
        // comparison instead of reading out of range.
        QCOMPARE(markFamilies.value(0), QStringLiteral("Times New Roman"));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList families = it.fragment().charFormat().fontFamilies().toStringList();
            QCOMPARE(families.value(0), QStringLiteral("Times New Roman"));
            QVERIFY2(families.contains(QStringLiteral("Liberation Serif")),
                     qPrintable(families.join(u',')));
        }
    }
    // Where the face itself is missing, the metric-compatible stand-in is the one shown.
    const QFont font = m_document.begin().begin().fragment().charFormat().font();
    // Which fonts are installed depends on the machine; the substitution can be seen only when the
    // first is absent and the second present.
    if (!QFontDatabase::families().contains(QStringLiteral("Times New Roman")) &&
        QFontDatabase::families().contains(QStringLiteral("Liberation Serif"))) {
        // QFontInfo tells which font was really matched, whereas QFont would just repeat the
        // requested family.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
    }
}

void HelpDocumentTest::tabStopsEveryHalfInch() {
    // Tab stops are in pixels: at 96 dots per inch the expected distance is 48.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    QCOMPARE(m_document.defaultTextOption().tabStopDistance(), dpi / 2);
}

// runTests() creates the QGuiApplication before the test object, whose document and screen query
// rely on it.
int main(int argc, char** argv) {
    return tarvel::test::runTests<HelpDocumentTest>(argc, argv);
}

#include "help_document_test.moc"
