/*
 * Turns a block of cells into JSON and back, and into tab-separated text and back to rows. The
 * JSON keeps each cell's place in the rectangle, so BlockFromJson can rebuild the block; the tab
 * text keeps only the source numbers, so TabTextRows returns a plain list. Both writers leave out
 * holes. Both readers check size first, then shape, then each cell through a helper, and give
 * nothing at all once one check fails.
 */
#include "table/forms/cell_block.h"

#include "table/forms/delimited_text.h"
#include "table/forms/document_fields.h"
#include "table/forms/formula_guard.h"
#include "table/forms/record_json.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>

namespace fj {

int CellBlock::taken() const
{
    return int(std::count_if(cells.begin(), cells.end(), [](const BlockCell &c) { return c.source != 0; }));
}

// The clipboard's own type.

namespace {

// Needs block.rows and block.columns already checked and block.cells resized to match, since the
// place read here is used as an index without a further test.
bool ReadCell(const QJsonValue &value, int position, CellBlock &block, QString *error)
{
    const QString where = QStringLiteral("cells[%1]").arg(position);
    if (!value.isObject())
        return SetError(error, where + QStringLiteral(": an object is expected"));
    JsonObjectReader reader(value.toObject(), where);
    int row = 0, column = 0;
    BlockCell cell;
    // The ranges carry the safety of what follows: row and column stay inside the rectangle, and a
    // source of at least 1 means that a cell read from JSON can't look like a hole.
    if (!reader.integer(QStringLiteral("row"), row, 0, block.rows - 1)
        || !reader.integer(QStringLiteral("column"), column, 0, block.columns - 1)
        || !reader.integer(QStringLiteral("index"), cell.source, 1, CellCount) || !ReadRecordMembers(reader, cell.record))
        return SetError(error, reader.error());
    // Row by row, as at() counts: row 1, column 2 of a block 3 columns wide is cell 5.
    BlockCell &place = block.cells[std::size_t(row * block.columns + column)];
    // Places start as holes, so a source other than 0 means an earlier entry of the array already
    // filled this one.
    if (place.source != 0)
        return SetError(error, where + QStringLiteral(": row %1, column %2 is given twice").arg(row).arg(column));
    // Stored only after every check, so a refused entry leaves its place untouched.
    place = std::move(cell);
    return true;
}

}  // namespace

QByteArray BlockToJson(const CellBlock &block)
{
    // The text is joined by hand, which keeps the members in the order written; a QJsonObject
    // would sort its keys. The cells are gathered first, and the frame is put around them at the
    // end.
    QByteArray cells;
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            const BlockCell &cell = block.at(row, column);
            if (cell.source == 0)
                continue;
            // The separator depends on whether anything was written yet, not on row and column,
            // because holes may come before the first cell.
            cells += (cells.isEmpty() ? "{\"row\": " : ", {\"row\": ") + QByteArray::number(row) + ", \"column\": "
                + QByteArray::number(column) + ", \"index\": " + QByteArray::number(cell.source) + ", "
                + RecordJsonMembers(cell.record) + "}";
        }
    return "{\"rows\": " + QByteArray::number(block.rows) + ", \"columns\": " + QByteArray::number(block.columns)
        + ", \"cells\": [" + cells + "]}";
}

std::optional<CellBlock> BlockFromJson(const QByteArray &json, QString *error)
{
    // Checked before parsing, so oversized data costs no parsing work.
    if (json.size() > MaxBlockJsonBytes) {
        SetError(error, QStringLiteral("more than %1 bytes").arg(MaxBlockJsonBytes));
        return std::nullopt;
    }
    const std::optional<QJsonDocument> parsed = ParseJsonChecked(json, error);
    if (!parsed)
        return std::nullopt;
    if (!parsed->isObject()) {
        SetError(error, QStringLiteral("the block must be an object with \"rows\", \"columns\" and \"cells\""));
        return std::nullopt;
    }
    JsonObjectReader top(parsed->object(), QStringLiteral("block"));
    CellBlock block;
    // These limits also bound the product in the resize below, so a few bytes of JSON can't ask
    // for a huge block.
    if (!top.integer(QStringLiteral("rows"), block.rows, 1, GridRows)
        || !top.integer(QStringLiteral("columns"), block.columns, 1, GridColumns)) {
        SetError(error, top.error());
        return std::nullopt;
    }
    // cells must be taken before noneLeft(), which would otherwise count it among the keys that
    // don't belong.
    const QJsonValue cells = top.take(QStringLiteral("cells"));
    if (!top.noneLeft()) {
        SetError(error, top.error());
        return std::nullopt;
    }
    if (!cells.isArray() || cells.toArray().isEmpty()) {
        SetError(error, QStringLiteral("block.cells: an array of at least one cell is expected"));
        return std::nullopt;
    }
    // Every place starts with source 0, so whatever the array doesn't name remains a hole.
    block.cells.resize(std::size_t(block.rows * block.columns));
    const QJsonArray array = cells.toArray();
    for (int position = 0; position < array.size(); ++position)
        if (!ReadCell(array[position], position, block, error))
            return std::nullopt;
    return block;
}

// The tab text.

namespace {

// The cell's number, symbol and quick info, then the entries: 3 + 8 = 11.
constexpr int TabFields = 3 + EntryCount;

QString TabField(const QString &text)
{
    // The guard goes on before the quoting, so it ends up inside the quotes and is part of the
    // field's text once they are read. TabTextRows undoes the two in the opposite order:
    // SplitDelimited first, then UnguardFormula.
    QString field = GuardFormula(text);
    if (field.contains(u'\t') || field.contains(u'\n') || field.contains(u'\r') || field.contains(u'"'))
        field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return field;
}

// seen is shared by all rows of one text and has an element for each cell, number 1 at position 0.
// On failure row may be partly filled; the caller then drops all rows.
bool ReadRow(const QStringList &fields, int line, std::vector<bool> &seen, TabTextRow &row, QString *error)
{
    if (fields.size() != TabFields)
        return SetError(error, QStringLiteral("line %1: %2 fields, %3 expected").arg(line).arg(fields.size()).arg(TabFields));
    bool ok = false;
    row.index = fields[0].toInt(&ok);
    // The field itself is not named: it may hold anything, line breaks too.
    if (!ok)
        return SetError(error, QStringLiteral("line %1: the first field is no cell's number").arg(line));
    // Must come before seen is used, as an index of 0 or 217 would reach outside it.
    if (row.index < 1 || row.index > CellCount)
        return SetError(error, QStringLiteral("line %1: %2 is not a cell (1..216)").arg(line).arg(row.index));
    if (seen[row.index - 1])
        return SetError(error, QStringLiteral("line %1: cell %2 is given twice").arg(line).arg(row.index));
    seen[row.index - 1] = true;
    row.symbol = UnguardFormula(fields[1]);
    row.quickInfo = UnguardFormula(fields[2]);
    // Entries follow the three leading fields, so entry k stands in field 3 + k, the last in field
    // 10; the size check above makes that access valid.
    for (int k = 0; k < EntryCount; ++k)
        row.entries[std::size_t(k)] = UnguardFormula(fields[3 + k]);
    return true;
}

}  // namespace

QString BlockToTabText(const CellBlock &block)
{
    QString text;
    for (const BlockCell &cell : block.cells) {
        // A hole gets no line, so the text doesn't show where in the rectangle a cell lay.
        if (cell.source == 0)
            continue;
        // The number needs neither guard nor quotes, being digits only; the texts go through
        // TabField, so a tab inside one can't be taken for a separator.
        QStringList fields{QString::number(cell.source), TabField(cell.record.symbol), TabField(cell.record.quickInfo)};
        for (const QString &entry : cell.record.entries)
            fields.append(TabField(entry));
        text += fields.join(u'\t') + u'\n';
    }
    return text;
}

std::optional<std::vector<TabTextRow>> TabTextRows(const QString &text, QString *error)
{
    // Counts UTF-16 units, as QString does, not bytes.
    if (text.size() > MaxTabTextChars) {
        SetError(error, QStringLiteral("more than %1 characters").arg(MaxTabTextChars));
        return std::nullopt;
    }
    const std::optional<std::vector<DelimitedRow>> lines = SplitDelimited(text, u'\t', CellCount, TabFields, error);
    if (!lines)
        return std::nullopt;
    if (lines->empty()) {
        SetError(error, QStringLiteral("no cells"));
        return std::nullopt;
    }
    std::vector<TabTextRow> rows(lines->size());
    std::vector<bool> seen(CellCount, false);
    for (std::size_t n = 0; n < lines->size(); ++n)
        if (!ReadRow((*lines)[n].fields, (*lines)[n].line, seen, rows[n], error))
            return std::nullopt;
    return rows;
}

}  // namespace fj
