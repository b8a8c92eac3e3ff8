/*
 * Takes a table from the export dialog to a file. The known forms and the table's legend fill the
 * dialog's request, the extension of the answered path picks a form, that form turns the document
 * into bytes, and the save comes last. A step that fails or is declined ends the run with false
 * before anything is written here.
 */
#include "table/forms/export_command.h"

#include "desktop/desktop.h"
#include "desktop/system_services.h"
#include "save_file.h"
#include "table/forms/export_forms.h"
#include "table/forms/table_picture.h"
#include "table/look/legend.h"

#include <QCoreApplication>
#include <QLocale>

namespace fj {


bool ExportTable(Desktop &desktop, const ElementDocument &document, const ExportSetup &setup)
{
    const QList<LegendEntry> legend = TableLegend(document);
    ExportRequest request;
    request.title = QCoreApplication::translate("fj::Export", "Export Table");
    request.fileName = setup.fileName;
    for (const ExportForm &form : ExportForms())
        request.forms.append({QCoreApplication::translate("fj::ExportForms", form.description),
                              QString::fromUtf16(form.extension), form.scalable});
    request.legendAvailable = !legend.isEmpty();
    request.legend = LegendByDefault(legend);
    request.minScale = MinPictureScale;
    request.maxScale = MaxPictureScale;
    request.owner = setup.owner;
    const std::optional<ExportAnswer> answer = desktop.exportDialog(request);
    if (!answer)
        return false;

    // Returns false, so that a failing step can report and leave in one statement.
    const auto tell = [&](const QString &text) {
        desktop.messageBox({.text = text, .title = setup.title, .icon = MessageIcon::Exclamation});
        return false;
    };
    const ExportForm *form = ExportFormOf(answer->path);
    if (!form)
        return tell(QCoreApplication::translate("fj::Export", "The table was not exported: the form is told by the "
                                                              "file name's extension, which is one of %1.")
                        .arg(ExportExtensions()));
    // Asked after the form is known, so a name without a form brings no question about replacing.
    // Any answer but Yes ends the export.
    if (FileExists(answer->path)
        && desktop.messageBox({.text = QCoreApplication::translate("fj::Export", "%1 already exists.\nReplace it?")
                                           .arg(answer->path),
                               .title = setup.title,
                               .icon = MessageIcon::Exclamation,
                               .buttons = MessageButtons::YesNo,
                               .defaultButton = 2})
               != MessageAnswer::Yes)
        return false;

    ExportSettings settings;
    settings.scale = answer->scale;
    // Holds even if the answer asks for a legend the table does not have.
    settings.legend = answer->legend && !legend.isEmpty();
    settings.paper = PaperOf(QLocale());
    QString error;
    const std::optional<QByteArray> bytes = form->write(document, settings, &error);
    // The test of bytes must stand first, as the save reads *bytes. Whichever step fails leaves
    // its reason in error; arg() with two texts fills both places in one pass, so a path that
    // contains "%2" is not filled in again.
    if (!bytes || !SaveFileSafely(answer->path, *bytes, &error))
        return tell(QCoreApplication::translate("fj::Export", "The table was not exported to %1.\n\n%2").arg(answer->path, error));
    return true;
}

}  // namespace fj
