/*
 * Writes headers and records as JSON text and reads them back with strict checks. The text is put
 * together directly, which keeps the keys in a fixed order where a QJsonObject would sort them.
 * For reading, ParseJsonChecked turns text into a document, and ReadHeaderJson and
 * ReadElementsJson set a JsonObjectReader on each object. The reader notes the keys taken from it
 * and keeps its first fault, so known keys must be taken before noneLeft() reports what remains.
 */
#include "table/forms/record_json.h"

#include "table/forms/json_check.h"

#include <QJsonArray>
#include <QJsonParseError>

#include <algorithm>
#include <vector>

namespace fj {

QByteArray JsonString(const QString &text)
{
    QByteArray out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // A character beyond the first plane is two UTF-16 units: encoded apart, each
        // half would come out as U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += QStringView(text).mid(i, 2).toUtf8();
            // Steps over the low half; the loop's own increment then moves past the pair.
            ++i;
            continue;
        }
        if (u == u'"' || u == u'\\')
            out += '\\', out += char(u);
        else if (u == u'\n')
            out += "\\n";
        else if (u == u'\r')
            out += "\\r";
        else if (u == u'\t')
            out += "\\t";
        else if (u < 0x20)
            out += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += QString(c).toUtf8();
    }
    return out + '"';
}

// Leaves out the braces so that ElementsJson can put the index in front of these members.
QByteArray RecordJsonMembers(const ElementRecord &r)
{
    QByteArray entries;
    for (int k = 1; k <= EntryCount; ++k)
        entries += (k > 1 ? ", " : "") + JsonString(r.entry(k));
    return "\"hidden\": " + QByteArray::number(r.hidden) + ", \"symbol\": " + JsonString(r.symbol)
        + ", \"foreColor\": " + QByteArray::number(r.foreColor) + ", \"backColor\": " + QByteArray::number(r.backColor)
        + ", \"quickInfo\": " + JsonString(r.quickInfo) + ", \"noInfo\": " + QByteArray::number(r.noInfo)
        + ", \"entries\": [" + entries + "]";
}

// Writes the password just as the header holds it; the JSON export has passed the document through
// WithDigest by then.
QByteArray HeaderJson(const FileHeaderRecord &h)
{
    return "{\"authorName\": " + JsonString(h.authorName) + ", \"dateText\": " + JsonString(h.dateText)
        + ", \"isProtected\": " + QByteArray::number(h.isProtected) + ", \"password\": " + JsonString(h.password)
        + "}";
}

QByteArray ElementsJson(const ElementDocument &document)
{
    QByteArray out = "[\n";
    // The last element gets no comma, as JSON allows none before the closing bracket.
    for (int i = 1; i <= CellCount; ++i)
        out += "{\"index\": " + QByteArray::number(i) + ", " + RecordJsonMembers(document.record(i)) + "}"
            + (i < CellCount ? ",\n" : "\n");
    return out + "]";
}

JsonObjectReader::JsonObjectReader(const QJsonObject &object, QString where)
    : m_object(object), m_where(std::move(where))
{
}

// On a missing key, a wrong type or an earlier fault, value keeps what it held.
bool JsonObjectReader::text(const QString &key, QString &value)
{
    const QJsonValue member = take(key);
    if (m_failed)
        return false;
    if (!member.isString())
        return fail(key, QStringLiteral("a string is expected"));
    value = member.toString();
    return true;
}

// Tests the type alone, so 1.5 gets through here; whether the number is whole and in range is for
// the caller to check.
bool JsonObjectReader::number(const QString &key, double &value)
{
    const QJsonValue member = take(key);
    if (m_failed)
        return false;
    if (!member.isDouble())
        return fail(key, QStringLiteral("a whole number is expected"));
    value = member.toDouble();
    return true;
}

// After a fault this does nothing more, so a chain of reads needs one test at its end. The empty
// value returned then looks like a null in the text, which is why text() and number() ask m_failed
// instead of looking at the value.
QJsonValue JsonObjectReader::take(const QString &key)
{
    if (m_failed)
        return {};
    if (!m_object.contains(key)) {
        fail(key, QStringLiteral("missing"));
        return {};
    }
    m_seen << key;
    return m_object.value(key);
}

// Also false when an earlier read failed, so it serves as the closing test for an object. Of
// several unknown keys the first in the object's key order is reported.
bool JsonObjectReader::noneLeft()
{
    for (const QString &key : m_object.keys())
        if (!m_failed && !m_seen.contains(key)) {
            // Named as the text wrote it, so that a key with a line break in it keeps the
            // fault on one line.
            const QByteArray written = JsonString(key);
            // Cuts off the two quotes that JsonString puts around the key.
            fail(QString::fromUtf8(written.sliced(1, written.size() - 2)), QStringLiteral("unknown key"));
        }
    return !m_failed;
}

// Puts the place in front: where "elements[12]", key "foreColor" and reason "missing" give
// "elements[12].foreColor: missing".
bool JsonObjectReader::fail(const QString &key, const QString &reason)
{
    return failWith(m_where + u'.' + key + QStringLiteral(": ") + reason);
}

// The first fault wins, since later ones may just follow from it. The false returned lets callers
// fail in one return statement.
bool JsonObjectReader::failWith(const QString &error)
{
    if (!m_failed)
        m_error = error;
    m_failed = true;
    return false;
}

namespace {

// Entries count from 1 in the record but from 0 in the array and in the message: a bad third entry
// is named "[2]". The entries before it are already stored by then.
bool ReadEntries(const QJsonValue &value, const QString &where, ElementRecord &record, QString *error)
{
    if (!value.isArray())
        return SetError(error, where + QStringLiteral(": an array of 8 strings is expected"));
    const QJsonArray entries = value.toArray();
    if (entries.size() != EntryCount)
        return SetError(error, where + QStringLiteral(": %1 entries, 8 expected").arg(entries.size()));
    for (int k = 1; k <= EntryCount; ++k) {
        if (!entries[k - 1].isString())
            return SetError(error, where + QStringLiteral("[%1]: a string is expected").arg(k - 1));
        record.entry(k) = entries[k - 1].toString();
    }
    return true;
}

// Turns a byte offset into a line and column counted from 1. In "{\n  x" offset 4 has one line
// feed before it, at 1, so the line is 2 and the column 4 - 2 + 1 = 3. On the first line
// lastIndexOf gives -1 and the column is offset + 1. Columns count bytes, so a character of
// several bytes counts more than once.
QString PlaceInText(const QByteArray &json, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    const QByteArrayView before(json.constData(), offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

}  // namespace

// Takes the record's own members but not the index: the caller must have taken that key already,
// or noneLeft() would report it as unknown.
bool ReadRecordMembers(JsonObjectReader &reader, ElementRecord &record)
{
    const bool ok = reader.integer(QStringLiteral("hidden"), record.hidden)
        && reader.text(QStringLiteral("symbol"), record.symbol)
        && reader.integer(QStringLiteral("foreColor"), record.foreColor)
        && reader.integer(QStringLiteral("backColor"), record.backColor)
        && reader.text(QStringLiteral("quickInfo"), record.quickInfo)
        && reader.integer(QStringLiteral("noInfo"), record.noInfo);
    if (!ok)
        return false;
    const QJsonValue entries = reader.take(QStringLiteral("entries"));
    if (!reader.noneLeft())
        return false;
    QString error;
    if (!ReadEntries(entries, reader.where() + QStringLiteral(".entries"), record, &error)) {
        // The text from ReadEntries already names its place, so it goes in through failWith();
        // fail() would put the place in front a second time.
        return reader.failWith(error);
    }
    return true;
}

bool ReadHeaderJson(const QJsonValue &value, FileHeaderRecord &header, QString *error)
{
    if (!value.isObject())
        return SetError(error, QStringLiteral("header: an object is expected"));
    JsonObjectReader reader(value.toObject(), QStringLiteral("header"));
    // The chain stops at the first fault, and the fields read before it stay changed in header.
    const bool ok = reader.text(QStringLiteral("authorName"), header.authorName)
        && reader.text(QStringLiteral("dateText"), header.dateText)
        && reader.integer(QStringLiteral("isProtected"), header.isProtected)
        && reader.text(QStringLiteral("password"), header.password) && reader.noneLeft();
    return ok || SetError(error, reader.error());
}

bool ReadElementsJson(const QJsonValue &value, ElementDocument &document, QString *error)
{
    if (!value.isArray() || value.toArray().size() != CellCount)
        return SetError(error, value.isArray()
                                   ? QStringLiteral("elements: %1 objects, 216 expected").arg(value.toArray().size())
                                   : QStringLiteral("elements: an array is expected"));
    // With exactly 216 objects, each index within 1..216 and none given twice, no cell can be
    // missing, so no separate test for gaps is needed.
    std::vector<bool> seen(CellCount, false);
    const QJsonArray array = value.toArray();
    for (int position = 0; position < CellCount; ++position) {
        const QString where = QStringLiteral("elements[%1]").arg(position);
        if (!array[position].isObject())
            return SetError(error, where + QStringLiteral(": an object is expected"));
        // Messages name the position in the array, counted from 0, while the index decides the
        // cell: elements[0] with index 5 fills record 5.
        JsonObjectReader reader(array[position].toObject(), where);
        int index = 0;
        if (!reader.integer(QStringLiteral("index"), index))
            return SetError(error, reader.error());
        if (index < 1 || index > CellCount)
            return SetError(error, where + QStringLiteral(".index: %1 is not a cell (1..216)").arg(index));
        if (seen[index - 1])
            return SetError(error, where + QStringLiteral(".index: cell %1 is given twice").arg(index));
        seen[index - 1] = true;
        if (!ReadRecordMembers(reader, document.record(index)))
            return SetError(error, reader.error());
    }
    return true;
}

std::optional<QJsonDocument> ParseJsonChecked(const QByteArray &json, QString *error)
{
    if (const std::optional<JsonFault> fault = CheckJsonShape(json)) {
        SetError(error, PlaceInText(json, fault->offset) + QStringLiteral(": ") + fault->reason);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    // A syntax error leaves a null document; its offset goes through the same PlaceInText as a
    // shape fault, so both kinds of message read alike.
    if (parsed.isNull()) {
        SetError(error, PlaceInText(json, parseError.offset) + QStringLiteral(": ") + parseError.errorString());
        return std::nullopt;
    }
    return parsed;
}

}  // namespace fj
