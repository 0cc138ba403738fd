// Picture lookup on the window's side: what has arrived, the built-in copies meanwhile, and
// the deadline for a folder that does not answer.
#include "pictures/picture_loader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QTimer>
#include <mutex>
#include <utility>

#include "picture_names.h"
#include "pictures/decoder_process.h"
#include "pictures/printable_text.h"

namespace tarvel {

namespace {

using Key = std::pair<QString, int>;  // by name and density

// A picture built into the program, or a null pixmap where there is none. One that is there
// but does not decode is a fault of the build, and said.
QPixmap builtIn(const QString& resource, qreal ratio) {
    if (!QFile::exists(resource))
        return {};
    QImageReader reader(resource);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.isNull()) {
        qWarning().noquote() << QStringLiteral("Tarvel: the built-in picture \"%1\" is damaged: %2")
                                    .arg(resource, reader.errorString());
        return pixmap;
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

// The pictures as the window's thread knows them. The worker's answers reach it through
// `Channel`, which forgets the store when the store goes.
class PictureStore : public QObject {
  public:
    PictureStore(QStringList directories, QStringList decoders)
        : m_directories(std::move(directories)), m_decoders(std::move(decoders)) {
        // Named, and what it still owes kept as a property, for the benchmarks' game driver,
        // which times a theme's arrival by them.
        setObjectName(QStringLiteral("PictureStore"));
        m_stall.setSingleShot(true);
        m_stall.setInterval(PictureLoader::kStallLimit);
        connect(&m_stall, &QTimer::timeout, this, [this] { giveUp(); });
    }
    ~PictureStore() override {
        const std::lock_guard lock(m_channel->mutex);
        m_channel->receiver = nullptr;
    }
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    QPixmap picture(const QString& name, int density);
    bool settled(const Key& key) const { return m_settled.contains(key); }
    void whenArrived(QObject* context, std::function<void(const QString&)> arrived) {
        m_listeners.append({QPointer<QObject>(context), std::move(arrived)});
    }

  private:
    struct Channel {
        std::mutex mutex;
        PictureStore* receiver = nullptr;
    };

    void arrive(const ThemeReader::Result& result);
    void giveUp();
    void settle(const Key& key, const QPixmap& pixmap);
    void countOwed() { setProperty("waiting", int(m_waiting.size())); }

    QStringList m_directories;
    QStringList m_decoders;
    std::shared_ptr<Channel> m_channel = std::make_shared<Channel>();
    std::unique_ptr<ThemeReader> m_reader;  // made at the first file asked for
    QHash<Key, QPixmap> m_settled;
    QHash<Key, QPixmap> m_waiting;  // the built-in copy shown until the file's picture arrives
    QTimer m_stall;
    bool m_stalled = false;  // given up, and nothing has come since
    QList<std::pair<QPointer<QObject>, std::function<void(const QString&)>>> m_listeners;
};

QPixmap PictureStore::picture(const QString& name, int density) {
    const Key key(name, density);
    if (const auto found = m_settled.constFind(key); found != m_settled.constEnd())
        return *found;
    if (const auto found = m_waiting.constFind(key); found != m_waiting.constEnd())
        return *found;
    const QPixmap builtInCopy = PictureLoader::builtInPicture(QStringLiteral(":/") + name, density);
    if (m_directories.isEmpty()) {
        settle(key, builtInCopy);
        return builtInCopy;
    }
    if (m_stalled) {
        qWarning().noquote() << QStringLiteral(
                                    "Tarvel: picture \"%1\" not read: its folder has not "
                                    "answered; using the built-in copy")
                                    .arg(printableText(QFile::encodeName(name)));
        settle(key, builtInCopy);
        return builtInCopy;
    }
    if (!m_reader) {
        m_channel->receiver = this;
        m_reader = std::make_unique<ThemeReader>(
            m_directories, PictureLoader::installedDirectory(), m_decoders,
            [channel = m_channel](ThemeReader::Result result) {
                const std::lock_guard lock(channel->mutex);
                if (PictureStore* store = channel->receiver) {
                    QMetaObject::invokeMethod(
                        store, [store, result] { store->arrive(result); }, Qt::QueuedConnection);
                }
            });
    }
    m_waiting.insert(key, builtInCopy);
    countOwed();
    m_reader->ask({name, density, PictureLoader::boxSize(name)});
    if (!m_stall.isActive())
        m_stall.start();
    return builtInCopy;
}

void PictureStore::arrive(const ThemeReader::Result& result) {
    m_stalled = false;
    const Key key(result.request.name, result.request.density);
    const auto waiting = m_waiting.constFind(key);
    if (waiting == m_waiting.constEnd())
        return;  // given up before it came
    for (const QString& line : result.warnings)
        qWarning().noquote() << line;
    QPixmap pixmap = *waiting;
    m_waiting.erase(waiting);
    countOwed();
    if (!result.image.isNull()) {
        pixmap = QPixmap::fromImage(result.image);
        pixmap.setDevicePixelRatio(result.ratio);
    } else if (pixmap.isNull()) {
        qWarning().noquote() << QStringLiteral(
                                    "Tarvel: no picture \"%1\" anywhere; its box stays empty")
                                    .arg(key.first);
    } else if (result.warnings.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
                                    "Tarvel: picture \"%1\" not found in the picture folders; "
                                    "using the built-in copy")
                                    .arg(key.first);
    }
    if (m_waiting.isEmpty())
        m_stall.stop();
    else
        m_stall.start();
    settle(key, pixmap);
}

void PictureStore::giveUp() {
    m_stalled = true;
    const QList<Key> owed = m_waiting.keys();
    for (const Key& key : owed) {
        qWarning().noquote()
            << QStringLiteral(
                   "Tarvel: picture \"%1\" not read: its folder did not answer "
                   "within %2 seconds; using the built-in copy")
                   .arg(printableText(QFile::encodeName(key.first)))
                   .arg(std::chrono::duration<double>(PictureLoader::kStallLimit).count());
        const QPixmap builtInCopy = m_waiting.take(key);
        countOwed();
        settle(key, builtInCopy);
    }
}

void PictureStore::settle(const Key& key, const QPixmap& pixmap) {
    m_settled.insert(key, pixmap);
    m_listeners.removeIf([](const auto& listener) { return listener.first.isNull(); });
    const auto listeners = m_listeners;  // a listener may add another
    for (const auto& [context, arrived] : listeners) {
        if (context)
            arrived(key.first);
    }
}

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
    if (const QString installed = installedDirectory(); !installed.isEmpty())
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

PictureLoader::PictureLoader(QStringList directories, QStringList decoders)
    : m_store(std::make_shared<PictureStore>(
          std::move(directories),
          decoders.isEmpty() ? DecoderProcess::defaultPrograms() : std::move(decoders))) {}

QPixmap PictureLoader::picture(const QString& name, qreal ratio) {
    return m_store->picture(name, densityFor(ratio));
}

bool PictureLoader::settled(const QString& name, qreal ratio) const {
    return m_store->settled(Key(name, densityFor(ratio)));
}

void PictureLoader::whenArrived(QObject* context,
                                std::function<void(const QString& name)> arrived) {
    m_store->whenArrived(context, std::move(arrived));
}

}  // namespace tarvel
