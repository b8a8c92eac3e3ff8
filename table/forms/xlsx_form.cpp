/*
 * Converts a table to an Excel workbook of two sheets and back. Writing collects rows first,
 * gathering cell formats and shared strings as it goes, then renders the parts as XML and packs
 * them into a zip in memory. Reading follows the workbook's own relationships from the archive
 * root to its sheets, turns each sheet into a grid of texts as a spreadsheet would show them, and
 * finds the fields by the titles in the first row. Order matters both ways: sheets are rendered
 * before the shared strings they fill, and strings and number formats are loaded before the cells
 * that refer to them. Limits on size, count and depth are checked while the input is being read,
 * and a fault gives no document.
 */
#include "table/forms/xlsx_form.h"

#include "table/forms/document_fields.h"

#include <QBuffer>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace fj {

namespace {

// The namespaces are needed for writing; the readers compare local names, so a workbook that uses
// other prefixes or another namespace for the same elements is read alike.
constexpr auto MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr auto RelsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The reader looks the sheets up by exactly these names, and the workbook part written below
// repeats them as literals, so both places must change together.
const QString HeaderSheet = QStringLiteral("Header");
const QString ElementsSheet = QStringLiteral("Elements");

// ---- strings ------------------------------------------------------------------------

bool IsHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// "_xHHHH_" starting at `at`.
bool IsEscapeAt(QStringView text, qsizetype at)
{
    // An escape is seven units long, and the length test comes first because the tests after it
    // index up to at + 6. "_x000D_" matches; "_x00D_" does not.
    if (at + 7 > text.size() || text[at] != u'_' || (text[at + 1] != u'x' && text[at + 1] != u'X') || text[at + 6] != u'_')
        return false;
    return IsHex(text[at + 2]) && IsHex(text[at + 3]) && IsHex(text[at + 4]) && IsHex(text[at + 5]);
}

bool XmlHolds(char16_t c)
{
    // Judges one UTF-16 unit. Surrogates pass this test, so the caller has to deal with them
    // before asking. The carriage return is left out on purpose of the round trip described below.
    return c == u'\t' || c == u'\n' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// toUpper raises the marker along with the digits, and the replace lowers it again; hexadecimal
// digits contain no X, so nothing else is touched. A carriage return goes "_x000d_", "_X000D_",
// "_x000D_".
QString EscapeUnit(char16_t c) { return QStringLiteral("_x%1_").arg(uint(c), 4, 16, QChar(u'0')).toUpper().replace(u'X', u'x'); }

// A text as a workbook string: what XML cannot hold (control characters, the carriage
// return, which XML would turn into a line feed, a lone surrogate) as "_xHHHH_", and
// the underscore of a literal "_xHHHH_" as "_x005F_".
QString EscapedText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A proper pair is copied whole and the index moved past its second half, so that half is
        // not seen on its own in the next round and escaped as a lone surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
        } else if (QChar::isSurrogate(c) || !XmlHolds(c)) {
            out += EscapeUnit(c);
        } else if (IsEscapeAt(text, i)) {
            // Only the underscore is replaced; the units after it are copied by the following
            // rounds. "_x0041_" becomes "_x005F_x0041_", which reads back as the literal text and
            // not as "A".
            out += QStringLiteral("_x005F_");
        } else {
            out += text[i];
        }
    }
    return out;
}

QString UnescapedText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A single pass: what an escape yields is not looked at again, so "_x005F_x0041_" gives
        // "_x0041_" and stops there. The index moves by 6 here and by 1 in the loop, together the
        // seven units of the escape.
        if (IsEscapeAt(text, i)) {
            out += QChar(char16_t(text.sliced(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A number as a spreadsheet shows it in its general format: whole numbers without a
// point, others with up to 15 significant digits.
QString GeneralNumberText(double value)
{
    // The bound keeps the conversion to qint64 in range and whole numbers within 15 digits. 3.0
    // gives "3"; 0.1 + 0.2, stored as 0.30000000000000004, gives "0.3" below.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString ColumnName(int column)  // 0 is A
{
    QString name;
    // Letters count from 1 to 26 with no zero, hence the n - 1 in both places. Column 27 starts
    // with n = 28: 27 % 26 gives B, then n = 1 gives A, so the name is "AB". Column -1 gives an
    // empty name.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// ---- the zip --------------------------------------------------------------------------

struct Part {
    QString name;
    QByteArray bytes;
};

// Packs the parts into a zip held in a growing memory source and reads the bytes back from it. The
// parts must stay alive and unchanged until zip_close, because the sources made from them point at
// their bytes and are read only then.
std::optional<QByteArray> Zip(const std::vector<Part> &parts, QString *error)
{
    zip_error_t status;
    zip_error_init(&status);
    zip_source_t *store = zip_source_buffer_create(nullptr, 0, 0, &status);
    zip_t *archive = store ? zip_open_from_source(store, ZIP_TRUNCATE, &status) : nullptr;
    const auto fail = [&](const char *what) {
        SetError(error, QStringLiteral("the workbook could not be made: %1").arg(QString::fromUtf8(what)));
        return std::nullopt;
    };
    if (!archive) {
        // The archive takes over the source only when it opens; until then it still belongs to
        // this function.
        if (store)
            zip_source_free(store);
        const QString why = QString::fromUtf8(zip_error_strerror(&status));
        zip_error_fini(&status);
        SetError(error, QStringLiteral("the workbook could not be made: %1").arg(why));
        return std::nullopt;
    }
    zip_error_fini(&status);
    // Closing or discarding the archive drops its reference to the source. This extra one keeps
    // the written bytes reachable after zip_close, and the holder below releases it on each way
    // out.
    zip_source_keep(store);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> held(store, zip_source_free);
    for (const Part &part : parts) {
        // The last argument, 0, leaves the bytes with the part: libzip neither copies nor frees
        // them.
        zip_source_t *source = zip_source_buffer(archive, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        const zip_int64_t at = source ? zip_file_add(archive, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (at < 0) {
            // A source belongs to the archive once zip_file_add has accepted it, so it is freed
            // here only when it was refused. Freeing an accepted one would free it twice.
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return fail("an entry was refused");
        }
        // A fixed time, so that the same table always gives the same bytes.
        zip_file_set_mtime(archive, zip_uint64_t(at), 946684800, 0);
        zip_set_file_compression(archive, zip_uint64_t(at), ZIP_CM_DEFLATE, 9);
    }
    // The compressing and writing happen here. After a failure the archive is still open, so its
    // error text is read first and the archive discarded after that.
    if (zip_close(archive) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        SetError(error, QStringLiteral("the workbook could not be made: %1").arg(why));
        return std::nullopt;
    }
    if (zip_source_open(store) != 0)
        return fail("the archive cannot be read back");
    QByteArray out;
    // The size is found by moving to the end and asking for the position; the second seek goes
    // back so that the read starts at the first byte.
    zip_source_seek(store, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(store);
    zip_source_seek(store, 0, SEEK_SET);
    // zip_source_tell gives a negative value on failure, which must not reach resize. The
    // comparison after the read then reports it, as 0 bytes read do not equal a negative size.
    out.resize(qsizetype(std::max<zip_int64_t>(size, 0)));
    const zip_int64_t read = size > 0 ? zip_source_read(store, out.data(), zip_uint64_t(size)) : 0;
    zip_source_close(store);
    if (read != size)
        return fail("the archive cannot be read back");
    return out;
}

// An archive open for reading, every part read held to the limits.
class Archive {
public:
    ~Archive()
    {
        // Discard rather than close: the archive is open for reading only and there is nothing to
        // write back.
        if (m_archive)
            zip_discard(m_archive);
    }

    // The bytes are not copied, so the caller's buffer must outlive this object. When a check
    // after the opening fails, the archive stays set and the destructor discards it.
    bool open(QByteArrayView bytes, QString *error)
    {
        if (bytes.size() > XlsxLimits::ArchiveBytes)
            return SetError(error, QStringLiteral("the workbook is larger than %1 MiB").arg(XlsxLimits::ArchiveBytes >> 20));
        // The cheap tests of size and signature run before libzip looks at the contents. The
        // signature is that of a local entry, so a zip without entries fails here as well.
        if (!bytes.startsWith("PK\x03\x04"))
            return SetError(error, QStringLiteral("not a workbook: the file is not a zip archive"));
        zip_error_t status;
        zip_error_init(&status);
        zip_source_t *source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &status);
        m_archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &status) : nullptr;
        if (!m_archive) {
            if (source)
                zip_source_free(source);
            const QString why = QString::fromUtf8(zip_error_strerror(&status));
            zip_error_fini(&status);
            return SetError(error, QStringLiteral("not a workbook: the zip archive is damaged (%1)").arg(why));
        }
        zip_error_fini(&status);
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        // Tested before the loop so that the walk over the entries has a bound.
        if (count > XlsxLimits::EntryCount)
            return SetError(error, QStringLiteral("the archive holds more than %1 entries").arg(XlsxLimits::EntryCount));
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(m_archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
                return SetError(error, QStringLiteral("not a workbook: entry %1 of the zip archive cannot be read").arg(i + 1));
            const QString name = QString::fromUtf8(stat.name);
            // The ".." is compared with whole path segments: "xl/../a" is refused, while
            // "a..b.xml" is an ordinary name.
            if (name.startsWith(u'/') || name.contains(u'\\') || name.split(u'/').contains(QStringLiteral("..")))
                return SetError(error, QStringLiteral("the entry \"%1\" is named outside the archive").arg(name));
            // Looks at the sizes the archive declares, to refuse early. They are only claims, so
            // read() applies the same limits to the bytes that really come out.
            if ((stat.valid & ZIP_STAT_SIZE) && (stat.valid & ZIP_STAT_COMP_SIZE) && !tooLarge(name, stat.size, stat.comp_size, error))
                return false;
        }
        return true;
    }

    // The part (its name as in the archive, any case), inflated; nothing with *error when
    // it is missing, damaged or too large.
    std::optional<QByteArray> read(const QString &name, QString *error)
    {
        // Part names in a workbook are compared without regard to case, so a relationship may
        // spell one differently from the zip entry.
        const zip_int64_t index = zip_name_locate(m_archive, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0) {
            SetError(error, QStringLiteral("not a workbook: the part %1 is missing").arg(name));
            return std::nullopt;
        }
        zip_stat_t stat;
        // Clears the valid flags, so when the entry cannot be examined its compressed size counts
        // as 0. The ratio test then refuses the part as soon as it passes RatioFloor.
        zip_stat_init(&stat);
        zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat);
        const zip_uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
        zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
        if (!file) {
            SetError(error, QStringLiteral("the part %1 cannot be read: %2").arg(name, QString::fromUtf8(zip_strerror(m_archive))));
            return std::nullopt;
        }
        QByteArray out;
        char chunk[65536];
        for (;;) {
            const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
            if (got < 0) {
                SetError(error, QStringLiteral("the part %1 is damaged: %2").arg(name, QString::fromUtf8(zip_file_strerror(file))));
                zip_fclose(file);
                return std::nullopt;
            }
            if (got == 0)
                break;
            out.append(chunk, qsizetype(got));
            // Counts over all the parts read from this archive, and a part read twice counts
            // twice.
            m_total += got;
            // Checked after each chunk and not at the end, so a part goes past its limit by at
            // most one chunk of 64 KiB before the reading stops.
            if (!tooLarge(name, zip_uint64_t(out.size()), compressed, error)) {
                zip_fclose(file);
                return std::nullopt;
            }
            if (m_total > XlsxLimits::TotalBytes) {
                SetError(error, QStringLiteral("the workbook inflates to more than %1 MiB").arg(XlsxLimits::TotalBytes >> 20));
                zip_fclose(file);
                return std::nullopt;
            }
        }
        zip_fclose(file);
        return out;
    }

private:
    // False, with *error, for an entry that inflates past the bound or the ratio.
    static bool tooLarge(const QString &name, zip_uint64_t size, zip_uint64_t compressed, QString *error)
    {
        if (size > zip_uint64_t(XlsxLimits::PartBytes))
            return SetError(error, QStringLiteral("the entry %1 inflates to more than %2 MiB (a zip bomb?)")
                                       .arg(name)
                                       .arg(XlsxLimits::PartBytes >> 20));
        // Small parts are exempt, since short repetitive XML can shrink a great deal quite
        // normally. Multiplying instead of dividing keeps a compressed size of 0 from being a
        // divisor.
        if (size > zip_uint64_t(XlsxLimits::RatioFloor) && size > compressed * zip_uint64_t(XlsxLimits::Ratio))
            return SetError(error, QStringLiteral("the entry %1 inflates more than %2 times its size (a zip bomb?)")
                                       .arg(name)
                                       .arg(XlsxLimits::Ratio));
        return true;
    }

    zip_t *m_archive = nullptr;
    // Inflated bytes handed out so far, held against TotalBytes.
    qint64 m_total = 0;
};

// ---- writing --------------------------------------------------------------------------

class XmlPart {
public:
    XmlPart() : m_xml(&m_bytes)
    {
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
    }
    QXmlStreamWriter &xml() { return m_xml; }
    QByteArray finish()
    {
        // Closes the elements that are still open before the bytes are taken, so a caller may
        // leave its outermost element to this call.
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    // The writer below keeps a pointer to this array, so the array is declared first: it is then
    // built before the writer and destroyed after it.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

QString Rgb(qint32 color)  // stored blue first, written alpha and red first
{
    // Unsigned, so that the shifts bring in zeros for a negative stored value. The low byte is red
    // and the top byte is dropped: 0x0080FF gives "FFFF8000", an opaque orange.
    const auto bits = quint32(color);
    return QStringLiteral("FF%1%2%3")
        .arg(bits & 0xFF, 2, 16, QChar(u'0'))
        .arg((bits >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((bits >> 16) & 0xFF, 2, 16, QChar(u'0'))
        .toUpper();
}

// The fonts, fills and cell formats the sheets use: 0 plain, 1 the titles, then a
// text and a number format for each colour pair of the table.
class Styles {
public:
    // The cell format for a text (or a number) in a row of these colours.
    int format(qint32 fore, qint32 back, bool number)
    {
        // Packs the two 24-bit colours into one number. The top bytes are masked off, as Rgb
        // ignores them too, so colours that differ only there share one pair of formats.
        const quint64 key = (quint64(quint32(fore) & 0xFFFFFF) << 24) | (quint32(back) & 0xFFFFFF);
        // A new pair takes the next two format numbers, text first and number second: 2 and 3 for
        // the first pair, 4 and 5 for the next. The number handed out is a position in the list
        // xml() writes, so the two must agree.
        auto at = m_pairs.find(key);
        if (at == m_pairs.end())
            at = m_pairs.insert(key, {font(fore), fill(back), 2 + 2 * int(m_pairs.size())});
        return at->firstFormat + (number ? 1 : 0);
    }

    // Renders what format() has gathered, so it belongs after the last format() call; a format
    // asked for later would be missing from the part. Fonts, fills and formats are referred to by
    // position, which makes the order of writing below part of the contract.
    QByteArray xml() const
    {
        XmlPart part;
        QXmlStreamWriter &x = part.xml();
        x.writeDefaultNamespace(QString::fromLatin1(MainNs));
        x.writeStartElement(QString::fromLatin1(MainNs), QStringLiteral("styleSheet"));
        x.writeStartElement(QStringLiteral("fonts"));
        x.writeAttribute(QStringLiteral("count"), QString::number(2 + m_fonts.size()));
        // Font 0 is the plain one and font 1 the bold one of the titles. The coloured fonts follow
        // from 2, the offset font() adds.
        writeFont(x, {}, false);
        writeFont(x, {}, true);
        for (const QString &rgb : m_fonts)
            writeFont(x, rgb, false);
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("fills"));
        x.writeAttribute(QStringLiteral("count"), QString::number(2 + m_fills.size()));
        // Spreadsheets reserve the first two fills for these patterns whatever the file says, so a
        // colour placed there would not be shown. The table's own fills therefore start at 2.
        for (const char *pattern : {"none", "gray125"}) {
            x.writeStartElement(QStringLiteral("fill"));
            x.writeEmptyElement(QStringLiteral("patternFill"));
            x.writeAttribute(QStringLiteral("patternType"), QString::fromLatin1(pattern));
            x.writeEndElement();
        }
        for (const QString &rgb : m_fills) {
            x.writeStartElement(QStringLiteral("fill"));
            x.writeStartElement(QStringLiteral("patternFill"));
            x.writeAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
            // In a solid pattern the foreground colour is the one that fills the cell, so the
            // record's background colour goes here.
            x.writeEmptyElement(QStringLiteral("fgColor"));
            x.writeAttribute(QStringLiteral("rgb"), rgb);
            x.writeEmptyElement(QStringLiteral("bgColor"));
            x.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("borders"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeStartElement(QStringLiteral("border"));
        // The schema fixes the order of the sides, and each is written empty, which means no line.
        for (const char *side : {"left", "right", "top", "bottom", "diagonal"})
            x.writeEmptyElement(QString::fromLatin1(side));
        x.writeEndElement();
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellStyleXfs"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        // The one base format, which the xfId="0" of each cell format and of the Normal style
        // refers to.
        writeFormat(x, 0, 0, 0, false);
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellXfs"));
        x.writeAttribute(QStringLiteral("count"), QString::number(2 + 2 * m_pairs.size()));
        // Formats 0 and 1: the plain default, then the titles, as text (49 is the built-in "@") in
        // the bold font.
        writeFormat(x, 0, 0, 0, true);
        writeFormat(x, 49, 1, 0, true);
        // The hash keeps no useful order, but a cell names its format by position. Sorting by
        // firstFormat puts each pair back where format() promised it.
        std::vector<Pair> pairs(m_pairs.begin(), m_pairs.end());
        std::sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) { return a.firstFormat < b.firstFormat; });
        for (const Pair &pair : pairs) {
            writeFormat(x, 49, pair.font, pair.fill, true);  // "@": what the user types stays text
            // Number format 0 is the general one, so flags and indexes stay numbers that can be
            // sorted and edited.
            writeFormat(x, 0, pair.font, pair.fill, true, true);
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellStyles"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("cellStyle"));
        x.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        x.writeEndElement();
        x.writeEndElement();
        return part.finish();
    }

private:
    struct Pair {
        int font, fill, firstFormat;
    };

    // The position of the colour in the fonts part, added when it is new. Equal colours share one
    // entry; the 2 skips the two fixed fonts, so the first colour gets 2.
    int font(qint32 color)
    {
        const QString rgb = Rgb(color);
        qsizetype at = m_fonts.indexOf(rgb);
        // The append returns the list itself, so its size less one is the place of the entry just
        // added.
        if (at < 0)
            at = (m_fonts << rgb).size() - 1;
        return 2 + int(at);
    }
    // Like font(), with its 2 standing for the two reserved fills.
    int fill(qint32 color)
    {
        const QString rgb = Rgb(color);
        qsizetype at = m_fills.indexOf(rgb);
        if (at < 0)
            at = (m_fills << rgb).size() - 1;
        return 2 + int(at);
    }

    static void writeFont(QXmlStreamWriter &x, const QString &rgb, bool bold)
    {
        // The children follow the order the schema asks for: bold, size, colour, name.
        x.writeStartElement(QStringLiteral("font"));
        if (bold)
            x.writeEmptyElement(QStringLiteral("b"));
        x.writeEmptyElement(QStringLiteral("sz"));
        x.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
        // An empty colour leaves the element out, and the spreadsheet uses its default text
        // colour.
        if (!rgb.isEmpty()) {
            x.writeEmptyElement(QStringLiteral("color"));
            x.writeAttribute(QStringLiteral("rgb"), rgb);
        }
        x.writeEmptyElement(QStringLiteral("name"));
        x.writeAttribute(QStringLiteral("val"), QStringLiteral("Arial"));
        x.writeEndElement();
    }

    // `centred`: a number, set apart from the texts beside it.
    static void writeFormat(QXmlStreamWriter &x, int numberFormat, int font, int fill, bool cell, bool centred = false)
    {
        // An empty element can take attributes but no children, so the centred format, which holds
        // an alignment, is opened as a normal element and closed at the end.
        if (centred)
            x.writeStartElement(QStringLiteral("xf"));
        else
            x.writeEmptyElement(QStringLiteral("xf"));
        x.writeAttribute(QStringLiteral("numFmtId"), QString::number(numberFormat));
        x.writeAttribute(QStringLiteral("fontId"), QString::number(font));
        x.writeAttribute(QStringLiteral("fillId"), QString::number(fill));
        x.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
        // A base format must not refer to a base format itself, so xfId and the apply flags are
        // written for cell formats only.
        if (cell) {
            x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
            if (numberFormat)
                x.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
            if (font)
                x.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
            if (fill)
                x.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
        }
        if (centred) {
            x.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
            x.writeEmptyElement(QStringLiteral("alignment"));
            x.writeAttribute(QStringLiteral("horizontal"), QStringLiteral("center"));
            x.writeEndElement();
        }
    }

    // Colours in the order they were first used; their positions are already in the pairs, so
    // entries may be appended but not moved or removed.
    QStringList m_fonts, m_fills;
    QHash<quint64, Pair> m_pairs;
};

class SharedStrings {
public:
    // Gives the text's place in the shared list, adding it when new. The uses are counted on each
    // call, repeats included: "H", "He", "H" give 0, 1, 0, with 3 uses of 2 texts.
    int index(const QString &text)
    {
        ++m_uses;
        auto at = m_index.find(text);
        if (at == m_index.end()) {
            at = m_index.insert(text, int(m_texts.size()));
            m_texts << text;
        }
        return *at;
    }

    // Belongs after the sheets have been rendered, because rendering them is what fills the list.
    QByteArray xml() const
    {
        XmlPart part;
        QXmlStreamWriter &x = part.xml();
        x.writeDefaultNamespace(QString::fromLatin1(MainNs));
        x.writeStartElement(QString::fromLatin1(MainNs), QStringLiteral("sst"));
        x.writeAttribute(QStringLiteral("count"), QString::number(m_uses));
        x.writeAttribute(QStringLiteral("uniqueCount"), QString::number(m_texts.size()));
        for (const QString &text : m_texts) {
            x.writeStartElement(QStringLiteral("si"));
            x.writeStartElement(QStringLiteral("t"));
            // Without this, spaces at the ends of a text may be dropped by the program that reads
            // it.
            x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            // Escaped only on the way out; the index is keyed by the raw texts, so equal texts
            // still meet there.
            x.writeCharacters(EscapedText(text));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
        return part.finish();
    }

private:
    QStringList m_texts;
    QHash<QString, int> m_index;
    int m_uses = 0;
};

// For a number the text is its digits, written straight into the cell; for a text it is replaced
// by an index into the shared strings.
struct OutCell {
    QString text;
    bool number = false;
};

// A sheet: its title row, then one row of cells per record, each row in its format.
class SheetWriter {
public:
    // Keeps a reference, so the strings must outlive the writer. Both sheets are given the same
    // one, as a workbook has a single shared list.
    SheetWriter(SharedStrings &strings) : m_strings(strings) {}

    // Stores the row and widens the columns to fit. Nothing is rendered and no string is indexed
    // until xml().
    void addRow(const std::vector<OutCell> &cells, int textFormat, int numberFormat)
    {
        m_rows.push_back({cells, textFormat, numberFormat});
        // Grows to the longest row and does not shrink, so a short row leaves the widths of the
        // later columns alone.
        m_widths.resize(std::max(m_widths.size(), cells.size()), 0);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            qsizetype longest = 0;
            // A text with line breaks is as wide as its longest line: "ab" over "abcd" counts 4.
            // The length is in UTF-16 units, which is near enough for a column width.
            for (const QStringView line : QStringView(cells[c].text).split(u'\n'))
                longest = std::max(longest, line.size());
            m_widths[c] = std::max(m_widths[c], longest);
        }
    }

    // Const for the sheet itself, yet it adds its texts to the shared strings through the
    // reference. Calling it twice would count the uses twice, so it is called once per sheet.
    QByteArray xml() const
    {
        XmlPart part;
        QXmlStreamWriter &x = part.xml();
        x.writeDefaultNamespace(QString::fromLatin1(MainNs));
        x.writeNamespace(QString::fromLatin1(RelsNs), QStringLiteral("r"));
        x.writeStartElement(QString::fromLatin1(MainNs), QStringLiteral("worksheet"));
        x.writeEmptyElement(QStringLiteral("dimension"));
        // Reaches from A1 to the widest column and the last row; a sheet of four titles and one
        // record gives "A1:D2".
        x.writeAttribute(QStringLiteral("ref"), QStringLiteral("A1:%1%2").arg(ColumnName(int(m_widths.size()) - 1)).arg(m_rows.size()));
        x.writeStartElement(QStringLiteral("sheetViews"));
        x.writeStartElement(QStringLiteral("sheetView"));
        x.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
        x.writeEmptyElement(QStringLiteral("pane"));  // the title row stays in view
        x.writeAttribute(QStringLiteral("ySplit"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("topLeftCell"), QStringLiteral("A2"));
        x.writeAttribute(QStringLiteral("activePane"), QStringLiteral("bottomLeft"));
        x.writeAttribute(QStringLiteral("state"), QStringLiteral("frozen"));
        x.writeEmptyElement(QStringLiteral("selection"));
        x.writeAttribute(QStringLiteral("pane"), QStringLiteral("bottomLeft"));
        x.writeAttribute(QStringLiteral("activeCell"), QStringLiteral("A2"));
        x.writeAttribute(QStringLiteral("sqref"), QStringLiteral("A2"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cols"));
        for (std::size_t c = 0; c < m_widths.size(); ++c) {
            x.writeEmptyElement(QStringLiteral("col"));
            x.writeAttribute(QStringLiteral("min"), QString::number(c + 1));
            x.writeAttribute(QStringLiteral("max"), QString::number(c + 1));
            // Two characters of room are added and the result held between 8 and 60: a longest
            // text of 3 gives 8, one of 20 gives 22, one of 500 gives 60.
            x.writeAttribute(QStringLiteral("width"), QString::number(std::clamp<qsizetype>(m_widths[c] + 2, 8, 60)));
            x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("sheetData"));
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const Row &row = m_rows[r];
            x.writeStartElement(QStringLiteral("row"));
            x.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const OutCell &cell = row.cells[c];
                x.writeStartElement(QStringLiteral("c"));
                x.writeAttribute(QStringLiteral("r"), ColumnName(int(c)) + QString::number(r + 1));
                // Each row carries two formats of the same colours, and the cell picks the one for
                // its kind.
                x.writeAttribute(QStringLiteral("s"), QString::number(cell.number ? row.numberFormat : row.textFormat));
                // Marks the value as an index into the shared strings. A cell without the mark is
                // a number.
                if (!cell.number)
                    x.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
                x.writeTextElement(QStringLiteral("v"),
                                   cell.number ? cell.text : QString::number(m_strings.index(cell.text)));
                x.writeEndElement();
            }
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeEndElement();
        return part.finish();
    }

private:
    struct Row {
        std::vector<OutCell> cells;
        int textFormat, numberFormat;
    };
    // Shared with the other sheet's writer and filled while rendering.
    SharedStrings &m_strings;
    std::vector<Row> m_rows;
    std::vector<qsizetype> m_widths;
};

std::vector<OutCell> TitleCells(const QStringList &titles)
{
    std::vector<OutCell> cells;
    for (const QString &title : titles)
        cells.push_back({title, false});
    return cells;
}

OutCell Number(qint64 value) { return {QString::number(value), true}; }
OutCell Text(const QString &text) { return {text, false}; }

// Puts the XML declaration in front of a part whose content does not depend on the table.
QByteArray FixedPart(const char *xml) { return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + xml; }

// ---- reading --------------------------------------------------------------------------

// Runs `onElement` at each start element of the part; a document type declaration
// (and with it every entity declaration) is refused before anything is expanded.
// A workbook's parts nest a few levels deep; the reader keeps every open element, so a
// part nested far deeper would cost memory out of all proportion to its size.
constexpr int MaxXmlDepth = 256;

// A separate pass over the part before its real reading. The element handlers consume whole
// subtrees on their own, so the depth could not be followed reliably from the loop in ParseXml.
bool NestsTooDeep(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The first element counts as 1, so 256 levels pass and the 257th is refused.
        if (token == QXmlStreamReader::StartElement && ++depth > MaxXmlDepth)
            return true;
        // Leaving the loop at a declaration or an error answers "not too deep"; ParseXml then
        // meets the same token and reports it in its own words.
        if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::Invalid)
            break;  // told by the reading itself
    }
    return false;
}

// The handler is called with the reader standing on a start element and may read on through that
// element's end; the loop continues from wherever it stopped. A handler that returns false ends
// the reading at once.
template <typename OnElement>
bool ParseXml(const QByteArray &bytes, const QString &name, QString *error, OnElement onElement)
{
    if (NestsTooDeep(bytes))
        return SetError(error, QStringLiteral("the part %1 nests its elements more than %2 deep").arg(name).arg(MaxXmlDepth));
    // A fresh reader, as the depth check has used up its own.
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(true);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Refused at the declaration itself, which comes before the root element, so no entity
        // declared in it is ever used by the content.
        if (token == QXmlStreamReader::DTD)
            return SetError(error, QStringLiteral("the part %1 declares a document type or entities, which a workbook "
                                                  "never does")
                                       .arg(name));
        if (token == QXmlStreamReader::EntityReference)
            return SetError(error, QStringLiteral("the part %1 refers to an entity").arg(name));
        if (token == QXmlStreamReader::StartElement && !onElement(xml))
            return false;
    }
    // Also catches the errors that handlers raise on the reader: raising one makes atEnd true,
    // which ends the loop and leads here.
    if (xml.hasError())
        return SetError(error, QStringLiteral("the part %1 is not well-formed XML: line %2: %3")
                                   .arg(name)
                                   .arg(xml.lineNumber())
                                   .arg(xml.errorString()));
    return true;
}

// Where a relationship points: the target resolved against the folder of the part
// that holds it; nothing when it is external or climbs out of the archive.
std::optional<QString> ResolveTarget(const QString &source, const QString &target)
{
    QStringList path;
    // A target with a leading slash starts at the archive's root, any other in the folder of its
    // source. From "xl/workbook.xml", "styles.xml" gives "xl/styles.xml" and "/xl/styles.xml"
    // gives the same.
    if (!target.startsWith(u'/')) {
        // Dropping the last segment leaves the folder. For the archive itself the source is empty,
        // the split gives one empty segment, and removing that leaves the root.
        path = source.split(u'/');
        path.removeLast();
    }
    for (const QString &segment : target.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u"..") {
            // A step up from the root has nowhere to go: from "xl/workbook.xml", "../a.xml" gives
            // "a.xml" but "../../a.xml" gives nothing.
            if (path.isEmpty())
                return std::nullopt;
            path.removeLast();
        } else if (segment != u".") {
            path << segment;
        }
    }
    return path.join(u'/');
}

// The relationships of a part: the target of each of the given type (its last word:
// "worksheet", "sharedStrings", "officeDocument") by id.
struct Relationship {
    // The type is cut down to its last word. An empty target marks an external relationship, which
    // is reported only if something asks for it.
    QString id, type, target;
};

std::optional<std::vector<Relationship>> ReadRelationships(Archive &archive, const QString &source, QString *error)
{
    // The relationships of "xl/workbook.xml" lie in "xl/_rels/workbook.xml.rels". For the empty
    // source lastIndexOf gives -1, the insertion goes to the front, and the name becomes
    // "_rels/.rels", the archive's own.
    QString relsName = source;
    const qsizetype slash = relsName.lastIndexOf(u'/');
    relsName.insert(slash + 1, QStringLiteral("_rels/"));
    relsName += QStringLiteral(".rels");
    const std::optional<QByteArray> bytes = archive.read(relsName, error);
    if (!bytes)
        return std::nullopt;
    std::vector<Relationship> out;
    bool ok = ParseXml(*bytes, relsName, error, [&](QXmlStreamReader &xml) {
        if (xml.name() != u"Relationship")
            return true;
        const QXmlStreamAttributes a = xml.attributes();
        const QString type = a.value(QLatin1StringView("Type")).toString();
        // Only the word after the last slash is kept, so types match whichever namespace address
        // stands before it. A type without a slash is kept whole, as -1 + 1 is 0.
        Relationship relationship{a.value(QLatin1StringView("Id")).toString(), type.sliced(type.lastIndexOf(u'/') + 1), {}};
        if (a.value(QLatin1StringView("TargetMode")) == u"External") {
            relationship.target.clear();
        } else if (const std::optional<QString> target = ResolveTarget(source, a.value(QLatin1StringView("Target")).toString())) {
            relationship.target = *target;
        } else {
            return SetError(error, QStringLiteral("the part %1 points outside the archive (%2)")
                                       .arg(relsName, a.value(QLatin1StringView("Target")).toString()));
        }
        out.push_back(relationship);
        // Bounds the list while it grows; the error is set only when the bound is passed.
        return out.size() <= std::size_t(XlsxLimits::EntryCount)
            || SetError(error, QStringLiteral("the part %1 holds too many relationships").arg(relsName));
    });
    if (!ok)
        return std::nullopt;
    return out;
}

// The target of the relationship of this type (or with this id); external ones are
// outside the archive.
std::optional<QString> Target(const std::vector<Relationship> &relationships, const QString &type, const QString &id,
                              const QString &what, QString *error)
{
    // With an id the type is not looked at; without one the first relationship of the type wins. A
    // match without a target ends the search with its own message and does not go on to a later
    // one.
    for (const Relationship &r : relationships)
        if ((id.isEmpty() && r.type == type) || (!id.isEmpty() && r.id == id)) {
            if (r.target.isEmpty()) {
                SetError(error, QStringLiteral("the %1 is outside the archive").arg(what));
                return std::nullopt;
            }
            return r.target;
        }
    SetError(error, QStringLiteral("not a workbook: it has no %1").arg(what));
    return std::nullopt;
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of each run; the
// phonetic guide (<rPh>) is not part of the text.
QString ReadStringItem(QXmlStreamReader &xml)
{
    // Called on the opened item and reads through its end. Two runs holding "H" and "e" give "He".
    QString text;
    // The item itself is the first level, so the loop ends when its own end element brings the
    // depth to 0.
    int depth = 1, phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == u"rPh")
                ++phonetic;
            else if (xml.name() == u"t") {
                // readElementText reads past the end element too, so the level counted for it a
                // few lines above is taken back here. It is read even inside a phonetic guide, to
                // move the reader on, and only then left out.
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                if (!phonetic)
                    text += t;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (xml.name() == u"rPh")
                --phonetic;
        } else if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            // Raising the error stops this loop and is reported by ParseXml once the handler
            // returns.
            xml.raiseError(QStringLiteral("a declaration inside a string"));
        }
    }
    // The escapes are undone here, so callers take the result as it is; undoing them again would
    // change a literal "_x0041_" into "A".
    return UnescapedText(text);
}

std::optional<QStringList> ReadSharedStrings(const QByteArray &bytes, const QString &name, QString *error)
{
    QStringList strings;
    const bool ok = ParseXml(bytes, name, error, [&](QXmlStreamReader &xml) {
        if (xml.name() != u"si")
            return true;
        // Empty items are kept as well: cells refer to strings by position, and leaving one out
        // would shift all that follow.
        strings << ReadStringItem(xml);
        return strings.size() <= XlsxLimits::SharedStrings
            || SetError(error, QStringLiteral("the workbook holds more than %1 strings").arg(XlsxLimits::SharedStrings));
    });
    if (!ok)
        return std::nullopt;
    return strings;
}

struct InCell {
    QString text;
};

// The cells of a sheet that hold a value, by row and column (0-based), in the
// sheet's first XlsxLimits::Columns columns and at most maxRows rows.
using Grid = std::map<int, std::map<int, InCell>>;

// "B12" as column 1, row 11; false for anything else.
bool ParseReference(QStringView ref, int &column, int &row)
{
    // Letters are read as a number without a zero digit, then the digits as the row. "AB7" gives 1
    // * 26 + 2 = 28 and 7, so column 27, row 6. Small letters and "$" are not accepted.
    qsizetype at = 0;
    // 64-bit counters, and both loops stop once their value passes the largest column or row, so a
    // very long reference cannot overflow them.
    qint64 c = 0, r = 0;
    while (at < ref.size() && ref[at] >= u'A' && ref[at] <= u'Z' && c <= 16384)
        c = c * 26 + (ref[at++].unicode() - u'A' + 1);
    const qsizetype digits = at;
    while (at < ref.size() && ref[at] >= u'0' && ref[at] <= u'9' && r <= 1048576)
        r = r * 10 + (ref[at++].unicode() - u'0');
    // Refuses leftover characters, missing letters or digits, and values outside a sheet's 16384
    // columns and 1048576 rows. The results are set only after this, so a refused reference leaves
    // the caller's values alone.
    if (at != ref.size() || digits == 0 || at == digits || c > 16384 || r < 1 || r > 1048576)
        return false;
    column = int(c - 1);
    row = int(r - 1);
    return true;
}

// How a number cell shows its number, by the cell's format.
struct NumberShape {
    enum class Kind { General, Fixed, Percent, Scientific, DateOrTime } kind = Kind::General;
    // Used by the fixed, percent and scientific kinds; the other two ignore it.
    int decimals = 0;
};

// Spreadsheets show at most 30 decimals; a format asking for more would make every
// number cell in it a text of that many digits.
int ShownDecimals(qsizetype zeros) { return int(std::min<qsizetype>(zeros, 30)); }

// The shape of a format code: a date or time where it holds a date or time letter
// outside quotes, escapes and brackets; a percentage where it holds "%"; a fixed
// number of decimals where it is only zeros and a point ("0.00"); a scientific one
// where it has an exponent ("0.00E+00").
NumberShape ShapeOfCode(QStringView code)
{
    // Collects the code in small letters without quoted texts, escapes and brackets, so that a
    // unit or a colour name is not taken for a date. "[Red]0.00" leaves "0.00", which is fixed
    // with 2 decimals; "yyyy\-mm" leaves "yyyymm", a date.
    QString bare;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // The quotes are tested first, since brackets and backslashes inside a quoted text are
        // plain characters.
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;  // the next character is shown as it is, or fills
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            bracket = std::max(0, bracket - 1);
        else if (!bracket)
            bare += c.toLower();
    }
    // Cut after the stripping, so a semicolon inside quotes does not end the section.
    // "0.00;[Red]-0.00" leaves "0.00".
    bare = bare.section(u';', 0, 0);  // the positive section
    if (bare == u"general" || bare == u"@" || bare.isEmpty())
        return {};
    // Each search gives -1 when it finds nothing, so the larger one is the place of whichever
    // exponent is there. In "0.00e+00" the exponent is at 4 and the point at 1, and the two zeros
    // between them are the decimals.
    const qsizetype exponent = std::max(bare.indexOf(QStringLiteral("e+")), bare.indexOf(QStringLiteral("e-")));
    if (exponent > 0) {
        const qsizetype point = bare.indexOf(u'.');
        return {NumberShape::Kind::Scientific,
                point < 0 || point > exponent ? 0 : ShownDecimals(bare.first(exponent).sliced(point + 1).count(u'0'))};
    }
    for (const QChar c : bare)
        if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's')
            return {NumberShape::Kind::DateOrTime};
    const int point = int(bare.indexOf(u'.'));
    // Only the zeros after the point count: "0.0%" gives 1 decimal.
    const int decimals = point < 0 ? 0 : ShownDecimals(bare.sliced(point + 1).count(u'0'));
    if (bare.contains(u'%'))
        return {NumberShape::Kind::Percent, decimals};
    // Built once and kept. Codes with other signs, such as "#,##0.00", do not match and are shown
    // in the general format.
    static const QRegularExpression fixed(QStringLiteral("^0+(\\.0+)?$"));
    if (fixed.match(bare).hasMatch())
        return {NumberShape::Kind::Fixed, decimals};
    return {};
}

// The cell formats of the workbook's styles, by their index (a cell's s="N").
std::vector<NumberShape> ReadNumberShapes(const QByteArray &bytes, const QString &name, QString *error, bool *ok)
{
    // The built-in formats a spreadsheet writes by number alone.
    QHash<int, NumberShape> formats{{1, {NumberShape::Kind::Fixed, 0}}, {2, {NumberShape::Kind::Fixed, 2}},
                                    {9, {NumberShape::Kind::Percent, 0}}, {10, {NumberShape::Kind::Percent, 2}}};
    // The built-in date and time formats have no code in the file, so they are known by number.
    for (int id : {14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47})
        formats.insert(id, {NumberShape::Kind::DateOrTime});
    std::vector<NumberShape> shapes;
    bool inCellFormats = false;
    *ok = ParseXml(bytes, name, error, [&](QXmlStreamReader &xml) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"numFmt") {
            // The number formats stand before the cell formats in a styles part, so the map is
            // complete by the time the formats below look into it.
            formats.insert(a.value(QLatin1StringView("numFmtId")).toInt(), ShapeOfCode(a.value(QLatin1StringView("formatCode"))));
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (xml.name() == u"cellStyleXfs" || xml.name() == u"dxfs") {
            // Base formats use the same element name as cell formats. Counting them would shift
            // the positions that the cells refer to.
            inCellFormats = false;
        } else if (xml.name() == u"xf" && inCellFormats) {
            // A number format the map does not know gives the default shape, the general one.
            shapes.push_back(formats.value(a.value(QLatin1StringView("numFmtId")).toInt()));
            if (shapes.size() > std::size_t(XlsxLimits::SharedStrings))
                return SetError(error, QStringLiteral("the part %1 holds too many cell formats").arg(name));
        }
        return true;
    });
    // After a failure this holds what had been read so far; the caller goes by *ok.
    return shapes;
}

// A number as the cell shows it in its format; nothing for a date or a time, whose
// text depends on the spreadsheet's language.
std::optional<QString> ShownNumber(double value, const NumberShape &shape)
{
    // The decimals round the value as the cell does: 0.125 as a percentage with 1 decimal gives
    // "12.5%", and 1500 as a scientific number with 2 gives "1.50E+03".
    switch (shape.kind) {
    case NumberShape::Kind::General:
        return GeneralNumberText(value);
    case NumberShape::Kind::Fixed:
        return QString::number(value, 'f', shape.decimals);
    case NumberShape::Kind::Percent:
        return QString::number(value * 100, 'f', shape.decimals) + u'%';
    case NumberShape::Kind::Scientific:
        return QString::number(value, 'E', shape.decimals);
    case NumberShape::Kind::DateOrTime:
        break;
    }
    return std::nullopt;
}

std::optional<Grid> ReadSheet(const QByteArray &bytes, const QString &part, const QString &sheet,
                              const QStringList &strings, const std::vector<NumberShape> &shapes, int maxRows,
                              QString *error)
{
    // Reads the cells in file order into the grid, keeping only those with a text. The strings and
    // shapes must already be loaded, as the cells refer to both by position.
    Grid grid;
    // Both 0-based, and -1 stands for the place before the first row or cell.
    int row = -1, column = -1;
    const auto where = [&](int r, int c) {
        return QStringLiteral("sheet %1, row %2, column %3").arg(sheet).arg(r + 1).arg(ColumnName(c));
    };
    const bool ok = ParseXml(bytes, part, error, [&](QXmlStreamReader &xml) {
        if (xml.name() == u"row") {
            const QStringView r = xml.attributes().value(QLatin1StringView("r"));
            bool okRow = true;
            // A row without a number follows the one before it: row is 0-based and the number
            // 1-based, hence + 2, so the first such row gets 1.
            const int given = r.isEmpty() ? row + 2 : r.toInt(&okRow);
            // Row numbers have to rise. A repeated or smaller number is refused, so two row
            // elements cannot claim the same number.
            if (!okRow || given < 1 || given > 1048576 || given - 1 <= row)
                return SetError(error, QStringLiteral("sheet %1: a row is numbered \"%2\"").arg(sheet, r.toString()));
            row = given - 1;
            column = -1;
            return true;
        }
        if (xml.name() != u"c")
            return true;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView ref = a.value(QLatin1StringView("r"));
        // A cell without a reference lies right after the previous one, in the current row. With a
        // reference, its own column and row are used.
        int c = column + 1, r = std::max(row, 0);
        if (!ref.isEmpty() && !ParseReference(ref, c, r))
            return SetError(error, QStringLiteral("sheet %1: a cell is named \"%2\"").arg(sheet, ref.toString()));
        column = c;
        const QString type = a.value(QLatin1StringView("t")).toString();
        QString value;
        bool hasValue = false, formula = false;
        int depth = 1;
        // Reads the whole cell. The skip, the text read and the string item each read past their
        // own end element, so only other elements change the depth.
        while (depth > 0 && !xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"f") {
                    formula = true;
                    xml.skipCurrentElement();
                } else if (xml.name() == u"v") {
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    hasValue = true;
                } else if (xml.name() == u"is") {
                    value = ReadStringItem(xml);
                    hasValue = true;
                } else {
                    ++depth;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
                xml.raiseError(QStringLiteral("a declaration inside a cell"));
            }
        }
        // Refused even when the file also carries the formula's last result, so a calculated value
        // is not taken for something typed.
        if (formula)
            return SetError(error, where(r, c) + QStringLiteral(": a formula, which is not read (type the text itself)"));
        // A cell that carries only a format counts as empty.
        if (!hasValue)
            return true;
        InCell cell;
        if (type == u"s") {
            bool okIndex = false;
            const int index = value.trimmed().toInt(&okIndex);
            // The index comes from the file, so it is held against the list before use. A workbook
            // without shared strings has an empty list, and any such cell is refused here.
            if (!okIndex || index < 0 || index >= strings.size())
                return SetError(error, where(r, c) + QStringLiteral(": no string %1 in the workbook").arg(value));
            cell.text = strings[index];
        } else if (type == u"inlineStr" || type == u"str" || type == u"d") {
            // An inline string was unescaped by ReadStringItem, while the other two come straight
            // from the value element and still need it.
            cell.text = type == u"inlineStr" ? value : UnescapedText(value);
        } else if (type == u"b") {
            cell.text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == u"e") {
            return SetError(error, where(r, c) + QStringLiteral(": an error value (%1)").arg(value));
        } else if (type.isEmpty() || type == u"n") {
            bool okNumber = false;
            // The file writes numbers with a decimal point whatever the user's language, so the C
            // locale reads them.
            const double number = QLocale::c().toDouble(value.trimmed(), &okNumber);
            if (!okNumber || !std::isfinite(number))
                return SetError(error, where(r, c) + QStringLiteral(": \"%1\" is not a number").arg(value));
            // A cell without a format number gives 0, the default format. A number past the end of
            // the list is shown in the general format.
            const std::size_t style = a.value(QLatin1StringView("s")).toUInt();
            const std::optional<QString> shown = ShownNumber(number, style < shapes.size() ? shapes[style] : NumberShape{});
            if (!shown)
                return SetError(error, where(r, c) + QStringLiteral(": a date or a time, which the spreadsheet shows in "
                                                                    "its own language (type it with an apostrophe in "
                                                                    "front to keep it as text)"));
            cell.text = *shown;
        } else {
            return SetError(error, where(r, c) + QStringLiteral(": a cell of unknown type \"%1\"").arg(type));
        }
        // Before the limits below, so empty cells far to the right or far down do not count
        // against them.
        if (cell.text.isEmpty())
            return true;
        if (c >= XlsxLimits::Columns)
            return SetError(error, where(r, c) + QStringLiteral(": more columns than a table has (at most %1)").arg(XlsxLimits::Columns));
        auto at = grid.find(r);
        if (at == grid.end()) {
            // Counts the rows that hold a text and not the row numbers, so blank rows between
            // records cost nothing.
            if (int(grid.size()) >= maxRows)
                return SetError(error, QStringLiteral("sheet %1, row %2: more rows than a table has (%3)").arg(sheet).arg(r + 1).arg(maxRows));
            at = grid.emplace(r, std::map<int, InCell>{}).first;
        }
        at->second[c] = cell;
        return true;
    });
    if (!ok)
        return std::nullopt;
    return grid;
}

// The cells of a row under the table's titles, found by the titles of the sheet's
// first row.
class SheetTable {
public:
    // Finds the sheet's column for each title. The columns may stand in any order and among
    // others; each title must appear exactly once, with spaces around it ignored and its case
    // respected.
    bool open(const Grid &grid, const QString &sheet, const QStringList &titles, QString *error)
    {
        m_sheet = sheet;
        m_titles = titles;
        // One place per title, in the order of the titles; -1 means not found yet. Field numbers
        // used by the other methods are positions in this list.
        m_columns.assign(titles.size(), -1);
        const auto first = grid.find(0);
        if (first != grid.end())
            for (const auto &[column, cell] : first->second) {
                const qsizetype at = titles.indexOf(cell.text.trimmed());
                if (at < 0)
                    continue;  // a column of the user's own
                if (m_columns[at] >= 0)
                    return SetError(error, QStringLiteral("sheet %1, row 1: the column %2 is given twice").arg(sheet, titles[at]));
                m_columns[at] = column;
            }
        // Also covers a sheet whose first row is empty: the first title is then reported as
        // missing.
        for (qsizetype t = 0; t < titles.size(); ++t)
            if (m_columns[t] < 0)
                return SetError(error, QStringLiteral("sheet %1, row 1: the column %2 is missing (the titles %3 are expected)")
                                           .arg(sheet, titles[t], titles.join(u',')));
        return true;
    }

    // Whether the row holds anything under the table's titles.
    bool holdsAny(const std::map<int, InCell> &row) const
    {
        return std::any_of(m_columns.begin(), m_columns.end(), [&](int c) { return row.contains(c); });
    }

    // Keeps the pointer, so the grid must outlive the reading of the row. With nullptr each field
    // reads as empty.
    void setRow(int row, const std::map<int, InCell> *cells)
    {
        m_row = row;
        m_cells = cells;
    }

    const InCell &cell(int field) const
    {
        // Static, so that the reference returned for an absent cell stays valid after the call.
        static const InCell empty;
        if (!m_cells)
            return empty;
        const auto at = m_cells->find(m_columns[field]);
        return at == m_cells->end() ? empty : at->second;
    }

    bool text(int field, QString &value) const
    {
        // Always succeeds, an absent cell being an empty text. It returns bool so that it can
        // stand in one chain with the fields that can fail.
        value = cell(field).text;
        return true;
    }

    // Reads the text the cell shows. An empty cell is a fault and not 0, and "1.0" from a cell
    // with one decimal is refused as not whole.
    template <typename Int>
    bool integer(int field, Int &value, QString *error) const
    {
        const QString &text = cell(field).text;
        bool ok = false;
        const qlonglong number = text.trimmed().toLongLong(&ok);
        // Checked against the width of the stored field, so a number too large for it is refused
        // instead of being cut.
        const std::optional<Int> checked = ok ? CheckedInteger<Int>(double(number)) : std::nullopt;
        if (!checked)
            return fail(field, ok ? OutOfRange<Int>(double(number)) : QStringLiteral("\"%1\" is not a whole number").arg(text),
                        error);
        value = *checked;
        return true;
    }

    bool color(int field, qint32 &value, QString *error) const
    {
        const QString &text = cell(field).text;
        // Red comes first in the text, while the stored value has it in the low byte; the
        // conversion turns it round.
        const std::optional<qint32> color = ColorFromWebText(text.trimmed());
        if (!color)
            return fail(field, QStringLiteral("\"%1\" is not a colour (#RRGGBB, red first)").arg(text), error);
        value = *color;
        return true;
    }

    bool fail(int field, const QString &reason, QString *error) const
    {
        // Rows are 0-based here and 1-based in a spreadsheet, so 1 is added for the message.
        return SetError(error, QStringLiteral("sheet %1, row %2, column %3: %4").arg(m_sheet).arg(m_row + 1).arg(m_titles[field], reason));
    }

private:
    QString m_sheet;
    QStringList m_titles;
    std::vector<int> m_columns;
    int m_row = 0;
    const std::map<int, InCell> *m_cells = nullptr;
};

}  // namespace

std::optional<QByteArray> DocumentToXlsx(const ElementDocument &document, QString *error)
{
    // Shared by both sheets, as cells refer to one list of formats and one of strings in the whole
    // workbook.
    Styles styles;
    SharedStrings strings;
    const int title = 1;  // the cell format of the title rows

    SheetWriter header(strings);
    header.addRow(TitleCells(HeaderFieldNames()), title, title);
    const FileHeaderRecord &h = document.header;
    // Black on white would need no fill, but the record still goes through format() to get a text
    // and a number format. The two calls ask for the same colour pair, so whichever runs first
    // creates it and the other finds it.
    header.addRow({Text(h.authorName), Text(h.dateText), Number(h.isProtected), Text(h.password)},
                  styles.format(DefaultForeColor, 0xFFFFFF, false), styles.format(DefaultForeColor, 0xFFFFFF, true));

    SheetWriter elements(strings);
    elements.addRow(TitleCells(ElementFieldNames()), title, title);
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &r = document.record(i);
        // The order must be that of the field names, since each value lands under the title at the
        // same place. The entries are added after these seven.
        std::vector<OutCell> cells{Number(i),          Number(r.hidden),      Text(r.symbol),
                                   Text(WebColorText(r.foreColor)), Text(WebColorText(r.backColor)), Text(r.quickInfo),
                                   Number(r.noInfo)};
        for (const QString &entry : r.entries)
            cells.push_back(Text(entry));
        elements.addRow(cells, styles.format(r.foreColor, r.backColor, false), styles.format(r.foreColor, r.backColor, true));
    }

    // The sheets first: they fill the shared strings.
    QByteArray sheet1 = header.xml(), sheet2 = elements.xml();
    std::vector<Part> parts;
    // Each part added below must have a type here, by its extension or by name; spreadsheets
    // refuse a workbook with a part they cannot place.
    parts.push_back({QStringLiteral("[Content_Types].xml"), FixedPart(R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
        R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
        R"(</Types>)")});
    parts.push_back({QStringLiteral("_rels/.rels"), FixedPart(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
        R"(</Relationships>)")});
    // activeTab counts from 0, so the workbook opens on the Elements sheet. The r:id values are
    // resolved through the relationships written next.
    parts.push_back({QStringLiteral("xl/workbook.xml"), FixedPart(R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<bookViews><workbookView activeTab="1"/></bookViews>)"
        R"(<sheets><sheet name="Header" sheetId="1" r:id="rId1"/><sheet name="Elements" sheetId="2" r:id="rId2"/></sheets>)"
        R"(</workbook>)")});
    // The targets are relative to the folder xl. The ids of the first two must match those in the
    // workbook part, or the sheets' names and contents would be swapped.
    parts.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"), FixedPart(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>)"
        R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
        R"(</Relationships>)")});
    // By now both sheets' rows have asked for their formats, so the list is complete.
    parts.push_back({QStringLiteral("xl/styles.xml"), styles.xml()});
    parts.push_back({QStringLiteral("xl/sharedStrings.xml"), strings.xml()});
    parts.push_back({QStringLiteral("xl/worksheets/sheet1.xml"), sheet1});
    parts.push_back({QStringLiteral("xl/worksheets/sheet2.xml"), sheet2});
    return Zip(parts, error);
}

std::optional<ElementDocument> DocumentFromXlsx(QByteArrayView xlsx, QString *error)
{
    // Reads straight from the caller's bytes, which outlive it in this function.
    Archive archive;
    if (!archive.open(xlsx, error))
        return std::nullopt;
    // The empty source stands for the archive itself, whose relationships name the workbook part.
    const auto root = ReadRelationships(archive, QString(), error);
    if (!root)
        return std::nullopt;
    // Found by its type, so the workbook may lie under any name or folder.
    const std::optional<QString> workbookName = Target(*root, QStringLiteral("officeDocument"), {}, QStringLiteral("workbook"), error);
    if (!workbookName)
        return std::nullopt;
    const std::optional<QByteArray> workbook = archive.read(*workbookName, error);
    if (!workbook)
        return std::nullopt;
    QHash<QString, QString> sheetIds;  // name -> relationship id
    const bool ok = ParseXml(*workbook, *workbookName, error, [&](QXmlStreamReader &xml) {
        if (xml.name() != u"sheet")
            return true;
        QString id;
        // The id wanted is the one with a namespace, "r:id" in most files. Checking that a
        // namespace is present, and not which prefix, accepts files that name it otherwise.
        for (const QXmlStreamAttribute &a : xml.attributes())
            if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                id = a.value().toString();
        sheetIds.insert(xml.attributes().value(QLatin1StringView("name")).toString(), id);
        return sheetIds.size() <= XlsxLimits::EntryCount;
    });
    if (!ok)
        return std::nullopt;
    const auto relationships = ReadRelationships(archive, *workbookName, error);
    if (!relationships)
        return std::nullopt;

    // A workbook without shared strings is accepted, since its texts may be inline; the list then
    // stays empty.
    QStringList strings;
    for (const Relationship &r : *relationships)
        if (r.type == u"sharedStrings") {
            if (r.target.isEmpty()) {
                SetError(error, QStringLiteral("the shared strings are outside the archive"));
                return std::nullopt;
            }
            const std::optional<QByteArray> bytes = archive.read(r.target, error);
            if (!bytes)
                return std::nullopt;
            std::optional<QStringList> read = ReadSharedStrings(*bytes, r.target, error);
            if (!read)
                return std::nullopt;
            strings = std::move(*read);
            break;
        }

    // Stays empty when there is no styles part in the archive, and numbers are then shown in the
    // general format.
    std::vector<NumberShape> shapes;
    for (const Relationship &r : *relationships)
        if (r.type == u"styles" && !r.target.isEmpty()) {
            const std::optional<QByteArray> bytes = archive.read(r.target, error);
            // Remains false when the part could not be read at all, so one test below covers both
            // a missing part and a faulty one.
            bool read = false;
            if (bytes)
                shapes = ReadNumberShapes(*bytes, r.target, error, &read);
            if (!read)
                return std::nullopt;
            break;
        }

    // From a sheet's name to its grid by way of its relationship id. It captures the strings and
    // shapes by reference, so it is used only after both are loaded.
    const auto sheet = [&](const QString &name, int maxRows) -> std::optional<Grid> {
        if (!sheetIds.contains(name)) {
            SetError(error, QStringLiteral("the workbook has no sheet named %1").arg(name));
            return std::nullopt;
        }
        const std::optional<QString> part = Target(*relationships, {}, sheetIds.value(name), QStringLiteral("sheet %1").arg(name), error);
        if (!part)
            return std::nullopt;
        const std::optional<QByteArray> bytes = archive.read(*part, error);
        if (!bytes)
            return std::nullopt;
        return ReadSheet(*bytes, *part, name, strings, shapes, maxRows, error);
    };

    ElementDocument document;
    // Two rows at most: the titles and the one record.
    const std::optional<Grid> headerGrid = sheet(HeaderSheet, 2);
    if (!headerGrid)
        return std::nullopt;
    SheetTable header;
    if (!header.open(*headerGrid, HeaderSheet, HeaderFieldNames(), error))
        return std::nullopt;
    // The first row after the titles that holds anything, which need not be row 2.
    const auto values = headerGrid->upper_bound(0);
    // With no such row the fields read as empty, and row 1, shown as row 2, is set for the
    // message: the text fields pass and isProtected, which must be a number, reports the fault.
    header.setRow(values == headerGrid->end() ? 1 : values->first, values == headerGrid->end() ? nullptr : &values->second);
    FileHeaderRecord &h = document.header;
    if (!header.text(0, h.authorName) || !header.text(1, h.dateText) || !header.integer(2, h.isProtected, error)
        || !header.text(3, h.password))
        return std::nullopt;

    const QStringList titles = ElementFieldNames();
    // One row more than there are cells, for the titles.
    const std::optional<Grid> grid = sheet(ElementsSheet, 1 + CellCount);
    if (!grid)
        return std::nullopt;
    SheetTable table;
    if (!table.open(*grid, ElementsSheet, titles, error))
        return std::nullopt;
    // One flag per cell, at its index less one. It catches repeats in the loop and gaps after it,
    // so the rows may come in any order.
    std::vector<bool> seen(CellCount, false);
    for (const auto &[row, cells] : *grid) {
        // Rows with text only in the user's own columns are notes and are passed over.
        if (row == 0 || !table.holdsAny(cells))
            continue;
        table.setRow(row, &cells);
        int index = 0;
        // Read before the other fields, because it tells which record they belong to.
        if (!table.integer(0, index, error))
            return std::nullopt;
        // The range is tested first, as the flag lookup would otherwise index outside the list.
        if (index < 1 || index > CellCount || seen[index - 1]) {
            table.fail(0, index < 1 || index > CellCount ? QStringLiteral("%1 is not a cell (1..216)").arg(index)
                                                         : QStringLiteral("cell %1 is given twice").arg(index),
                       error);
            return std::nullopt;
        }
        seen[index - 1] = true;
        ElementRecord &r = document.record(index);
        // The chain stops at the first fault, so the message names the leftmost bad field of the
        // row.
        bool fine = table.integer(1, r.hidden, error) && table.text(2, r.symbol) && table.color(3, r.foreColor, error)
            && table.color(4, r.backColor, error) && table.text(5, r.quickInfo) && table.integer(6, r.noInfo, error);
        // The entries follow the seven fixed fields, 0 to 6: entry 1 is field 7 and entry 8 is
        // field 14.
        for (int k = 1; fine && k <= EntryCount; ++k)
            fine = table.text(6 + k, r.entry(k));
        if (!fine)
            return std::nullopt;
    }
    // Only the first gap is named. Its place in the list plus one is the cell's number: a false
    // flag at 3 reports cell 4.
    const auto missing = std::find(seen.begin(), seen.end(), false);
    if (missing != seen.end()) {
        SetError(error, QStringLiteral("sheet %1: no row for cell %2 (every cell 1..216 has one)")
                            .arg(ElementsSheet)
                            .arg(missing - seen.begin() + 1));
        return std::nullopt;
    }
    return document;
}

}  // namespace fj
