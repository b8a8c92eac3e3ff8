#pragma once

// The print dialog as a Qt plugin. Qt's print support is loaded with the plugin on
// the first print, not at start-up. The interface's identifier carries its version:
// a change to PrintDialogPlugin or PrintRequest gives it a new one, so that a plugin
// built for another version is refused by name instead of being called wrongly.

#include "desktop.h"

#include <QMarginsF>
#include <QtPlugin>

#include <algorithm>

namespace fj {

// The margins a page is printed with, in millimetres: at least what the printer can
// reach (its minimum margins), and 10 mm on every side of a PDF, which has no such
// limit of its own but goes to printers that have.
inline QMarginsF PrintMargins(const QMarginsF &printerMinimum, bool pdf)
{
    const double floor = pdf ? 10.0 : 0.0;
    return QMarginsF(std::max(printerMinimum.left(), floor), std::max(printerMinimum.top(), floor),
                     std::max(printerMinimum.right(), floor), std::max(printerMinimum.bottom(), floor));
}

class PrintDialogPlugin {
public:
    virtual ~PrintDialogPlugin() = default;
    // Answer as Desktop::printDialog and Desktop::printPreview do.
    virtual PrintAnswer printDialog(const PrintRequest &request) = 0;
    virtual PrintAnswer printPreview(const PrintRequest &request) = 0;
};

}  // namespace fj

#define FJ_PRINT_DIALOG_IID "io.github.forjeta.PrintDialog/2"
Q_DECLARE_INTERFACE(fj::PrintDialogPlugin, FJ_PRINT_DIALOG_IID)
