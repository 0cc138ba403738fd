// Walks a PNG's chunks and refuses one whose declared length passes the end of the file.
#include "image_guard.h"

#include <QtEndian>
#include <cstring>

namespace tarvel {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
constexpr qsizetype kHeaderSize = 8;  // the length, then the type
constexpr qsizetype kCrcSize = 4;     // after the data
constexpr quint32 kPngMaxLength = 0x7FFFFFFF;

// A chunk type is four letters in a good file; anything else is shown escaped so the warning
// stays one readable line.
QString chunkTypeText(const char* type) {
    QString text;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(type[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            text += QLatin1Char(static_cast<char>(byte));
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
}

QString pngProblem(const QByteArray& data) {
    qsizetype pos = kSignatureSize;
    // A tail shorter than a header declares nothing; the decoder reports it itself.
    while (data.size() - pos >= kHeaderSize) {
        const char* header = data.constData() + pos;
        const quint32 length = qFromBigEndian<quint32>(header);
        const qsizetype held = data.size() - pos - kHeaderSize;
        const auto claim = [&](const char* what) {
            return QStringLiteral("its PNG chunk \"%1\" claims %2 bytes, more than %3")
                .arg(chunkTypeText(header + 4))
                .arg(length)
                .arg(QLatin1String(what));
        };
        if (length > kPngMaxLength)
            return claim("a PNG chunk may hold");
        if (length > held)
            return claim("the file holds");
        if (length + kCrcSize > held)
            return QStringLiteral("its PNG chunk \"%1\" is cut short")
                .arg(chunkTypeText(header + 4));
        if (std::memcmp(header + 4, "IEND", 4) == 0)
            break;
        pos += kHeaderSize + length + kCrcSize;
    }
    return {};
}

}  // namespace

QString declaredSizeProblem(const QByteArray& data) {
    if (!data.startsWith(QByteArrayView(kPngSignature, kSignatureSize)))
        return {};
    const QString problem = pngProblem(data);
    // Worded as the decoder's own refusal: to the player both say the file is unusable.
    return problem.isEmpty()
               ? problem
               : QStringLiteral("it is not a picture Tarvel can read (%1)").arg(problem);
}

}  // namespace tarvel
