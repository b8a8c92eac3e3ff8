// The clipboard's two forms of a block of cells: the editor's own JSON type and the tab
// text other programs take, each read back as written.

#include "table/forms/cell_block.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace fj {
namespace {

// Texts a spreadsheet would run, texts that already carry the guard's apostrophe,
// texts that need quoting in a tab-separated field, and a character that takes two
// UTF-16 units.
const QStringList HostileTexts{
    QStringLiteral("=1+1"),   QStringLiteral("@SUM(A1)"), QStringLiteral("+1"),         QStringLiteral("-2"),
    QStringLiteral("\t=1"),   QStringLiteral("\r=1"),     QStringLiteral("'=1"),        QStringLiteral("''@x"),
    QStringLiteral("'plain"), QStringLiteral("'"),        QStringLiteral("a\tb"),       QStringLiteral("\"quoted\""),
    QStringLiteral("one\r\ntwo"), QStringLiteral("\n"),   QStringLiteral(""),           QStringLiteral("it's =1"),
    QStringLiteral("Fe \U0001F9EA"),  // beyond the first plane: two UTF-16 units
};

// The fields of tab-separated text as a spreadsheet splits them, quotes taken off.
QStringList SpreadsheetFields(const QString &text)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' && quoted && i + 1 < text.size() && text[i + 1] == u'"')
            field += c, ++i;
        else if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\t' || c == u'\n'))
            fields << field, field.clear();
        else
            field += c;
    }
    return fields;
}

// A block of two rows and three columns with a hole, its texts taken in turn from the
// hostile ones.
CellBlock HostileBlock()
{
    CellBlock block;
    block.rows = 2;
    block.columns = 3;
    block.cells.resize(6);
    int n = 0;
    for (std::size_t at = 0; at < block.cells.size(); ++at) {
        if (at == 4)
            continue;  // a hole
        BlockCell &cell = block.cells[at];
        cell.source = int(at) * 20 + 1;
        cell.record.symbol = HostileTexts[n++ % HostileTexts.size()];
        cell.record.quickInfo = HostileTexts[n++ % HostileTexts.size()];
        for (QString &entry : cell.record.entries)
            entry = HostileTexts[n++ % HostileTexts.size()];
        cell.record.hidden = FlagYes;
        cell.record.foreColor = qint32(0xFF000000u);  // only a file holds a top byte, but it must survive
        cell.record.backColor = qint32(at);
    }
    return block;
}

TEST(ClipboardForms, TheOwnTypeGivesBackTheWholeBlock)
{
    const CellBlock block = HostileBlock();
    QString error;
    const std::optional<CellBlock> back = BlockFromJson(BlockToJson(block), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, block);
}

TEST(ClipboardForms, TabTextGuardsFormulasAndGivesBackEveryText)
{
    const CellBlock block = HostileBlock();
    const QString text = BlockToTabText(block);
    // As a spreadsheet reads it: no field begins a formula.
    for (const QString &field : SpreadsheetFields(text))
        EXPECT_TRUE(field.isEmpty() || !QStringView(u"=+-@\t\r").contains(field.front())) << field.toStdString();

    std::vector<TabTextRow> expected;
    for (const BlockCell &cell : block.cells)
        if (cell.source != 0)
            expected.push_back({cell.source, cell.record.symbol, cell.record.quickInfo, cell.record.entries});
    QString error;
    const auto rows = TabTextRows(text, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    EXPECT_EQ(*rows, expected);

    // A spreadsheet copies its rows back with CR LF line ends and no last line end.
    QString crlf;
    for (const TabTextRow &row : expected) {
        CellBlock one{1, 1, {}, {BlockCell{row.index, {}}}};
        one.cells[0].record.symbol = row.symbol;
        one.cells[0].record.quickInfo = row.quickInfo;
        one.cells[0].record.entries = row.entries;
        crlf += BlockToTabText(one).chopped(1) + QStringLiteral("\r\n");
    }
    crlf.chop(2);
    const auto fromSpreadsheet = TabTextRows(crlf, &error);
    ASSERT_TRUE(fromSpreadsheet) << error.toStdString();
    EXPECT_EQ(*fromSpreadsheet, expected);
}

TEST(ClipboardForms, TabTextThatIsNoBlockIsRefusedNamingTheLine)
{
    const QString eight = QStringLiteral("\te\te\te\te\te\te\te\te");
    const struct {
        QString text;
        QString error;
    } cases[] = {
        {QString(), QStringLiteral("no cells")},
        {QStringLiteral("H\tHydrogen\n"), QStringLiteral("line 1: 2 fields, 11 expected")},
        {QStringLiteral("1\tH\tq") + eight + QStringLiteral("\tmore\tstill"), QStringLiteral("line 1: more fields than a row has")},
        {QStringLiteral("0\tH\tq") + eight, QStringLiteral("line 1: 0 is not a cell (1..216)")},
        {QStringLiteral("\"1\n2\"\tH\tq") + eight, QStringLiteral("line 1: the first field is no cell's number")},
        {QStringLiteral("1\tH\tq") + eight + QStringLiteral("\n1\tH\tq") + eight,
         QStringLiteral("line 2: cell 1 is given twice")},
        {QStringLiteral("1\t\"H\n\tq") + eight, QStringLiteral("line 1: a quoted field is not closed")},
        {QStringLiteral("1\t\"H\"x\tq") + eight, QStringLiteral("line 1: text after the closing quote of a field")},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(TabTextRows(c.text, &error)) << c.text.toStdString();
        EXPECT_EQ(error.toStdString(), c.error.toStdString());
    }
    // More lines than a table has cells.
    QString all;
    for (int i = 1; i <= CellCount + 1; ++i)
        all += QString::number(i > CellCount ? 1 : i) + QStringLiteral("\tH\tq") + eight + u'\n';
    QString error;
    EXPECT_FALSE(TabTextRows(all, &error));
    EXPECT_EQ(error.toStdString(), "line 217: more rows than a table has");
}

}  // namespace
}  // namespace fj
