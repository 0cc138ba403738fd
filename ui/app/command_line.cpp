// Tarvel's options, read with QCommandLineParser; a wrong argument is named in one line.
#include "app/command_line.h"

#include <QApplication>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/message_hold.h"
#include "desktop/translations.h"

namespace tarvel {

namespace {

// Qt's own options: what a Qt Widgets program on Linux takes out of its arguments as its
// application starts, with the name of each one's value. Qt reads them as "-name" or "--name";
// those of the X11 platform are read by that platform only.
struct QtOption {
    const char* name;
    const char* value;  // nullptr for an option without one
    bool x11;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]", false},
    {"platformpluginpath", "path", false},
    {"platformtheme", "theme", false},
    {"plugin", "plugin", false},
    {"qwindowgeometry", "geometry", false},
    {"qwindowicon", "icon", false},
    {"qwindowtitle", "title", false},
    {"reverse", nullptr, false},
    {"session", "session", false},
    {"testability", nullptr, false},
    {"style", "style", false},
    {"stylesheet", "stylesheet", false},
    {"widgetcount", nullptr, false},
    {"qmljsdebugger", "value", false},
    {"display", "display", true},
    {"name", "name", true},
    {"visual", "id", true},
    {"nograb", nullptr, true},
    {"dograb", nullptr, true},
    {"geometry", "geometry", true},
    {"icon", "icon", true},
    {"title", "title", true},
};

// The argument as it was typed, "--bogus" for the unknown option "bogus".
QString typedAs(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.sliced(1)) {
        const QString bare = argument.section(QLatin1Char('='), 0, 0);
        if (bare.startsWith(QLatin1Char('-')) &&
            bare.sliced(bare.startsWith(u"--") ? 2 : 1) == name)
            return argument;
    }
    return name;
}

// The parser's texts are taken in the language installed when it is made. Qt's options are
// known to it, so that they name no mistake, and left out of the help: --help-all lists them in
// Qt's own words.
void setUp(QCommandLineParser& parser) {
    //: Printed by "tarvel --help" in a terminal, under the line of usage.
    parser.setApplicationDescription(QCoreApplication::translate(
        "tarvel::CommandLine", "A card game of tricks for one player against the computer."));
    // One name after one dash, as in Qt's own options ("-platform"): "-bogus" is one unknown
    // option, not five letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QLatin1String(qt.name), QString(),
                                  qt.value ? QLatin1String(qt.value) : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The mistake in the arguments, if there is one, said in one line on standard error.
bool refused(const QCommandLineParser& parser, const QStringList& arguments, bool parsed) {
    QString wrong;
    if (!parsed) {
        wrong = parser.unknownOptionNames().isEmpty()
                    ? parser.errorText()
                    : QStringLiteral("unknown option '%1'")
                          .arg(typedAs(arguments, parser.unknownOptionNames().constFirst()));
    } else if (!parser.positionalArguments().isEmpty()) {
        wrong = QStringLiteral("unexpected argument '%1'")
                    .arg(parser.positionalArguments().constFirst());
    }
    if (wrong.isEmpty())
        return false;
    const QString program = QFileInfo(arguments.constFirst()).fileName();
    // Qt's error texts are sentences; here they follow "tarvel: ".
    if (wrong.endsWith(QLatin1Char('.')))
        wrong.chop(1);
    wrong[0] = wrong[0].toLower();
    QTextStream(stderr) << program << ": " << wrong << " (see '" << program << " --help')"
                        << Qt::endl;
    return true;
}

bool helpAsked(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// Prints the help in the desktop's language, as the game would speak it, and ends the program
// (Qt's --help and --help-all do); the lines on standard error above stay English. Needs the
// application.
void showHelp(const QStringList& arguments) {
    installTranslations();
    QCommandLineParser translated;
    setUp(translated);
    translated.process(arguments);
}

// The help needs an application: its texts are translated, and --help-all lists Qt's options
// as Qt's application gives them. This is the only one the process makes, on the offscreen
// platform, in place of a -platform of the player's (Qt takes the last one given), and the
// program ends with it. Its messages stay held: the help is all it prints.
void showHelpWithoutDisplay(int argc, char* argv[], const QStringList& arguments) {
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::vector<char*> kept{argv[0], platformOption, offscreen};
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            ++i;
        else
            kept.push_back(argv[i]);
    }
    int count = static_cast<int>(kept.size());
    kept.push_back(nullptr);
    holdStartMessages();
    const QApplication offscreenApp(count, kept.data());
    showHelp(arguments);
}

}  // namespace

std::optional<int> answerCommandLineFirst(int argc, char* argv[]) {
    if (argc < 2)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    setUp(parser);
    if (refused(parser, arguments, parser.parse(arguments)))
        return 2;
    // An option that only the X11 platform reads is for that platform to read first.
    if (std::any_of(std::begin(kQtOptions), std::end(kQtOptions), [&](const QtOption& qt) {
            return qt.x11 && parser.isSet(QLatin1String(qt.name));
        }))
        return std::nullopt;
    if (helpAsked(parser)) {
        showHelpWithoutDisplay(argc, argv, arguments);
        return EXIT_SUCCESS;
    }
    // Known to parse: Qt answers --version here and ends the program.
    parser.process(arguments);
    return std::nullopt;
}

std::optional<int> answerCommandLine() {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return std::nullopt;
    QCommandLineParser parser;
    setUp(parser);
    if (refused(parser, arguments, parser.parse(arguments)))
        return 2;
    if (helpAsked(parser)) {
        showHelp(arguments);
        return EXIT_SUCCESS;
    }
    parser.process(arguments);
    return std::nullopt;
}

}  // namespace tarvel
