// Writing an image as an uncompressed Windows bitmap with 4 bits per pixel.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tarvel::draw {

// `image` must be Format_Indexed8 with at most 16 colours. Returns the whole file: headers,
// a 16-entry palette and bottom-up rows padded to four bytes.
QByteArray encodeBmp4(const QImage& image);

}  // namespace tarvel::draw
