// Drawing of the name label.
#include "windows/name_label.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

#include "desktop/fonts.h"
#include "desktop/text_ink.h"

namespace tarvel {

namespace {

// The least move along one axis that brings ink from inkFirst to inkLast into the pixels first
// to last; ink longer than the room keeps its start, where a name and an accent begin.
int leastMove(int inkFirst, int inkLast, int first, int last) {
    if (inkFirst < first)
        return first - inkFirst;
    if (inkLast > last)
        return qMax(last - inkLast, first - inkFirst);
    return 0;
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
    setFont(nameFont(font, size()));
}

QFont NameLabel::nameFont(const QFont& font, const QSize& size) {
    // Its height only: where the name meets the label's edge, it is moved inside.
    return fittedFont(font, QStringLiteral("X"), size);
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
    const int reach = qCeil(2 * QFontMetricsF(drawing.font).height());
    const TextInk drawn = textInk(drawing.font, drawing.text, drawing.size, drawing.flags,
                                  drawing.ratio, reach, drawing.phase, drawing.dpi);
    if (drawn.ink.isEmpty())
        return {};
    return {
        leastMove(drawn.ink.left(), drawn.ink.right(), drawn.inside.left(), drawn.inside.right()),
        leastMove(drawn.ink.top(), drawn.ink.bottom(), drawn.inside.top(), drawn.inside.bottom())};
}

}  // namespace tarvel
