/*
 * Runs the print dialog on a QPrinter, then has the caller's paintPage paint a single page on it.
 */
#include "qt_print_dialog.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace fj {

bool QtPrintDialog(const PrintRequest &request)
{
    QPrinter printer(QPrinter::HighResolution);
    // A table is wider than high.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The painter's origin is already the printable corner, so the margins are taken off: a
    // rectangle starting at (100, 100) is passed starting at (0, 0).
    request.paintPage(painter, page.translated(-page.topLeft()));
    return painter.end();
}

}  // namespace fj
