// The sample table built from the real element data: every record fits, the elements
// sit where the standard table puts them, and the file reads back as the same table;
// the same in each of its languages, with the names those languages give the elements.

#include "cp1252.h"
#include "table/forms/element_file.h"
#include "element_texts.h"
#include "periodic_layout.h"
#include "sample_table.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fj {
namespace {

// An unknown code is recorded as a failure and answered with English, so the calling test still
// gets a usable language and runs to its end.
SampleLanguage Named(const char16_t *code)
{
    const std::optional<SampleLanguage> language = SampleLanguageNamed(code);
    EXPECT_TRUE(language) << QString::fromUtf16(code).toStdString();
    return language.value_or(SampleLanguage::English);
}

// English and every language with a catalogue.
std::vector<SampleLanguage> Languages()
{
    // English is put in by hand because SampleLanguageCodes() lists the catalogues, and English
    // has none.
    std::vector<SampleLanguage> languages{SampleLanguage::English};
    for (const QString &code : SampleLanguageCodes())
        languages.push_back(SampleLanguageNamed(code).value());
    return languages;
}

std::string CodeOf(SampleLanguage language) { return QString::fromUtf16(WordsOf(language).code).toStdString(); }

// Makes a language's table on its first request and keeps it for the rest of the run, so the tests
// can ask for it inside loops over every cell. If the table can't be made, the failure is recorded
// once and an empty document is kept in its place; callers get a reference either way.
const ElementDocument &Sample(SampleLanguage language = SampleLanguage::English)
{
    // A std::map leaves its elements where they are when others are added, so a reference handed
    // out earlier stays valid while further languages are made.
    static std::map<SampleLanguage, ElementDocument> made;
    const auto found = made.find(language);
    if (found != made.end())
        return found->second;
    QString error;
    const std::optional<ElementDocument> table = MakeSampleTable(QStringLiteral(FJ_BODR_DIR), &error, language, QStringLiteral(FJ_DENSITIES));
    if (!table)
        ADD_FAILURE() << CodeOf(language) << ": " << error.toStdString();
    // The assignment yields the element inside the map, not a temporary, so the returned reference
    // outlives the call.
    return made[language] = table.value_or(ElementDocument{});
}

// Adds up what a record's symbol, quick info and entries take in Windows-1252, where a character
// is one byte: "Übergangsmetall" counts 15, though UTF-8 would need 16. A text that can't be
// stored fails the test and adds nothing to the sum.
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

// Tells element cells from the two other kinds: hidden cells, and label cells such as "*" or a
// group number, which are shown but carry noInfo set to FlagYes.
bool IsElement(const ElementRecord &record) { return !record.isHidden() && record.noInfo == FlagNo; }

// Checks the size cell by cell first, so that a failure names the language and the cell, and then
// encodes the whole table, which also covers whatever else the encoder refuses.
TEST(SampleTable, EveryRecordFitsAndTheWholeTableEncodesInEveryLanguage)
{
    for (const SampleLanguage language : Languages()) {
        // Cells and entries are numbered from 1, so both loops include their upper bound.
        for (int i = 1; i <= CellCount; ++i) {
            const ElementRecord &record = Sample(language).record(i);
            EXPECT_LE(TextBytes(record), ElementTextBytes) << CodeOf(language) << " cell " << i;
            // The editor stores the placeholder in every empty entry it shows; the record
            // must still fit then.
            int withPlaceholders = TextBytes(record);
            for (int k = 1; k <= EntryCount; ++k)
                if (record.entry(k).isEmpty())
                    withPlaceholders += int(EntryPlaceholder(k).size());
            EXPECT_LE(withPlaceholders, ElementTextBytes)
                << CodeOf(language) << " cell " << i << " after the editor's placeholders";
        }
        WriteFault fault;
        EXPECT_TRUE(EncodeElementFile(Sample(language), &fault)) << CodeOf(language) << ": " << fault.describe().toStdString();
    }
}

TEST(SampleTable, HoldsThe118ElementsWithEveryEntryFilledInEveryLanguage)
{
    for (const SampleLanguage language : Languages()) {
        // Sets drop repeats, so 118 distinct symbols and names are reached when no element is
        // missing and no two share a name within a language.
        std::set<QString> symbols, names;
        for (const ElementRecord &record : Sample(language).records) {
            if (!IsElement(record))
                continue;
            symbols.insert(record.symbol);
            // Entry 1 reads "26 / Iron"; the section after " / " is the name, here "Iron".
            names.insert(record.entry(1).section(QStringLiteral(" / "), 1));
            for (int k = 1; k <= EntryCount; ++k)
                EXPECT_FALSE(record.entry(k).isEmpty()) << record.symbol.toStdString() << " entry " << k;
            // The quick info must open with the same name and a comma, as in "Iron, transition
            // metal", so the two texts can't drift apart in a translation.
            EXPECT_TRUE(record.quickInfo.startsWith(record.entry(1).section(QStringLiteral(" / "), 1) + u','))
                << record.quickInfo.toStdString();
        }
        EXPECT_EQ(symbols.size(), 118u) << CodeOf(language);
        EXPECT_EQ(names.size(), 118u) << CodeOf(language) << ": a name given twice";
    }
}

// The names pupils learn, which differ most between languages, and the words around them.
TEST(SampleTable, NamesTheElementsAsEachLanguageDoes)
{
    struct Case {
        const char16_t *language;
        const char *iron, *gold, *lead, *mercury, *tungsten;
        const char *ironInfo;  // the quick info: name and family
        const char *ironMass;  // with the language's decimal sign
        const char *ironFound;
    };
    const Case cases[] = {
        {u"en", "Iron", "Gold", "Lead", "Mercury", "Tungsten", "Iron, transition metal", "55.845",
         "Known since antiquity"},
        {u"de", "Eisen", "Gold", "Blei", "Quecksilber", "Wolfram", "Eisen, Übergangsmetall", "55,845",
         "Seit der Antike bekannt"},
        {u"fr", "Fer", "Or", "Plomb", "Mercure", "Tungstène", "Fer, métal de transition", "55,845",
         "Connu depuis l'Antiquité"},
        {u"es", "Hierro", "Oro", "Plomo", "Mercurio", "Wolframio", "Hierro, metal de transición",
         "55,845", "Conocido desde la Antigüedad"},
        {u"it", "Ferro", "Oro", "Piombo", "Mercurio", "Tungsteno", "Ferro, metallo di transizione",
         "55,845", "Noto fin dall'antichità"},
        {u"pt_BR", "Ferro", "Ouro", "Chumbo", "Mercúrio", "Tungstênio",
         "Ferro, metal de transição", "55,845", "Conhecido desde a Antiguidade"},
    };
    // The order must match that of the names array in the loop below, since both are read with the
    // same index.
    const int numbers[] = {26, 79, 82, 80, 74};  // iron, gold, lead, mercury, tungsten
    for (const Case &c : cases) {
        const ElementDocument &table = Sample(Named(c.language));
        const char *names[] = {c.iron, c.gold, c.lead, c.mercury, c.tungsten};
        // The cell is worked out from the atomic number: 26 leads to cell 65, where entry 1 must
        // read "26 / Eisen" in the German table.
        for (std::size_t i = 0; i < std::size(numbers); ++i)
            EXPECT_EQ(table.record(CellAt(PlaceOfElement(numbers[i]))).entry(1),
                      QStringLiteral("%1 / %2").arg(numbers[i]).arg(QString::fromUtf8(names[i])))
                << QString::fromUtf16(c.language).toStdString();
        // Cell 65 is iron, the first of the numbers above.
        EXPECT_EQ(table.record(65).quickInfo, QString::fromUtf8(c.ironInfo));
        EXPECT_EQ(table.record(65).entry(2), QString::fromUtf8(c.ironMass));
        EXPECT_EQ(table.record(65).entry(6), QString::fromUtf8(c.ironFound));
        EXPECT_EQ(table.header.authorName, QString::fromUtf16(WordsOf(Named(c.language)).author));
    }
    // German stands in here for what the cases above leave out: a density with a decimal comma,
    // the words for a missing value, a translated note with its own quotation marks, and the label
    // of a group.
    EXPECT_EQ(Sample(Named(u"de")).record(65).entry(5), QStringLiteral("7,87"));  // iron's specific gravity
    EXPECT_EQ(Sample(Named(u"de")).record(CellAt(PlaceOfElement(118))).entry(5), QStringLiteral("k. A."));
    EXPECT_EQ(Sample(Named(u"de")).record(65).entry(8), QStringLiteral("Symbol von lat. „ferrum“"));
    EXPECT_EQ(Sample(Named(u"de")).record(CellOfGroup(14)).quickInfo, QStringLiteral("Kohlenstoffgruppe"));
}

TEST(SampleTable, LanguagesAreNamedByTheirCodes)
{
    // The languages of the catalogues, each by its code.
    EXPECT_EQ(SampleLanguageCodes(), (QStringList{"de", "es", "fr", "it", "pt_BR"}));
    // A code must lead to a language whose own words carry the same code, spelled the same way;
    // the translated files take their names from it.
    for (const QString &code : SampleLanguageCodes())
        EXPECT_EQ(QString::fromUtf16(WordsOf(SampleLanguageNamed(code).value()).code), code);
    // English is found by its code although it is not among the catalogue codes.
    EXPECT_EQ(SampleLanguageNamed(u"en"), SampleLanguage::English);
    // Letter case doesn't matter, and a hyphen serves as well as an underscore.
    EXPECT_EQ(SampleLanguageNamed(u"DE"), SampleLanguageNamed(u"de"));
    EXPECT_EQ(SampleLanguageNamed(u"pt-br"), SampleLanguageNamed(u"pt_BR"));
    // The code has to match as a whole: "pt" does not fall back to pt_BR, nor "de_DE" to de.
    for (const char16_t *wrong : {u"", u"pt", u"de_DE", u"english", u"xx"})
        EXPECT_FALSE(SampleLanguageNamed(wrong)) << QString::fromUtf16(wrong).toStdString();
}

// Looks for shortened texts in two ways: an ellipsis anywhere in a record, and a note that stops
// in the middle of a sentence of the data set. The facts are read here directly from the XML files
// to have the full notes for comparison.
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
        // Text that isn't a number gives 0, so this stops the test before number - 1 is used as an
        // index.
        ASSERT_TRUE(number >= 1 && number <= int(facts->size())) << record.entry(1).toStdString();
        // The origin goes through Storable() first, so that it is compared in the form a record
        // can hold.
        const QString origin = Storable((*facts)[std::size_t(number - 1)].nameOrigin);
        const QString comment = record.entry(8);
        // A note equal to the origin is whole, and one that isn't its beginning was not cut from
        // it; what remains is a shortened note.
        if (comment != origin && origin.startsWith(comment)) {
            // The origin is longer than the note here, so the character after the note exists.
            // From "One. Two." the note "One." passes, while "One. Tw" fails.
            EXPECT_TRUE(comment.endsWith(u'.') && origin.at(comment.size()) == u' ')
                << "element " << number << ": " << comment.toStdString();
        }
    }
}

// Within a row of 18, element cells count from right to left: the cell is (row - 1) * 18 + 19 -
// column. Iron in row 4, column 8 gives 54 + 11 = 65. The group numbers run the other way, from
// 199 for group 1 to 216 for group 18.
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
        // An empty entry1 starts with the terminating zero, which marks the case as a label and so
        // expects FlagYes.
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

// Compares the table made in this process with three others: its own copy after writing and
// reading, the English file from the build, and each translated file. The built files must
// therefore exist before the test runs.
TEST(SampleTable, ReadsBackAsTheSameTableAndIsWhatTheBuildPutBesideTheViewer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DEFAULT.FJD"));
    WriteFault fault;
    ASSERT_TRUE(WriteElementFile(path, Sample(), &fault)) << fault.describe().toStdString();
    const ReadOutcome read = ReadElementFile(path);
    // The document is compared after a successful load, so a failed read stops the test with the
    // reader's own fault.
    ASSERT_EQ(read.result, ReadResult::Loaded) << read.fault.describe().toStdString();
    EXPECT_EQ(read.document, Sample());

    const ReadOutcome built = ReadElementFile(QStringLiteral(FJ_BUILT_SAMPLE));
    ASSERT_EQ(built.result, ReadResult::Loaded) << built.fault.describe().toStdString();
    EXPECT_EQ(built.document, Sample());

    // DEFAULT.de.FJD and the others lie beside it.
    for (const SampleLanguage language : Languages()) {
        // The English file has no code in its name and was compared above.
        if (language == SampleLanguage::English)
            continue;
        const QString path = QFileInfo(QStringLiteral(FJ_BUILT_SAMPLE))
                                 .dir()
                                 .filePath(QStringLiteral("DEFAULT.%1.FJD").arg(QString::fromUtf16(WordsOf(language).code)));
        const ReadOutcome translated = ReadElementFile(path);
        ASSERT_EQ(translated.result, ReadResult::Loaded) << path.toStdString();
        EXPECT_EQ(translated.document, Sample(language)) << path.toStdString();
    }
}

}  // namespace
}  // namespace fj

namespace fj {
namespace {

TEST(SampleTable, SpecificGravityIsTheDensityListsForEveryElementThatHasOne)
{
    // The source itself, asked apart from the build's list.
    QProcess python;
    // Number 0 is the neutron, which periodictable lists among its elements; the condition leaves
    // it out.
    python.start(QStringLiteral(FJ_PYTHON3),
                 {QStringLiteral("-c"), QStringLiteral("import periodictable\n"
                                                       "for e in periodictable.elements:\n"
                                                       "    if e.number > 0: print(e.number, e.density)")});
    // This also fails when Python can't be started at all.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::map<int, QString> source;
    // The output ends with a line break, so the last piece is empty; asking for two fields skips
    // it.
    for (const QByteArray &line : python.readAllStandardOutput().split('\n'))
        if (const QList<QByteArray> fields = line.split(' '); fields.size() == 2)
            source[fields.at(0).toInt()] = QString::fromLatin1(fields.at(1));
    // With all 118 present, source.at(number) below can't throw for a number that passed the range
    // check.
    ASSERT_EQ(source.size(), 118u);

    int filled = 0;
    // One language with a decimal point and one with a decimal comma cover both ways of writing
    // the value.
    for (const SampleLanguage language : {SampleLanguage::English, *SampleLanguageNamed(QStringLiteral("de"))}) {
        for (int i = 1; i <= CellCount; ++i) {
            const ElementRecord &record = Sample(language).record(i);
            // Hidden and label cells have no number in entry 1, give 0 and are skipped.
            const int number = record.entry(1).section(u'/', 0, 0).trimmed().toInt();
            if (number < 1 || number > 118)
                continue;
            const QString density = source.at(number);
            // Python prints a missing density as "None"; the record must then say so in its own
            // language.
            if (density == u"None") {
                EXPECT_EQ(record.entry(5), QString::fromUtf16(WordsOf(language).notAvailable)) << "element " << number;
                continue;
            }
            // The source's value to three significant digits, or two where the record
            // is full, as the language writes decimals.
            QStringList forms{QString::number(density.toDouble(), 'g', 3), QString::number(density.toDouble(), 'g', 2)};
            if (WordsOf(language).decimalComma)
                forms.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
            EXPECT_TRUE(forms.contains(record.entry(5))) << "element " << number << ": " << record.entry(5).toStdString()
                                                         << " for " << density.toStdString();
            // Adds 1 for English and 0 for German, so an element is not counted twice.
            filled += language == SampleLanguage::English;
        }
    }
    // Without this lower bound the test would also pass if the source gave no densities at all.
    EXPECT_GE(filled, 90);  // all but the short-lived heavy elements and a few others
}

}  // namespace
}  // namespace fj
