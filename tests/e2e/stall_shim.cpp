// A stat() that never returns for a picture file (a name ending in ".dat"), as on a network
// mount whose server has gone; preloaded into the game by stalled_folder.py. It first notes the
// stall in the file $TARVEL_STALL_NOTE, so that the test knows the game reached it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" int stat(const char* path, struct stat* info) noexcept {
    const std::size_t length = std::strlen(path);
    if (length > 4 && std::strcmp(path + length - 4, ".dat") == 0) {
        if (const char* note = std::getenv("TARVEL_STALL_NOTE")) {
            const int fd = ::open(note, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (fd >= 0) {
                [[maybe_unused]] const ssize_t written = ::write(fd, "stalled\n", 8);
                ::close(fd);
            }
        }
        for (;;)
            ::pause();
    }
    using Real = int (*)(const char*, struct stat*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "stat"));
    return real(path, info);
}
