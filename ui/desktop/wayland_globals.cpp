// One registry round trip to the Wayland compositor, bounded in time.
#include "desktop/wayland_globals.h"

#include <poll.h>
#include <sys/stat.h>
#include <wayland-client.h>

#include <QtGlobal>
#include <cerrno>
#include <memory>

namespace tarvel {

namespace {

struct Answer {
    QSet<QByteArray> globals;
    bool done = false;
};

void addGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    static_cast<Answer*>(data)->globals.insert(QByteArray(interface));
}

void removeGlobal(void*, wl_registry*, uint32_t) {}

void roundTripDone(void* data, wl_callback*, uint32_t) {
    static_cast<Answer*>(data)->done = true;
}

constexpr wl_registry_listener kRegistryListener{addGlobal, removeGlobal};
constexpr wl_callback_listener kDoneListener{roundTripDone};

struct Disconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

using Compositor = WaylandAnswer::Compositor;

// wl_display_roundtrip() would wait for ever on a compositor that takes the connection and then
// never answers: this waits on the connection's descriptor for its events, up to a deadline.
// A connection that breaks has no compositor behind it.
Compositor readUntilDone(wl_display* display, const Answer& answer,
                         std::chrono::steady_clock::time_point deadline) {
    while (!answer.done) {
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return Compositor::Absent;
        }
        if (answer.done) {
            wl_display_cancel_read(display);
            break;
        }
        wl_display_flush(display);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        const int events = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (events <= 0) {
            wl_display_cancel_read(display);
            if (events < 0 && errno == EINTR)
                continue;
            return events == 0 ? Compositor::Silent : Compositor::Absent;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return Compositor::Absent;
    }
    return Compositor::Answered;
}

// libwayland takes WAYLAND_SOCKET as the number of an open socket, and fails on anything else.
bool handedOverSocket(const QByteArray& value) {
    bool isNumber = false;
    const int fd = value.toInt(&isNumber);
    struct stat status {};
    return isNumber && fd >= 0 && fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

WaylandAnswer waylandGlobals(std::chrono::milliseconds bound) {
    // A connection handed over in WAYLAND_SOCKET can be taken only once, and Qt needs it.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {
            handedOverSocket(qgetenv("WAYLAND_SOCKET")) ? Compositor::Unasked : Compositor::Absent,
            {}};
    const auto deadline = std::chrono::steady_clock::now() + bound;
    const std::unique_ptr<wl_display, Disconnect> display(wl_display_connect(nullptr));
    if (!display)
        return {Compositor::Absent, {}};
    Answer answer;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &answer);
    wl_callback* done = wl_display_sync(display.get());
    wl_callback_add_listener(done, &kDoneListener, &answer);
    const Compositor read = readUntilDone(display.get(), answer, deadline);
    wl_callback_destroy(done);
    wl_registry_destroy(registry);
    return {read, read == Compositor::Answered ? answer.globals : QSet<QByteArray>()};
}

}  // namespace tarvel
