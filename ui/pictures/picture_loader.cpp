// Picture lookup: working directory, installed set, built-in resources, each read defensively
// and each in two densities.
#include "pictures/picture_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QScopeGuard>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "picture_names.h"
#include "pictures/image_guard.h"

namespace tarvel {

namespace {

struct FileResult {
    std::optional<QByteArray> data;
    bool missing = false;
    QString problem;
};

QString errorText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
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
            result.problem = errorText(errno);
        return result;
    }
    const QString notRegular = QStringLiteral("it is not a regular file");
    if (!S_ISREG(info.st_mode)) {
        result.problem = notRegular;
        return result;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.problem = errorText(errno);
        return result;
    }
    // Plain calls rather than QFile, which checks the descriptor and its place once more: on a
    // slow folder (a network or FUSE mount) each call costs the folder's delay.
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    const QString tooLarge =
        QStringLiteral("it is larger than %1 bytes").arg(PictureLoader::kMaxFileSize);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.problem = notRegular;
        return result;
    }
    if (info.st_size > PictureLoader::kMaxFileSize) {
        result.problem = tooLarge;
        return result;
    }
    // One byte past the size seen: a file that grows meanwhile cannot push the read past the
    // cap, and the buffer is never larger than the file needs. A regular file reads short only
    // at its end, so a true picture costs one read.
    QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype held = 0;
    while (held < data.size()) {
        const ssize_t got = ::read(fd, data.data() + held, static_cast<size_t>(data.size() - held));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.problem = errorText(errno);
            return result;
        }
        const bool end = got < data.size() - held;
        held += got;
        if (end)
            break;
    }
    data.truncate(held);
    if (data.size() > PictureLoader::kMaxFileSize)
        result.problem = tooLarge;
    else if (data.isEmpty())
        result.problem = QStringLiteral("it is empty");
    else
        result.data = data;
    return result;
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
    const auto escape = [&text](QByteArrayView raw) {
        for (const char byte : raw) {
            text += byte == '\\' ? QStringLiteral("\\\\")
                                 : QStringLiteral("\\x%1").arg(static_cast<uchar>(byte), 2, 16,
                                                               QLatin1Char('0'));
        }
    };
    // Each stretch of valid UTF-8 is decoded once; of it, only what cannot be shown is escaped.
    const auto append = [&](QByteArrayView valid) {
        for (const char32_t c : QString::fromUtf8(valid).toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            if (c != U'\\' && QChar::isPrint(c))
                text += character;
            else
                escape(character.toUtf8());
        }
    };
    const QByteArrayView all(bytes);
    qsizetype stretch = 0;
    for (qsizetype i = 0; i < all.size();) {
        const auto lead = static_cast<uchar>(all[i]);
        const qsizetype length = lead < 0x80   ? 1
                                 : lead < 0xc2 ? 0  // a continuation byte or an overlong lead
                                 : lead < 0xe0 ? 2
                                 : lead < 0xf0 ? 3
                                 : lead < 0xf5 ? 4
                                               : 0;
        if (length > 0 && i + length <= all.size() && all.sliced(i, length).isValidUtf8()) {
            i += length;
            continue;
        }
        append(all.sliced(stretch, i - stretch));
        escape(all.sliced(i, 1));
        stretch = ++i;
    }
    append(all.sliced(stretch));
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

// A picture built into the program, or a null pixmap where there is none. One that is there
// but does not decode is a fault of the build, and said.
QPixmap builtIn(const QString& resource, qreal ratio) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString problem;
    QPixmap pixmap = QPixmap::fromImage(decodePicture(file.readAll(), QSize(), &problem));
    if (pixmap.isNull()) {
        qWarning().noquote() << QStringLiteral("Tarvel: the built-in picture \"%1\" is damaged: %2")
                                    .arg(resource, problem);
        return pixmap;
    }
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

// Where the set lies from the program's own folder comes first: a staged (DESTDIR) or moved
// install finds the set installed with it, not an older one where the build put it.
QString PictureLoader::installedDirectory() {
    const QString configured = QStringLiteral(TARVEL_PICTURE_DIR);
    if (!QCoreApplication::instance())
        return configured;
    const QString besideProgram =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QStringLiteral(TARVEL_PICTURE_DIR_FROM_PROGRAM));
    return QFileInfo(besideProgram).isDir() ? besideProgram : configured;
}

QStringList PictureLoader::defaultDirectories() {
    QStringList directories{workingDirectory()};
    const QString installed = installedDirectory();
    if (!installed.isEmpty() && !sameDirectory(installed, workingDirectory()))
        directories << installed;
    return directories;
}

QString PictureLoader::companionName(const QString& name) {
    return QString::fromStdString(CompanionPicture(name.toStdString()));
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

QSize PictureLoader::boxSize(const QString& name) {
    return QImageReader(QStringLiteral(":/") + name).size();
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
    const QSize box = boxSize(name);
    bool warned = false;
    for (const QString& directory : m_directories) {
        for (const auto& [file, ratio] : files) {
            const QString path = pathIn(directory, file);
            FileResult result = readRegularFile(path);
            if (result.missing)
                continue;
            QString problem = result.problem;
            if (result.data) {
                QStringList remarks;
                const QImage image = decodePicture(*result.data, box * ratio, &problem, &remarks);
                if (!remarks.isEmpty())
                    qWarning().noquote()
                        << QStringLiteral(
                               "Tarvel: picture file \"%1\" shows, though its decoder "
                               "said: %2")
                               .arg(readablePath(path), remarks.join(QStringLiteral("; ")));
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
