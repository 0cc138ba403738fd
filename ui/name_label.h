// A one-line label for the player's name: always plain text, cut with an ellipsis if too long.
#pragma once

#include <QLabel>

class QPainter;

namespace tarvel {

// text() keeps the whole name character for character; only the drawing is shortened.
class NameLabel : public QLabel {
    Q_OBJECT
  public:
    NameLabel(const QString& objectName, const QRect& geometry, Qt::Alignment alignment,
              QWidget* parent);

    // Sets font, smaller if even one letter would not fit the label's height: a name is cut to
    // the label's width, so its length plays no part in the size.
    void setNameFont(const QFont& font);

    // Draws the name as the label shows it, with the label's top-left at the painter's origin.
    // Nothing is clipped here: on screen the label's own rectangle does that.
    void drawName(QPainter& painter) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvel
