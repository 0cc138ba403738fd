// The 4-bit bitmap writer; Qt writes bitmaps with 24 or 32 bits per pixel only.
#include "bmp4.h"

#include <QDataStream>
#include <QIODevice>

namespace tarvel::draw {

QByteArray encodeBmp4(const QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16);
    constexpr quint32 kHeaderBytes = 14 + 40 + 16 * 4;
    // Rows are padded to whole 32-bit words: a width of 9 needs 36 bits, (36 + 31) / 32 gives 2
    // words, so 8 bytes.
    const quint32 rowBytes = ((image.width() * 4 + 31) / 32) * 4;
    const quint32 pixelBytes = rowBytes * image.height();
    // 96 dots per inch.
    constexpr qint32 kPixelsPerMetre = 3780;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(kHeaderBytes + pixelBytes) << quint16(0) << quint16(0) << kHeaderBytes;
    out << quint32(40) << qint32(image.width()) << qint32(image.height()) << quint16(1)
        << quint16(4) << quint32(0) << pixelBytes << kPixelsPerMetre << kPixelsPerMetre
        << quint32(16) << quint32(0);
    // The header announces 16 colours and kHeaderBytes counts them, so a shorter colour table is
    // filled up with black; each entry goes out as blue, green, red, zero.
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    QByteArray row(static_cast<qsizetype>(rowBytes), '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        // The buffer is reused and pixels are ORed into it, so what the previous row left must go
        // first.
        row.fill('\0');
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const auto nibble = static_cast<char>(line[x] & 0x0f);
            // The left pixel of a pair takes the high half of the byte: indices 3 and 10 become
            // 0x3A.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 ? nibble : nibble << 4));
        }
        out.writeRawData(row.constData(), static_cast<int>(rowBytes));
    }
    return file;
}

}  // namespace tarvel::draw
