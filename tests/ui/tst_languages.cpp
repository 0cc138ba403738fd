// Tarvel in the desktop's language: the catalog chosen from the environment as Qt reads it,
// English for C, POSIX, English and languages without a catalog, Qt's own texts following, the
// help document of the language, and access keys unique in every menu and window.
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <memory>

#include "desktop/application_setup.h"
#include "desktop/translations.h"
#include "rtf/rtf_reader.h"
#include "window_test_support.h"
#include "windows/about_box.h"
#include "windows/card_names.h"
#include "windows/game_over_dialog.h"
#include "windows/help_window.h"
#include "windows/picture_box.h"
#include "windows/table_window.h"
#include "windows/welcome_box.h"

namespace {

const char* const kPrintTexts = "--print-texts";
const char* const kPrintFaces = "--print-faces";

// The languages Tarvel has catalogs for, as their files name them.
QStringList catalogLanguages() {
    QStringList languages;
    // entryList() sorts by name unless told otherwise, and everyLanguageBuiltIn() compares the
    // result with a list in that order.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")});
    // sliced(7) drops "tarvel_" and chopped(3) drops ".qm", so "tarvel_pt_BR.qm" gives "pt_BR". A
    // catalog with another prefix length would yield a wrong name.
    for (const QString& file : files)
        languages << file.sliced(7).chopped(3);  // "tarvel_pt_BR.qm"
    return languages;
}

// An empty name means English throughout these tests and is passed on as the C locale.
void useLanguage(const QString& language) {
    tarvel::installTranslations(language.isEmpty() ? QLocale::c() : QLocale(language));
}

// For a window itself both names are the same, as in "Help.Help: Tarvel Help". The prefixes are
// part of what the tests match, so renaming an object breaks the literal lines in
// chosenFromTheEnvironment().
QString line(const QWidget* widget, const QString& text) {
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName() +
           QLatin1String(": ") + text;
}

// What each window says, one "Window.Control: text" a line, built in the installed language.
QStringList windowTexts() {
    QStringList texts;
    const auto addWindow = [&texts](QWidget* window) {
        texts << line(window, window->windowTitle());
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << line(label, label->text());
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << line(button, button->text());
    };
    tarvel::test::SeededChance chance{5};
    tarvel::TableWindow table(chance);
    table.setPlayerName(QStringLiteral("Ann"));
    table.game().StartGame();
    addWindow(&table);
    for (QAction* title : table.menuBar()->actions()) {
        texts << line(title->menu(), title->text());
        for (const QAction* item : title->menu()->actions()) {
            if (!item->isSeparator())
                texts << line(title->menu(), item->text());
        }
    }
    for (int box = 1; box <= tarvel::kPictureBoxes; ++box)
        texts << line(table.pictureBox(box), table.pictureBox(box)->accessibleName());

    tarvel::WelcomeBox welcome;
    addWindow(&welcome);
    auto* name = welcome.findChild<QLineEdit*>();
    texts << line(name, name->accessibleName());
    // Qt's own texts: the text box's context menu.
    const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator())
            texts << line(name, item->text());
    }

    tarvel::AboutBox about;
    addWindow(&about);
    for (const tarvel::GameResult result :
         {tarvel::GameResult::PlayerWins, tarvel::GameResult::ComputerWins,
          tarvel::GameResult::Tie}) {
        tarvel::GameOverDialog dialog({"Ann", "9", "7", result}, &table);
        addWindow(&dialog);
    }

    tarvel::showHelpWindow();
    QWidget* help = tarvel::helpWindow();
    texts << line(help, help->windowTitle());
    texts << line(help, help->findChild<QTextBrowser*>()->document()->firstBlock().text());
    help->close();
    return texts;
}

// The faces that draw a text's letters in a font.
QSet<QString> facesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

// Two lines: the faces that draw the windows' texts in their own fonts, and those that draw the
// same texts in the layout's faces with Qt's own fallback for the letters those lack; each
// without the layout's faces.
QStringList windowFaces() {
    tarvel::test::SeededChance chance{5};
    tarvel::TableWindow table(chance);
    tarvel::WelcomeBox welcome;
    tarvel::AboutBox about;
    tarvel::GameOverDialog gameOver({"Ann", "9", "7", tarvel::GameResult::Tie}, &table);
    const QSet<QString> layout{tarvel::test::layoutFace(QStringLiteral("MS Sans Serif")),
                               tarvel::test::layoutFace(QStringLiteral("Times New Roman"))};
    QSet<QString> drawn;
    QSet<QString> fallback;
    const auto add = [&](const QString& text, const QFont& font) {
        drawn |= facesDrawing(text, font);
        QFont own(tarvel::test::layoutFace(font.styleHint() == QFont::Serif
                                               ? QStringLiteral("Times New Roman")
                                               : QStringLiteral("MS Sans Serif")));
        own.setPointSizeF(font.pointSizeF());
        own.setBold(font.bold());
        fallback |= facesDrawing(text, own);
    };
    for (QWidget* window : std::initializer_list<QWidget*>{&table, &welcome, &about, &gameOver}) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            add(label->text(), label->font());
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            add(button->text(), button->font());
    }
    const auto line = [&layout](QSet<QString> faces) {
        faces -= layout;
        QStringList sorted(faces.cbegin(), faces.cend());
        sorted.sort();
        return sorted.join(QLatin1Char(','));
    };
    return {line(drawn), line(fallback)};
}

// Built once, on the first call, which also leaves English installed. A caller that wants another
// language's texts must therefore collect them before calling this, or install that language again
// afterwards.
const QStringList& englishTexts() {
    static const QStringList english = [] {
        useLanguage({});
        return windowTexts();
    }();
    return english;
}

// The mnemonics of a set of texts, with the texts that share one.
QStringList sharedKeys(const QStringList& texts) {
    QMap<QString, QStringList> byKey;
    for (const QString& text : texts) {
        // "&Game" and "ゲーム(&G)" both give Alt+G; a text without a mnemonic gives an empty sequence
        // and is passed over. With "&Game" and "&Go" the result is the one entry "Alt+G: &Game,
        // &Go".
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key.toString()] << text;
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it->size() > 1)
            shared << it.key() + QLatin1String(": ") + it->join(QLatin1String(", "));
    }
    return shared;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void everyLanguageBuiltIn();
    void chosenFromTheEnvironment_data();
    void chosenFromTheEnvironment();
    void accessKeysUnique_data();
    void accessKeysUnique();
    void resultsTranslated_data();
    void resultsTranslated();
    void fontconfigFaceKept_data();
    void fontconfigFaceKept();
    void helpDocumentOfTheLanguage_data();
    void helpDocumentOfTheLanguage();
    void countsInEveryLanguage_data();
    void countsInEveryLanguage();
    void helpNamesTheControls_data();
    void helpNamesTheControls();
};

// Installed translations belong to the whole application, so English is restored even after a
// failed row, before the next one starts.
void LanguagesTest::cleanup() {
    useLanguage({});
}

void LanguagesTest::everyLanguageBuiltIn() {
    const QStringList expected{
        QStringLiteral("bg"), QStringLiteral("ca"),    QStringLiteral("cs"),
        QStringLiteral("da"), QStringLiteral("de"),    QStringLiteral("el"),
        QStringLiteral("es"), QStringLiteral("fi"),    QStringLiteral("fr"),
        QStringLiteral("hu"), QStringLiteral("it"),    QStringLiteral("ja"),
        QStringLiteral("ko"), QStringLiteral("nb"),    QStringLiteral("nl"),
        QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ru"),
        QStringLiteral("sk"), QStringLiteral("sv"),    QStringLiteral("tr"),
        QStringLiteral("uk"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};
    QCOMPARE(catalogLanguages(), expected);
    // Each one is taken for its own locale, and changes what the windows say.
    for (const QString& language : expected) {
        QCOMPARE(tarvel::installTranslations(QLocale(language)), language);
        QCOMPARE(tarvel::shownLanguage(), language);
        const QStringList texts = windowTexts();
        QCOMPARE(texts.size(), englishTexts().size());
        QVERIFY2(texts != englishTexts(), qPrintable(language));
    }
}

void LanguagesTest::chosenFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");  // empty for English
    QTest::addColumn<QString>("gameMenu");
    QTest::addColumn<bool>("qtTranslated");  // Debian has Qt's catalog for the language

    const QString english = QStringLiteral("&Game");
    QTest::newRow("de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                           << "&Spiel" << true;
    QTest::newRow("ja_JP") << QStringList{"LANG=ja_JP.UTF-8"} << "ja"
                           << "ゲーム(&G)" << true;
    QTest::newRow("pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                           << "&Jogo" << true;
    QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN"
                           << "游戏(&G)" << true;
    QTest::newRow("ko_KR") << QStringList{"LANG=ko_KR.UTF-8"} << "ko"
                           << "게임(&G)" << true;
    QTest::newRow("zh_TW") << QStringList{"LANG=zh_TW.UTF-8"} << "zh_TW"
                           << "遊戲(&G)" << true;
    QTest::newRow("tr_TR") << QStringList{"LANG=tr_TR.UTF-8"} << "tr"
                           << "&Oyun" << true;
    QTest::newRow("el_GR, no Qt catalog") << QStringList{"LANG=el_GR.UTF-8"} << "el"
                                          << "&Παιχνίδι" << false;
    QTest::newRow("bg_BG") << QStringList{"LANG=bg_BG.UTF-8"} << "bg"
                           << "&Игра" << true;
    QTest::newRow("de_AT, by its language") << QStringList{"LANG=de_AT.UTF-8"} << "de"
                                            << "&Spiel" << true;
    QTest::newRow("da_DK") << QStringList{"LANG=da_DK.UTF-8"} << "da"
                           << "&Spil" << true;
    QTest::newRow("fi_FI") << QStringList{"LANG=fi_FI.UTF-8"} << "fi"
                           << "&Peli" << true;
    QTest::newRow("sk_SK") << QStringList{"LANG=sk_SK.UTF-8"} << "sk"
                           << "&Hra" << true;
    QTest::newRow("ca_ES") << QStringList{"LANG=ca_ES.UTF-8"} << "ca"
                           << "&Joc" << true;
    QTest::newRow("sv_SE, no Qt catalog") << QStringList{"LANG=sv_SE.UTF-8"} << "sv"
                                          << "&Spel" << false;
    // Norwegian Bokmål, however the desktop names it. Debian has Qt's texts in Nynorsk only,
    // which a Bokmål window does not mix in; a Nynorsk desktop has Bokmål only if it lists it.
    QTest::newRow("nb_NO, no Qt catalog") << QStringList{"LANG=nb_NO.UTF-8"} << "nb"
                                          << "&Spill" << false;
    QTest::newRow("no_NO, Norwegian") << QStringList{"LANG=no_NO.UTF-8"} << "nb"
                                      << "&Spill" << false;
    QTest::newRow("LANGUAGE=nb") << QStringList{"LANGUAGE=nb", "LANG=C.UTF-8"} << "nb"
                                 << "&Spill" << false;
    QTest::newRow("LANGUAGE=nb:no") << QStringList{"LANGUAGE=nb:no", "LANG=nb_NO.UTF-8"} << "nb"
                                    << "&Spill" << false;
    QTest::newRow("nn_NO, Nynorsk alone")
        << QStringList{"LANG=nn_NO.UTF-8"} << "" << english << false;
    QTest::newRow("LANGUAGE=nn:no") << QStringList{"LANGUAGE=nn:no", "LANG=nn_NO.UTF-8"} << "nb"
                                    << "&Spill" << false;
    QTest::newRow("C") << QStringList{"LANG=C"} << "" << english << false;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "" << english << false;
    QTest::newRow("nothing set") << QStringList{} << "" << english << false;
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << "" << english << false;
    QTest::newRow("unknown language") << QStringList{"LANG=xx_YY.UTF-8"} << "" << english << false;
    QTest::newRow("no catalog (Thai)") << QStringList{"LANG=th_TH.UTF-8"} << "" << english << false;
    QTest::newRow("LC_ALL=POSIX over LANG")
        << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << "" << english << false;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=ru_RU.UTF-8", "LANG=de_DE.UTF-8"} << "ru"
        << "&Игра" << true;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=uk_UA.UTF-8", "LANG=de_DE.UTF-8"} << "uk"
        << "&Гра" << true;
    QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"} << "fr"
                                    << "&Jeu" << true;
    QTest::newRow("LANGUAGE past a language without catalog")
        << QStringList{"LANGUAGE=eo:pl", "LANG=pl_PL.UTF-8"} << "pl"
        << "&Gra" << true;
    QTest::newRow("LANGUAGE English first")
        << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << "" << english << false;
}

// The program's own start in a child process with the given environment, against the same
// windows built here with the language installed directly.
void LanguagesTest::chosenFromTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, gameMenu);
    QFETCH(bool, qtTranslated);

    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    // The inherited locale variables have to go, or the machine's own settings would decide rows
    // that leave them unset. keys() returns a separate list, so removing entries does not disturb
    // the loop.
    for (const QString& key : system.keys()) {
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANG") ||
            key == QLatin1String("LANGUAGE"))
            system.remove(key);
    }
    // "LANG=de_DE.UTF-8" is split into "LANG" and "de_DE.UTF-8"; the second section runs to the
    // end, so a value may itself contain "=".
    for (const QString& setting : environment)
        system.insert(setting.section(QLatin1Char('='), 0, 0),
                      setting.section(QLatin1Char('='), 1));
    system.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(system);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintTexts)});
    // Also false if the child could not be started, not only after a minute without an end.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Skipping empty parts drops the piece after the final newline. A window text containing a
    // newline would be split into several entries here and no longer match windowTexts().
    const QStringList shown = QString::fromUtf8(child.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // Checked against a literal from the row, independent of any list built in this process.
    QVERIFY(shown.contains(QLatin1String("GameMenu.GameMenu: ") + gameMenu));
    if (language.isEmpty()) {
        QCOMPARE(shown, englishTexts());
        // Today's English, character for character.
        for (const char* text :
             {"Tarvel.Command1: &End Trick", "Tarvel.Command2: &Draw Cards",
              "Tarvel.Label5: Computer Player",
              "WelcomeBox.Label1: Welcome to the Tarvel card game.",
              "WelcomeBox.Label2: What is your name?", "GameOver.Label3: It's A Tie",
              "AboutGame.Label1: Tarvel Version 1.0", "Tarvel.Picture17: No trick winner shown",
              "Help.Help: Tarvel Help"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), text);
    } else {
        // The language must be installed again here, since cleanup() or englishTexts() has left
        // English in place.
        QCOMPARE(tarvel::installTranslations(QLocale(language)), language);
        QCOMPARE(shown, windowTexts());
    }
    // Qt's own texts, the text box's menu, in the language where Debian has Qt's catalog.
    const auto qtTexts = [](const QStringList& texts) {
        return texts.filter(QRegularExpression(QStringLiteral("^WelcomeBox.Text1: .*\\t")));
    };
    // Without a minimum, two empty lists would compare equal and the rows expecting no Qt
    // translation would pass with nothing checked.
    QVERIFY(qtTexts(shown).size() >= 4);
    // For "de" the menus differ, true against true; for "sv" they are equal, false against false.
    // Rows with true need Qt's own catalogs on the machine.
    QCOMPARE(qtTexts(shown) != qtTexts(englishTexts()), qtTranslated);
}

void LanguagesTest::accessKeysUnique_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : catalogLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Alt with a letter reaches one thing only: in the table window its menus and buttons, in each
// menu its items, in each dialog its buttons.
void LanguagesTest::accessKeysUnique() {
    QFETCH(QString, language);
    useLanguage(language);
    tarvel::test::SeededChance chance{5};
    tarvel::TableWindow table(chance);
    tarvel::WelcomeBox welcome;
    tarvel::AboutBox about;
    tarvel::GameOverDialog gameOver({"Ann", "9", "7", tarvel::GameResult::PlayerWins}, &table);

    QStringList faults;
    QStringList tableKeys;
    int keys = 0;
    for (QAction* title : table.menuBar()->actions()) {
        tableKeys << title->text();
        QStringList items;
        for (const QAction* item : title->menu()->actions()) {
            if (!item->isSeparator())
                items << item->text();
        }
        faults << sharedKeys(items);
        keys += static_cast<int>(items.size());
    }
    // The game-over dialog is a child of the table, but not among its controls.
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{table.centralWidget(), &welcome, &about, &gameOver}) {
        QStringList texts = dialog == table.centralWidget() ? tableKeys : QStringList();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text();
        faults << sharedKeys(texts);
        for (const QString& text : texts)
            keys += QKeySequence::mnemonic(text).isEmpty() ? 0 : 1;
    }
    // Two menus, four items, two buttons of the table and the game-over dialog's Ok.
    QVERIFY(keys >= 9);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n   "))));
}

void LanguagesTest::resultsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : catalogLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The engine says who won; each of the three results reaches the player in the catalog's words,
// none of them left in English.
void LanguagesTest::resultsTranslated() {
    QFETCH(QString, language);
    QWidget table;
    QStringList english;
    for (const tarvel::GameResult result :
         {tarvel::GameResult::PlayerWins, tarvel::GameResult::ComputerWins,
          tarvel::GameResult::Tie}) {
        tarvel::GameOverDialog dialog({"Ann", "9", "7", result}, &table);
        english << dialog.findChild<QLabel*>(QStringLiteral("Label3"))->text();
    }
    QCOMPARE(english, (QStringList{"You win!", "I win!", "It's A Tie"}));
    useLanguage(language);
    int i = 0;
    for (const tarvel::GameResult result :
         {tarvel::GameResult::PlayerWins, tarvel::GameResult::ComputerWins,
          tarvel::GameResult::Tie}) {
        tarvel::GameOverDialog dialog({"Ann", "9", "7", result}, &table);
        const QString shown = dialog.findChild<QLabel*>(QStringLiteral("Label3"))->text();
        QVERIFY2(shown != english[i++], qPrintable(shown));
    }
}

void LanguagesTest::fontconfigFaceKept_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : catalogLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Where the layout's faces lack a language's letters, the windows name fontconfig's face for
// the language rather than leave Qt to sort every font for it: the letters are drawn by the
// faces Qt's own fallback would have drawn them in, on a desktop in that language (fontconfig
// takes its default language from the environment, so each runs in a process of its own).
void LanguagesTest::fontconfigFaceKept() {
    QFETCH(QString, language);
    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString& key : system.keys()) {
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANGUAGE"))
            system.remove(key);
    }
    system.insert(QStringLiteral("LANG"), language + QLatin1String(".UTF-8"));
    system.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(system);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintFaces)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList faces =
        QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(faces.size() >= 2);
    QCOMPARE(faces[0], faces[1]);
}

void LanguagesTest::helpDocumentOfTheLanguage_data() {
    // The same rows: English as an empty name, then each built-in catalog.
    accessKeysUnique_data();
}

// The help window shows the document of the language its texts are in: every language has
// one, built in beside the English one.
void LanguagesTest::helpDocumentOfTheLanguage() {
    QFETCH(QString, language);
    useLanguage(language);
    // "pt_BR" leads to ":/help/help_pt_BR.rtf".
    const QString own = language.isEmpty() ? QStringLiteral(":/help.rtf")
                                           : QStringLiteral(":/help/help_%1.rtf").arg(language);
    QFile file(own);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument expected;
    tarvel::readRtf(file.readAll(), expected);
    // An empty document would match an empty help window and hide a failure to read it.
    QVERIFY(!expected.isEmpty());

    tarvel::showHelpWindow();
    QWidget* help = tarvel::helpWindow();
    QVERIFY(help);
    const QString shown = help->findChild<QTextBrowser*>()->toPlainText();
    // Closed before the comparison, because a failing QCOMPARE leaves the function at once and the
    // window would stay open.
    help->close();
    QCOMPARE(shown, expected.toPlainText());
}

void LanguagesTest::countsInEveryLanguage_data() {
    accessKeysUnique_data();
}

// A text that counts is one source with each language's plural forms: every number of backs
// reads with its number in the language's own words, and English as it always has.
void LanguagesTest::countsInEveryLanguage() {
    QFETCH(QString, language);
    const auto spoken = [](int backs) {
        return tarvel::computerPlace(true, backs, "B 34.dat").name;
    };
    useLanguage({});
    const QStringList english{spoken(1), spoken(2), spoken(3), spoken(4)};
    QCOMPARE(english, (QStringList{QStringLiteral("Computer's hand: 1 card"),
                                   QStringLiteral("Computer's hand: 2 cards"),
                                   QStringLiteral("Computer's hand: 3 cards"),
                                   QStringLiteral("Computer's hand: 4 cards")}));
    useLanguage(language);
    for (int backs = 1; backs <= 4; ++backs) {
        const QString text = spoken(backs);
        QVERIFY2(text.contains(QString::number(backs)) && !text.contains(QLatin1String("%n")) &&
                     !text.contains(QLatin1String("(s)")),
                 qPrintable(text));
        if (!language.isEmpty())
            QVERIFY2(text != english[backs - 1], qPrintable(text));
    }
}

void LanguagesTest::helpNamesTheControls_data() {
    accessKeysUnique_data();
}

// The help tells the player to click End Trick and Draw Cards and to choose Game, New Game: it
// must name them as the table shows them, or a button renamed in a catalog leaves the help
// sending the player to a button that is not there. Lines are broken by hand, so spaces and
// line breaks are left out of the comparison.
void LanguagesTest::helpNamesTheControls() {
    QFETCH(QString, language);
    useLanguage(language);
    tarvel::test::SeededChance chance{5};
    tarvel::TableWindow table(chance);
    const QMenu* game = table.menuBar()->actions().value(0)->menu();
    QVERIFY(game);
    const QStringList shown{table.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
                            table.findChild<QPushButton*>(QStringLiteral("Command2"))->text(),
                            game->title(), game->actions().value(0)->text()};

    static const QRegularExpression space(QStringLiteral("\\s+"));
    // "&End Trick", or "パス(&E)" where the key is not a letter of the word.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$|&(?=.)"));
    QFile file(language.isEmpty() ? QStringLiteral(":/help.rtf")
                                  : QStringLiteral(":/help/help_%1.rtf").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument help;
    tarvel::readRtf(file.readAll(), help);
    const QString text = help.toPlainText().remove(space);
    for (QString name : shown) {
        name.remove(accessKey).remove(space);
        QVERIFY(!name.isEmpty());
        QVERIFY2(text.contains(name), qPrintable(name));
    }
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tarvel::setUpApplication();
    tarvel::setUpFonts();
    if (argc == 2 && qstrcmp(argv[1], kPrintFaces) == 0) {
        tarvel::installTranslations();
        QTextStream(stdout) << windowFaces().join(QLatin1Char('\n')) << Qt::endl;
        return 0;
    }
    if (argc == 2 && qstrcmp(argv[1], kPrintTexts) == 0) {
        // As the program starts: the language the environment gives.
        tarvel::installTranslations();
        QTextStream(stdout) << windowTexts().join(QLatin1Char('\n')) << Qt::endl;
        return 0;
    }
    LanguagesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
