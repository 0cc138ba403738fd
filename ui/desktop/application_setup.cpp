// The application's set-up, shared by the program and the window tests.
#include "desktop/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "desktop/identity.h"
#include "desktop/program_icon.h"
#include "desktop/window_rules.h"

namespace tarvel {

void setUpApplication() {
    installWindowRules();
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    QApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QApplication::setWindowIcon(programIcon());
}

}  // namespace tarvel
