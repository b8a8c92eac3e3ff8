/*
 * Pins how the in-memory table behaves before any file is involved: its defaults after a reset,
 * its value semantics, the hidden flag and the fixed entry texts. Records and entries are numbered
 * from 1, so the loops run up to and including CellCount and EntryCount. The reset test first
 * dirties a few fields, so that a reset that skips them would show.
 */
#include "element_document.h"

#include <gtest/gtest.h>

namespace fj {
namespace {

TEST(ElementDocument, ResetGivesTheDefaultsEverywhere)
{
    ElementDocument document;
    document.record(5).symbol = QStringLiteral("B");
    document.record(216).entry(8) = QStringLiteral("x");
    document.header.isProtected = FlagYes;
    document.header.password = QStringLiteral("abc");
    ResetDocument(document);

    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &record = document.record(i);
        EXPECT_EQ(record.hidden, 0);
        EXPECT_TRUE(record.symbol.isEmpty());
        EXPECT_EQ(record.foreColor, 8);
        EXPECT_EQ(record.backColor, 0x00C0C0C0);
        EXPECT_TRUE(record.quickInfo.isEmpty());
        EXPECT_EQ(record.noInfo, 0);
        for (int k = 1; k <= EntryCount; ++k)
            EXPECT_TRUE(record.entry(k).isEmpty());
    }
    EXPECT_EQ(document.header, FileHeaderRecord{});
    // Equality with a fresh header would also hold if both carried the same wrong default, so the
    // fields are checked against literal values too.
    EXPECT_TRUE(document.header.authorName.isEmpty() && document.header.dateText.isEmpty());
    EXPECT_EQ(document.header.isProtected, 0);
    EXPECT_TRUE(document.header.password.isEmpty());
}

TEST(ElementDocument, IsAPlainValue)
{
    ElementDocument original;
    original.record(12).entry(3) = QStringLiteral("1538 / 2861");
    ElementDocument copy = original;
    EXPECT_EQ(copy, original);
    // Appending through the copy must leave the original untouched, even though QString shares its
    // buffer until a write.
    copy.record(12).entry(3) += QLatin1Char('!');
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.record(12).entry(3), QStringLiteral("1538 / 2861"));
}

TEST(ElementDocument, OnlyMinusOneHides)
{
    // The flag is compared with -1 exactly, not tested for being nonzero: 1 and -2 leave the
    // element visible.
    for (const qint16 value : {qint16(-1), qint16(0), qint16(1), qint16(-2), qint16(32767)}) {
        ElementRecord record;
        record.hidden = value;
        EXPECT_EQ(record.isHidden(), value == -1) << value;
    }
}

TEST(ElementDocument, EntryTablesHoldTheTopicsAndPlaceholders)
{
    EXPECT_EQ(EntryTopic(1), QStringLiteral("Atomic Number / Name"));
    EXPECT_EQ(EntryTopic(8), QStringLiteral("Additional Comments"));
    EXPECT_EQ(EntryPlaceholder(3), QStringLiteral("<Melt> / <Boil> (<Freeze>)"));
    qsizetype total = 0;
    for (int k = 1; k <= EntryCount; ++k)
        total += EntryPlaceholder(k).size();
    // The summed length covers the placeholders not compared literally; adding or dropping a
    // character in one of them changes it.
    EXPECT_EQ(total, 160);
}

}  // namespace
}  // namespace fj
