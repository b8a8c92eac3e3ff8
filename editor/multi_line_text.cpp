#include "multi_line_text.h"

#include "line_breaks.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

namespace fj {

void SetRecordText(QPlainTextEdit *box, const QString &text)
{
    const QSignalBlocker blocker(box);
    box->setPlainText(LfLineBreaks(text));
}

QString RecordText(const QPlainTextEdit *box)
{
    // The raw text keeps non-breaking spaces; its paragraph separators are the breaks.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

}  // namespace fj
