// A stand-in libz.so.1 as an attacker would leave it in a theme folder: when it is loaded, its
// constructor leaves a mark, so a test can tell that code from the folder ran.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void leaveMark() {
    if (const char* mark = std::getenv("TARVEL_STAND_IN_MARK")) {
        if (std::FILE* file = std::fopen(mark, "w"))
            std::fclose(file);
    }
}

}  // namespace
