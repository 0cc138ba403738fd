// What the running application is given before its first window: the program and its tests alike.
#pragma once

namespace tarvel {

// Gives the application its name and version, which need no QApplication yet: the command line
// is answered with them before one is made.
void nameApplication();

// Installs the window rules and gives the application its name, version, desktop entry and
// window icon. Called once, right after the QApplication is made.
void setUpApplication();

}  // namespace tarvel
