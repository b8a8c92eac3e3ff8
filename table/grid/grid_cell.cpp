#include "grid_cell.h"

#include "cell_grid.h"
#include "table_look.h"

#include <QAccessible>

namespace fj {

GridCell::GridCell(int index, CellGrid *grid) : QObject(grid), m_index(index)
{
    setObjectName(QStringLiteral("Elements(%1)").arg(index));
}

CellGrid *GridCell::grid() const
{
    return static_cast<CellGrid *>(parent());
}

QRect GridCell::geometry() const
{
    return CellBox(m_index, grid()->scale());
}

void GridCell::repaint()
{
    grid()->update(geometry());
}

void GridCell::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    repaint();
}

void GridCell::setColors(const QColor &back, const QColor &fore)
{
    if (back == m_back && fore == m_fore)
        return;
    m_back = back;
    m_fore = fore;
    repaint();
}

void GridCell::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    repaint();
}

void GridCell::setMarks(bool selected, bool hiddenMark)
{
    if (selected == m_selected && hiddenMark == m_hiddenMark)
        return;
    m_selected = selected;
    m_hiddenMark = hiddenMark;
    repaint();
}

void GridCell::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    repaint();
}

void GridCell::setAccessibleName(const QString &name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    // Without assistive technology listening, nobody is told: the cells are named
    // as a table loads, and that must not build 216 interfaces for nobody.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace fj
