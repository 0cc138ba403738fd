// The fonts the table and its dialogs are drawn in, with stand-ins for the classic faces.
#pragma once

#include <QFont>

namespace tarvel {

// Maps "MS Sans Serif" and "Times New Roman" to faces Debian installs, and makes the classic
// dialog face the application's default font. Call once, after the QApplication exists.
void setUpFonts();

// "MS Sans Serif" or "Times New Roman" at the given size; the substitutions above apply.
QFont sansFont(qreal points, bool bold = false);
QFont serifFont(qreal points, bool bold = false);

}  // namespace tarvel
