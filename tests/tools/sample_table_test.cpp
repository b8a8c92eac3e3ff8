// The sample table built from the real element data: every record fits, the elements
// sit where the standard table puts them, and the file reads back as the same table.

#include "cp1252.h"
#include "element_file.h"
#include "element_texts.h"
#include "sample_table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace fj {
namespace {

const ElementDocument &Sample()
{
    static const ElementDocument document = [] {
        QString error;
        const std::optional<ElementDocument> made = MakeSampleTable(QStringLiteral(FJ_BODR_DIR), &error);
        if (!made)
            ADD_FAILURE() << error.toStdString();
        return made.value_or(ElementDocument{});
    }();
    return document;
}

int TextBytes(const ElementRecord &record)
{
    int total = 0;
    const auto add = [&](const QString &text) {
        const std::optional<QByteArray> bytes = ToCp1252(text);
        EXPECT_TRUE(bytes) << "not storable: " << text.toStdString();
        total += bytes ? int(bytes->size()) : 0;
    };
    add(record.symbol);
    add(record.quickInfo);
    for (const QString &entry : record.entries)
        add(entry);
    return total;
}

bool IsElement(const ElementRecord &record) { return !record.isHidden() && record.noInfo == FlagNo; }

TEST(SampleTable, EveryRecordFitsAndTheWholeTableEncodes)
{
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &record = Sample().record(i);
        EXPECT_LE(TextBytes(record), ElementTextBytes) << "cell " << i;
        // The editor stores the placeholder in every empty entry it shows; the record
        // must still fit then.
        int withPlaceholders = TextBytes(record);
        for (int k = 1; k <= EntryCount; ++k)
            if (record.entry(k).isEmpty())
                withPlaceholders += int(EntryPlaceholder(k).size());
        EXPECT_LE(withPlaceholders, ElementTextBytes) << "cell " << i << " after the editor's placeholders";
    }
    WriteFault fault;
    EXPECT_TRUE(EncodeElementFile(Sample(), &fault)) << fault.describe().toStdString();
}

TEST(SampleTable, HoldsThe118ElementsWithEveryEntryFilled)
{
    std::set<QString> symbols;
    for (const ElementRecord &record : Sample().records) {
        if (!IsElement(record))
            continue;
        symbols.insert(record.symbol);
        for (int k = 1; k <= EntryCount; ++k)
            EXPECT_FALSE(record.entry(k).isEmpty()) << record.symbol.toStdString() << " entry " << k;
        EXPECT_TRUE(record.quickInfo.startsWith(record.entry(1).section(QStringLiteral(" / "), 1)))
            << record.quickInfo.toStdString();
    }
    EXPECT_EQ(symbols.size(), 118u);
}

TEST(SampleTable, NoTextIsCutOff)
{
    QString error;
    const std::optional<ElementTable> facts = ReadElementData(QStringLiteral(FJ_BODR_DIR "/elements.xml"),
                                                              QStringLiteral(FJ_BODR_DIR "/isotopes.xml"), &error);
    ASSERT_TRUE(facts) << error.toStdString();
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &record = Sample().record(i);
        QStringList texts{record.symbol, record.quickInfo};
        for (const QString &entry : record.entries)
            texts << entry;
        for (const QString &text : texts)
            EXPECT_FALSE(text.contains(u'\u2026') || text.contains(QStringLiteral("..."))) << text.toStdString();
        if (!IsElement(record))
            continue;
        // A note taken from the data set is whole, or ends where one of its sentences ends.
        const int number = record.entry(1).section(u' ', 0, 0).toInt();
        ASSERT_TRUE(number >= 1 && number <= int(facts->size())) << record.entry(1).toStdString();
        const QString origin = Storable((*facts)[std::size_t(number - 1)].nameOrigin);
        const QString comment = record.entry(8);
        if (comment != origin && origin.startsWith(comment)) {
            EXPECT_TRUE(comment.endsWith(u'.') && origin.at(comment.size()) == u' ')
                << "element " << number << ": " << comment.toStdString();
        }
    }
}

TEST(SampleTable, PutsElementsAndLabelsWhereTheStandardTableHasThem)
{
    struct Case {
        int cell;
        const char *symbol;
        const char *entry1;  // empty for a label cell
    };
    const Case cases[] = {
        {18, "H", "1 / Hydrogen"},      // row 1, far left
        {1, "He", "2 / Helium"},        // row 1, far right
        {36, "Li", "3 / Lithium"},      {24, "B", "5 / Boron"},        {19, "Ne", "10 / Neon"},
        {65, "Fe", "26 / Iron"},        {108, "Cs", "55 / Caesium"},   {105, "Hf", "72 / Hafnium"},
        {126, "Fr", "87 / Francium"},   {109, "Og", "118 / Oganesson"},
        {160, "La", "57 / Lanthanum"},  {146, "Lu", "71 / Lutetium"},  // row 9, columns 3..17
        {178, "Ac", "89 / Actinium"},   {164, "Lr", "103 / Lawrencium"},
        {106, "*", ""},                 {124, "**", ""},               // group 3 of periods 6 and 7
        {199, "1", ""},                 {216, "18", ""},               // the group numbers
    };
    for (const Case &c : cases) {
        const ElementRecord &record = Sample().record(c.cell);
        EXPECT_EQ(record.symbol, QString::fromUtf8(c.symbol)) << "cell " << c.cell;
        EXPECT_FALSE(record.isHidden()) << "cell " << c.cell;
        EXPECT_EQ(record.entry(1), QString::fromUtf8(c.entry1)) << "cell " << c.cell;
        EXPECT_EQ(record.noInfo, *c.entry1 ? FlagNo : FlagYes) << "cell " << c.cell;
    }
    // Row 8 (between period 7 and the lanthanides) and row 11 are left out whole.
    for (int cell : {127, 144, 181, 198})
        EXPECT_TRUE(Sample().record(cell).isHidden()) << "cell " << cell;
    EXPECT_EQ(Sample().record(65).quickInfo, QStringLiteral("Iron, transition metal"));
    EXPECT_EQ(Sample().header.authorName, QString::fromUtf16(SampleAuthor));
    EXPECT_EQ(Sample().header.isProtected, FlagNo);
    EXPECT_TRUE(Sample().header.password.isEmpty());
}

TEST(SampleTable, ReadsBackAsTheSameTableAndIsWhatTheBuildPutBesideTheViewer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DEFAULT.FJD"));
    WriteFault fault;
    ASSERT_TRUE(WriteElementFile(path, Sample(), &fault)) << fault.describe().toStdString();
    const ReadOutcome read = ReadElementFile(path);
    ASSERT_EQ(read.result, ReadResult::Loaded) << read.fault.describe().toStdString();
    EXPECT_EQ(read.document, Sample());

    const ReadOutcome built = ReadElementFile(QStringLiteral(FJ_BUILT_SAMPLE));
    ASSERT_EQ(built.result, ReadResult::Loaded) << built.fault.describe().toStdString();
    EXPECT_EQ(built.document, Sample());
}

}  // namespace
}  // namespace fj
