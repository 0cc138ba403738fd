// What the game and its picture decoder say to each other over their socket.
#pragma once

#include <cstdint>

namespace tarvel::decoder {

// The helper's descriptor for its socket, where the game puts it before the helper starts.
constexpr int kSocket = 3;

// Once confined, the helper says so with these four bytes, and only then reads a request.
constexpr char kReady[4] = {'T', 'P', 'D', '1'};

// A request: this header, then `size` bytes of the file. The box is in the picture's own pixels
// (twice the box's size for a double-density file).
struct Request {
    std::uint32_t size;
    std::uint16_t boxWidth;
    std::uint16_t boxHeight;
};

// The answer: this header, then `textSize` bytes of UTF-8 text, then, for a picture,
// width x height pixels of 32-bit ARGB (QImage::Format_ARGB32), row by row. The text is lines:
// the first says why there is no picture (empty when there is one), the others are what the
// decoder said meanwhile.
struct Reply {
    std::uint32_t textSize;
    std::uint16_t width;  // 0 when there is no picture
    std::uint16_t height;
};

// The most text an answer may carry: the game takes anything longer as nonsense.
constexpr std::uint32_t kMaxText = 8192;
// The most file a request may carry (the game's own cap on a picture file).
constexpr std::uint32_t kMaxFile = 4 * 1024 * 1024;

// How the helper ends when it cannot go on, for the game to say why.
constexpr int kExitCannotConfine = 71;  // its limits or its filter could not be set up
constexpr int kExitOutOfMemory = 72;    // an allocation went past its memory limit
constexpr int kExitBadRequest = 73;     // what it was sent is no request

}  // namespace tarvel::decoder
