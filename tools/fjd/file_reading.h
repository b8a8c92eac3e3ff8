#pragma once

// Reading a table for a subcommand, with the reader's precise fault in words.

#include "table/forms/element_file.h"

#include <QString>

#include <optional>

namespace fj {

// What is wrong with a read, in one line: "not an FJD file: record 1 (magic) ...",
// "damaged: record 102 (element 99), field entry 3 at byte 22458: ...",
// "cannot be read: No such file or directory". Empty for Loaded.
QString ReadProblem(const ReadOutcome &outcome);

// Reads the table without asking for any password (protection guards editing only).
// Nothing, with *problem set, when the read fails.
std::optional<ElementDocument> ReadTable(const QString &path, QString *problem);

}  // namespace fj
