#pragma once

// The multi-line entry boxes hold line breaks as the record does, CR LF; a Qt text
// box holds paragraphs. These convert between the two without losing any other
// character (a non-breaking space stays one).

#include <QString>

class QPlainTextEdit;

namespace fj {

// Shows a record's text in a box.
void SetRecordText(QPlainTextEdit *box, const QString &text);

// The box's text as the record holds it.
QString RecordText(const QPlainTextEdit *box);

}  // namespace fj
