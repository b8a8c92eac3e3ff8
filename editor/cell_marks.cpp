#include "cell_marks.h"

#include "table_window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace fj {

CellMarks::CellMarks(TableWindow &table) : QWidget(&table), m_table(table)
{
    // A child of the window, not of the grid, so that assistive technology, which
    // sees the grid's children as its cells, does not meet it.
    setObjectName(QStringLiteral("cellMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    table.clientArea()->installEventFilter(this);
    setGeometry(table.clientArea()->geometry());
    raise();
}

bool CellMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        setGeometry(m_table.clientArea()->geometry());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void CellMarks::setSelected(const Cells &cells)
{
    if (cells == m_selected)
        return;
    m_selected = cells;
    update();
}

void CellMarks::setHidden(const Cells &cells)
{
    if (cells == m_hidden)
        return;
    m_hidden = cells;
    update();
}

void CellMarks::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colors = palette();
    for (int i = 1; i <= CellCount; ++i) {
        const bool selected = m_selected.test(std::size_t(i - 1));
        const bool hidden = m_hidden.test(std::size_t(i - 1));
        if (!selected && !hidden)
            continue;
        const QRect box = m_table.cell(i)->geometry();  // in the grid, which this covers
        if (hidden) {
            // Grey hatching over the cell: its colours and caption still show through.
            painter.fillRect(box.adjusted(1, 1, -1, -1), QBrush(QColor(96, 96, 96, 150), Qt::BDiagPattern));
        }
        if (selected) {
            // Two pixels in the desktop's highlight colour, inside a light line, so the
            // frame shows on any back colour.
            painter.setPen(QPen(colors.color(QPalette::Highlight), 2));
            painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(box.adjusted(2, 2, -3, -3));
        }
    }
}

}  // namespace fj
