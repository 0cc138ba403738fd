// One picture box of the table: a green area showing a picture at its own size, clipped.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tarvel {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(const QString& objectName, const QRect& geometry, QWidget* parent);

    // file is the name of the picture file, kept so the box can tell what it shows. The loader
    // gives one pixmap per file, so a box given the pixmap it shows already is not repainted:
    // the table's redraws send every box, and only the changed ones cost a paint.
    void setPicture(const QString& file, const QPixmap& pixmap);
    const QString& file() const { return m_file; }
    const QPixmap& pixmap() const { return m_pixmap; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString m_file;
    QPixmap m_pixmap;
    bool m_pressed = false;
};

}  // namespace tarvel
