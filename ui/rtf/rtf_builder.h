// Writes the text of an RTF document into a QTextDocument as blocks and formatted fragments.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstdint>

class QTextDocument;

namespace tarvel::rtf {

// Windows-1252, the code page of \ansi documents.
char16_t fromWindows1252(unsigned char byte);

class DocumentBuilder {
  public:
    explicit DocumentBuilder(QTextDocument& document);

    void setCharFormat(const QTextCharFormat& format);
    void appendBytes(QByteArrayView bytes);  // Windows-1252 text
    void appendByte(unsigned char byte);
    void appendUnicode(std::int32_t value);  // the parameter of \u
    void appendChar(char16_t c);
    void endParagraph(Qt::Alignment alignment);
    void finish(Qt::Alignment alignment);

  private:
    void beginContent();
    void flushText();
    void applyBlockFormats(Qt::Alignment alignment);

    QTextCursor m_cursor;
    QTextCharFormat m_format;
    QTextCharFormat m_markFormat;  // the current block's own character format
    Qt::Alignment m_alignment;     // and its alignment
    QString m_text;                // not yet inserted, all in m_format
    char16_t m_highSurrogate = 0;
    // A paragraph mark has been read; its block is made only when something follows, so the
    // final \par of a document leaves no empty block behind it.
    bool m_blockPending = false;
};

}  // namespace tarvel::rtf
