#include "multi_line_text.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

namespace fj {

void SetRecordText(QPlainTextEdit *box, const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QSignalBlocker blocker(box);
    box->setPlainText(shown);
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
