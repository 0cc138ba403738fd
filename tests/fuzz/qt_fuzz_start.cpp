// The Qt start shared by the fuzz targets: an offscreen QGuiApplication for the whole run.
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// Fonts named by random input and decoders given damaged data warn all the time; that is noise
// here, but a fatal message still ends the run.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

}  // namespace

// Fonts, and the GIF and JPEG decoder plugins found as the program finds them, need a
// QGuiApplication that lives as long as the run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietMessages);
    static QGuiApplication app(*argc, *argv);
    return 0;
}
