// Font substitutions and the default interface font.
#include "fonts.h"

#include <QApplication>

namespace tarvel {

namespace {

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kSerif = QStringLiteral("Times New Roman");

QFont makeFont(const QString& family, qreal points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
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
    QApplication::setFont(makeFont(kSans, 8, false));
}

QFont sansFont(qreal points, bool bold) {
    return makeFont(kSans, points, bold);
}

QFont serifFont(qreal points, bool bold) {
    return makeFont(kSerif, points, bold);
}

}  // namespace tarvel
