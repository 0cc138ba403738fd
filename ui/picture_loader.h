// Finds, reads and decodes the table's picture files, falling back to the built-in set.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace tarvel {

// A picture is looked for in each directory in turn and then in the copy built into the
// program. A file that is missing is passed over quietly; one that cannot be used (not a
// regular file, empty, too large, unreadable, undecodable) is passed over with one warning.
// Decoded pictures are kept for the whole run: a picture file changed while the game runs is
// not noticed until the next start.
class PictureLoader {
  public:
    // Files larger than this are refused without being read.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    // The working directory, then the installed picture set.
    static QStringList defaultDirectories();

    explicit PictureLoader(QStringList directories = defaultDirectories());

    // The picture for a file name such as "C 5.dat"; a null pixmap only if even the built-in
    // copy is missing.
    QPixmap picture(const QString& name);

    const QStringList& directories() const { return m_directories; }

  private:
    QPixmap load(const QString& name);

    QStringList m_directories;
    QHash<QString, QPixmap> m_cache;
};

}  // namespace tarvel
