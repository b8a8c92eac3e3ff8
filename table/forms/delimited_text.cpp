/*
 * Splits text into rows of fields in one pass, one character at a time. quoted says the pass is
 * inside quotes, wasQuoted that the current field had them, and endField closes a field and checks
 * how many the row has. A row is stored at its line end, and a fault gives up the rows stored so
 * far.
 */
#include "table/forms/delimited_text.h"

#include "table/forms/document_fields.h"

namespace fj {

std::optional<std::vector<DelimitedRow>> SplitDelimited(const QString &text, QChar separator, qsizetype maxRows,
                                                        qsizetype maxFields, QString *error)
{
    std::vector<DelimitedRow> rows;
    DelimitedRow row{1, {}};
    QString field;
    int line = 1;
    bool quoted = false, wasQuoted = false;
    const auto endField = [&] {
        row.fields << field;
        field.clear();
        wasQuoted = false;
        return row.fields.size() <= maxFields
            || SetError(error, QStringLiteral("line %1: more fields than a row has").arg(line));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, two quotes stand for one and the second is stepped over: "a""b" gives
            // a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += u'"', ++i;
            else if (c == u'"')
                quoted = false;
            else {
                // Line ends inside quotes count too, so that faults in later rows name the right
                // line.
                line += c == u'\n';
                field += c;
            }
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separator) {
            if (!endField())
                return std::nullopt;
        } else if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            i += c == u'\r';
            if (!endField())
                return std::nullopt;
            rows.push_back(row);
            if (qsizetype(rows.size()) > maxRows) {
                SetError(error, QStringLiteral("line %1: more rows than a table has").arg(line));
                return std::nullopt;
            }
            row = DelimitedRow{++line, {}};
        } else if (wasQuoted) {
            SetError(error, QStringLiteral("line %1: text after the closing quote of a field").arg(line));
            return std::nullopt;
        } else {
            field += c;
        }
    }
    if (quoted) {
        SetError(error, QStringLiteral("line %1: a quoted field is not closed").arg(row.line));
        return std::nullopt;
    }
    // A last row without a line end is still pending here. wasQuoted keeps a final "" as a row
    // with one empty field.
    if (!field.isEmpty() || !row.fields.isEmpty() || wasQuoted) {
        if (!endField())
            return std::nullopt;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace fj
