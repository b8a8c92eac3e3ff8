#pragma once

// File names as the system holds them: bytes, normally UTF-8. A name that is not
// valid UTF-8 still opens: each byte that does not decode is kept in the text as the
// code unit U+DC80..U+DCFF (a lone surrogate, which valid UTF-8 can never produce)
// and turned back into that byte when the name is used.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace fj {

// The text of a name given by the system (a command-line argument, a line of a list).
QString DecodePath(QByteArrayView bytes);

// The bytes to hand to the system for a name; DecodePath's inverse.
QByteArray EncodePath(const QString &path);

// The folder part of a path: what comes before its last slash, "/" for a name in the
// root, "." for a name without a slash (it lies in the current folder).
QByteArray FolderOf(const QByteArray &path);
QString FolderOf(const QString &path);

// The system's text for an error number (errno), in the user's language.
QString SystemReason(int error);

// True for the code units DecodePath uses for an undecodable byte.
constexpr bool IsEscapedByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

}  // namespace fj
