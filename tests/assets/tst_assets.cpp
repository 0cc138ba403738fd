// The built-in pictures: present at their names and sizes, and drawn as the table expects.
#include "picture_names.h"
#include "picture_set.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

// qRgb sets alpha to 255, so a pixel equal to this is opaque as well as green.
constexpr QRgb kTable = qRgb(0, 128, 0);

// The names carry neither the ":/" prefix nor the companions; the tests add both as they need
// them.
QStringList tablePictures() {
    QStringList names;
    for (const std::string& name : tarvel::TablePictures())
        names << QString::fromStdString(name);
    return names;
}

QString companion(const QString& name) {
    return QString::fromStdString(tarvel::CompanionPicture(name.toStdString()));
}

// Size at normal density. Faces, the blank and the backs start with a letter, the arrows with a
// digit. A companion's name starts the same way and gets the same answer, so callers double the
// size themselves.
QSize tableSize(const QString& name) {
    return name.startsWith('C') || name.startsWith('B') ? QSize(73, 97) : QSize(73, 65);
}

// The extension .dat names no image format, so the reader must judge by content. Converting to
// ARGB32 lets pixels be compared whatever format the file stores. A failed read gives a null image
// of no pixels; decodesAtItsSize is the test that reports the reader's error.
QImage load(const QString& resource) {
    QImageReader reader(resource);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Counts distinct ARGB values: one ink at two transparencies counts twice, and a transparent
// surround counts as a colour too.
int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Pure red passes; white fails on green and blue, and the table's green fails on red.
bool reddish(QRgb c) {
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Mean absolute channel difference of `big` shrunk by averaging 2 x 2 blocks, against `small`.
double shrunkDifference(const QImage& big, const QImage& small) {
    // `big` must be twice `small` in both directions, or the block reads below miss it. For one
    // channel, a block of 10, 20, 30 and 40 averages 25; against 22 it adds 3 to the total.
    double total = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb s = small.pixel(x, y);
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb c = big.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
            total += std::abs(r / 4.0 - qRed(s)) + std::abs(g / 4.0 - qGreen(s)) +
                     std::abs(b / 4.0 - qBlue(s));
        }
    // Three channels per pixel, so the result is on the 0 to 255 scale of one channel whatever the
    // picture's size.
    return total / (3.0 * small.width() * small.height());
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills a table for its namesake, which then runs once per row and reads the columns with QFETCH.
class AssetsTest : public QObject {
    Q_OBJECT
  private slots:
    void tablePicturesAreExactlyTheNamedOnes();
    void decodesAtItsSize_data();
    void decodesAtItsSize();
    void helpDocumentIsBuiltIn();
    void cardsShowTableGreenOutsideTheirCorners_data();
    void cardsShowTableGreenOutsideTheirCorners();
    void blankIsPlainTableGreen();
    void twoSuitsAreRedAndTwoBlack();
    void everyTablePictureIsDifferent();
    void highDensitySetMatchesTheNormalOne();
    void arrowsPointAtTheirHands();
    void iconsUseSixteenColours_data();
    void iconsUseSixteenColours();
    void logoIsA4BitBitmapInFourColours_data();
    void logoIsA4BitBitmapInFourColours();
    void logoCompanionIsTheLogoAtTwiceTheSize();
    void bitmapWriterRoundTrips_data();
    void bitmapWriterRoundTrips();
};

// The build lists the table pictures by hand (assets/CMakeLists.txt): it builds in, and installs,
// exactly the pictures the game and the windows name, each with its companion.
void AssetsTest::tablePicturesAreExactlyTheNamedOnes() {
    QStringList builtIn;
    // Without the Subdirectories flag this stays in the top folder, and the filter passes over the
    // logos and the help text. Dropping two characters removes ":/", so the names compare with the
    // engine's.
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.dat")}, QDir::Files);
         it.hasNext();)
        builtIn << it.next().sliced(2);
    // 38 names with a companion each make 76 entries.
    QStringList named;
    for (const QString& name : tablePictures())
        named << name << companion(name);
    // The lists are compared element by element, so both need one order. A missing, extra or
    // repeated name then shows as a difference.
    builtIn.sort();
    named.sort();
    QCOMPARE(builtIn, named);
}

void AssetsTest::decodesAtItsSize_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    // Two rows per picture: a card of 73 x 97 has a companion of 146 x 194.
    for (const QString& name : tablePictures()) {
        QTest::newRow(qPrintable(name)) << ":/" + name << tableSize(name);
        QTest::newRow(qPrintable(companion(name))) << ":/" + companion(name) << tableSize(name) * 2;
    }
    // One arg call replaces both places marked %1, so 48 gives the folder 48x48.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString("window icon %1").arg(size)))
            << QString(":/icons/hicolor/%1x%1/apps/org.example.tarvel.png").arg(size)
            << QSize(size, size);
    QTest::newRow("help icon 32") << ":/icons/help-32.png" << QSize(32, 32);
    QTest::newRow("help icon 16") << ":/icons/help-16.png" << QSize(16, 16);
    QTest::newRow("logo") << ":/logo.bmp" << QSize(250, 250);
    QTest::newRow("logo@2x") << ":/logo@2x.bmp" << QSize(500, 500);
}

void AssetsTest::decodesAtItsSize() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    // Checked first, so that a file left out of the build is told apart from one that does not
    // decode.
    QVERIFY2(QFile::exists(resource), qPrintable(resource));
    QImageReader reader(resource);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // A null image would fail the size check too, but without the reader's reason.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void AssetsTest::helpDocumentIsBuiltIn() {
    QFile file(":/help.rtf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checks the opening signature of an RTF document; the rest of the text is not examined.
    QVERIFY(file.readAll().startsWith("{\\rtf1"));
}

void AssetsTest::cardsShowTableGreenOutsideTheirCorners_data() {
    QTest::addColumn<QString>("resource");
    // The blank is left out because its edges are table green as well, and the arrows because they
    // are not cards.
    for (const QString& name : tablePictures())
        if (name.startsWith('B') || (name.startsWith('C') && name != "C 0.dat")) {
            QTest::newRow(qPrintable(name)) << ":/" + name;
            QTest::newRow(qPrintable(companion(name))) << ":/" + companion(name);
        }
}

void AssetsTest::cardsShowTableGreenOutsideTheirCorners() {
    QFETCH(QString, resource);
    const QImage image = load(resource);
    const int w = image.width(), h = image.height();
    // Tests the outermost pixel of each corner, which a rounded card leaves to the table.
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(image.pixel(corner), kTable);
    // The card itself reaches every edge between the corners, and nothing is transparent.
    for (QPoint edge :
         {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
        QVERIFY(image.pixel(edge) != kTable);
    // A see-through pixel would pass the edge checks above, since its value differs from kTable
    // too; hence this pass over the whole picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
}

void AssetsTest::blankIsPlainTableGreen() {
    for (const char* resource : {":/C 0.dat", ":/C 0@2x.dat"}) {
        const QImage image = load(resource);
        // With a single colour in the picture, the one pixel compared next speaks for all of them.
        QCOMPARE(colourCount(image), 1);
        QCOMPARE(image.pixel(0, 0), kTable);
    }
}

void AssetsTest::twoSuitsAreRedAndTwoBlack() {
    // Every number card of a red suit shows red ink, and no card of a black suit does.
    for (tarvel::Card n = 1; n <= tarvel::kDeckSize; ++n) {
        const QImage image = load(":/" + QString::fromStdString(tarvel::FacePicture(n)));
        // Card 21 has suit (21 - 1) / 8 = 2, Diamonds, so it is red; card 13 has suit 1, Spades.
        const bool redSuit = tarvel::SuitOf(n) == tarvel::CardSuit::Hearts ||
                             tarvel::SuitOf(n) == tarvel::CardSuit::Diamonds;
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += reddish(image.pixel(x, y));
        // Positions 6 to 8 of a red suit are held to no count: card 21, at position 5, must show
        // red, while card 22, at position 6, need not.
        if (tarvel::Position(n) <= 5 && redSuit)
            QVERIFY2(red > 50, qPrintable(QString("card %1: %2 red pixels").arg(n).arg(red)));
        // This holds at all eight positions, so a single reddish pixel on a black card fails.
        if (!redSuit)
            QVERIFY2(red == 0, qPrintable(QString("card %1: %2 red pixels").arg(n).arg(red)));
    }
}

void AssetsTest::everyTablePictureIsDifferent() {
    // Each pair is compared once, as j starts after i: 38 names make 703 pairs. Images of
    // different sizes are unequal at once, so the real comparisons are among cards and between the
    // two arrows.
    const QStringList names = tablePictures();
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            QVERIFY2(load(":/" + names[i]) != load(":/" + names[j]),
                     qPrintable(names[i] + " and " + names[j] + " are the same picture"));
}

void AssetsTest::highDensitySetMatchesTheNormalOne() {
    // Shrunk to half, each twice-size picture is closest to the normal picture of its name.
    const QStringList names = tablePictures();
    // Decoded once and kept in the order of `names`, so an index found here is also the index of
    // the name.
    QList<QImage> normal;
    for (const QString& name : names)
        normal << load(":/" + name);
    for (int i = 0; i < names.size(); ++i) {
        const QImage big = load(":/" + companion(names[i]));
        int best = -1;
        double bestDifference = std::numeric_limits<double>::max();
        for (int j = 0; j < names.size(); ++j) {
            // shrunkDifference needs exactly twice the size. Cards, backs and the blank thus
            // compete with one another, and the arrows between themselves.
            if (normal[j].size() * 2 != big.size())
                continue;
            const double d = shrunkDifference(big, normal[j]);
            if (d < bestDifference) {
                bestDifference = d;
                best = j;
            }
        }
        // Being nearest to its own name catches two companions that were swapped, which a limit on
        // the difference alone could let through for similar cards.
        QVERIFY2(best == i, qPrintable(companion(names[i]) + " looks most like " + names[best]));
        // The nearest picture may still be far off, so the difference itself is limited too, on
        // the 0 to 255 scale.
        QVERIFY2(bestDifference < 6,
                 qPrintable(QString("%1: %2").arg(names[i]).arg(bestDifference)));
    }
}

void AssetsTest::arrowsPointAtTheirHands() {
    // The tip is the arrow's pixel farthest in the direction of the hand it points at.
    const auto tip = [](const QImage& image, QPointF direction) {
        QPoint best;
        // The start must lie below any reach, and reaches can be negative: towards (1, -1) the
        // pixel (0, 40) reaches -40.
        double bestReach = -std::numeric_limits<double>::max();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The dot product with the direction. As y grows downwards, (0, 1) favours low
                // pixels and (1, -1) those up and to the right: (60, 10) reaches 50 and beats (40,
                // 5), which reaches 35.
                const double reach = x * direction.x() + y * direction.y();
                // Ties keep the first pixel scanned, so a flat bottom edge gives its leftmost one.
                // A picture of nothing but table green leaves `best` at (0, 0), which fails both
                // checks below.
                if (image.pixel(x, y) != kTable && reach > bestReach) {
                    bestReach = reach;
                    best = QPoint(x, y);
                }
            }
        return best;
    };
    // The player's arrow points down at the player's hand: its lowest point is central and low.
    const QPoint down = tip(
        load(":/" + QString::fromStdString(tarvel::WinnerPicture(tarvel::kPlayer))), QPointF(0, 1));
    // Column 36 is the middle of the 73 columns, 0 to 72; rows run from 0 to 64.
    QVERIFY2(std::abs(down.x() - 36) <= 2 && down.y() > 50,
             qPrintable(QString("%1,%2").arg(down.x()).arg(down.y())));
    // The computer's points up and right at the computer's hand.
    const QPoint upRight =
        tip(load(":/" + QString::fromStdString(tarvel::WinnerPicture(tarvel::kComputer))),
            QPointF(1, -1));
    // Close to the top right corner, which is (72, 0).
    QVERIFY2(upRight.x() > 52 && upRight.y() < 14,
             qPrintable(QString("%1,%2").arg(upRight.x()).arg(upRight.y())));
}

void AssetsTest::iconsUseSixteenColours_data() {
    QTest::addColumn<QString>("resource");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString("window icon %1").arg(size)))
            << QString(":/icons/hicolor/%1x%1/apps/org.example.tarvel.png").arg(size);
    QTest::newRow("help icon 32") << ":/icons/help-32.png";
    QTest::newRow("help icon 16") << ":/icons/help-16.png";
}

void AssetsTest::iconsUseSixteenColours() {
    QFETCH(QString, resource);
    const QImage image = load(resource);
    // Transparent pixels take up one of the sixteen, as colourCount compares alpha too.
    QVERIFY(colourCount(image) <= 16);
    // Drawn, not empty: the icon has transparent surroundings and several inks.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(colourCount(image) >= 4);
}

void AssetsTest::logoIsA4BitBitmapInFourColours_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("scale");
    QTest::newRow("logo") << ":/logo.bmp" << 1;
    QTest::newRow("logo@2x") << ":/logo@2x.bmp" << 2;
}

void AssetsTest::logoIsA4BitBitmapInFourColours() {
    QFETCH(QString, resource);
    QFETCH(int, scale);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 14 bytes of file header, 40 of bitmap header and 64 of palette. This must come before the
    // reads at fixed offsets below, which would otherwise run past the end of a short file.
    QVERIFY(bytes.size() >= 118);
    // BMP fields are little-endian, and several lie at offsets not divisible by four; this reads
    // them correctly on any machine.
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const quint32 side = 250u * static_cast<quint32>(scale);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(u32(2), quint32(bytes.size()));
    QCOMPARE(u32(18), side);             // width
    QCOMPARE(u32(22), side);             // height, rows bottom-up
    QCOMPARE(u16(28), quint16(4));       // bits per pixel
    QCOMPARE(u32(30), 0u);               // uncompressed
    // Sixteen entries of four bytes make the 64 bytes of palette counted in the pixel offset.
    QCOMPARE(u32(46), 16u);              // palette entries
    QCOMPARE(u32(10), 14u + 40u + 64u);  // pixels follow the palette

    const QImage logo = load(resource);
    const QSet<QRgb> allowed{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    QSet<QRgb> used;
    // Starts null and grows by union to the smallest rectangle holding all that is not background.
    QRect drawn;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb c = logo.pixel(x, y);
            QVERIFY2(allowed.contains(c), qPrintable(QString("%1,%2").arg(x).arg(y)));
            used.insert(c);
            // Black is the background, so anything else belongs to the drawing.
            if (c != qRgb(0, 0, 0))
                drawn |= QRect(x, y, 1, 1);
        }
    // The loop has ruled out other colours; equality adds that each of the four is really used.
    QCOMPARE(used, allowed);
    // The drawing's bounds, in the logo's own pixels at either density.
    const QRect bounds(QPoint(24, 39) * scale,
                       (QPoint(234, 194) + QPoint(1, 1)) * scale - QPoint(1, 1));
    // The corner pixels are inclusive, so the last one is scaled from its far side: at scale 2,
    // (234, 194) becomes (235, 195) * 2 - (1, 1) = (469, 389). Plain doubling would give (468,
    // 388) and cut off the last column and row.
    QVERIFY2(bounds.contains(drawn), qPrintable(QString("drawing spans %1,%2 to %3,%4")
                                                    .arg(drawn.left())
                                                    .arg(drawn.top())
                                                    .arg(drawn.right())
                                                    .arg(drawn.bottom())));
}

void AssetsTest::logoCompanionIsTheLogoAtTwiceTheSize() {
    // Shrunk to half, the double-density logo is the logo: the same shapes in the same places.
    const QImage big = load(":/logo@2x.bmp");
    const QImage small = load(":/logo.bmp");
    // The same limit as for the table pictures; shifted or missing shapes raise the average.
    QVERIFY2(shrunkDifference(big, small) < 6,
             qPrintable(QString::number(shrunkDifference(big, small))));
}

void AssetsTest::bitmapWriterRoundTrips_data() {
    // Odd widths leave half a byte at the end of a row; the padding reaches four bytes.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // One pixel fills half a byte of a four-byte row, the rest being padding.
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("2 x 3") << 2 << 3;
    QTest::newRow("3 x 2") << 3 << 2;
    QTest::newRow("7 x 5") << 7 << 5;
    // Eight pixels fill four bytes exactly, so the row has no padding.
    QTest::newRow("8 x 8") << 8 << 8;
    // The ninth pixel starts a second group of four bytes, so the row takes eight.
    QTest::newRow("9 x 4") << 9 << 4;
    QTest::newRow("250 x 250") << 250 << 250;
}

void AssetsTest::bitmapWriterRoundTrips() {
    QFETCH(int, width);
    QFETCH(int, height);
    // In this format a pixel holds a palette index, not a colour.
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> palette;
    // Red differs in all sixteen entries, so a wrong index decodes to a wrong colour. Entry 3 is
    // (48, 207, 35), whose unequal channels would also show red and blue exchanged.
    for (int i = 0; i < 16; ++i)
        palette << qRgb(i * 16, 255 - i * 16, (i * 97) % 256);
    // This must precede setPixel, which refuses an index beyond the colour table.
    image.setColorTable(palette);
    // The seed comes from the size, 7005 for 7 x 5, so a failing row fails with the same pixels on
    // the next run.
    QRandomGenerator random(static_cast<quint32>(width * 1000 + height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.bounded(16u));
    // The tool's bitmap writer: 4 bits per pixel with the 16-entry palette, whatever the width.
    const QByteArray file =
        tarvel::draw::encode({"test.bmp", image.size(), [&image] { return image; }, true});
    // Rounds the row's bits up to whole groups of 32, then counts bytes: width 7 has 28 bits and
    // takes 4 bytes, width 9 has 36 bits and takes 8.
    const int rowBytes = (width * 4 + 31) / 32 * 4;
    // For 9 x 4 that is 118 + 8 * 4 = 150 bytes.
    QCOMPARE(file.size(), 118 + rowBytes * height);
    QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 28), quint16(4));
    // Qt's own decoder reads the file back, so a mistake in the writer is not cancelled by a
    // matching one in a reader.
    const QImage decoded = QImage::fromData(file, "BMP");
    QVERIFY(!decoded.isNull());
    // The decoded image may use another pixel format, so both are converted and compared as
    // colours.
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
             image.convertToFormat(QImage::Format_ARGB32));
}

// Runs on a QCoreApplication, without a display: QImage needs no window system. The include after
// it brings in the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(AssetsTest)
#include "tst_assets.moc"
