// Finds, reads and decodes the table's picture files, falling back to the built-in set.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

namespace tarvel {

// A picture is looked for in each directory in turn and then in the copy built into the
// program. A file that is missing is passed over quietly; one that cannot be used (not a
// regular file, empty, too large, not PNG, BMP, GIF or JPEG, more costly to decode than its
// declared size allows, undecodable) is passed over with one warning.
// Decoded pictures are kept for the whole run: a picture file changed while the game runs is
// not noticed until the next start.
//
// Every picture "X.dat" may have a double-density companion "X@2x.dat" beside it. Above a
// device pixel ratio of 1 the first directory with a usable one of the two gives its companion,
// or its plain file when the companion is missing or unusable: a theme of plain files in the
// working directory still wins over the installed set's companions.
class PictureLoader {
  public:
    // Files larger than this are refused without being read.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    // The working directory, named "." so that its files are opened by relative name: the
    // directory's own path need not be valid text.
    static QString workingDirectory() { return QStringLiteral("."); }
    // The installed picture set: where it lies from the program's folder when it is there, as
    // after a staged or moved install, else where the build put it.
    static QString installedDirectory();
    // The working directory, then the installed picture set.
    static QStringList defaultDirectories();

    // "C 5.dat" gives "C 5@2x.dat", ":/logo.bmp" gives ":/logo@2x.bmp".
    static QString companionName(const QString& name);

    // The application's device pixel ratio: the largest of its screens'.
    static qreal applicationRatio();
    // The density of picture a device pixel ratio wants: 2 (the companion) above 1, else 1.
    static int densityFor(qreal ratio) { return ratio > 1.0 ? 2 : 1; }

    // A picture built into the program, such as ":/logo.bmp", in the density for `ratio`.
    static QPixmap builtInPicture(const QString& resource, qreal ratio = applicationRatio());

    // The part of a picture that its box shows, at density 1: the size of the built-in copy
    // (73 x 97 for a card, the blank and a back, 73 x 65 for an arrow); empty for a name with
    // no built-in copy.
    static QSize boxSize(const QString& name);

    explicit PictureLoader(QStringList directories = defaultDirectories());

    // The picture for a file name such as "C 5.dat" in the density for `ratio`; a null pixmap
    // only if even the built-in copy is missing. A picture larger than its box is cut to the
    // box's top-left part at the picture's density, the only part ever shown, so what is kept
    // is bounded by the boxes whatever the files hold.
    QPixmap picture(const QString& name, qreal ratio = applicationRatio());

  private:
    QPixmap load(const QString& name, int density);

    QStringList m_directories;
    QHash<std::pair<QString, int>, QPixmap> m_cache;  // by name and density
};

}  // namespace tarvel
