// Tarvel's command line: --help and --version besides the options every Qt program takes.
#pragma once

#include <optional>

namespace tarvel {

// Reads what QApplication left of the arguments (it takes Qt's own options out). --help,
// --help-all and --version print Qt's usual text and end the program with status 0. An option
// or argument it does not know gives one line on standard error and the status 2 to end with;
// with nothing to answer it returns nothing and the game starts.
std::optional<int> answerCommandLine();

}  // namespace tarvel
