#pragma once

// Text from a file or the user, as a line shown to the user shows it: the invisible
// format characters, which would turn the rest of the line around (U+202E) or hide
// in it (zero-width characters, the line and paragraph separators), are marked by
// their code, "<U+202E>", so a file name or a symbol cannot pass itself off as
// another. Everything else stays as it is, line breaks included.

#include <QChar>
#include <QString>

namespace fj {

// The characters marked: Unicode's format characters (Cf) and the line and paragraph
// separators.
bool IsInvisibleFormat(QChar c);

// "<U+202E>" for U+202E.
QString FormatMark(QChar c);

QString WithFormatMarked(const QString &text);

}  // namespace fj
