// The one escaper of what the log quotes from outside.
#include "pictures/printable_text.h"

#include <QList>

namespace tarvel {

namespace {

// Qt counts line and paragraph separators and the invisible format characters (a direction
// override among them) as printable; in a log line they break or rearrange it.
bool shown(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return QChar::isPrint(c) && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph && category != QChar::Other_Format;
}

void appendValid(QString& text, QByteArrayView valid) {
    for (const char32_t c : QString::fromUtf8(valid).toUcs4()) {
        if (c == U'\\')
            text += QStringLiteral("\\\\");
        else if (shown(c))
            text += QString::fromUcs4(&c, 1);
        else
            text += QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
}

}  // namespace

QString printableText(QByteArrayView bytes) {
    QString text;
    qsizetype stretch = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<uchar>(bytes[i]);
        const qsizetype length = lead < 0x80   ? 1
                                 : lead < 0xc2 ? 0  // a continuation byte or an overlong lead
                                 : lead < 0xe0 ? 2
                                 : lead < 0xf0 ? 3
                                 : lead < 0xf5 ? 4
                                               : 0;
        if (length > 0 && i + length <= bytes.size() && bytes.sliced(i, length).isValidUtf8()) {
            i += length;
            continue;
        }
        appendValid(text, bytes.sliced(stretch, i - stretch));
        text += QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
        stretch = ++i;
    }
    appendValid(text, bytes.sliced(stretch));
    return text;
}

}  // namespace tarvel
