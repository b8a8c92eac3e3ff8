/*
 * Turns a RecoveredTable into the bytes of a recovery file and back. Encoding puts a fixed first
 * line before one JSON object; decoding checks that line, parses the rest, takes the top-level
 * members through one JsonObjectReader and then passes the nested values to the readers of the
 * identity, the header and the records. Decoding ends at a fault, with no table returned, so a
 * caller gets a whole table or nothing.
 */
#include "table/forms/recovery_form.h"

#include "table/forms/record_json.h"

#include <QJsonObject>

namespace fj {

namespace {

// Compared byte for byte, line feed included, so a file with another version number is turned away
// before its JSON is parsed.
constexpr QByteArrayView Magic("forjeta recovery 2\n");

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool ReadIdentity(const QJsonValue &value, FileIdentity &identity, QString *error)
{
    if (!value.isObject())
        return Fail(error, QStringLiteral("file: an object is expected"));
    JsonObjectReader reader(value.toObject(), QStringLiteral("file"));
    QString modified;
    QString digest;
    // JSON numbers arrive as doubles, which hold each whole number up to 2^53, hence the upper
    // bound of the size. The chain stops at the first fault, which is the one passed on.
    if (!reader.integer(QStringLiteral("size"), identity.size, qint64(0), qint64(1) << 53)
        || !reader.text(QStringLiteral("modified"), modified) || !reader.text(QStringLiteral("digest"), digest)
        || !reader.noneLeft())
        return Fail(error, reader.error());
    bool whole = false;
    identity.modified = modified.toLongLong(&whole);
    if (!whole)
        return Fail(error, QStringLiteral("file.modified: a whole number is expected"));
    const QByteArray hex = digest.toLatin1();
    identity.digest = QByteArray::fromHex(hex);
    // fromHex skips characters that are not hexadecimal digits, so the bytes are written out again
    // and compared: "9fzz" decodes to one byte, gives "9f" and is refused. An empty text passes
    // and leaves an empty digest.
    if (digest.size() % 2 != 0 || identity.digest.toHex() != hex.toLower())
        return Fail(error, QStringLiteral("file.digest: hexadecimal digits are expected"));
    return true;
}

}  // namespace

QByteArray EncodeRecovery(const RecoveredTable &table)
{
    const FileIdentity &file = table.fileIdentity;
    return Magic.toByteArray() + "{\"changed\": " + QByteArray::number(table.changed.toMSecsSinceEpoch())
        + ", \"hasFileName\": " + (table.hasFileName ? "true" : "false") + ", \"fileName\": "
        + JsonString(table.fileName) + ",\n\"file\": {\"size\": " + QByteArray::number(file.size)
        + ", \"modified\": \"" + QByteArray::number(file.modified) + "\", \"digest\": \"" + file.digest.toHex()
        + "\"},\n\"header\": " + HeaderJson(table.document.header) + ",\n\"elements\": "
        + ElementsJson(table.document) + "}\n";
}

std::optional<RecoveredTable> DecodeRecovery(QByteArrayView bytes, QString *error)
{
    if (!bytes.startsWith(Magic)) {
        Fail(error, QStringLiteral("not a recovery file of this version"));
        return std::nullopt;
    }
    const std::optional<QJsonDocument> parsed = ParseJsonChecked(bytes.sliced(Magic.size()).toByteArray(), error);
    if (!parsed)
        return std::nullopt;
    if (!parsed->isObject()) {
        Fail(error, QStringLiteral("an object is expected"));
        return std::nullopt;
    }
    JsonObjectReader top(parsed->object(), QStringLiteral("recovery"));
    RecoveredTable table;
    qint64 changed = 0;
    const bool ok = top.integer(QStringLiteral("changed"), changed, qint64(-(qint64(1) << 53)), qint64(1) << 53);
    const QJsonValue named = ok ? top.take(QStringLiteral("hasFileName")) : QJsonValue();
    if (!ok || top.failed() || !top.text(QStringLiteral("fileName"), table.fileName)) {
        Fail(error, top.error());
        return std::nullopt;
    }
    // A missing member has already been reported above; this catches one that is there with
    // another type, such as 1 or "true".
    if (!named.isBool()) {
        Fail(error, QStringLiteral("recovery.hasFileName: true or false is expected"));
        return std::nullopt;
    }
    table.hasFileName = named.toBool();
    table.changed = QDateTime::fromMSecsSinceEpoch(changed);
    const QJsonValue file = top.take(QStringLiteral("file"));
    const QJsonValue header = top.take(QStringLiteral("header"));
    const QJsonValue elements = top.take(QStringLiteral("elements"));
    // Has to follow the last take, as members not yet read would count as unknown.
    if (!top.noneLeft()) {
        Fail(error, top.error());
        return std::nullopt;
    }
    if (!ReadIdentity(file, table.fileIdentity, error) || !ReadHeaderJson(header, table.document.header, error)
        || !ReadElementsJson(elements, table.document, error))
        return std::nullopt;
    return table;
}

}  // namespace fj
