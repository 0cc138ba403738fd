// Picture lookup: the working directory first, then the installed set, then the built-in copy;
// a file that cannot be used never blocks or crashes, and is reported once.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "picture_loader.h"
#include "window_test_support.h"

using tarvel::PictureLoader;

namespace {

const QString kName = QStringLiteral("C 5.dat");

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The built-in copy meant for this screen's density.
QImage builtInImage(const QString& name) {
    const bool twice = qApp->devicePixelRatio() >= 2.0;
    QImage image = rgb(QImage((twice ? QStringLiteral(":/2x/") : QStringLiteral(":/")) + name));
    image.setDevicePixelRatio(twice ? 2.0 : 1.0);
    return image;
}

QImage solid(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

class PictureLoaderTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void builtInSetIsComplete();
    void builtInCopyMatchesTheScreen();
    void fileInTheDirectoryIsUsedAtItsOwnSize_data();
    void fileInTheDirectoryIsUsedAtItsOwnSize();
    void laterDirectoryFillsAGap();
    void missingEverywhereUsesTheBuiltInCopy();
    void unusableFileFallsBack_data();
    void unusableFileFallsBack();
    void unusableFileGivesWayToTheNextDirectory();
};

// Any warning a test does not expect fails it.
void PictureLoaderTest::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void PictureLoaderTest::builtInSetIsComplete() {
    PictureLoader loader(QStringList{});
    for (const QString& arrow : {QStringLiteral("1.dat"), QStringLiteral("2.dat")})
        QCOMPARE(loader.picture(arrow).deviceIndependentSize(), QSizeF(73, 65));
    QStringList cards;
    for (int n = 0; n <= 32; ++n)
        cards << QStringLiteral("C %1.dat").arg(n);
    for (int n = 34; n <= 36; ++n)
        cards << QStringLiteral("B %1.dat").arg(n);
    for (const QString& name : cards)
        QCOMPARE(loader.picture(name).deviceIndependentSize(), QSizeF(73, 97));
}

// On a screen of twice the usual density the twice-size set is used, so a card still covers
// its 73 x 97 box, drawn sharp. This runs once at each density (see CMakeLists.txt).
void PictureLoaderTest::builtInCopyMatchesTheScreen() {
    const qreal ratio = qApp->devicePixelRatio();
    PictureLoader loader(QStringList{});
    const QPixmap card = loader.picture(kName);
    QCOMPARE(card.deviceIndependentSize(), QSizeF(73, 97));
    if (ratio >= 2.0) {
        QCOMPARE(card.devicePixelRatio(), 2.0);
        QCOMPARE(card.size(), QSize(146, 194));
    } else {
        QCOMPARE(card.devicePixelRatio(), 1.0);
        QCOMPARE(card.size(), QSize(73, 97));
    }
}

void PictureLoaderTest::fileInTheDirectoryIsUsedAtItsOwnSize_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // The name says nothing about the format: the content does.
    QTest::newRow("PNG") << QByteArray("PNG") << QSize(10, 12);
    QTest::newRow("BMP") << QByteArray("BMP") << QSize(10, 12);
    QTest::newRow("larger than the box") << QByteArray("PNG") << QSize(200, 300);
}

void PictureLoaderTest::fileInTheDirectoryIsUsedAtItsOwnSize() {
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QImage picture = solid(size.width(), size.height(), QColor(200, 10, 30));
    QVERIFY(writeFile(dir.filePath(kName), encoded(picture, format.constData())));
    PictureLoader loader({dir.path()});
    const QPixmap pixmap = loader.picture(kName);
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(rgb(pixmap.toImage()), picture);
}

void PictureLoaderTest::laterDirectoryFillsAGap() {
    QTemporaryDir first;
    QTemporaryDir second;
    const QImage picture = solid(5, 5, Qt::blue);
    QVERIFY(writeFile(second.filePath(kName), encoded(picture, "PNG")));
    PictureLoader loader({first.path(), second.path()});
    QCOMPARE(rgb(loader.picture(kName).toImage()), picture);
}

void PictureLoaderTest::missingEverywhereUsesTheBuiltInCopy() {
    QTemporaryDir dir;
    PictureLoader loader({dir.path()});
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("picture \"C 5\\.dat\" not found in .*built-in copy")));
    QCOMPARE(rgb(loader.picture(kName).toImage()), builtInImage(kName));
    // Once per file, not once per redraw.
    QCOMPARE(rgb(loader.picture(kName).toImage()), builtInImage(kName));
}

void PictureLoaderTest::unusableFileFallsBack_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("garbage") << "garbage"
                             << "not a picture";
    QTest::newRow("truncated PNG") << "truncated"
                                   << "not a picture";
    QTest::newRow("empty") << "empty"
                           << "empty";
    QTest::newRow("directory") << "directory"
                               << "not a regular file";
    QTest::newRow("FIFO") << "fifo"
                          << "not a regular file";
    QTest::newRow("link to a device") << "device"
                                      << "not a regular file";
    QTest::newRow("dangling link") << "dangling"
                                   << "";
    QTest::newRow("too large") << "large"
                               << "larger than";
    QTest::newRow("huge dimensions") << "bomb"
                                     << "not a picture";
    QTest::newRow("unreadable") << "unreadable"
                                << "Permission denied";
}

// Each of these files is passed over with one warning and the built-in copy shows instead.
void PictureLoaderTest::unusableFileFallsBack() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(kName);
    const QByteArray native = QFile::encodeName(path);
    if (kind == "garbage") {
        QVERIFY(writeFile(path, QByteArray(3000, 'x')));
    } else if (kind == "truncated") {
        QVERIFY(writeFile(path, encoded(solid(73, 97, Qt::red), "PNG").left(60)));
    } else if (kind == "empty") {
        QVERIFY(writeFile(path, {}));
    } else if (kind == "directory") {
        QVERIFY(QDir(dir.path()).mkdir(kName));
    } else if (kind == "fifo") {
        // A plain open() of this would wait for a writer for ever.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
    } else if (kind == "large") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(PictureLoader::kMaxFileSize + 1));
    } else if (kind == "bomb") {
        // A valid BMP header promising 30000 x 30000 pixels: far above the decoder's limit.
        QImage small = solid(4, 4, Qt::red);
        QByteArray bmp = encoded(small, "BMP");
        const qint32 side = 30000;
        std::memcpy(bmp.data() + 18, &side, 4);
        std::memcpy(bmp.data() + 22, &side, 4);
        QVERIFY(writeFile(path, bmp));
    } else if (kind == "unreadable") {
        if (::geteuid() == 0)
            QSKIP("root reads any file");
        QVERIFY(writeFile(path, encoded(solid(5, 5, Qt::blue), "PNG")));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    PictureLoader loader({dir.path()});
    // A dangling link is simply a missing file.
    const QString expected = reason.isEmpty()
                                 ? QStringLiteral("not found in .*built-in copy")
                                 : QStringLiteral("ignoring picture file \".*C 5\\.dat\": .*") +
                                       QRegularExpression::escape(reason);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(expected));
    QCOMPARE(rgb(loader.picture(kName).toImage()), builtInImage(kName));
    QCOMPARE(rgb(loader.picture(kName).toImage()), builtInImage(kName));
}

void PictureLoaderTest::unusableFileGivesWayToTheNextDirectory() {
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(writeFile(first.filePath(kName), "not a picture"));
    const QImage picture = solid(6, 6, Qt::yellow);
    QVERIFY(writeFile(second.filePath(kName), encoded(picture, "PNG")));
    PictureLoader loader({first.path(), second.path()});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ignoring picture file")));
    QCOMPARE(rgb(loader.picture(kName).toImage()), picture);
}

TARVEL_UI_TEST_MAIN(PictureLoaderTest)
#include "tst_picture_loader.moc"
