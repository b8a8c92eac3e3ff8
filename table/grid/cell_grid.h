#pragma once

// The table window's client area: the 216 cells in their fixed places, painted by
// this one widget through the table's look, the current cell, the pointer and the
// keyboard. The pointer moving over a shown cell, and a left click on one, are sent
// on with the cell's index. The grid takes the focus and turns keys into requests:
// - the arrow keys, Home and End ask to move to the cell NeighbourCell picks from the
//   current one (cell_navigation.h), among the cells that are not hidden;
// - Return and Enter ask to act on the current cell;
// - letters and digits typed in quick succession ask to move to the cell they find
//   (type_search.h), by caption or else by the name the owner tells it. The pace is
//   the typing's own, taken from the keys' time stamps where the system gives them,
//   so keys that wait while the program is busy still make one text.
// It never moves the current cell itself: the application decides, and sets it.
// Under the cells lies the quick-info line lblQuickInfo, which grows with the scale.
//
// Where the owner allows it (the editor), cells can be dragged and have a context menu:
// - a left press on a cell and a move out of it (past the desktop's drag distance)
//   start a drag;
//   the cells it would cover are outlined (as the owner's preview tells), the pointer
//   shows a move, a copy (Ctrl held) or a refusal, and releasing over a cell asks to
//   drop there; Escape or a release off the cells ends it with nothing asked. A press
//   and release over the same cell stays a click, however far the pointer moved in it;
// - a right click on a cell, the Menu key or Shift+F10 (over the current cell) ask
//   for the cell's context menu.
//
// For assistive technology the grid is a group of cells, those that are not hidden,
// in reading order, then the other controls; each cell tells its place
// (grid_accessibility.h).

#include "element_document.h"
#include "table_look.h"
#include "type_search.h"

#include "table_look.h"

#include <QFont>
#include <QWidget>

#include <QElapsedTimer>

#include <array>
#include <bitset>
#include <functional>

class QLabel;

namespace fj {

class GridCell;
enum class GridMove;

// What a drag would do if dropped now: the cells it would cover, and whether it may
// drop at all (it fits on the grid).
struct DropPreview {
    std::bitset<CellCount> covered;
    bool fits = false;
};

class CellGrid : public QWidget {
    Q_OBJECT
public:
    explicit CellGrid(QWidget *parent);

    GridCell *cell(int i) const { return m_cells[std::size_t(i - 1)]; }  // i in 1..216
    // The shown cell under a point of the grid, 0 where there is none.
    int cellAt(QPoint point) const;
    // A cell the keyboard may move to, and assistive technology sees: one not hidden.
    bool usable(int i) const;

    int currentCell() const { return m_current; }  // 0: none yet
    // Marks cell i (1..216, or 0 for none) as the current one; with the focus here,
    // assistive technology is told the focus moved to it.
    void setCurrentCell(int i);

    // What of the current cell's place the last change of current cell changed, in
    // words (grid_accessibility.h): screen readers read it after the cell's name.
    QString movedPlace() const { return m_movedPlace; }
    // Whether the keys' help (the grid's accessible description) is read with the
    // current cell: from the grid's taking the focus until the next move.
    bool keysHelpDue() const { return m_keysHelpDue; }
    // Has screen readers speak a short text now, as a notice, without moving the focus.
    void announce(const QString &text);

    // The cell a move from the current cell goes to, 0 when there is none.
    int target(GridMove move) const;
    // Asks to make cell i current, as a key does; nothing when the cell is not usable.
    void requestMove(int i);
    // Lays the cells out at a scale (1: the table's own size) and takes the size of
    // the table at that scale.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // How the current cell is framed: dotted in the windows, thick on a screen seen
    // from across a room.
    void setCurrentFrame(CurrentFrame frame);

    // lblQuickInfo, the line under the cells.
    QLabel *quickInfoLabel() const { return m_quickInfo; }

    // Where typing looks when no caption matches: entry 1 of cell i's record.
    void setNameLookup(std::function<QString(int)> nameOf) { m_nameOf = std::move(nameOf); }
    // The typed text this grid adds to: its own, or one its program shares between
    // all its grids and windows, so that a word typed while the focus passes from one
    // window to another stays one word. It must outlive the grid.
    void shareTypeSearch(TypeSearch &search) { m_typeSearch = &search; }
    // A key typed elsewhere in the program, for finding a cell as if typed here. True
    // when it was a letter or digit for the search.
    bool findByTyping(const QKeyEvent &event) { return typeToFind(event); }

    // Lets cells be dragged (see above): `preview` tells what dropping the cell grabbed
    // on the cell under the pointer would do. Also turns on the context menu requests.
    void allowCellMoves(std::function<DropPreview(int grabbed, int over)> preview);
    bool dragging() const { return m_dragging; }
    // The cells outlined as the drop's target, and how.
    DropMark dropMark(int i) const;

signals:
    void cellHovered(int index);    // the pointer moved over a shown cell
    void cellClicked(int index);    // the left button was pressed and released over one cell
    void moveRequested(int index);  // a key asks to make cell `index` current
    void enterPressed(int index);   // Return or Enter on the current cell
    // A drag of the cell `grabbed` was released over cell `drop`; `copy`: Ctrl was held.
    void cellsDropped(int grabbed, int drop, bool copy);
    void menuRequested(int index, QPoint globalPos);  // the context menu of cell `index`

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void announceCurrent();
    void reportHover(QPoint point);
    bool typeToFind(const QKeyEvent &event);
    void dragTo(QPoint point, Qt::KeyboardModifiers held);
    void endDrag();

    std::array<GridCell *, CellCount> m_cells{};
    QFont m_serifFont;
    QFont m_windowFont;
    QLabel *m_quickInfo = nullptr;
    QWidget *m_notice = nullptr;
    QString m_movedPlace;
    bool m_keysHelpDue = false;
    CurrentFrame m_currentFrame = CurrentFrame::Dotted;
    int m_current = 0;
    int m_pressed = 0;  // the cell the left button went down on, 0: none
    QPoint m_pressPoint;
    std::function<DropPreview(int, int)> m_dropPreview;  // empty: cells do not move
    bool m_dragging = false;
    DropPreview m_drop;   // while dragging
    QPoint m_dragPoint;   // where the pointer last was
    double m_scale = 1;
    std::function<QString(int)> m_nameOf;
    TypeSearch m_ownTypeSearch;
    TypeSearch *m_typeSearch = &m_ownTypeSearch;
    QElapsedTimer m_typingClock;
};

}  // namespace fj
