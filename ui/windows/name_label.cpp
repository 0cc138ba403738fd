// Drawing of the name label.
#include "windows/name_label.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

#include "desktop/fonts.h"

namespace tarvel {

namespace {

// The bounds of every pixel a drawing touched, however faintly.
QRect inkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            ink |= QRect(first, y, last - first + 1, 1);
    }
    return ink;
}

// The least move along one axis that brings ink from inkFirst to inkLast into the pixels first
// to last; ink longer than the room keeps its start, where a name and an accent begin.
int leastMove(int inkFirst, int inkLast, int first, int last) {
    if (inkFirst < first)
        return first - inkFirst;
    if (inkLast > last)
        return qMax(last - inkLast, first - inkFirst);
    return 0;
}

// The first and last device pixel whose centre lies between from and to.
std::pair<int, int> pixelsWithin(qreal from, qreal to) {
    return {qCeil(from - 0.5), qCeil(to - 0.5) - 1};
}

}  // namespace

NameLabel::NameLabel(const QString& objectName, const QRect& geometry, Qt::Alignment alignment,
                     QWidget* parent)
    : QLabel(parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(alignment);
    setGeometry(geometry);
}

void NameLabel::setNameFont(const QFont& font) {
    setFittedFont(this, font, QStringLiteral("X"));
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawName(painter);
}

void NameLabel::drawName(QPainter& painter) const {
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    // A name that does not fit keeps its beginning, which is what a player recognises.
    const QString shown =
        fontMetrics().elidedText(text(), Qt::ElideRight, area.width(), Qt::TextSingleLine);
    const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextDontClip;

    // Glyphs are rasterised on the device's grid, so the ink is measured there: at the scale the
    // painter draws at (the screen's density on screen) and with the label's corner where it
    // falls between device pixels. The font's points are sized by the label's own resolution.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(area.topLeft()));
    const Drawing drawing{shown,
                          painter.font(),
                          area.size(),
                          flags,
                          toDevice.m22(),
                          {corner.x() - qFloor(corner.x()), corner.y() - qFloor(corner.y())},
                          {painter.device()->logicalDpiX(), painter.device()->logicalDpiY()}};
    if (!(drawing == m_measured)) {
        m_move = moveToWhole(drawing);
        m_measured = drawing;
    }
    painter.translate(QPointF(m_move) / drawing.ratio);
    painter.drawText(area, flags, shown);
    painter.restore();
}

QPoint NameLabel::moveToWhole(const Drawing& drawing) {
    if (drawing.text.isEmpty())
        return {};
    // Room for marks far outside the label: two lines on every side.
    const int margin = qCeil(2 * QFontMetricsF(drawing.font).height() * drawing.ratio);
    const QPointF corner = QPointF(margin, margin) + drawing.phase;
    const QSizeF size = QSizeF(drawing.size) * drawing.ratio;
    QImage image(qCeil(size.width()) + 2 * margin + 2, qCeil(size.height()) + 2 * margin + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(drawing.ratio);
    image.setDotsPerMeterX(qRound(drawing.dpi.x() / 0.0254));
    image.setDotsPerMeterY(qRound(drawing.dpi.y() / 0.0254));
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(corner / drawing.ratio);
        painter.setFont(drawing.font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(), drawing.size), drawing.flags, drawing.text);
    }
    const QRect ink = inkBounds(image);
    if (ink.isEmpty())
        return {};
    const auto [left, right] = pixelsWithin(corner.x(), corner.x() + size.width());
    const auto [top, bottom] = pixelsWithin(corner.y(), corner.y() + size.height());
    return {leastMove(ink.left(), ink.right(), left, right),
            leastMove(ink.top(), ink.bottom(), top, bottom)};
}

}  // namespace tarvel
