/*
 * Lifts a set of cells out of a table as a rectangle with holes, works out where that rectangle
 * would land, writes it there, and turns it into clipboard data and back. TakeBlock copies the
 * records into a block, PlaceBlock finds the target cells without touching a document, and
 * PutBlock then does the writing, so a caller can refuse a bad placement in between. Block cells
 * lie row by row, and a source of 0 marks a hole throughout. BlockFromJson takes in only complete
 * data within range, so its blocks can go through the same placing and writing.
 */
#include "cell_block.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fj {

int CellBlock::taken() const
{
    return int(std::count_if(cells.begin(), cells.end(), [](const BlockCell &c) { return c.source != 0; }));
}

CellBlock TakeBlock(const ElementDocument &document, const CellSet &cells)
{
    CellBlock block;
    if (cells.none())
        return block;
    // The bounds start inside out, so the first cell found sets all four of them.
    int top = GridRows, left = GridColumns, bottom = -1, right = -1;
    for (int i = 1; i <= CellCount; ++i) {
        if (!cells.test(std::size_t(i - 1)))
            continue;
        const GridSpot spot = SpotOfCell(i);
        top = std::min(top, spot.row);
        bottom = std::max(bottom, spot.row);
        left = std::min(left, spot.column);
        right = std::max(right, spot.column);
    }
    // Cells at (2, 3) and (4, 7) give 4 - 2 + 1 = 3 rows and 7 - 3 + 1 = 5 columns: 15 slots, of
    // which 13 stay holes.
    block.rows = bottom - top + 1;
    block.columns = right - left + 1;
    block.origin = {top, left};
    block.cells.resize(std::size_t(block.rows * block.columns));
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            const int i = CellAtSpot(top + row, left + column);
            // The test for 0 must come first: i - 1 would otherwise wrap to a huge position, and
            // bitset::test throws on that.
            if (i != 0 && cells.test(std::size_t(i - 1)))
                block.cells[std::size_t(row * block.columns + column)] = {i, document.record(i)};
        }
    return block;
}

BlockPlacement PlaceBlock(const CellBlock &block, GridSpot corner)
{
    BlockPlacement placement;
    // An empty block never fits, and a single cell off the grid is enough to clear this below.
    placement.fits = !block.empty();
    placement.targets.assign(block.cells.size(), 0);
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column) {
            // Holes are skipped before the grid is asked, so a hole hanging over the edge does not
            // keep a block from fitting.
            if (block.at(row, column).source == 0)
                continue;
            const int target = CellAtSpot(corner.row + row, corner.column + column);
            if (target == 0) {
                placement.fits = false;
                // Going on after a miss lets covered name the cells that do land, even when the
                // block as a whole does not fit.
                continue;
            }
            placement.targets[std::size_t(row * block.columns + column)] = target;
            placement.covered.set(std::size_t(target - 1));
        }
    return placement;
}

GridSpot CornerForDrop(const CellBlock &block, int grabbed, int drop)
{
    const GridSpot from = SpotOfCell(grabbed);
    const GridSpot to = SpotOfCell(drop);
    // Keeps the grabbed cell's offset within the block. With the origin at (2, 3), a cell grabbed
    // at (3, 5) and dropped at (6, 9) has the offset (1, 2), so the corner is (5, 7). A drop at
    // (0, 0) gives (-1, -2), which is left for PlaceBlock to judge.
    return {to.row - (from.row - block.origin.row), to.column - (from.column - block.origin.column)};
}

void PutBlock(ElementDocument &document, const CellBlock &block, const BlockPlacement &placement)
{
    // One index walks both lists, so the placement must come from this same block. The block holds
    // its own copies of the records, so the target cells may overlap the ones it was taken from.
    for (std::size_t n = 0; n < block.cells.size(); ++n)
        if (placement.targets[n] != 0)
            document.record(placement.targets[n]) = block.cells[n].record;
}

// The clipboard's JSON form.

namespace {

// Another program's data could be anything; a block of 216 cells with generous texts
// stays far below this.
constexpr qsizetype MaxJsonBytes = 16 * 1024 * 1024;

// Each cell carries its row and column because holes are left out of the list, so its position
// there does not tell its place.
QJsonObject CellToJson(int row, int column, const BlockCell &cell)
{
    const ElementRecord &r = cell.record;
    QJsonArray entries;
    for (const QString &entry : r.entries)
        entries.append(entry);
    return {{QStringLiteral("row"), row},
            {QStringLiteral("column"), column},
            {QStringLiteral("index"), cell.source},
            {QStringLiteral("hidden"), r.hidden},
            {QStringLiteral("symbol"), r.symbol},
            {QStringLiteral("foreColor"), r.foreColor},
            {QStringLiteral("backColor"), r.backColor},
            {QStringLiteral("quickInfo"), r.quickInfo},
            {QStringLiteral("noInfo"), r.noInfo},
            {QStringLiteral("entries"), entries}};
}

// A whole number within [low, high].
template <typename Int>
std::optional<Int> IntegerIn(const QJsonValue &value, double low = std::numeric_limits<Int>::min(),
                             double high = std::numeric_limits<Int>::max())
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Fractions are refused, not rounded: 2.5 gives nothing, and so does 40000 for a qint16, which
    // ends at 32767. The range is tested before the cast because converting a double that does not
    // fit the integer type is undefined.
    if (std::floor(number) != number || number < low || number > high)
        return std::nullopt;
    return Int(number);
}

// Tells a missing key, which gives nothing, from an empty text, which is a valid value.
std::optional<QString> Text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<ElementRecord> RecordFromJson(const QJsonObject &object)
{
    ElementRecord r;
    const auto hidden = IntegerIn<qint16>(object.value(QLatin1String("hidden")));
    const auto noInfo = IntegerIn<qint16>(object.value(QLatin1String("noInfo")));
    const auto fore = IntegerIn<qint32>(object.value(QLatin1String("foreColor")));
    const auto back = IntegerIn<qint32>(object.value(QLatin1String("backColor")));
    const auto symbol = Text(object, "symbol");
    const auto quickInfo = Text(object, "quickInfo");
    const QJsonValue entries = object.value(QLatin1String("entries"));
    // Everything is tested before the values are dereferenced below, and the exact entry count
    // means the loop finds an element at each position it reads.
    if (!hidden || !noInfo || !fore || !back || !symbol || !quickInfo || !entries.isArray()
        || entries.toArray().size() != EntryCount)
        return std::nullopt;
    // Entries count from 1 in a record and from 0 in the array.
    for (int k = 1; k <= EntryCount; ++k) {
        const QJsonValue entry = entries.toArray().at(k - 1);
        if (!entry.isString())
            return std::nullopt;
        r.entry(k) = entry.toString();
    }
    r.hidden = *hidden;
    r.noInfo = *noInfo;
    r.foreColor = *fore;
    r.backColor = *back;
    r.symbol = *symbol;
    r.quickInfo = *quickInfo;
    return r;
}

}  // namespace

QByteArray BlockToJson(const CellBlock &block)
{
    QJsonArray cells;
    for (int row = 0; row < block.rows; ++row)
        for (int column = 0; column < block.columns; ++column)
            if (block.at(row, column).source != 0)
                cells.append(CellToJson(row, column, block.at(row, column)));
    // The origin is not written, so a block read back has a default one and may compare unequal to
    // the block it came from.
    const QJsonObject root{{QStringLiteral("rows"), block.rows},
                           {QStringLiteral("columns"), block.columns},
                           {QStringLiteral("cells"), cells}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<CellBlock> BlockFromJson(const QByteArray &json)
{
    // Tested before parsing, so a huge text is refused without the cost of reading it.
    if (json.size() > MaxJsonBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return std::nullopt;
    const QJsonObject root = parsed.object();
    // Bounding both sizes here also bounds the resize below: the data cannot ask for more slots
    // than the grid has.
    const auto rows = IntegerIn<int>(root.value(QLatin1String("rows")), 1, GridRows);
    const auto columns = IntegerIn<int>(root.value(QLatin1String("columns")), 1, GridColumns);
    const QJsonValue cells = root.value(QLatin1String("cells"));
    if (!rows || !columns || !cells.isArray() || cells.toArray().isEmpty())
        return std::nullopt;
    CellBlock block;
    block.rows = *rows;
    block.columns = *columns;
    block.cells.resize(std::size_t(block.rows * block.columns));
    for (const QJsonValue &value : cells.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        // Row and column are held to the block's own rectangle, not the whole grid, which keeps
        // the index below within cells. In a block of 2 by 3 the largest is 1 * 3 + 2 = 5, the
        // last of six slots.
        const auto row = IntegerIn<int>(object.value(QLatin1String("row")), 0, block.rows - 1);
        const auto column = IntegerIn<int>(object.value(QLatin1String("column")), 0, block.columns - 1);
        const auto source = IntegerIn<int>(object.value(QLatin1String("index")), 1, CellCount);
        const std::optional<ElementRecord> record = RecordFromJson(object);
        if (!row || !column || !source || !record)
            return std::nullopt;
        // A source of at least 1 was required above, so a slot already filled cannot pass for a
        // free one.
        BlockCell &cell = block.cells[std::size_t(*row * block.columns + *column)];
        if (cell.source != 0)
            return std::nullopt;  // one place given twice
        cell = {*source, *record};
    }
    return block;
}

// The tab-separated form.

namespace {

QString TabField(const QString &text)
{
    QString field = text;
    // A spreadsheet would run a text that begins like a formula.
    if (!field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front()))
        field.prepend(u'\'');
    // Quoting comes after the apostrophe, which therefore ends up inside the quotes: ="a" becomes
    // "'=""a""". A text beginning with a tab gets both.
    if (field.contains(u'\t') || field.contains(u'\n') || field.contains(u'\r') || field.contains(u'"'))
        field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return field;
}

}  // namespace

QString BlockToTabText(const CellBlock &block)
{
    QString text;
    for (const BlockCell &cell : block.cells) {
        // A hole writes no line, so this text does not show where in the rectangle a cell stood;
        // only the JSON form keeps that.
        if (cell.source == 0)
            continue;
        QStringList fields{QString::number(cell.source), TabField(cell.record.symbol),
                           TabField(cell.record.quickInfo)};
        for (const QString &entry : cell.record.entries)
            fields.append(TabField(entry));
        text += fields.join(u'\t') + u'\n';
    }
    return text;
}

}  // namespace fj
