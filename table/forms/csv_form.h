#pragma once

// A document as CSV, the form a spreadsheet opens (UTF-8 with a byte order mark,
// RFC 4180 quoting, CR LF line ends). Two rows carry the table's header:
//   authorName,dateText,isProtected,password
//   <name>,<date>,0,<stored password: empty or the digest>
// then one title row and one row per element, in cell order:
//   index,hidden,symbol,foreColor,backColor,quickInfo,noInfo,entry1,...,entry8
// Colours are "#RRGGBB", red first, as the web writes them, so that no spreadsheet
// reads them as numbers; a colour whose top byte is not 0 (only a file can hold one)
// gets it as two more digits, so that it comes back unchanged. Every field that holds
// a comma, a semicolon, a tab, a quote or a line end is quoted, so that a spreadsheet
// splitting on any of them keeps the field whole; the first title never needs quotes.
// A text that a spreadsheet would take for a formula gets the guard of formula_guard.h:
// an apostrophe in front, which reading takes off again.
//
// Reading takes what spreadsheets save: a byte order mark or none, CR LF or LF, the
// comma, the semicolon or the tab as the separator (the one the title row uses), rows
// padded with empty fields and empty rows at the end. Colours may also be as every CSV
// made before wrote them: hex digits without "#", blue first (BBGGRR).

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

}  // namespace fj
