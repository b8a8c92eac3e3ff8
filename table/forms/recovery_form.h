#pragma once

// The recovery file: the table exactly as the editor had it (also texts a save would
// refuse, so nothing the user typed is lost), its file name, the identity of that
// file as the editing began, and when the last change was made. A first line names
// the form and its version; JSON follows, the records in the forms' one mapping:
//   forjeta recovery 2
//   {"changed": 1767225600000, "hasFileName": true, "fileName": "/home/ada/t.fjd",
//    "file": {"size": 47961, "modified": "1767225000123456789", "digest": "9f86d0..."},
//    "header": {...}, "elements": [...]}
// "changed" is in milliseconds since 1970 (UTC); "modified", in nanoseconds, is a
// string, as JSON numbers do not hold it exactly; "digest" is SHA-256 in hex, empty
// for a table without a file.

#include "element_document.h"
#include "table/file_access.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace fj {

struct RecoveredTable {
    ElementDocument document;
    QString fileName;           // where Save File writes while hasFileName is set
    bool hasFileName = false;
    FileIdentity fileIdentity;  // the file as the editing began; not known for a new table
    QDateTime changed;          // when the last change was made

    bool operator==(const RecoveredTable &) const = default;
};

QByteArray EncodeRecovery(const RecoveredTable &table);

// Nothing, with *error naming the place, when the bytes are not a whole recovery file.
std::optional<RecoveredTable> DecodeRecovery(QByteArrayView bytes, QString *error = nullptr);

}  // namespace fj
