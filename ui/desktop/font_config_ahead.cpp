// The font configuration read ahead of Qt.
#include "desktop/font_config_ahead.h"

#include <fontconfig/fontconfig.h>

namespace tarvel {

// fontconfig keeps one configuration for the process and makes it atomically, so a second
// reader at the same time (Qt, should it ask first) only reads it twice.
FontConfigAhead::FontConfigAhead() : m_reader([] { FcInit(); }) {}

FontConfigAhead::~FontConfigAhead() {
    wait();
}

void FontConfigAhead::wait() {
    if (m_reader.joinable())
        m_reader.join();
}

}  // namespace tarvel
