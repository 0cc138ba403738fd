// The program's icon for its windows, at the sizes a window manager reads.
#pragma once

#include <QIcon>

namespace tarvel {

// The theme's built-in PNGs up to kLargestWindowIcon pixels, so the window system gets each
// size drawn for a title bar, a task list or a window switcher. Larger sizes, for docks and
// application menus, come from the desktop entry's themed icon.
QIcon programIcon();
inline constexpr int kLargestWindowIcon = 64;

}  // namespace tarvel
