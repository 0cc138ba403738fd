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
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "image_guard.h"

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
    if (*problem = declaredSizeProblem(data); !problem->isEmpty())
        return {};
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

// A path as bytes for a warning: valid UTF-8 as it is, anything else (stray bytes, control
// characters, the backslash itself) escaped, so a folder name can neither mangle nor forge a
// line of the log. A relative path is shown under the working directory.
QString readablePath(const QString& path) {
    QByteArray bytes = QFile::encodeName(path);
    if (QDir::isRelativePath(path)) {
        std::error_code error;
        const QByteArray cwd = QByteArray::fromStdString(std::filesystem::current_path(error));
        if (!error)
            bytes =
                bytes == "." ? cwd : cwd + '/' + (bytes.startsWith("./") ? bytes.sliced(2) : bytes);
    }
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<uchar>(bytes[i]);
        const qsizetype length = lead < 0x80   ? 1
                                 : lead < 0xc2 ? 0  // a continuation byte or an overlong lead
                                 : lead < 0xe0 ? 2
                                 : lead < 0xf0 ? 3
                                 : lead < 0xf5 ? 4
                                               : 0;
        if (length > 0 && i + length <= bytes.size()) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = utf8.decode(bytes.sliced(i, length));
            if (!utf8.hasError() && lead != '\\' && QChar::isPrint(decoded.toUcs4().value(0))) {
                text += decoded;
                i += length;
                continue;
            }
        }
        text += lead == '\\' ? QStringLiteral("\\\\")
                             : QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
        ++i;
    }
    return text;
}

void warnUnusable(const QString& path, const QString& problem) {
    qWarning().noquote() << QStringLiteral("Tarvel: ignoring picture file \"%1\": %2")
                                .arg(readablePath(path), problem);
}

// A file within `directory`: relative names stay relative, so the working directory's files
// are opened through the process's own working directory, whatever its path's bytes.
QString pathIn(const QString& directory, const QString& name) {
    return QDir(directory).filePath(name);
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

bool sameDirectory(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

QStringList PictureLoader::defaultDirectories() {
    QStringList directories{workingDirectory()};
#ifdef TARVEL_PICTURE_DIR
    const QString installed = QStringLiteral(TARVEL_PICTURE_DIR);
    if (!installed.isEmpty() && !sameDirectory(installed, workingDirectory()))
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
            const QString path = pathIn(directory, file);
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
        QStringList searched;
        for (const QString& directory : m_directories)
            searched << readablePath(directory);
        qWarning().noquote()
            << QStringLiteral("Tarvel: picture \"%1\" not found in %2; using the built-in copy")
                   .arg(name, searched.join(QStringLiteral(", ")));
    }
    return pixmap;
}

}  // namespace tarvel
