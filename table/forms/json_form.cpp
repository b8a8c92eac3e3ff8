/*
 * Joins the header and the elements into one JSON text and reads such a text back. Reading goes
 * from the checked parse to the top-level keys, then the header, then the elements. The first
 * failure sets the error and returns nothing, so a half-filled document stays inside.
 */
#include "table/forms/json_form.h"

#include "table/forms/document_fields.h"
#include "table/forms/record_json.h"

namespace fj {

QByteArray DocumentToJson(const ElementDocument &document)
{
    return "{\"header\": " + HeaderJson(document.header) + ",\n\"elements\": " + ElementsJson(document) + "}\n";
}

std::optional<ElementDocument> DocumentFromJson(const QByteArray &json, QString *error)
{
    const std::optional<QJsonDocument> parsed = ParseJsonChecked(json, error);
    if (!parsed)
        return std::nullopt;
    if (!parsed->isObject()) {
        SetError(error, QStringLiteral("the document must be an object with \"header\" and \"elements\""));
        return std::nullopt;
    }
    JsonObjectReader top(parsed->object(), QStringLiteral("document"));
    const QJsonValue header = top.take(QStringLiteral("header"));
    const QJsonValue elements = top.take(QStringLiteral("elements"));
    // Covers both takes above as well: a missing key has already marked the reader as failed.
    if (!top.noneLeft()) {
        SetError(error, top.error());
        return std::nullopt;
    }
    ElementDocument document;
    if (!ReadHeaderJson(header, document.header, error) || !ReadElementsJson(elements, document, error))
        return std::nullopt;
    return document;
}

}  // namespace fj
