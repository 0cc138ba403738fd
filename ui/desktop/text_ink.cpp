// Drawing a text on a transparent canvas of device pixels and finding what it inked.
#include "desktop/text_ink.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace tarvel {

namespace {

// The bounds of every pixel a drawing inked.
QRect inkBounds(const QImage& image) {
    QRect ink;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) >= kLeastInk) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        // A row without ink adds nothing, so a blank image returns a null rectangle, which whole()
        // accepts.
        if (first >= 0)
            ink |= QRect(first, y, last - first + 1, 1);
    }
    return ink;
}

// The first and last device pixel whose centre lies between from and to.
std::pair<int, int> pixelsWithin(qreal from, qreal to) {
    // Pixel i has its centre at i + 0.5. A centre on from counts and one on to does not: 10.5 to
    // 15.5 gives pixels 10 to 14.
    return {qCeil(from - 0.5), qCeil(to - 0.5) - 1};
}

}  // namespace

TextInk textInk(const QFont& font, const QString& text, const QSize& box, int flags, qreal ratio,
                int reach, QPointF phase, QPoint dpi) {
    // Room for reach in device pixels, rounded up: a reach of 3 at ratio 1.5 gives 5 + 1 = 6.
    const int margin = qCeil(reach * ratio) + 1;
    const QPointF corner = QPointF(margin, margin) + phase;
    const QSizeF size = QSizeF(box) * ratio;
    QImage image(qCeil(size.width()) + 2 * margin + 2, qCeil(size.height()) + 2 * margin + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Set before the painter starts, since a font's point size is resolved against the image's
    // resolution; 96 dpi becomes 3780 dots per metre.
    if (!dpi.isNull()) {
        image.setDotsPerMeterX(qRound(dpi.x() / 0.0254));
        image.setDotsPerMeterY(qRound(dpi.y() / 0.0254));
    }
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before inkBounds() reads the pixels.
        QPainter painter(&image);
        // The painter works in logical pixels and scales by ratio itself, so the device-pixel
        // corner is divided first.
        painter.translate(corner / ratio);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(), box), flags | Qt::TextDontClip, text);
    }
    const auto [left, right] = pixelsWithin(corner.x(), corner.x() + size.width());
    const auto [top, bottom] = pixelsWithin(corner.y(), corner.y() + size.height());
    // Only the margin is taken off, so both rectangles still reflect phase.
    const QPoint origin(margin, margin);
    return {inkBounds(image).translated(-origin),
            QRect(QPoint(left, top), QPoint(right, bottom)).translated(-origin)};
}

}  // namespace tarvel
