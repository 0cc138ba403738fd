// The picture formats a theme may use, and a check of each file that bounds what decoding it
// costs, made before any decoder runs.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarvel {

// The largest picture the decoder is allowed to build, in MiB (QImageReader's allocation limit).
constexpr int kDecoderLimitMiB = 16;
constexpr qint64 kDecoderLimitBytes = qint64(kDecoderLimitMiB) * 1024 * 1024;
// Bytes a PNG's image data may inflate to beyond what its header's size and depth need.
constexpr qint64 kPngInflateMargin = 1024;
// Scans a JPEG may have. A progressive colour picture has about ten; each scan is another pass
// over the whole picture (about 0.6 ms at 2000 x 2000), so a file of many cost minutes.
constexpr int kMaxJpegScans = 32;
// Marker segments a JPEG may have. A true picture has a few dozen (tables, comments, one
// header a scan); libjpeg's cost grows with the square of the comments and profiles it keeps.
constexpr int kMaxJpegSegments = 256;
// Pixels a GIF picture's codes may write beyond its size: one string as long as the table holds.
constexpr qint64 kGifPixelMargin = 4096;

// What the check found. When `problem` is empty, `data` (what to decode) goes to the decoder
// for `format`, and only to that one: a file is never handed to a reader that could follow a
// reference to another file (SVG can).
struct PictureCheck {
    QByteArray format;  // "png", "bmp", "gif" or "jpeg"
    QByteArray data;
    // Why not, as a phrase that follows "ignoring picture file "…": ", e.g. "it is not a
    // picture Tarvel can read (its JPEG has more than 32 scans)".
    QString problem;
    // GIF: bytes of image data after the first picture's end code, -1 when there is none.
    qint64 gifDataAfterEnd = -1;
};

// The work a check did, kept only for a caller that asks: the tests and the fuzzer show with it
// that each check stops within its bound.
struct CheckWork {
    qint64 inflated = 0;  // PNG: bytes its image data inflated to before the check stopped
    qint64 needed = 0;    // PNG: bytes its header's size and depth need
    int scans = 0;        // JPEG: scans seen before the check stopped
    int segments = 0;     // JPEG: marker segments seen before the check stopped
    qint64 held = 0;      // JPEG: bytes of coefficients libjpeg holds for a multi-scan picture
    int frames = 0;       // GIF: pictures passed on to the decoder, at most the first
    qint64 pixels = 0;    // GIF: pixels the first picture's codes write, counted until refused
};

// Accepts PNG, BMP, GIF and JPEG, recognised by content (the files are named ".dat" whatever
// they hold), and refuses anything else.
// - PNG: libpng trusts a chunk's declared length (for a text chunk it allocates and clears
//   that much before reading a byte of it), so a chunk claiming more than the file holds is
//   refused. Image data that inflates to more than the header needs is refused: the decoder
//   would inflate all of it (10 s for 4 MiB of compressed zeros). Only the chunks that make
//   the picture are passed on, so no text or colour profile is ever inflated.
// - JPEG: more than kMaxJpegScans scans or kMaxJpegSegments marker segments are refused, and
//   so is a progressive or multi-scan picture whose coefficients need more than the decoder's
//   allocation limit.
// - BMP: passed unchanged; its cost is bounded by its size, which the allocation limit bounds.
// - GIF: only the first picture is passed on; the rest is never decoded. Its codes may write
//   no more pixels than it holds (plus kGifPixelMargin), and only codes an encoder writes.
PictureCheck checkPicture(const QByteArray& data, CheckWork* work = nullptr);

// The format by the file's first bytes alone ("png", "bmp", "gif", "jpeg"), or empty: what the
// game itself looks at before a file goes to its decoder, so that a file that is plainly not a
// picture is refused at once.
QByteArray pictureFormat(QByteArrayView data);
// The refusal of such a file, as a phrase after "ignoring picture file "…": ".
QString notAPicture();
// The refusal of a file that its checks or its decoder find unusable, and why.
QString unreadable(const QString& why);

}  // namespace tarvel
