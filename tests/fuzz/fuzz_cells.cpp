// Feeds arbitrary bytes to the reader of the clipboard's own type, as another program
// may put anything on the clipboard under its name. Besides never crashing and staying
// within its bounds of memory and time:
// - a refusal says where and why, in one line;
// - a block that reads has a rectangle within the grid, one cell per place and at
//   least one cell taken, each from a cell of the table;
// - it is written again and reads back as the same block, and its tab text reads back
//   as the texts of the cells taken, in the block's order.
// Started as `fuzz_cells -seeds=FOLDER`, writes blocks of the seed tables there.

#include "fuzz_require.h"
#include "fuzz_seeds.h"

#include "table/forms/cell_block.h"

#include <cstdint>

namespace {

// The seed table's cells of a rectangle at the grid's top left, all taken but one.
fj::CellBlock SeedBlock(const fj::ElementDocument &document, int rows, int columns)
{
    fj::CellBlock block;
    block.rows = rows;
    block.columns = columns;
    block.cells.resize(std::size_t(rows * columns));
    for (std::size_t at = 0; at < block.cells.size(); ++at)
        if (at != 1 || block.cells.size() == 1) {
            const int source = int(at) % fj::CellCount + 1;
            block.cells[at] = {source, document.record(source)};
        }
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fj::fuzz::WriteSeedsIfAsked(*argc, *argv, [](const QString &folder) {
        for (const auto &[name, document] : fj::fuzz::SeedDocuments())
            for (const auto &[rows, columns] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 6}})
                if (!fj::fuzz::WriteBytes(folder + u'/' + name + QStringLiteral("-%1x%2.json").arg(rows).arg(columns),
                                          fj::BlockToJson(SeedBlock(document, rows, columns))))
                    std::exit(1);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<fj::CellBlock> block = fj::BlockFromJson(in, &error);
    if (!block) {
        FUZZ_REQUIRE(!error.isEmpty());
        FUZZ_REQUIRE(!error.contains(u'\n'));
        return 0;
    }
    FUZZ_REQUIRE(block->rows >= 1 && block->rows <= fj::GridRows);
    FUZZ_REQUIRE(block->columns >= 1 && block->columns <= fj::GridColumns);
    FUZZ_REQUIRE(block->cells.size() == std::size_t(block->rows * block->columns));
    FUZZ_REQUIRE(block->taken() >= 1);
    std::vector<fj::TabTextRow> texts;
    for (const fj::BlockCell &cell : block->cells) {
        FUZZ_REQUIRE(cell.source >= 0 && cell.source <= fj::CellCount);
        if (cell.source != 0)
            texts.push_back({cell.source, cell.record.symbol, cell.record.quickInfo, cell.record.entries});
    }

    // Written again, a block may come out a little longer than a compact input.
    const QByteArray json = fj::BlockToJson(*block);
    if (json.size() <= fj::MaxBlockJsonBytes) {
        const std::optional<fj::CellBlock> back = fj::BlockFromJson(json, &error);
        FUZZ_REQUIRE(back);
        FUZZ_REQUIRE(*back == *block);
    }

    // The tab text names a cell once per line; a block may take one cell twice.
    std::vector<bool> seen(fj::CellCount, false);
    bool once = true;
    for (const fj::TabTextRow &row : texts) {
        once = once && !seen[std::size_t(row.index - 1)];
        seen[std::size_t(row.index - 1)] = true;
    }
    const QString tabText = fj::BlockToTabText(*block);
    if (tabText.size() > fj::MaxTabTextChars)
        return 0;  // quoting doubles a text's quotes
    const auto rows = fj::TabTextRows(tabText, &error);
    FUZZ_REQUIRE(rows.has_value() == once);
    if (rows)
        FUZZ_REQUIRE(*rows == texts);
    return 0;
}
