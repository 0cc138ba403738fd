// Tarvel's command line: --help and --version besides the options every Qt program takes.
#pragma once

#include <optional>

namespace tarvel {

// Answers the command line before any window system starts, so that --help, --version and a
// wrong option need no display: a wrong option or argument and --version are answered without
// a Qt application, the help by one on the offscreen platform, the only one the process makes.
// With no arguments, or with an option that only the X11 platform reads (-display, -name, ...),
// it returns nothing and leaves the answer to answerCommandLine().
std::optional<int> answerCommandLineFirst(int argc, char* argv[]);

// Reads what QApplication left of the arguments (it takes Qt's own options out). --help,
// --help-all and --version print Qt's usual text and end the program with status 0. An option
// or argument it does not know gives one line on standard error and the status 2 to end with;
// with nothing to answer it returns nothing and the game starts.
std::optional<int> answerCommandLine();

}  // namespace tarvel
