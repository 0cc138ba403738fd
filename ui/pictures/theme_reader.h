// The worker that reads picture files and waits for their decoder, so that the window's thread
// never does either.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "pictures/decoder_protocol.h"
#include "pictures/sanitized_build.h"

namespace tarvel {

class ThemeReader {
  public:
    // The most a file may be: larger ones are refused without being read.
    static constexpr qint64 kMaxFileSize = decoder::kMaxFile;
    // What the decoder is given for one file, and for all the theme's files together. The
    // sanitizer build decodes, and writes a fault's report, several times slower: it gives ten
    // times as long, so that a report reaches its reader whole and a fault is not taken for a
    // file that takes too long.
    static constexpr int kSlowdown = kSanitizedBuild ? 10 : 1;
    static constexpr std::chrono::milliseconds kFileBudget{100 * kSlowdown};
    static constexpr std::chrono::milliseconds kThemeBudget{1000 * kSlowdown};

    struct Request {
        QString name;     // "C 5.dat"
        int density = 1;  // 2 looks for its "@2x" companion first
        QSize box;        // at density 1
    };
    struct Result {
        Request request;
        QImage image;          // null when no folder gave a usable file
        qreal ratio = 1.0;     // the density of `image`
        QStringList warnings;  // whole lines, for the window's thread to print
    };

    // `trusted`: the installed set, whose files come with the program and are read without a
    // decoder process. `deliver` is called on the worker's thread, once for each request.
    ThemeReader(QStringList directories, QString trusted, QStringList decoders,
                std::function<void(Result)> deliver);
    // Asks the worker to stop once it can; does not wait for a read that never returns.
    ~ThemeReader();
    ThemeReader(const ThemeReader&) = delete;
    ThemeReader& operator=(const ThemeReader&) = delete;

    void ask(const Request& request);

    // What a file read gives: its bytes, or that it is missing, or why it cannot be used.
    struct File {
        QByteArray data;
        bool missing = false;
        QString problem;
    };
    static File readRegularFile(const QString& path);

    // What the worker and the loader share; the worker holds it for as long as it runs.
    struct Shared;

  private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace tarvel
