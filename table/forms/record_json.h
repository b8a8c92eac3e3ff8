#pragma once

// The one mapping of a table's records to JSON and back, shared by every form that
// carries records as JSON (the document form, the clipboard's own type, the recovery
// file). A record is written as these members, in this order:
//   "hidden": 0, "symbol": "", "foreColor": 8, "backColor": 12632256, "quickInfo": "",
//   "noInfo": 0, "entries": ["", "", "", "", "", "", "", ""]
// and the header as the object
//   {"authorName": "", "dateText": "", "isProtected": 0, "password": ""}
// Texts are Unicode strings; the integers are the stored signed values. Reading is
// strict: a key missing, unknown, given twice or of the wrong type, an integer that is
// not whole or does not fit its stored width, or not 8 entries, is a fault that names
// its place ("elements[12].foreColor: ...").

#include "element_document.h"
#include "table/forms/document_fields.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace fj {

// A JSON string: the escapes the grammar requires, everything else as UTF-8.
QByteArray JsonString(const QString &text);

// The record's members, without the braces, for an object that may carry more.
QByteArray RecordJsonMembers(const ElementRecord &record);

// The header as one object.
QByteArray HeaderJson(const FileHeaderRecord &header);

// The 216 records as an array of objects, one a line, each with its "index" first:
//   [\n{"index": 1, "hidden": 0, ...},\n...\n]
QByteArray ElementsJson(const ElementDocument &document);

// Reads the members of one JSON object, each at most once, and keeps the place of the
// first fault.
class JsonObjectReader {
public:
    JsonObjectReader(const QJsonObject &object, QString where);

    bool text(const QString &key, QString &value);
    // A whole number that fits Int and lies within [low, high].
    template <typename Int>
    bool integer(const QString &key, Int &value)
    {
        return integer(key, value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    }
    template <typename Int>
    bool integer(const QString &key, Int &value, Int low, Int high)
    {
        double number = 0;
        if (!this->number(key, number))
            return false;
        const std::optional<Int> checked = CheckedInteger<Int>(number);
        if (!checked)
            return fail(key, OutOfRange<Int>(number));
        if (*checked < low || *checked > high)
            return fail(key, QStringLiteral("%1 is out of range (%2..%3)").arg(*checked).arg(low).arg(high));
        value = *checked;
        return true;
    }
    // The member itself; a missing one is a fault.
    QJsonValue take(const QString &key);
    // True when every member of the object has been read; an unknown one is a fault.
    bool noneLeft();
    bool fail(const QString &key, const QString &reason);
    // A fault worded in full by the caller (a place inside a member).
    bool failWith(const QString &error);

    bool failed() const { return m_failed; }
    const QString &error() const { return m_error; }
    const QString &where() const { return m_where; }

private:
    bool number(const QString &key, double &value);

    QJsonObject m_object;
    QString m_where;
    QStringList m_seen;
    bool m_failed = false;
    QString m_error;
};

// Reads the record's members (not "index" or any other member the caller's object
// carries) into the record.
bool ReadRecordMembers(JsonObjectReader &reader, ElementRecord &record);

bool ReadHeaderJson(const QJsonValue &value, FileHeaderRecord &header, QString *error);

// Reads ElementsJson's array: 216 objects in any order, each index 1..216 once.
bool ReadElementsJson(const QJsonValue &value, ElementDocument &document, QString *error);

// The parsed text, after the shape checks of json_check.h. Nothing, with *error
// naming the place ("line 3, column 8: ..."), for text that is not JSON or that
// nests, repeats a key or holds more than a table could.
std::optional<QJsonDocument> ParseJsonChecked(const QByteArray &json, QString *error);

}  // namespace fj
