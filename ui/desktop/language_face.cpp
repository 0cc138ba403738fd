// The interface language's face, asked of fontconfig.
#include "desktop/language_face.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <QList>
#include <algorithm>
#include <map>
#include <memory>

namespace tarvel {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

struct StringFree {
    void operator()(FcChar8* text) const { FcStrFree(text); }
};

const auto* text(const QByteArray& bytes) {
    return reinterpret_cast<const FcChar8*>(bytes.constData());
}

// fontconfig's name of a language: "zh-cn" for "zh_CN".
QByteArray fontconfigLanguage(const QString& language) {
    const std::unique_ptr<FcChar8, StringFree> normal(FcLangNormalize(text(language.toUtf8())));
    return normal ? QByteArray(reinterpret_cast<const char*>(normal.get())) : QByteArray();
}

// Whether some installed font of the family has the letters of the language.
bool covers(const QString& family, const QByteArray& language) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, text(family.toUtf8()));
    const std::unique_ptr<FcLangSet, decltype(&FcLangSetDestroy)> languages(FcLangSetCreate(),
                                                                            FcLangSetDestroy);
    FcLangSetAdd(languages.get(), text(language));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages.get());
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects);
    FcObjectSetDestroy(objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    return found;
}

// The family fontconfig matches first for the language's letters in the generic family.
QString matchedFace(const QByteArray& generic, const QByteArray& language) {
    const Pattern pattern(FcNameParse(text(generic + ":lang=" + language)));
    if (!pattern)
        return {};
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

struct CharSetFree {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using CharSet = std::unique_ptr<FcCharSet, CharSetFree>;

// The letters of the family's regular font, or none when fontconfig has no such family.
CharSet familyLetters(const QString& family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, text(family.toUtf8()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects);
    FcObjectSetDestroy(objects);
    CharSet letters;
    FcCharSet* found = nullptr;
    if (fonts && fonts->nfont > 0 &&
        FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &found) == FcResultMatch)
        letters.reset(FcCharSetCopy(found));
    if (fonts)
        FcFontSetDestroy(fonts);
    return letters;
}

}  // namespace

bool faceDraws(const QString& face, const QString& text) {
    static std::map<QString, CharSet> s_letters;  // by face, asked on the GUI thread only
    auto letters = s_letters.find(face);
    if (letters == s_letters.end())
        letters = s_letters.emplace(face, familyLetters(face)).first;
    if (!letters->second)
        return false;
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](uint c) {
        // Line breaks and the marks Qt lays out itself are no letters of the face.
        return c < 0x20 || FcCharSetHasChar(letters->second.get(), c);
    });
}

QString languageFace(const QString& language, const QString& face, const char* generic) {
    if (language.isEmpty())
        return {};
    // Asked on the GUI thread only, once for each language and face the windows are drawn in.
    static QHash<std::pair<QString, QByteArray>, QString> s_matched;  // by language and family
    static QHash<std::pair<QString, QString>, bool> s_covered;        // by language and face
    const QByteArray fontconfig = fontconfigLanguage(language);
    if (fontconfig.isEmpty())
        return {};
    const std::pair key(language, face);
    auto covered = s_covered.constFind(key);
    if (covered == s_covered.cend())
        covered = s_covered.insert(key, covers(face, fontconfig));
    if (*covered)
        return {};
    const std::pair match(language, QByteArray(generic));
    auto matched = s_matched.constFind(match);
    if (matched == s_matched.cend())
        matched = s_matched.insert(match, matchedFace(match.second, fontconfig));
    return *matched;
}

}  // namespace tarvel
