// The decoding of one picture file by Qt's readers, each kept to what the file defines.
#include "picture_decode.h"

#include <QBuffer>
#include <QImageReader>
#include <QRect>
#include <cstring>

#include "pictures/picture_formats.h"
#include "qt_decoder_internals.h"

namespace tarvel {

namespace {

// What Qt's readers and the libraries under them (libpng, libjpeg) say while one picture
// decodes: they say it through Qt's messages. The decoding runs on one thread at a time.
QStringList* g_said = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (g_said)
        *g_said << text.trimmed();
}

class HeldMessages {
  public:
    HeldMessages() : m_previous(qInstallMessageHandler(&keepMessage)) { g_said = &m_said; }
    ~HeldMessages() {
        g_said = nullptr;
        qInstallMessageHandler(m_previous);
    }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    QStringList take() {
        m_said.removeDuplicates();
        return m_said;
    }

  private:
    QtMessageHandler m_previous;
    QStringList m_said;
};

// One decode of `data` by the one decoder of `format`, within the allocation limit, into
// `image` when it already has the size and format the decoder wants.
bool readInto(const QByteArray& data, const QByteArray& format, QImage* image, QString* error) {
    QByteArray copy = data;  // QBuffer wants a non-const array; this shares the bytes
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Another decoder could take the data for a format that refers to other files.
    reader.setAutoDetectImageFormat(false);
    if (reader.read(image))
        return true;
    *error = reader.errorString();
    return false;
}

// A BMP decoded into memory filled with zeros and with ones: what differs, the file does not
// define. Only the box is compared and converted.
QImage readBmp(const QByteArray& data, const QSize& box, QString* error) {
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader header(&buffer, "bmp");
    header.setAutoDetectImageFormat(false);
    const QSize size = header.size();
    const QImage::Format format = header.imageFormat();
    if (!size.isValid() || format == QImage::Format_Invalid) {
        QImage image;
        if (readInto(data, "bmp", &image, error))
            *error = QStringLiteral("its BMP header is damaged");
        return {};
    }
    if (qint64(size.width()) * size.height() * QImage::toPixelFormat(format).bitsPerPixel() >
        kDecoderLimitBytes * 8) {
        *error = QStringLiteral("its BMP header declares %1 x %2 pixels, more than Tarvel decodes")
                     .arg(size.width())
                     .arg(size.height());
        return {};
    }
    QImage zeros(size, format);
    QImage ones(size, format);
    if (zeros.isNull() || ones.isNull()) {
        *error = QStringLiteral("there is not enough memory for it");
        return {};
    }
    zeros.fill(0);
    std::memset(ones.bits(), 0xFF, static_cast<size_t>(ones.sizeInBytes()));
    const uchar* zeroBits = zeros.constBits();
    const uchar* oneBits = ones.constBits();
    if (!readInto(data, "bmp", &zeros, error) || !readInto(data, "bmp", &ones, error))
        return {};
    // The reader made images of its own: what they hold outside the file is not known.
    if (zeros.constBits() != zeroBits || ones.constBits() != oneBits) {
        *error = QStringLiteral("its BMP header does not say how it is decoded");
        return {};
    }
    const QRect kept =
        box.isValid() ? QRect(QPoint(), box).intersected(zeros.rect()) : zeros.rect();
    // Compared by index where there is one: two indexes may stand for one colour.
    const bool indexed = zeros.depth() <= 8;
    QImage shown;
    for (int y = kept.top(); y <= kept.bottom(); ++y) {
        for (int x = kept.left(); x <= kept.right(); ++x) {
            if (indexed ? zeros.pixelIndex(x, y) == ones.pixelIndex(x, y)
                        : zeros.pixel(x, y) == ones.pixel(x, y))
                continue;
            if (shown.isNull())
                shown = zeros.copy(kept).convertToFormat(QImage::Format_ARGB32);
            reinterpret_cast<QRgb*>(shown.scanLine(y))[x] = 0;
        }
    }
    return shown.isNull() ? zeros.copy(kept) : shown;
}

}  // namespace

DecodedPicture decodePicture(const QByteArray& data, const QSize& box) {
    DecodedPicture decoded;
    PictureCheck check = checkPicture(data);
    if (check.problem.isEmpty() && check.format == "gif" &&
        check.gifDataAfterEnd >= qt_internals::kGifIgnoredAfterEnd)
        check.problem = unreadable(QStringLiteral("its GIF image data goes on after its end"));
    if (!check.problem.isEmpty()) {
        decoded.problem = check.problem;
        return decoded;
    }
    QImageReader::setAllocationLimit(kDecoderLimitMiB);
    QString error;
    QImage image;
    bool read = false;
    QStringList said;
    {
        HeldMessages messages;
        if (check.format == "bmp") {
            image = readBmp(check.data, box, &error);
            read = !image.isNull();
        } else {
            read = readInto(check.data, check.format, &image, &error);
        }
        said = messages.take();
    }
    // A reader that says it failed may have filled part of the image all the same. (libpng
    // prints its own errors on standard error, past Qt's messages: the game reads them there.)
    if (!read || image.isNull()) {
        QStringList why = said;
        if (!error.isEmpty())
            why.prepend(error);
        decoded.problem = unreadable(why.join(QStringLiteral("; ")));
        return decoded;
    }
    if (box.isValid() && !QRect(QPoint(), box).contains(image.rect()))
        image = image.copy(QRect(QPoint(), box).intersected(image.rect()));
    decoded.image = image;
    decoded.remarks = said;
    return decoded;
}

}  // namespace tarvel
