// The globals a Wayland compositor offers, asked for before Qt connects to it.
#pragma once

#include <QByteArray>
#include <QSet>
#include <chrono>

namespace tarvel {

struct WaylandAnswer {
    enum class Compositor {
        Absent,    // nothing to connect to, or a connection that broke
        Silent,    // took the connection and did not answer within the bound
        Answered,  // `globals` holds its registry
        Unasked,   // a connection handed over in WAYLAND_SOCKET, which only Qt may take
    };
    Compositor compositor = Compositor::Absent;
    QSet<QByteArray> globals;
};

// The interface names in the registry of the compositor that WAYLAND_SOCKET or WAYLAND_DISPLAY
// name, from one round trip on a connection of its own, waited for up to `bound`.
WaylandAnswer waylandGlobals(std::chrono::milliseconds bound);

}  // namespace tarvel
