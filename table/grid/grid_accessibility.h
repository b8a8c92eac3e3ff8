#pragma once

// What screen readers and other assistive technology see of the table window, and
// the accessible names both programs give to cells and entry boxes.
//
// The cell grid reads as a table (role Table, 12 rows by 18 columns, the strip being
// row 0) whose children are the cells that are not hidden, in reading order as drawn,
// followed by the grid's other controls (the quick-info line). Each cell reads as a
// table cell (role Cell) with its row and column, is "selected" while it is the
// current cell, and has one action, Press, which asks to make it current, as a move of
// the keyboard does. Hidden cells are not in the tree at all.

#include "cell_name.h"
#include "element_document.h"

#include <QString>

class QWidget;

namespace fj {

// Registers the interfaces above with Qt. Any number of calls register them once.
void InstallGridAccessibility();

// An entry box's name: "topic: value", e.g. "Atomic Number / Name: 26 / Iron". Line
// breaks in the value are read as they stand (CR LF becomes LF).
QString EntryAccessibleName(int k, const QString &value);

// Sets the widget's accessible name only when it differs, so that assistive
// technology hears of real changes only.
void SetAccessibleName(QWidget *widget, const QString &name);

}  // namespace fj
