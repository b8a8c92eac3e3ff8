#include "cell_label.h"

#include "table_look.h"

#include <QMouseEvent>
#include <QPainter>

namespace fj {

CellLabel::CellLabel(int index, QWidget *parent)
    : QLabel(parent), m_index(index)
{
    setObjectName(QStringLiteral("Elements(%1)").arg(index));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // Mouse moves without a button pressed must arrive too: the viewer follows them.
    setMouseTracking(true);
}

void CellLabel::setColors(const QColor &back, const QColor &fore)
{
    if (back == m_back && fore == m_fore)
        return;
    m_back = back;
    m_fore = fore;
    update();
}

void CellLabel::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void CellLabel::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    update();
}

void CellLabel::setMarks(bool selected, bool hiddenMark)
{
    if (selected == m_selected && hiddenMark == m_hiddenMark)
        return;
    m_selected = selected;
    m_hiddenMark = hiddenMark;
    update();
}

void CellLabel::paintEvent(QPaintEvent *)
{
    // Painted by the table's look rather than through style sheets or palettes: 216
    // cells with a colour each stay cheap, the look does not depend on the desktop's
    // style, and fjd's pictures show the same pixels.
    QPainter painter(this);
    CellPaintOptions options;
    options.current = m_current;
    options.scale = m_scale;
    options.selected = m_selected;
    options.hiddenMark = m_hiddenMark;
    PaintCell(painter, rect(), CellFont(m_index), {text(), m_back, m_fore}, options);
}

void CellLabel::reportHover()
{
    // A disabled widget still gets enter events; only a cell the user can use reports.
    if (isVisible() && isEnabled())
        emit hovered(m_index);
}

void CellLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    reportHover();
}

void CellLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    reportHover();
}

void CellLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void CellLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (wasPressed && rect().contains(event->position().toPoint()) && isEnabled())
        emit clicked(m_index);
}

}  // namespace fj
