// Picture lookup: the working directory first, then the installed set, then the built-in copy,
// each in two densities; a file that cannot be used never blocks or crashes, and is reported
// once. Also how a box and the About box draw pictures on the screen's density.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dlfcn.h>

#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "picture_fixtures.h"
#include "picture_fixtures_loader.h"
#include "pictures/picture_loader.h"
#include "pictures/printable_text.h"
#include "pictures/sanitized_build.h"
#include "window_test_support.h"
#include "windows/about_box.h"
#include "windows/picture_box.h"

using tarvel::PictureLoader;
using tarvel::fixtures::settledPicture;
using tarvel::fixtures::themeLoader;

namespace {

const QString kName = QStringLiteral("C 5.dat");
const QString kCompanion = QStringLiteral("C 5@2x.dat");

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The built-in copy meant for this screen's density.
QImage builtInImage(const QString& name) {
    const bool twice = qApp->devicePixelRatio() > 1.0;
    QImage image =
        rgb(QImage(QStringLiteral(":/") + (twice ? PictureLoader::companionName(name) : name)));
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

// Where a picture came from in the companion tests: each file there is one plain colour.
QColor sourceColour(const QString& source) {
    static const QHash<QString, QColor> colours{{"theme", QColor(200, 0, 0)},
                                                {"theme@2x", QColor(255, 150, 0)},
                                                {"installed", QColor(0, 160, 0)},
                                                {"installed@2x", QColor(0, 0, 220)}};
    return colours.value(source);
}

// Writes "C 5.dat" (73 x 97) and "C 5@2x.dat" (146 x 194) as the list asks; "bad@2x" is a
// companion that is not a picture.
bool writePlace(const QString& dir, const QString& place, const QStringList& files) {
    for (const QString& file : files) {
        if (file == "bad@2x") {
            if (!writeFile(QDir(dir).filePath(kCompanion), "not a picture"))
                return false;
            continue;
        }
        const bool twice = file == "@2x";
        const QImage image =
            solid(twice ? 146 : 73, twice ? 194 : 97, sourceColour(place + (twice ? "@2x" : "")));
        if (!writeFile(QDir(dir).filePath(twice ? kCompanion : kName), encoded(image, "PNG")))
            return false;
    }
    return true;
}

// Fails the whole run, rather than letting it block, when the code it watches has not returned
// in time: a hang then shows as a failure with its reason.
class Watchdog {
  public:
    Watchdog(std::chrono::seconds limit, const char* what)
        : m_thread([this, limit, what] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAIL: %s (no return within %lld s)\n", what,
                               static_cast<long long>(limit.count()));
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// A chdir for the length of a test, undone however the test ends.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const QByteArray& path) : m_previous(::open(".", O_RDONLY)) {
        m_entered = m_previous >= 0 && ::chdir(path.constData()) == 0;
    }
    ~WorkingDirectory() {
        if (m_entered) [[maybe_unused]]
            const int ignored = ::fchdir(m_previous);
        if (m_previous >= 0)
            ::close(m_previous);
    }
    bool entered() const { return m_entered; }

  private:
    int m_previous;
    bool m_entered = false;
};

// What the loader says while one lives, heard instead of printed: for the cases whose line
// depends on how long the decoder takes on this machine.
class HeardWarnings {
  public:
    HeardWarnings() : m_previous(qInstallMessageHandler(&HeardWarnings::hear)) { s_heard.clear(); }
    ~HeardWarnings() { qInstallMessageHandler(m_previous); }
    HeardWarnings(const HeardWarnings&) = delete;
    HeardWarnings& operator=(const HeardWarnings&) = delete;
    static QStringList lines() { return s_heard; }

  private:
    static void hear(QtMsgType, const QMessageLogContext&, const QString& text) { s_heard << text; }
    static inline QStringList s_heard;
    QtMessageHandler m_previous;
};

// The decoder processes this test has started and not yet waited for: its children of that
// name, zombies included.
int decoderChildren() {
    int count = 0;
    QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        count += line.contains("(tarvel-picture-") && fields.size() > 1 &&
                 fields.at(1).toLongLong() == ::getpid();
    }
    return count;
}

// A folder whose status calls never return until released, as on a network mount that has gone:
// the loader's own stat() of a path in it blocks here.
struct Stall {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
};
Stall g_stall;
const char* const kStalledMark = "stalled-folder";

constexpr bool kSanitized = tarvel::kSanitizedBuild;

}  // namespace

extern "C" int stat(const char* path, struct stat* info) noexcept {
    using Real = int (*)(const char*, struct stat*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "stat"));
    if (std::strstr(path, kStalledMark)) {
        std::unique_lock lock(g_stall.mutex);
        g_stall.entered = true;
        g_stall.changed.notify_all();
        g_stall.changed.wait(lock, [] { return g_stall.released; });
    }
    return real(path, info);
}

class PictureLoaderTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void builtInSetIsComplete();
    void builtInCopyMatchesTheScreen();
    void fileInTheDirectoryIsUsedAtItsOwnSize_data();
    void fileInTheDirectoryIsUsedAtItsOwnSize();
    void svgReachesNoFile_data();
    void svgReachesNoFile();
    void memoryIsBoundedByTheBoxes();
    void laterDirectoryFillsAGap();
    void missingEverywhereUsesTheBuiltInCopy();
    void unusableFileFallsBack_data();
    void unusableFileFallsBack();
    void unusableFileGivesWayToTheNextDirectory();
    void companionLookupOrder_data();
    void companionLookupOrder();
    void densitiesAreKeptApart();
    void themeInAFolderWhoseNameIsNotText_data();
    void themeInAFolderWhoseNameIsNotText();
    void namesAreShownOneWay_data();
    void namesAreShownOneWay();
    void hostileFilesThroughTheDecoder_data();
    void hostileFilesThroughTheDecoder();
    void misbehavingDecoderIsReplaced_data();
    void misbehavingDecoderIsReplaced();
    void noDecoderNoThemeFiles_data();
    void noDecoderNoThemeFiles();
    void stalledFolderLeavesTheWindowAnswering();
    void boxDrawsAtTheScreensDensity();
    void aboutLogoMatchesTheScreen();
};

// Any warning a test does not expect fails it.
void PictureLoaderTest::init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void PictureLoaderTest::builtInSetIsComplete() {
    PictureLoader loader(QStringList{});
    const auto arrow = [](const QString& name) {
        return name.toStdString() == tarvel::WinnerPicture(tarvel::kPlayer) ||
               name.toStdString() == tarvel::WinnerPicture(tarvel::kComputer);
    };
    for (const QString& name : tarvel::test::pictureNames()) {
        QCOMPARE(loader.picture(name).deviceIndependentSize(),
                 arrow(name) ? QSizeF(73, 65) : QSizeF(73, 97));
    }
}

// On a screen denser than the usual the companions are used, so a card still covers its
// 73 x 97 box, drawn sharp. This runs once at each density (see CMakeLists.txt).
void PictureLoaderTest::builtInCopyMatchesTheScreen() {
    const qreal ratio = qApp->devicePixelRatio();
    PictureLoader loader(QStringList{});
    const QPixmap card = loader.picture(kName);
    QCOMPARE(card.deviceIndependentSize(), QSizeF(73, 97));
    if (ratio > 1.0) {
        QCOMPARE(card.devicePixelRatio(), 2.0);
        QCOMPARE(card.size(), QSize(146, 194));
    } else {
        QCOMPARE(card.devicePixelRatio(), 1.0);
        QCOMPARE(card.size(), QSize(73, 97));
    }
}

void PictureLoaderTest::fileInTheDirectoryIsUsedAtItsOwnSize_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("kept");  // the box's part of it
    // The name says nothing about the format: the content does.
    QTest::newRow("PNG") << QByteArray("PNG") << kName << QSize(10, 12) << QSize(10, 12);
    QTest::newRow("BMP") << QByteArray("BMP") << kName << QSize(10, 12) << QSize(10, 12);
    QTest::newRow("larger than the box")
        << QByteArray("PNG") << kName << QSize(200, 300) << QSize(73, 97);
    QTest::newRow("wider than the box")
        << QByteArray("BMP") << kName << QSize(200, 50) << QSize(73, 50);
    QTest::newRow("larger than the arrow's box")
        << QByteArray("PNG") << QStringLiteral("2.dat") << QSize(200, 300) << QSize(73, 65);
}

// A picture larger than its box keeps only the part the box shows: its top-left corner.
void PictureLoaderTest::fileInTheDirectoryIsUsedAtItsOwnSize() {
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, kept);
    QTemporaryDir dir;
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y % 256, 30));
    QVERIFY(writeFile(dir.filePath(name), encoded(picture, format.constData())));
    PictureLoader loader = themeLoader({dir.path()});
    const QPixmap pixmap = settledPicture(loader, name, 1.0);
    QCOMPARE(pixmap.size(), kept);
    QCOMPARE(rgb(pixmap.toImage()), picture.copy(QRect(QPoint(), kept)));
}

void PictureLoaderTest::svgReachesNoFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("the picture") << kName << 1.0;
    QTest::newRow("its companion") << kCompanion << 2.0;
}

// An SVG's reader opens the files the SVG names, and a FIFO there blocks it for ever; an SVG is
// refused before any reader sees it. Qt's SVG reader is installed on this machine (see
// scripts/deps.sh), so without the refusal this test hangs, and the watchdog fails it.
void PictureLoaderTest::svgReachesNoFile() {
    QFETCH(QString, file);
    QFETCH(qreal, ratio);
    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"), "Qt's SVG reader is missing");
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("x.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString svg = QStringLiteral(
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"73\" "
                            "height=\"97\"><image xlink:href=\"%1\" width=\"73\" "
                            "height=\"97\"/></svg>")
                            .arg(fifo);
    QVERIFY(writeFile(dir.filePath(file), svg.toUtf8()));

    PictureLoader loader = themeLoader({dir.path()});
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Tarvel: ignoring picture file \"") +
                                            QRegularExpression::escape(file) +
                                            "\": .*only PNG, BMP, GIF and JPEG files are\\)$"));
    Watchdog watchdog(std::chrono::seconds(60), "the loader hangs on an SVG naming a FIFO");
    QImage expected = rgb(QImage(QStringLiteral(":/") + file));
    expected.setDevicePixelRatio(ratio);
    QCOMPARE(rgb(settledPicture(loader, kName, ratio).toImage()), expected);
}

// With a picture larger than every box for every name, at both densities, the loader keeps 38
// boxes' worth at each density (about 5 MB), not 76 whole pictures.
void PictureLoaderTest::memoryIsBoundedByTheBoxes() {
    QTemporaryDir dir;
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    QImage picture = solid(400, 400, QColor(10, 90, 200));
    picture.setPixel(3, 3, qRgb(255, 255, 0));
    QVERIFY(writeFile(huge, encoded(picture, "PNG")));
    const QStringList names = tarvel::test::pictureNames();
    for (const QString& name : names) {
        QVERIFY(QFile::link(huge, dir.filePath(name)));
        QVERIFY(QFile::link(huge, dir.filePath(PictureLoader::companionName(name))));
    }

    PictureLoader loader = themeLoader({dir.path()});
    qint64 kept = 0;
    for (const QString& name : names) {
        const QSize box = PictureLoader::boxSize(name);
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = settledPicture(loader, name, ratio);
            const QSize device = box * ratio;
            QCOMPARE(pixmap.size(), device);
            QCOMPARE(pixmap.toImage().pixel(3, 3), qRgb(255, 255, 0));
            // What the loader keeps is the pixmap it gave: asked again, it gives the same one.
            QCOMPARE(loader.picture(name, ratio).cacheKey(), pixmap.cacheKey());
            kept += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
        }
    }
    QCOMPARE(kept, 38 * 5 * 4 * 73 * 97 - 2 * 5 * 4 * 73 * (97 - 65));
}

void PictureLoaderTest::laterDirectoryFillsAGap() {
    QTemporaryDir first;
    QTemporaryDir second;
    const QImage picture = solid(5, 5, Qt::blue);
    QVERIFY(writeFile(second.filePath(kName), encoded(picture, "PNG")));
    PictureLoader loader = themeLoader({first.path(), second.path()});
    QCOMPARE(rgb(settledPicture(loader, kName, 1.0).toImage()), picture);
}

void PictureLoaderTest::missingEverywhereUsesTheBuiltInCopy() {
    QTemporaryDir dir;
    PictureLoader loader = themeLoader({dir.path()});
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("picture \"C 5\\.dat\" not found in .*built-in copy")));
    QCOMPARE(rgb(settledPicture(loader, kName, qApp->devicePixelRatio()).toImage()),
             builtInImage(kName));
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

    PictureLoader loader = themeLoader({dir.path()});
    // A dangling link is simply a missing file.
    const QString expected = reason.isEmpty()
                                 ? QStringLiteral("not found in .*built-in copy")
                                 : QStringLiteral("ignoring picture file \".*C 5\\.dat\": .*") +
                                       QRegularExpression::escape(reason);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(expected));
    QCOMPARE(rgb(settledPicture(loader, kName, qApp->devicePixelRatio()).toImage()),
             builtInImage(kName));
    QCOMPARE(rgb(loader.picture(kName).toImage()), builtInImage(kName));
}

void PictureLoaderTest::unusableFileGivesWayToTheNextDirectory() {
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(writeFile(first.filePath(kName), "not a picture"));
    const QImage picture = solid(6, 6, Qt::yellow);
    QVERIFY(writeFile(second.filePath(kName), encoded(picture, "PNG")));
    PictureLoader loader = themeLoader({first.path(), second.path()});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ignoring picture file")));
    QCOMPARE(rgb(settledPicture(loader, kName, 1.0).toImage()), picture);
}

void PictureLoaderTest::companionLookupOrder_data() {
    QTest::addColumn<QStringList>("theme");      // files in the working directory's theme
    QTest::addColumn<QStringList>("installed");  // files in the installed set
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("source");   // where the picture must come from
    QTest::addColumn<QString>("warning");  // a warning that must come, or none
    const QStringList both{"", "@2x"};
    const QStringList plain{""};
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QString at = QStringLiteral(" at %1").arg(ratio);
        const bool dense = ratio > 1.0;
        // A theme of plain files still wins over the installed companions.
        QTest::newRow(qPrintable("plain theme" + at))
            << plain << both << ratio << "theme" << QString();
        QTest::newRow(qPrintable("theme with companions" + at))
            << both << both << ratio << (dense ? "theme@2x" : "theme") << QString();
        QTest::newRow(qPrintable("installed set" + at))
            << QStringList{} << both << ratio << (dense ? "installed@2x" : "installed")
            << QString();
        QTest::newRow(qPrintable("built-in set" + at))
            << QStringList{} << QStringList{} << ratio << (dense ? "built-in@2x" : "built-in")
            << "not found in .*built-in copy";
        // A companion alone is no plain picture for a plain screen.
        QTest::newRow(qPrintable("theme of companions only" + at))
            << QStringList{"@2x"} << plain << ratio << (dense ? "theme@2x" : "installed")
            << QString();
    }
    const QString bad = QStringLiteral("ignoring picture file \".*C 5@2x\\.dat\": .*not a picture");
    QTest::newRow("unusable companion, plain file beside it")
        << QStringList{"", "bad@2x"} << both << 2.0 << "theme" << bad;
    QTest::newRow("unusable companion alone")
        << QStringList{"bad@2x"} << both << 2.0 << "installed@2x" << bad;
    QTest::newRow("unusable companion, plain screen")
        << QStringList{"", "bad@2x"} << both << 1.0 << "theme" << QString();
}

void PictureLoaderTest::companionLookupOrder() {
    QFETCH(QStringList, theme);
    QFETCH(QStringList, installed);
    QFETCH(qreal, ratio);
    QFETCH(QString, source);
    QFETCH(QString, warning);
    QTemporaryDir themeDir;
    QTemporaryDir installedDir;
    QVERIFY(writePlace(themeDir.path(), "theme", theme));
    QVERIFY(writePlace(installedDir.path(), "installed", installed));
    PictureLoader loader = themeLoader({themeDir.path(), installedDir.path()});
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    const QPixmap pixmap = settledPicture(loader, kName, ratio);
    const bool companion = source.endsWith("@2x");
    QCOMPARE(pixmap.devicePixelRatio(), companion ? 2.0 : 1.0);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(73, 97));
    QImage expected;
    if (source.startsWith("built-in"))
        expected = rgb(QImage(QStringLiteral(":/") + (companion ? kCompanion : kName)));
    else
        expected = solid(pixmap.width(), pixmap.height(), sourceColour(source));
    expected.setDevicePixelRatio(pixmap.devicePixelRatio());
    QCOMPARE(rgb(pixmap.toImage()), expected);
    // Asked again, the loader neither reads nor warns again.
    QCOMPARE(loader.picture(kName, ratio).cacheKey(), pixmap.cacheKey());
}

void PictureLoaderTest::densitiesAreKeptApart() {
    // One loader serves windows on screens of different density.
    QTemporaryDir dir;
    QVERIFY(writePlace(dir.path(), "theme", {"", "@2x"}));
    PictureLoader loader = themeLoader({dir.path()});
    QCOMPARE(settledPicture(loader, kName, 1.0).devicePixelRatio(), 1.0);
    QCOMPARE(settledPicture(loader, kName, 2.0).devicePixelRatio(), 2.0);
    QCOMPARE(loader.picture(kName, 1.0).size(), QSize(73, 97));
    QCOMPARE(loader.picture(kName, 1.25).size(), QSize(146, 194));
}

void PictureLoaderTest::themeInAFolderWhoseNameIsNotText_data() {
    QTest::addColumn<QByteArray>("folder");  // its name's bytes
    QTest::newRow("not UTF-8") << QByteArray("bad-\xff\xfe");
    QTest::newRow("a line break") << QByteArray("two\nlines");
    // Deep enough that a path in each warning would make a game's warnings hundreds of KB.
    QTest::newRow("deep") << QByteArray(200, 'd');
}

// File names are bytes: the player's theme is read from wherever the game was started, and a
// warning names the file by its name in the folder, whatever the folder's path.
void PictureLoaderTest::themeInAFolderWhoseNameIsNotText() {
    QFETCH(QByteArray, folder);
    QTemporaryDir parent;
    const QByteArray path = QFile::encodeName(parent.path()) + '/' + folder;
    QCOMPARE(::mkdir(path.constData(), 0700), 0);
    const QImage picture = solid(73, 97, QColor(10, 20, 250));
    {
        WorkingDirectory cwd(path);
        QVERIFY(cwd.entered());
        QVERIFY(writeFile(kName, encoded(picture, "PNG")));
        QVERIFY(writeFile(QStringLiteral("C 6.dat"), "not a picture"));

        PictureLoader loader = themeLoader(PictureLoader::defaultDirectories());
        QCOMPARE(rgb(settledPicture(loader, kName, 1.0).toImage()), picture);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^Tarvel: ignoring picture file \"C 6\\.dat\": .*not a picture")));
        QVERIFY(!settledPicture(loader, QStringLiteral("C 6.dat"), 1.0).isNull());
        // The name cannot be spelt as text, so the folder is emptied here by its bytes.
        QCOMPARE(::unlink("C 5.dat"), 0);
        QCOMPARE(::unlink("C 6.dat"), 0);
    }
    QCOMPARE(::rmdir(path.constData()), 0);
}

void PictureLoaderTest::namesAreShownOneWay_data() {
    QTest::addColumn<QByteArray>("name");  // its bytes
    QTest::addColumn<QString>("shown");
    QTest::newRow("not UTF-8") << QByteArray("bad-\xff\xfe") << QStringLiteral("bad-\\xff\\xfe");
    QTest::newRow("a cut-off sequence") << QByteArray("cut-\xc3") << QStringLiteral("cut-\\xc3");
    QTest::newRow("an overlong slash") << QByteArray(
                                              "a\xc0\xaf"
                                              "b")
                                       << QStringLiteral("a\\xc0\\xafb");
    QTest::newRow("a line break") << QByteArray("two\nlines")
                                  << QStringLiteral("two\\u{000a}lines");
    // Once shown as "\x2028", which reads as "\x20" and "28".
    QTest::newRow("a line separator") << QByteArray("a\u2028b") << QStringLiteral("a\\u{2028}b");
    QTest::newRow("a direction override")
        << QByteArray("a\u202eb") << QStringLiteral("a\\u{202e}b");
    QTest::newRow("a backslash") << QByteArray("back\\xff") << QStringLiteral("back\\\\xff");
    QTest::newRow("UTF-8") << QByteArray("th\xc3\xa8me \xe2\x99\xa0")
                           << QStringLiteral("th\u00e8me \u2660");
}

// One escaper for every name and decoder message a warning quotes: each escape reads back one
// way, and nothing can break the line.
void PictureLoaderTest::namesAreShownOneWay() {
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QCOMPARE(tarvel::printableText(name), shown);
}

void PictureLoaderTest::hostileFilesThroughTheDecoder_data() {
    QTest::addColumn<QByteArray>("data");
    // "shows": the file's own picture, "refused": the built-in copy and a line saying why,
    // "either": one of the two, as the decoder's time on this machine has it.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("line");  // the line that refuses it, after the file's name
    const QString unreadable = QStringLiteral("it is not a picture Tarvel can read .*");
    const QHash<QString, std::pair<QString, QString>> expected{
        {"gif-chain", {"refused", unreadable}},
        {"jpeg-comments", {"refused", unreadable}},
        {"jpeg-progressive-cmyk", {"refused", unreadable}},
        {"bmp-24-cut", {"shows", {}}},
        {"bmp-8-cut", {"shows", {}}},
        {"bmp-1-cut", {"shows", {}}},
        {"bmp-rle8-short", {"shows", {}}},
        {"bmp-rle4-short", {"shows", {}}},
        {"bmp-rle8-delta", {"shows", {}}},
        // Its decoder once left the boxes uninitialised memory.
        {"jpeg-progressive-bad-scan", {"refused", unreadable}},
        // Once 62 s and 575 MB, and a crash where memory was limited.
        {"bmp-1-huge", {"either", QStringLiteral("its decoder took too long")}},
        {"jpeg-profile", {"either", QStringLiteral("its decoder took too long")}},
        {"png-16mib", {"either", QStringLiteral("its decoder took too long")}},
        {"bmp-rle8-4096", {"either", QStringLiteral("its decoder took too long")}},
        // Once 10 to 11 s and 4.1 to 4.4 s to game over.
        {"jpeg-arithmetic", {"either", QStringLiteral("its decoder took too long")}},
        {"jpeg-progressive-noise", {"either", QStringLiteral("its decoder took too long")}},
    };
    for (const auto& [name, data] :
         tarvel::fixtures::hostileSamples(PictureLoader::kMaxFileSize - 4096)) {
        QVERIFY2(expected.contains(name), qPrintable(name));
        QTest::newRow(qPrintable(name))
            << data << expected.value(name).first << expected.value(name).second;
    }
}

// Each file a hostile theme was found to hold goes through the decoder as installed, and costs
// the game no more than its box: its own picture within the box where it is sound (what it does
// not define transparent), else the built-in copy and one line that names it.
void PictureLoaderTest::hostileFilesThroughTheDecoder() {
    QFETCH(QByteArray, data);
    QFETCH(QString, outcome);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(kName), data));
    PictureLoader loader = themeLoader({dir.path()});
    QPixmap pixmap;
    QStringList heard;
    {
        HeardWarnings warnings;
        pixmap = settledPicture(loader, kName, 1.0);
        heard = warnings.lines();
    }
    QVERIFY(loader.settled(kName, 1.0));
    const bool builtIn = rgb(pixmap.toImage()) == rgb(QImage(QStringLiteral(":/") + kName));
    const QRegularExpression refusal(
        QStringLiteral("^Tarvel: ignoring picture file \"C 5\\.dat\": ") + line + "$");
    const bool refused = heard.size() == 1 && refusal.match(heard.first()).hasMatch();
    if (outcome == "refused" || (outcome == "either" && !heard.isEmpty())) {
        QVERIFY2(refused, qPrintable(heard.join('\n')));
        QVERIFY(builtIn);
        return;
    }
    QVERIFY2(heard.filter(QStringLiteral("ignoring")).isEmpty(), qPrintable(heard.join('\n')));
    QVERIFY(!pixmap.isNull());
    QVERIFY(pixmap.width() <= 73 && pixmap.height() <= 97);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
}

void PictureLoaderTest::misbehavingDecoderIsReplaced_data() {
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("line");  // after the file's name, as a pattern
    const auto exactly = [](const char* text) {
        return QRegularExpression::escape(QString::fromLatin1(text));
    };
    // The sanitizer build's runtime reports a crash or its allocator running out itself, and
    // then ends the process by abort() or with status 1.
    const QString reported =
        QStringLiteral("its decoder crashed \\((SIGABRT|it ended with status 1)\\)");
    QTest::newRow("hangs") << QByteArray("hang") << exactly("its decoder took too long");
    QTest::newRow("crashes") << QByteArray("crash")
                             << (kSanitized ? reported : exactly("its decoder crashed (SIGSEGV)"));
    QTest::newRow("allocates past its limit")
        << QByteArray("allocate")
        << (kSanitized ? reported : exactly("its decoder ran out of memory"));
    // There open() fails instead, so that the runtime's reports are written whole (see
    // confinement.h); the file is then not a picture.
    QTest::newRow("opens a file") << QByteArray("open")
                                  << (kSanitized
                                          ? QStringLiteral("it is not a picture Tarvel can read .*")
                                          : exactly(
                                                "its decoder tried a system call it may not make"));
    QTest::newRow("starts a program")
        << QByteArray("execve") << exactly("its decoder tried a system call it may not make");
    QTest::newRow("answers nonsense")
        << QByteArray("nonsense") << exactly("its decoder answered nonsense");
}

// A decoder that hangs, crashes, overallocates, breaks its filter or answers what it was not
// asked is killed and waited for: its file shows the built-in copy, one line says what happened,
// and the next file goes to a fresh decoder. No decoder is left behind.
void PictureLoaderTest::misbehavingDecoderIsReplaced() {
    QFETCH(QByteArray, fault);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(kName), "BMtarvel-test:" + fault));
    const QImage picture = solid(73, 97, QColor(200, 30, 160));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("C 6.dat")), encoded(picture, "PNG")));
    {
        PictureLoader loader = themeLoader({dir.path()}, tarvel::fixtures::faultyDecoder());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Tarvel: ignoring picture file "
                                                               "\"C 5\\.dat\": ") +
                                                line + "$"));
        QCOMPARE(rgb(settledPicture(loader, kName, 1.0).toImage()),
                 rgb(QImage(QStringLiteral(":/") + kName)));
        QCOMPARE(rgb(settledPicture(loader, QStringLiteral("C 6.dat"), 1.0).toImage()), picture);
        // The one that misbehaved has been waited for: only the fresh one is left.
        QCOMPARE(decoderChildren(), 1);
    }
}

void PictureLoaderTest::noDecoderNoThemeFiles_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("environment");  // set while it starts
    QTest::addColumn<QString>("line");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/tarvel-picture-decoder")
                             << QByteArray()
                             << QStringLiteral(
                                    "its decoder, tarvel-picture-decoder, is missing or "
                                    "cannot be run");
    QTest::newRow("not executable") << QStringLiteral("plain file") << QByteArray()
                                    << QStringLiteral(
                                           "its decoder, tarvel-picture-decoder, is "
                                           "missing or cannot be run");
    // As on a kernel or in a container without seccomp.
    QTest::newRow("cannot confine itself")
        << QStringLiteral(TARVEL_TEST_DECODER) << QByteArray("TARVEL_TEST_NO_SECCOMP")
        << QStringLiteral("its decoder cannot confine itself on this system");
}

// Without a decoder that runs confined, every theme file is refused with a line that says why,
// and the built-in copies are used: no theme file is ever decoded in the game's own process.
void PictureLoaderTest::noDecoderNoThemeFiles() {
    QFETCH(QString, program);
    QFETCH(QByteArray, environment);
    QFETCH(QString, line);
    QTemporaryDir dir;
    for (const QString& name : {kName, QStringLiteral("C 6.dat")})
        QVERIFY(writeFile(dir.filePath(name), encoded(solid(73, 97, Qt::cyan), "PNG")));
    if (program == "plain file") {
        program = dir.filePath(QStringLiteral("tarvel-picture-decoder"));
        QVERIFY(writeFile(program, "#!/bin/sh\n"));
    }
    if (!environment.isEmpty())
        qputenv(environment.constData(), "1");
    const auto unset = qScopeGuard([&] {
        if (!environment.isEmpty())
            qunsetenv(environment.constData());
    });
    PictureLoader loader = themeLoader({dir.path()}, {program});
    for (const QString& name : {kName, QStringLiteral("C 6.dat")}) {
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Tarvel: ignoring picture file \"") +
                                             QRegularExpression::escape(name) +
                                             "\": " + QRegularExpression::escape(line) + "$"));
        QCOMPARE(rgb(settledPicture(loader, name, 1.0).toImage()),
                 rgb(QImage(QStringLiteral(":/") + name)));
    }
}

// A folder whose reads never return holds neither the window's thread nor the game: picture()
// gives the built-in copy at once, the window answers while the worker waits, and after the
// stall limit the picture is given up with one line.
void PictureLoaderTest::stalledFolderLeavesTheWindowAnswering() {
    QTemporaryDir parent;
    const QString stalled = parent.filePath(QLatin1String(kStalledMark));
    QVERIFY(QDir().mkdir(stalled));
    QVERIFY(writeFile(QDir(stalled).filePath(kName), encoded(solid(73, 97, Qt::cyan), "PNG")));
    {
        const std::lock_guard lock(g_stall.mutex);
        g_stall.entered = false;
        g_stall.released = false;
    }
    const auto release = qScopeGuard([] {
        const std::lock_guard lock(g_stall.mutex);
        g_stall.released = true;
        g_stall.changed.notify_all();
    });
    PictureLoader loader = themeLoader({stalled});
    const QPixmap first = loader.picture(kName, 1.0);
    QCOMPARE(rgb(first.toImage()), rgb(QImage(QStringLiteral(":/") + kName)));
    {
        std::unique_lock lock(g_stall.mutex);
        QVERIFY(g_stall.changed.wait_for(lock, std::chrono::seconds(10),
                                         [] { return g_stall.entered; }));
    }
    // The worker is held in the folder; the window's thread takes typing meanwhile.
    QLineEdit edit;
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("Ada"));
    QCOMPARE(edit.text(), QStringLiteral("Ada"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^Tarvel: picture \"C 5\\.dat\" not read: its folder did not answer "
                             "within 2 seconds; using the built-in copy$")));
    QCOMPARE(rgb(settledPicture(loader, kName, 1.0).toImage()), rgb(first.toImage()));
    QVERIFY(loader.settled(kName, 1.0));
    // While it has not answered, what is asked for next is not waited for again.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^Tarvel: picture \"C 6\\.dat\" not read: its folder has not "
                             "answered; using the built-in copy$")));
    QVERIFY(!loader.picture(QStringLiteral("C 6.dat"), 1.0).isNull());
    QVERIFY(loader.settled(QStringLiteral("C 6.dat"), 1.0));
}

// A box covers its place in logical pixels at any density: a companion is copied pixel for
// pixel at ratio 2 and scaled down smoothly below it (see CMakeLists.txt for the ratios).
void PictureLoaderTest::boxDrawsAtTheScreensDensity() {
    QImage checks(146, 194, QImage::Format_RGB32);
    for (int y = 0; y < checks.height(); ++y)
        for (int x = 0; x < checks.width(); ++x)
            checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    checks.setDevicePixelRatio(2.0);
    const QPixmap companion = QPixmap::fromImage(checks);

    tarvel::PictureBox box(QStringLiteral("Picture5"), QRect(0, 0, 73, 97), nullptr);
    box.setPicture(kName, companion);
    const QImage shot = rgb(box.grab().toImage());
    const qreal ratio = box.devicePixelRatioF();
    QCOMPARE(shot.size(), (QSizeF(73, 97) * ratio).toSize());
    if (ratio == 2.0) {
        QCOMPARE(shot, checks);
        return;
    }
    // Scaled down without smoothing, the pattern would stay pure black and white.
    int grey = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            grey += qRed(shot.pixel(x, y)) > 40 && qRed(shot.pixel(x, y)) < 215;
    QVERIFY2(
        grey > shot.width() * shot.height() * 3 / 4,
        qPrintable(QString("%1 of %2 pixels grey").arg(grey).arg(shot.width() * shot.height())));
}

// The logo comes in the screen's density like the table's pictures. (QPixmap does not pick a
// "@2x" companion by itself in Qt 6.4; only QIcon does.)
void PictureLoaderTest::aboutLogoMatchesTheScreen() {
    tarvel::AboutBox about;
    const qreal ratio = about.devicePixelRatioF();
    if (ratio != 1.0 && ratio != 2.0)
        QSKIP("the logo is compared pixel for pixel at ratios 1 and 2 only");
    const QImage shot = rgb(about.grab().toImage());
    const QImage logo = rgb(QImage(ratio == 2.0 ? ":/logo@2x.bmp" : ":/logo.bmp"));
    // Above the labels, and within the box, which cuts the logo's two rightmost columns.
    const QRect above(0, 0, qRound(248 * ratio), qRound(200 * ratio));
    QCOMPARE(shot.copy(above), logo.copy(above));
}

TARVEL_UI_TEST_MAIN(PictureLoaderTest)
#include "tst_picture_loader.moc"
