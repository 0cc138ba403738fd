// Faults the test build of the picture decoder acts out on request, so that the tests can show
// what the game does with a decoder that hangs, crashes, overallocates or breaks its filter.
// Only the test build has them: the installed program never compiles this file in.
#pragma once

#include <QByteArray>

namespace tarvel::test_hooks {

// A file that starts with "BMtarvel-test:" and a word (hang, crash, allocate, open, execve,
// nonsense) makes the decoder do that instead of decoding it.
void act(const QByteArray& data);

// With TARVEL_TEST_NO_SECCOMP set, the decoder fails to confine itself, as on a system without
// seccomp.
bool confinementFails();

}  // namespace tarvel::test_hooks
