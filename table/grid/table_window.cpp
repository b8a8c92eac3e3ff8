/*
 * Builds the fixed-size table window around one cell grid and passes calls and events between that
 * grid and the application. The grid's pointer, key, drag and menu signals leave again as the
 * window's own, while cell queries and setters go straight to the grid or to one of its cells, so
 * no cell state is kept here. The refresh functions copy a document's records into the cells,
 * narrowing from the whole table to one cell and ending in RefreshGridCell, which needs a grid but
 * no window.
 */
#include "table_window.h"

#include "cell_grid.h"
#include "grid_cell.h"
#include "cell_layout.h"
#include "grid_accessibility.h"

#include <QLabel>
#include <QLayout>

namespace fj {

TableWindow::TableWindow(const TableSetup &setup, QWidget *parent)
    : QMainWindow(parent),
      m_variant(setup.variant),
      m_clientPlace(TwipsRect(setup.clientTopLeft.x(), setup.clientTopLeft.y(), TableClientWidth, TableClientHeight))
{
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(setup.caption);
    // Fixed frame without minimise or maximise buttons.
    const Qt::WindowFlags frame = m_variant == TableVariant::Viewer ? Qt::Window : Qt::Dialog;
    // CustomizeWindowHint drops the default title bar hints, so the title, the system menu and the
    // close button have to be asked for one by one.
    setWindowFlags(frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    m_client = new CellGrid(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setAccessibleName(tr("Periodic Table of Elements"));
    m_client->setAccessibleDescription(setup.keysHelp);
    setCentralWidget(m_client);
    connect(m_client, &CellGrid::cellHovered, this, &TableWindow::cellHovered);
    connect(m_client, &CellGrid::cellClicked, this, &TableWindow::cellClicked);
    connect(m_client, &CellGrid::moveRequested, this, &TableWindow::cellKeyMove);
    connect(m_client, &CellGrid::enterPressed, this, &TableWindow::cellEnter);
    connect(m_client, &CellGrid::cellsDropped, this, &TableWindow::cellsDropped);
    connect(m_client, &CellGrid::menuRequested, this, &TableWindow::cellMenuRequested);
    // The keys work as soon as the window is up.
    m_client->setFocus();

    // The window follows its fixed client area (and a menu bar, if one is added).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // This comes after the grid is made the central widget, because sizeHint has to count it.
    // setGeometry leaves out the window frame, so the title bar lies above the given corner.
    setGeometry(QRect(clientPlace().topLeft(), sizeHint()));
}

QRect TableWindow::clientPlace() const
{
    return m_clientPlace;
}

GridCell *TableWindow::cell(int i) const
{
    return m_client->cell(i);
}

QWidget *TableWindow::clientArea() const
{
    return m_client;
}

QLabel *TableWindow::quickInfoLabel() const
{
    return m_client->quickInfoLabel();
}

// The cell pointer is used unchecked here and in the other per-cell calls, so i must be 1..216 and
// not the 0 that currentCell returns for none.
QColor TableWindow::cellBackColor(int i) const
{
    return m_client->cell(i)->backColor();
}

QColor TableWindow::cellForeColor(int i) const
{
    return m_client->cell(i)->foreColor();
}

int TableWindow::currentCell() const
{
    return m_client->currentCell();
}

void TableWindow::setCurrentCell(int i)
{
    m_client->setCurrentCell(i);
}

bool TableWindow::cellMarkedCurrent(int i) const
{
    return m_client->cell(i)->isCurrent();
}

void TableWindow::setZoom(double scale)
{
    m_client->setScale(scale);
}

double TableWindow::zoom() const
{
    return m_client->scale();
}

void TableWindow::setCellNames(std::function<QString(int)> nameOf)
{
    m_client->setNameLookup(std::move(nameOf));
}

void TableWindow::allowCellMoves(std::function<DropPreview(int grabbed, int over)> preview)
{
    m_client->allowCellMoves(std::move(preview));
}

DropMark TableWindow::cellDropMark(int i) const
{
    return m_client->dropMark(i);
}

void TableWindow::setCellMarks(int i, bool selected, bool hidden)
{
    m_client->cell(i)->setMarks(selected, hidden);
}

bool TableWindow::cellMarkedSelected(int i) const
{
    return m_client->cell(i)->isMarkedSelected();
}

bool TableWindow::cellMarkedHidden(int i) const
{
    return m_client->cell(i)->isMarkedHidden();
}

void TableWindow::setCellLowContrast(int i, bool marked)
{
    m_client->cell(i)->setLowContrastMark(marked);
}

bool TableWindow::cellMarkedLowContrast(int i) const
{
    return m_client->cell(i)->isMarkedLowContrast();
}

void RefreshCells(TableWindow &window, const ElementDocument &document)
{
    for (int i = 1; i <= CellCount; ++i)
        RefreshCell(window, i, document.record(i));
}

// The window's variant alone decides whether a hidden record takes its cell away.
void RefreshCell(TableWindow &window, int i, const ElementRecord &record)
{
    RefreshGridCell(*window.grid(), i, record, window.variant() == TableVariant::Viewer);
}

void RefreshGridCell(CellGrid &grid, int i, const ElementRecord &record, bool hideHidden)
{
    GridCell *cell = grid.cell(i);
    // The complement of -1 is 0, so that cell goes away; a value of 1 gives -2 and the cell stays.
    // Without hideHidden the shown state is left as it was, not reset to shown.
    if (hideHidden) {
        // Only -1 (all bits set) hides; every other value shows the cell.
        cell->setShown(static_cast<qint16>(~record.hidden) != 0);
    }
    cell->setText(record.symbol);
    const CellLook look = LookOfRecord(record);
    cell->setColors(look.back, look.fore);
    cell->setAccessibleName(CellAccessibleName(i, record), CellNamedByPlace(record));
    // The notes are for the editor alone; a viewer cell's description is not touched.
    if (!hideHidden)
        cell->setAccessibleDescription(CellEditorNotes(i, record));
}

}  // namespace fj
