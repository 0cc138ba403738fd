// Drawing a picture at its own size, whatever the density of the picture and of the device.
#pragma once

class QPainter;
class QPixmap;

namespace tarvel {

// Draws `pixmap` at its own size in logical pixels from the top-left corner. A picture denser
// than the device, such as a double-density one on a screen scaled by 1.5, is scaled down
// smoothly; one that matches the device is copied pixel for pixel.
void drawAtOwnSize(QPainter& painter, const QPixmap& pixmap);

}  // namespace tarvel
