// Tarvel's options, read with QCommandLineParser; a wrong argument is named in one line.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace tarvel {

namespace {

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

}  // namespace

std::optional<int> answerCommandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A card game of tricks for one player against the computer."));
    // One name after one dash, as in Qt's own options ("-platform"): "-bogus" is one unknown
    // option, not five letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();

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
    // Known to parse: Qt answers --help, --help-all and --version here and ends the program.
    parser.process(arguments);
    return std::nullopt;
}

}  // namespace tarvel
