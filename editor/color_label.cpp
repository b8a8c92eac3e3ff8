/*
 * Paints a flat square of colour and reports clicks, with m_pressed carrying a left press over to
 * the release that decides whether it was a click.
 */
#include "color_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace fj {

ColorLabel::ColorLabel(QWidget *parent) : QLabel(parent) {}

void ColorLabel::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's size, so without the shrinking
    // the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ColorLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);  // the release that follows still clicks
    // A full double-click thus emits clicked, doubleClicked and clicked again.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace fj
