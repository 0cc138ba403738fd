// The About box's logo: blue block letters on a red diamond, white shadows, black ground.
#include "draw.h"
#include "glyphs.h"
#include "style.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tarvel::draw {
namespace {

constexpr int kLogoSize = 250;
constexpr QPointF kEmblemCentre{125, 114};
constexpr qreal kEmblemHalfWidth = 96;
constexpr qreal kEmblemHalfHeight = 75;
constexpr QPointF kEmblemShadow{6, 6};
constexpr qreal kLetterHeight = 54;
constexpr QPointF kLetterShadow{4, 4};

// The standard 16-colour palette; the logo uses its black, red, blue and white.
const std::vector<QRgb>& logoPalette() {
    static const std::vector<QRgb> palette{
        style::kLogoBlack,   qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), style::kLogoRed,   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        style::kLogoBlue,    qRgb(255, 0, 255), qRgb(0, 255, 255), style::kLogoWhite};
    return palette;
}

QPainterPath emblem(QPointF offset) {
    // A diamond with gently hollowed sides, like the suit sign.
    const QPointF c = kEmblemCentre + offset;
    const qreal w = kEmblemHalfWidth, h = kEmblemHalfHeight;
    QPainterPath d;
    d.moveTo(c + QPointF(0, -h));
    d.quadTo(c + QPointF(w * 0.3, -h * 0.3), c + QPointF(w, 0));
    d.quadTo(c + QPointF(w * 0.3, h * 0.3), c + QPointF(0, h));
    d.quadTo(c + QPointF(-w * 0.3, h * 0.3), c + QPointF(-w, 0));
    d.quadTo(c + QPointF(-w * 0.3, -h * 0.3), c + QPointF(0, -h));
    d.closeSubpath();
    return d;
}

}  // namespace

QImage logo(qreal scale) {
    const int side = qRound(kLogoSize * scale);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(style::kLogoBlack));
    QPainter p(&image);
    // No smoothing: the logo holds only its four colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(scale, scale);
    p.fillPath(emblem(kEmblemShadow), QColor(style::kLogoWhite));
    p.fillPath(emblem({0, 0}), QColor(style::kLogoRed));
    // The word is centred on the emblem, shadow included.
    qreal width = 0;
    blockWord(u"Tarvel", {0, 0}, kLetterHeight, &width);
    const QPointF letters(kEmblemCentre.x() - (width + kLetterShadow.x()) / 2,
                          kEmblemCentre.y() - kLetterHeight / 2);
    p.fillPath(blockWord(u"Tarvel", letters + kLetterShadow, kLetterHeight),
               QColor(style::kLogoWhite));
    p.fillPath(blockWord(u"Tarvel", letters, kLetterHeight), QColor(style::kLogoBlue));
    p.end();
    QImage indexed = quantise(image, logoPalette());
    // The bitmap's header gives 96 dots per inch, the density the About box is laid out for.
    constexpr int kPixelsPerMetre = 3780;
    indexed.setDotsPerMeterX(kPixelsPerMetre);
    indexed.setDotsPerMeterY(kPixelsPerMetre);
    return indexed;
}

}  // namespace tarvel::draw
