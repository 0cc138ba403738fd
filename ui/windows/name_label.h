// A one-line label for the player's name: always plain text, cut with an ellipsis if too long.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QSize>

class QPainter;

namespace tarvel {

// text() keeps the whole name character for character; only the drawing is shortened. Where a
// name's marks reach past the label's edge (an accent over a capital above the font's ascent, a
// descender or a mark below a row too low for the font's line), the name moves by the fewest
// device pixels that bring every pixel it inks inside the label.
class NameLabel : public QLabel {
    Q_OBJECT
  public:
    NameLabel(const QString& objectName, const QRect& geometry, Qt::Alignment alignment,
              QWidget* parent);

    // Sets font, smaller if even one letter would not fit the label's height: a name is cut to
    // the label's width, so its length plays no part in the size.
    void setNameFont(const QFont& font);
    // The font setNameFont gives a label of that size, for a face made ready ahead.
    static QFont nameFont(const QFont& font, const QSize& size);

    // Draws the name as the label shows it, with the label's top-left at the painter's origin.
    // Nothing is clipped here: on screen the label's own rectangle does that.
    void drawName(QPainter& painter) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What a move was measured for: the same text drawn the same way on the same pixel grid.
    struct Drawing {
        QString text;
        QFont font;
        QSize size;
        int flags = 0;
        qreal ratio = 0;  // device pixels to the pixel
        QPointF phase;    // where the label's corner falls inside a device pixel
        QPoint dpi;       // the device's logical dots per inch, which size a font in points
        bool operator==(const Drawing&) const = default;
    };
    // The move, in device pixels, that keeps the drawing's ink inside the label.
    static QPoint moveToWhole(const Drawing& drawing);

    mutable Drawing m_measured;
    mutable QPoint m_move;
};

}  // namespace tarvel
