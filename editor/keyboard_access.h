#pragma once

// What the editor adds for keyboard and screen-reader users beyond the table window
// itself: Return in the table goes on to the symbol box, and the properties window's
// boxes that have no caption of their own get an accessible name.

namespace fj {

class PropertiesWindow;

// Brings the properties window up (it may have been closed) and puts the focus into
// txtSymbol with its text selected, so typing replaces the symbol.
void FocusSymbolBox(PropertiesWindow &window);

// Names the text boxes of the properties window for assistive technology: the
// symbol, quick info, password, maker's name, date and colour boxes by what they
// hold, and the entry boxes by their topics.
void NameEditorControls(PropertiesWindow &window);

}  // namespace fj
