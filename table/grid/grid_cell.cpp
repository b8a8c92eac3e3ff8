/*
 * Holds what one cell shows and tells, while the grid that owns it does the drawing. The setters
 * store a value and, if it changed, ask the grid to redraw the cell's box or tell assistive
 * technology. Setting the same value again therefore costs no redraw and no event.
 */
#include "grid_cell.h"

#include "assign_changed.h"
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
    // The cast relies on the constructor's parent: a cell must not be given another one.
    return static_cast<CellGrid *>(parent());
}

QRect GridCell::geometry() const
{
    return CellBox(m_index, grid()->scale());
}

void GridCell::repaint()
{
    // Schedules a paint of this box alone; several changes in a row can end in one paint.
    grid()->update(geometry());
}

void GridCell::setText(const QString &text)
{
    if (AssignChanged(m_text, text))
        repaint();
}

void GridCell::setColors(const QColor &back, const QColor &fore)
{
    // Two statements on purpose: joined by || in one, a changed back colour would skip storing the
    // fore colour.
    const bool newBack = AssignChanged(m_back, back);
    const bool newFore = AssignChanged(m_fore, fore);
    if (newBack || newFore)
        repaint();
}

void GridCell::setCurrent(bool current)
{
    if (AssignChanged(m_current, current))
        repaint();
}

void GridCell::setMarks(bool selected, bool hiddenMark)
{
    const bool newSelected = AssignChanged(m_selected, selected);
    const bool newHiddenMark = AssignChanged(m_hiddenMark, hiddenMark);
    if (newSelected || newHiddenMark)
        repaint();
}

void GridCell::setLowContrastMark(bool marked)
{
    if (AssignChanged(m_lowContrast, marked))
        repaint();
}

void GridCell::setShown(bool shown)
{
    if (AssignChanged(m_shown, shown))
        repaint();
}

void GridCell::setAccessibleName(const QString &name, bool namedByPlace)
{
    // Stored before the early return, since the flag may change while the name stays the same.
    m_namedByPlace = namedByPlace;
    if (!AssignChanged(m_accessibleName, name))
        return;
    // Without assistive technology listening, nobody is told: the cells are named
    // as a table loads, and that must not build 216 interfaces for nobody.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void GridCell::setAccessibleDescription(const QString &notes)
{
    if (!AssignChanged(m_notes, notes))
        return;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace fj
