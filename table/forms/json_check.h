#pragma once

// A look over JSON text before it is parsed, for what the parser lets through or
// pays too much for: nesting deeper than a table's, more values than a table has, a
// key given twice in one object (the parser would keep the last one silently) and a
// raw control character inside a string (JSON allows none, NUL included).

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace fj {

struct JsonFault {
    qsizetype offset = 0;  // byte offset in the text
    QString reason;
};

// The first such fault, or nothing. Syntax errors are left to the parser.
std::optional<JsonFault> CheckJsonShape(QByteArrayView json);

}  // namespace fj
