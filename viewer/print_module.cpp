// The viewer's print module: the system's print dialog, built as a module of its own
// beside the program and opened on the first print (QtDesktop), so that Qt's print
// support is loaded only when the user prints, never at start-up.

#include "desktop.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

// Asks for a printer in a modal dialog; when the user accepts, prints one page,
// landscape, painted by request->paintPage, and returns true. False, with nothing
// printed, on Cancel or when the printer cannot be painted on.
extern "C" Q_DECL_EXPORT bool fj_print_dialog(const fj::PrintRequest *request)
{
    QPrinter printer(QPrinter::HighResolution);
    // A table is wider than high.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(request->title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    request->paintPage(painter, page.translated(-page.topLeft()));
    return painter.end();
}
