// Drawing a picture at its own size.
#include "pictures/draw_at_own_size.h"

#include <QPainter>
#include <QPixmap>

namespace tarvel {

void drawAtOwnSize(QPainter& painter, const QPixmap& pixmap) {
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.devicePixelRatio() > deviceRatio);
    painter.drawPixmap(0, 0, pixmap);
}

}  // namespace tarvel
