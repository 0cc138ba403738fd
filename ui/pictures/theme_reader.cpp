// One worker thread a loader, fed through a queue; it reads each file with plain system calls
// and hands theme files to the decoder process.
#include "pictures/theme_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QScopeGuard>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "picture_names.h"
#include "pictures/decoder_process.h"
#include "pictures/picture_formats.h"
#include "pictures/printable_text.h"

namespace tarvel {

struct ThemeReader::Shared {
    QStringList directories;
    QString trusted;
    QStringList decoders;
    std::function<void(Result)> deliver;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    bool stopping = false;
};

namespace {

using Clock = std::chrono::steady_clock;

QString errorText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

QString ignoring(const QString& file, const QString& problem) {
    return QStringLiteral("Tarvel: ignoring picture file \"%1\": %2")
        .arg(printableText(QFile::encodeName(file)), problem);
}

// A file of the installed set, which comes with the program as the built-in copies do.
QImage readTrusted(const QByteArray& data, const QSize& box, QString* problem) {
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, pictureFormat(data));
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image)) {
        *problem = unreadable(reader.errorString());
        return {};
    }
    return image.copy(QRect(QPoint(), box).intersected(image.rect()));
}

ThemeReader::Result process(const ThemeReader::Request& request, const ThemeReader::Shared& shared,
                            DecoderProcess& decoder, std::chrono::milliseconds& spent) {
    ThemeReader::Result result;
    result.request = request;
    // The companion first where it is wanted; the first directory with a usable one of the two
    // ends the search.
    QList<std::pair<QString, qreal>> files{{request.name, 1.0}};
    if (request.density == 2)
        files.prepend({QString::fromStdString(CompanionPicture(request.name.toStdString())), 2.0});
    for (const QString& directory : shared.directories) {
        for (const auto& [file, ratio] : files) {
            ThemeReader::File read = ThemeReader::readRegularFile(QDir(directory).filePath(file));
            if (read.missing)
                continue;
            QString problem = read.problem;
            QImage image;
            QStringList remarks;
            const QSize box = request.box * ratio;
            if (!problem.isEmpty()) {
            } else if (pictureFormat(read.data).isEmpty()) {
                problem = notAPicture();
            } else if (directory == shared.trusted) {
                image = readTrusted(read.data, box, &problem);
            } else if (spent >= ThemeReader::kThemeBudget) {
                problem = QStringLiteral("the theme's pictures took too long to decode altogether");
            } else {
                const auto budget =
                    std::min(ThemeReader::kFileBudget, ThemeReader::kThemeBudget - spent);
                const Clock::time_point start = Clock::now();
                DecoderProcess::Outcome outcome = decoder.decode(read.data, box, budget);
                spent +=
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
                image = outcome.image;
                problem = outcome.problem;
                remarks = outcome.remarks;
            }
            QStringList said;
            for (const QString& remark : std::as_const(remarks)) {
                if (!remark.trimmed().isEmpty())
                    said << printableText(remark.trimmed().toUtf8());
            }
            said.removeDuplicates();
            if (!image.isNull()) {
                if (!said.isEmpty()) {
                    result.warnings << QStringLiteral(
                                           "Tarvel: picture file \"%1\" shows, though its decoder "
                                           "said: %2")
                                           .arg(printableText(QFile::encodeName(file)),
                                                said.join(QStringLiteral("; ")));
                }
                result.image = image;
                result.ratio = ratio;
                return result;
            }
            QString line = ignoring(file, printableText(problem.toUtf8()));
            if (!said.isEmpty())
                line += QStringLiteral("; its decoder said: ") + said.join(QStringLiteral("; "));
            result.warnings << line;
        }
    }
    return result;
}

// A folder named twice (the game started in the installed set's own folder) is read once,
// where it comes first.
QStringList distinct(const QStringList& directories) {
    QStringList kept;
    QList<std::pair<dev_t, ino_t>> seen;
    for (const QString& directory : directories) {
        struct stat info {};
        if (::stat(QFile::encodeName(directory).constData(), &info) == 0) {
            if (seen.contains(std::pair(info.st_dev, info.st_ino)))
                continue;
            seen.append({info.st_dev, info.st_ino});
        }
        kept << directory;
    }
    return kept;
}

void run(const std::shared_ptr<ThemeReader::Shared>& shared) {
    shared->directories = distinct(shared->directories);
    DecoderProcess decoder(shared->decoders);
    std::chrono::milliseconds spent{0};
    for (;;) {
        ThemeReader::Request request;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
            if (shared->stopping)
                return;
            request = shared->queue.front();
            shared->queue.pop_front();
        }
        shared->deliver(process(request, *shared, decoder, spent));
    }
}

}  // namespace

ThemeReader::ThemeReader(QStringList directories, QString trusted, QStringList decoders,
                         std::function<void(Result)> deliver)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->directories = std::move(directories);
    m_shared->trusted = std::move(trusted);
    m_shared->decoders = std::move(decoders);
    m_shared->deliver = std::move(deliver);
    // Detached: a read stuck in a stalled folder must not hold up the game's end.
    std::thread([shared = m_shared] { run(shared); }).detach();
}

ThemeReader::~ThemeReader() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->wake.notify_one();
}

void ThemeReader::ask(const Request& request) {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->queue.push_back(request);
    }
    m_shared->wake.notify_one();
}

// A FIFO or device is never opened for reading in a way that could block: the type is checked
// before the open, the open does not wait, and the type is checked again on the opened
// descriptor in case the name was swapped in between.
ThemeReader::File ThemeReader::readRegularFile(const QString& path) {
    File result;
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
    const QString tooLarge = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileSize);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.problem = notRegular;
        return result;
    }
    if (info.st_size > kMaxFileSize) {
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
    if (data.size() > kMaxFileSize)
        result.problem = tooLarge;
    else if (data.isEmpty())
        result.problem = QStringLiteral("it is empty");
    else
        result.data = data;
    return result;
}

}  // namespace tarvel
