// The face fontconfig chooses for the interface language, where the window faces lack its letters.
#pragma once

#include <QString>

namespace tarvel {

// fontconfig's own face for language ("ja", "zh_CN", as the catalogs name it) in a generic
// family ("sans-serif", "serif"), asked for once as one match of "<generic>:lang=<language>",
// when the installed face `face` does not cover the language; empty when it does, for English
// (an empty language), or when fontconfig has no face to give. Qt, asked for a face that lacks
// a text's letters, sorts every installed font once for each script in the text and then loads
// that same face for them: named at once, the face is loaded once and nothing is sorted.
QString languageFace(const QString& language, const QString& face,
                     const char* generic = "sans-serif");

// Whether the installed face has every letter of text, asked of fontconfig, so that the face
// need not be loaded for it.
bool faceDraws(const QString& face, const QString& text);

}  // namespace tarvel
