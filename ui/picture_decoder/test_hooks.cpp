// The test build's faults, each as a decoder might fall into it.
#include "test_hooks.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "pictures/decoder_protocol.h"

namespace tarvel::test_hooks {

bool confinementFails() {
    return std::getenv("TARVEL_TEST_NO_SECCOMP") != nullptr;
}

void act(const QByteArray& data) {
    const QByteArray prefix = "BMtarvel-test:";
    if (!data.startsWith(prefix))
        return;
    const QByteArray word = data.sliced(prefix.size()).trimmed();
    if (word == "hang") {
        std::atomic<unsigned long> spin{0};
        for (;;)
            spin.fetch_add(1, std::memory_order_relaxed);
    } else if (word == "crash") {
        // As a decoder writing through a stray pointer would; raise() needs a call the filter
        // does not allow.
        volatile int* stray = nullptr;
        *stray = 1;
    } else if (word == "allocate") {
        std::vector<char*> held;
        for (;;) {
            // Memory is counted as it is mapped, touched or not.
            char* block = new char[64 << 20];
            block[0] = 1;
            held.push_back(block);
        }
    } else if (word == "open") {
        ::open("/etc/passwd", O_RDONLY);
    } else if (word == "execve") {
        char* const none[] = {nullptr};
        ::execve("/bin/true", none, none);
    } else if (word == "nonsense") {
        const decoder::Reply reply{0, 60000, 60000};
        ::write(decoder::kSocket, &reply, sizeof reply);
        char more = 0;
        while (::read(decoder::kSocket, &more, 1) > 0) {
        }
    }
}

}  // namespace tarvel::test_hooks
