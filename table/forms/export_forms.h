#pragma once

// The forms a table is exported in from the programs, each told by a file name's
// extension: the web page, the pictures, a PDF page to print, the spreadsheet forms
// and JSON. Each is the form fjd writes; a new form is one more entry in the list.

#include "element_document.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <optional>
#include <span>

namespace fj {

struct ExportSettings {
    double scale = 1;      // for a scalable form (PNG)
    bool legend = false;   // the legend of the named colours, where the form shows the table
    QPageSize paper = QPageSize(QPageSize::A4);  // for the page to print (PDF)
};

struct ExportForm {
    const char16_t *extension;  // without the dot, lower case
    const char *description;    // for the file dialog; translated in the context "fj::ExportForms"
    bool scalable;
    // The bytes to save; nothing with *error in plain words.
    std::optional<QByteArray> (*write)(const ElementDocument &document, const ExportSettings &settings, QString *error);
};

std::span<const ExportForm> ExportForms();

// The form the path's extension names (any case), or null.
const ExportForm *ExportFormOf(const QString &path);

// ".html, .png, ...": the extensions, for a message.
QString ExportExtensions();

}  // namespace fj
