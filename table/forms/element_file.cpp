/*
 * Decodes the bytes of an FJD file into a new document and says where and why it stopped when they
 * do not fit the format. DecodeElementFile checks the magic text, reads both header copies, asks
 * the password gate and only then reads the elements. Each record gets its own RecordReader, which
 * moves through the fields in stored order, so the order of the calls is the file format.
 * ReadElementFile puts the disk access in front and corrects the file size afterwards.
 */
#include "table/forms/element_file.h"

#include "cp1252.h"
#include "file_access.h"
#include "native_path.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace fj {

namespace {

// Records count from 1: record 1 starts at byte 0, record 4, the first element, at byte 657.
constexpr qsizetype RecordStart(int record) { return qsizetype(record - 1) * RecordLength; }

// Reads the fields of one record front to back and refuses to read past the end of
// the record or of the file. The first refusal is kept as the fault.
class RecordReader {
public:
    // m_end is the end of the record or of the file, whichever comes first. A file that ends
    // inside the padding of its last record therefore still reads, as no field reaches past m_end.
    RecordReader(QByteArrayView file, int record)
        : m_file(file), m_record(record), m_pos(RecordStart(record)),
          m_end(std::min<qsizetype>(RecordStart(record) + RecordLength, file.size()))
    {
    }

    // `part` names a piece of the field in a fault: " length", " tag".
    bool int16(QStringView field, qint16 &value, QStringView part = {})
    {
        // take() has already moved m_pos past the field when it succeeds, so the value lies just
        // behind m_pos. The same holds in int32() and text().
        if (!take(field, part, 2))
            return false;
        value = qFromLittleEndian<qint16>(m_file.data() + m_pos - 2);
        return true;
    }

    bool int32(QStringView field, qint32 &value)
    {
        if (!take(field, {}, 4))
            return false;
        value = qFromLittleEndian<qint32>(m_file.data() + m_pos - 4);
        return true;
    }

    bool text(QStringView field, QString &value)
    {
        qint16 count = 0;
        if (!int16(field, count, u" length"))
            return false;
        // The count is unsigned in the file. Bytes FF FF mean 65535, which take() refuses; read as
        // -1 they would pass its check and move m_pos backwards.
        const qsizetype bytes = quint16(count);
        if (!take(field, {}, bytes))
            return false;
        value = FromCp1252(m_file.sliced(m_pos - bytes, bytes));
        return true;
    }

    // Tag 8: a text follows; tag 0: no value, read as the empty text.
    bool taggedText(QStringView field, QString &value)
    {
        qint16 tag = 0;
        if (!int16(field, tag, u" tag"))
            return false;
        if (tag == 0) {
            value.clear();
            return true;
        }
        if (tag != 8)
            return refuse(field, u" tag", m_pos - 2,
                          QStringLiteral("tag %1 is neither 0 nor 8").arg(tag));
        return text(field, value);
    }

    const ReadFault &fault() const { return m_fault; }

private:
    bool take(QStringView field, QStringView part, qsizetype bytes)
    {
        // m_pos stays where it is on a refusal, so the fault gives the offset at which the missing
        // bytes should have started.
        if (m_pos + bytes > m_end)
            return overrun(field, part, bytes);
        m_pos += bytes;
        return true;
    }

    // Kept out of take(), which runs for every field of every record.
    Q_DECL_COLD_FUNCTION bool overrun(QStringView field, QStringView part, qsizetype bytes)
    {
        // Tells a file that is cut short from a count that is too large for its record: the first
        // is reported as bytes left in the file, the second as bytes left in the record.
        const bool pastFile = m_end < RecordStart(m_record) + RecordLength && m_pos + bytes > m_file.size();
        return refuse(field, part, m_pos,
                      QStringLiteral("%1 byte(s) needed, %2 left in the %3")
                          .arg(bytes)
                          .arg(std::max<qsizetype>(0, m_end - m_pos))
                          .arg(pastFile ? QStringLiteral("file") : QStringLiteral("record")));
    }

    bool refuse(QStringView field, QStringView part, qsizetype offset, const QString &reason)
    {
        m_fault = ReadFault{m_record, field.toString() + part.toString(), offset, reason};
        return false;
    }

    QByteArrayView m_file;
    int m_record;
    qsizetype m_pos;
    qsizetype m_end;
    ReadFault m_fault;
};

bool HasMagic(QByteArrayView file)
{
    // Without the zero byte that ends the array, which the file does not store: 38 bytes.
    constexpr qsizetype magicLength = sizeof(FileMagic) - 1;
    // A whole record must be there, which also keeps the reads below within the bytes given.
    if (file.size() < RecordLength)
        return false;
    return qFromLittleEndian<qint16>(file.data()) == 8 && qFromLittleEndian<qint16>(file.data() + 2) == magicLength
        && std::memcmp(file.data() + 4, FileMagic, magicLength) == 0;
}

bool DecodeHeader(QByteArrayView file, int record, FileHeaderRecord &header, ReadFault &fault)
{
    RecordReader reader(file, record);
    // The && stops at the first field that fails. Reading on would start from the wrong byte and
    // replace the fault with a later one. The fields read before it stay set in header, so a
    // caller must drop it on false.
    const bool ok = reader.text(QStringLiteral("authorName"), header.authorName)
        && reader.text(QStringLiteral("dateText"), header.dateText)
        && reader.int16(QStringLiteral("isProtected"), header.isProtected)
        && reader.text(QStringLiteral("password"), header.password);
    if (!ok)
        fault = reader.fault();
    return ok;
}

bool DecodeElement(QByteArrayView file, int record, ElementRecord &element, ReadFault &fault)
{
    RecordReader reader(file, record);
    bool ok = reader.int16(QStringLiteral("hidden"), element.hidden)
        && reader.taggedText(QStringLiteral("symbol"), element.symbol)
        && reader.int32(QStringLiteral("foreColor"), element.foreColor)
        && reader.int32(QStringLiteral("backColor"), element.backColor)
        && reader.text(QStringLiteral("quickInfo"), element.quickInfo)
        && reader.int16(QStringLiteral("noInfo"), element.noInfo);
    // ok is part of the loop's condition, so the entries are not tried after a fault in the fields
    // above or in an earlier entry.
    for (int k = 1; ok && k <= EntryCount; ++k)
        ok = reader.text(EntryFields[k - 1], element.entry(k));
    if (!ok)
        fault = reader.fault();
    return ok;
}

// Compares the decoded fields, not the raw bytes: a difference in the padding behind the password
// does not count.
QStringList HeaderDifferences(const FileHeaderRecord &first, const FileHeaderRecord &second)
{
    QStringList fields;
    if (first.authorName != second.authorName)
        fields << QStringLiteral("authorName");
    if (first.dateText != second.dateText)
        fields << QStringLiteral("dateText");
    if (first.isProtected != second.isProtected)
        fields << QStringLiteral("isProtected");
    if (first.password != second.password)
        fields << QStringLiteral("password");
    return fields;
}

// Builds a fresh outcome, so that a half-decoded document never leaves with a failure. What a
// caller still needs, such as the file size, must be set again.
ReadOutcome Failed(ReadResult result, ReadFault fault = {})
{
    ReadOutcome outcome;
    outcome.result = result;
    outcome.fault = std::move(fault);
    return outcome;
}

}  // namespace

QString ReadFault::describe() const
{
    // Record 0 means the file was not read, so there is no place to name. Otherwise a bad tag in
    // the first element reads "record 4 (element 1), field symbol tag at byte 659: tag 3 is
    // neither 0 nor 8".
    if (record == 0)
        return reason;
    QString where = QStringLiteral("record %1").arg(record);
    if (record == 1)
        where += QStringLiteral(" (magic)");
    else if (record <= 3)
        where += QStringLiteral(" (header copy %1)").arg(record - 1);
    else
        where += QStringLiteral(" (element %1)").arg(record - 3);
    if (!field.isEmpty())
        where += QStringLiteral(", field %1").arg(field);
    if (offset >= 0)
        where += QStringLiteral(" at byte %1").arg(offset);
    return where + QStringLiteral(": ") + reason;
}

QString ReadOddities(const ReadOutcome &outcome)
{
    QStringList oddities;
    if (!outcome.headerDifferences.isEmpty())
        oddities << QStringLiteral("header copies 1 and 2 differ in ") + outcome.headerDifferences.join(QStringLiteral(", "));
    if (outcome.fileSize > FileLength)
        oddities << QStringLiteral("%1 byte(s) after the last record, at byte %2").arg(outcome.fileSize - FileLength).arg(FileLength);
    return oddities.join(QStringLiteral("; "));
}

ReadOutcome DecodeElementFile(QByteArrayView bytes, const PasswordGate &gate)
{
    // The size is kept before the cut to FileLength, since ReadOddities finds bytes after the last
    // record by it.
    const qsizetype given = bytes.size();
    bytes = bytes.first(std::min<qsizetype>(bytes.size(), FileLength));
    if (!HasMagic(bytes)) {
        const QString reason = bytes.size() < RecordLength
            ? QStringLiteral("the file has %1 byte(s), less than one record").arg(bytes.size())
            : QStringLiteral("the magic text is missing");
        return Failed(ReadResult::NoHeader, ReadFault{1, QStringLiteral("magic"), 0, reason});
    }

    ReadFault fault;
    FileHeaderRecord firstCopy;
    ReadOutcome outcome;
    outcome.fileSize = given;
    FileHeaderRecord &header = outcome.document.header;
    // The document keeps the second copy, record 3; the first serves the comparison and the gate.
    // Both must decode, even when only one is damaged.
    if (!DecodeHeader(bytes, 2, firstCopy, fault) || !DecodeHeader(bytes, 3, header, fault))
        return Failed(ReadResult::BadFormat, fault);
    outcome.headerDifferences = HeaderDifferences(firstCopy, header);
    // The writer gives both copies the same fields. A file whose copies differ is asked
    // for a password when either copy says protected, so that clearing one copy's flag
    // opens nothing.
    if (gate && (firstCopy.isProtected != 0 || header.isProtected != 0)
        && !gate(firstCopy.isProtected != 0 ? firstCopy.password : header.password)) {
        // The refused outcome carries the oddities but neither header nor elements.
        ReadOutcome refused = Failed(ReadResult::Refused);
        refused.headerDifferences = outcome.headerDifferences;
        refused.fileSize = outcome.fileSize;
        return refused;
    }
    for (int i = 1; i <= CellCount; ++i)
        if (!DecodeElement(bytes, i + 3, outcome.document.record(i), fault))
            return Failed(ReadResult::BadFormat, fault);
    outcome.result = ReadResult::Loaded;
    return outcome;
}

std::optional<QByteArray> ReadFileHead(const QString &path, QString *error)
{
    FileRead read = ReadRegularFile(path, {.bound = FileLength, .overBound = OverBound::ReadHead});
    if (!read.bytes && error)
        *error = read.fault.describe();
    // A member is not moved by a plain return, hence the std::move.
    return std::move(read.bytes);
}

ReadOutcome ReadElementFile(const QString &path, const PasswordGate &gate)
{
    FileRead read = ReadRegularFile(path, {.bound = FileLength, .overBound = OverBound::ReadHead});
    if (!read.bytes) {
        ReadOutcome outcome = Failed(ReadResult::NotOpened, ReadFault{0, {}, -1, read.fault.describe()});
        outcome.fileFault = read.fault;
        return outcome;
    }
    ReadOutcome outcome = DecodeElementFile(*read.bytes, gate);
    // The decoder saw at most FileLength bytes and cannot know of more, so the size the file
    // system gave replaces its count. The larger of the two is taken, so the size is never below
    // what was read.
    outcome.fileSize = std::max<qint64>(read.fileSize, read.bytes->size());
    return outcome;
}

QString ReadMessage(ReadResult result)
{
    switch (result) {
    case ReadResult::NoHeader:
        return QCoreApplication::translate("fj::ElementFile", "This file does not have the FJDv1.0 header");
    case ReadResult::BadFormat:
        return QCoreApplication::translate("fj::ElementFile", "This file does not have the FJDv1.0 format");
    // These results are listed instead of left to a default, so that a compiler can warn when a
    // new one is added without a decision here.
    case ReadResult::Loaded:
    case ReadResult::NotOpened:
    case ReadResult::Refused:
        break;
    }
    return QString();
}

}  // namespace fj
