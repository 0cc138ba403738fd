// Painting and clicks of a picture box.
#include "windows/picture_box.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "pictures/draw_at_own_size.h"

namespace tarvel {

namespace {

// A screen reader is told that a box is a picture; its name says which.
QAccessibleInterface* accessiblePictureBox(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

PictureBox::PictureBox(const QString& objectName, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessiblePictureBox);
        return true;
    }();
    setObjectName(objectName);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QString& file, const QPixmap& pixmap) {
    m_file = file;
    if (pixmap.cacheKey() == m_pixmap.cacheKey())
        return;
    m_pixmap = pixmap;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The table's green fills whatever the picture leaves uncovered.
    painter.fillRect(rect(), palette().window());
    // At its own size from the top-left corner; the widget's own bounds clip the rest.
    drawAtOwnSize(painter, m_pixmap);
}

// A click is a press and a release of the left button over the box, like a button's.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// The second press of a double click is not a click of its own: a quick double click on a card
// plays it once instead of playing it and then the empty slot it leaves.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = false;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

}  // namespace tarvel
