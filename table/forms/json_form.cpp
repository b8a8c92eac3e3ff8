#include "table/forms/json_form.h"

#include "table/forms/document_fields.h"
#include "table/forms/json_check.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace fj {

namespace {

// JSON string with the escapes the grammar requires; everything else as UTF-8.
QByteArray Quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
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

QByteArray Element(int index, const ElementRecord &r)
{
    QByteArray entries;
    for (int k = 1; k <= EntryCount; ++k)
        entries += (k > 1 ? ", " : "") + Quoted(r.entry(k));
    return "{\"index\": " + QByteArray::number(index) + ", \"hidden\": " + QByteArray::number(r.hidden)
        + ", \"symbol\": " + Quoted(r.symbol) + ", \"foreColor\": " + QByteArray::number(r.foreColor)
        + ", \"backColor\": " + QByteArray::number(r.backColor) + ", \"quickInfo\": " + Quoted(r.quickInfo)
        + ", \"noInfo\": " + QByteArray::number(r.noInfo) + ", \"entries\": [" + entries + "]}";
}

// Reads the members of one JSON object, each at most once, and names the place of
// the first fault.
class ObjectReader {
public:
    ObjectReader(const QJsonObject &object, QString where) : m_object(object), m_where(std::move(where)) {}

    bool text(const QString &key, QString &value)
    {
        const QJsonValue member = take(key);
        if (m_failed)
            return false;
        if (!member.isString())
            return fail(key, QStringLiteral("a string is expected"));
        value = member.toString();
        return true;
    }

    template <typename Int>
    bool integer(const QString &key, Int &value)
    {
        const QJsonValue member = take(key);
        if (m_failed)
            return false;
        if (!member.isDouble())
            return fail(key, QStringLiteral("a whole number is expected"));
        const std::optional<Int> checked = CheckedInteger<Int>(member.toDouble());
        if (!checked)
            return fail(key, OutOfRange<Int>(member.toDouble()));
        value = *checked;
        return true;
    }

    QJsonValue take(const QString &key)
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

    // True when every member of the object has been read.
    bool noneLeft()
    {
        for (const QString &key : m_object.keys())
            if (!m_failed && !m_seen.contains(key))
                fail(key, QStringLiteral("unknown key"));
        return !m_failed;
    }

    bool fail(const QString &key, const QString &reason)
    {
        if (!m_failed)
            m_error = m_where + u'.' + key + QStringLiteral(": ") + reason;
        m_failed = true;
        return false;
    }

    const QString &error() const { return m_error; }

private:
    QJsonObject m_object;
    QString m_where;
    QStringList m_seen;
    bool m_failed = false;
    QString m_error;
};

bool ReadHeader(const QJsonValue &value, FileHeaderRecord &header, QString *error)
{
    if (!value.isObject())
        return SetError(error, QStringLiteral("header: an object is expected"));
    ObjectReader reader(value.toObject(), QStringLiteral("header"));
    const bool ok = reader.text(QStringLiteral("authorName"), header.authorName)
        && reader.text(QStringLiteral("dateText"), header.dateText)
        && reader.integer(QStringLiteral("isProtected"), header.isProtected)
        && reader.text(QStringLiteral("password"), header.password) && reader.noneLeft();
    return ok || SetError(error, reader.error());
}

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

bool ReadElement(const QJsonValue &value, int position, ElementDocument &document, std::vector<bool> &seen,
                 QString *error)
{
    const QString where = QStringLiteral("elements[%1]").arg(position);
    if (!value.isObject())
        return SetError(error, where + QStringLiteral(": an object is expected"));
    ObjectReader reader(value.toObject(), where);
    int index = 0;
    if (!reader.integer(QStringLiteral("index"), index))
        return SetError(error, reader.error());
    if (index < 1 || index > CellCount)
        return SetError(error, where + QStringLiteral(".index: %1 is not a cell (1..216)").arg(index));
    if (seen[index - 1])
        return SetError(error, where + QStringLiteral(".index: cell %1 is given twice").arg(index));
    seen[index - 1] = true;
    ElementRecord &record = document.record(index);
    const bool ok = reader.integer(QStringLiteral("hidden"), record.hidden)
        && reader.text(QStringLiteral("symbol"), record.symbol)
        && reader.integer(QStringLiteral("foreColor"), record.foreColor)
        && reader.integer(QStringLiteral("backColor"), record.backColor)
        && reader.text(QStringLiteral("quickInfo"), record.quickInfo)
        && reader.integer(QStringLiteral("noInfo"), record.noInfo);
    if (!ok)
        return SetError(error, reader.error());
    const QJsonValue entries = reader.take(QStringLiteral("entries"));
    if (!reader.noneLeft())
        return SetError(error, reader.error());
    return ReadEntries(entries, where + QStringLiteral(".entries"), record, error);
}

QString PlaceInText(const QByteArray &json, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    const QByteArrayView before(json.constData(), offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

}  // namespace

QByteArray DocumentToJson(const ElementDocument &document)
{
    const FileHeaderRecord &h = document.header;
    QByteArray out = "{\"header\": {\"authorName\": " + Quoted(h.authorName) + ", \"dateText\": " + Quoted(h.dateText)
        + ", \"isProtected\": " + QByteArray::number(h.isProtected) + ", \"password\": " + Quoted(h.password)
        + "},\n\"elements\": [\n";
    for (int i = 1; i <= CellCount; ++i)
        out += Element(i, document.record(i)) + (i < CellCount ? ",\n" : "\n");
    return out + "]}\n";
}

std::optional<ElementDocument> DocumentFromJson(const QByteArray &json, QString *error)
{
    if (const std::optional<JsonFault> fault = CheckJsonShape(json)) {
        SetError(error, PlaceInText(json, fault->offset) + QStringLiteral(": ") + fault->reason);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parsed.isNull()) {
        SetError(error, PlaceInText(json, parseError.offset) + QStringLiteral(": ") + parseError.errorString());
        return std::nullopt;
    }
    if (!parsed.isObject()) {
        SetError(error, QStringLiteral("the document must be an object with \"header\" and \"elements\""));
        return std::nullopt;
    }
    ObjectReader top(parsed.object(), QStringLiteral("document"));
    const QJsonValue header = top.take(QStringLiteral("header"));
    const QJsonValue elements = top.take(QStringLiteral("elements"));
    if (!top.noneLeft()) {
        SetError(error, top.error());
        return std::nullopt;
    }
    ElementDocument document;
    if (!ReadHeader(header, document.header, error))
        return std::nullopt;
    if (!elements.isArray() || elements.toArray().size() != CellCount) {
        SetError(error, elements.isArray() ? QStringLiteral("elements: %1 objects, 216 expected").arg(elements.toArray().size())
                                           : QStringLiteral("elements: an array is expected"));
        return std::nullopt;
    }
    std::vector<bool> seen(CellCount, false);
    const QJsonArray array = elements.toArray();
    for (int position = 0; position < CellCount; ++position)
        if (!ReadElement(array[position], position, document, seen, error))
            return std::nullopt;
    return document;
}

}  // namespace fj
