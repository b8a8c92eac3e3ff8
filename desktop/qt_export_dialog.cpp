// The export dialog of the real desktop: Qt's own file dialog, so that it can hold the
// export's choices under its file name: the scale of a picture and the legend.

#include "qt_desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace fj {

namespace {

// The one spelling of a form's filter. The list, the preselection and the comparison in the
// filterSelected handler all depend on getting the same text from here.
QString FilterOf(const ExportFormChoice &form)
{
    return QStringLiteral("%1 (*.%2)").arg(form.description, form.extension);
}

// Goes by what follows the last dot, in any case: "plan.PNG" finds the form with extension "png".
// The pointer leads into the caller's list and is valid only as long as that list is unchanged;
// null when no form has the extension.
const ExportFormChoice *FormOfName(const QList<ExportFormChoice> &forms, const QString &name)
{
    const QString extension = QFileInfo(name).suffix();
    for (const ExportFormChoice &form : forms)
        if (form.extension.compare(extension, Qt::CaseInsensitive) == 0)
            return &form;
    return nullptr;
}

}  // namespace

std::optional<ExportAnswer> QtDesktop::exportDialog(const ExportRequest &request)
{
    QWidget *parent = request.owner ? request.owner : QApplication::activeWindow();
    QFileDialog dialog(parent, request.title);
    dialog.setObjectName(QStringLiteral("frmExport"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // it holds our choices
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportFormChoice &form : request.forms)
        filters << FilterOf(form);
    dialog.setNameFilters(filters);
    // Splits the proposal into folder and name; a name without a folder is taken from the current
    // directory.
    const QFileInfo proposed(request.fileName);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (const ExportFormChoice *form = FormOfName(request.forms, request.fileName)) {
        dialog.selectNameFilter(FilterOf(*form));
        dialog.setDefaultSuffix(form->extension);
    }

    auto *scaleLabel = new QLabel(QCoreApplication::translate("fj::ExportDialog", "&Scale:"), &dialog);
    auto *scale = new QDoubleSpinBox(&dialog);
    scale->setObjectName(QStringLiteral("txtExportScale"));
    // Range and decimals are set before the value, because the spin box fits a value to them as it
    // is set: with a range up to 4, a scale of 6 would become 4.
    scale->setRange(request.minScale, request.maxScale);
    scale->setDecimals(2);
    scale->setSingleStep(0.5);
    scale->setValue(request.scale);
    scale->setSuffix(QStringLiteral(" \u00D7"));
    scaleLabel->setBuddy(scale);
    auto *legend = new QCheckBox(QCoreApplication::translate("fj::ExportDialog", "&Legend of the named colours"), &dialog);
    legend->setObjectName(QStringLiteral("chkLegend"));
    // An unavailable legend is unticked as well as disabled, so the answer below cannot ask for
    // one.
    legend->setChecked(request.legend && request.legendAvailable);
    legend->setEnabled(request.legendAvailable);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        // rowCount() is the first row below the dialog's own, so nothing of Qt's is covered; the
        // tick box goes under the spin box.
        const int row = grid->rowCount();
        grid->addWidget(scaleLabel, row, 0);
        grid->addWidget(scale, row, 1);
        grid->addWidget(legend, row + 1, 1);
    }

    // The form follows the file name: the scale is for pictures only, and choosing a
    // type in the list gives the name its extension.
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // Captures the local variables by reference, which holds because the dialog runs to its end
    // inside this function.
    const auto follow = [&] {
        // Without the name field the proposed name decides, and the scale stays as that name sets
        // it.
        const QString typed = name ? name->text() : request.fileName;
        const ExportFormChoice *form = FormOfName(request.forms, typed);
        scale->setEnabled(form && form->scalable);
        scaleLabel->setEnabled(scale->isEnabled());
    };
    if (name)
        QObject::connect(name, &QLineEdit::textChanged, &dialog, follow);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        for (const ExportFormChoice &form : request.forms) {
            if (FilterOf(form) != filter)
                continue;
            dialog.setDefaultSuffix(form.extension);
            // Only the last extension is replaced: with "png" chosen, "plan.old.svg" becomes
            // "plan.old.png". An empty field stays empty, but the default suffix is changed all
            // the same.
            if (name && !name->text().isEmpty())
                name->setText(QFileInfo(name->text()).completeBaseName() + u'.' + form.extension);
        }
        // Needed even though setText may already have called it: an empty or unchanged name sends
        // no textChanged.
        follow();
    });
    // The name was filled in before the signal was connected, so the first state has to be set by
    // hand.
    follow();

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The scale is handed back even when its field is disabled; it has a meaning only for a
    // scalable form.
    return ExportAnswer{dialog.selectedFiles().constFirst(), scale->value(), legend->isChecked()};
}

}  // namespace fj
