// The least move that keeps a window on its screen, before and just after its first show.
#include "desktop/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tarvel {

namespace {

// The far edge is fitted first and the near edge last, so the near edge wins when both cannot be
// met. In an area from 0 to 1000, a length of 200 at 900 moves to 800; a length of 1200 gives
// -200, then 0.
int fitAxis(int start, int length, int areaStart, int areaLength) {
    start = std::min(start, areaStart + areaLength - length);
    return std::max(start, areaStart);
}

QRect availableAt(const QPoint& point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    // A point off every screen falls back to the primary one; with no screen at all the empty
    // rectangle makes fitOnScreen() leave the window alone.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect area = availableAt(frame.topLeft());
    if (area.isEmpty())
        return;
    const QPoint fitted = fitInto(frame, area);
    if (fitted != frame.topLeft())
        window->move(fitted);
}

// Waits for the window's first show, then for its first exposure, when the frame is known.
class FrameCheck : public QObject {
  public:
    // The window is the parent, so a check whose window is never shown is deleted with it.
    explicit FrameCheck(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            // Expose events go to the QWindow, not the widget, so the filter moves over to it.
            if (QWindow* handle = m_window->windowHandle())
                handle->installEventFilter(this);
            else
                deleteLater();
        } else if (event->type() == QEvent::Expose && m_window->windowHandle() == watched &&
                   m_window->windowHandle()->isExposed()) {
            // deleteLater() acts only from the event loop; taking the filter off first keeps
            // another exposure from fitting the window twice.
            watched->removeEventFilter(this);
            fitOnScreen(m_window);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* m_window;
};

}  // namespace

QPoint fitInto(const QRect& frame, const QRect& area) {
    return {fitAxis(frame.x(), frame.width(), area.x(), area.width()),
            fitAxis(frame.y(), frame.height(), area.y(), area.height())};
}

// Call before the window is shown: the check made here starts at the next Show event.
void placeWindow(QWidget* window, const QPoint& place) {
    window->move(place);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    fitOnScreen(window);
    new FrameCheck(window);
}

}  // namespace tarvel
