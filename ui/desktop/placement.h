// Keeping windows on the screen: each keeps its stored place unless that puts part of it off.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tarvel {

// Where the top-left of frame goes so that the whole frame lies inside area, moved by the least
// amount; a frame larger than the area keeps its top-left corner inside it.
QPoint fitInto(const QRect& frame, const QRect& area);

// Moves a top-level window's frame to place, or as little away from it as keeps the window on
// the available area of the screen there. The frame a window manager adds is known only once
// the window is on screen, so the first exposure checks again. Under Wayland the compositor
// places windows, and this only asks for place.
void placeWindow(QWidget* window, const QPoint& place);

}  // namespace tarvel
