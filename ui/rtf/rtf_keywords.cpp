// The table of RTF control words the reader knows.
#include "rtf/rtf_keywords.h"

#include <QtCore/qnamespace.h>

#include <string_view>
#include <unordered_map>

#include "rtf/rtf_fonts.h"

namespace tarvel::rtf {

// Looks up a control word, given without its backslash, and returns what the reader should do with
// it. The table is built once, on the first call, and stays constant, so the returned pointer
// remains valid between calls. An entry pairs an action with a value that only some actions use: a
// UTF-16 unit for Character, a Qt flag for Alignment, a FontFamily number for Family. Words that
// take a number from the document, such as \fs24, find only their action here, and the number
// stays in the token.
const Keyword* findKeyword(QByteArrayView word) {
    using F = FontFamily;
    // The keys are views of string literals, which live as long as the program, so no text is
    // copied. Each word may stand here once: a repeated key would keep a single entry without any
    // warning. FontFamily is a scoped enum and needs the cast to int; the reader casts it back.
    // \line gives U+2028, which QTextDocument shows as a line break inside the block, so the
    // paragraph and its alignment carry on.
    static const std::unordered_map<std::string_view, Keyword> keywords = {
        {"par", {Action::Paragraph}},
        {"line", {Action::Character, 0x2028}},
        {"tab", {Action::Character, '\t'}},
        {"emdash", {Action::Character, 0x2014}},
        {"endash", {Action::Character, 0x2013}},
        {"emspace", {Action::Character, 0x2003}},
        {"enspace", {Action::Character, 0x2002}},
        {"qmspace", {Action::Character, 0x2005}},
        {"bullet", {Action::Character, 0x2022}},
        {"lquote", {Action::Character, 0x2018}},
        {"rquote", {Action::Character, 0x2019}},
        {"ldblquote", {Action::Character, 0x201C}},
        {"rdblquote", {Action::Character, 0x201D}},
        {"plain", {Action::Plain}},
        {"pard", {Action::ParagraphDefaults}},
        {"ql", {Action::Alignment, Qt::AlignLeft}},
        {"qr", {Action::Alignment, Qt::AlignRight}},
        {"qc", {Action::Alignment, Qt::AlignHCenter}},
        {"qj", {Action::Alignment, Qt::AlignJustify}},
        {"b", {Action::Bold}},
        {"i", {Action::Italic}},
        {"ul", {Action::Underline}},
        {"ulnone", {Action::UnderlineNone}},
        {"f", {Action::Font}},
        {"fs", {Action::FontSize}},
        {"cf", {Action::Colour}},
        {"u", {Action::Unicode}},
        {"uc", {Action::UnicodeSkip}},
        {"deff", {Action::DefaultFont}},
        {"deftab", {Action::DefaultTab}},
        {"fonttbl", {Action::FontTable}},
        {"colortbl", {Action::ColourTable}},
        {"red", {Action::Red}},
        {"green", {Action::Green}},
        {"blue", {Action::Blue}},
        {"fnil", {Action::Family, int(F::Nil)}},
        {"froman", {Action::Family, int(F::Roman)}},
        {"fswiss", {Action::Family, int(F::Swiss)}},
        {"fmodern", {Action::Family, int(F::Modern)}},
        {"fscript", {Action::Family, int(F::Script)}},
        {"fdecor", {Action::Family, int(F::Decor)}},
        {"ftech", {Action::Family, int(F::Tech)}},
        {"fbidi", {Action::Family, int(F::Bidi)}},
        // Destinations whose text is not part of the body.
        {"annotation", {Action::SkipDestination}},
        {"atnauthor", {Action::SkipDestination}},
        {"atnid", {Action::SkipDestination}},
        {"author", {Action::SkipDestination}},
        {"bkmkend", {Action::SkipDestination}},
        {"bkmkstart", {Action::SkipDestination}},
        {"colorschememapping", {Action::SkipDestination}},
        {"comment", {Action::SkipDestination}},
        {"datastore", {Action::SkipDestination}},
        {"filetbl", {Action::SkipDestination}},
        {"fldinst", {Action::SkipDestination}},
        {"footer", {Action::SkipDestination}},
        {"footerf", {Action::SkipDestination}},
        {"footerl", {Action::SkipDestination}},
        {"footerr", {Action::SkipDestination}},
        {"footnote", {Action::SkipDestination}},
        {"ftncn", {Action::SkipDestination}},
        {"ftnsep", {Action::SkipDestination}},
        {"ftnsepc", {Action::SkipDestination}},
        {"generator", {Action::SkipDestination}},
        {"header", {Action::SkipDestination}},
        {"headerf", {Action::SkipDestination}},
        {"headerl", {Action::SkipDestination}},
        {"headerr", {Action::SkipDestination}},
        {"info", {Action::SkipDestination}},
        {"latentstyles", {Action::SkipDestination}},
        {"listoverridetable", {Action::SkipDestination}},
        {"listtable", {Action::SkipDestination}},
        {"object", {Action::SkipDestination}},
        {"pgdsctbl", {Action::SkipDestination}},
        {"pict", {Action::SkipDestination}},
        {"private", {Action::SkipDestination}},
        {"revtbl", {Action::SkipDestination}},
        {"rsidtbl", {Action::SkipDestination}},
        {"rxe", {Action::SkipDestination}},
        {"stylesheet", {Action::SkipDestination}},
        {"tc", {Action::SkipDestination}},
        {"themedata", {Action::SkipDestination}},
        {"txe", {Action::SkipDestination}},
        {"xe", {Action::SkipDestination}},
        {"xmlnstbl", {Action::SkipDestination}},
    };
    // The view is made from pointer and length, since a QByteArrayView need not end in a null
    // byte. Whole words are compared, case included: "par" and "pard" are different entries, and
    // "PAR" is not found.
    const auto it = keywords.find(std::string_view(word.data(), std::size_t(word.size())));
    // Nothing is inserted after construction, so the address of the entry does not change.
    return it == keywords.end() ? nullptr : &it->second;
}

}  // namespace tarvel::rtf
