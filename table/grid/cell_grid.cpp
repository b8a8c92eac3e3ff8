#include "cell_grid.h"

#include "cell_label.h"
#include "cell_layout.h"
#include "cell_navigation.h"
#include "grid_accessibility.h"
#include "table_look.h"

#include <QAccessible>
#include <QKeyEvent>

#include <optional>

namespace fj {

std::optional<GridMove> MoveOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return GridMove::Left;
    case Qt::Key_Right:
        return GridMove::Right;
    case Qt::Key_Up:
        return GridMove::Up;
    case Qt::Key_Down:
        return GridMove::Down;
    case Qt::Key_Home:
        return GridMove::First;
    case Qt::Key_End:
        return GridMove::Last;
    default:
        return std::nullopt;
    }
}


CellGrid::CellGrid(QWidget *parent) : QWidget(parent)
{
    InstallGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    const QFont gridFont = SerifFont();
    for (int i = 1; i <= CellCount; ++i) {
        const CellPlace &place = CellPlaces[std::size_t(i - 1)];
        auto *cell = new CellLabel(i, this);
        cell->setGeometry(place.pixels());
        if (place.inMainGrid)
            cell->setFont(gridFont);
        m_cells[std::size_t(i - 1)] = cell;
    }
}

void CellGrid::setScale(double scale)
{
    m_scale = scale;
    for (int i = 1; i <= CellCount; ++i) {
        cell(i)->setGeometry(CellBox(i, scale));
        cell(i)->setScale(scale);
    }
    setFixedSize(TableSize(scale));
}

bool CellGrid::usable(int i) const
{
    // isHidden, not isVisible: the answer must not depend on whether the window is up.
    return i >= 1 && i <= CellCount && !cell(i)->isHidden();
}

void CellGrid::setCurrentCell(int i)
{
    if (i == m_current)
        return;
    if (m_current != 0)
        cell(m_current)->setCurrent(false);
    m_current = i;
    if (m_current != 0)
        cell(m_current)->setCurrent(true);
    if (hasFocus())
        announceCurrent();
}

int CellGrid::target(GridMove move) const
{
    return NeighbourCell(m_current, move, [this](int i) { return usable(i); });
}

void CellGrid::requestMove(int i)
{
    if (usable(i))
        emit moveRequested(i);
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    // Keys with Ctrl or Alt belong to the menus and shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const std::optional<GridMove> move = MoveOfKey(event->key())) {
        event->accept();
        requestMove(target(*move));  // 0, at an edge, asks nothing
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (m_current != 0)
            emit enterPressed(m_current);
        return;
    }
    if (typeToFind(event->text())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CellGrid::typeToFind(const QString &text)
{
    // Printable text without blanks only.
    if (text.isEmpty() || !text.front().isPrint() || text.front().isSpace())
        return false;
    if (!m_typingClock.isValid())
        m_typingClock.start();
    const QString typed = m_typeSearch.type(text, m_typingClock.elapsed());
    const CellTexts texts{[this](int i) { return usable(i); }, [this](int i) { return cell(i)->text(); }, m_nameOf};
    if (const int found = FindCellByTyping(typed, texts))
        requestMove(found);  // nothing found: nothing moves
    return true;
}

void CellGrid::focusInEvent(QFocusEvent *)
{
    // The grid draws nothing of its own for the focus (the current cell's frame shows
    // either way), so it does not repaint as QWidget would: that repaint would draw
    // every cell a second time as the window is activated at start-up.
    announceCurrent();
}

void CellGrid::focusOutEvent(QFocusEvent *)
{
}

void CellGrid::announceCurrent()
{
    // Screen readers follow the focus: inside the grid it is on the current cell.
    if (m_current == 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(cell(m_current), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace fj
