// Encoding a document into the 219 records of an FJD file, and putting it on disk.

#include "table/forms/element_file.h"

#include "cp1252.h"
#include "save_file.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace fj {

namespace {

// The whole character at the position: a pair of surrogates is one character.
char32_t CodePointAt(const QString &text, qsizetype at)
{
    const char16_t unit = text.at(at).unicode();
    // A high surrogate at the very end, or one without its low half, is given back as it stands.
    // The pair D83D DE00 gives U+1F600.
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && QChar::isLowSurrogate(text.at(at + 1).unicode()))
        return QChar::surrogateToUcs4(unit, text.at(at + 1).unicode());
    return unit;
}

// Builds one record. Texts are converted first; the record is checked against its
// length once all fields are in.
class RecordWriter {
public:
    // Element 0 stands for the header and the magic record. The symbol is not written by this; it
    // only goes into a fault, to name the element by.
    RecordWriter(int element, WriteFault *fault, QString symbol = {})
        : m_element(element), m_fault(fault), m_symbol(std::move(symbol))
    {
        m_bytes.reserve(RecordLength);
    }

    void int16(qint16 value) { append(value); }
    void int32(qint32 value) { append(value); }

    bool text(QStringView field, const QString &value)
    {
        // Set by ToCp1252 to the position of the character it could not convert, from which the
        // fault takes the whole character.
        qsizetype bad = 0;
        const std::optional<QByteArray> bytes = ToCp1252(value, &bad);
        if (!bytes) {
            if (m_fault)
                *m_fault = WriteFault{WriteFault::Kind::Unencodable, m_element, field.toString(), 0,
                                      CodePointAt(value, bad), {}, m_symbol};
            return false;
        }
        // Counts the text bytes alone, without counts, tags and numbers, because the fault
        // compares them with ElementTextBytes or HeaderTextBytes.
        m_textBytes += bytes->size();
        // A text over 65535 bytes gets a wrong count here, but its bytes are all appended below,
        // so finish() refuses the record.
        int16(qint16(quint16(bytes->size())));
        m_bytes.append(*bytes);
        return true;
    }

    bool taggedText(QStringView field, const QString &value)
    {
        // An empty symbol is written as tag 8 with a count of 0, not as tag 0. The reader gives
        // the empty text for both.
        int16(8);
        return text(field, value);
    }

    // The finished record, padded with zero bytes, or nothing when it overruns.
    std::optional<QByteArray> finish()
    {
        // A text count is 16 bits wide: a longer text can never fit, and is caught here
        // before its count could wrap.
        if (m_bytes.size() > RecordLength) {
            // An element's fixed parts take 34 of the 219 bytes, which leaves 185. Texts of 190
            // bytes make a record of 224, and the fault reports the 190.
            if (m_fault)
                *m_fault = WriteFault{WriteFault::Kind::TooLong, m_element, {}, int(m_textBytes), {}, {}, m_symbol};
            return std::nullopt;
        }
        // The padding gives each record the full length, on which the reader's RecordStart
        // depends. Nothing may be added to the record after this.
        m_bytes.append(RecordLength - m_bytes.size(), '\0');
        return m_bytes;
    }

private:
    template <typename T>
    void append(T value)
    {
        // Goes through a buffer in little-endian order, so the file is the same whatever the byte
        // order of the machine.
        char raw[sizeof(T)];
        qToLittleEndian(value, raw);
        m_bytes.append(raw, sizeof(T));
    }

    int m_element;
    WriteFault *m_fault;
    QString m_symbol;
    QByteArray m_bytes;
    qsizetype m_textBytes = 0;
};

std::optional<QByteArray> EncodeHeader(const FileHeaderRecord &header, WriteFault *fault)
{
    RecordWriter writer(0, fault);
    // The fields must go in the order in which DecodeHeader takes them, with the flag between the
    // date and the password. No field carries a name in the file, so a swap would be read back as
    // wrong values.
    if (!writer.text(QStringLiteral("authorName"), header.authorName)
        || !writer.text(QStringLiteral("dateText"), header.dateText))
        return std::nullopt;
    writer.int16(header.isProtected);
    if (!writer.text(QStringLiteral("password"), header.password))
        return std::nullopt;
    return writer.finish();
}

std::optional<QByteArray> EncodeElement(int index, const ElementRecord &element, WriteFault *fault)
{
    // The symbol is handed over before any field is converted, so that a fault in whichever field
    // can name the element.
    RecordWriter writer(index, fault, element.symbol);
    writer.int16(element.hidden);
    if (!writer.taggedText(QStringLiteral("symbol"), element.symbol))
        return std::nullopt;
    writer.int32(element.foreColor);
    writer.int32(element.backColor);
    if (!writer.text(QStringLiteral("quickInfo"), element.quickInfo))
        return std::nullopt;
    writer.int16(element.noInfo);
    // All eight entries are written, empty ones as a count of 0, because the reader expects eight.
    for (int k = 1; k <= EntryCount; ++k)
        if (!writer.text(EntryFields[k - 1], element.entry(k)))
            return std::nullopt;
    return writer.finish();
}

// "element 20 (F)": an element is named with its symbol as the user finds it in the
// table, cut short when long (a symbol far too long may be why the save failed). A
// symbol with characters that do not show is left out.
QString ElementName(int element, const QString &symbol)
{
    const QString name = QCoreApplication::translate("fj::WriteFault", "element %1").arg(element);
    const QString shown = symbol.trimmed();
    // A symbol of spaces only counts as empty after the trim, and "element 20" then stands alone.
    if (shown.isEmpty() || std::any_of(shown.begin(), shown.end(), [](QChar c) { return !c.isPrint(); }))
        return name;
    return QStringLiteral("%1 (%2)").arg(name, shown.size() > 12 ? shown.left(12) + u'\u2026' : shown);
}

// The field names in a fault are fixed keys; they are put into the user's language only here. A
// new field needs a case, or its key is shown as it is.
QString FieldInWords(const QString &field)
{
    if (field == QLatin1String("symbol"))
        return QCoreApplication::translate("fj::WriteFault", "symbol");
    if (field == QLatin1String("quickInfo"))
        return QCoreApplication::translate("fj::WriteFault", "quick-info line");
    if (field == QLatin1String("authorName"))
        return QCoreApplication::translate("fj::WriteFault", "maker's name");
    if (field == QLatin1String("dateText"))
        return QCoreApplication::translate("fj::WriteFault", "date");
    if (field == QLatin1String("password"))
        return QCoreApplication::translate("fj::WriteFault", "password");
    if (field.startsWith(QLatin1String("entry ")))
        return QCoreApplication::translate("fj::WriteFault", "entry %1").arg(field.mid(6));
    return field;
}

}  // namespace

QString WriteFault::describe() const
{
    switch (kind) {
    case Kind::None:
        return QString();
    case Kind::TooLong: {
        // Header and elements have different room: a header that needs 215 bytes is 4 over its
        // 211.
        const int room = element == 0 ? HeaderTextBytes : ElementTextBytes;
        const QString what = element == 0
            ? QCoreApplication::translate("fj::WriteFault", "The maker's name, date and password together need")
            : QCoreApplication::translate("fj::WriteFault", "The texts of %1 together need").arg(ElementName(element, symbol));
        return QCoreApplication::translate("fj::WriteFault", "%1 %2 bytes, %3 more than the %4 that fit.")
            .arg(what)
            .arg(bytesNeeded)
            .arg(bytesNeeded - room)
            .arg(room);
    }
    case Kind::Unencodable: {
        // When the symbol itself holds the character, the element is named by its number alone, so
        // the message does not repeat a symbol that cannot be stored.
        const QString where = element == 0
            ? QCoreApplication::translate("fj::WriteFault", "The %1").arg(FieldInWords(field))
            : QCoreApplication::translate("fj::WriteFault", "The %1 of %2").arg(FieldInWords(field),
                                                 ElementName(element, field == u"symbol" ? QString() : symbol));
        // At least four digits, as code points are usually written: 3A9 becomes 03A9, while 1F600
        // keeps its five.
        const QString code = QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        return QCoreApplication::translate("fj::WriteFault", "%1 holds the character “%2” (U+%3), which an FJD file cannot store.")
            .arg(where, QString::fromUcs4(&character, 1), code);
    }
    case Kind::Io:
        return ioError;
    }
    return QString();
}

std::optional<QByteArray> EncodeElementFile(const ElementDocument &document, WriteFault *fault)
{
    QByteArray file;
    file.reserve(FileLength);

    RecordWriter magic(0, fault);
    magic.taggedText(QStringLiteral("magic"), QString::fromLatin1(FileMagic));
    // The optional is taken without a check because the magic text is a constant: 38 ASCII
    // characters plus tag and count make 42 bytes, well within a record.
    file.append(*magic.finish());

    const std::optional<QByteArray> header = EncodeHeader(document.header, fault);
    if (!header)
        return std::nullopt;
    // The same bytes go in twice, as records 2 and 3, so a file written here shows no header
    // differences when read.
    file.append(*header);
    file.append(*header);

    // Goes in cell order without gaps, since an element's index is not stored: its place alone,
    // record i + 3, tells the reader which one it is.
    for (int i = 1; i <= CellCount; ++i) {
        const std::optional<QByteArray> record = EncodeElement(i, document.record(i), fault);
        if (!record)
            return std::nullopt;
        file.append(*record);
    }
    return file;
}

bool WriteElementFile(const QString &path, const ElementDocument &document, WriteFault *fault)
{
    // The whole file is encoded in memory first, so a document that cannot be stored fails before
    // the path is touched.
    const std::optional<QByteArray> bytes = EncodeElementFile(document, fault);
    if (!bytes)
        return false;
    QString error;
    if (!SaveFileSafely(path, *bytes, &error)) {
        // Element 0 has no meaning for an Io fault; describe() gives the system's reason and looks
        // at nothing else.
        if (fault)
            *fault = WriteFault{WriteFault::Kind::Io, 0, {}, 0, {}, error, {}};
        return false;
    }
    return true;
}

}  // namespace fj
