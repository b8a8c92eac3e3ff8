#pragma once

// What screen readers and other assistive technology see of the table window, and
// the accessible names both programs give to cells and entry boxes.
//
// The cell grid reads as a group of focusable cells (role Grouping), as a board game
// does, not as a table: screen readers read a whole row of a table each time the row
// changes, where one cell is wanted. Its children are the cells that are not hidden,
// in reading order as drawn, followed by the grid's other controls (the quick-info
// line and the notice that speaks changes). Each cell (role Cell) is "selected" while
// it is the current cell, and has one action, Press, which asks to make it current,
// as a move of the keyboard does. Hidden cells are not in the tree at all.
//
// A cell's place goes with it in words, for the cells have no table around them to
// tell it: the current cell's description begins with what the last move changed
// ("group 2" after Right, "period 3" after Down, both at start or after Home or End),
// every other cell's with its whole place. An empty cell is named by its place. As
// the grid takes the focus, the current cell's description ends with the keys' help.

#include "cell_name.h"
#include "element_document.h"

#include <QString>
#include <QWidget>

namespace fj {

// A notice that screen readers speak as it is shown (role Notification); it draws
// nothing and takes no input. CellGrid::announce shows it.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget *parent);
};

// Has assistive technology read a window as a dialog (titled by its window title)
// rather than as a bare area, so that a screen reader's window list finds it. Call it
// in the window's constructor.
void ReadAsDialog(QWidget *window);

// Registers the interfaces above with Qt. Any number of calls register them once.
void InstallGridAccessibility();

// A cell's name in the table window: CellAccessibleName(record) (cell_name.h), but for
// a record that shows nothing, which is named by the cell's place ("empty, period 3,
// group 17").
QString CellAccessibleName(int i, const ElementRecord &record);
// Whether that name is the place (the record shows nothing).
bool CellNamedByPlace(const ElementRecord &record);

// Where cell i is drawn, in words: "period 3, group 17" in the seven rows of periods,
// "top row, column 2" in the strip, "row 9, column 4" in the rows under the periods.
QString CellPlaceText(int i);
// What of cell i's place differs from cell `from`'s: "group 2", "period 3", or the
// whole place when both differ, when the two lie in different kinds of row, or when
// `from` is 0 (none).
QString CellMovedPlaceText(int i, int from);

// The rest of what the editor tells of a cell, after its place: "hidden" for a hidden
// record, the contrast warning for a caption hard to read on its colour, and the cell's
// number as the properties window shows it ("Element ID # 20"). The viewer tells none.
QString CellEditorNotes(int i, const ElementRecord &record);

// An entry box's name: "topic: value", e.g. "Atomic Number / Name: 26 / Iron". Line
// breaks in the value are read as they stand (CR LF becomes LF).
QString EntryAccessibleName(int k, const QString &value);

// Sets the widget's accessible name only when it differs, so that assistive
// technology hears of real changes only.
void SetAccessibleName(QWidget *widget, const QString &name);

}  // namespace fj
