// The limits and the system-call filter the picture decoder takes before it reads a file.
#pragma once

#include <string>

namespace tarvel::confinement {

// Memory the decoder may take beyond what it holds once its readers are loaded, and processor
// time for its whole life (the game gives it far less for the files of a theme).
constexpr long kMemoryMiB = 256;
constexpr long kProcessorSeconds = 2;

// Closes every descriptor but the standard ones and the socket, ties the process's life to
// the game's (`parent`), sets its limits (memory, processor time, no files written, no core),
// takes no new privileges and installs a filter that leaves only reading the socket, writing
// the socket and standard error, memory without execution, threads (Qt's own), and the ways
// to end: no open, no exec, no new process, no socket, no ptrace. (In the sanitizer build a
// call outside the list, open among them, fails rather than ending the process, so that the
// runtime's report is written whole; exec, sockets and ptrace still end it.) Empty when
// done, else why not: the caller must then not decode anything.
std::string confine(long parent);

}  // namespace tarvel::confinement
