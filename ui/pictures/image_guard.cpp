// Recognises a picture file's format and walks its parts, so that what reaches the decoder
// costs no more than a true picture of its declared size; then decodes it.
#include "pictures/image_guard.h"

#include <zlib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QRect>
#include <QtEndian>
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
constexpr qint64 kDecoderLimitBytes = qint64(kDecoderLimitMiB) * 1024 * 1024;

// QImageReader's allocation limit holds for the whole process, so it is set once, as the
// application starts, for every reader made after.
void limitDecoders() {
    QImageReader::setAllocationLimit(kDecoderLimitMiB);
}
Q_COREAPP_STARTUP_FUNCTION(limitDecoders)

// Worded as the decoder's own refusal: to the player both say the file is unusable.
PictureCheck refused(PictureCheck check, const QString& why) {
    check.problem = QStringLiteral("it is not a picture Tarvel can read (%1)").arg(why);
    check.data.clear();
    return check;
}

// A chunk type is four letters in a good file; anything else is shown escaped so the warning
// stays one readable line.
QString chunkTypeText(const char* type) {
    QString text;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(type[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            text += QLatin1Char(static_cast<char>(byte));
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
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
            if (result != Z_OK)
                m_ready = false;  // the end of the stream, or damage
        }
        return true;
    }
    qint64 inflated() const { return static_cast<qint64>(m_stream.total_out); }

  private:
    z_stream m_stream{};
    bool m_initialised;
    bool m_ready;  // until the end of the stream or damage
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
        }
        // Critical chunks (an upper-case first letter) and the transparency make the picture;
        // the rest (text, colour profiles, palettes suggested for other screens) is left out.
        const bool critical = (type[0] & 0x20) == 0;
        if (critical || std::memcmp(type, "tRNS", 4) == 0)
            kept += data.sliced(pos, kHeaderSize + length + kCrcSize);
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        pos += kHeaderSize + length + kCrcSize;
    }
    check.data = kept;
    return check;
}

// Counts the start-of-scan markers the way libjpeg reads the file: a marker segment is
// skipped by its length, and between segments everything up to the next marker is scan data.
PictureCheck checkJpeg(const QByteArray& data, CheckWork& work) {
    PictureCheck check;
    check.format = "jpeg";
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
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
        if (marker == 0xDA && ++work.scans > kMaxJpegScans)
            return refused(check,
                           QStringLiteral("its JPEG has more than %1 scans").arg(kMaxJpegScans));
        if (size - pos < 2)
            break;
        pos += (bytes[pos] << 8) | bytes[pos + 1];
    }
    check.data = data;
    return check;
}

// Passes on the first picture and the trailer: the later frames of an animation never show.
PictureCheck checkGif(const QByteArray& data, CheckWork& work) {
    PictureCheck check;
    check.format = "gif";
    check.data = data;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    const auto colourTable = [](uchar flags) -> qsizetype {
        return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
    };
    const auto skipSubBlocks = [&](qsizetype& at) {
        while (at < size) {
            const uchar length = bytes[at++];
            if (length == 0)
                return true;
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
            if (!skipSubBlocks(pos))
                break;
        } else if (block == 0x2C) {  // a picture: its place, colours, code size, sub-blocks
            constexpr qsizetype kDescriptorSize = 9;
            if (size - pos < kDescriptorSize)
                break;
            pos += kDescriptorSize + colourTable(bytes[pos + 8]) + 1;
            if (!skipSubBlocks(pos))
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
    return refused(check, QStringLiteral("only PNG, BMP, GIF and JPEG files are"));
}

QImage decodePicture(const QByteArray& data, const QSize& box, QString* problem) {
    PictureCheck check = checkPicture(data);
    if (*problem = check.problem; !problem->isEmpty())
        return {};
    QBuffer buffer(&check.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, check.format);
    // Another decoder could take the data for a format that refers to other files.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        *problem =
            QStringLiteral("it is not a picture Tarvel can read (%1)").arg(reader.errorString());
    } else if (box.isValid() && !QRect(QPoint(), box).contains(image.rect())) {
        image = image.copy(QRect(QPoint(), box).intersected(image.rect()));
    }
    return image;
}

}  // namespace tarvel
