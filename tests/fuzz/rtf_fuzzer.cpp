// libFuzzer target for the RTF reader: any bytes read and lay out without a crash, a hang or
// undefined behaviour, and never make more text than they hold.
#include <QByteArray>
#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "rtf/rtf_reader.h"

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
