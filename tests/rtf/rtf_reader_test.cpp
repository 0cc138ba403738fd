// The RTF reader: text, escapes, Unicode, destinations, formatting and hostile input.
#include <QColor>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "rtf_test_support.h"

using tarvel::test::plainText;

namespace {

// Test rows take a plain char literal as a QString by themselves, but not a char16_t one, so such
// texts are converted here to match the column's type.
QString u16(QStringView text) {
    return text.toString();
}

// A byte string with its NUL bytes.
template <std::size_t size>
QByteArray bytes(const char (&text)[size]) {
    // The array's size counts the terminating NUL, which is left off: "a\0b" has size 4 and gives
    // 3 bytes. Built from the pointer alone, the array would end at the first NUL.
    return QByteArray(text, size - 1);
}

// The format of the first occurrence of `text` in the document.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text) {
    const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
    // Text that is not found yields a format with no properties, which would satisfy a check that
    // a property is absent. Tests making such checks therefore compare the document's whole text
    // first.
    if (found.isNull()) {
        return {};
    }
    QTextCursor cursor(found);
    // A cursor's charFormat() is that of the character before it, so it is set just after the
    // first matching character. At the start itself it would usually report the preceding text's
    // format.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

}  // namespace

// Feeds small RTF strings to the reader and checks the resulting document. The text and hostile
// input tests compare plain text only; the format tests read into a QTextDocument and ask
// formatOf() about a probe word, or look at single blocks. Each data-driven test gets its rows
// from the function of the same name ending in _data. No state is kept between tests.
class RtfReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void text_data();
    void text();
    void characterFormat_data();
    void characterFormat();
    void fontTable();
    void colourTable();
    void paragraphMarks();
    void alignment();
    void tabStops();
    void replacesContent();
    void hostileInput_data();
    void hostileInput();
    void absurdNumbers();
    void randomBytes_data();
    void randomBytes();
};

// Each row pairs a piece of RTF with the plain text it must give. Raw strings keep the backslashes
// as the reader sees them; ordinary literals are used where real line breaks or tabs are needed.
void RtfReaderTest::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The mark after "two" ends that paragraph without opening another, so the text has one line
    // break and not two.
    QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 one\par two\par})") << "one\ntwo";
    QTest::newRow("text after the last mark") << QByteArray(R"({\rtf1 a\par b})") << "a\nb";
    QTest::newRow("empty paragraphs") << QByteArray(R"({\rtf1 a\par\par\par b})") << "a\n\n\nb";
    QTest::newRow("no rtf header") << QByteArray("just text") << "just text";
    // Of the two spaces, the first only ends the control word \par and the second is text.
    QTest::newRow("delimiting space") << QByteArray(R"({\rtf1 a\par  b})") << "a\n b";
    QTest::newRow("source line breaks") << QByteArray("{\\rtf1 a\nb\r\nc\rd}") << "abcd";
    // A backslash before a line break acts as \par. The pair \r\n must count as one break, or an
    // empty paragraph would appear between b and c.
    QTest::newRow("backslash line break") << QByteArray("{\\rtf1 a\\\nb\\\r\nc}") << "a\nb\nc";
    QTest::newRow("tab word and tab byte") << QByteArray("{\\rtf1 a\\tab b\tc}") << "a\tb\tc";
    // \line breaks the line inside the paragraph, so it becomes U+2028 and not a new block.
    QTest::newRow("line") << QByteArray(R"({\rtf1 a\line b})") << u16(u"a\u2028b");
    QTest::newRow("literal braces and backslash")
        << QByteArray(R"({\rtf1 \{x\}\\y})") << QString(R"({x}\y)");
    // 80, 93 and 94 are the euro sign and curly quotes in Windows-1252 but control codes in
    // Latin-1. 8D has no character there, hence the replacement character.
    QTest::newRow("hex escapes, Windows-1252")
        << QByteArray(R"({\rtf1\ansi caf\'e9 \'80\'93q\'94 \'8D})") << u16(u"café €“q” \uFFFD");
    QTest::newRow("control symbols")
        << QByteArray(R"({\rtf1 a\~b\_c\-d\|e})") << u16(u"a\u00A0b\u2011c\u00ADde");
    QTest::newRow("named characters")
        << QByteArray(R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})")
        << u16(u"—–•‘’“”");
    QTest::newRow("unicode with fallback")
        << QByteArray(R"({\rtf1 \u8364?x \u233\'e9y})") << u16(u"€x éy");
    // The parameter is a signed 16-bit number, so 65536 is added to a negative one: -3951 becomes
    // 61585, which is F091 in hexadecimal.
    QTest::newRow("negative unicode") << QByteArray(R"({\rtf1 \u-3951?})") << u16(u"\uF091");
    QTest::newRow("uc2 skips two") << QByteArray(R"({\rtf1\uc2 \u8364??x})") << u16(u"€x");
    QTest::newRow("uc0 skips none") << QByteArray(R"({\rtf1\uc0 \u8364 x})") << u16(u"€x");
    // Inside the group three characters, "abc", are skipped and d stays. After it the default of
    // one is back, so only the '?' is skipped and e stays.
    QTest::newRow("uc is scoped to its group")
        << QByteArray(R"({\rtf1 {\uc3\u8364 abcd}\u8364?e})") << u16(u"€d€e");
    // The two units are \'80 and \par, so the skipped \par makes no paragraph break either.
    QTest::newRow("fallback skip counts a control word")
        << QByteArray(R"({\rtf1\uc2 \u8364\'80\par x})") << u16(u"€x");
    // Five units are asked for but the group ends after two. The rest of the count is dropped,
    // otherwise "cd" would vanish.
    QTest::newRow("fallback skip ends with the group")
        << QByteArray(R"({\rtf1 {\uc5\u8364 ab}cd})") << u16(u"€cd");
    // -10179 and -8704 are D83D and DE00 after adding 65536, the two halves of U+1F600. The
    // fallback '?' between them must not keep them from being joined.
    QTest::newRow("surrogate pair")
        << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << u16(u"\U0001F600");
    // 55357 is a high half with no low one next to it, and 56832 a low half with no high one
    // before it; each turns into a replacement character.
    QTest::newRow("lone surrogates")
        << QByteArray(R"({\rtf1 \u55357?a\u56832?b})") << u16(u"\uFFFDa\uFFFDb");
    // 64976 is U+FDD0, a noncharacter that QTextDocument uses for its own frame marks, so it must
    // not get in as text. Codes 0 and 7 are dropped without a replacement.
    QTest::newRow("structural characters")
        << QByteArray(R"({\rtf1\uc0 a\u64976 b\u0 c\u7 d})") << u16(u"a\uFFFDbcd");
    QTest::newRow("ignorable destination")
        << QByteArray(R"({\rtf1 {\*\unknown hidden {nested} text}shown})") << "shown";
    QTest::newRow("known destinations")
        << QByteArray(
               R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\header H}body})")
        << "body";
    QTest::newRow("field result shown, instruction not")
        << QByteArray(R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})") << "link";
    // A minus belongs to a control word only when digits follow: "-5" is taken as the parameter of
    // \bar, while \zz ends before "-d", which is text.
    QTest::newRow("unknown control words and parameters")
        << QByteArray(R"({\rtf1 \foo123 a\bar-5b\qux c\zz-d})") << "abc-d";
    // A destination lasts until its group closes. At the top level there is no group to close, so
    // obeying \info there would hide the whole document.
    QTest::newRow("destination outside any group is ignored")
        << QByteArray(R"(\info a{\rtf1 b})") << "ab";
}

void RtfReaderTest::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plainText(rtf), text);
}

void RtfReaderTest::characterFormat_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<qreal>("points");

    // Each letter stands right after one change, so a probe of a single letter tests that change.
    // Probes must occur once, since formatOf() looks at the first match.
    const QByteArray mixed = R"({\rtf1 a\b b\b0 c\i d\i0\ul e\ulnone f\ul g\ul0 h\fs40 i\plain j})";
    QTest::newRow("default") << mixed << "a" << false << false << false << 12.0;
    QTest::newRow("bold") << mixed << "b" << true << false << false << 12.0;
    QTest::newRow("bold off") << mixed << "c" << false << false << false << 12.0;
    QTest::newRow("italic") << mixed << "d" << false << true << false << 12.0;
    QTest::newRow("underline") << mixed << "e" << false << false << true << 12.0;
    QTest::newRow("ulnone") << mixed << "f" << false << false << false << 12.0;
    QTest::newRow("ul0") << mixed << "h" << false << false << false << 12.0;
    QTest::newRow("half points") << mixed << "i" << false << false << false << 20.0;
    QTest::newRow("plain resets") << mixed << "j" << false << false << false << 12.0;

    // Shows the format being saved at an opening brace and restored at the closing one: z loses
    // only bold, w has it back at 25 points, and v returns to the plain 15.
    const QByteArray groups = R"({\rtf1\fs30 x{\b\i\fs50 y{\b0 z}w}v})";
    QTest::newRow("outer") << groups << "x" << false << false << false << 15.0;
    QTest::newRow("inner group") << groups << "y" << true << true << false << 25.0;
    QTest::newRow("nested group") << groups << "z" << false << true << false << 25.0;
    QTest::newRow("restored by group end") << groups << "w" << true << true << false << 25.0;
    QTest::newRow("restored to outer") << groups << "v" << false << false << false << 15.0;
    // Without a number \fs means the default size, 12 points, and does not leave the 30 points set
    // just before.
    QTest::newRow("fs without parameter")
        << QByteArray(R"({\rtf1\fs60\fs k})") << "k" << false << false << false << 12.0;
}

void RtfReaderTest::characterFormat() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, probe);
    QTextDocument document;
    tarvel::readRtf(rtf, document);
    const QTextCharFormat format = formatOf(document, probe);
    QVERIFY(format.isValid());
    // QTEST compares the value with the current row's column of the given name.
    QTEST(format.fontWeight() == QFont::Bold, "bold");
    QTEST(format.fontItalic(), "italic");
    QTEST(format.fontUnderline(), "underline");
    QTEST(format.fontPointSize(), "points");
}

void RtfReaderTest::fontTable() {
    QTextDocument document;
    // The table mixes entries in their own groups with bare ones ended by a semicolon, a hex
    // escape in a name, and nested \panose and \falt groups that must not leak into the names.
    // \deff1 makes Times New Roman the font of text before any \f.
    tarvel::readRtf(R"({\rtf1\ansi\deff1{\fonttbl{\f0\fnil MS Sans Serif;})"
                    R"({\f1\froman\fcharset0{\*\panose 02020603050405020304}Times New Roman;})"
                    R"(\f2\fmodern Courier New;\f3\fswiss Caf\'e9 Sans;\f4\fnil Odd{\*\falt X};})"
                    R"(default \f0 zero \f2 two \f3 three \f4 four \f9 nine})",
                    document);
    QCOMPARE(document.toPlainText(), QStringLiteral("default zero two three four nine"));

    const auto families = [&](const QString& probe) {
        return formatOf(document, probe).fontFamilies().toStringList();
    };
    // The substitutes follow the kind of face, here \froman, and end in a generic family name.
    QCOMPARE(families("default"),
             QStringList({"Times New Roman", "Liberation Serif", "DejaVu Serif", "serif"}));
    QCOMPARE(families("zero"),
             QStringList({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "sans-serif"}));
    QCOMPARE(families("two").value(1), QStringLiteral("Liberation Mono"));
    QCOMPARE(families("three"),
             QStringList({u16(u"Café Sans"), "Liberation Sans", "DejaVu Sans", "sans-serif"}));
    // Like MS Sans Serif this font is declared \fnil, but here no substitutes are expected, and
    // the X from \falt must not show up either.
    QCOMPARE(families("four"), QStringList({"Odd"}));
    QCOMPARE(formatOf(document, "two").fontStyleHint(), QFont::TypeWriter);
    // A font number missing from the table leaves the view's own font.
    QVERIFY(!formatOf(document, "nine").hasProperty(QTextFormat::FontFamilies));
}

void RtfReaderTest::colourTable() {
    QTextDocument document;
    // The semicolon right after \colortbl makes entry 0 an empty one, meaning the automatic
    // colour, so the first colour given is \cf1. The blue of 300 is beyond the range and must be
    // cut to 255.
    tarvel::readRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue300;})"
                    R"(auto \cf1 red \cf2 blue \cf0 zero \cf7 seven})",
                    document);
    QCOMPARE(document.toPlainText(), QStringLiteral("auto red blue zero seven"));
    QVERIFY(!formatOf(document, "auto").hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(formatOf(document, "red").foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatOf(document, "blue").foreground().color(), QColor(0, 0, 255));
    QVERIFY(!formatOf(document, "zero").hasProperty(QTextFormat::ForegroundBrush));
    // An index past the end of the table sets no colour; it neither keeps the blue in force before
    // nor falls back to black.
    QVERIFY(!formatOf(document, "seven").hasProperty(QTextFormat::ForegroundBrush));
}

// A paragraph mark carries the format in force where it stands, which is all an empty
// paragraph has; the final mark makes no empty paragraph after it.
void RtfReaderTest::paragraphMarks() {
    QTextDocument document;
    // Four marks give four blocks. x itself is written at 18 points, but the size changes to 15
    // before its mark, so block 2 must report 15.
    tarvel::readRtf(R"({\rtf1\fs44\b Title\par\par\b0\fs36 x\fs30\par\fs20\par})", document);
    QCOMPARE(document.blockCount(), 4);
    const auto mark = [&](int block) {
        const QTextCharFormat format = document.findBlockByNumber(block).charFormat();
        return std::pair(format.fontPointSize(), format.fontWeight() == QFont::Bold);
    };
    QCOMPARE(mark(0), std::pair(22.0, true));
    QVERIFY(document.findBlockByNumber(1).text().isEmpty());
    QCOMPARE(mark(1), std::pair(22.0, true));
    QCOMPARE(mark(2), std::pair(15.0, false));
    QVERIFY(document.lastBlock().text().isEmpty());
    QCOMPARE(mark(3), std::pair(10.0, false));

    // A QTextDocument keeps at least one block, so 1 is the count of an empty one. Reusing the
    // document also shows that the four earlier blocks are gone.
    tarvel::readRtf(R"({\rtf1 })", document);
    QCOMPARE(document.blockCount(), 1);
    QVERIFY(document.isEmpty());
}

void RtfReaderTest::alignment() {
    QTextDocument document;
    // Alignment is taken when the paragraph ends, so \qr after the word "right" still applies to
    // it. \pard goes back to left, and the \qj set inside the group is over before x.
    tarvel::readRtf(R"({\rtf1\qc centred\par right\qr\par\pard left\par{\qj justified\par}x})",
                    document);
    QCOMPARE(document.blockCount(), 5);
    QCOMPARE(document.findBlockByNumber(0).blockFormat().alignment(),
             Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(document.findBlockByNumber(1).blockFormat().alignment(),
             Qt::Alignment(Qt::AlignRight));
    QCOMPARE(document.findBlockByNumber(2).blockFormat().alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(document.findBlockByNumber(3).blockFormat().alignment(),
             Qt::Alignment(Qt::AlignJustify));
    QCOMPARE(document.findBlockByNumber(4).blockFormat().alignment(), Qt::Alignment(Qt::AlignLeft));
}

void RtfReaderTest::tabStops() {
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    QTextDocument document;
    tarvel::readRtf(R"({\rtf1\deftab1440 a})", document);
    // 1440 twips are one inch, so the distance equals the screen's dots per inch.
    QCOMPARE(document.defaultTextOption().tabStopDistance(), dpi);
    tarvel::readRtf(R"({\rtf1 a})", document);
    // The same document is read into again, so an inch left over from the first reading would show
    // here. Without \deftab the distance is 720 twips, and a \deftab of 0 counts as none.
    QCOMPARE(document.defaultTextOption().tabStopDistance(), dpi / 2);
    tarvel::readRtf(R"({\rtf1\deftab0 a})", document);
    QCOMPARE(document.defaultTextOption().tabStopDistance(), dpi / 2);
}

void RtfReaderTest::replacesContent() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("old\ntext"));
    QVERIFY(document.isUndoRedoEnabled());
    tarvel::readRtf(R"({\rtf1 new})", document);
    QCOMPARE(document.toPlainText(), QStringLiteral("new"));
    // Undo stays switched on as it was before, yet nothing can be undone, so the old text cannot
    // be brought back.
    QVERIFY(document.isUndoRedoEnabled());
    QVERIFY(!document.isUndoAvailable());
}

void RtfReaderTest::hostileInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    const auto repeated = [](const char* piece, int times) {
        return QByteArray(piece).repeated(times);
    };
    QTest::newRow("extra closing braces") << QByteArray(R"({\rtf1 a}}}}b}})") << "ab";
    QTest::newRow("leading closing braces") << QByteArray(R"(}}{\rtf1 a})") << "a";
    QTest::newRow("missing closing braces") << QByteArray(R"({\rtf1{{{\b a\par b)") << "a\nb";
    // The braces go far past the nesting depth that is kept, so "deep" is dropped, while "after"
    // shows again once they are closed. The sheer number also rules out a reader that uses up the
    // call stack with one call for each group.
    QTest::newRow("100000 nested groups, closed")
        << QByteArray(R"({\rtf1 before)") + repeated("{", 100000) + "deep" + repeated("}", 100000) +
               "after}"
        << "beforeafter";
    QTest::newRow("100000 nested groups, never closed")
        << QByteArray(R"({\rtf1 kept)") + repeated("{", 100000) + "lost"
        << "kept";
    // Marks the exact limit: text at depth 256 is kept, so a and c appear, and the group around b
    // is number 257 and is ignored.
    QTest::newRow("deepest kept group") << repeated("{", 256) + "a{b}c" + repeated("}", 256) + "d"
                                        << "acd";
    QTest::newRow("state restored after ignored groups")
        << QByteArray(R"({\rtf1{\b)") + repeated("{", 300) + R"(\b0)" + repeated("}", 300) + "x}y}"
        << "xy";
    QTest::newRow("truncated hex at the end") << QByteArray(R"({\rtf1 ok\'4)") << "ok";
    // A single hex digit is dropped along with its escape, but the x after it is text. In the
    // second escape the brace is not swallowed and still closes the group.
    QTest::newRow("truncated hex before text") << QByteArray(R"({\rtf1 a\'4xb\'})") << "axb";
    // With no hex digit at all only the backslash and quote are dropped, and "g1" is read as text.
    QTest::newRow("hex with bad digits") << QByteArray(R"({\rtf1 a\'g1b})") << "ag1b";
    QTest::newRow("lone backslash at the end") << QByteArray(R"({\rtf1 end\)") << "end";
    QTest::newRow("control word at the very end") << QByteArray(R"({\rtf1 end\par)") << "end";
    // The word ends before the minus, so the minus is text and the space after it is kept as well.
    QTest::newRow("minus without digits") << QByteArray(R"({\rtf1 \fs- x})") << "- x";
    // NUL bytes are dropped wherever they stand: in text, right after a backslash, and inside a
    // hex escape.
    QTest::newRow("NUL bytes") << bytes("{\\rtf1 a\0b\\\0c\\'\0d}") << "abcd";
    QTest::newRow("NUL only") << QByteArray(64, '\0') << "";
    QTest::newRow("unicode far out of range")
        << QByteArray(R"({\rtf1 a\u-99999999?b})") << u16(u"a\uFFFDb");
    // 65536 must not wrap round to 0, which would be dropped silently. The second number does not
    // fit 32 bits and has to give a replacement character too.
    QTest::newRow("unicode above 16 bits")
        << QByteArray(R"({\rtf1 a\u65536?b\u99999999999?c})") << u16(u"a\uFFFDb\uFFFDc");
    QTest::newRow("huge uc swallows only its group")
        << QByteArray(R"({\rtf1 {\uc2147483647\u65 rest of the group}after})") << "Aafter";
    QTest::newRow("uc beyond 32 bits") << QByteArray(R"({\rtf1 {\uc99999999999\u65 x}y})") << "Ay";
    // A negative count skips nothing, so x is kept.
    QTest::newRow("negative uc") << QByteArray(R"({\rtf1\uc-5\u65 x})") << "Ax";
    // A control word of 1048576 letters is read as one unknown word, and the space after it only
    // delimits it.
    QTest::newRow("long control word") << QByteArray("{\\rtf1 a\\") + repeated("x", 1 << 20) + " b}"
                                       << "ab";
    QTest::newRow("long parameter") << QByteArray("{\\rtf1 a\\fs") + repeated("9", 1 << 20) + " b}"
                                    << "ab";
    QTest::newRow("many paragraphs") << QByteArray("{\\rtf1 ") + repeated("\\par ", 100000) + "end}"
                                     << QString(100000, u'\n') + "end";
    QTest::newRow("font table without end") << QByteArray(R"({\rtf1{\fonttbl{\f0 A;}{\f1 B)") << "";
    // 1002 groups are open after the thousand entries, and 999 braces leave three. The next two
    // close the last entry and the table, so " t" is ordinary text in the outer group.
    QTest::newRow("font table flood")
        << QByteArray(R"({\rtf1{\fonttbl)") + repeated(R"({\f7 )", 1000) + repeated("}", 999) +
               R"(;}} t})"
        << " t";
}

void RtfReaderTest::hostileInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(plainText(rtf), text);
}

void RtfReaderTest::absurdNumbers() {
    QTextDocument document;
    // The numbers do not fit 64 bits, or 32 in the case of \deftab, so the reader has to limit
    // them without wrapping round and changing their sign.
    tarvel::readRtf(R"({\rtf1 \fs99999999999999999999 big\fs-99999999999999999999 small)"
                    R"(\f99999999999999999999 \cf-99999999999999999999 \deftab99999999999 x})",
                    document);
    QCOMPARE(document.toPlainText(), QStringLiteral("bigsmallx"));
    // Sizes are held between 1 and 1638 points.
    QCOMPARE(formatOf(document, "big").fontPointSize(), 1638.0);
    QCOMPARE(formatOf(document, "small").fontPointSize(), 1.0);
    QVERIFY(!formatOf(document, "x").hasProperty(QTextFormat::ForegroundBrush));
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    // The tab distance is limited to ten inches.
    QCOMPARE(document.defaultTextOption().tabStopDistance(), 10 * dpi);
}

void RtfReaderTest::randomBytes_data() {
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("any byte") << QByteArray() << 1u;
    QTest::newRow("any byte, another seed") << QByteArray() << 2u;
    QTest::newRow("rtf alphabet") << bytes("\\{}'*-uc0123456789abfsparlinetx ;\n\0") << 3u;
    QTest::newRow("rtf alphabet, another seed")
        << bytes("\\{}'*-uc0123456789abfsparlinetx ;\n\0") << 4u;
}

// Whatever follows a complete document cannot undo what was already read.
void RtfReaderTest::randomBytes() {
    QFETCH(QByteArray, alphabet);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QByteArray rtf = R"({\rtf1\ansi start\par})";
    // The length of the intact start is kept so that the limit at the end counts only the random
    // bytes.
    const qsizetype prefix = rtf.size();
    for (int i = 0; i < 1 << 16; ++i) {
        const quint32 value = random.generate();
        // Without an alphabet the low eight bits of the number are the byte; otherwise the
        // remainder picks a character from it.
        rtf.append(alphabet.isEmpty() ? char(value)
                                      : alphabet[qsizetype(value % quint32(alphabet.size()))]);
    }
    QTextDocument document;
    tarvel::readRtf(rtf, document);
    QVERIFY2(document.toPlainText().startsWith(QStringLiteral("start\n")),
             qPrintable(QStringLiteral("seed %1").arg(seed)));
    // Each random byte may add at most one character. The 8 leaves room for the five letters of
    // "start", its paragraph break and the closing separator that characterCount() includes, 7 in
    // all.
    QVERIFY(document.characterCount() <= rtf.size() - prefix + 8);
}

int main(int argc, char** argv) {
    return tarvel::test::runTests<RtfReaderTest>(argc, argv);
}

#include "rtf_reader_test.moc"
