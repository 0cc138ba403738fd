// Picture lookup: working directory, installed set, built-in resources, each read defensively
// and each in two densities.
#include "picture_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <optional>

namespace tarvel {

namespace {

constexpr int kDecoderLimitMiB = 16;

struct FileResult {
    std::optional<QByteArray> data;
    bool missing = false;
    QString problem;
};

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads a regular file. A FIFO or device is never opened for reading in a way that could block:
// the type is checked before the open, the open does not wait, and the type is checked again
// on the opened descriptor in case the name was swapped in between.
FileResult readRegularFile(const QString& path) {
    FileResult result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            result.missing = true;
        else
            result.problem = errnoText(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = QStringLiteral("it is not a regular file");
        return result;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.problem = errnoText(errno);
        return result;
    }
    QByteArray data;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.problem = QStringLiteral("it is not a regular file");
    } else if (info.st_size > PictureLoader::kMaxFileSize) {
        result.problem =
            QStringLiteral("it is larger than %1 bytes").arg(PictureLoader::kMaxFileSize);
    } else {
        // Read no more than one byte past the size seen: a file that grows meanwhile cannot
        // push the read past the cap, and the buffer is never larger than the file needs.
        data.resize(static_cast<qsizetype>(info.st_size) + 1);
        qint64 total = 0;
        while (total < data.size()) {
            const ssize_t n =
                ::read(fd, data.data() + total, static_cast<size_t>(data.size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.problem = errnoText(errno);
                break;
            }
            if (n == 0)
                break;
            total += n;
        }
        data.truncate(total);
        if (result.problem.isEmpty()) {
            if (total > PictureLoader::kMaxFileSize)
                result.problem =
                    QStringLiteral("it is larger than %1 bytes").arg(PictureLoader::kMaxFileSize);
            else if (total == 0)
                result.problem = QStringLiteral("it is empty");
            else
                result.data = data;
        }
    }
    ::close(fd);
    return result;
}

// The format is taken from the content alone: the files are named ".dat" whatever they hold.
QImage decode(QByteArray data, QString* problem) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kDecoderLimitMiB);
    QImage image = reader.read();
    if (image.isNull())
        *problem =
            QStringLiteral("it is not a picture Tarvel can read (%1)").arg(reader.errorString());
    return image;
}

void warnUnusable(const QString& path, const QString& problem) {
    qWarning().noquote() << QStringLiteral("Tarvel: ignoring picture file \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), problem);
}

QPixmap builtIn(const QString& resource, qreal ratio) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString problem;
    QPixmap pixmap = QPixmap::fromImage(decode(file.readAll(), &problem));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// 2 for any screen denser than the usual, where the companion is wanted; else 1.
int densityFor(qreal ratio) {
    return ratio > 1.0 ? 2 : 1;
}

}  // namespace

QStringList PictureLoader::defaultDirectories() {
    QStringList directories{QDir::currentPath()};
#ifdef TARVEL_PICTURE_DIR
    const QString installed = QStringLiteral(TARVEL_PICTURE_DIR);
    if (!installed.isEmpty() && QDir(installed) != QDir::current())
        directories << installed;
#endif
    return directories;
}

QString PictureLoader::companionName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = name.lastIndexOf(u'/');
    if (dot <= slash + 1)
        return name + QStringLiteral("@2x");
    return name.first(dot) + QStringLiteral("@2x") + name.sliced(dot);
}

qreal PictureLoader::applicationRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap PictureLoader::builtInPicture(const QString& resource, qreal ratio) {
    QPixmap pixmap;
    if (densityFor(ratio) == 2)
        pixmap = builtIn(companionName(resource), 2.0);
    if (pixmap.isNull())
        pixmap = builtIn(resource, 1.0);
    return pixmap;
}

PictureLoader::PictureLoader(QStringList directories) : m_directories(std::move(directories)) {}

QPixmap PictureLoader::picture(const QString& name, qreal ratio) {
    const std::pair key(name, densityFor(ratio));
    auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd())
        return *cached;
    QPixmap pixmap = load(name, key.second);
    m_cache.insert(key, pixmap);
    return pixmap;
}

QPixmap PictureLoader::load(const QString& name, int density) {
    // The companion first where it is wanted; the first directory with a usable one of the two
    // ends the search.
    QList<std::pair<QString, qreal>> files{{name, 1.0}};
    if (density == 2)
        files.prepend({companionName(name), 2.0});
    bool warned = false;
    for (const QString& directory : m_directories) {
        for (const auto& [file, ratio] : files) {
            const QString path = QDir(directory).filePath(file);
            FileResult result = readRegularFile(path);
            if (result.missing)
                continue;
            QString problem = result.problem;
            if (result.data) {
                const QImage image = decode(*result.data, &problem);
                if (!image.isNull()) {
                    QPixmap pixmap = QPixmap::fromImage(image);
                    pixmap.setDevicePixelRatio(ratio);
                    return pixmap;
                }
            }
            warnUnusable(path, problem);
            warned = true;
        }
    }

    const QPixmap pixmap = builtInPicture(QStringLiteral(":/") + name, density);
    if (pixmap.isNull()) {
        qWarning().noquote()
            << QStringLiteral("Tarvel: no picture \"%1\" anywhere; its box stays empty").arg(name);
    } else if (!warned && !m_directories.isEmpty()) {
        qWarning().noquote()
            << QStringLiteral("Tarvel: picture \"%1\" not found in %2; using the built-in copy")
                   .arg(name, m_directories.join(QStringLiteral(", ")));
    }
    return pixmap;
}

}  // namespace tarvel
