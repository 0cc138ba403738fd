// Font substitutions, the default interface font, and sizes chosen by measuring.
#include "desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <iterator>

#include "desktop/text_ink.h"

#include "desktop/language_face.h"
#include "desktop/translations.h"

namespace tarvel {

namespace {

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kSerif = QStringLiteral("Times New Roman");
constexpr qreal kInterfacePoints = 8;
constexpr qreal kStep = 0.25;
constexpr qreal kSmallest = 4;
// The screen densities Tarvel is drawn at, 100 % first, and how far past its box a text's ink
// is looked for: one pixel past the box is enough to tell that it does not fit.
constexpr qreal kDensities[] = {1, 1.25, 1.5, 2};
constexpr int kReach = 2;

// The installed face a family is drawn in: the family itself, or else its first installed
// substitute, spelt as the font database spells it. Asked for a family it lacks, Qt sorts every
// installed font for stand-ins (twice, and a full desktop has thousands) before a font's first
// use; asked for the face, it loads the face at once and looks for fallbacks only when a text
// holds a character the face lacks. Found once per family, for every window, and again only
// if its substitutions change.
QString installedFace(const QString& family) {
    struct Face {
        QStringList substitutes;
        QString name;
    };
    static QHash<QString, Face> s_faces;  // fonts are made on the GUI thread only
    const QStringList substitutes = QFont::substitutes(family);
    const auto known = s_faces.constFind(family);
    if (known != s_faces.cend() && known->substitutes == substitutes)
        return known->name;
    const QStringList installed = QFontDatabase::families();
    QString face = family;  // none installed: Qt's own search decides
    for (const QString& name : QStringList(family) + substitutes) {
        const auto found = std::find_if(
            installed.cbegin(), installed.cend(),
            [&](const QString& f) { return f.compare(name, Qt::CaseInsensitive) == 0; });
        if (found != installed.cend()) {
            face = *found;
            break;
        }
    }
    s_faces.insert(family, {substitutes, face});
    return face;
}

// The face a family's texts are drawn in: the installed face, or fontconfig's face for the
// interface language, of the same kind (sans-serif or serif), where that one lacks the
// language's letters. A second family after the first would cost Qt more than the fallback it
// saves.
QString windowFace(const QString& family) {
    const QString face = installedFace(family);
    const QString language =
        languageFace(shownLanguage(), face, family == kSerif ? "serif" : "sans-serif");
    return language.isEmpty() ? face : language;
}

QFont makeFont(const QString& family, qreal points, bool bold) {
    const QString face = windowFace(family);
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Where the language's face stands in, which family it stands in for (see withTextFace).
    if (face != installedFace(family))
        font.setStyleHint(family == kSerif ? QFont::Serif : QFont::SansSerif);
    // A widget's font is merged with the application's (which a platform theme sets to the
    // desktop's font) in every property not marked as set; marked, nothing is taken from it.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// A label's text that the installed face draws whole (an address, digits) keeps that face where
// the interface language's face stands in for it: its letters and its line's height are then
// those of the layout, which the language's taller face would push into the next box.
QFont withTextFace(QFont font, const QString& text) {
    const QFont::StyleHint hint = font.styleHint();
    if (hint != QFont::SansSerif && hint != QFont::Serif)
        return font;
    const QString installed = installedFace(hint == QFont::Serif ? kSerif : kSans);
    if (font.family() != installed && faceDraws(installed, text)) {
        font.setFamily(installed);
        font.setStyleHint(QFont::AnyStyle);
    }
    return font;
}

}  // namespace

void setUpFonts() {
    // Liberation is metric-compatible with the Windows faces, so texts measured for them fit
    // the fixed label sizes; DejaVu is the last resort Debian always has.
    QFont::insertSubstitutions(kSans,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("sans-serif")});
    QFont::insertSubstitutions(kSerif, {QStringLiteral("Liberation Serif"),
                                        QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    // The dialogs' controls were laid out for the classic 8-point interface face.
    QApplication::setFont(interfaceFont());
}

QFont sansFont(qreal points, bool bold) {
    return makeFont(kSans, points, bold);
}

QFont serifFont(qreal points, bool bold) {
    return makeFont(kSerif, points, bold);
}

QFont interfaceFont() {
    return makeFont(kSans, kInterfacePoints, false);
}

bool textFits(const QFont& font, const QString& text, const QSize& box, int flags) {
    // At 100 % first, where the label's face and glyphs are made anyway. Hinting fits the letters
    // to each density's grid on its own, which moves an edge of the ink by up to a pixel: ink
    // that keeps a pixel from every edge the text is not aligned to is whole at every density
    // (a text aligned to an edge starts at it in every grid alike). Nearer, each density is
    // drawn: a descender that ends inside the box at 100 % may pass it by a pixel at 125 %.
    const TextInk plain = textInk(font, text, box, flags, 1, kReach);
    if (!plain.whole())
        return false;
    const int horizontal = flags & Qt::AlignHorizontal_Mask;
    const int left = horizontal == Qt::AlignLeft || horizontal == 0 ? 0 : 1;
    const int right = horizontal == Qt::AlignRight ? 0 : 1;
    if (plain.ink.isEmpty() || plain.inside.adjusted(left, 1, -right, -1).contains(plain.ink))
        return true;
    return std::all_of(std::begin(kDensities) + 1, std::end(kDensities), [&](qreal ratio) {
        return textInk(font, text, box, flags, ratio, kReach).whole();
    });
}

QFont fittedFont(QFont font, const QString& text, const QSize& box, int flags) {
    // A caption with an access key is a button's, centred in its frame, where the language's
    // taller line does no harm: it keeps the window's face, and a start in the language loads
    // no other face for an "OK".
    if (!(flags & Qt::TextShowMnemonic))
        font = withTextFace(font, text);
    while (!textFits(font, text, box, flags) && font.pointSizeF() - kStep >= kSmallest)
        font.setPointSizeF(font.pointSizeF() - kStep);
    return font;
}

void prepareFont(const QFont& font, const QString& text) {
    // A face at a new size or weight is matched by fontconfig against every installed font
    // when it is first measured, and each letter's outline is read when first laid out; Qt
    // keeps both for every later font like it.
    QFontMetricsF(font).boundingRect(text);
}

void setFittedFont(QWidget* widget, const QFont& font, const QString& text, int flags) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        flags |= static_cast<int>(label->alignment() & Qt::AlignHorizontal_Mask);
    widget->setFont(fittedFont(font, text, widget->size(), flags));
}

void setButtonFont(QPushButton* button, const QFont& font) {
    button->setFont(fittedFont(font, button->text(), captionRoom(button).size(),
                               Qt::TextShowMnemonic | Qt::AlignHCenter));
}

QRect captionRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault() || button->isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

}  // namespace tarvel
