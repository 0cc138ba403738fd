// Keeps the standard descriptors 0, 1 and 2 open, whatever the program was started with.
#pragma once

namespace tarvel {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed, so that no file or
// connection opened later is handed one of them (a closed stderr would otherwise receive the X
// connection, and every warning would be written into it). Call before anything opens a file.
// False when one could not be opened. SIGPIPE is ignored from then on: a write to a standard
// descriptor whose reader has gone fails instead of ending the program.
bool openStandardDescriptors();

}  // namespace tarvel
