// The application's set-up, shared by the program and the window tests.
#include "desktop/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "desktop/identity.h"
#include "desktop/program_icon.h"
#include "desktop/window_rules.h"

namespace tarvel {

void nameApplication() {
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
}

void setUpApplication() {
    installWindowRules();
    nameApplication();
    QApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QApplication::setWindowIcon(programIcon());
}

}  // namespace tarvel
