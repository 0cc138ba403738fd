// The desktop's language: Tarvel's own catalog and Qt's, built into and beside the program.
#pragma once

#include <QLocale>
#include <QString>

namespace tarvel {

// Installs Tarvel's catalog for the first of the locale's interface languages that has one, and
// Qt's catalog for the same language, replacing any installed before. English, C or POSIX met
// before such a language, or none found, keep the English texts. Returns the catalog's language
// as its file names it ("de", "pt_BR"), or an empty string for English. English's own forms of
// the texts that count ("1 card", "3 cards") are installed as every application starts and stay
// beneath the language installed here.
QString installTranslations(const QLocale& locale = QLocale::system());

// The language the last installTranslations chose; empty for English.
QString shownLanguage();

}  // namespace tarvel
