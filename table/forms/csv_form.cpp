#include "table/forms/csv_form.h"

#include "table/forms/document_fields.h"
#include "table/forms/delimited_text.h"
#include "table/forms/formula_guard.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace fj {

namespace {

const QStringList HeaderTitles = HeaderFieldNames();

QStringList ElementTitles() { return ElementFieldNames(); }

QString Field(const QString &text)
{
    // Any of the separators a spreadsheet may split on, not only the comma.
    const bool quote = text.contains(u',') || text.contains(u';') || text.contains(u'\t') || text.contains(u'"')
        || text.contains(u'\r') || text.contains(u'\n')
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString Row(const QStringList &fields)
{
    QStringList out;
    for (const QString &field : fields)
        out << Field(field);
    return out.join(u',') + QStringLiteral("\r\n");
}

// The most fields a row may have with the empty ones a spreadsheet pads it with, and
// the most empty rows it may leave at the end.
constexpr qsizetype MaxFields = 64;
constexpr qsizetype MaxBlankRows = 64;

using CsvRow = DelimitedRow;

class RowReader {
public:
    RowReader(const CsvRow &row, const QStringList &titles) : m_row(row), m_titles(titles) {}

    bool text(int column, QString &value)
    {
        value = UnguardFormula(m_row.fields[column]);
        return true;
    }

    template <typename Int>
    bool integer(int column, Int &value)
    {
        const QString &text = m_row.fields[column];
        bool ok = false;
        const qlonglong number = text.trimmed().toLongLong(&ok);
        const std::optional<Int> checked = ok ? CheckedInteger<Int>(double(number)) : std::nullopt;
        if (!checked)
            return fail(column, ok ? OutOfRange<Int>(double(number))
                                   : QStringLiteral("\"%1\" is not a whole number").arg(text));
        value = *checked;
        return true;
    }

    // "#RRGGBB", red first; or, as every CSV made before wrote them, hex digits without
    // "#", blue first (BBGGRR), 1 to 8 of them (a spreadsheet may have dropped leading
    // zeros: "000008" read as 8).
    bool color(int column, qint32 &value)
    {
        const QString text = m_row.fields[column].trimmed();
        if (text.startsWith(u'#')) {
            const std::optional<qint32> color = ColorFromWebText(text);
            if (!color)
                return fail(column, QStringLiteral("\"%1\" is not a colour (#RRGGBB, red first)").arg(m_row.fields[column]));
            value = *color;
            return true;
        }
        bool ok = false;
        const uint bits = text.toUInt(&ok, 16);
        if (!ok || text.size() > 8 || text.startsWith(u'+') || text.startsWith(u'-'))
            return fail(column, QStringLiteral("\"%1\" is not a colour (#RRGGBB, red first)").arg(m_row.fields[column]));
        value = qint32(bits);
        return true;
    }

    bool fail(int column, const QString &reason)
    {
        m_error = QStringLiteral("line %1, column %2: %3").arg(m_row.line).arg(m_titles[column], reason);
        return false;
    }

    const QString &error() const { return m_error; }

private:
    const CsvRow &m_row;
    const QStringList &m_titles;
    QString m_error;
};

// A spreadsheet writes every row as wide as the widest, so a row may carry empty fields
// after its own: they are dropped, and only a field with text in it is one too many.
bool CheckShape(CsvRow &row, const QStringList &titles, const QString &what, QString *error)
{
    while (row.fields.size() > titles.size() && row.fields.back().isEmpty())
        row.fields.removeLast();
    if (row.fields.size() == titles.size())
        return true;
    return SetError(error, QStringLiteral("line %1: %2 has %3 fields, %4 expected")
                               .arg(row.line)
                               .arg(what)
                               .arg(row.fields.size())
                               .arg(titles.size()));
}

bool CheckTitles(const CsvRow &row, const QStringList &titles, QString *error)
{
    QStringList given;
    for (const QString &field : row.fields)
        given << field.trimmed();
    while (given.size() > titles.size() && given.back().isEmpty())
        given.removeLast();
    if (given == titles)
        return true;
    return SetError(error, QStringLiteral("line %1: the titles %2 are expected").arg(row.line).arg(titles.join(u',')));
}

bool ReadHeaderRow(CsvRow &row, FileHeaderRecord &header, QString *error)
{
    if (!CheckShape(row, HeaderTitles, QStringLiteral("the header row"), error))
        return false;
    RowReader reader(row, HeaderTitles);
    const bool ok = reader.text(0, header.authorName) && reader.text(1, header.dateText)
        && reader.integer(2, header.isProtected) && reader.text(3, header.password);
    return ok || SetError(error, reader.error());
}

bool ReadElementRow(CsvRow &row, const QStringList &titles, ElementDocument &document,
                    std::vector<bool> &seen, QString *error)
{
    if (!CheckShape(row, titles, QStringLiteral("the element row"), error))
        return false;
    RowReader reader(row, titles);
    int index = 0;
    if (!reader.integer(0, index))
        return SetError(error, reader.error());
    if (index < 1 || index > CellCount || seen[index - 1])
        return SetError(error, QStringLiteral("line %1, column index: %2").arg(row.line).arg(
                                   index < 1 || index > CellCount ? QStringLiteral("%1 is not a cell (1..216)").arg(index)
                                                                  : QStringLiteral("cell %1 is given twice").arg(index)));
    seen[index - 1] = true;
    ElementRecord &r = document.record(index);
    bool ok = reader.integer(1, r.hidden) && reader.text(2, r.symbol) && reader.color(3, r.foreColor)
        && reader.color(4, r.backColor) && reader.text(5, r.quickInfo) && reader.integer(6, r.noInfo);
    for (int k = 1; ok && k <= EntryCount; ++k)
        ok = reader.text(6 + k, r.entry(k));
    return ok || SetError(error, reader.error());
}

}  // namespace

QByteArray DocumentToCsv(const ElementDocument &document)
{
    const FileHeaderRecord &h = document.header;
    QString out = Row(HeaderTitles)
        + Row({GuardFormula(h.authorName), GuardFormula(h.dateText), QString::number(h.isProtected),
               GuardFormula(h.password)})
        + Row(ElementTitles());
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &r = document.record(i);
        QStringList fields{QString::number(i),        QString::number(r.hidden), GuardFormula(r.symbol),
                           WebColorText(r.foreColor), WebColorText(r.backColor), GuardFormula(r.quickInfo),
                           QString::number(r.noInfo)};
        for (const QString &entry : r.entries)
            fields << GuardFormula(entry);
        out += Row(fields);
    }
    return "\xEF\xBB\xBF" + out.toUtf8();
}

std::optional<ElementDocument> DocumentFromCsv(const QByteArray &csv, QString *error)
{
    QByteArrayView bytes = csv;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // A byte that is no UTF-8 is refused even where the text also holds a real U+FFFD.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        SetError(error, QStringLiteral("the file is not UTF-8 text"));
        return std::nullopt;
    }
    const QStringList titles = ElementTitles();
    // The separator is the one the title row uses: a spreadsheet saves CSV with the
    // comma, the semicolon or the tab, as its language or its user chose.
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    const QStringView titleRow = QStringView(text).first(firstLineEnd < 0 ? text.size() : firstLineEnd);
    QChar separator = u',';
    for (const QChar c : titleRow)
        if (c == u',' || c == u';' || c == u'\t') {
            separator = c;
            break;
        }
    std::optional<std::vector<CsvRow>> rows = SplitDelimited(text, separator, 3 + CellCount + MaxBlankRows, MaxFields, error);
    if (!rows)
        return std::nullopt;
    // A spreadsheet that quotes every text writes the byte order mark inside the first
    // field's quotes; the first title is "authorName", so a mark there is only a mark.
    // One read as Windows-1252 and saved again as UTF-8 ("ï»¿") has garbled every text.
    if (!rows->empty() && !rows->front().fields.isEmpty()) {
        QString &first = rows->front().fields.front();
        if (first.startsWith(QChar(0xFEFF)))
            first.remove(0, 1);
        if (first.startsWith(QStringLiteral("\u00EF\u00BB\u00BF"))) {
            SetError(error, QStringLiteral("line 1: the file was read as Windows-1252 text instead of UTF-8 and saved "
                                           "again, which garbles every character outside ASCII; open the CSV that "
                                           "fjd wrote as UTF-8"));
            return std::nullopt;
        }
    }
    // Rows of nothing but empty fields at the end, as a spreadsheet may leave them.
    while (!rows->empty() && std::all_of(rows->back().fields.begin(), rows->back().fields.end(),
                                         [](const QString &field) { return field.isEmpty(); }))
        rows->pop_back();
    if (rows->size() != std::size_t(3 + CellCount)) {
        SetError(error, QStringLiteral("%1 rows, %2 expected: the header titles, the header, the element titles "
                                       "and 216 elements")
                            .arg(rows->size())
                            .arg(3 + CellCount));
        return std::nullopt;
    }
    ElementDocument document;
    if (!CheckTitles((*rows)[0], HeaderTitles, error) || !ReadHeaderRow((*rows)[1], document.header, error)
        || !CheckTitles((*rows)[2], titles, error))
        return std::nullopt;
    std::vector<bool> seen(CellCount, false);
    for (std::size_t n = 3; n < rows->size(); ++n)
        if (!ReadElementRow((*rows)[n], titles, document, seen, error))
            return std::nullopt;
    return document;
}

}  // namespace fj
