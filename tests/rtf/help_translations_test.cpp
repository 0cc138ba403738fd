// The help document in every language: the English one's sections and look, clean text, fit.
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

#include "rtf_test_support.h"

using tarvel::test::Run;

namespace {

struct Language {
    const char* name;  // as in the resource name help_<name>.rtf
    int lcid;          // the document's \deflang
    // A stretch of its text that comes out right only if every \u escape is read as written.
    const char* sample;
};

const Language languages[] = {
    {"de", 1031, "Könige und Asse"},  {"fr", 1036, "III. Règles"},
    {"es", 3082, "I. Introducción"},  {"it", 1040, "Tarvel è un gioco di prese"},
    {"pt_BR", 1046, "I. Introdução"}, {"nl", 1043, "‘Aanvullen’"},
    {"pl", 1045, "„Oddaj lewę”"},     {"cs", 1029, "Nápověda ke hře Tarvel"},
    {"hu", 1038, "„Ütés lezárása”"},  {"ru", 1049, "«Игра|Новая игра»"},
    {"uk", 1058, "дев’яток"},         {"sv", 1053, "Hjälp för Tarvel"},
    {"ja", 1041, "［新しいゲーム］"}, {"zh_CN", 2052, "“不出”按钮"},
    {"ko", 1042, "[패스] 버튼"},      {"zh_TW", 1028, "「放棄此墩」按鈕"},
    {"tr", 1055, "“Pas” düğmesine"},  {"el", 1032, "«Πάσο»· την μπάζα"},
    {"da", 1030, "»Afgiv stik«"},     {"nb", 1044, "«Spill|Nytt spill»"},
    {"fi", 1035, "”Luovuta tikki”"},  {"bg", 1026, "бутона „Пас“"},
    {"sk", 1051, "„Vzdať štych“"},    {"ca", 1027, "«Dona la basa»"},
};

QString resourceOf(const QString& language) {
    return QStringLiteral(":/help/help_%1.rtf").arg(language);
}

QByteArray contentOf(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<QTextDocument> read(const QByteArray& rtf) {
    auto document = std::make_unique<QTextDocument>();
    tarvel::readRtf(rtf, *document);
    return document;
}

// What a paragraph looks like, without the words: each run's size, weight and leading tabs,
// a heading's numeral, and the text of bold runs below the title (the other game's name). Runs
// of body lines alike collapse into one entry, since a translation needs its own number of
// lines.
QStringList skeletonOf(const QTextDocument& document) {
    static const QRegularExpression numeral(QStringLiteral("^([IVX]+\\.)"));
    QStringList skeleton;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList parts;
        const QRegularExpressionMatch heading = numeral.match(block.text());
        if (heading.hasMatch()) {
            parts.append(heading.captured(1));
        }
        for (const Run& run : tarvel::test::runsOf(block)) {
            qsizetype tabs = 0;
            while (tabs < run.text.size() && run.text[tabs] == u'\t') {
                ++tabs;
            }
            QString part = QString::number(run.points) + (run.bold ? "b" : "");
            if (tabs > 0) {
                part += QStringLiteral(" tab×%1").arg(tabs);
            }
            if (tabs < run.text.size()) {
                part += run.bold && block != document.begin()
                            ? QStringLiteral(" '%1'").arg(run.text.mid(tabs))
                            : QStringLiteral(" text");
            } else if (run.text.isEmpty()) {
                part += QStringLiteral(" empty");
            }
            parts.append(part);
        }
        const QString entry = parts.join(QStringLiteral(" | "));
        const bool bodyLine = block.text().startsWith(u'\t');
        const QString collapsed = entry + QStringLiteral(" …");
        if (bodyLine && !skeleton.isEmpty() &&
            (skeleton.back() == entry || skeleton.back() == collapsed)) {
            skeleton.back() = collapsed;
        } else {
            skeleton.append(entry);
        }
    }
    return skeleton;
}

struct Widest {
    qreal width = 0;
    QString text;
};

// Every paragraph on one line, as wide as its words and tabs make it.
Widest widestLine(QTextDocument& document) {
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(601);  // the help view's width; nothing wraps at any width
    document.size();             // lays the document out
    Widest widest;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() != 1) {
            return {-1, block.text()};
        }
        const qreal width = layout->lineAt(0).naturalTextWidth();
        if (width > widest.width) {
            widest = {width, block.text()};
        }
    }
    return widest;
}

// A glyph index of 0 is the font's "missing" box.
QString firstMissingGlyph(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A document block's QTextLayout gives no glyph runs of its own; its lines do.
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            for (const QGlyphRun& run : layout->lineAt(i).glyphRuns()) {
                if (run.glyphIndexes().contains(0)) {
                    return block.text();
                }
            }
        }
    }
    return {};
}

QString emailAddressIn(const QString& text) {
    static const QRegularExpression address(QStringLiteral("[\\w.-]+@[\\w-]+(\\.[\\w-]+)+"));
    return address.match(text).captured();
}

}  // namespace

class HelpTranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyDocumentIsBuiltIn();
    void header_data() { languageTable(); }
    void header();
    void sameSectionsAsTheEnglish_data() { languageTable(); }
    void sameSectionsAsTheEnglish();
    void readsCleanly_data() { languageTable(); }
    void readsCleanly();
    void noEnglishLineLeft_data() { languageTable(); }
    void noEnglishLineLeft();
    void noTwoDocumentsAlike();
    void noLineWiderThanTheEnglish_data() { languageTable(); }
    void noLineWiderThanTheEnglish();
    void backTranslationQuotesTheHelp_data() { languageTable(); }
    void backTranslationQuotesTheHelp();

  private:
    static void languageTable();

    QByteArray m_english;
    QStringList m_englishSkeleton;
    QStringList m_englishBodyLines;
    QString m_englishAddress;
    Widest m_englishWidest;
};

void HelpTranslationsTest::languageTable() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("lcid");
    QTest::addColumn<QString>("sample");
    for (const Language& language : languages) {
        QTest::newRow(language.name) << QString::fromLatin1(language.name) << language.lcid
                                     << QString::fromUtf8(language.sample);
    }
}

void HelpTranslationsTest::initTestCase() {
    m_english = contentOf(QStringLiteral(":/help.rtf"));
    QVERIFY(!m_english.isEmpty());
    const auto english = read(m_english);
    m_englishSkeleton = skeletonOf(*english);
    // The English skeleton itself: five numbered sections, the name, the closing paragraph.
    QCOMPARE(m_englishSkeleton.filter(QRegularExpression(QStringLiteral("^[IVX]+\\. "))).size(), 5);
    QVERIFY(m_englishSkeleton.filter(QStringLiteral("18b 'Larkspur'")).size() == 1);
    QCOMPARE(m_englishSkeleton.back(), QStringLiteral("10 empty"));
    for (QTextBlock block = english->begin(); block.isValid(); block = block.next()) {
        if (block.text().startsWith(u'\t')) {
            m_englishBodyLines.append(block.text());
        }
    }
    m_englishAddress = emailAddressIn(tarvel::test::paragraphTexts(*english));
    QCOMPARE(m_englishAddress, QStringLiteral("tarvel@example.org"));
    m_englishWidest = widestLine(*english);
    QVERIFY(m_englishWidest.width > 0);
    qInfo("English: widest line %.2f px: %s", m_englishWidest.width,
          qPrintable(m_englishWidest.text.trimmed()));
}

// The program finds a language's document by its resource name alone.
void HelpTranslationsTest::everyDocumentIsBuiltIn() {
    QStringList expected;
    for (const Language& language : languages) {
        expected.append(QStringLiteral("help_%1.rtf").arg(language.name));
    }
    expected.sort();
    QCOMPARE(QDir(QStringLiteral(":/help")).entryList(QDir::Files, QDir::Name), expected);
}

// The English header with the language's own \deflang, in plain ASCII: no byte depends on a
// code page, so every non-ASCII character is a \u escape with one '?' for readers without
// Unicode.
void HelpTranslationsTest::header() {
    QFETCH(QString, language);
    QFETCH(int, lcid);
    const QByteArray rtf = contentOf(resourceOf(language));
    QVERIFY(!rtf.isEmpty());

    const qsizetype englishLang = m_english.indexOf("\\deflang1033");
    QVERIFY(englishLang > 0);
    const QByteArray expected = m_english.left(englishLang) + "\\deflang" +
                                QByteArray::number(lcid) + "\\pard\\plain\\f3\\fs44\\b ";
    QCOMPARE(rtf.left(expected.size()), expected);

    for (const char c : rtf) {
        QVERIFY2(static_cast<unsigned char>(c) < 0x80, "a byte outside ASCII");
    }
    QVERIFY2(!rtf.contains("\\'"), "a code-page escape");
    QVERIFY2(!rtf.contains("\\uc"), "a fallback length other than the default one");
    static const QRegularExpression unicodeWithoutFallback(QStringLiteral("\\\\u-?\\d++(?!\\?)"));
    QVERIFY(!unicodeWithoutFallback.match(QString::fromLatin1(rtf)).hasMatch());
}

void HelpTranslationsTest::sameSectionsAsTheEnglish() {
    QFETCH(QString, language);
    const auto document = read(contentOf(resourceOf(language)));
    QCOMPARE(skeletonOf(*document), m_englishSkeleton);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().alignment(), Qt::Alignment(Qt::AlignLeft));
    }
    QCOMPARE(emailAddressIn(tarvel::test::paragraphTexts(*document)), m_englishAddress);
}

// Every escape is read as written: fallbacks are all skipped, nothing is left of the markup
// and no character is replaced.
void HelpTranslationsTest::readsCleanly() {
    QFETCH(QString, language);
    QFETCH(QString, sample);
    const QByteArray rtf = contentOf(resourceOf(language));
    const QString text = tarvel::test::plainText(rtf);

    QVERIFY2(text.contains(sample), qPrintable(sample));
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    for (const QChar c : text) {
        QVERIFY2(c == u'\t' || c == u'\n' || c >= u' ', "a control character");
        QVERIFY2(c != u'\\' && c != u'{' && c != u'}', "markup read as text");
    }
    static const QRegularExpression escape(QStringLiteral("\\\\u-?\\d+\\?"));
    const qsizetype fallbacks = QString::fromLatin1(rtf).count(escape);
    QVERIFY(fallbacks > 0);
    QCOMPARE(text.count(u'?'), rtf.count('?') - fallbacks);
}

void HelpTranslationsTest::noEnglishLineLeft() {
    QFETCH(QString, language);
    const auto document = read(contentOf(resourceOf(language)));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(!m_englishBodyLines.contains(block.text()), qPrintable(block.text()));
    }
}

void HelpTranslationsTest::noTwoDocumentsAlike() {
    QHash<QByteArray, QString> seen{{m_english, QStringLiteral("English")}};
    for (const Language& language : languages) {
        const QByteArray rtf = contentOf(resourceOf(language.name));
        QVERIFY2(!seen.contains(rtf),
                 qPrintable(QStringLiteral("%1 is %2").arg(language.name, seen.value(rtf))));
        seen.insert(rtf, language.name);
    }
}

// The English lines come close to the view's width; a translated line may be as wide, no
// wider. Every character must have a glyph, or a missing font would pass as narrow boxes; the
// Japanese, Chinese and Korean ones need a CJK font (the test packages bring WenQuanYi Micro
// Hei, which has Hangul too).
void HelpTranslationsTest::noLineWiderThanTheEnglish() {
    QFETCH(QString, language);
    const auto document = read(contentOf(resourceOf(language)));
    const Widest widest = widestLine(*document);
    QVERIFY2(widest.width >= 0, qPrintable("wrapped: " + widest.text));
    const QString missing = firstMissingGlyph(*document);
    QVERIFY2(missing.isEmpty(), qPrintable("no glyph in: " + missing));
    qInfo("%s: widest line %.2f px (%.2f to spare): %s", qPrintable(language), widest.width,
          m_englishWidest.width - widest.width, qPrintable(widest.text.trimmed()));
    QVERIFY2(widest.width <= m_englishWidest.width, qPrintable(widest.text));
}

// Each language's back-translation quotes every sentence of its help as the help stands, so a
// help changed without its back-translation being read again fails here. Lines are broken by
// hand and sentences are quoted whole, so spaces and line breaks are left out of the comparison.
void HelpTranslationsTest::backTranslationQuotesTheHelp() {
    QFETCH(QString, language);
    QFile file(QStringLiteral(TARVEL_BACK_TRANSLATIONS "/%1.md").arg(language));
    if (!file.exists())
        QSKIP(qPrintable(file.fileName() + QStringLiteral(" not written yet")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    static const QRegularExpression sentence(QStringLiteral("^\\d+\\. (.+)$"),
                                             QRegularExpression::MultilineOption);
    QString quoted;
    for (const QRegularExpressionMatch& match :
         sentence.globalMatch(QString::fromUtf8(file.readAll())))
        quoted += match.captured(1);

    const auto document = read(contentOf(resourceOf(language)));
    QString body;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().startsWith(u'\t'))
            body += block.text();
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QVERIFY(!body.isEmpty());
    QCOMPARE(quoted.remove(space), body.remove(space));
}

int main(int argc, char** argv) {
    return tarvel::test::runTests<HelpTranslationsTest>(argc, argv);
}

#include "help_translations_test.moc"
