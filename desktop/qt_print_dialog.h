#pragma once

// The system's print dialog, for the desktop of a program that prints (the viewer):
// kept out of QtDesktop so that a program that never prints does not load Qt's print
// support at start-up.

#include "desktop.h"

namespace fj {

// Asks for a printer in a modal dialog; when the user accepts, prints one page,
// landscape, painted by request.paintPage, and returns true. False, with nothing
// printed, on Cancel or when the printer cannot be painted on.
bool QtPrintDialog(const PrintRequest &request);

}  // namespace fj
