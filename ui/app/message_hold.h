// Qt's messages held back while the platform starts, so that a failed start prints one line.
#pragma once

namespace tarvel {

// From before QApplication is made: a fatal message then ends the program with one line (the
// display that could not be reached, or else Qt's own last word on it) instead of a core dump.
void holdStartMessages();
// Once the platform has started: passes the held messages on and stops holding.
void releaseStartMessages();

}  // namespace tarvel
