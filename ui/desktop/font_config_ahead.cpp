// The font configuration read ahead of Qt.
#include "desktop/font_config_ahead.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QtGlobal>
#include <clocale>
#include <system_error>

namespace tarvel {

namespace {

// Qt's X11 platform takes the startup notification's ID out of the environment while it
// connects, as the reader looks up its variables. glibc's getenv() takes no lock, and
// unsetenv() moves each later variable one place down, so a lookup under way could step over
// the one it looks for. Set again, the ID is the last variable (setenv() appends), and taking it
// out moves nothing.
void putStartupIdLast() {
    const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (id.isNull())
        return;
    qunsetenv("DESKTOP_STARTUP_ID");
    qputenv("DESKTOP_STARTUP_ID", id);
}

}  // namespace

FontConfigAhead::FontConfigAhead() {
    putStartupIdLast();
    // fontconfig parses a number of its configuration by the locale's decimal point, read
    // before strtod() is called; QApplication sets the locale from the environment as it
    // starts, and a switch between the two could drop a rule. Set from the same environment
    // now, the locale stays as it is through Qt's call.
    std::setlocale(LC_ALL, "");
    try {
        // fontconfig makes its one configuration for the process atomically: were Qt to ask
        // for it before this is done, it would only be read twice.
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigAhead::~FontConfigAhead() {
    wait();
}

void FontConfigAhead::wait() {
    if (m_reader.joinable())
        m_reader.join();
}

}  // namespace tarvel
