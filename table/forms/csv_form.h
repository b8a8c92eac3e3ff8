#pragma once

// A document as CSV, the form a spreadsheet opens (UTF-8 with a byte order mark,
// RFC 4180 quoting, CR LF line ends). Two rows carry the table's header:
//   authorName,dateText,isProtected,password
//   <name>,<date>,0,<stored password: empty or the digest>
// then one title row and one row per element, in cell order:
//   index,hidden,symbol,foreColor,backColor,quickInfo,noInfo,entry1,...,entry8
// Colours are six hexadecimal digits, blue first (BBGGRR), as the editor writes them;
// a colour whose top byte is not 0 (only a file can hold one) gets eight digits, so
// that it comes back unchanged.
// A text that a spreadsheet would take for a formula (it begins with = + - @, a tab or a
// carriage return) is written with an apostrophe in front; reading takes it off again.

#include "element_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace fj {

QByteArray DocumentToCsv(const ElementDocument &document);

// The document the CSV describes. Nothing, with *error naming the line and column,
// when the rows or fields are not as above, a quoted field is not closed, a number is
// not whole or out of range, a colour is not 1 to 8 hex digits, or an index is
// missing or given twice. Element rows may come in any order.
std::optional<ElementDocument> DocumentFromCsv(const QByteArray &csv, QString *error);

// "FFFFC0" for 0x00FFFFC0; eight digits when the top byte is set.
QString ColorText(qint32 color);

}  // namespace fj
