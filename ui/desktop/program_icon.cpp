// The program's icon, built from the theme's icon files that the program carries.
#include "desktop/program_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

#include "desktop/identity.h"

namespace tarvel {

QIcon programIcon() {
    // Built once and shared, so every window reuses the pictures decoded for the first.
    static const QIcon shared = [] {
        QIcon icon;
        // ":/icons/hicolor/<size>x<size>/apps/<id>.png", as assets/CMakeLists.txt builds them in.
        const QDir theme(QStringLiteral(":/icons/hicolor"));
        const QString file = QStringLiteral("%1/apps/") + QLatin1String(kDesktopId) + ".png";
        for (const QString& folder : theme.entryList(QDir::Dirs)) {
            const QSize size = QSize(folder.section(QLatin1Char('x'), 0, 0).toInt(),
                                     folder.section(QLatin1Char('x'), 1).toInt());
            // Each window sends every size its icon lists to the window manager, converted
            // pixel by pixel (a 256-pixel one is a quarter of a megabyte), so larger sizes are
            // left out.
            if (size.isEmpty() || size.width() > kLargestWindowIcon ||
                size.height() > kLargestWindowIcon || !theme.exists(file.arg(folder)))
                continue;
            // Read as the PNG it is: left to detect the format, even one it is told, Qt would
            // first load every image format plugin installed to ask each whether it reads it.
            QImageReader reader(theme.filePath(file.arg(folder)), "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }();
    return shared;
}

}  // namespace tarvel
