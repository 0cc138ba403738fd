// Writes RTF text into a QTextDocument: blocks, fragments, Windows-1252 and UTF-16 decoding.
#include "rtf/rtf_builder.h"

#include <QChar>
#include <QTextBlockFormat>
#include <QTextDocument>

namespace tarvel::rtf {
namespace {

constexpr char16_t replacement = 0xFFFD;

// Characters QTextDocument would take as structure (frame marks) or that are not text at all.
char16_t sanitized(char16_t c) {
    if ((c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFE || c == 0xFFFF) {
        return replacement;
    }
    return c;
}

}  // namespace

char16_t fromWindows1252(unsigned char byte) {
    // 0x80-0x9F differ from Latin-1; the five unassigned positions become U+FFFD.
    static constexpr char16_t high[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    };
    if (byte >= 0x80 && byte < 0xA0) {
        return high[byte - 0x80];
    }
    return byte;
}

DocumentBuilder::DocumentBuilder(QTextDocument& document)
    : m_cursor(&document),
      m_markFormat(m_cursor.blockCharFormat()),
      m_alignment(m_cursor.blockFormat().alignment()) {
    m_cursor.beginEditBlock();
}

void DocumentBuilder::setCharFormat(const QTextCharFormat& format) {
    if (format == m_format) {
        return;
    }
    flushText();
    m_format = format;
}

void DocumentBuilder::appendBytes(QByteArrayView bytes) {
    for (const char b : bytes) {
        appendByte(static_cast<unsigned char>(b));
    }
}

void DocumentBuilder::appendByte(unsigned char byte) {
    if (byte == '\t') {
        appendChar(u'\t');
    } else if (byte >= 0x20) {
        appendChar(fromWindows1252(byte));
    }
    // Other control bytes carry nothing readable.
}

void DocumentBuilder::appendUnicode(std::int32_t value) {
    // Writers store code units above 32767 as negative 16-bit numbers.
    if (value < 0 && value >= -32768) {
        value += 65536;
    }
    if (value < 0 || value > 0xFFFF) {
        appendChar(replacement);
        return;
    }
    const auto unit = static_cast<char16_t>(value);
    if (QChar::isHighSurrogate(unit)) {
        beginContent();
        m_highSurrogate = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        if (m_highSurrogate == 0) {
            appendChar(replacement);
            return;
        }
        m_text.append(QChar(m_highSurrogate));
        m_text.append(QChar(unit));
        m_highSurrogate = 0;
        return;
    }
    if (unit == u'\t' || unit >= 0x20) {
        appendChar(unit);
    }
}

void DocumentBuilder::appendChar(char16_t c) {
    beginContent();
    m_text.append(QChar(sanitized(c)));
}

void DocumentBuilder::endParagraph(Qt::Alignment alignment) {
    beginContent();
    flushText();
    applyBlockFormats(alignment);
    m_blockPending = true;
}

void DocumentBuilder::finish(Qt::Alignment alignment) {
    flushText();
    if (!m_blockPending) {
        applyBlockFormats(alignment);
    }
    m_cursor.endEditBlock();
}

// Opens the block a paragraph mark left pending, and settles a high surrogate whose low half
// never came.
void DocumentBuilder::beginContent() {
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        m_text.append(QChar(replacement));
    }
    if (m_blockPending) {
        m_cursor.insertBlock(QTextBlockFormat(), m_format);
        m_markFormat = m_format;
        m_alignment = Qt::AlignLeft;
        m_blockPending = false;
    }
}

void DocumentBuilder::flushText() {
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        m_text.append(QChar(replacement));
    }
    if (!m_text.isEmpty()) {
        m_cursor.insertText(m_text, m_format);
        m_text.clear();
    }
}

// The paragraph mark takes the character format in force where it stands. Blocks are made
// with default formats and changed only where they differ: changing formats is what costs
// most in a QTextDocument.
void DocumentBuilder::applyBlockFormats(Qt::Alignment alignment) {
    if (m_format != m_markFormat) {
        m_cursor.setBlockCharFormat(m_format);
        m_markFormat = m_format;
    }
    if (alignment != m_alignment) {
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setAlignment(alignment);
        m_cursor.setBlockFormat(format);
        m_alignment = alignment;
    }
}

}  // namespace tarvel::rtf
