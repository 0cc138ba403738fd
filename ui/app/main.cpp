// Tarvel's start: ask for the player's name, deal the first game, show the table.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/command_line.h"
#include "app/message_hold.h"
#include "app/standard_descriptors.h"
#include "chance.h"
#include "desktop/application_setup.h"
#include "desktop/font_config_ahead.h"
#include "desktop/fonts.h"
#include "desktop/platform.h"
#include "desktop/translations.h"
#include "windows/table_preparation.h"
#include "windows/table_window.h"
#include "windows/welcome_box.h"

int main(int argc, char* argv[]) {
    // Before anything opens a file or a connection, which could otherwise be given a closed
    // standard descriptor and then receive what is written to it.
    if (!tarvel::openStandardDescriptors()) {
        std::fprintf(stderr, "Tarvel: cannot open /dev/null for a closed standard descriptor.\n");
        return EXIT_FAILURE;
    }
    tarvel::nameApplication();
    // --help, --version and a wrong option are answered with or without a display.
    if (const std::optional<int> status = tarvel::answerCommandLineFirst(argc, argv))
        return *status;
    if (!tarvel::choosePlatform(argc, argv))
        return EXIT_FAILURE;
    // From here until it is done, nothing changes the environment (see its header).
    tarvel::FontConfigAhead fontConfig;
    tarvel::holdStartMessages();
    QApplication app(argc, argv);
    tarvel::releaseStartMessages();
    tarvel::setUpApplication();
    if (const std::optional<int> status = tarvel::answerCommandLine())
        return *status;
    tarvel::installTranslations();
    fontConfig.wait();
    tarvel::forgetPlatformChoice();
    tarvel::setUpFonts();

    // The name comes first: Quit ends the program before any game or table exists. (A table
    // window made earlier would also become the dialog's transient parent and lose its place.)
    // What every table shows is made ready while the player types, so that Enter brings the
    // table up at once.
    tarvel::PictureLoader pictures;
    tarvel::TablePreparation preparation(pictures);
    const std::optional<QString> name =
        tarvel::askPlayerName([&preparation] { return preparation.step(); });
    if (!name)
        return EXIT_SUCCESS;
    tarvel::ClockStirredChance chance;
    tarvel::TableWindow window(chance, std::move(pictures));
    window.setPlayerName(*name);
    chance.Stir();
    window.game().StartGame();
    window.show();
    return QApplication::exec();
}
