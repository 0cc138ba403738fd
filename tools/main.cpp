// tarvel-draw: draws the pictures, checks the committed ones, and makes a contact sheet.
#include "picture_set.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Exit status is 0 for success, 1 for a failed action and 2 when no action was asked for.
int main(int argc, char* argv[]) {
    // Everything is painted on images, so no window system is needed.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws Tarvel's card pictures, icons and logo.");
    parser.addHelpOption();
    const QCommandLineOption write("write", "Draw every picture into <folder>.", "folder");
    const QCommandLineOption check(
        "check", "Check that the pictures in <folder> match what is drawn now.", "folder");
    const QCommandLineOption sheet("sheet", "Write a contact sheet of the table pictures.", "file");
    const QCommandLineOption scale("scale", "Contact sheet scale, 1 or 2.", "factor", "1");
    parser.addOptions({write, check, sheet, scale});
    // Ends the program itself after --help or an unknown option.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The actions are tried in this order and the first one set wins, so --write together with
    // --check only writes. Write errors go to stderr, while the check's report goes to stdout.
    if (parser.isSet(write))
        return tarvel::draw::writeAll(parser.value(write), err) ? 0 : 1;
    if (parser.isSet(check))
        return tarvel::draw::checkAll(parser.value(check), out) == 0 ? 0 : 1;
    if (parser.isSet(sheet)) {
        // Anything but exactly "2" counts as 1, without a message.
        const qreal factor = parser.value(scale) == "2" ? 2.0 : 1.0;
        if (!tarvel::draw::contactSheet(factor).save(parser.value(sheet), "PNG")) {
            err << "cannot write " << parser.value(sheet) << Qt::endl;
            return 1;
        }
        return 0;
    }
    // Prints the help and exits, so control does not come back here.
    parser.showHelp(2);
}
