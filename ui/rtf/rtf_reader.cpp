// Reads RTF: groups and their destinations, the font and colour tables, character formatting.
#include "rtf/rtf_reader.h"

#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <limits>
#include <vector>

#include "rtf/rtf_builder.h"
#include "rtf/rtf_fonts.h"
#include "rtf/rtf_keywords.h"
#include "rtf/rtf_tokenizer.h"

namespace tarvel {
namespace {

using rtf::Action;
using rtf::findKeyword;
using rtf::Keyword;
using rtf::Token;
using rtf::TokenType;

// Groups nested deeper than this are read past without looking inside, so the state stack
// stays small whatever the input.
constexpr std::size_t maxDepth = 256;
// Real documents have a handful of fonts and colours; hostile ones get no more than this.
constexpr int maxTableEntries = 4096;
// Counted in UTF-16 units; appendToFace() drops what goes beyond it and keeps the beginning.
constexpr qsizetype maxFaceLength = 256;
// Half-points; 1638 points is the largest size word processors offer.
constexpr int minHalfPoints = 2;
constexpr int maxHalfPoints = 3276;
// 12 points, used at the start, after \plain and for \fs without a number.
constexpr int defaultHalfPoints = 24;
// Half an inch, at 1440 twips to the inch.
constexpr int standardTabTwips = 720;

// Where the current group's content goes: into the document, nowhere, into font names, or into the
// colour list.
enum class Destination { Text, Skip, FontTable, ColourTable };

// Font and colour are kept as the numbers the document gave and looked up only in currentFormat(),
// so a table entry read later still counts for text that follows it.
struct CharState {
    int font = -1;  // -1: the document's default font (\deff)
    int halfPoints = defaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = -1;  // -1: the view's own text colour
};

// Everything a closing brace restores. The tables and document defaults live in Reader instead,
// because they outlast the group that sets them.
struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    int unicodeSkip = 1;  // \uc: fallback characters after each \u
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Turns tokens into calls on the builder. Formatting words only change m_state and mark the format
// dirty; applyFormat() hands the result over just before text or a paragraph mark is written. The
// destination in m_state decides whether the same token means body text, part of a font name or a
// colour entry.
class Reader {
  public:
    // The builder opens an edit block when constructed and finish() closes it, so a Reader serves
    // for one call of read().
    explicit Reader(QTextDocument& document) : m_builder(document) {}

    void read(QByteArrayView input);
    // Meaningful only after read(), since \deftab is found on the way.
    int defaultTabTwips() const { return m_defaultTab; }

  private:
    void handle(const Token& token);
    void openGroup();
    void closeGroup();
    void skipFallback(const Token& token);
    void controlWord(const Token& token);
    bool anyDestinationWord(const Keyword& keyword, const Token& token);
    void fontTableWord(const Keyword& keyword, const Token& token);
    void colourTableWord(const Keyword& keyword, int parameter);
    void textWord(const Keyword& keyword, const Token& token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void byte(unsigned char b);
    void character(char16_t c);
    void paragraph();
    void enterDestination(Destination destination);

    void startFont(int number);
    void appendToFace(char16_t c);
    void commitFont();
    void commitColour();
    QTextCharFormat currentFormat() const;
    void applyFormat();

    rtf::DocumentBuilder m_builder;
    GroupState m_state;
    // The saved states of the enclosing groups; empty means outside every group.
    std::vector<GroupState> m_stack;
    // Groups opened beyond maxDepth and not yet closed: as many as the input has bytes, which
    // can be more than an int holds.
    qsizetype m_ignoredDepth = 0;
    int m_fallbackLeft = 0;  // characters after \u still to be skipped
    // True at first, so the opening text gets a full format even if no formatting word precedes
    // it.
    bool m_formatDirty = true;

    int m_defaultFont = 0;
    int m_defaultTab = standardTabTwips;
    // Keyed by the number after \f, which need not run without gaps.
    QHash<int, rtf::FontEntry> m_fonts;
    bool m_fontOpen = false;  // a font table entry has begun and is not yet stored
    int m_fontNumber = 0;
    rtf::FontEntry m_fontEntry;

    std::vector<QColor> m_colours;  // an invalid colour is the "auto" entry
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    // Tells black, \red0\green0\blue0, from an entry that names no components.
    bool m_colourGiven = false;
};

void Reader::read(QByteArrayView input) {
    rtf::Tokenizer tokens(input);
    for (Token token = tokens.next(); token.type != TokenType::End; token = tokens.next()) {
        handle(token);
    }
    // The last paragraph mark takes the format in force, so changes since the last text must reach
    // the builder before finish().
    applyFormat();
    m_builder.finish(m_state.alignment);
}

void Reader::handle(const Token& token) {
    if (token.type == TokenType::GroupStart) {
        openGroup();
        return;
    }
    if (token.type == TokenType::GroupEnd) {
        closeGroup();
        return;
    }
    if (m_ignoredDepth > 0 || m_state.destination == Destination::Skip) {
        return;
    }
    if (m_fallbackLeft > 0) {
        skipFallback(token);
        return;
    }
    switch (token.type) {
        case TokenType::ControlWord:
            controlWord(token);
            break;
        case TokenType::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case TokenType::HexByte:
            byte(token.byte);
            break;
        case TokenType::Text:
            text(token.word);
            break;
        default:
            break;
    }
}

void Reader::openGroup() {
    m_fallbackLeft = 0;
    if (m_ignoredDepth > 0 || m_stack.size() >= maxDepth) {
        ++m_ignoredDepth;
        return;
    }
    // m_state itself stays as it is, so the inner group inherits format and destination; a group
    // inside a skipped one is skipped too.
    m_stack.push_back(m_state);
}

void Reader::closeGroup() {
    m_fallbackLeft = 0;
    if (m_ignoredDepth > 0) {
        --m_ignoredDepth;
        return;
    }
    if (m_stack.empty()) {
        return;  // a closing brace too many
    }
    // Stores an entry that lacks its final semicolon. This must precede the restore, which changes
    // the destination. A nested {\*\falt Helvetica} closes as Skip, so it does not cut short the
    // entry around it.
    if (m_state.destination == Destination::FontTable) {
        commitFont();
    }
    m_state = m_stack.back();
    m_stack.pop_back();
    // The inner group may have changed the format; if it did not, the builder notices that the two
    // are equal.
    m_formatDirty = true;
}

// The characters a writer puts after \u for readers without Unicode: each byte of text, each
// escape and each control word counts as one.
void Reader::skipFallback(const Token& token) {
    if (token.type != TokenType::Text) {
        --m_fallbackLeft;
        return;
    }
    // With one character to skip, the text "-next" loses its hyphen and "next" goes on to text().
    // With three to skip, "ab" is used up whole and one is left for the next token.
    const qsizetype skipped = std::min<qsizetype>(m_fallbackLeft, token.word.size());
    m_fallbackLeft -= int(skipped);
    if (skipped < token.word.size()) {
        text(token.word.sliced(skipped));
    }
}

void Reader::controlWord(const Token& token) {
    const Keyword* keyword = findKeyword(token.word);
    // Words with the same meaning everywhere are tried first; the rest depend on the destination.
    if (keyword == nullptr || anyDestinationWord(*keyword, token)) {
        return;  // unknown words, their parameters included, mean nothing here
    }
    switch (m_state.destination) {
        case Destination::FontTable:
            fontTableWord(*keyword, token);
            return;
        case Destination::ColourTable:
            colourTableWord(*keyword, token.parameter);
            return;
        case Destination::Text:
            textWord(*keyword, token);
            return;
        case Destination::Skip:
            return;
    }
}

// The words that mean the same wherever they stand: Unicode characters, document defaults and
// the start of a destination.
bool Reader::anyDestinationWord(const Keyword& keyword, const Token& token) {
    const int parameter = token.parameter;
    switch (keyword.action) {
        case Action::UnicodeSkip:
            m_state.unicodeSkip = token.hasParameter ? std::max(parameter, 0) : 1;
            return true;
        case Action::Unicode:
            // Without a number there is no character, and so no fallback to skip either.
            if (token.hasParameter) {
                if (m_state.destination == Destination::Text) {
                    applyFormat();
                    m_builder.appendUnicode(parameter);
                } else if (m_state.destination == Destination::FontTable && parameter >= 0x20 &&
                           parameter <= 0xFFFF) {
                    appendToFace(char16_t(parameter));
                }
                // Set even where the character itself was not used, as its fallback is still in
                // the input.
                m_fallbackLeft = m_state.unicodeSkip;
            }
            return true;
        case Action::DefaultFont:
            // Usually comes before the font table, so only the number is stored; currentFormat()
            // looks it up.
            m_defaultFont = parameter;
            m_formatDirty = true;
            return true;
        case Action::DefaultTab:
            // Zero and negative distances leave the earlier value standing, so m_defaultTab stays
            // positive.
            if (parameter > 0) {
                m_defaultTab = parameter;
            }
            return true;
        case Action::FontTable:
            enterDestination(Destination::FontTable);
            return true;
        case Action::ColourTable:
            enterDestination(Destination::ColourTable);
            return true;
        case Action::SkipDestination:
            enterDestination(Destination::Skip);
            return true;
        default:
            return false;
    }
}

// \f begins an entry and clears the family, so the family word has to follow it, as in \f0\fswiss
// Arial;.
void Reader::fontTableWord(const Keyword& keyword, const Token& token) {
    if (keyword.action == Action::Font) {
        startFont(token.parameter);
    } else if (keyword.action == Action::Family) {
        m_fontEntry.family = rtf::FontFamily(keyword.value);
    }
}

void Reader::colourTableWord(const Keyword& keyword, int parameter) {
    const int component = std::clamp(parameter, 0, 255);
    switch (keyword.action) {
        case Action::Red:
            m_red = component;
            break;
        case Action::Green:
            m_green = component;
            break;
        case Action::Blue:
            m_blue = component;
            break;
        default:
            return;
    }
    // Reached only for the three components; other words leave the entry unmarked.
    m_colourGiven = true;
}

void Reader::textWord(const Keyword& keyword, const Token& token) {
    const int parameter = token.parameter;
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !token.hasParameter || parameter != 0;
    CharState& chars = m_state.chars;
    switch (keyword.action) {
        case Action::Paragraph:
            paragraph();
            return;
        case Action::Character:
            character(char16_t(keyword.value));
            return;
        case Action::ParagraphDefaults:
            // Alignment is the only paragraph property kept, so it is all that \pard resets.
            m_state.alignment = Qt::AlignLeft;
            return;
        case Action::Alignment:
            m_state.alignment = Qt::Alignment(keyword.value);
            return;
        case Action::Plain:
            // Back to the \deff font, 12 points and the view's own text colour; alignment is not
            // touched.
            chars = CharState{};
            break;
        case Action::Bold:
            chars.bold = on;
            break;
        case Action::Italic:
            chars.italic = on;
            break;
        case Action::Underline:
            chars.underline = on;
            break;
        case Action::UnderlineNone:
            chars.underline = false;
            break;
        case Action::Font:
            chars.font = token.hasParameter ? parameter : 0;
            break;
        case Action::FontSize:
            // \fs25 is 12.5 points; \fs0 is raised to 2 half-points and \fs5000 lowered to 3276.
            chars.halfPoints = token.hasParameter
                                   ? std::clamp(parameter, minHalfPoints, maxHalfPoints)
                                   : defaultHalfPoints;
            break;
        case Action::Colour:
            chars.colour = token.hasParameter ? parameter : 0;
            break;
        default:
            return;
    }
    // Cases that leave the character format alone have returned by now.
    m_formatDirty = true;
}

void Reader::controlSymbol(char symbol) {
    if (symbol == '*') {
        // An ignorable destination: readers that do not know the word that follows skip it.
        enterDestination(Destination::Skip);
        return;
    }
    const bool literal = symbol == '\\' || symbol == '{' || symbol == '}';
    // In a font name only the escaped backslash and braces count as characters.
    if (m_state.destination == Destination::FontTable) {
        if (literal) {
            appendToFace(char16_t(symbol));
        }
        return;
    }
    if (m_state.destination != Destination::Text) {
        return;
    }
    switch (symbol) {
        case '\\':
        case '{':
        case '}':
            character(char16_t(symbol));
            break;
        case '~':
            character(0x00A0);  // no-break space
            break;
        case '-':
            character(0x00AD);  // optional hyphen
            break;
        case '_':
            character(0x2011);  // no-break hyphen
            break;
        case '\n':
            paragraph();  // a backslash before a line break is a paragraph mark
            break;
        default:
            break;  // a truncated \' escape and symbols that show nothing
    }
}

void Reader::text(QByteArrayView bytes) {
    switch (m_state.destination) {
        case Destination::Text:
            applyFormat();
            m_builder.appendBytes(bytes);
            break;
        case Destination::FontTable:
            // One run of text may hold several semicolons. After each, characters are dropped
            // until the next \f opens an entry.
            for (const char b : bytes) {
                if (b == ';') {
                    commitFont();
                } else {
                    appendToFace(rtf::fromWindows1252(static_cast<unsigned char>(b)));
                }
            }
            break;
        case Destination::ColourTable:
            // The components arrive as control words, so the semicolons are all that matters in
            // the text.
            for (const char b : bytes) {
                if (b == ';') {
                    commitColour();
                }
            }
            break;
        case Destination::Skip:
            break;
    }
}

void Reader::byte(unsigned char b) {
    if (m_state.destination == Destination::Text) {
        applyFormat();
        m_builder.appendByte(b);
    } else if (m_state.destination == Destination::FontTable) {
        // A semicolon written as an escape joins the name here; only a plain one in text() ends
        // the entry.
        appendToFace(rtf::fromWindows1252(b));
    }
}

void Reader::character(char16_t c) {
    applyFormat();
    m_builder.appendChar(c);
}

// The alignment in force at the mark holds for the whole paragraph, so it is passed here and not
// when the text begins.
void Reader::paragraph() {
    applyFormat();
    m_builder.endParagraph(m_state.alignment);
}

// A destination word changes the group it opens; outside every group it would swallow the
// rest of the document, so there it is ignored.
void Reader::enterDestination(Destination destination) {
    if (!m_stack.empty()) {
        m_state.destination = destination;
    }
}

void Reader::startFont(int number) {
    // Stores the previous entry if no semicolon ended it.
    commitFont();
    m_fontOpen = true;
    m_fontNumber = number;
    m_fontEntry = {};
}

void Reader::appendToFace(char16_t c) {
    if (m_fontOpen && c >= 0x20 && m_fontEntry.face.size() < maxFaceLength) {
        m_fontEntry.face.append(QChar(c));
    }
}

void Reader::commitFont() {
    if (!m_fontOpen) {
        return;
    }
    m_fontOpen = false;
    // A full table still accepts a new definition of a number it holds; the later one wins.
    if (m_fonts.size() < maxTableEntries || m_fonts.contains(m_fontNumber)) {
        m_fontEntry.face = m_fontEntry.face.trimmed();
        m_fonts.insert(m_fontNumber, m_fontEntry);
        // The current text may be using this very number.
        m_formatDirty = true;
    }
}

void Reader::commitColour() {
    if (m_colours.size() < std::size_t(maxTableEntries)) {
        // An entry without components still takes its place, so that later numbers fit. The table
        // ";\red255\green0\blue0;" makes \cf0 the automatic colour and \cf1 red.
        m_colours.push_back(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
    }
    // The next entry starts from zero; one that gives only \red must not inherit green or blue.
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
}

QTextCharFormat Reader::currentFormat() const {
    const CharState& chars = m_state.chars;
    QTextCharFormat format;
    // For a number missing from the table no family is set, which leaves the choice to the
    // document's default font.
    const auto font = m_fonts.constFind(chars.font >= 0 ? chars.font : m_defaultFont);
    if (font != m_fonts.constEnd()) {
        format.setFontFamilies(rtf::fontFamilies(*font));
        format.setFontStyleHint(rtf::styleHint(*font));
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    // The test for a negative number must come before the cast, which would turn -1 into a huge
    // index. Numbers past the table and automatic entries set no foreground.
    if (chars.colour >= 0 && std::size_t(chars.colour) < m_colours.size() &&
        m_colours[std::size_t(chars.colour)].isValid()) {
        format.setForeground(m_colours[std::size_t(chars.colour)]);
    }
    return format;
}

// A run such as \b\i\fs28 builds one format, when the next character or paragraph mark needs it.
void Reader::applyFormat() {
    if (m_formatDirty) {
        m_builder.setCharFormat(currentFormat());
        m_formatDirty = false;
    }
}

// Tab stops are kept in pixels of the screen the document is laid out for.
qreal twipsToPixels(int twips) {
    // Used when there is no GUI application or no screen.
    qreal dpi = 96;
    if (qGuiApp != nullptr && QGuiApplication::primaryScreen() != nullptr) {
        dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    }
    // 720 twips at 96 dots per inch are 48 pixels.
    return twips * dpi / 1440.0;
}

}  // namespace

void readRtf(const QByteArray& rtf, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    // Keeps the load out of the undo history; the caller's setting returns at the end.
    document.setUndoRedoEnabled(false);
    // Must precede the Reader, whose builder takes the first block's formats from the document as
    // it finds it.
    document.clear();

    Reader reader(document);
    reader.read(rtf);

    QTextOption option = document.defaultTextOption();
    // Read after the whole text, when \deftab is known, and held to 14400 twips, which is ten
    // inches.
    option.setTabStopDistance(twipsToPixels(std::min(reader.defaultTabTwips(), 14400)));
    document.setDefaultTextOption(option);
    document.setUndoRedoEnabled(undo);
}

}  // namespace tarvel
