// Picture files made to order for the tests, the fuzz seeds and the hostile-theme benchmark:
// honest ones, and ones made as an attacker would make them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <utility>

namespace tarvel::fixtures {

// `image` in a format Qt writes ("PNG", "BMP", "JPEG"), progressive where asked.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false);

// A grey picture with some detail in it.
QImage grey(int width, int height);

// A GIF of one picture from LZW `codes` (the clear and end codes included as given), packed as
// a decoder reads them; `afterEnd` zero bytes follow in the image data.
QByteArray gifFromCodes(int width, int height, const QList<int>& codes, int afterEnd = 0);
// A GIF of `image` (four colours at most: pixel indexes 0 to 3), LZW-coded as an encoder does.
QByteArray gif(const QImage& indexed);
// A width x height GIF whose codes build one chain as long as the table holds, then repeat its
// longest code (4,091 pixels each) until the file is about `size` bytes.
QByteArray gifChain(int width, int height, qsizetype size);

// `jpeg` with `count` empty comment segments after its start.
QByteArray jpegWithComments(const QByteArray& jpeg, int count);
// A progressive JPEG whose header declares `components` components of width x height pixels,
// the rest as a small grey picture has it.
QByteArray progressiveJpegDeclaring(int width, int height, int components);

// A width x height BMP of 4 or 8 bits a pixel, RLE-coded with `rle` (four grey colours).
QByteArray rleBmp(int width, int height, int depth, const QByteArray& rle);

// A card-sized picture in squares of four greys, in `format`.
QImage card(QImage::Format format);
// A card-sized BMP in `format` (RGB32, Indexed8 or Mono: 24, 8 or 1 bits) cut to two thirds.
QByteArray cutShort(QImage::Format format);
// RLE rows of a card's width, bottom first: `rows` runs, then the end of the bitmap; with `jump`,
// a delta over 20 pixels and 30 rows after the first row.
QByteArray rleRows(int depth, int rows, bool jump);

// A side x side 1-bit BMP holding only `dataSize` bytes of its pixels.
QByteArray hugeMonoBmp(int side, qsizetype dataSize);
// A progressive card-sized JPEG whose second scan asks for coefficients a block does not have.
QByteArray progressiveWithBadScan();
// A card-sized JPEG carrying a colour profile of about `size` bytes, cut into APP2 segments.
QByteArray jpegWithProfile(qsizetype size);
// A side x side RGBA PNG of one colour: small to store, costly to decode.
QByteArray largePng(int side);
// A side x side RLE8 BMP of runs of 255 pixels.
QByteArray longRleBmp(int side);

// A square colour JPEG of noise, arithmetic-coded, as large as fits in `size` bytes and Qt's
// reader decodes; empty in a build without libjpeg's headers (Qt writes no arithmetic coding).
QByteArray arithmeticJpeg(qsizetype size);
// A progressive square colour JPEG of noise whose coefficients take as much as the decoder's
// allocation limit lets a file have, at the best quality that fits in `size` bytes (the lowest
// when none does).
QByteArray progressiveNoiseAtTheLimit(qsizetype size);

// One file of each kind a hostile theme folder was found to hold, by name; the floods about
// `size` bytes.
QList<std::pair<QString, QByteArray>> hostileSamples(qsizetype size);

}  // namespace tarvel::fixtures
