// The globals a Wayland compositor offers, asked for before Qt connects to it.
#pragma once

#include <QByteArray>
#include <QSet>
#include <chrono>
#include <optional>

namespace tarvel {

// The interface names in the registry of the compositor that WAYLAND_DISPLAY names, from one
// round trip on a connection of its own; nullopt when there is none to connect to, or it has
// not answered within `bound`.
std::optional<QSet<QByteArray>> waylandGlobals(std::chrono::milliseconds bound);

}  // namespace tarvel
