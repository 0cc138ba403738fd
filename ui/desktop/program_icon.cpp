// The program's icon, built from the theme's icon files that the program carries.
#include "desktop/program_icon.h"

#include <QDirIterator>

#include "desktop/identity.h"

namespace tarvel {

QIcon programIcon() {
    // Built once, so every window shares the sizes already decoded for the first; each window
    // shown would otherwise read and decode all of them again.
    static const QIcon shared = [] {
        QIcon icon;
        // ":/icons/hicolor/<size>/apps/<id>.png", as assets/CMakeLists.txt builds them in.
        QDirIterator it(QStringLiteral(":/icons/hicolor"), {QLatin1String(kDesktopId) + ".png"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            icon.addFile(it.next());
        return icon;
    }();
    return shared;
}

}  // namespace tarvel
