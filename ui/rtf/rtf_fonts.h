// Font table entries of an RTF document and the installed fonts that stand in for them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tarvel::rtf {

// The font family keywords of the font table (\fnil, \froman, \fswiss, ...).
enum class FontFamily { Nil, Roman, Swiss, Modern, Script, Decor, Tech, Bidi };

struct FontEntry {
    QString face;
    FontFamily family = FontFamily::Nil;
};

// The face itself first, then metric-compatible or close fonts found on a free desktop, so a
// document written for Windows fonts keeps its line lengths where those fonts are missing.
QStringList fontFamilies(const FontEntry& entry);

QFont::StyleHint styleHint(const FontEntry& entry);

}  // namespace tarvel::rtf
