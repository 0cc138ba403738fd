// The check of declared sizes before decoding: true pictures pass, a PNG chunk claiming more
// than its file holds is refused, and the loader then takes the picture from the next place.
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "image_guard.h"
#include "picture_loader.h"
#include "window_test_support.h"

using tarvel::declaredSizeProblem;
using tarvel::PictureLoader;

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
    void lyingPictureGivesWayToTheNextPlace_data();
    void lyingPictureGivesWayToTheNextPlace();
};

// Any warning a test does not expect fails it.
void ImageGuardTest::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

// Every picture built into the program, at both densities, with the icons and the logo.
void ImageGuardTest::realPicturesPass_data() {
    QTest::addColumn<QString>("path");
    QStringList names{QStringLiteral("1.dat"), QStringLiteral("2.dat")};
    for (int n = 0; n <= 32; ++n)
        names << QStringLiteral("C %1.dat").arg(n);
    for (int n = 34; n <= 36; ++n)
        names << QStringLiteral("B %1.dat").arg(n);
    for (const QString& name : names) {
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
        << claim("\\x00\\x01\\x22z", kLargest);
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
    QTest::newRow("almost a signature") << "\x89PNG\r\n\x1a\r" + chunk("tEXt", kLargest);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a picture");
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

void ImageGuardTest::lyingPictureGivesWayToTheNextPlace_data() {
    QTest::addColumn<bool>("secondPlace");
    QTest::newRow("next directory") << true;
    QTest::newRow("built-in copy") << false;
}

// Before the check, each such file took about 2 s and 2 GB to be refused.
void ImageGuardTest::lyingPictureGivesWayToTheNextPlace() {
    QFETCH(bool, secondPlace);
    QTemporaryDir theme;
    QTemporaryDir installed;
    QVERIFY(writeFile(theme.filePath(kName), afterHeader(card(), chunk("tEXt", kLargest))));
    QImage expected(7, 9, QImage::Format_RGB32);
    expected.fill(Qt::darkGreen);
    if (secondPlace)
        QVERIFY(expected.save(installed.filePath(kName), "PNG"));
    else
        expected = QImage(QStringLiteral(":/") + kName);

    PictureLoader loader({theme.path(), installed.path()});
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^Tarvel: ignoring picture file \"") +
                           QRegularExpression::escape(theme.filePath(kName)) +
                           "\": " + QRegularExpression::escape(claim("tEXt", kLargest)) + "$"));
    const QImage shown = loader.picture(kName).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
    // Kept: asking again neither reads the file nor warns again.
    QCOMPARE(loader.picture(kName).toImage().convertToFormat(QImage::Format_RGB32), shown);
}

TARVEL_UI_TEST_MAIN(ImageGuardTest)
#include "tst_image_guard.moc"
