// The program's icon for its windows, at every size the desktop's icon theme has.
#pragma once

#include <QIcon>

namespace tarvel {

// Every built-in PNG of the theme's icon, so the window system gets each size drawn for it.
QIcon programIcon();

}  // namespace tarvel
