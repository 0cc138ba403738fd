// Which file holds which drawing, and the write, check and contact-sheet operations over them.
#include "picture_set.h"
#include "draw.h"
#include "picture_names.h"
#include "style.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QSvgRenderer>
#include <QtEndian>

namespace tarvel::draw {
namespace {

// Every size the desktop's icon theme asks for, 22 and 24 for panels and menus among them.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// %1 is the size folder and %2 the file ending. This has to stay above kLargestIcon, which is
// built from it: statics in one file are initialised in the order they are written.
const QString kIconPath = QStringLiteral("icons/hicolor/%1/apps/" TARVEL_ID ".%2");
// The largest PNG, which the SVG must look like when rendered at its size.
const QString kLargestIcon = kIconPath.arg("256x256", "png");
// The SVG's rendering against the 256-pixel PNG: the PNG's 16 colours and the renderer's edges
// keep them apart by a little; a missing or misplaced shape is many times this.
constexpr double kSvgLikeness = 4.0;
// A picture's file, or at double density its companion's.
QString fileName(const std::string& name, qreal scale) {
    // An exact comparison is enough because the callers pass 1.0 itself or the high-density
    // constant. Any scale other than 1.0 gets the companion's name.
    return QString::fromStdString(scale == 1.0 ? name : CompanionPicture(name));
}

// The table pictures at one scale, named as the table asks for them.
void addTablePictures(std::vector<Picture>& set, qreal scale) {
    const QSize card = style::kCardSize * scale;
    // The drawing functions capture by value because they run long after this function and its
    // loops have ended. Picture 0 is the blank.
    set.push_back({fileName(FacePicture(0), scale), card, [scale] { return blank(scale); }});
    for (Card c = 1; c <= kDeckSize; ++c)
        set.push_back(
            {fileName(FacePicture(c), scale), card, [c, scale] { return face(c, scale); }});
    for (int n = kFirstBack; n <= kLastBack; ++n)
        set.push_back(
            {fileName(BackPicture(n), scale), card, [n, scale] { return back(n, scale); }});
    const QSize box = style::kWinnerBoxSize * scale;
    for (int seat : {kComputer, kPlayer})
        set.push_back({fileName(WinnerPicture(seat), scale), box,
                       [seat, scale] { return winnerArrow(seat, scale); }});
}

// QImage's comparison treats a different format as a different image, so an indexed drawing and
// its decoded PNG need one common format before their colours can be compared.
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The SVG is what the tool writes now, and rendered it looks like its PNG.
template <typename Fail>
void checkSvg(const Picture& picture, const QDir& assets, QTextStream& log, const Fail& fail) {
    QFile file(assets.filePath(picture.path));
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot be read (" + file.errorString() + ")");
        return;
    }
    const QByteArray stored = file.readAll();
    // A difference here does not end the check: the stored file is still rendered below, so the
    // log also tells whether it looks right.
    if (stored != encode(picture))
        fail("differs byte for byte from what the tool draws now");
    const QImage png(assets.filePath(picture.likeness));
    const QImage rendered = renderSvg(stored, picture.size.width());
    // A PNG that cannot be read has an empty size and is caught here as well. meanDifference needs
    // two images of equal size, so this test must come before it.
    if (png.size() != picture.size || rendered.isNull()) {
        fail("cannot be compared with " + picture.likeness);
        return;
    }
    const double difference = meanDifference(rendered, png);
    log << picture.path << ": rendered at " << picture.size.width() << " pixels, lies "
        << QString::number(difference, 'f', 2) << " from " << picture.likeness << Qt::endl;
    // A difference of exactly the limit still passes.
    if (difference > kSvgLikeness)
        fail(QString("rendered, lies %1 from %2 (at most %3)")
                 .arg(difference, 0, 'f', 2)
                 .arg(picture.likeness)
                 .arg(kSvgLikeness));
}

}  // namespace

// The one list behind both writeAll and checkAll, so a picture added here is written and checked
// alike. Building it draws nothing; each entry holds a function that draws when it is called.
std::vector<Picture> pictureSet() {
    std::vector<Picture> set;
    addTablePictures(set, 1.0);
    addTablePictures(set, style::kHighDensityScale);
    for (int s : kIconSizes)
        set.push_back({kIconPath.arg(QString("%1x%1").arg(s), "png"), QSize(s, s),
                       [s] { return programIcon(s); }});
    // The size and the drawing serve for looking at the icon as pixels, while the file itself
    // comes from programIconSvg. The last field names the PNG it is compared with.
    set.push_back({kIconPath.arg("scalable", "svg"), QSize(256, 256),
                   [] { return renderSvg(programIconSvg(), 256); }, false, programIconSvg,
                   kLargestIcon});
    for (int s : {16, 32})
        set.push_back(
            {QString("icons/help-%1.png").arg(s), QSize(s, s), [s] { return helpIcon(s); }});
    // The flag makes encode write a BMP and makes checkAll compare bytes instead of pixels.
    set.push_back({"logo.bmp", QSize(250, 250), [] { return logo(1.0); }, true});
    set.push_back({fileName("logo.bmp", style::kHighDensityScale), QSize(500, 500),
                   [] { return logo(style::kHighDensityScale); }, true});
    return set;
}

QByteArray encode(const Picture& picture) {
    // A picture with a document is stored as that document, and its draw function is not called.
    if (picture.document)
        return picture.document();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes an Indexed8 image of up to 16 colours as a 4-bit bitmap, which the logo is to be.
    picture.draw().save(&buffer, picture.bitmap ? "BMP" : "PNG");
    return bytes;
}

QImage renderSvg(const QByteArray& document, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the SVG does not cover its corners, so they
    // must be cleared before painting.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(document);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image;
}

// The mean distance per channel, alpha included, on a scale of 0 to 255: opaque black against
// opaque white gives 3 * 255 / 4 = 191.25. Both images must have the same size and at least one
// pixel.
double meanDifference(const QImage& a, const QImage& b) {
    // Premultiplied, so that colours hidden under fully transparent pixels count for nothing.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return total / (4.0 * x.width() * x.height());
}

// A failure is logged and the loop goes on, so one run names every file that could not be written.
bool writeAll(const QString& assetsDir, QTextStream& log) {
    bool ok = true;
    for (const Picture& picture : pictureSet()) {
        const QString path = QDir(assetsDir).filePath(picture.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves the old picture in place.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encode(picture)) < 0 || !file.commit()) {
            log << "cannot write " << path << ": " << file.errorString() << Qt::endl;
            ok = false;
        }
    }
    return ok;
}

// Returns the number of failures, which main turns into the exit status. The tests of one picture
// go from coarse to fine: it decodes, has the right format, has the right size, and matches in
// content.
int checkAll(const QString& assetsDir, QTextStream& log) {
    int failures = 0;
    int checked = 0;
    for (const Picture& picture : pictureSet()) {
        const QString path = QDir(assetsDir).filePath(picture.path);
        const auto fail = [&](const QString& why) {
            log << "FAIL " << picture.path << ": " << why << Qt::endl;
            ++failures;
        };
        ++checked;
        if (picture.document) {
            checkSvg(picture, QDir(assetsDir), log, fail);
            continue;
        }
        QImageReader reader(path);
        // The content decides, not the file's ending, so a PNG stored under a bitmap's name is
        // reported as the wrong format.
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        const QImage stored = reader.read();
        if (stored.isNull()) {
            fail("does not decode (" + reader.errorString() + ")");
            continue;
        }
        const QByteArray wanted = picture.bitmap ? "bmp" : "png";
        if (format != wanted) {
            fail("holds " + QString(format) + ", not " + wanted);
            continue;
        }
        // The pixel loops below walk both images with one set of bounds, so unequal sizes must
        // stop here.
        if (stored.size() != picture.size) {
            fail(QString("is %1 x %2, not %3 x %4")
                     .arg(stored.width())
                     .arg(stored.height())
                     .arg(picture.size.width())
                     .arg(picture.size.height()));
            continue;
        }
        const QImage drawn = picture.draw();
        if (picture.bitmap) {
            // The bit count is the two bytes at offset 28, so at least 30 bytes must exist before
            // it is read.
            const QByteArray bytes = encode(picture);
            // Bits per pixel, in the bitmap's info header.
            if (bytes.size() < 30 || qFromLittleEndian<quint16>(bytes.constData() + 28) != 4)
                fail("Qt no longer writes it with 4 bits per pixel");
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
                fail("differs byte for byte from what the tool draws now");
            continue;
        }
        const QImage a = comparable(stored), b = comparable(drawn);
        if (a != b) {
            // Counted only after the images are known to differ, to give the message a measure of
            // how much.
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y);
            fail(QString("%1 of %2 pixels differ from what the tool draws now")
                     .arg(differing)
                     .arg(a.width() * a.height()));
        }
    }
    log << checked - failures << " of " << checked << " pictures match the drawing" << Qt::endl;
    // A picture file the tool does not draw would be built in or installed unchecked.
    QSet<QString> known;
    // Only the paths are used here, so nothing is drawn a second time.
    for (const Picture& picture : pictureSet())
        known.insert(picture.path);
    // Paths found below are made relative to this folder, which gives them the same form as the
    // paths in the set.
    const QDir dir(QDir(assetsDir).absolutePath());
    // Only these endings are searched; a stray file with another one goes unreported.
    QDirIterator it(dir.path(), {"*.dat", "*.bmp", "*.png", "*.svg"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = dir.relativeFilePath(it.next());
        if (!known.contains(path)) {
            log << "FAIL " << path << ": not a picture the tool draws" << Qt::endl;
            ++failures;
        }
    }
    return failures;
}

QImage contactSheet(qreal scale) {
    const QSize card = style::kCardSize * scale;
    const int gap = qRound(8 * scale);
    // Eight columns and five rows, with a gap before each and one after the last, hence nine and
    // six gaps.
    QImage sheet(8 * card.width() + 9 * gap, 5 * card.height() + 6 * gap, QImage::Format_RGB32);
    sheet.fill(QColor(style::kTable));
    QPainter p(&sheet);
    const auto put = [&](int column, int row, const QImage& image) {
        p.drawImage(gap + column * (card.width() + gap), gap + row * (card.height() + gap), image);
    };
    // Positions count from 1 and columns from 0. The suits fill the rows above row 4, which takes
    // the blank, the backs and the arrows.
    for (Card c = 1; c <= kDeckSize; ++c)
        put(Position(c) - 1, tarvel::Suit(c), face(c, scale));
    put(0, 4, blank(scale));
    // Backs start in column 1 and the arrows stand in columns 5 and 6, so there is room for four
    // backs before they would be painted over.
    for (int n = kFirstBack; n <= kLastBack; ++n)
        put(n - kFirstBack + 1, 4, back(n, scale));
    put(5, 4, winnerArrow(kPlayer, scale));
    put(6, 4, winnerArrow(kComputer, scale));
    // The blank is table green on table green: outline it so it can be found.
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    // The line runs one pixel outside the picture on every side, so it hides none of it. A
    // one-pixel pen covers width + 1 pixels across, so the rectangle's right edge falls on the
    // first pixel after the card.
    p.drawRect(gap - 1, 4 * (card.height() + gap) + gap - 1, card.width() + 1, card.height() + 1);
    p.end();
    return sheet;
}

}  // namespace tarvel::draw
