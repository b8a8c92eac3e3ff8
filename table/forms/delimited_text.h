#pragma once

// Text in rows of fields, as spreadsheets write and read it: the CSV form and the
// clipboard's tab text. RFC 4180 with the given separator, LF accepted for CR LF; a
// field in double quotes may hold the separator, line breaks and doubled quotes.

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fj {

struct DelimitedRow {
    int line = 0;  // where the row starts, 1-based
    QStringList fields;
};

// The rows of the text. Stops at the first row or field past the most the caller's
// form has, so that no input costs more than a table's worth of rows. Nothing, with
// *error naming the line, for that, a quoted field that is not closed, or text after
// the closing quote of a field.
std::optional<std::vector<DelimitedRow>> SplitDelimited(const QString &text, QChar separator, qsizetype maxRows,
                                                        qsizetype maxFields, QString *error);

}  // namespace fj
