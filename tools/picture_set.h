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
    QSize size;    // in pixels
    std::function<QImage()> draw;
    bool bitmap = false;  // a 4-bit Windows bitmap rather than PNG
};

std::vector<Picture> pictureSet();

// The encoded file for a picture: PNG, or the 4-bit bitmap.
QByteArray encode(const Picture& picture, const QImage& image);

// Draws every picture into `assetsDir`. Returns false when a file cannot be written.
bool writeAll(const QString& assetsDir, QTextStream& log);

// Compares every file in `assetsDir` with a fresh drawing: it must decode, at its size, to the
// same pixels (the bitmap to the same bytes). Returns the number of files that fail.
int checkAll(const QString& assetsDir, QTextStream& log);

// The 38 table pictures on one green sheet: four rows of faces, one suit a row, then the
// blank, the backs and the arrows. `scale` 2 uses the high-density set.
QImage contactSheet(qreal scale);

}  // namespace tarvel::draw
