#pragma once

// Export... in both programs: the export dialog, then the table in the form the file
// name's extension tells, through the checked save. The words of a web page are the
// program's language.

#include "element_document.h"

#include <QString>

class QWidget;

namespace fj {

class Desktop;

struct ExportSetup {
    QString title;     // the program's message title
    QString fileName;  // the path the dialog proposes
    QWidget *owner = nullptr;
};

// True when the table was written. A cancelled dialog writes nothing; a name without
// a form, a declined replacement or a failed save writes nothing and, but for the
// declined replacement, says why in one message; a file that was there is left as it was.
bool ExportTable(Desktop &desktop, const ElementDocument &document, const ExportSetup &setup);

}  // namespace fj
