// Feeds arbitrary text to the reader of the clipboard's tab text, as a spreadsheet or
// another program gives it back. Besides never crashing and staying within its bounds
// of memory and time:
// - a refusal says where and why, in one line;
// - lines that read name each cell once, and written again as a block's tab text they
//   read back as the same lines.
// Started as `fuzz_tab_text -seeds=FOLDER`, writes the seed tables' tab text there.

#include "fuzz_require.h"
#include "fuzz_seeds.h"

#include "table/forms/cell_block.h"

#include <cstdint>

namespace {

// A one-row block of the lines' texts, in their order.
fj::CellBlock BlockOf(const std::vector<fj::TabTextRow> &rows)
{
    fj::CellBlock block;
    block.rows = 1;
    block.columns = int(rows.size());
    for (const fj::TabTextRow &row : rows) {
        fj::BlockCell cell{row.index, {}};
        cell.record.symbol = row.symbol;
        cell.record.quickInfo = row.quickInfo;
        cell.record.entries = row.entries;
        block.cells.push_back(cell);
    }
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fj::fuzz::WriteSeedsIfAsked(*argc, *argv, [](const QString &folder) {
        for (const auto &[name, document] : fj::fuzz::SeedDocuments()) {
            std::vector<fj::TabTextRow> rows;
            for (int i = 1; i <= fj::CellCount; i += 7) {
                const fj::ElementRecord &r = document.record(i);
                rows.push_back({i, r.symbol, r.quickInfo, r.entries});
            }
            const QString text = fj::BlockToTabText(BlockOf(rows));
            // As written, and as a spreadsheet gives it back: CR LF line ends.
            if (!fj::fuzz::WriteBytes(folder + u'/' + name + QStringLiteral(".txt"), text.toUtf8())
                || !fj::fuzz::WriteBytes(folder + u'/' + name + QStringLiteral("-crlf.txt"),
                                         QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8()))
                std::exit(1);
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString in = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const auto rows = fj::TabTextRows(in, &error);
    if (!rows) {
        FUZZ_REQUIRE(!error.isEmpty());
        FUZZ_REQUIRE(!error.contains(u'\n'));
        return 0;
    }
    FUZZ_REQUIRE(!rows->empty() && rows->size() <= std::size_t(fj::CellCount));
    std::vector<bool> seen(fj::CellCount, false);
    for (const fj::TabTextRow &row : *rows) {
        FUZZ_REQUIRE(row.index >= 1 && row.index <= fj::CellCount);
        FUZZ_REQUIRE(!seen[std::size_t(row.index - 1)]);
        seen[std::size_t(row.index - 1)] = true;
    }
    const QString again = fj::BlockToTabText(BlockOf(*rows));
    if (again.size() > fj::MaxTabTextChars)
        return 0;  // quoting doubles a text's quotes
    const auto back = fj::TabTextRows(again, &error);
    FUZZ_REQUIRE(back);
    FUZZ_REQUIRE(*back == *rows);
    return 0;
}
