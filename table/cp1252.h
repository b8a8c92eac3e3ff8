#pragma once

// Code page 1252, both ways, so that reading then writing gives back every byte.
// The five byte values the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 controls of the same number and back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace fj {

QString FromCp1252(QByteArrayView bytes);

// The bytes of the text, or nothing when a character has no byte in the code page;
// then *badPosition (if given) is the index of the first such character in the text.
std::optional<QByteArray> ToCp1252(QStringView text, qsizetype *badPosition = nullptr);

}  // namespace fj
