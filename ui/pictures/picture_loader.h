// Finds, reads and decodes the table's picture files, falling back to the built-in set.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "pictures/theme_reader.h"

namespace tarvel {

class PictureStore;

// A picture is looked for in each directory in turn and then in the copy built into the
// program. A file that is missing is passed over quietly; one that cannot be used (not a
// regular file, empty, too large, not PNG, BMP, GIF or JPEG, refused or mishandled by its
// decoder) is passed over with one warning that names it.
//
// Files are read, and theme files decoded by the confined decoder process, on a worker thread:
// picture() never waits. Until a file's picture arrives, picture() gives the built-in copy, and
// the callbacks of whenArrived() hear when it changes. A folder that has not answered for
// kStallLimit is given up for what it has not given, with one line for each picture; its
// built-in copy stays. Pictures are kept for the whole run: a picture file changed while the
// game runs is not noticed until the next start.
//
// Every picture "X.dat" may have a double-density companion "X@2x.dat" beside it. Above a
// device pixel ratio of 1 the first directory with a usable one of the two gives its companion,
// or its plain file when the companion is missing or unusable: a theme of plain files in the
// working directory still wins over the installed set's companions.
//
// Copies share one store: a copy made for the table sees what the welcome dialog asked for.
class PictureLoader {
  public:
    static constexpr qint64 kMaxFileSize = ThemeReader::kMaxFileSize;
    // How long the worker may go without answering before what it owes is given up.
    static constexpr std::chrono::milliseconds kStallLimit{2000};

    // The working directory, named "." so that its files are opened by relative name: the
    // directory's own path need not be valid text.
    static QString workingDirectory() { return QStringLiteral("."); }
    // The installed picture set, whose files come with the program and need no decoder process:
    // where it lies from the program's folder when it is there, as after a staged or moved
    // install, else where the build put it.
    static QString installedDirectory();
    // The working directory, then the installed picture set. (Started in the installed set's
    // folder, the worker reads it once: nothing here touches a folder on the window's thread.)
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

    // `decoders`: where the decoder program is looked for (see DecoderProcess).
    explicit PictureLoader(QStringList directories = defaultDirectories(),
                           QStringList decoders = {});

    // The picture for a file name such as "C 5.dat" in the density for `ratio`; a null pixmap
    // only if even the built-in copy is missing. A picture larger than its box is cut to the
    // box's top-left part at the picture's density, the only part ever shown, so what is kept
    // is bounded by the boxes whatever the files hold.
    QPixmap picture(const QString& name, qreal ratio = applicationRatio());
    // True once picture() gives what it will give for the rest of the run.
    bool settled(const QString& name, qreal ratio = applicationRatio()) const;
    // Calls `arrived` on the window's thread with the name of each picture as it is settled,
    // for as long as `context` lives: the picture may have changed from what picture() gave.
    void whenArrived(QObject* context, std::function<void(const QString& name)> arrived);

  private:
    std::shared_ptr<PictureStore> m_store;
};

}  // namespace tarvel
