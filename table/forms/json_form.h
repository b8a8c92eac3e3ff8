#pragma once

// A document as JSON, for reading and editing with other tools:
//   {"header": {"authorName": "", "dateText": "", "isProtected": 0, "password": ""},
//    "elements": [{"index": 1, "hidden": 0, "symbol": "", "foreColor": 8,
//                  "backColor": 12632256, "quickInfo": "", "noInfo": 0,
//                  "entries": ["", "", "", "", "", "", "", ""]}, ... 216 objects]}
// Keys come in this order, one element per line. Texts are Unicode strings; the
// integers are the stored signed values. The password is the stored form (empty or
// a digest), never anything else.

#include "element_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace fj {

QByteArray DocumentToJson(const ElementDocument &document);

// The document the JSON describes. Nothing, with *error naming the place ("elements[12]
// .foreColor: ..." or "line 3, column 8: ..."), when the text is not JSON, a key is
// missing, unknown or of the wrong type, an integer is not whole or out of its range,
// an index is missing or given twice, or there are not 216 elements or 8 entries.
// Elements may come in any order; their index says where they go.
std::optional<ElementDocument> DocumentFromJson(const QByteArray &json, QString *error);

}  // namespace fj
