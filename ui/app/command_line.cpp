// Tarvel's options, read with QCommandLineParser; a wrong argument is named in one line.
#include "app/command_line.h"

#include <QApplication>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "desktop/translations.h"

namespace tarvel {

namespace {

// The options that Qt's X11 platform takes out of the arguments when it starts (the other
// platforms take none): on the offscreen platform they are still there, and name no mistake.
const QList<QCommandLineOption>& x11PlatformOptions() {
    static const QList<QCommandLineOption> options = [] {
        QList<QCommandLineOption> list{
            QCommandLineOption(QStringLiteral("display"), QString(), QStringLiteral("display")),
            QCommandLineOption(QStringLiteral("name"), QString(), QStringLiteral("name")),
            QCommandLineOption(QStringLiteral("visual"), QString(), QStringLiteral("id")),
            QCommandLineOption(QStringLiteral("nograb")),
            QCommandLineOption(QStringLiteral("dograb")),
        };
        for (QCommandLineOption& option : list)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        return list;
    }();
    return options;
}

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

enum class Stage { BeforePlatform, AfterPlatform };

// The parser's texts are taken in the language installed when it is made.
void setUp(QCommandLineParser& parser, Stage stage) {
    //: Printed by "tarvel --help" in a terminal, under the line of usage.
    parser.setApplicationDescription(QCoreApplication::translate(
        "tarvel::CommandLine", "A card game of tricks for one player against the computer."));
    // One name after one dash, as in Qt's own options ("-platform"): "-bogus" is one unknown
    // option, not five letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    if (stage == Stage::BeforePlatform)
        parser.addOptions(x11PlatformOptions());
}

std::optional<int> answer(Stage stage) {
    QCommandLineParser parser;
    setUp(parser, stage);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return std::nullopt;
    QString wrong;
    if (!parser.parse(arguments)) {
        wrong = parser.unknownOptionNames().isEmpty()
                    ? parser.errorText()
                    : QStringLiteral("unknown option '%1'")
                          .arg(typedAs(arguments, parser.unknownOptionNames().constFirst()));
    } else if (!parser.positionalArguments().isEmpty()) {
        wrong = QStringLiteral("unexpected argument '%1'")
                    .arg(parser.positionalArguments().constFirst());
    }
    if (!wrong.isEmpty()) {
        const QString program = QFileInfo(arguments.constFirst()).fileName();
        // Qt's error texts are sentences; here they follow "tarvel: ".
        if (wrong.endsWith(QLatin1Char('.')))
            wrong.chop(1);
        wrong[0] = wrong[0].toLower();
        QTextStream(stderr) << program << ": " << wrong << " (see '" << program << " --help')"
                            << Qt::endl;
        return 2;
    }
    const QList<QCommandLineOption>& x11 = x11PlatformOptions();
    if (stage == Stage::BeforePlatform &&
        std::any_of(x11.begin(), x11.end(), [&](const QCommandLineOption& option) {
            return parser.isSet(option.names().constFirst());
        }))
        return std::nullopt;  // for the X11 platform to read first
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // The help in the desktop's language, as the game would speak it; the lines on
        // standard error above stay English.
        installTranslations();
        QCommandLineParser translated;
        setUp(translated, stage);
        translated.process(arguments);
    }
    // Known to parse: Qt answers --help, --help-all and --version here and ends the program.
    parser.process(arguments);
    return std::nullopt;
}

// Qt's warnings from the offscreen platform say nothing about the command line.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

std::optional<int> answerCommandLineFirst(int argc, char* argv[]) {
    if (argc < 2)
        return std::nullopt;
    // The offscreen platform, in place of a -platform of the player's (Qt takes the last one
    // given); a -platform without a name after it is left for the parser to name.
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::vector<char*> arguments{argv[0], platformOption, offscreen};
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            ++i;
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    std::optional<int> status;
    {
        const QApplication offscreenApp(count, arguments.data());
        qInstallMessageHandler(previous);
        status = answer(Stage::BeforePlatform);
    }
    return status;
}

std::optional<int> answerCommandLine() {
    return answer(Stage::AfterPlatform);
}

}  // namespace tarvel
