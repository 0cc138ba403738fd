// Picture files made to order: LZW codes packed as GIF decoders read them, JPEG headers and
// segments spliced into real files, RLE bitmaps written by hand.
#include "picture_fixtures.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#if TARVEL_FIXTURES_LIBJPEG
#include <jpeglib.h>
#endif

#include "pictures/picture_formats.h"

namespace tarvel::fixtures {

namespace {

// Root codes 0 to 3 are the colours, 4 clears the table, 5 ends the data, so 6 is the first free
// code. The coder, the packer and the GIF's colour table all have to agree on these.
constexpr int kRootBits = 2;  // four colours
constexpr int kClear = 1 << kRootBits;
constexpr int kEnd = kClear + 1;
constexpr int kMaxCodes = 4096;

// T sets the width of the field written, so callers cast each value to the exact size its header
// field has.
template <typename T>
QByteArray littleEndian(T value) {
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Packs codes least significant bit first, each as wide as a decoder's table then is.
QByteArray packCodes(const QList<int>& codes) {
    QByteArray out;
    quint32 bits = 0;
    int count = 0;
    int width = kRootBits + 1;
    int next = kClear + 2;
    bool first = true;
    for (const int code : codes) {
        // At most 7 bits are left over from the code before, so with a 12-bit code 19 are in use
        // and 32 are plenty.
        bits |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            out += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
        // The clear code itself still goes out at the old width; the reset holds from the next
        // code on.
        if (code == kClear) {
            width = kRootBits + 1;
            next = kClear + 2;
            // A decoder adds no entry for the first code after a clear, having no string before it
            // to extend. So after a clear three codes take 3 bits: the second and third bring next
            // to 8, and the fourth takes 4.
            first = true;
        } else if (code != kEnd && !std::exchange(first, false) && next < kMaxCodes) {
            ++next;
            if (next >= (1 << width) && width < 12)
                ++width;
        }
    }
    if (count > 0)
        out += char(bits & 0xFF);
    return out;
}

// Bytes that no coder can shrink, the same in every run.
class Noise {
  public:
    uchar next() {
        m_state = m_state * 1664525u + 1013904223u;
        return uchar(m_state >> 24);
    }

  private:
    quint32 m_state = 2027;
};

}  // namespace

QByteArray encoded(const QImage& image, const char* format, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage grey(int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    // Rows go through scanLine because QImage pads each to a multiple of four bytes. Values wrap:
    // at x = 40, y = 0, 280 becomes 24.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar((x * 7 + y * 3) % 256);
    return image;
}

QByteArray gifFromCodes(int width, int height, const QList<int>& codes, int afterEnd) {
    const QByteArray size = littleEndian(quint16(width)) + littleEndian(quint16(height));
    // 0x81 announces a global table of four colours, which the loop below must fill exactly. The
    // length is given because the literal holds zero bytes.
    QByteArray data = "GIF89a" + size + QByteArray("\x81\x00\x00", 3);
    for (const int grey : {0, 85, 170, 255})
        data += QByteArray(3, char(grey));
    data += ',' + QByteArray(4, '\0') + size + '\0' + char(kRootBits);
    const QByteArray packed = packCodes(codes) + QByteArray(afterEnd, '\0');
    // A length byte can count no higher than 255: 600 packed bytes become blocks of 255, 255 and
    // 90. The zero-length block after the loop ends the image data.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        data += char(block.size()) + block;
    }
    return data + '\0' + ';';
}

QByteArray gif(const QImage& indexed) {
    QList<int> codes{kClear};
    QHash<std::pair<int, int>, int> table;
    int next = kClear + 2;
    // -1 means no string has been started; an image without pixels leaves it so and yields just
    // the clear and end codes.
    int string = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = indexed.pixelIndex(x, y) & 3;
            if (string < 0) {
                string = pixel;
                continue;
            }
            if (const auto found = table.constFind({string, pixel}); found != table.constEnd()) {
                string = *found;
                continue;
            }
            codes << string;
            // This table runs one entry ahead of the one packCodes counts, as the decoder learns
            // an entry one code later. Once it is full, both start afresh at the clear code.
            if (next < kMaxCodes) {
                table.insert({string, pixel}, next++);
            } else {
                codes << kClear;
                table.clear();
                next = kClear + 2;
            }
            string = pixel;
        }
    }
    if (string >= 0)
        codes << string;
    codes << kEnd;
    return gifFromCodes(indexed.width(), indexed.height(), codes);
}

QByteArray gifChain(int width, int height, qsizetype size) {
    QList<int> codes{kClear, 0};
    // Each code is sent just as the decoder is about to define it, which makes it the previous
    // string plus that string's first pixel. Code 6 is thus 2 pixels long, code 7 is 3, and 4095
    // is 4,091.
    for (int code = kClear + 2; code < kMaxCodes; ++code)
        codes << code;
    // 12 bits a code once the table is full, in sub-blocks of 255 bytes behind a length byte;
    // the chain before takes under 6,200 bytes.
    const qsizetype repeats = std::max<qsizetype>(0, (size - 6200) * 255 / 256 * 8 / 12);
    for (qsizetype i = 0; i < repeats; ++i)
        codes << kMaxCodes - 1;
    codes << kEnd;
    return gifFromCodes(width, height, codes);
}

QByteArray jpegWithComments(const QByteArray& jpeg, int count) {
    // The segment length counts its own two bytes, so 2 means empty and each segment adds 4 bytes.
    // A count of zero or less leaves the JPEG as it was.
    return jpeg.left(2) + QByteArray("\xff\xfe\x00\x02", 4).repeated(count) + jpeg.mid(2);
}

QByteArray progressiveJpegDeclaring(int width, int height, int components) {
    const QByteArray jpeg = encoded(grey(16, 16), "JPEG", true);
    const qsizetype frame = jpeg.indexOf("\xff\xc2");
    // The length follows the two marker bytes and includes itself, so the old frame header ends at
    // frame + 2 + length.
    const qsizetype length = qFromBigEndian<quint16>(jpeg.constData() + frame + 2);
    QByteArray header("\xff\xc2", 2);
    // Height comes before width, high byte first: 2040 is 7, 248. The length is 8 + 3 *
    // components, 20 for four; its high byte is fixed at 0, so components must stay at 82 or
    // fewer.
    for (const int byte : {0, 8 + 3 * components, 8, height >> 8, height & 0xFF, width >> 8,
                           width & 0xFF, components})
        header += char(byte);
    for (int i = 0; i < components; ++i)
        header += QByteArray(1, char(i + 1)) + QByteArray("\x11\x00", 2);
    return jpeg.left(frame) + header + jpeg.mid(frame + 2 + length);
}

QByteArray rleBmp(int width, int height, int depth, const QByteArray& rle) {
    QByteArray palette;
    for (const int grey : {0, 85, 170, 255})
        palette += QByteArray(3, char(grey)) + '\0';
    // File header, info header and four palette entries of 4 bytes put the pixel data at byte 70.
    const quint32 start = quint32(14 + 40 + palette.size());
    const QByteArray info =
        littleEndian(quint32(40)) + littleEndian(qint32(width)) + littleEndian(qint32(height)) +
        littleEndian(quint16(1)) + littleEndian(quint16(depth)) +
        littleEndian(quint32(depth == 8 ? 1 : 2)) + littleEndian(quint32(rle.size())) +
        littleEndian(quint32(2835)) + littleEndian(quint32(2835)) + littleEndian(quint32(4)) +
        littleEndian(quint32(0));
    return "BM" + littleEndian(quint32(start + quint32(rle.size()))) + littleEndian(quint32(0)) +
           littleEndian(start) + info + palette + rle;
}

QImage card(QImage::Format format) {
    QImage image(73, 97, QImage::Format_Indexed8);
    image.setColorTable(
        {qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170), qRgb(255, 255, 255)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x / 8 + y / 8) % 4));
    if (format == QImage::Format_Indexed8)
        image.setColorCount(256);  // so that it is written at 8 bits, not 4
    return image.convertToFormat(format, Qt::ThresholdDither);
}

QByteArray cutShort(QImage::Format format) {
    // The headers are kept whole and still declare the full height, so a reader runs out of data
    // partway through the rows.
    const QByteArray whole = tarvel::fixtures::encoded(card(format), "BMP");
    return whole.left(whole.size() * 2 / 3);
}

QByteArray rleRows(int depth, int rows, bool jump) {
    QByteArray data;
    // At 4 bits a run alternates between the byte's two halves, here colours 1 and 2; at 8 bits
    // the byte is one index.
    const char colour = depth == 8 ? '\x02' : '\x12';
    for (int row = 0; row < rows; ++row) {
        data += char(73) + QByteArray(1, colour) + QByteArray("\x00\x00", 2);
        // The first row's end of line has already moved to row 1, so the delta lands at column 20
        // of row 31, and a run of 53 reaches column 73, the right edge.
        if (jump && row == 0)
            data += QByteArray("\x00\x02\x14\x1e", 4) + char(53) + QByteArray(1, colour);
    }
    return data + QByteArray("\x00\x01", 2);
}

QByteArray hugeMonoBmp(int side, qsizetype dataSize) {
    const QByteArray palette = QByteArray(4, '\0') + QByteArray(3, '\xff') + '\0';
    const quint32 start = quint32(14 + 40 + palette.size());
    const QByteArray info =
        littleEndian(quint32(40)) + littleEndian(qint32(side)) + littleEndian(qint32(side)) +
        littleEndian(quint16(1)) + littleEndian(quint16(1)) + littleEndian(quint32(0)) +
        littleEndian(quint32(0)) + littleEndian(quint32(2835)) + littleEndian(quint32(2835)) +
        littleEndian(quint32(2)) + littleEndian(quint32(0));
    QByteArray data(dataSize, '\x55');
    return "BM" + littleEndian(quint32(start + quint32(data.size()))) + littleEndian(quint32(0)) +
           littleEndian(start) + info + palette + data;
}

QByteArray progressiveWithBadScan() {
    QByteArray jpeg = encoded(grey(73, 97), "JPEG", true);
    // The second scan's spectral selection, Ss and Se, made 70 to 80: beyond the 64 a block has.
    const qsizetype first = jpeg.indexOf("\xff\xda");
    const qsizetype second = jpeg.indexOf("\xff\xda", first + 2);
    const int components = static_cast<uchar>(jpeg[second + 4]);
    const qsizetype selection = second + 5 + 2 * components;
    jpeg[selection] = char(70);
    jpeg[selection + 1] = char(80);
    return jpeg;
}

QByteArray jpegWithProfile(qsizetype size) {
    const QByteArray jpeg = encoded(grey(73, 97), "JPEG");
    // An ICC profile is cut into APP2 segments of at most 65519 bytes, numbered from 1.
    constexpr qsizetype kChunk = 65519 - 14;
    const qsizetype chunks = std::max<qsizetype>(1, (size + kChunk - 1) / kChunk);
    QByteArray profile(std::max<qsizetype>(size, 132), '\0');
    qToBigEndian<quint32>(quint32(profile.size()), profile.data());
    profile.replace(36, 4, "acsp");
    QByteArray segments;
    for (qsizetype i = 0; i < chunks; ++i) {
        const QByteArray part = profile.mid(i * kChunk, kChunk);
        const QByteArray body = QByteArray("ICC_PROFILE\0", 12) + char(i + 1) + char(chunks) + part;
        segments += QByteArray("\xff\xe2", 2) + char((body.size() + 2) >> 8) +
                    char((body.size() + 2) & 0xFF) + body;
    }
    return jpeg.left(2) + segments + jpeg.mid(2);
}

QByteArray largePng(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(10, 90, 200, 200));
    return encoded(image, "PNG");
}

QByteArray longRleBmp(int side) {
    QByteArray rle;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; x += 255)
            rle += char(std::min(255, side - x)) + QByteArray(1, char((x / 255) % 4));
        rle += QByteArray("\0\0", 2);
    }
    return rleBmp(side, side, 8, rle + QByteArray("\0\x01", 2));
}

namespace {

// The most pixels Qt's JPEG reader decodes within the allocation limit: it counts four bytes a
// pixel, whatever the file's components.
constexpr qint64 kReaderPixels = qint64(kDecoderLimitMiB) * 1024 * 1024 / 4;

QImage colourNoise(int side) {
    QImage image(side, side, QImage::Format_RGB888);
    Noise noise;
    for (int y = 0; y < side; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < side * 3; ++x)
            row[x] = noise.next();
    }
    return image;
}

}  // namespace

QByteArray arithmeticJpeg(qsizetype size) {
#if TARVEL_FIXTURES_LIBJPEG
    // About a byte a pixel at this quality; the side is then corrected to the size made.
    const int most = int(std::sqrt(double(kReaderPixels)));
    int side = std::clamp(int(std::sqrt(double(size))) / 8 * 8, 16, most);
    for (;;) {
        const QImage image = colourNoise(side);
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        unsigned char* out = nullptr;
        unsigned long outSize = 0;
        jpeg_mem_dest(&info, &out, &outSize);
        info.image_width = JDIMENSION(side);
        info.image_height = JDIMENSION(side);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 90, TRUE);
        info.arith_code = TRUE;
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            // libjpeg takes rows as writable, though it only reads them.
            JSAMPROW rows[] = {const_cast<JSAMPLE*>(image.constScanLine(int(info.next_scanline)))};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
        std::free(out);
        jpeg_destroy_compress(&info);
        if (bytes.size() <= size || side <= 16)
            return bytes;
        side =
            std::max(16, int(side * std::sqrt(double(size) / double(bytes.size())) * 0.99) / 8 * 8);
    }
#else
    Q_UNUSED(size);
    return {};
#endif
}

QByteArray progressiveNoiseAtTheLimit(qsizetype size) {
    // Two bytes a coefficient, one coefficient a pixel of each of its three components, as the
    // game's check counts them.
    const int side = int(std::sqrt(double(kDecoderLimitMiB) * 1024 * 1024 / 6));
    const QImage image = colourNoise(side);
    QByteArray bytes;
    for (const int quality : {75, 50, 25, 10, 1}) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setProgressiveScanWrite(true);
        writer.setQuality(quality);
        writer.write(image);
        if (bytes.size() <= size)
            break;
    }
    return bytes;
}

QList<std::pair<QString, QByteArray>> hostileSamples(qsizetype size) {
    const QByteArray jpeg = encoded(grey(73, 97), "JPEG");
    QList<std::pair<QString, QByteArray>> samples{
        {"gif-chain", gifChain(73, 97, size)},
        {"jpeg-comments", jpegWithComments(jpeg, int((size - jpeg.size()) / 4))},
        {"jpeg-progressive-cmyk", progressiveJpegDeclaring(2040, 2040, 4)},
        {"bmp-24-cut", cutShort(QImage::Format_RGB32)},
        {"bmp-8-cut", cutShort(QImage::Format_Indexed8)},
        {"bmp-1-cut", cutShort(QImage::Format_Mono)},
        {"bmp-rle8-short", rleBmp(73, 97, 8, rleRows(8, 40, false))},
        {"bmp-rle4-short", rleBmp(73, 97, 4, rleRows(4, 40, false))},
        {"bmp-rle8-delta", rleBmp(73, 97, 8, rleRows(8, 97, true))},
        // The third round.
        {"bmp-1-huge", hugeMonoBmp(11584, 1024)},
        {"jpeg-progressive-bad-scan", progressiveWithBadScan()},
        {"jpeg-profile", jpegWithProfile(std::min<qsizetype>(size, 4 * 1024 * 1024 - 64 * 1024))},
        {"png-16mib", largePng(2048)},
        {"bmp-rle8-4096", longRleBmp(4096)},
        {"jpeg-progressive-noise", progressiveNoiseAtTheLimit(size)},
    };
    if (QByteArray arithmetic = arithmeticJpeg(size); !arithmetic.isEmpty())
        samples.append({"jpeg-arithmetic", std::move(arithmetic)});
    return samples;
}

}  // namespace tarvel::fixtures
