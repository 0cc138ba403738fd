// The fonts the table and its dialogs are drawn in, with stand-ins for the classic faces.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace tarvel {

// Maps "MS Sans Serif" and "Times New Roman" to faces Debian installs, and makes the classic
// dialog face the application's default font. Call once, after the QApplication exists.
void setUpFonts();

// "MS Sans Serif" or "Times New Roman" at the given size, named by the installed face it is
// drawn in through the substitutions above (Liberation Sans or Serif where installed). Every
// property of these fonts is set, so a widget given one keeps it whatever the application's
// font or the desktop's theme says.
QFont sansFont(qreal points, bool bold = false);
QFont serifFont(qreal points, bool bold = false);
// The one face of every control whose layout names none: buttons, the welcome dialog's
// controls, the About box's notice, the message box.
QFont interfaceFont();

// The one rule by which every fixed box of the table and its dialogs sizes its text: a text
// fits a box when every letter is whole, that is when the text, drawn as the box draws it
// (hanging from its top, aligned and wrapped as flags say, in whichever face draws each letter),
// inks no pixel outside the box at any of the screen densities Tarvel is drawn at, 100 %, 125 %,
// 150 % and 200 %. The advances do not count, only the ink.
// flags: the horizontal alignment, Qt::TextWordWrap, Qt::TextShowMnemonic.
bool textFits(const QFont& font, const QString& text, const QSize& box, int flags = 0);

// font at the largest size, not above its own and in quarter points, at which text fits the box.
// Drawn for Liberation's metrics, the English texts fit at their stored sizes; a translation or
// a wider stand-in that does not gets a smaller size.
QFont fittedFont(QFont font, const QString& text, const QSize& box, int flags = 0);

// Has Qt find font's face and read the outlines of text's letters now, ahead of the window
// that shows them.
void prepareFont(const QFont& font, const QString& text);

// Gives a widget font, made smaller where its text would not fit the widget's own size (a
// label's alignment counts).
void setFittedFont(QWidget* widget, const QFont& font, const QString& text, int flags = 0);
// Gives a button font, made smaller where its caption would not fit inside its frame.
void setButtonFont(QPushButton* button, const QFont& font = interfaceFont());
// The room the style leaves a button's caption inside its frame, in the button's coordinates.
QRect captionRoom(const QPushButton* button);

}  // namespace tarvel
