// Writes a hostile picture file of each kind a theme folder was found to hold, named after its
// case, for the fuzz target's seeds and the hostile-theme benchmark.
// Usage: picture_samples FOLDER SIZE   (SIZE: about how large the floods are, in bytes)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "picture_fixtures.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool sized = false;
    const qsizetype size = args.size() == 3 ? args.at(2).toLongLong(&sized) : 0;
    if (!sized || !QDir().mkpath(args.at(1))) {
        std::fprintf(stderr, "usage: picture_samples FOLDER SIZE\n");
        return 2;
    }
    for (const auto& [name, data] : tarvel::fixtures::hostileSamples(size)) {
        QFile file(QDir(args.at(1)).filePath(name + ".dat"));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            std::fprintf(stderr, "picture_samples: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
