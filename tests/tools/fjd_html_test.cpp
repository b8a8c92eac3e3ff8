// fjd export --html: the page's escaping, its options, and the legend the page, the
// pictures and the printed page share. How the page behaves is tried in a browser
// (tests/web).

#include "fjd_fixtures.h"

#include "legend.h"

#include <gtest/gtest.h>

namespace fj {
namespace {

using test::RunFjdHere;

TEST(TableLegend, NamesAColourOnlyWhereAllItsShownCellsAgree)
{
    // Red is in the low byte here, so 0x0000FF is the QColor(255, 0, 0) expected below.
    const qint32 red = 0x0000FF, blue = 0xFF0000, green = 0x00FF00, grey = 0xC0C0C0;
    struct Cell {
        int index;
        qint32 back;
        const char *quickInfo;
        bool hidden = false;
    };
    struct Case {
        const char *what;
        std::vector<Cell> cells;
        QList<LegendEntry> legend;
    };
    const QColor Red(255, 0, 0), Blue(0, 0, 255), Green(0, 255, 0);
    // In the first case blue is expected before red although red has cell 1 and blue cell 2, so
    // the legend's order is not that of the cell numbers. "noble gas" and "noble gas " agree
    // there, because a blank at the end does not count, and "X, Y, alkali metal" gives only what
    // follows its second comma. In the third case two blanks after the comma are no name, so blue
    // drops out as red does.
    const Case cases[] = {
        {"the words after the last comma name the colour, in reading order",
         {{19, red, "Neon, noble gas"}, {1, red, "Helium, noble gas "}, {2, blue, "X, Y, alkali metal"}},
         {{Blue, QStringLiteral("alkali metal")}, {Red, QStringLiteral("noble gas")}}},
        {"cells that disagree leave their colour out",
         {{1, red, "Helium, noble gas"}, {2, red, "Iron, transition metal"}, {3, green, "H, nonmetal"}},
         {{Green, QStringLiteral("nonmetal")}}},
        {"a cell without a comma or without words after it leaves its colour out",
         {{1, red, "Helium, noble gas"}, {2, red, "Helium"}, {3, blue, "Iron,  "}},
         {}},
        {"hidden cells are not asked",
         {{1, red, "Helium, noble gas"}, {2, red, "Iron, transition metal", true}},
         {{Red, QStringLiteral("noble gas")}}},
    };
    for (const Case &c : cases) {
        ElementDocument document;
        // The whole table is hidden first and only the case's own cells can be shown again, so a
        // cell with default values neither adds a colour nor spoils one.
        for (int i = 1; i <= CellCount; ++i)
            document.record(i).hidden = FlagYes;
        for (const Cell &cell : c.cells) {
            document.record(cell.index).backColor = cell.back;
            document.record(cell.index).quickInfo = QString::fromUtf8(cell.quickInfo);
            document.record(cell.index).hidden = cell.hidden ? FlagYes : FlagNo;
        }
        EXPECT_EQ(TableLegend(document), c.legend) << c.what;
    }
    Q_UNUSED(grey);
}

TEST(FjdExportHtml, TextsFromTheFileNeverReachThePageAsMarkup)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.record(1).quickInfo = QStringLiteral("<img src=x onerror=alert(1)>, a&b");
    document.record(1).entry(8) = QStringLiteral("</script><script>alert(2)</script>");
    // Inside a script element, "<!--" followed by "<script" makes a browser pass over the next
    // "</script>", so this symbol could upset the data block without being a tag itself.
    document.record(1).symbol = QStringLiteral("<!--");
    document.header.authorName = QStringLiteral("\"><svg onload=alert(3)>");
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));
    const test::FjdRun run = RunFjdHere({QStringLiteral("export"), QStringLiteral("--html"), table});
    // A failed run must stop here: on an empty page the checks that something is absent would pass
    // and prove nothing.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray &page = run.outBytes;
    for (const char *raw : {"<img", "<svg", "alert(2)</", "<!--", "a&b"})
        EXPECT_FALSE(page.contains(raw)) << raw;
    EXPECT_EQ(page.count("<script"), 2);  // the data block and the page's own script
    EXPECT_EQ(page.count("</script>"), 2);
    EXPECT_TRUE(page.contains("\\u003cimg src=x onerror=alert(1)\\u003e, a\\u0026b"));
    EXPECT_FALSE(page.contains("unsafe-inline"));
}

TEST(FjdExportHtml, WritesTheSameBytesToAFileAndRefusesOptionsThatClash)
{
    QTemporaryDir folder;
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(ElementDocument{}));
    const QString out = folder.filePath(QStringLiteral("t.html"));
    // Without -o the page goes to standard output, which gives the bytes that the written file is
    // compared with.
    const test::FjdRun toOut = RunFjdHere({QStringLiteral("export"), QStringLiteral("--html"), table});
    ASSERT_EQ(RunFjdHere({QStringLiteral("export"), QStringLiteral("--html"), table, QStringLiteral("-o"), out}).status, 0);
    EXPECT_EQ(test::ReadFile(out), toOut.outBytes);
    EXPECT_TRUE(toOut.outBytes.startsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
    struct Case {
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {{QStringLiteral("--html"), QStringLiteral("--csv")}, "--csv and --html exclude each other"},
        {{QStringLiteral("--html"), QStringLiteral("--legend"), QStringLiteral("--no-legend")}, "exclude each other"},
        {{QStringLiteral("--legend")}, "go with --html"},
        {{QStringLiteral("--html"), QStringLiteral("--language"), QStringLiteral("xx")}, "--language takes en, de"},
    };
    for (const Case &c : cases) {
        const test::FjdRun run = RunFjdHere(QStringList{QStringLiteral("export"), table} + c.arguments);
        // A command line that cannot be accepted ends with 2, unlike a run that fails on its
        // files, which ends with 1.
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}

TEST(FjdExportHtml, TheLegendIsOnWhereTwoColoursHaveANameUnlessTold)
{
    QTemporaryDir folder;
    ElementDocument two;
    two.record(1).quickInfo = QStringLiteral("Helium, noble gas");
    two.record(1).backColor = 0x0000FF;
    two.record(2).quickInfo = QStringLiteral("Iron, metal");
    two.record(2).backColor = 0x00FF00;
    ElementDocument one = two;
    // Without a comma cell 2 no longer names green, so only red's "noble gas" is left: one name,
    // too few for a legend by default but enough when --legend asks for it.
    one.record(2).quickInfo = QStringLiteral("Iron");
    const auto legendIn = [&](const ElementDocument &document, const QStringList &options) {
        const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));
        const QByteArray page =
            RunFjdHere(QStringList{QStringLiteral("export"), QStringLiteral("--html"), table} + options).outBytes;
        // The brace demands at least one entry, as an empty list would read "legend":[] and not
        // match.
        return page.contains("\"legend\":[{");
    };
    EXPECT_TRUE(legendIn(two, {}));
    EXPECT_FALSE(legendIn(two, {QStringLiteral("--no-legend")}));
    EXPECT_FALSE(legendIn(one, {}));
    EXPECT_TRUE(legendIn(one, {QStringLiteral("--legend")}));
}

}  // namespace
}  // namespace fj
