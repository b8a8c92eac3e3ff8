// The workbook form: what it writes, what it takes back from spreadsheets, and the
// workbooks it refuses.

#include "fjd_fixtures.h"

#include "sample_table.h"
#include "table/forms/xlsx_form.h"

#include <QRegularExpression>

#include <zip.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

namespace fj {
namespace {

using Parts = std::map<std::string, QByteArray>;

// Turns a workbook into a map from entry name to inflated bytes, so a test can look at one part or
// change it and pack the map again with Zip. If the archive cannot be opened, the expectation
// records a failure and the map comes back empty; the calling test goes on.
Parts Unzip(const QByteArray &bytes)
{
    Parts parts;
    zip_error_t status;
    zip_error_init(&status);
    // The 0 for the free flag leaves the buffer with the caller: libzip reads straight from
    // `bytes`, which must stay alive until the archive is closed.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &status);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &status);
    EXPECT_NE(archive, nullptr);
    // EXPECT_NE does not leave the function, so the loop and the clean-up test `archive`
    // themselves.
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // stat.size is the inflated size, so one read into a buffer of that length takes the whole
        // entry.
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        parts[stat.name] = data;
    }
    // Nothing was changed, so the archive is dropped without writing; this also lets go of the
    // source it was opened from.
    if (archive)
        zip_discard(archive);
    zip_error_fini(&status);
    return parts;
}

// The reverse of Unzip: packs the parts into an archive held in memory. Names go in exactly as the
// map has them, in its sorted order, which lets a test plant an entry such as "../../evil.xml".
QByteArray Zip(const Parts &parts)
{
    zip_error_t status;
    zip_error_init(&status);
    // A buffer source without data serves as the file that libzip writes the finished archive to.
    zip_source_t *store = zip_source_buffer_create(nullptr, 0, 0, &status);
    zip_t *archive = zip_open_from_source(store, ZIP_TRUNCATE, &status);
    // Closing the archive releases its reference to the source. This extra one keeps `store` alive
    // so that the result can be read afterwards, and zip_source_free below gives it back.
    zip_source_keep(store);
    // The entry sources only point at the bytes in `parts`. They are read and compressed in
    // zip_close, so the map must not change or go away before that.
    for (const auto &[name, data] : parts)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    // The size is found by seeking to the end: the position there is the length of the archive.
    // Reading then needs the position back at the start.
    zip_source_open(store);
    zip_source_seek(store, 0, SEEK_END);
    QByteArray out(qsizetype(zip_source_tell(store)), '\0');
    zip_source_seek(store, 0, SEEK_SET);
    zip_source_read(store, out.data(), zip_uint64_t(out.size()));
    zip_source_close(store);
    zip_source_free(store);
    zip_error_fini(&status);
    return out;
}

// The sheet with cell `ref` replaced by `cell`, or with `cell` added after it when
// `after` is set.
QByteArray WithCell(QByteArray sheet, const char *ref, const QByteArray &cell, bool after = false)
{
    // The quote right after the reference keeps "A3" from matching a cell A30. The two endings
    // cover an empty cell closed in its own tag and one with content, where the lazy match stops
    // at the first </c>. A dot does not match a line break, so the cell has to stand on one line.
    const QRegularExpression pattern(QStringLiteral(R"(<c r="%1"[^>]*?(/>|>.*?</c>))").arg(QString::fromLatin1(ref)));
    QString text = QString::fromUtf8(sheet);
    const QRegularExpressionMatch match = pattern.match(text);
    EXPECT_TRUE(match.hasMatch()) << ref;
    // Replacing by position changes this one cell and takes the new text literally, so a backslash
    // or dollar sign in it has no special meaning. An empty `cell` removes the old one, as the
    // case of the missing title does with E1.
    text.replace(match.capturedStart(), match.capturedLength(),
                 after ? match.captured() + QString::fromUtf8(cell) : QString::fromUtf8(cell));
    return text.toUtf8();
}

// Adds the cell formats "0.00%", "0.000", "DD.MM.YY" and "0.00E+00" to the styles;
// gives the index of the first.
int WithNumberFormats(QByteArray &styles)
{
    // Cell formats are numbered from 0 in file order, so the old count is the index of the first
    // one appended. With a count of 5, the new formats would be 5 to 8.
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral(R"x(<cellXfs count="(\d+)")x")).match(QString::fromUtf8(styles));
    EXPECT_TRUE(count.hasMatch());
    styles.replace("<fonts", R"(<numFmts count="4"><numFmt numFmtId="164" formatCode="0.00%"/>)"
                             R"(<numFmt numFmtId="165" formatCode="0.000"/><numFmt numFmtId="166" formatCode="DD.MM.YY"/>)"
                             R"(<numFmt numFmtId="167" formatCode="0.00E+00"/></numFmts><fonts)");
    // The order here fixes the offsets the tests add to the returned index: +0 percentage, +1
    // three decimals, +2 date, +3 scientific. A new format belongs at the end.
    styles.replace("</cellXfs>", R"(<xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="167"/></cellXfs>)");
    return count.captured(1).toInt();
}

// A failed export gives an empty byte array and no message here, which keeps the calls short; the
// caller's own checks have to notice it.
QByteArray Workbook(const ElementDocument &document) { return DocumentToXlsx(document).value_or(QByteArray()); }

// Texts a spreadsheet would turn into something else, and characters XML cannot hold.
ElementDocument HostileDocument()
{
    ElementDocument document;
    const QStringList texts{
        QStringLiteral("72.630"), QStringLiteral("007"), QStringLiteral("1/2"), QStringLiteral("12:30"),
        QStringLiteral("(1)"), QStringLiteral("50%"), QStringLiteral("1E5"), QStringLiteral("TRUE"),
        QStringLiteral("=SUM(1;2)"), QStringLiteral("'=1"), QStringLiteral("_x000D_"), QStringLiteral("_x005F_x0041_"),
        QStringLiteral("a\rb"), QStringLiteral("a\nb"), QStringLiteral("\tx"), QStringLiteral("\x01\x1F"),
        QStringLiteral(" both ends "), QStringLiteral("<b>&amp;</b>"), QStringLiteral("\u20AC\u00FF"),
        QStringLiteral("16. Dezember 2026"), QStringLiteral("#FF0000")};
    // The 21 texts fill elements 1 to 21, whole in the quick info and cut to two characters in the
    // symbol. The remainder moves the text on by one entry per element, so the entry columns take
    // turns. Elements 30 and 31 below stay clear of this loop.
    for (qsizetype n = 0; n < texts.size(); ++n) {
        ElementRecord &r = document.record(int(n) + 1);
        r.symbol = texts[n].left(2);
        r.quickInfo = texts[n];
        r.entry(1 + int(n % EntryCount)) = texts[n];
        r.hidden = n % 2 ? FlagYes : FlagNo;
        // The colour differs from element to element, so swapped rows would show up in a
        // comparison. Red is the lowest byte: element 1 has 0x00123456, which is #563412.
        r.foreColor = qint32(0x00123456 + n);
    }
    document.record(30).backColor = qint32(0x80FF0001);  // a top byte only a file can hold
    // The lowest signed 16-bit number, to see that the sign and the full range survive the round
    // trip.
    document.record(31).noInfo = -32768;
    // The header gets texts of the same kind, one that starts like a formula and one that looks
    // like a date, because it takes the same way through the workbook.
    document.header.authorName = QStringLiteral("=cmd|' /C calc'!A0");
    document.header.dateText = QStringLiteral("1/2/2027");
    document.header.isProtected = FlagYes;
    return document;
}

// First checks that writing and reading give back an equal document, for an empty one, the hostile
// one, one at the limits and the sample table. Then looks into the raw parts, since a writer and a
// reader that share a mistake would still agree with each other.
TEST(XlsxForm, WritesTextCellsColouredLikeTheTableAndReadsThemBack)
{
    const ElementDocument hostile = HostileDocument();
    for (const ElementDocument &document :
         {ElementDocument{}, hostile, test::DocumentAtTheLimits(),
          MakeSampleTable(QStringLiteral(FJ_BODR_DIR)).value_or(ElementDocument{})}) {
        QString error;
        const std::optional<ElementDocument> back = DocumentFromXlsx(Workbook(document), &error);
        // Has to be an assertion: the next line dereferences the result.
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_EQ(*back, document);
    }

    // Not const, because operator[] is used on it. A part that is absent reads as empty bytes, so
    // the check for formulas alone would pass without a sheet; the checks for cells and the pane
    // would then fail.
    Parts parts = Unzip(Workbook(hostile));
    const QString sheet = QString::fromUtf8(parts["xl/worksheets/sheet2.xml"]);
    const QString strings = QString::fromUtf8(parts["xl/sharedStrings.xml"]);
    EXPECT_FALSE(sheet.contains(QStringLiteral("<f"))) << "no formula";
    // Row 2 is element 1: a number, a number, then text cells for symbol and colours.
    const QRegularExpression textCell(QStringLiteral(R"x(<c r="C2" s="(\d+)" t="s">)x"));
    // t="s" marks a shared string. Element 1's symbol is "72", the first two characters of
    // "72.630", so a cell typed by its looks would have become a number.
    EXPECT_TRUE(textCell.match(sheet).hasMatch());
    EXPECT_TRUE(sheet.contains(QStringLiteral(R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)")));
    EXPECT_TRUE(strings.contains(QStringLiteral(">#563412<")));  // element 1's text colour, red first
    // Element 30's 0x80FF0001, lowest byte first: 01, 00, FF, and then the top byte 80 as a fourth
    // pair, which is written only so that it is not lost.
    EXPECT_TRUE(strings.contains(QStringLiteral(">#0100FF80<")));
    // The text "_x000D_" looks like an escape itself, so its first underscore is written as
    // _x005F_; otherwise it would come back as a carriage return.
    EXPECT_TRUE(strings.contains(QStringLiteral(">_x005F_x000D_<")));
    // A real carriage return needs the escape, because an XML parser turns a raw one into a line
    // feed.
    EXPECT_TRUE(strings.contains(QStringLiteral(">a_x000D_b<")));
    EXPECT_TRUE(strings.contains(QStringLiteral(">_x0001__x001F_<")));
    const QString styles = QString::fromUtf8(parts["xl/styles.xml"]);
    EXPECT_TRUE(styles.contains(QStringLiteral(R"(<fgColor rgb="FFC0C0C0"/>)")));  // the default background
    EXPECT_TRUE(styles.contains(QStringLiteral(R"(<color rgb="FF563412"/>)")));
    // Guards against output that depends on the time or on an unstable order.
    EXPECT_EQ(Workbook(hostile), Workbook(hostile)) << "the same table gives the same bytes";
}

// A workbook as a spreadsheet saves it after the user edited it.
TEST(XlsxForm, ReadsWhatSpreadsheetsSave)
{
    Parts parts = Unzip(Workbook(ElementDocument{}));
    // The reference stays valid while parts are added below, because inserting into a std::map
    // does not move its other elements.
    QByteArray &sheet = parts["xl/worksheets/sheet2.xml"];
    // A number the user typed, an inline string with runs and a phonetic guide, a
    // column of notes and a boolean in it.
    sheet = WithCell(sheet, "F2", R"(<c r="F2" s="2"><v>72.630000000000003</v></c>)");
    sheet = WithCell(sheet, "C2",
                     R"(<c r="C2" t="inlineStr"><is><r><t>H</t></r><r><t xml:space="preserve">e </t></r><rPh><t>x</t></rPh></is></c>)");
    // Added behind O1, so the cells stay in column order. The title is not one the table knows,
    // and reading must still succeed.
    sheet = WithCell(sheet, "O1", R"(<c r="P1" t="inlineStr"><is><t>notes</t></is></c>)", true);
    sheet = WithCell(sheet, "O2", R"(<c r="Z2" t="b"><v>1</v></c>)", true);
    sheet = WithCell(sheet, "D2", R"(<c r="D2" t="inlineStr"><is><t>#0000ff</t></is></c>)");
    parts["xl/worksheets/sheet3.xml"] = "not even XML";  // a sheet of the user's own, never read
    // Numbers in the formats a user gives them: a percentage, a fixed point, a
    // scientific one.
    const int formats = WithNumberFormats(parts["xl/styles.xml"]);
    sheet = WithCell(sheet, "H2", QStringLiteral(R"(<c r="H2" s="%1"><v>0.5</v></c>)").arg(formats).toUtf8());
    sheet = WithCell(sheet, "I2", QStringLiteral(R"(<c r="I2" s="%1"><v>72.6</v></c>)").arg(formats + 1).toUtf8());
    // Offset 3 is the scientific format; offset 2, the date, is left out because it makes the
    // reader refuse the workbook.
    sheet = WithCell(sheet, "J2", QStringLiteral(R"(<c r="J2" s="%1"><v>100000</v></c>)").arg(formats + 3).toUtf8());
    QString error;
    const std::optional<ElementDocument> read = DocumentFromXlsx(Zip(parts), &error);
    ASSERT_TRUE(read) << error.toStdString();
    // The stored digits are those of a binary double close to 72.63; the reader gives the short
    // number, not the long tail.
    EXPECT_EQ(read->record(1).quickInfo, QStringLiteral("72.63"));
    // The runs "H" and "e " are joined with the space kept, and the phonetic "x" is left out.
    EXPECT_EQ(read->record(1).symbol, QStringLiteral("He "));
    // #0000ff is pure blue, which lies in the third byte of the stored colour; lower-case digits
    // are accepted.
    EXPECT_EQ(read->record(1).foreColor, 0x00FF0000);
    EXPECT_EQ(read->record(1).entry(1), QStringLiteral("50.00%"));
    EXPECT_EQ(read->record(1).entry(2), QStringLiteral("72.600"));
    EXPECT_EQ(read->record(1).entry(3), QStringLiteral("1.00E+05"));
    // The edits touched the row of element 1 only, so its neighbour must still equal the default.
    EXPECT_EQ(read->record(2), ElementDocument{}.record(2));
}

// A format may ask for any number of decimals; a number in it shows at most 30, so a
// small workbook cannot turn each of its number cells into a text of a million digits.
TEST(XlsxForm, ShowsNumbersWithAtMostThirtyDecimals)
{
    Parts parts = Unzip(Workbook(ElementDocument{}));
    QByteArray &styles = parts["xl/styles.xml"];
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral(R"x(<cellXfs count="(\d+)")x")).match(QString::fromUtf8(styles));
    ASSERT_TRUE(count.hasMatch());
    const QByteArray zeros = QByteArray("0").repeated(300000);
    // One fixed and one scientific format, as the limit has to hold for both ways of writing a
    // number.
    styles.replace("<fonts", R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="0.)" + zeros
                                 + R"("/><numFmt numFmtId="165" formatCode="0.)" + zeros + R"(E+00"/></numFmts><fonts)");
    styles.replace("</cellXfs>", R"(<xf numFmtId="164"/><xf numFmtId="165"/></cellXfs>)");
    QByteArray &sheet = parts["xl/worksheets/sheet2.xml"];
    const int fixed = count.captured(1).toInt();
    sheet = WithCell(sheet, "F2", QStringLiteral(R"(<c r="F2" s="%1"><v>1.5</v></c>)").arg(fixed).toUtf8());
    sheet = WithCell(sheet, "H2", QStringLiteral(R"(<c r="H2" s="%1"><v>1.5</v></c>)").arg(fixed + 1).toUtf8());
    QString error;
    const std::optional<ElementDocument> read = DocumentFromXlsx(Zip(parts), &error);
    ASSERT_TRUE(read) << error.toStdString();
    // "1.5" has one decimal already, so 29 zeros bring it to 30.
    EXPECT_EQ(read->record(1).quickInfo, QStringLiteral("1.5") + QString(29, u'0'));
    EXPECT_EQ(read->record(1).entry(1), QStringLiteral("1.5") + QString(29, u'0') + QStringLiteral("E+00"));
}

// Each case spoils a valid workbook, or replaces it, and names the start of the message expected.
// The reader must refuse it with a single line and within five seconds.
TEST(XlsxForm, RefusesHostileOrDamagedWorkbooksInOneLine)
{
    const Parts good = Unzip(Workbook(ElementDocument{}));
    // Edits a fresh copy of the good parts, so no case sees the change of another.
    const auto changed = [&](const std::string &name, const std::function<void(QByteArray &)> &edit) {
        Parts parts = good;
        edit(parts[name]);
        return Zip(parts);
    };
    const auto cell = [&](const char *ref, const QByteArray &to, bool after = false) {
        return changed("xl/worksheets/sheet2.xml", [=](QByteArray &xml) { xml = WithCell(xml, ref, to, after); });
    };
    QByteArray manyRows = good.at("xl/worksheets/sheet2.xml");
    // Row 300 lies beyond the 217 rows a table has, though only one row is added: the row number
    // counts, not how many rows there are.
    manyRows.replace("</sheetData>", R"(<row r="300"><c r="A300"><v>1</v></c></row></sheetData>)");
    Parts withEntry = good;
    withEntry["../../evil.xml"] = "<x/>";
    struct Case {
        const char *name;
        QByteArray workbook;
        const char *message;
    };
    // The sizes aim at separate limits: 17 MiB of spaces goes over the 16 MiB an entry may have,
    // while 2 MiB stays below that and trips the ratio of 200 instead. The damaged zip keeps the
    // first 400 bytes and so loses the directory at its end.
    const Case cases[] = {
        {"not a zip", "index,hidden,symbol\r\n", "not a workbook: the file is not a zip archive"},
        {"a damaged zip", Workbook(ElementDocument{}).left(400), "not a workbook: the zip archive is damaged"},
        {"a zip bomb", changed("xl/sharedStrings.xml", [](QByteArray &xml) { xml += QByteArray(17 << 20, ' '); }),
         "the entry xl/sharedStrings.xml inflates to more than 16 MiB (a zip bomb?)"},
        {"inflating beyond the ratio", changed("xl/sharedStrings.xml", [](QByteArray &xml) { xml += QByteArray(2 << 20, ' '); }),
         "the entry xl/sharedStrings.xml inflates more than 200 times its size (a zip bomb?)"},
        {"entity expansion",
         changed("xl/sharedStrings.xml",
                 [](QByteArray &xml) {
                     // The entities expand to a mere 70 characters, seven times ten, so it is the
                     // declaration that must be refused, not the size of the result.
                     xml.replace("?>", "?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;\">]>");
                     xml.replace("<t xml:space=\"preserve\"></t>", "<t>&b;</t>");
                 }),
         "the part xl/sharedStrings.xml declares a document type or entities, which a workbook never does"},
        {"too many rows", changed("xl/worksheets/sheet2.xml", [&](QByteArray &xml) { xml = manyRows; }),
         "sheet Elements, row 300: more rows than a table has (217)"},
        {"too many columns", cell("O2", R"(<c r="BZ2" t="inlineStr"><is><t>x</t></is></c>)", true),
         "sheet Elements, row 2, column BZ: more columns than a table has (at most 64)"},
        {"a date", [&] {
             // Needs the styles and the sheet changed together, which `changed` cannot do as it
             // edits one part; hence a lambda called on the spot.
             Parts parts = good;
             const int formats = WithNumberFormats(parts["xl/styles.xml"]);
             parts["xl/worksheets/sheet2.xml"] = WithCell(parts["xl/worksheets/sheet2.xml"], "H2",
                                                          QStringLiteral(R"(<c r="H2" s="%1"><v>46372</v></c>)").arg(formats + 2).toUtf8());
             return Zip(parts);
         }(),
         "sheet Elements, row 2, column H: a date or a time, which the spreadsheet shows in its own language"},
        {"elements nested without end",
         changed("xl/worksheets/sheet2.xml",
                 [](QByteArray &xml) { xml.replace("<sheetData>", "<sheetData>" + QByteArray("<x>").repeated(200000) + QByteArray("</x>").repeated(200000)); }),
         "the part xl/worksheets/sheet2.xml nests its elements more than 256 deep"},
        {"a formula", cell("C2", R"(<c r="C2"><f>1+1</f><v>2</v></c>)"),
         "sheet Elements, row 2, column C: a formula, which is not read (type the text itself)"},
        {"a sheet outside the archive",
         changed("xl/_rels/workbook.xml.rels", [](QByteArray &xml) { xml.replace("worksheets/sheet2.xml", "../../../etc/passwd"); }),
         "the part xl/_rels/workbook.xml.rels points outside the archive (../../../etc/passwd)"},
        {"an entry outside the archive", Zip(withEntry), "the entry \"../../evil.xml\" is named outside the archive"},
        {"no colour", cell("D2", R"(<c r="D2"><v>8</v></c>)"),
         "sheet Elements, row 2, column foreColor: \"8\" is not a colour (#RRGGBB, red first)"},
        {"a title missing", cell("E1", ""),
         "sheet Elements, row 1: the column backColor is missing"},
        {"a cell given twice", cell("A3", R"(<c r="A3"><v>1</v></c>)"),
         "sheet Elements, row 3, column index: cell 1 is given twice"},
    };
    for (const Case &c : cases) {
        // The workbooks were built with the table of cases, so the clock measures the reading
        // alone. The 200000 nested elements are an input where slow handling would show.
        const auto start = std::chrono::steady_clock::now();
        QString error;
        EXPECT_FALSE(DocumentFromXlsx(c.workbook, &error)) << c.name;
        // Only the start is compared, so a message may go on with further detail.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message))) << c.name << ": " << error.toStdString();
        EXPECT_FALSE(error.contains(u'\n')) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.name;
    }
}

// Takes the same hostile document through the command line: table to workbook and back, then a
// refused import.
TEST(XlsxForm, FjdExportsAndImportsWorkbooks)
{
    QTemporaryDir folder;
    const ElementDocument document = HostileDocument();
    const QString table = test::WriteFile(folder, QStringLiteral("in.fjd"), test::EncodedBytes(document));
    const QString xlsx = folder.filePath(QStringLiteral("out.xlsx"));
    const test::FjdRun run = test::RunFjdHere({QStringLiteral("export"), QStringLiteral("--xlsx"), table, QStringLiteral("-o"), xlsx});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString back = folder.filePath(QStringLiteral("back.fjd"));
    const test::FjdRun import = test::RunFjdHere({QStringLiteral("import"), xlsx, QStringLiteral("-o"), back});
    ASSERT_EQ(import.status, 0) << import.err.toStdString();
    // Compares the encoded files byte for byte, so the header and the records must both have
    // survived.
    EXPECT_EQ(test::ReadFile(back), test::EncodedBytes(document));

    // Begins with the signature of a zip entry but has no archive behind it, so looking at the
    // first bytes is not enough to refuse it.
    const QString bad = test::WriteFile(folder, QStringLiteral("bad.xlsx"), "PK\x03\x04 nothing");
    // The target is the file the good import wrote, so the last check can show that a refused
    // import leaves an existing table as it was.
    const test::FjdRun refused = test::RunFjdHere({QStringLiteral("import"), bad, QStringLiteral("-o"), back});
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(refused.err.contains(bad + QStringLiteral(": not a workbook"))) << refused.err.toStdString();
    EXPECT_EQ(test::ReadFile(back), test::EncodedBytes(document)) << "nothing written";
}

}  // namespace
}  // namespace fj
