// The viewer's print plugin: the system's print dialog, built as a plugin of its own
// beside the program and loaded on the first print (QtDesktop), so that Qt's print
// support is loaded only when the user prints, never at start-up.

#include "print_plugin.h"

#include <QApplication>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace fj {

class PrintDialogModule : public QObject, public PrintDialogPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FJ_PRINT_DIALOG_IID)
    Q_INTERFACES(fj::PrintDialogPlugin)

public:
    // Asks for a printer in a modal dialog; when the user accepts, prints one page,
    // landscape, painted by request.paintPage.
    PrintAnswer printDialog(const PrintRequest &request) override
    {
        QPrinter printer(QPrinter::HighResolution);
        // A table is wider than high.
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(request.title);
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::Cancelled};
        // Printing to a file names no printer.
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        if (!PrintOn(printer, request))
            return {PrintOutcome::Failed, where};
        return {PrintOutcome::Printed};
    }

    // Qt's preview of the page the printer would print, drawn by the same painting,
    // from which the user may print it.
    PrintAnswer printPreview(const PrintRequest &request) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setObjectName(QStringLiteral("frmPrintPreview"));
        dialog.setWindowTitle(request.title);
        bool painted = true;
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter *target) { painted = PrintOn(*target, request); });
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::Cancelled};
        if (!painted)
            return {PrintOutcome::Failed, printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()};
        return {PrintOutcome::Printed};
    }

private:
    static bool PrintOn(QPrinter &printer, const PrintRequest &request)
    {
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        printer.setPageMargins(PrintMargins(layout.minimumMargins(), printer.outputFormat() == QPrinter::PdfFormat),
                               QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        request.paintPage(painter, page.translated(-page.topLeft()));
        return painter.end();
    }
};

}  // namespace fj

#include "print_module.moc"
