#pragma once

// frmTable, the table window both programs open with: 216 cells Elements(1..216)
// in one fixed layout, painted by one grid widget, and the quick-info line lblQuickInfo under them. Cell i always
// shows record i of the program's document. The window turns pointer events into
// cellHovered / cellClicked and keys into cellKeyMove / cellEnter; the application
// object decides what happens, and tells the window which cell is current.
//
// The window is a QMainWindow so that the viewer can give it a menu bar; the client
// area under the menu bar is fixed at 8895 x 5055 twips, and so is the window.

#include "cell_grid.h"  // DropPreview
#include "element_document.h"
#include "grid_cell.h"
#include "table_look.h"  // WindowFont, ColorFromBgr

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>

#include <functional>

class QLabel;

namespace fj {

class CellGrid;

enum class TableVariant { Viewer, Editor };

// What a program gives its table window: how it behaves, its caption, what the cell
// area tells a screen reader about the keys, and where the cell area lies on the screen.
struct TableSetup {
    TableVariant variant = TableVariant::Viewer;
    QString caption;
    QString keysHelp;
    QPoint clientTopLeft;  // twips
};

class TableWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TableWindow(const TableSetup &setup, QWidget *parent = nullptr);

    TableVariant variant() const { return m_variant; }
    GridCell *cell(int i) const;    // Elements(i), i in 1..216
    QLabel *quickInfoLabel() const; // lblQuickInfo
    QWidget *clientArea() const;     // the cells' parent, 8895 x 5055 twips; takes the keys
    CellGrid *grid() const { return m_client; }  // the same, as the grid it is
    // Where the client area belongs on the screen, pixels. A menu bar lies above it,
    // outside this rectangle.
    QRect clientPlace() const;

    // Colours of cell i as it draws them (back, fore).
    QColor cellBackColor(int i) const;
    QColor cellForeColor(int i) const;

    // The current cell (the viewer's current element, the editor's selection): the
    // keys move from it, and it shows a focus frame. 0: none.
    int currentCell() const;
    void setCurrentCell(int i);
    // Whether cell i shows the focus frame of the current cell.
    bool cellMarkedCurrent(int i) const;
    // Shows the table at a scale: the cells, their captions, the strip and the quick-
    // info line grow with it, and the window follows the client area. 1 is the
    // table's own size.
    void setZoom(double scale);
    double zoom() const;

    // Typing finds cells by caption, then by the name this gives for cell i (the
    // record's entry 1); without it, by caption only.
    void setCellNames(std::function<QString(int)> nameOf);
    // The editor's marks on cell i: one of several selected cells, a hidden record.
    void setCellMarks(int i, bool selected, bool hidden);
    bool cellMarkedSelected(int i) const;
    bool cellMarkedHidden(int i) const;
    // The editor's mark on a cell whose caption is hard to read on its back colour.
    void setCellLowContrast(int i, bool marked);
    bool cellMarkedLowContrast(int i) const;
    // The editor's cells can be dragged and have a context menu (cell_grid.h); the
    // preview tells which cells a drop would cover.
    void allowCellMoves(std::function<DropPreview(int grabbed, int over)> preview);
    DropMark cellDropMark(int i) const;

signals:
    void cellHovered(int index);  // pointer moved over a visible, enabled cell
    void cellClicked(int index);  // left click on a cell
    // An arrow key, Home or End asks to move to cell `index`: the nearest cell that is
    // not hidden in that direction (see cell_navigation.h). Nothing is sent at an edge.
    // Typing asks the same for the cell it finds.
    void cellKeyMove(int index);
    void cellEnter(int index);    // Return or Enter on the current cell
    // A drag of cell `grabbed` was released over cell `drop`; `copy`: with Ctrl held.
    void cellsDropped(int grabbed, int drop, bool copy);
    // A right click on cell `index`, or the Menu key or Shift+F10 on the current cell.
    void cellMenuRequested(int index, QPoint globalPos);

private:
    TableVariant m_variant;
    QRect m_clientPlace;
    CellGrid *m_client = nullptr;
};

// Copies every record's look into its cell. The viewer variant also hides and
// disables exactly the cells whose hidden is -1; the editor variant never does.
// Each cell's accessible name follows its record too (CellAccessibleName).
void RefreshCells(TableWindow &window, const ElementDocument &document);
// The same for one cell; nothing changes where the cell already shows the record.
void RefreshCell(TableWindow &window, int i, const ElementRecord &record);
// The same for a cell of any grid showing the document (the viewer's presentation
// too); hideHidden: as the viewer variant.
void RefreshGridCell(CellGrid &grid, int i, const ElementRecord &record, bool hideHidden);

}  // namespace fj
