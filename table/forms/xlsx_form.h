#pragma once

// A document as an Office Open XML workbook, the form to edit in a spreadsheet: every
// text is a string cell, so no spreadsheet turns "72.630" into 72.63, "007" into 7 or
// "1/2" into a date. Two sheets:
//   Header:   authorName, dateText, isProtected, password; one row of values
//   Elements: index, hidden, symbol, foreColor, backColor, quickInfo, noInfo,
//             entry1..entry8; one row per element, in cell order
// The integers are number cells, colours are "#RRGGBB" text, red first (a colour whose
// top byte is set, which only a file can hold, gets it as two more digits). Each
// element row is filled with the cell's own background and text colours, the columns
// are wide enough to read, and the title row stays in view.
//
// Strings use the workbook's own escape for characters XML cannot hold: "_x000D_" is
// a carriage return, and a text that holds "_x000D_" itself is written "_x005F_x000D_".
//
// Reading takes what spreadsheets save: shared or inline strings, a number cell (one
// the user typed) as the text the spreadsheet shows for it in its general format,
// columns in any order found by their titles, extra columns and sheets ignored. It
// refuses, with one line, a formula (never evaluated), an archive that is not a zip or
// inflates past its bounds, a document type or entity declaration in any part it
// reads, more rows or columns than a table has, and a part named outside the archive.

#include "element_document.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace fj {

// The workbook's bytes; nothing, with *error, only when the zip cannot be made (no
// memory).
std::optional<QByteArray> DocumentToXlsx(const ElementDocument &document, QString *error = nullptr);

// The document the workbook describes. Nothing, with *error in one line naming the
// sheet, the row and the column where it can ("sheet Elements, row 5, column
// foreColor: ..."), otherwise what is wrong with the archive.
std::optional<ElementDocument> DocumentFromXlsx(QByteArrayView xlsx, QString *error);

// The limits the reader holds every workbook to.
struct XlsxLimits {
    static constexpr qint64 ArchiveBytes = 16 * 1024 * 1024;  // the zip itself
    static constexpr qint64 EntryCount = 4096;                // entries in the zip
    static constexpr qint64 PartBytes = 16 * 1024 * 1024;     // one part, inflated
    static constexpr qint64 TotalBytes = 48 * 1024 * 1024;    // every part read, inflated
    static constexpr qint64 Ratio = 200;                      // inflated : compressed, past RatioFloor
    static constexpr qint64 RatioFloor = 1024 * 1024;
    static constexpr qint64 SharedStrings = 200000;
    static constexpr int Columns = 64;  // a sheet may carry notes beside the table's columns
};

}  // namespace fj
