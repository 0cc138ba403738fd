// The program's icon, built from the theme's icon files that the program carries.
#include "program_icon.h"

#include <QDirIterator>

#include "identity.h"

namespace tarvel {

QIcon programIcon() {
    QIcon icon;
    // ":/icons/hicolor/<size>/apps/<id>.png", as assets/CMakeLists.txt builds them in.
    QDirIterator it(QStringLiteral(":/icons/hicolor"), {QLatin1String(kDesktopId) + ".png"},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        icon.addFile(it.next());
    return icon;
}

}  // namespace tarvel
