// Recognises a picture file's format and walks its parts, so that what reaches the decoder
// costs no more than a true picture of its declared size.
#include "pictures/picture_formats.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace tarvel {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
constexpr qsizetype kHeaderSize = 8;  // the length, then the type
constexpr qsizetype kCrcSize = 4;     // after the data
constexpr quint32 kPngMaxLength = 0x7FFFFFFF;

// Worded as the decoder's own refusal: to the player both say the file is unusable.
PictureCheck refused(PictureCheck check, const QString& why) {
    check.problem = unreadable(why);
    check.data.clear();
    return check;
}

// A chunk type is four letters in a good file; whatever it is, the game makes it printable.
QString chunkTypeText(const char* type) {
    return QString::fromLatin1(type, 4);
}

// The bytes a PNG's image data inflates to: each row of each pass is a filter byte and the
// row's pixels. Empty when the header is not one libpng takes.
std::optional<qint64> pngDataSize(const char* ihdr, qint64* pixelBytes) {
    const qint64 width = qFromBigEndian<quint32>(ihdr);
    const qint64 height = qFromBigEndian<quint32>(ihdr + 4);
    const int depth = static_cast<uchar>(ihdr[8]);
    const int colour = static_cast<uchar>(ihdr[9]);
    const int interlace = static_cast<uchar>(ihdr[12]);
    int channels = 0;
    bool depthFits = depth == 8 || depth == 16;
    switch (colour) {
        case 0:  // grey
            channels = 1;
            depthFits = depthFits || depth == 1 || depth == 2 || depth == 4;
            break;
        case 3:  // palette
            channels = 1;
            depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 2:  // RGB
            channels = 3;
            break;
        case 4:  // grey and alpha
            channels = 2;
            break;
        case 6:  // RGBA
            channels = 4;
            break;
        default:
            return std::nullopt;
    }
    if (!depthFits || width == 0 || height == 0 || width > kPngMaxLength ||
        height > kPngMaxLength || interlace > 1)
        return std::nullopt;
    const int bits = depth * channels;
    // The widest and tallest headers would overflow the products below. More pixels than the
    // decoder's limit holds bits are refused at any depth, so such a header counts as largest.
    if (qint64(width) * height > kDecoderLimitBytes * 8) {
        *pixelBytes = std::numeric_limits<qint64>::max();
        return 0;
    }
    const auto rowBytes = [bits](qint64 w) { return (w * bits + 7) / 8; };
    *pixelBytes = height * rowBytes(width);
    if (interlace == 0)
        return height * (1 + rowBytes(width));
    // Adam7: the seven passes' starts and steps.
    constexpr std::array<std::array<int, 4>, 7> kPasses{{{0, 0, 8, 8},
                                                         {4, 0, 8, 8},
                                                         {0, 4, 4, 8},
                                                         {2, 0, 4, 4},
                                                         {0, 2, 2, 4},
                                                         {1, 0, 2, 2},
                                                         {0, 1, 1, 2}}};
    qint64 size = 0;
    for (const auto& [x, y, stepX, stepY] : kPasses) {
        const qint64 w = width > x ? (width - x + stepX - 1) / stepX : 0;
        const qint64 h = height > y ? (height - y + stepY - 1) / stepY : 0;
        if (w > 0)
            size += h * (1 + rowBytes(w));
    }
    return size;
}

// Inflates the image data into a scratch buffer, counting, and stops as soon as it passes the
// bound. Damaged data is left for the decoder to report.
class InflateCounter {
  public:
    InflateCounter() : m_initialised(inflateInit(&m_stream) == Z_OK), m_ready(m_initialised) {}
    ~InflateCounter() {
        if (m_initialised)
            inflateEnd(&m_stream);
    }
    InflateCounter(const InflateCounter&) = delete;
    InflateCounter& operator=(const InflateCounter&) = delete;

    // False once the data has inflated to more than `bound`.
    bool feed(const char* data, quint32 length, qint64 bound) {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        m_stream.avail_in = length;
        while (m_ready && m_stream.avail_in > 0) {
            m_stream.next_out = m_scratch.data();
            m_stream.avail_out = static_cast<uInt>(m_scratch.size());
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (inflated() > bound)
                return false;
            if (result != Z_OK) {
                m_ready = false;  // the end of the stream, or damage
                m_damaged = result != Z_STREAM_END && result != Z_BUF_ERROR;
            }
        }
        return true;
    }
    // The data is not a zlib stream, or is cut inside one of its blocks.
    bool damaged() const { return m_damaged; }
    qint64 inflated() const { return static_cast<qint64>(m_stream.total_out); }

  private:
    z_stream m_stream{};
    bool m_initialised;
    bool m_ready;  // until the end of the stream or damage
    bool m_damaged = false;
    std::array<Bytef, 16384> m_scratch{};
};

PictureCheck checkPng(const QByteArray& data, CheckWork& work) {
    PictureCheck check;
    check.format = "png";
    QByteArray kept = data.first(kSignatureSize);
    InflateCounter counter;
    qsizetype pos = kSignatureSize;
    // A tail shorter than a header declares nothing; the decoder reports it itself.
    while (data.size() - pos >= kHeaderSize) {
        const char* header = data.constData() + pos;
        const char* type = header + 4;
        const quint32 length = qFromBigEndian<quint32>(header);
        const qsizetype held = data.size() - pos - kHeaderSize;
        const auto claim = [&](const char* what) {
            return QStringLiteral("its PNG chunk \"%1\" claims %2 bytes, more than %3")
                .arg(chunkTypeText(type))
                .arg(length)
                .arg(QLatin1String(what));
        };
        if (length > kPngMaxLength)
            return refused(check, claim("a PNG chunk may hold"));
        if (length > held)
            return refused(check, claim("the file holds"));
        if (length + kCrcSize > held)
            return refused(
                check,
                QStringLiteral("its PNG chunk \"%1\" is cut short").arg(chunkTypeText(type)));
        // Critical chunks (an upper-case first letter) and the transparency make the picture;
        // the rest (text, colour profiles, palettes suggested for other screens) is left out.
        const bool keep = (type[0] & 0x20) == 0 || std::memcmp(type, "tRNS", 4) == 0;
        // libpng reports a damaged chunk on standard error itself, where no file is named.
        if (keep && qFromBigEndian<quint32>(type + 4 + length) !=
                        crc32(0, reinterpret_cast<const Bytef*>(type), 4 + length))
            return refused(check, QStringLiteral("its PNG chunk \"%1\" is damaged (its check "
                                                 "sum does not match)")
                                      .arg(chunkTypeText(type)));
        const bool ihdr = std::memcmp(type, "IHDR", 4) == 0;
        if (pos == kSignatureSize) {
            qint64 pixelBytes = 0;
            const auto size = ihdr && length == 13 ? pngDataSize(header + kHeaderSize, &pixelBytes)
                                                   : std::nullopt;
            if (!size)
                return refused(check, QStringLiteral("its PNG header is damaged"));
            if (pixelBytes > kDecoderLimitBytes)
                return refused(check, QStringLiteral("its PNG header declares %1 x %2 pixels, more "
                                                     "than Tarvel decodes")
                                          .arg(qFromBigEndian<quint32>(header + kHeaderSize))
                                          .arg(qFromBigEndian<quint32>(header + kHeaderSize + 4)));
            work.needed = *size;
        } else if (ihdr) {
            return refused(check, QStringLiteral("its PNG header comes twice"));
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            const bool within =
                counter.feed(header + kHeaderSize, length, work.needed + kPngInflateMargin);
            work.inflated = counter.inflated();
            if (!within)
                return refused(check, QStringLiteral("its PNG image data inflates to more than "
                                                     "the %1 bytes its header needs")
                                          .arg(work.needed));
            // libpng would say so on standard error, and Qt show the rows before as a picture.
            if (counter.damaged())
                return refused(check, QStringLiteral("its PNG image data is damaged"));
        }
        if (keep)
            kept += data.sliced(pos, kHeaderSize + length + kCrcSize);
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        pos += kHeaderSize + length + kCrcSize;
    }
    check.data = kept;
    return check;
}

// Walks the marker segments the way libjpeg reads the file: a marker segment is skipped by its
// length, and between segments everything up to the next marker is scan data. Counted: the
// segments (libjpeg keeps comments and APP1/APP2 in a list it walks to the end for each new
// one, so a million empty comments cost minutes), the scans, and the coefficients libjpeg
// holds for a picture it cannot show scan by scan, outside the decoder's allocation limit.
PictureCheck checkJpeg(const QByteArray& data, CheckWork& work) {
    PictureCheck check;
    check.format = "jpeg";
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    bool progressive = false;
    int components = 0;
    qint64 pixels = 0;
    qsizetype pos = 2;  // after the start of image
    while (pos < size) {
        if (bytes[pos] != 0xFF) {
            const void* next = std::memchr(bytes + pos, 0xFF, static_cast<size_t>(size - pos));
            if (!next)
                break;
            pos = static_cast<const uchar*>(next) - bytes;
        }
        while (pos < size && bytes[pos] == 0xFF)  // fill bytes
            ++pos;
        if (pos >= size)
            break;
        const uchar marker = bytes[pos++];
        // A stuffed zero byte or a restart marker inside scan data; a marker without a length.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        if (marker == 0xD9)  // the end of the image: nothing after it is read
            break;
        if (++work.segments > kMaxJpegSegments)
            return refused(
                check,
                QStringLiteral("its JPEG has more than %1 marker segments").arg(kMaxJpegSegments));
        if (size - pos < 2)
            break;
        const qsizetype length = (bytes[pos] << 8) | bytes[pos + 1];
        // A start of frame other than the table definitions (DHT, JPG, DAC) between them.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && size - pos >= 8) {
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            pixels = qint64(qFromBigEndian<quint16>(bytes + pos + 3)) *
                     qFromBigEndian<quint16>(bytes + pos + 5);
            components = bytes[pos + 7];
        }
        if (marker == 0xDA) {
            if (++work.scans > kMaxJpegScans)
                return refused(
                    check, QStringLiteral("its JPEG has more than %1 scans").arg(kMaxJpegScans));
            // A progressive picture, or one whose scans each hold some of its components, is
            // held whole as coefficients, two bytes each, until its last scan.
            const int inScan = size - pos >= 3 ? bytes[pos + 2] : components;
            if (progressive || inScan < components)
                work.held = pixels * components * 2;
            if (work.held > kDecoderLimitBytes)
                return refused(check, QStringLiteral("its JPEG needs %1 MiB while decoding, more "
                                                     "than Tarvel allows")
                                          .arg((work.held + (1 << 20) - 1) >> 20));
        }
        pos += length;
    }
    check.data = data;
    return check;
}

// Counts the pixels a GIF picture's LZW codes write, as Qt's decoder walks them: each code
// writes its whole string, even past the picture. Only codes a true encoder writes are taken.
class LzwPixelCounter {
  public:
    explicit LzwPixelCounter(int minimumCodeSize)
        : m_rootBits(minimumCodeSize), m_clear(1 << minimumCodeSize) {
        reset();
    }

    // False once the codes are ones no encoder writes.
    bool feed(uchar byte) {
        if (m_afterEnd >= 0) {
            ++m_afterEnd;
            return true;
        }
        m_bits |= quint32(byte) << m_bitCount;
        m_bitCount += 8;
        while (m_bitCount >= m_codeSize) {
            const int code = int(m_bits & ((1u << m_codeSize) - 1));
            m_bits >>= m_codeSize;
            m_bitCount -= m_codeSize;
            if (code == m_clear) {
                reset();
            } else if (code == m_clear + 1) {
                m_afterEnd = 0;
                return true;
            } else if (m_previous < 0) {
                if (code >= m_clear)
                    return false;
                ++m_pixels;
                m_previous = code;
            } else {
                // A code not yet in the table may only be the next one, the previous string
                // and its own first pixel.
                if (code > m_next)
                    return false;
                const int previousLength = length(m_previous);
                const int written = code == m_next ? previousLength + 1 : length(code);
                if (m_next < kMaxCodes) {
                    m_lengths[size_t(m_next)] = quint16(previousLength + 1);
                    ++m_next;
                    if (m_next >= (1 << m_codeSize) && m_codeSize < kMaxCodeBits)
                        ++m_codeSize;
                }
                m_pixels += written;
                m_previous = code;
            }
        }
        return true;
    }
    qint64 pixels() const { return m_pixels; }
    // Bytes of image data after the end code, -1 before it.
    qint64 afterEnd() const { return m_afterEnd; }

  private:
    static constexpr int kMaxCodeBits = 12;
    static constexpr int kMaxCodes = 1 << kMaxCodeBits;

    void reset() {
        m_codeSize = m_rootBits + 1;
        m_next = m_clear + 2;
        m_previous = -1;
    }
    int length(int code) const { return code < m_clear ? 1 : m_lengths[size_t(code)]; }

    int m_rootBits;
    int m_clear;
    int m_codeSize = 0;
    int m_next = 0;
    int m_previous = -1;  // none since the last clear
    quint32 m_bits = 0;
    int m_bitCount = 0;
    qint64 m_pixels = 0;
    qint64 m_afterEnd = -1;
    std::array<quint16, kMaxCodes> m_lengths{};
};

// Passes on the first picture and the trailer: the later frames of an animation never show.
// The first picture's codes are counted: Qt's decoder takes as long as the pixels they write,
// and a few codes repeated can write thousands each (48 s for a card-sized file at 4 MiB).
PictureCheck checkGif(const QByteArray& data, CheckWork& work) {
    PictureCheck check;
    check.format = "gif";
    check.data = data;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    const auto colourTable = [](uchar flags) -> qsizetype {
        return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
    };
    // Calls `take` on each byte of the sub-blocks from `at`, which ends after their end, until
    // `take` says no more; true when their end was reached.
    const auto walkSubBlocks = [&](qsizetype& at, auto take) {
        while (at < size) {
            const uchar length = bytes[at++];
            if (length == 0)
                return true;
            for (qsizetype i = at; i < std::min(size, at + length); ++i) {
                if (!take(bytes[i]))
                    return false;
            }
            at += length;
        }
        return false;
    };
    constexpr qsizetype kScreenEnd = 13;  // the signature and the logical screen
    if (size < kScreenEnd)
        return check;
    qsizetype pos = kScreenEnd + colourTable(bytes[10]);
    while (pos < size) {
        const uchar block = bytes[pos++];
        if (block == 0x21) {  // an extension: its label, then sub-blocks
            ++pos;
            if (!walkSubBlocks(pos, [](uchar) { return true; }))
                break;
        } else if (block == 0x2C) {  // a picture: its place, colours, code size, sub-blocks
            constexpr qsizetype kDescriptorSize = 9;
            if (size - pos < kDescriptorSize)
                break;
            const qint64 width = qFromLittleEndian<quint16>(bytes + pos + 4);
            const qint64 height = qFromLittleEndian<quint16>(bytes + pos + 6);
            if (width * height > kDecoderLimitBytes / 4)
                return refused(check, QStringLiteral("its GIF picture is %1 x %2 pixels, more "
                                                     "than Tarvel decodes")
                                          .arg(width)
                                          .arg(height));
            pos += kDescriptorSize + colourTable(bytes[pos + 8]);
            if (pos >= size)
                break;
            // Encoders start at 2 to 8 bits a code; the table's 12 bits leave room up to 11.
            const int codeSize = bytes[pos++];
            if (codeSize < 1 || codeSize > 11)
                return refused(check, QStringLiteral("its GIF image data is damaged"));
            LzwPixelCounter counter(codeSize);
            const qint64 bound = width * height + kGifPixelMargin;
            bool regular = true;
            const bool ended = walkSubBlocks(pos, [&](uchar byte) {
                regular = counter.feed(byte) && counter.pixels() <= bound;
                return regular;
            });
            work.pixels = counter.pixels();
            if (!regular && counter.pixels() > bound)
                return refused(check, QStringLiteral("its GIF codes write more than the %1 "
                                                     "pixels of its picture")
                                          .arg(width * height));
            if (!regular)
                return refused(check, QStringLiteral("its GIF image data is damaged"));
            // What follows the end code is for the decoder's side to judge: how much of it a
            // decoder ignores is its own detail.
            check.gifDataAfterEnd = counter.afterEnd();
            if (!ended)
                break;
            check.data = data.first(pos) + ';';
            work.frames = 1;
            break;
        } else {
            break;  // the trailer, or damage the decoder reports
        }
    }
    return check;
}

}  // namespace

QByteArray pictureFormat(QByteArrayView data) {
    if (data.startsWith(QByteArrayView(kPngSignature, kSignatureSize)))
        return "png";
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    if (data.startsWith("BM"))
        return "bmp";
    return {};
}

QString notAPicture() {
    return unreadable(QStringLiteral("only PNG, BMP, GIF and JPEG files are"));
}

QString unreadable(const QString& why) {
    return QStringLiteral("it is not a picture Tarvel can read (%1)").arg(why);
}

PictureCheck checkPicture(const QByteArray& data, CheckWork* work) {
    CheckWork uncounted;
    CheckWork& done = work ? *work : uncounted;
    if (data.startsWith(QByteArrayView(kPngSignature, kSignatureSize)))
        return checkPng(data, done);
    if (data.startsWith("\xFF\xD8\xFF"))
        return checkJpeg(data, done);
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return checkGif(data, done);
    PictureCheck check;
    if (data.startsWith("BM")) {
        check.format = "bmp";
        check.data = data;
        return check;
    }
    check.problem = notAPicture();
    return check;
}

}  // namespace tarvel
