// Tarvel's start: ask for the player's name, deal the first game, show the table.
#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chance.h"
#include "command_line.h"
#include "fonts.h"
#include "identity.h"
#include "program_icon.h"
#include "standard_descriptors.h"
#include "table_window.h"
#include "welcome_box.h"

namespace {

void reportNoDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "Tarvel: cannot connect to a display (DISPLAY is %s); it needs a desktop "
                 "session to run in.\n",
                 display.isEmpty() ? "not set" : ("\"" + display + "\"").constData());
}

// Without a display Qt would abort with a core dump. Where the X11 platform would be used and
// no display is named, say so at once; anything else that keeps the platform from starting
// arrives as a fatal message, which is turned into the same one line and a plain exit.
bool noDisplayNamed() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return false;
    const bool wayland = platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return qEnvironmentVariableIsEmpty("DISPLAY") && !wayland;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> s_held;

// Holds Qt's messages while the platform starts, so a failed start prints one line only: the
// display that could not be reached, or else Qt's own last word on it.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const bool display = std::any_of(s_held.begin(), s_held.end(), [](const HeldMessage& m) {
            return m.text.contains(QLatin1String("connect to display"));
        });
        if (display)
            reportNoDisplay();
        else
            std::fprintf(stderr, "Tarvel: cannot start its windows: %s\n",
                         qPrintable(s_held.empty() ? text.section(QLatin1Char('\n'), 0, 0)
                                                   : s_held.back().text));
        std::_Exit(EXIT_FAILURE);
    }
    s_held.push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

void releaseMessages(QtMessageHandler previous) {
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : s_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    s_held.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before anything opens a file or a connection, which could otherwise be given a closed
    // standard descriptor and then receive what is written to it.
    if (!tarvel::openStandardDescriptors()) {
        std::fprintf(stderr, "Tarvel: cannot open /dev/null for a closed standard descriptor.\n");
        return EXIT_FAILURE;
    }
    if (noDisplayNamed()) {
        reportNoDisplay();
        return EXIT_FAILURE;
    }
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    releaseMessages(previous);

    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setApplicationVersion(QLatin1String(tarvel::kVersion));
    QApplication::setDesktopFileName(QLatin1String(tarvel::kDesktopId));
    QApplication::setWindowIcon(tarvel::programIcon());
    if (const std::optional<int> status = tarvel::answerCommandLine())
        return *status;
    tarvel::setUpFonts();

    // The name comes first: Quit ends the program before any game or table exists. (A table
    // window made earlier would also become the dialog's transient parent and lose its place.)
    const std::optional<QString> name = tarvel::askPlayerName();
    if (!name)
        return EXIT_SUCCESS;
    tarvel::ClockStirredChance chance;
    tarvel::TableWindow window(chance);
    window.setPlayerName(*name);
    chance.Stir();
    window.game().StartGame();
    window.show();
    return QApplication::exec();
}
