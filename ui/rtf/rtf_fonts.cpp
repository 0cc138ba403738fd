// Maps RTF font table entries to font family lists with free stand-ins.
#include "rtf/rtf_fonts.h"

#include <QStringView>

namespace tarvel::rtf {
namespace {

// Turns a font table entry into the family names Qt should try in turn, and into a style hint for
// when none of them is found. Both results rest on the same classification: the face name is
// looked up first, and the family keyword decides only when the name is unknown. An entry named
// Arial but marked \froman is therefore treated as sans. Nothing is kept between calls but
// constant tables, so the two public functions can be called in any order.
enum class Kind { Unknown, Serif, Sans, Mono };

const QStringList& fallbacks(Kind kind) {
    static const QStringList serif{QStringLiteral("Liberation Serif"),
                                   QStringLiteral("DejaVu Serif"), QStringLiteral("serif")};
    static const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                  QStringLiteral("sans-serif")};
    static const QStringList mono{QStringLiteral("Liberation Mono"),
                                  QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")};
    // An unknown kind gets an empty list, so fontFamilies() adds nothing after the face itself.
    static const QStringList none;
    switch (kind) {
        case Kind::Serif:
            return serif;
        case Kind::Sans:
            return sans;
        case Kind::Mono:
            return mono;
        case Kind::Unknown:
            break;
    }
    return none;
}

Kind kindOfFace(QStringView face) {
    struct Known {
        QStringView face;
        Kind kind;
    };
    // Common Windows and Macintosh faces; Liberation is metric-compatible with Times New Roman,
    // Arial and Courier New, and close enough to the others.
    static constexpr Known known[] = {
        {u"Times New Roman", Kind::Serif}, {u"Times", Kind::Serif},
        {u"Tms Rmn", Kind::Serif},         {u"MS Serif", Kind::Serif},
        {u"Georgia", Kind::Serif},         {u"Arial", Kind::Sans},
        {u"Helvetica", Kind::Sans},        {u"Helv", Kind::Sans},
        {u"MS Sans Serif", Kind::Sans},    {u"Microsoft Sans Serif", Kind::Sans},
        {u"System", Kind::Sans},           {u"Tahoma", Kind::Sans},
        {u"Verdana", Kind::Sans},          {u"Courier New", Kind::Mono},
        {u"Courier", Kind::Mono},          {u"Lucida Console", Kind::Mono},
    };
    // Whole names are compared without regard to case: "ARIAL" matches, while "Arial Narrow" does
    // not and is left to its family keyword.
    for (const Known& k : known) {
        if (face.compare(k.face, Qt::CaseInsensitive) == 0) {
            return k.kind;
        }
    }
    return Kind::Unknown;
}

Kind kindOfFamily(FontFamily family) {
    switch (family) {
        case FontFamily::Roman:
            return Kind::Serif;
        case FontFamily::Swiss:
            return Kind::Sans;
        case FontFamily::Modern:
            return Kind::Mono;
        default:
            return Kind::Unknown;
    }
}

Kind kindOf(const FontEntry& entry) {
    const Kind kind = kindOfFace(entry.face);
    return kind != Kind::Unknown ? kind : kindOfFamily(entry.family);
}

}  // namespace

// An entry with neither a face nor a recognised family gives an empty list.
QStringList fontFamilies(const FontEntry& entry) {
    QStringList families;
    if (!entry.face.isEmpty()) {
        families.append(entry.face);
    }
    families.append(fallbacks(kindOf(entry)));
    return families;
}

QFont::StyleHint styleHint(const FontEntry& entry) {
    switch (kindOf(entry)) {
        case Kind::Serif:
            return QFont::Serif;
        case Kind::Sans:
            return QFont::SansSerif;
        case Kind::Mono:
            return QFont::TypeWriter;
        case Kind::Unknown:
            break;
    }
    // Reached only when no kind was found, so a known face such as Arial marked \fscript still
    // gets the sans hint, not the cursive one.
    switch (entry.family) {
        case FontFamily::Script:
            return QFont::Cursive;
        case FontFamily::Decor:
            return QFont::Decorative;
        default:
            return QFont::AnyStyle;
    }
}

}  // namespace tarvel::rtf
