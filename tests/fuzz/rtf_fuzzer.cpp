// libFuzzer target for the RTF reader: any bytes read and lay out without a crash, a hang or
// undefined behaviour, and never make more text than they hold.
#include <QByteArray>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "rtf_reader.h"

namespace {

// Fonts named by random input make Qt warn about missing OpenType support and the like; that is
// noise here, but a fatal message still ends the run.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietMessages);
    // QTextDocument needs fonts, and fonts need a QGuiApplication for the whole run.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray rtf =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    tarvel::readRtf(rtf, document);

    // Every character and paragraph break comes from at least one input byte.
    if (document.characterCount() > qsizetype(size) + 1) {
        std::fprintf(stderr, "%d characters from %zu bytes\n", document.characterCount(), size);
        std::abort();
    }
    // The help view lays the document out; so do we, at the view's width.
    document.setTextWidth(593);
    (void)document.size();
    return 0;
}
