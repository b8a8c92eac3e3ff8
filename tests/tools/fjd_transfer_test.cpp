// fjd export and fjd import: the JSON and CSV forms, the round trip, and bad input.

#include "fjd_fixtures.h"

#include "table/forms/element_file.h"
#include "password.h"
#include "sample_table.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace fj {
namespace {

using test::RunFjdHere;

// Returns the path of the exported text, not the text. The table is written as in.fjd and standard
// output is saved as table.csv or table.json in the same folder, so a second export of the same
// form replaces the first.
QString Exported(const QTemporaryDir &folder, const ElementDocument &document, bool csv)
{
    const QString table = test::WriteFile(folder, QStringLiteral("in.fjd"), test::EncodedBytes(document));
    const test::FjdRun run = RunFjdHere(csv ? QStringList{QStringLiteral("export"), QStringLiteral("--csv"), table}
                                            : QStringList{QStringLiteral("export"), table});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return test::WriteFile(folder, csv ? QStringLiteral("table.csv") : QStringLiteral("table.json"), run.outBytes);
}

// The counterpart of Exported(): imports the text and reads the resulting table back from disk.
// The output is named after the input, table.csv giving table.csv.fjd. No option states the form,
// so fjd has to tell JSON from CSV by what it is given.
ElementDocument Imported(const QString &input)
{
    const QString out = input + QStringLiteral(".fjd");
    const test::FjdRun run = RunFjdHere({QStringLiteral("import"), input, QStringLiteral("-o"), out});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const ReadOutcome read = ReadElementFile(out);
    EXPECT_EQ(read.result, ReadResult::Loaded) << read.fault.describe().toStdString();
    return read.document;
}

TEST(FjdExport, JsonHasTheAgreedShapeWithStoredIntegersAndTheStoredPassword)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.record(1).foreColor = -1;
    document.record(1).symbol = QStringLiteral("\u20AC\"");
    // The header holds the digest and not the password itself, and the export has to give that
    // digest out unchanged.
    document.header.password = PasswordDigest(QStringLiteral("pw")).value_or(QString());
    const QByteArray json = test::ReadFile(Exported(folder, document, false));
    // The export has a fixed layout: the header on the first line, the opening of the list on the
    // second, then one element per line. Element n is therefore lines[n + 1], and element 216 is
    // lines[217].
    const QList<QByteArray> lines = json.split('\n');
    EXPECT_EQ(lines[0], "{\"header\": {\"authorName\": \"\", \"dateText\": \"\", \"isProtected\": 0, \"password\": \""
                            + document.header.password.toUtf8() + "\"},");
    EXPECT_EQ(lines[1], "\"elements\": [");
    // JSON keeps colours as the stored integers: -1 stays -1, and 12632256 is 0xC0C0C0, which the
    // CSV form writes as #C0C0C0. The euro sign goes out as its three UTF-8 bytes, not as an
    // escape.
    EXPECT_EQ(lines[2], "{\"index\": 1, \"hidden\": 0, \"symbol\": \"\xE2\x82\xAC\\\"\", \"foreColor\": -1, "
                        "\"backColor\": 12632256, \"quickInfo\": \"\", \"noInfo\": 0, "
                        "\"entries\": [\"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"]},");
    EXPECT_TRUE(lines[217].startsWith("{\"index\": 216,"));
    // The checks above compare text on a few lines; parsing shows that the whole is valid JSON
    // too.
    EXPECT_FALSE(QJsonDocument::fromJson(json).isNull());
}

TEST(FjdExport, CsvIsASpreadsheetTableWithRedFirstColours)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.record(2).backColor = 0x00112233;  // red 0x33, blue 0x11
    document.record(2).quickInfo = QStringLiteral("Iron, \"Fe\"");
    const QByteArray csv = test::ReadFile(Exported(folder, document, true));
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));  // so that a spreadsheet knows the text is UTF-8
    const QStringList rows = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // rows[0] and rows[1] are the header's titles and values, and rows[2] the element titles.
    // Element n is therefore rows[n + 2].
    EXPECT_EQ(rows[0], QStringLiteral("authorName,dateText,isProtected,password"));
    EXPECT_EQ(rows[2], QStringLiteral("index,hidden,symbol,foreColor,backColor,quickInfo,noInfo,"
                                      "entry1,entry2,entry3,entry4,entry5,entry6,entry7,entry8"));
    // The stored 0x00112233 has blue first, so the web form turns it round to #332211. The
    // untouched text colour is the number 8, which is red 8 and gives #080000.
    EXPECT_EQ(rows[4], QStringLiteral("2,0,,#080000,#332211,\"Iron, \"\"Fe\"\"\",0,,,,,,,,"));
    // Three rows come before the 216 elements, and split() adds an empty string after the last CR
    // LF, which makes 220.
    EXPECT_EQ(rows.size(), 3 + 216 + 1);  // the last line ends with CR LF too
}

TEST(FjdTransfer, ExportThenImportGivesBackAnEqualDocument)
{
    struct Case {
        const char *name;
        ElementDocument document;
    };
    const Case cases[] = {
        {"empty table", ElementDocument{}},
        {"sample table", MakeSampleTable(QStringLiteral(FJ_BODR_DIR)).value_or(ElementDocument{})},
        {"every record at its limit", test::DocumentAtTheLimits()},
    };
    for (const Case &c : cases) {
        // Each pass gets a new folder, so no file of an earlier export can be taken for the result
        // of this one.
        for (const bool csv : {false, true}) {
            QTemporaryDir folder;
            EXPECT_EQ(Imported(Exported(folder, c.document, csv)), c.document) << c.name << (csv ? " as CSV" : " as JSON");
        }
    }
}

// The fields of CSV text as a spreadsheet reads them: quotes taken off, "" as one ".
QStringList CsvFields(const QString &csv)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        // The doubled quote has to be tested before the single one. Otherwise the pair would close
        // and reopen the field and its character would be lost. The extra ++i steps over the
        // second quote.
        if (quoted && c == u'"' && i + 1 < csv.size() && csv[i + 1] == u'"')
            field += c, ++i;
        else if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u',' || c == u'\n'))
            fields << field, field.clear();
        else if (!quoted && c == u'\r' && i + 1 < csv.size() && csv[i + 1] == u'\n')
            continue;
        else
            field += c;
    }
    // A field is added at the comma or line feed that ends it, so text after the last line end is
    // not returned. fjd ends its last row with CR LF, which leaves none.
    return fields;
}

// Texts a spreadsheet would run as formulas go out with an apostrophe in front, so no
// field begins a formula, and come back from import byte for byte, the apostrophes a
// text had of its own included.
TEST(FjdTransfer, CsvKeepsFormulasAsTextAndGivesBackTheSameBytes)
{
    // Beside texts that begin a formula, some begin with an apostrophe of their own and some are
    // harmless. Import has to tell an added apostrophe from one that belongs to the text: '=1 must
    // come back with its apostrophe, and =1+1 without one.
    const QStringList hostile{
        QStringLiteral("=1+1"), QStringLiteral("@SUM(A1)"), QStringLiteral("=HYPERLINK(\"http://x.example/\",\"x\")"),
        QStringLiteral("+1"), QStringLiteral("-2+3"), QStringLiteral("\t=1"), QStringLiteral("\r=1"),
        QStringLiteral("'=1"), QStringLiteral("''@x"), QStringLiteral("'plain"), QStringLiteral("'"),
        QStringLiteral("it's =1"), QStringLiteral("="), QStringLiteral("-"), QStringLiteral(" =padded"),
    };
    ElementDocument document;
    document.header.authorName = QStringLiteral("=cmd|' /C calc'!A0");
    document.header.dateText = QStringLiteral("@2024");
    for (qsizetype n = 0; n < hostile.size(); ++n) {
        // Each text gets its own record and is placed in three kinds of field. The symbol takes
        // just two characters, and the entry moves along with n: text 0 goes to entry 1, text 7 to
        // entry 8 and text 8 to entry 1 again.
        ElementRecord &record = document.record(int(n) + 1);
        record.symbol = hostile[n].left(2);
        record.quickInfo = hostile[n];
        record.entry(1 + int(n % EntryCount)) = hostile[n];
    }

    QTemporaryDir folder;
    const QString csv = Exported(folder, document, true);
    for (const QString &field : CsvFields(QString::fromUtf8(test::ReadFile(csv).mid(3)))) {
        static const QString formulaStarts = QStringLiteral("=+@\t\r");
        // A minus is accepted at the start only when a whole number other than 0 follows. "-1"
        // passes; "-2+3" does not, because toInt() returns 0 for "2+3", and neither does a lone
        // "-".
        const bool number = !field.isEmpty() && field.front() == u'-' && field.size() > 1 && field[1].isDigit()
            && field.sliced(1).toInt() != 0;  // a flag or a colour, never a text
        EXPECT_TRUE(field.isEmpty() || !(formulaStarts.contains(field.front()) || (field.front() == u'-' && !number)))
            << "a field begins a formula: " << field.toStdString();
    }
    EXPECT_EQ(Imported(csv), document);
    // The encoded files are compared as well, so that the promise of equal bytes does not rest on
    // the comparison of documents alone.
    EXPECT_EQ(test::EncodedBytes(Imported(csv)), test::EncodedBytes(document));
}

// The rows of a CSV as fjd writes it (a byte order mark, commas, CR LF).
std::vector<QStringList> CsvRows(const QByteArray &csv)
{
    // Unlike CsvFields(), this keeps the rows apart, and just CR LF outside quotes ends one; a
    // lone line feed is text. Filling starts in one empty row, and each row end opens the next.
    std::vector<QStringList> rows(1);
    QString field;
    bool quoted = false;
    // The byte order mark is three bytes long, so it is cut off before the text is decoded.
    const QString text = QString::fromUtf8(csv.mid(3));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
            field += c, ++i;
        else if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u',')
            rows.back() << field, field.clear();
        else if (!quoted && c == u'\r' && text.mid(i, 2) == u"\r\n")
            rows.back() << field, field.clear(), rows.emplace_back(), ++i;
        else
            field += c;
    }
    // The CR LF after the last row has opened one more row, which is empty. Text without that line
    // end would lose its last row here.
    rows.pop_back();
    return rows;
}

// The defaults are the separator, line end and mark that fjd writes, so a case needs to name only
// what differs.
struct CsvStyle {
    QChar separator = u',';
    QString lineEnd = QStringLiteral("\r\n");
    bool byteOrderMark = true;
    qsizetype padTo = 0;  // every row this wide, as a spreadsheet writes it
    bool quoteAll = false;  // every field in quotes, as a spreadsheet may write texts
    int blankRows = 0;    // rows of empty fields at the end
};

QByteArray CsvText(std::vector<QStringList> rows, const CsvStyle &style)
{
    // A spreadsheet that quotes every text writes the mark inside the first quotes.
    const bool markInside = style.quoteAll && style.byteOrderMark;
    // rows was passed by value, so the caller's rows stay without the mark. Quoting comes later
    // and puts the first quote in front of it.
    if (markInside)
        rows[0][0].prepend(QChar(0xFEFF));
    QString out;
    const auto line = [&](QStringList fields) {
        // Padding only widens: with padTo at 17, an element row of 15 fields gets two empty ones,
        // and a row that is already wide enough stays as it is.
        while (fields.size() < style.padTo)
            fields << QString();
        // Fields with any of the three separators are quoted, whichever one is in use, as are
        // those with a quote or a line break. Quotes inside are doubled before the outer ones go
        // on.
        for (QString &field : fields)
            if (style.quoteAll || field.contains(QRegularExpression(QStringLiteral("[,;\t\"\r\n]"))))
                field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
        out += fields.join(style.separator) + style.lineEnd;
    };
    for (const QStringList &row : rows)
        line(row);
    // A blank row is one empty field, which padTo then widens to a row of nothing but separators.
    for (int n = 0; n < style.blankRows; ++n)
        line({QString()});
    // The mark goes in front only if it was not already put inside the first field, so the text
    // never has two.
    return (style.byteOrderMark && !markInside ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + out.toUtf8();
}

// What spreadsheets save from a CSV that fjd wrote, with their own separators, line
// ends and padding, reads back as the same table.
TEST(FjdImport, TakesCsvAsSpreadsheetsSaveIt)
{
    ElementDocument document;
    // The texts of this table hold all three separators, a quote, a line feed and a formula. An
    // importer that worked out the separator or the rows without regard to quotes would go wrong
    // on them.
    document.header.authorName = QStringLiteral("Name; with, all\tthree");
    document.record(1).quickInfo = QStringLiteral("a;b,c\td\"e");
    document.record(1).foreColor = 0x00112233;
    document.record(2).entry(3) = QStringLiteral("=SUM(1;2)");
    document.record(3).symbol = QStringLiteral("x\ty");
    document.record(4).entry(8) = QStringLiteral("line\nnext");
    QTemporaryDir folder;
    const QByteArray written = test::ReadFile(Exported(folder, document, true));
    // fjd quotes fields that hold a semicolon or a tab although it separates with commas itself.
    // The three checks show one text with all three separators, one with a tab and one with a
    // semicolon.
    EXPECT_TRUE(written.contains("\"Name; with, all\tthree\""));
    EXPECT_TRUE(written.contains(",\"x\ty\","));
    EXPECT_TRUE(written.contains(",\"'=SUM(1;2)\","));
    const std::vector<QStringList> rows = CsvRows(written);
    // The three leading rows and 216 elements. The line feed inside an entry of element 4 must not
    // have split its row.
    ASSERT_EQ(rows.size(), 219u);

    // Colours as every CSV before wrote them: blue first, without "#", zeros dropped.
    std::vector<QStringList> blueFirst = rows;
    // Elements begin at rows[3], and columns 3 and 4 are foreColor and backColor.
    for (std::size_t n = 3; n < blueFirst.size(); ++n)
        for (const int column : {3, 4}) {
            // Swaps the pairs of #RRGGBB and drops leading zeros: #332211 becomes 112233, and
            // #080000 becomes 000008 and then 8, as the two assertions below confirm.
            QString web = blueFirst[n][column];
            blueFirst[n][column] = QString(web.mid(5, 2) + web.mid(3, 2) + web.mid(1, 2)).remove(QRegularExpression(QStringLiteral("^0+")));
        }
    ASSERT_EQ(blueFirst[3][3], QStringLiteral("112233"));
    ASSERT_EQ(blueFirst[4][3], QStringLiteral("8"));

    struct Case {
        const char *name;
        QByteArray csv;
    };
    // The same rows in different styles; each must import as the document they came from.
    const Case cases[] = {
        {"as written", CsvText(rows, {})},
        {"no byte order mark", CsvText(rows, {.byteOrderMark = false})},
        {"LF line ends", CsvText(rows, {.lineEnd = QStringLiteral("\n")})},
        {"semicolons", CsvText(rows, {.separator = u';'})},
        {"tabs, LF, no mark", CsvText(rows, {.separator = u'\t', .lineEnd = QStringLiteral("\n"), .byteOrderMark = false})},
        {"every row as wide as the widest, and blank rows after",
         CsvText(rows, {.separator = u';', .padTo = 17, .blankRows = 3})},
        {"colours blue first", CsvText(blueFirst, {})},
        {"every field quoted, the mark inside the first", CsvText(rows, {.separator = u';', .quoteAll = true})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Imported(test::WriteFile(folder, QStringLiteral("in.csv"), c.csv)), document) << c.name;

    // A spreadsheet saves a leading carriage return as a line feed: the apostrophe that
    // kept the text from being a formula still comes off.
    ElementDocument cr;
    cr.record(1).quickInfo = QStringLiteral("\r=1+1");
    std::vector<QStringList> saved = CsvRows(test::ReadFile(Exported(folder, cr, true)));
    // Makes sure that fjd did add the apostrophe; rows[3] is element 1 and field 5 its quickInfo.
    // Without it, the altered text below would test something else.
    ASSERT_EQ(saved[3][5], QStringLiteral("'\r=1+1"));
    saved[3][5] = QStringLiteral("'\n=1+1");
    // Just the apostrophe is taken off. The carriage return is not restored, so the table gets the
    // line feed that the spreadsheet saved.
    EXPECT_EQ(Imported(test::WriteFile(folder, QStringLiteral("lf.csv"), CsvText(saved, {}))).record(1).quickInfo,
              QStringLiteral("\n=1+1"));

    // Padding is empty: a field with text past a row's own is one too many.
    std::vector<QStringList> extra = rows;
    extra[5] << QStringLiteral("x");
    const test::FjdRun run = RunFjdHere({QStringLiteral("import"), test::WriteFile(folder, QStringLiteral("x.csv"), CsvText(extra, {})),
                                         QStringLiteral("-o"), folder.filePath(QStringLiteral("x.fjd"))});
    EXPECT_TRUE(run.err.contains(QStringLiteral("line 6: the element row has 16 fields, 15 expected"))) << run.err.toStdString();
}

TEST(FjdImport, RefusesBadJsonNamingThePlace)
{
    QTemporaryDir folder;
    // One element per line: line 2 is element 1, line 217 element 216.
    const QStringList lines = QString::fromUtf8(test::ReadFile(Exported(folder, ElementDocument{}, false))).split(u'\n');
    // Changes one line of a good export, so that each input has a single thing wrong with it.
    const auto withLine = [&](int n, const QString &text) {
        QStringList copy = lines;
        copy[n] = text;
        return copy.join(u'\n').toUtf8();
    };
    // The second arg() fills %2 and %3 in one step, so a % sequence inside the fields could not be
    // mistaken for a place to fill. The comma at the end means the result cannot stand in the
    // place of the last element.
    const auto element = [](int index, const QString &fields, const QString &entries) {
        return QStringLiteral("{\"index\": %1, %2, \"entries\": [%3]},").arg(index).arg(fields, entries);
    };
    const QString fields = QStringLiteral("\"hidden\": 0, \"symbol\": \"\", \"foreColor\": 8, \"backColor\": 12632256, "
                                          "\"quickInfo\": \"\", \"noInfo\": 0");
    const QString eight = QStringLiteral("\"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"");
    // Alters one piece of element 1. The fields are copied first because replace() changes the
    // string it is called on; a piece that does not occur would leave the line valid.
    const auto first = [&](const QString &from, const QString &to) {
        return withLine(2, element(1, QString(fields).replace(from, to), eight));
    };
    QStringList short215 = lines;
    short215.removeAt(217);
    // With element 216 gone, element 215 is the last. Its comma has to go too, or the input would
    // fail as bad JSON before its elements were counted.
    short215[216].chop(1);  // its comma
    struct Case {
        const char *name;
        QByteArray json;
        const char *message;
    };
    const Case cases[] = {
        {"not JSON", "{\"header\": {\n  \"authorName\": ,", "line 2, column 18: illegal value"},
        {"an array", "[1, 2]", "must be an object"},
        {"one element short", short215.join(u'\n').toUtf8(), "elements: 215 objects, 216 expected"},
        {"seven entries", withLine(2, element(1, fields, QStringLiteral("\"\", \"\", \"\", \"\", \"\", \"\", \"\""))),
         "elements[0].entries: 7 entries, 8 expected"},
        {"colour too large", withLine(3, element(2, QString(fields).replace(QStringLiteral("8,"), QStringLiteral("4294967296,")), eight)),
         "elements[1].foreColor: 4294967296 is out of range (-2147483648..2147483647)"},
        {"flag too large", first(QStringLiteral("\"hidden\": 0"), QStringLiteral("\"hidden\": 40000")),
         "elements[0].hidden: 40000 is out of range (-32768..32767)"},
        {"flag not whole", first(QStringLiteral("\"hidden\": 0"), QStringLiteral("\"hidden\": 1.5")),
         "elements[0].hidden: 1.5 is not a whole number"},
        {"symbol not text", first(QStringLiteral("\"symbol\": \"\""), QStringLiteral("\"symbol\": 7")),
         "elements[0].symbol: a string is expected"},
        {"key missing", first(QStringLiteral("\"hidden\": 0, "), QString()), "elements[0].hidden: missing"},
        {"unknown key", first(QStringLiteral("\"noInfo\": 0"), QStringLiteral("\"noInfo\": 0, \"colour\": 1")),
         "elements[0].colour: unknown key"},
        {"index twice", withLine(2, element(2, fields, eight)), "elements[1].index: cell 2 is given twice"},
        {"index outside", withLine(2, element(217, fields, eight)), "elements[0].index: 217 is not a cell (1..216)"},
        {"too long for the record",
         first(QStringLiteral("\"symbol\": \"\""), QStringLiteral("\"symbol\": \"%1\"").arg(QString(186, u'x'))),
         "The texts of element 1 (xxxxxxxxxxxx\u2026) together need 186 bytes, 1 more than the 185 that fit."},
        {"not storable", first(QStringLiteral("\"symbol\": \"\""), QStringLiteral("\"symbol\": \"\u03A9\"")),
         "The symbol of element 1 holds the character \u201C\u03A9\u201D (U+03A9), which an FJD file cannot store."},
        {"a key twice", first(QStringLiteral("\"hidden\": 0"), QStringLiteral("\"hidden\": 0, \"hidden\": -1")),
         "line 3, column 27: the key \"hidden\" is given twice in one object"},
        {"a key twice, once escaped", first(QStringLiteral("\"hidden\": 0"), QStringLiteral("\"hidden\": 0, \"hi\\u0064den\": -1")),
         "the key \"hidden\" is given twice"},
        {"a raw NUL in a string", first(QStringLiteral("\"symbol\": \"\""), QStringLiteral("\"symbol\": \"a\u0000b\"")),
         "line 3, column 39: a string holds the raw control character U+0000"},
    };
    const QString out = folder.filePath(QStringLiteral("out.fjd"));
    const QByteArray before = test::EncodedBytes(ElementDocument{});
    for (const Case &c : cases) {
        // The old table is put back before each case, so a case that damages it does not make the
        // following ones fail.
        test::WriteFile(folder, QStringLiteral("out.fjd"), before);
        const QString input = test::WriteFile(folder, QStringLiteral("bad.json"), c.json);
        const test::FjdRun run = RunFjdHere({QStringLiteral("import"), input, QStringLiteral("-o"), out});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("fjd import: "))) << c.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << c.name << ": " << run.err.toStdString();
        // One line feed means that the whole error is a single line, whatever text from the input
        // it quotes.
        EXPECT_EQ(run.err.count(u'\n'), 1) << c.name;
        EXPECT_EQ(test::ReadFile(out), before) << c.name << ": the old file must stay as it was";
    }
}

TEST(FjdImport, RefusesBadCsvNamingLineAndColumn)
{
    QTemporaryDir folder;
    const QString good = QString::fromUtf8(test::ReadFile(Exported(folder, ElementDocument{}, true)));
    const QString row5 = QStringLiteral("\r\n2,0,,#080000,#C0C0C0,,0,,,,,,,,\r\n");
    struct Case {
        const char *name;
        QString csv;
        const char *message;
    };
    const Case cases[] = {
        {"a field too few", QString(good).replace(row5, QStringLiteral("\r\n2,0,,#080000,#C0C0C0,,0,,,,,,,\r\n")),
         "line 5: the element row has 14 fields, 15 expected"},
        {"quote not closed", good + QStringLiteral("\"open"), "line 220: a quoted field is not closed"},
        {"a row short", QString(good).replace(row5, QStringLiteral("\r\n")), "218 rows, 219 expected"},
        {"bad colour", QString(good).replace(row5, QStringLiteral("\r\n2,0,,#080000,GRAY,,0,,,,,,,,\r\n")),
         "line 5, column backColor: \"GRAY\" is not a colour"},
        {"bad flag", QString(good).replace(row5, QStringLiteral("\r\n2,yes,,#080000,#C0C0C0,,0,,,,,,,,\r\n")),
         "line 5, column hidden: \"yes\" is not a whole number"},
        {"wrong titles", QString(good).replace(QStringLiteral("quickInfo"), QStringLiteral("info")),
         "line 3: the titles index,hidden"},
        {"read as Windows-1252 and saved as UTF-8", QStringLiteral("\u00EF\u00BB\u00BF") + QString(good).remove(QChar(0xFEFF)),
         "line 1: the file was read as Windows-1252 text instead of UTF-8"},
    };
    for (const Case &c : cases) {
        const QString input = test::WriteFile(folder, QStringLiteral("bad.csv"), c.csv.toUtf8());
        const test::FjdRun run = RunFjdHere({QStringLiteral("import"), input, QStringLiteral("-o"),
                                             folder.filePath(QStringLiteral("out.fjd"))});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << c.name << ": " << run.err.toStdString();
    }
    // A Latin-1 byte beside a real U+FFFD is still no UTF-8.
    const QByteArray mixed = QString(good).replace(row5, QStringLiteral("\r\n2,0,\uFFFD,#080000,#C0C0C0,,0,,,,,,,,\r\n"))
                                 .toUtf8()
                                 .replace("\xEF\xBF\xBD,", "\xEF\xBF\xBD\xE9,");
    // The byte 0xE9 had to be added after toUtf8(), since a QString cannot carry a stray byte.
    // Decoding turns it into U+FFFD, the character that stands validly beside it, so the decoded
    // text alone does not show which of the two was wrong.
    ASSERT_TRUE(mixed.contains('\xE9'));
    const QString input = test::WriteFile(folder, QStringLiteral("bad.csv"), mixed);
    const test::FjdRun run = RunFjdHere({QStringLiteral("import"), input, QStringLiteral("-o"), folder.filePath(QStringLiteral("out.fjd"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("the file is not UTF-8 text"))) << run.err.toStdString();
}

TEST(FjdImport, StoresAPasswordGivenInTheClearAsItsDigestAndReadsStandardInput)
{
    QTemporaryDir folder;
    const QByteArray json = test::ReadFile(Exported(folder, ElementDocument{}, false))
                                .replace("\"isProtected\": 0, \"password\": \"\"", "\"isProtected\": -1, \"password\": \"open sesame\"");
    const QString out = folder.filePath(QStringLiteral("p.fjd"));
    // The input "-" stands for standard input, which gets the JSON from the last argument. There
    // is no file name here whose ending could tell the form.
    const test::FjdRun run = RunFjdHere({QStringLiteral("import"), QStringLiteral("-"), QStringLiteral("-o"), out}, json);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The file is searched as raw bytes, so the password must not appear in any part of it.
    EXPECT_FALSE(test::ReadFile(out).contains("open sesame"));
    const ReadOutcome read = ReadElementFile(out);
    EXPECT_TRUE(IsDigestForm(read.document.header.password));
    // The form alone would fit the digest of any text; this shows that the stored one belongs to
    // the password given.
    EXPECT_TRUE(CheckPassword(QStringLiteral("open sesame"), read.document.header.password));
}

}  // namespace
}  // namespace fj
