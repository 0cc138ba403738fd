// The full list of files the drawing tool makes, and writing, checking and showing them.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

namespace tarvel::draw {

struct Picture {
    QString path;  // relative to the assets folder
    QSize size;    // in pixels; for the SVG, the size it is compared at
    std::function<QImage()> draw;
    bool bitmap = false;  // a 4-bit Windows bitmap rather than PNG
    // For the SVG icon: the document itself, and the PNG that its rendering must resemble.
    std::function<QByteArray()> document = {};
    QString likeness = {};
};

std::vector<Picture> pictureSet();

// The file for a picture: PNG, the 4-bit bitmap, or the SVG document.
QByteArray encode(const Picture& picture);

// An SVG document rendered on a transparent square of `size` pixels.
QImage renderSvg(const QByteArray& document, int size);

// How far two pictures of one size lie apart: the mean difference of their premultiplied
// channels, alpha included, in 0..255.
double meanDifference(const QImage& a, const QImage& b);

// Draws every picture into `assetsDir`. Returns false when a file cannot be written.
bool writeAll(const QString& assetsDir, QTextStream& log);

// Compares every file in `assetsDir` with a fresh drawing: it must decode, at its size, to the
// same pixels (the bitmap and the SVG to the same bytes, the SVG rendered close to its PNG).
// Returns the number of files that fail.
int checkAll(const QString& assetsDir, QTextStream& log);

// The 38 table pictures on one green sheet: four rows of faces, one suit a row, then the
// blank, the backs and the arrows. `scale` 2 uses the high-density set.
QImage contactSheet(qreal scale);

}  // namespace tarvel::draw
