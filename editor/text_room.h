#pragma once

// The room left for texts, as the file counts it: an element record holds 185 bytes
// of texts (symbol, quick info and the eight entries together), the header 211 (the
// maker's name, the date and the password's stored form). Each character the file
// can hold is one byte of code page 1252.

#include "element_document.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace fj {

struct TextRoom {
    int used = 0;
    int room = 0;
    bool over() const { return used > room; }
};

// Bytes the text takes in a file; a character the file cannot hold counts one.
int StoredBytes(QStringView text);

// The first character of the text that an FJD file cannot hold, if any.
std::optional<QChar> UnstorableCharacter(QStringView text);

// The texts of an element as the document holds them, placeholders included where
// they are stored.
TextRoom ElementRoom(const ElementRecord &record);

// The header's texts; typedPassword: a password typed since the last save, which a
// save stores as its digest (none when empty).
TextRoom HeaderRoom(const FileHeaderRecord &header, const std::optional<QString> &typedPassword);

}  // namespace fj
