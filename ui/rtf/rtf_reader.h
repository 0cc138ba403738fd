// Tarvel's reader for Rich Text Format documents: turns RTF into a QTextDocument.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace tarvel {

// Replaces the content of `document` with the paragraphs and formatted text of `rtf`. Reads
// the plain-text subset of RTF 1.x (fonts, sizes, bold, italic, underline, colours, tabs,
// escapes, Unicode); pictures, tables and other destinations are left out. Any input is
// accepted: malformed or hostile bytes never crash it, time grows linearly with the input and
// group nesting beyond 256 levels is ignored.
void readRtf(const QByteArray& rtf, QTextDocument& document);

}  // namespace tarvel
