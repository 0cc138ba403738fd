// A picture file's bytes decoded to the part of it a box shows: the picture decoder's one job,
// run in the confined helper and, for the fuzzer and the tests, in their own process.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tarvel {

struct DecodedPicture {
    QImage image;         // null when the file cannot be used
    QString problem;      // why not, as a phrase after "ignoring picture file "…": "
    QStringList remarks;  // what the decoder said, as it said it
};

// Checked by checkPicture(), then read by the one decoder of the format found, within the
// allocation limit. A picture larger than `box` (in its own pixels; an empty size for no limit)
// keeps only its top-left box-size part, all that a box shows.
// A decoder that reports failure gives no picture, whatever it has filled in. A pixel a BMP does
// not define (rows cut short, RLE that ends early or jumps over pixels) is transparent.
DecodedPicture decodePicture(const QByteArray& data, const QSize& box);

}  // namespace tarvel
