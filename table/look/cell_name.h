#pragma once

// What a cell is called where it is not seen: by a screen reader in the table window
// and in the exported web page alike.

#include "element_document.h"

#include <QString>

namespace fj {

// A cell's name, from its record: the caption, then the quick-info line, joined by a
// comma ("Fe, Iron, transition metal"); either alone when the other is blank, and
// "Empty cell" when both are.
QString CellAccessibleName(const ElementRecord &record);

}  // namespace fj
