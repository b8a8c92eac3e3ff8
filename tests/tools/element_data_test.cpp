// Reading the element data set, and the helpers that turn its facts into short texts.

#include "element_data.h"
#include "table/forms/element_file.h"
#include "element_texts.h"
#include "sample_table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fj {
namespace {

// Checks the reader of the element data set and the helpers that make short texts from its facts.
// The reading tests use small faulty files, put into a temporary folder by Write, and the real
// data set; the text tests skip the reader and fill in ElementFacts by hand, so that lengths and
// counts are known. Composed texts have to fit a byte limit, and what does not fit is shortened at
// a sensible place or refused. The tests share no state beyond the constant path of the isotope
// file.
QString Write(const QTemporaryDir &folder, const char *name, const QByteArray &bytes)
{
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The real isotope file also serves the failure cases, so that the error has to come from the
// element file.
const QString Isotopes = QStringLiteral(FJ_BODR_DIR "/isotopes.xml");

TEST(ElementData, ReadingFailsWithAMessageThatNamesFileAndPlace)
{
    struct Case {
        const char *name;
        QByteArray elements;  // empty: no such file
        const char *expected;
    };
    const Case cases[] = {
        {"no file", {}, "missing.xml"},
        {"not well-formed", "<list>\n<atom id=\"H\">\n</list>", "line 3"},
        {"an element missing", "<list><atom id=\"H\"><label dictRef=\"bo:symbol\" value=\"H\"/></atom></list>",
         "element 1 is missing"},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        // Each case with contents overwrites the same elements.xml: WriteOnly empties the file
        // first.
        const QString path = c.elements.isEmpty() ? folder.filePath(QStringLiteral("missing.xml"))
                                                  : Write(folder, "elements.xml", c.elements);
        QString error;
        EXPECT_FALSE(ReadElementData(path, Isotopes, &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected))) << c.name << ": " << error.toStdString();
    }
}

TEST(ElementData, ReadsTheFactsOfTheRealDataSet)
{
    QString error;
    const std::optional<ElementTable> table =
        ReadElementData(QStringLiteral(FJ_BODR_DIR "/elements.xml"), Isotopes, &error);
    // ASSERT, not EXPECT, here and for the size: the lines below index into the table and must not
    // run without it.
    ASSERT_TRUE(table) << error.toStdString();
    ASSERT_EQ(table->size(), 118u);
    // The table is in order of atomic number and counts from 0, so element 26 is at index 25 and
    // uranium, 92, at 91.
    const ElementFacts &iron = (*table)[25];
    EXPECT_EQ(iron.number, 26);
    EXPECT_EQ(iron.symbol, QStringLiteral("Fe"));
    EXPECT_EQ(iron.configuration, QStringLiteral("Ar 3d6 4s2"));
    EXPECT_TRUE(iron.ancient);
    // An isotope without an abundance does not occur in nature; each one that has a value adds 1.
    // For iron these are 54, 56, 57 and 58.
    int natural = 0;
    for (const IsotopeFacts &isotope : iron.isotopes)
        natural += isotope.abundance.has_value();
    EXPECT_EQ(natural, 4);
    // Half-lives given in years are turned into seconds like the rest.
    const ElementFacts &uranium = (*table)[91];
    for (const IsotopeFacts &isotope : uranium.isotopes)
        if (isotope.massNumber == 238) {
            // A year is 365.25 days of 86400 s, 31557600 s. The tolerance of a million years is
            // small beside 4.468 billion.
            EXPECT_NEAR(*isotope.halfLifeSeconds / (365.25 * 86400), 4.468e9, 1e6);
        }
}

TEST(ElementTexts, ShellsAreCountedOnlyWhenTheElectronsAddUp)
{
    // Argon's core is 2-8-8; 3d6 makes the third shell 14 and 4s2 opens a fourth with 2. The sum
    // is 26, the element's number, so the shells are printed.
    EXPECT_EQ(ShellsAndOrbitals(QStringLiteral("Ar 3d6 4s2"), 26), QStringLiteral("2-8-14-2 / [Ar] 3d6 4s2"));
    EXPECT_EQ(ShellsAndOrbitals(QStringLiteral("1s1"), 1), QStringLiteral("1 / 1s1"));
    // Krypton's 36 and 4 make 40, not 41, so the shell counts are left out and just the orbitals
    // stay.
    EXPECT_EQ(ShellsAndOrbitals(QStringLiteral("Kr 4d4"), 41), QStringLiteral("[Kr] 4d4"));  // 5s1 missing
    EXPECT_EQ(ShellsAndOrbitals(QString(), 110), QStringLiteral("unknown"));
}

TEST(ElementTexts, StorableCharactersAndHalfLivesInWords)
{
    // Three outcomes in one text: n and z lose their acute accent, o keeps it, and the L with
    // stroke and the Omega turn into question marks.
    EXPECT_EQ(Storable(QStringLiteral("Gda\u0144sk \u0141\u00F3d\u017A \u03A9")),
              QStringLiteral("Gdansk ?\u00F3dz ?"));  // z with dot is not in the code page; o acute is
    // The helper takes seconds and picks the unit by size; 4.468 billion years is rounded to 4.47.
    EXPECT_EQ(HalfLifeText(21.8 * 60), QStringLiteral("21.8 min"));
    EXPECT_EQ(HalfLifeText(4.468e9 * 365.25 * 86400), QStringLiteral("4.47 billion y"));
    EXPECT_EQ(HalfLifeText(6.9e-4), QStringLiteral("690 \u00B5s"));
}

TEST(ElementTexts, LongDataGetsShorterTextsNeverCutOnes)
{
    ElementFacts facts;
    facts.number = 26;
    facts.symbol = QStringLiteral("Fe");
    facts.name = QStringLiteral("Iron");
    facts.mass = QStringLiteral("55.845");
    facts.discoverers = {QStringLiteral("Bartholomew Longname-Fairweather"), QStringLiteral("A. Second"),
                         QStringLiteral("B. Third")};
    facts.discoveryYear = 1900;
    facts.nameOrigin = QStringLiteral("Latin 'ferrum'. The rest of this note is far longer than what is left of "
                                      "the record once every other entry has been written.");
    // Ten isotopes with falling abundance, 10.0% for mass 50 down to 5.5% for 59: more than the
    // limit leaves room for, so some have to be counted instead of named.
    for (int mass = 50; mass < 60; ++mass)
        facts.isotopes.push_back({mass, 10.0 - (mass - 50) * 0.5, std::nullopt});

    const std::optional<ElementTexts> texts = ComposeElementTexts(facts, Family::TransitionMetal, ElementTextBytes);
    ASSERT_TRUE(texts);
    EXPECT_LE(texts->bytes(), ElementTextBytes);
    EXPECT_EQ(texts->entries[5], QStringLiteral("Bartholomew Longname-Fairweather et al., 1900"));
    EXPECT_EQ(texts->entries[7], QStringLiteral("Latin 'ferrum'."));  // whole sentences only
    // The most abundant isotopes first, and a count of those left out.
    EXPECT_TRUE(texts->entries[6].startsWith(QStringLiteral("Fe-50 10.0%, Fe-51 9.5%"))) << texts->entries[6].toStdString();
    EXPECT_TRUE(texts->entries[6].contains(QRegularExpression(QStringLiteral(" and [1-9] more$"))))
        << texts->entries[6].toStdString();

    // A note without a sentence short enough is refused, not cut.
    facts.nameOrigin = QString(100, u'x');
    EXPECT_TRUE(ComposeElementTexts(facts, Family::TransitionMetal, ElementTextBytes) == std::nullopt);
}

TEST(ElementTexts, AnElementThatCannotFitIsRefusedByName)
{
    ElementFacts facts;
    facts.number = 26;
    facts.symbol = QStringLiteral("Fe");
    facts.name = QString(120, u'x');
    facts.mass = QStringLiteral("55.845");
    EXPECT_TRUE(ComposeElementTexts(facts, Family::TransitionMetal, ElementTextBytes) == std::nullopt);
    // All 118 rows are copies of the same facts, so whichever row is refused, the message has to
    // give number 26 and symbol Fe.
    ElementTable table(118, facts);
    QString error;
    EXPECT_FALSE(BuildSampleTable(table, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("element 26 (Fe)"))) << error.toStdString();
}

}  // namespace
}  // namespace fj
