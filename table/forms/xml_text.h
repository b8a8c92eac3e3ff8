#pragma once

// Texts from a table on their way into an SVG picture. A table's texts may hold any
// character, control characters and markup included; XML holds neither raw.

#include "element_document.h"

#include <QString>

namespace fj {

// The text with every character XML cannot hold (control characters other than tab
// and line ends, U+FFFE, U+FFFF, a lone surrogate) replaced by U+FFFD.
QString XmlSafe(const QString &text);

// XmlSafe, then & < > " and the carriage return written as references: for text
// placed in XML by hand.
QString XmlEscaped(const QString &text);

// The document with XmlSafe applied to every text that is drawn.
ElementDocument XmlSafeDocument(ElementDocument document);

}  // namespace fj
