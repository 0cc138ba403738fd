// The RTF control words the reader acts on, and what each one does.
#pragma once

#include <QByteArrayView>

namespace tarvel::rtf {

enum class Action {
    Paragraph,
    Character,
    Plain,
    ParagraphDefaults,
    Alignment,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    FontSize,
    Colour,
    Unicode,
    UnicodeSkip,
    DefaultFont,
    DefaultTab,
    FontTable,
    ColourTable,
    SkipDestination,
    Red,
    Green,
    Blue,
    Family,
};

struct Keyword {
    Action action;
    int value = 0;  // the character, alignment or font family the keyword stands for
};

// The meaning of a control word; nullptr for the many words this reader leaves alone.
const Keyword* findKeyword(QByteArrayView word);

}  // namespace tarvel::rtf
