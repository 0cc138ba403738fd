// The check before decoding: true pictures pass; a file whose parts claim more than it holds,
// or that would cost more to decode than its declared size allows, or that is no PNG, BMP, GIF
// or JPEG, is refused with the work bounded; the loader then takes the next place's picture.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <memory>

#include "picture_decode.h"
#include "picture_fixtures.h"
#include "picture_fixtures_loader.h"
#include "pictures/picture_formats.h"
#include "pictures/picture_loader.h"
#include "qt_decoder_internals.h"
#include "window_test_support.h"

using tarvel::checkPicture;
using tarvel::PictureLoader;
using tarvel::fixtures::encoded;
using tarvel::fixtures::grey;
using tarvel::fixtures::settledPicture;
using tarvel::fixtures::themeLoader;

namespace {
QString declaredSizeProblem(const QByteArray& data) {
    return checkPicture(data).problem;
}
}  // namespace

namespace {

const QString kName = QStringLiteral("C 5.dat");
constexpr quint32 kLargest = 0x7FFFFFFF;

QByteArray resource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A real card picture: signature, then IHDR, pHYs, IDAT, IEND.
QByteArray card() {
    return resource(QStringLiteral(":/") + kName);
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A chunk whose length field says `length` whatever the payload is. The CRC is left zero:
// libpng allocates for a chunk before it reads that far.
QByteArray chunk(const QByteArray& type, quint32 length,
                 const QByteArray& payload = QByteArray("k\0x", 3)) {
    return bigEndian(length) + type + payload + QByteArray(4, '\0');
}

// Where each chunk of a file starts.
QList<qsizetype> chunkStarts(const QByteArray& png) {
    QList<qsizetype> starts;
    for (qsizetype pos = 8; pos + 8 <= png.size();
         pos += 12 + qFromBigEndian<quint32>(png.constData() + pos))
        starts << pos;
    return starts;
}

QByteArray afterHeader(const QByteArray& png, const QByteArray& inserted) {
    const qsizetype second = chunkStarts(png).at(1);
    return png.left(second) + inserted + png.mid(second);
}

QByteArray beforeEnd(const QByteArray& png, const QByteArray& inserted) {
    const qsizetype last = chunkStarts(png).constLast();
    return png.left(last) + inserted + png.mid(last);
}

QString refusal(const QString& why) {
    return QStringLiteral("it is not a picture Tarvel can read (%1)").arg(why);
}

QString claim(const char* type, quint32 length, const char* what = "the file holds") {
    return refusal(QStringLiteral("its PNG chunk \"%1\" claims %2 bytes, more than %3")
                       .arg(QLatin1String(type))
                       .arg(length)
                       .arg(QLatin1String(what)));
}

// A chunk as an encoder writes it, with its CRC.
QByteArray goodChunk(const QByteArray& type, const QByteArray& payload) {
    const QByteArray body = type + payload;
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    return bigEndian(quint32(payload.size())) + body + bigEndian(crc);
}

// A PNG of one header and one image data chunk: 8 bits a channel, RGBA unless told.
QByteArray png(quint32 width, quint32 height, const QByteArray& imageData, char colour = 6,
               char interlace = 0) {
    const char rest[] = {8, colour, 0, 0, interlace};
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray(rest, 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + goodChunk("IHDR", header) +
           goodChunk("IDAT", imageData) + goodChunk("IEND", {});
}

// `size` zero bytes, compressed: the filter byte 0 and black pixels, or far more than a header
// needs. 64 MiB of zeros take 64 KB.
QByteArray compressedZeros(qint64 size) {
    z_stream stream{};
    deflateInit(&stream, 9);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    for (qint64 left = size; left >= 0;) {
        const qint64 part = std::min<qint64>(left, zeros.size());
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(part);
        left -= part;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

// What an RGBA picture's rows take inflated: a filter byte and four bytes a pixel each.
qint64 rgbaData(qint64 width, qint64 height) {
    return height * (1 + 4 * width);
}

// A JPEG with `extra` more scans before its end: each a refinement of the first component's
// AC coefficients with one end-of-band code, as small as a scan can be.
QByteArray jpegWithScans(const QByteArray& jpeg, int extra) {
    const QByteArray scan = QByteArray("\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x10", 10) + '\x00';
    QByteArray scans;
    for (int i = 0; i < extra; ++i)
        scans += scan;
    return jpeg.left(jpeg.size() - 2) + scans + jpeg.right(2);
}

int scansIn(const QByteArray& jpeg) {
    return int(jpeg.count(QByteArrayView("\xff\xda", 2)));
}

// A GIF of `frames` pictures of one white pixel, each after its own timing block.
QByteArray gif(int frames) {
    QByteArray data("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00", 19);
    const QByteArray frame(
        "!\xf9\x04\x00\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
        "\x02\x02\x44\x01\x00",
        23);
    for (int i = 0; i < frames; ++i)
        data += frame;
    return data + ';';
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class ImageGuardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void realPicturesPass_data();
    void realPicturesPass();
    void lyingPngIsRefused_data();
    void lyingPngIsRefused();
    void honestDataPasses_data();
    void honestDataPasses();
    void pngImageDataIsBounded_data();
    void pngImageDataIsBounded();
    void pngKeepsOnlyWhatMakesThePicture();
    void jpegScansAreCounted_data();
    void jpegScansAreCounted();
    void gifKeepsItsFirstPicture_data();
    void gifKeepsItsFirstPicture();
    void gifCodesAreCounted_data();
    void gifCodesAreCounted();
    void qtDecodesBmpIntoTheCallersImage();
    void jpegSegmentsAndMemoryAreBounded_data();
    void jpegSegmentsAndMemoryAreBounded();
    void bmpShowsOnlyWhatTheFileHolds_data();
    void bmpShowsOnlyWhatTheFileHolds();
    void onlyRasterFormatsAreRead_data();
    void onlyRasterFormatsAreRead();
    void decoderLimitHoldsFromTheStart_data();
    void decoderLimitHoldsFromTheStart();
    void everyFormatAThemeMayUseShows_data();
    void everyFormatAThemeMayUseShows();
    void lyingPictureGivesWayToTheNextPlace_data();
    void lyingPictureGivesWayToTheNextPlace();
    void decoderMessagesNameTheFile_data();
    void decoderMessagesNameTheFile();
};

// Any warning a test does not expect fails it.
void ImageGuardTest::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

// Every picture built into the program, at both densities, with the icons and the logo.
void ImageGuardTest::realPicturesPass_data() {
    QTest::addColumn<QString>("path");
    for (const QString& name : tarvel::test::pictureNames()) {
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/") + name;
        const QString companion = tarvel::PictureLoader::companionName(name);
        QTest::newRow(qPrintable(companion)) << QStringLiteral(":/") + companion;
    }
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QTest::newRow(qPrintable(path)) << path;
    }
    QTest::newRow("logo") << QStringLiteral(":/logo.bmp");
    QTest::newRow("logo@2x") << QStringLiteral(":/logo@2x.bmp");
}

void ImageGuardTest::realPicturesPass() {
    QFETCH(QString, path);
    const QByteArray data = resource(path);
    QVERIFY(!QImage::fromData(data).isNull());
    QCOMPARE(declaredSizeProblem(data), QString());
}

void ImageGuardTest::lyingPngIsRefused_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    const QByteArray png = card();
    // Each of these types, claiming 2 GB, made libpng allocate and clear 2 GB (about 2 s).
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL"})
        QTest::addRow("%s claims 2 GB", type)
            << afterHeader(png, chunk(type, kLargest)) << claim(type, kLargest);
    QTest::newRow("text after the image data")
        << beforeEnd(png, chunk("tEXt", kLargest)) << claim("tEXt", kLargest);
    QTest::newRow("unknown chunk") << afterHeader(png, chunk("xyZw", 5000)) << claim("xyZw", 5000);

    const QList<qsizetype> starts = chunkStarts(png);
    const qsizetype idat = starts.at(2);
    const quint32 idatLength = qFromBigEndian<quint32>(png.constData() + idat);
    QTest::newRow("file cut inside the image data")
        << png.left(png.size() - 100) << claim("IDAT", idatLength);
    // With IEND dropped the image data's CRC ends the file; five bytes more pass its end.
    QByteArray longer = png.left(starts.constLast());
    qToBigEndian(idatLength + 5, longer.data() + idat);
    QTest::newRow("image data one byte past the end") << longer << claim("IDAT", idatLength + 5);
    QTest::newRow("CRC cut short")
        << png.left(starts.constLast() - 2)
        << refusal(QStringLiteral("its PNG chunk \"IDAT\" is cut short"));
    QTest::newRow("longer than any PNG chunk")
        << afterHeader(png, chunk("tEXt", kLargest + 1))
        << claim("tEXt", kLargest + 1, "a PNG chunk may hold");
    QTest::newRow("all ones") << afterHeader(png, chunk("tEXt", 0xFFFFFFFF))
                              << claim("tEXt", 0xFFFFFFFF, "a PNG chunk may hold");
    QTest::newRow("type that is not text")
        << afterHeader(png, chunk(QByteArray("\0\x01\"z", 4), kLargest))
        << refusal(QStringLiteral("its PNG chunk \"%1\" claims %2 bytes, more than the file holds")
                       .arg(QString::fromLatin1("\0\x01\"z", 4))
                       .arg(kLargest));
}

void ImageGuardTest::lyingPngIsRefused() {
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    QCOMPARE(declaredSizeProblem(data), problem);
}

void ImageGuardTest::honestDataPasses_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray png = card();
    const QByteArray withoutEnd = png.left(chunkStarts(png).constLast());
    QTest::newRow("text chunk that fits") << afterHeader(png, chunk("tEXt", 3));
    // Its data and CRC end on the file's last byte.
    QTest::newRow("last chunk reaches the end exactly") << withoutEnd + chunk("tEXt", 3);
    QTest::newRow("empty last chunk") << withoutEnd + chunk("tEXt", 0, {});
    QTest::newRow("no end chunk") << withoutEnd;
    // libpng stops at IEND too: such a file decodes in 2 ms.
    QTest::newRow("lie after the end chunk") << png + chunk("tEXt", kLargest);
    QTest::newRow("tail shorter than a chunk header") << png.left(png.size() - 5);
    QTest::newRow("signature only") << png.left(8);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && QImage::fromData(card()).save(&buffer, "JPEG"));
    QTest::newRow("JPEG") << jpeg;
    // Other formats' sizes are left to the decoder's allocation limit, whatever they claim.
    QTest::newRow("GIF with a 65535 x 65535 screen")
        << QByteArray("GIF89a\xff\xff\xff\xff\x80\0\0\0\0\0\xff\xff\xff;", 20);
}

void ImageGuardTest::honestDataPasses() {
    QFETCH(QByteArray, data);
    QCOMPARE(declaredSizeProblem(data), QString());
}

void ImageGuardTest::pngImageDataIsBounded_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<qint64>("needed");
    const qint64 card = rgbaData(73, 97);
    const qint64 margin = tarvel::kPngInflateMargin;
    const QString tooMuch =
        refusal(QStringLiteral("its PNG image data inflates to more than the %1 bytes its "
                               "header needs")
                    .arg(card));
    QTest::newRow("honest") << png(73, 97, compressedZeros(card)) << QString() << card;
    QTest::newRow("within the margin")
        << png(73, 97, compressedZeros(card + margin)) << QString() << card;
    QTest::newRow("one byte past the margin")
        << png(73, 97, compressedZeros(card + margin + 1)) << tooMuch << card;
    // The bomb of a theme file made small: 64 MiB for a card whose rows need 28 KB.
    QTest::newRow("64 MiB in a card") << png(73, 97, compressedZeros(64 << 20)) << tooMuch << card;
    // Seven passes of rows, each with its filter byte: more than the plain rows need.
    qint64 passes = 0;
    for (const auto& [x, y, dx, dy] : {std::array{0, 0, 8, 8},
                                       {4, 0, 8, 8},
                                       {0, 4, 4, 8},
                                       {2, 0, 4, 4},
                                       {0, 2, 2, 4},
                                       {1, 0, 2, 2},
                                       {0, 1, 1, 2}}) {
        const qint64 w = (73 - x + dx - 1) / dx;
        passes += (97 - y + dy - 1) / dy * (1 + 4 * w);
    }
    QTest::newRow("interlaced") << png(73, 97, compressedZeros(passes), 6, 1) << QString()
                                << passes;
    QTest::newRow("larger than the decoder takes")
        << png(30000, 30000, compressedZeros(1000))
        << refusal(QStringLiteral("its PNG header declares 30000 x 30000 pixels, more than "
                                  "Tarvel decodes"))
        << qint64(0);
    // Found by the fuzz target: the largest sizes a header may give overflowed the count.
    QTest::newRow("as wide and tall as a header allows")
        << png(0x7FFFFFFF, 0x7FFFFFFF, compressedZeros(1000))
        << refusal(QStringLiteral("its PNG header declares 2147483647 x 2147483647 pixels, "
                                  "more than Tarvel decodes"))
        << qint64(0);
    QTest::newRow("no width") << png(0, 97, compressedZeros(100))
                              << refusal(QStringLiteral("its PNG header is damaged")) << qint64(0);
    QTest::newRow("no such colour type")
        << png(73, 97, compressedZeros(card), 5)
        << refusal(QStringLiteral("its PNG header is damaged")) << qint64(0);
}

// The check inflates no more than the bound, however much the data holds, and an honest
// picture passes and decodes.
void ImageGuardTest::pngImageDataIsBounded() {
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    QFETCH(qint64, needed);
    tarvel::CheckWork work;
    const tarvel::PictureCheck check = checkPicture(data, &work);
    QCOMPARE(check.problem, problem);
    QCOMPARE(work.needed, needed);
    // Inflating stops within one scratch buffer of the bound.
    QVERIFY2(work.inflated <= needed + tarvel::kPngInflateMargin + 16384,
             qPrintable(QString::number(work.inflated)));
    if (problem.isEmpty()) {
        QCOMPARE(check.format, QByteArray("png"));
        QVERIFY(!QImage::fromData(check.data, "PNG").isNull());
    }
}

// Text, colour profiles and the like never reach the decoder: each would be inflated there
// whatever its size (libpng's limit is 8 MB a chunk, 1000 chunks). The pixels stay the same.
void ImageGuardTest::pngKeepsOnlyWhatMakesThePicture() {
    QImage picture(9, 7, QImage::Format_Indexed8);
    picture.setColorTable({qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 90)});
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            picture.setPixel(x, y, uint((x + y) % 2));
    const QByteArray plain = encoded(picture, "PNG");
    QByteArray text("Comment", 8);
    text += '\0';
    text += '\0';
    text += compressedZeros(8 << 20);
    const QByteArray withText = afterHeader(plain, goodChunk("zTXt", text));
    const tarvel::PictureCheck check = checkPicture(withText);
    QCOMPARE(check.problem, QString());
    QVERIFY(!check.data.contains("zTXt"));
    QVERIFY(check.data.contains("PLTE"));
    QVERIFY(check.data.contains("tRNS"));
    QCOMPARE(QImage::fromData(check.data).convertToFormat(QImage::Format_ARGB32),
             QImage::fromData(plain).convertToFormat(QImage::Format_ARGB32));
}

void ImageGuardTest::jpegScansAreCounted_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("scans");  // seen by the check
    QTest::addColumn<bool>("refused");
    const QByteArray progressive = encoded(grey(64, 48), "JPEG", true);
    const QByteArray sequential = encoded(grey(64, 48), "JPEG");
    const int own = scansIn(progressive);
    const int most = tarvel::kMaxJpegScans;
    QTest::newRow("sequential") << sequential << 1 << false;
    QTest::addRow("progressive, %d scans", own) << progressive << own << false;
    QTest::newRow("as many scans as allowed")
        << jpegWithScans(progressive, most - own) << most << false;
    QTest::newRow("one scan too many")
        << jpegWithScans(progressive, most - own + 1) << most + 1 << true;
    // The theme file had 277,478; the check stops at the first one too many.
    QTest::newRow("100000 scans") << jpegWithScans(progressive, 100000) << most + 1 << true;
    // A marker segment's bytes are skipped by its length, as libjpeg does, however they look.
    QByteArray comment("\xff\xfe\x00\x0c", 4);
    comment += QByteArray("\xff\xda\xff\xda\xff\xda\xff\xda", 8);
    QTest::newRow("scan markers inside a comment")
        << sequential.left(2) + comment + sequential.mid(2) << 1 << false;
    // Scan data holds 0xff only as 0xff 0x00, or as a restart marker.
    QTest::newRow("after the end of the image")
        << sequential + jpegWithScans(QByteArray("\xff\xd8\xff\xd9", 4), 100) << 1 << false;
}

void ImageGuardTest::jpegScansAreCounted() {
    QFETCH(QByteArray, data);
    QFETCH(int, scans);
    QFETCH(bool, refused);
    tarvel::CheckWork work;
    const tarvel::PictureCheck check = checkPicture(data, &work);
    QCOMPARE(work.scans, scans);
    QCOMPARE(
        check.problem,
        refused
            ? refusal(QStringLiteral("its JPEG has more than %1 scans").arg(tarvel::kMaxJpegScans))
            : QString());
    QCOMPARE(check.format, QByteArray("jpeg"));
}

void ImageGuardTest::gifKeepsItsFirstPicture_data() {
    QTest::addColumn<int>("frames");
    QTest::newRow("one picture") << 1;
    QTest::newRow("an animation of 100000") << 100000;
}

// Only the first picture shows, so only it reaches the decoder.
void ImageGuardTest::gifKeepsItsFirstPicture() {
    QFETCH(int, frames);
    tarvel::CheckWork work;
    const tarvel::PictureCheck check = checkPicture(gif(frames), &work);
    QCOMPARE(check.problem, QString());
    QCOMPARE(work.frames, 1);
    QCOMPARE(check.data, gif(1));
    const QImage image = QImage::fromData(check.data, "GIF");
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
}

void ImageGuardTest::gifCodesAreCounted_data() {
    namespace fx = tarvel::fixtures;
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("pixels");  // counted; -1: at most one code past the bound
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("card");  // decodes to the card's own pixels
    const QImage card = fx::card(QImage::Format_Indexed8);
    const qint64 cardPixels = 73 * 97;
    QTest::newRow("honest card") << fx::gif(card) << cardPixels << QString() << true;
    // One colour a code, each in turn: the margin is one table's worth of pixels.
    const auto roots = [](int count) {
        QList<int> codes{4};
        for (int i = 0; i < count; ++i)
            codes << i % 4;
        return codes << 5;
    };
    const qint64 most = 100 + tarvel::kGifPixelMargin;
    const QString tooMany =
        refusal(QStringLiteral("its GIF codes write more than the 100 pixels of its picture"));
    QTest::newRow("codes up to the margin")
        << fx::gifFromCodes(10, 10, roots(int(most))) << most << QString() << false;
    QTest::newRow("one pixel past the margin")
        << fx::gifFromCodes(10, 10, roots(int(most) + 1)) << most + 1 << tooMany << false;
    // The theme file: 48 s to decode at 4 MiB, 0.88 s at 64 KiB.
    QTest::newRow("one chain repeated, 64 KiB")
        << fx::gifChain(73, 97, 64 << 10) << qint64(-1)
        << refusal(QStringLiteral("its GIF codes write more than the 7081 pixels of its "
                                  "picture"))
        << false;
    const QString damaged = refusal(QStringLiteral("its GIF image data is damaged"));
    QTest::newRow("code past the table")
        << fx::gifFromCodes(10, 10, {4, 0, 7, 5}) << qint64(1) << damaged << false;
    QTest::newRow("first code not a colour")
        << fx::gifFromCodes(10, 10, {4, 6, 5}) << qint64(0) << damaged << false;
    // Qt's decoder reads on 4 KiB after an end code.
    QTest::newRow("data after the end, ignored")
        << fx::gifFromCodes(10, 10, roots(100), 4095) << qint64(100) << QString() << false;
    QTest::newRow("data after the end, read")
        << fx::gifFromCodes(10, 10, roots(100), 4096) << qint64(100)
        << refusal(QStringLiteral("its GIF image data goes on after its end")) << false;
    QTest::newRow("picture larger than the decoder takes")
        << fx::gifFromCodes(65535, 65535, roots(10)) << qint64(0)
        << refusal(QStringLiteral("its GIF picture is 65535 x 65535 pixels, more than Tarvel "
                                  "decodes"))
        << false;
}

// The check counts what Qt's decoder would walk, stops within a code of the bound, and an
// honest picture decodes to its own pixels.
void ImageGuardTest::gifCodesAreCounted() {
    QFETCH(QByteArray, data);
    QFETCH(qint64, pixels);
    QFETCH(QString, problem);
    QFETCH(bool, card);
    tarvel::CheckWork work;
    const tarvel::PictureCheck check = checkPicture(data, &work);
    // What follows the end code is judged by the decoding, which knows what Qt's reader does.
    QCOMPARE(check.problem.isEmpty() ? tarvel::decodePicture(data, QSize()).problem : check.problem,
             problem);
    if (pixels >= 0)
        QCOMPARE(work.pixels, pixels);
    else
        QVERIFY2(work.pixels <= 73 * 97 + tarvel::kGifPixelMargin + 4096,
                 qPrintable(QString::number(work.pixels)));
    if (card) {
        const QImage source = tarvel::fixtures::card(QImage::Format_Indexed8);
        QCOMPARE(QImage::fromData(check.data, "GIF").convertToFormat(QImage::Format_RGB32),
                 source.convertToFormat(QImage::Format_RGB32));
    }
}

// What qt_decoder_internals.h says of Qt's BMP reader: given an image of the size and format it
// would make, it decodes into that image's own memory, and leaves what the file does not define
// as it was. The two-fill decoding of a BMP rests on both.
void ImageGuardTest::qtDecodesBmpIntoTheCallersImage() {
    const QByteArray data = tarvel::fixtures::cutShort(QImage::Format_RGB32);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image(reader.size(), reader.imageFormat());
    QVERIFY(!image.isNull());
    image.fill(qRgb(1, 2, 3));
    const uchar* bits = image.constBits();
    QVERIFY(reader.read(&image));
    QCOMPARE(image.constBits(), bits);
    // Rows run bottom first: the top third is not in the file.
    QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3));
    QVERIFY(image.pixel(0, 96) != qRgb(1, 2, 3));
}

void ImageGuardTest::jpegSegmentsAndMemoryAreBounded_data() {
    namespace fx = tarvel::fixtures;
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    const QByteArray jpeg = encoded(grey(73, 97), "JPEG");
    tarvel::CheckWork own;
    tarvel::checkPicture(jpeg, &own);
    const int most = tarvel::kMaxJpegSegments;
    const QString tooMany =
        refusal(QStringLiteral("its JPEG has more than %1 marker segments").arg(most));
    QTest::newRow("as many segments as allowed")
        << fx::jpegWithComments(jpeg, most - own.segments) << QString();
    QTest::newRow("one segment too many")
        << fx::jpegWithComments(jpeg, most - own.segments + 1) << tooMany;
    // The theme file: not decoded after 4.5 min.
    QTest::newRow("a million comments") << fx::jpegWithComments(jpeg, 1'000'000) << tooMany;
    // Not kept by libjpeg, so cheap there, but no true picture has so many.
    QByteArray app3 = jpeg.left(2) + QByteArray("\xff\xe3\x00\x02", 4).repeated(1000) + jpeg.mid(2);
    QTest::newRow("APP3 flood") << app3 << tooMany;
    // 2040 x 2040 x 4 components x 2 bytes: 66 MB held by libjpeg for a 33 KB file.
    QTest::newRow("progressive CMYK, 2040 x 2040")
        << fx::progressiveJpegDeclaring(2040, 2040, 4)
        << refusal(QStringLiteral("its JPEG needs 32 MiB while decoding, more than Tarvel "
                                  "allows"));
    QTest::newRow("progressive grey, 2000 x 2000")
        << fx::progressiveJpegDeclaring(2000, 2000, 1) << QString();
    QTest::newRow("sequential, 4000 x 4000") << encoded(grey(4000, 4000), "JPEG") << QString();
}

void ImageGuardTest::jpegSegmentsAndMemoryAreBounded() {
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    tarvel::CheckWork work;
    QCOMPARE(checkPicture(data, &work).problem, problem);
    QVERIFY(work.segments <= tarvel::kMaxJpegSegments + 1);
}

void ImageGuardTest::bmpShowsOnlyWhatTheFileHolds_data() {
    namespace fx = tarvel::fixtures;
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QPoint>("missing");  // a pixel the file does not hold; (-1, -1): none
    QTest::addColumn<QPoint>("held");
    QTest::addColumn<QRgb>("colour");  // there
    const QImage card = fx::card(QImage::Format_RGB32);
    QTest::newRow("whole 24-bit") << encoded(card, "BMP") << QPoint(-1, -1) << QPoint(0, 0)
                                  << card.pixel(0, 0);
    for (const auto& [name, data] : fx::hostileSamples(0)) {
        // The card-sized ones: cut short, or RLE that ends early or jumps.
        if (!name.startsWith(QLatin1String("bmp-")) || name.endsWith(QLatin1String("huge")) ||
            name.endsWith(QLatin1String("4096")))
            continue;
        // Rows run bottom first: the top is what is missing, except where the delta jumps.
        const QPoint missing = name.endsWith(QLatin1String("delta")) ? QPoint(5, 80) : QPoint(0, 0);
        // The RLE rows are runs of grey 170, or of 85 and 170 at four bits.
        const QRgb colour = !name.contains(QLatin1String("rle"))   ? card.pixel(0, 96)
                            : name.contains(QLatin1String("rle4")) ? qRgb(85, 85, 85)
                                                                   : qRgb(170, 170, 170);
        QTest::newRow(qPrintable(name)) << data << missing << QPoint(0, 96) << colour;
    }
}

// Each file is decoded twice, the heap's memory filled with different bytes before each
// (glibc's perturbation, with blocks of the picture's size freed into it): a pixel taken from
// that memory would differ. Fresh memory then holds 1 or 2 in each byte, two of the four greys
// an indexed file's palette has. Missing pixels are transparent; the file's own are as it holds
// them.
void ImageGuardTest::bmpShowsOnlyWhatTheFileHolds() {
    QFETCH(QByteArray, data);
    QFETCH(QPoint, missing);
    QFETCH(QPoint, held);
    QFETCH(QRgb, colour);
    const auto decodeAfterFilling = [&data](int byte) {
        mallopt(M_PERTURB, byte);
        for (int i = 0; i < 16; ++i)
            std::make_unique<char[]>(73 * 97 * 4 + size_t(i) * 64);
        const tarvel::DecodedPicture decoded = tarvel::decodePicture(data, QSize());
        mallopt(M_PERTURB, 0);
        return std::pair(decoded.image.convertToFormat(QImage::Format_ARGB32), decoded.problem);
    };
    const auto [first, firstProblem] = decodeAfterFilling(0xFE);
    const auto [second, secondProblem] = decodeAfterFilling(0xFD);
    QCOMPARE(firstProblem, QString());
    QCOMPARE(secondProblem, QString());
    QCOMPARE(first.size(), QSize(73, 97));
    QCOMPARE(first, second);
    QCOMPARE(first.pixel(held), colour);
    if (missing.x() >= 0)
        QCOMPARE(first.pixel(missing), 0u);
}

void ImageGuardTest::onlyRasterFormatsAreRead_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("format");  // empty: refused
    QTest::newRow("PNG") << card() << QByteArray("png");
    QTest::newRow("BMP") << resource(QStringLiteral(":/logo.bmp")) << QByteArray("bmp");
    QTest::newRow("GIF") << gif(1) << QByteArray("gif");
    QTest::newRow("JPEG") << encoded(grey(8, 8), "JPEG") << QByteArray("jpeg");
    // An SVG can name other files, which its reader opens: a FIFO there blocks for ever.
    QTest::newRow("SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                         << QByteArray();
    QTest::newRow("SVG with a declaration")
        << QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>")
        << QByteArray();
    QTest::newRow("PPM") << QByteArray("P6 1 1 255\n\xff\0\0", 14) << QByteArray();
    QTest::newRow("XPM") << QByteArray(
                                "/* XPM */\nstatic char* x[] = {\"1 1 1 1\", \"a c #fff\", "
                                "\"a\"};\n")
                         << QByteArray();
    QTest::newRow("almost a PNG signature")
        << "\x89PNG\r\n\x1a\r" + chunk("tEXt", kLargest) << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("text") << QByteArray("not a picture") << QByteArray();
}

void ImageGuardTest::onlyRasterFormatsAreRead() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, format);
    const tarvel::PictureCheck check = checkPicture(data);
    QCOMPARE(check.format, format);
    QCOMPARE(check.problem, format.isEmpty() ? tarvel::notAPicture() : QString());
    // The game's own look at the first bytes agrees.
    QCOMPARE(tarvel::pictureFormat(data), format);
}

void ImageGuardTest::decoderLimitHoldsFromTheStart_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("decodes");
    // A colour JPEG decodes to 4 bytes a pixel; the limit is 16 MiB, a square of 2048.
    QTest::newRow("2000 x 2000") << 2000 << true;
    QTest::newRow("2100 x 2100") << 2100 << false;
}

// A sequential JPEG passes the check whatever its size: only the decoders' allocation limit,
// set once as the application starts, bounds what it costs. Qt's refusal is said in the
// problem, which names the file, not on its own.
void ImageGuardTest::decoderLimitHoldsFromTheStart() {
    QFETCH(int, side);
    QFETCH(bool, decodes);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QByteArray jpeg = encoded(picture, "JPEG");
    QVERIFY(checkPicture(jpeg).problem.isEmpty());
    const auto [image, problem, remarks] = tarvel::decodePicture(jpeg, QSize());
    QCOMPARE(!image.isNull(), decodes);
    QCOMPARE(problem.isEmpty(), decodes);
    QCOMPARE(
        problem.contains(QLatin1String("exceeds the current allocation limit of 16 megabytes")),
        !decodes);
}

void ImageGuardTest::everyFormatAThemeMayUseShows_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("PNG") << card() << QSize(73, 97);
    QTest::newRow("BMP") << encoded(grey(30, 20), "BMP") << QSize(30, 20);
    QTest::newRow("GIF") << gif(3) << QSize(1, 1);
    QTest::newRow("JPEG") << encoded(grey(64, 48), "JPEG") << QSize(64, 48);
    QTest::newRow("progressive JPEG larger than the box")
        << encoded(grey(200, 300), "JPEG", true) << QSize(73, 97);
}

// Read from a theme folder without a warning, cut to the box where larger.
void ImageGuardTest::everyFormatAThemeMayUseShows() {
    QFETCH(QByteArray, data);
    QFETCH(QSize, shown);
    QTemporaryDir theme;
    QVERIFY(writeFile(theme.filePath(kName), data));
    PictureLoader loader = themeLoader({theme.path()});
    const QPixmap pixmap = settledPicture(loader, kName, 1.0);
    QCOMPARE(pixmap.size(), shown);
}

void ImageGuardTest::lyingPictureGivesWayToTheNextPlace_data() {
    QTest::addColumn<bool>("secondPlace");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    const QByteArray lying = afterHeader(card(), chunk("tEXt", kLargest));
    const QByteArray bomb = png(73, 97, compressedZeros(64 << 20));
    const QByteArray scans = jpegWithScans(encoded(grey(64, 48), "JPEG", true), 1000);
    const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"73\" height=\"97\"/>");
    for (const bool second : {true, false}) {
        const char* place = second ? "next directory" : "built-in copy";
        QTest::addRow("lying chunk, %s", place) << second << lying << claim("tEXt", kLargest);
        QTest::addRow("inflating past its header, %s", place)
            << second << bomb << checkPicture(bomb).problem;
        QTest::addRow("many scans, %s", place) << second << scans << checkPicture(scans).problem;
        QTest::addRow("SVG, %s", place) << second << svg << checkPicture(svg).problem;
    }
}

// Before the checks, the lying chunk took about 2 s and 2 GB to be refused, the image data 10 s
// (at 4 MiB), the scans minutes (at 4 MiB), and the SVG hung on a FIFO it named.
void ImageGuardTest::lyingPictureGivesWayToTheNextPlace() {
    QFETCH(bool, secondPlace);
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    QVERIFY(!problem.isEmpty());
    QTemporaryDir theme;
    QTemporaryDir installed;
    QVERIFY(writeFile(theme.filePath(kName), data));
    QImage expected(7, 9, QImage::Format_RGB32);
    expected.fill(Qt::darkGreen);
    if (secondPlace)
        QVERIFY(expected.save(installed.filePath(kName), "PNG"));
    else
        expected = QImage(QStringLiteral(":/") + kName);

    PictureLoader loader = themeLoader({theme.path(), installed.path()});
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Tarvel: ignoring picture file \"") +
                                            QRegularExpression::escape(kName) +
                                            "\": " + QRegularExpression::escape(problem) + "$"));
    const QImage shown =
        settledPicture(loader, kName, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
    // Kept: asking again neither reads the file nor warns again.
    QCOMPARE(loader.picture(kName).toImage().convertToFormat(QImage::Format_RGB32), shown);
}

// A JPEG whose colour profile names an illuminant no profile has: Qt says so and shows it.
QByteArray jpegWithBadProfile() {
    QByteArray profile(200, '\0');
    qToBigEndian<quint32>(200, profile.data());
    profile[8] = 4;  // version 4
    profile.replace(12, 12, "mntrRGB XYZ ");
    profile.replace(36, 4, "acsp");
    qToBigEndian<quint32>(0x12345678, profile.data() + 68);
    const QByteArray body = QByteArray("ICC_PROFILE\0\x01\x01", 14) + profile;
    QByteArray segment("\xff\xe2", 2);
    segment += char((body.size() + 2) >> 8);
    segment += char((body.size() + 2) & 0xFF);
    const QByteArray jpeg = encoded(grey(73, 97), "JPEG");
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

void ImageGuardTest::decoderMessagesNameTheFile_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");  // after the file's quoted path
    QTest::addColumn<bool>("shown");
    QByteArray crc = card();
    crc[chunkStarts(crc).at(2) + 10] = char(crc[chunkStarts(crc).at(2) + 10] ^ 0x55);
    QTest::newRow("PNG image data damaged")
        << crc
        << ": " + refusal(QStringLiteral("its PNG chunk \"IDAT\" is damaged (its check sum does "
                                         "not match)"))
        << false;
    QTest::newRow("PNG image data not zlib")
        << png(4, 4, QByteArray("\x78\x9c\xff\xff\xff\xff", 6))
        << ": " + refusal(QStringLiteral("its PNG image data is damaged")) << false;
    // libpng prints this one on standard error itself.
    QTest::newRow("PNG palette missing")
        << png(4, 4, compressedZeros(4 * 5), 3)
        << ": " + refusal(QStringLiteral("Unable to read image data")) +
               "; its decoder said: libpng error: IDAT: Missing PLTE before IDAT"
        << false;
    QTest::newRow("JPEG larger than the decoder takes")
        << encoded(grey(3000, 3000), "JPEG")
        << ": " + refusal(QStringLiteral("Unable to read image data; QImageIOHandler: Rejecting "
                                         "image as it exceeds the current allocation limit of "
                                         "16 megabytes"))
        << false;
    QTest::newRow("JPEG colour profile damaged")
        << jpegWithBadProfile()
        << QStringLiteral(
               " shows, though its decoder said: Invalid ICC "
               "illuminant")
        << true;
}

// One line, Tarvel's, names the file and says what the decoder said; nothing else reaches
// standard error, not even what libpng prints on the decoder's own.
void ImageGuardTest::decoderMessagesNameTheFile() {
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    QFETCH(bool, shown);
    QTemporaryDir theme;
    QVERIFY(writeFile(theme.filePath(kName), data));
    const QString path = QRegularExpression::escape(kName);
    const QString start = shown ? QStringLiteral("^Tarvel: picture file \"")
                                : QStringLiteral("^Tarvel: ignoring picture file \"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(start + path + "\"" +
                                                          QRegularExpression::escape(line) + "$"));
    const int scratch = memfd_create("tst_image_guard", MFD_CLOEXEC);
    const int saved = dup(STDERR_FILENO);
    QVERIFY(scratch >= 0 && saved >= 0 && dup2(scratch, STDERR_FILENO) >= 0);
    PictureLoader loader = themeLoader({theme.path()});
    const QImage image = settledPicture(loader, kName, 1.0).toImage();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QByteArray written(4096, '\0');
    const ssize_t got = pread(scratch, written.data(), size_t(written.size()), 0);
    close(scratch);
    QCOMPARE(QByteArray(written.constData(), qsizetype(std::max<ssize_t>(got, 0))), QByteArray());
    QCOMPARE(image.size(), QSize(73, 97));
    // The picture's own grey there is 70; JPEG keeps it within a few steps.
    if (shown)
        QVERIFY2(std::abs(qGray(image.pixel(10, 0)) - 70) <= 6,
                 qPrintable(QString::number(qGray(image.pixel(10, 0)))));
}

TARVEL_UI_TEST_MAIN(ImageGuardTest)
#include "tst_image_guard.moc"
