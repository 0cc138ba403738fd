// What the decoding relies on in Qt 6.4's own image readers, beyond what Qt documents.
#pragma once

#include <QtGlobal>

namespace tarvel::qt_internals {

// Qt's GIF reader ignores up to this many bytes of image data after a picture's end code; from
// there on it goes on reading codes (qgifhandler.cpp), which costs time and changes no pixel, so
// no test can see it in the picture: a picture whose end code comes after its first pixel, with
// 4,000 to 4,200 bytes after it and then codes of another colour, decodes to the same pixels
// whatever the count. Only its time shows it, which tests do not judge; the decoder's time
// budget bounds it whatever Qt does. A file with that much after its end is refused, for a
// clearer line sooner.
constexpr qint64 kGifIgnoredAfterEnd = 4096;

// Qt's BMP reader decodes into the image QImageReader::read() is given when that image already
// has the size and format the reader would make, and leaves each pixel the file does not define
// (rows cut short, RLE that ends early or jumps over pixels) as it was (qbmphandler.cpp). The
// decoding fills two images differently and compares them; it refuses a file for which the
// reader made images of its own, since their undefined pixels would be unknown memory.
// tst_image_guard's qtDecodesBmpIntoTheCallersImage fails when a Qt upgrade changes this.

}  // namespace tarvel::qt_internals
