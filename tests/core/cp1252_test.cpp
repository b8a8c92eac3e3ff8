/*
 * Checks that code page 1252 conversion is a one-to-one mapping between the 256 bytes and 256
 * characters, so that text survives a round trip and a character without a byte is refused with
 * its index.
 */
#include "cp1252.h"

#include <gtest/gtest.h>

namespace fj {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    const std::optional<QByteArray> back = ToCp1252(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, MapsTheWindowsCharacters)
{
    struct Case {
        char byte;
        char16_t character;
    };
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no printable character in the code page; they map to
    // the control character of the same number, which keeps the round trip complete.
    for (const Case c : {Case{'\x80', u'\u20AC'}, Case{'\x85', u'\u2026'}, Case{'\x9F', u'\u0178'},
                         Case{'\x81', u'\u0081'}, Case{'\x8D', u'\u008D'}, Case{'\x8F', u'\u008F'},
                         Case{'\x90', u'\u0090'}, Case{'\x9D', u'\u009D'}, Case{'\xE9', u'\u00E9'}}) {
        EXPECT_EQ(FromCp1252(QByteArray(1, c.byte)), QString(QChar(c.character)));
        EXPECT_EQ(ToCp1252(QString(QChar(c.character))), QByteArray(1, c.byte));
    }
}

TEST(Cp1252, RefusesCharactersOutsideTheCodePageAndSaysWhere)
{
    // U+0080 is refused because byte 0x80 already stands for the euro sign.
    for (const QString &text : {QStringLiteral("Fe \u2192 Co"), QStringLiteral("\u6C34"), QStringLiteral("\u0080")}) {
        qsizetype bad = -1;
        EXPECT_FALSE(ToCp1252(text, &bad).has_value()) << text.toStdString();
        // Only the first text has seven units, with the arrow at index 3; the other two are a
        // single bad character at index 0.
        EXPECT_EQ(bad, text.size() == 7 ? 3 : 0);
    }
    // A character beyond the basic plane is two UTF-16 units, neither of which maps.
    EXPECT_FALSE(ToCp1252(QString::fromUcs4(U"\U0001F600")).has_value());
}

}  // namespace
}  // namespace fj
