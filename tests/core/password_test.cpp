/*
 * Checks how a password becomes its stored text and how an entry is compared with that text.
 * Stored text comes in three forms, empty, clear and digest, and the tests fix which texts count
 * as a digest, since that decides how the comparison is made. They also cover the failure path,
 * where a cause is given in place of a digest.
 */
#include "password.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace fj {
namespace {

TEST(Password, EmptyPasswordIsStoredAsTheEmptyText)
{
    EXPECT_EQ(PasswordDigest(QString()).digest, QString());
}

TEST(Password, DigestIsSaltedLowercaseHexAndChecksOnlyTheSamePassword)
{
    const DigestResult first = PasswordDigest(QStringLiteral("s\u00E9cret"));
    const DigestResult second = PasswordDigest(QStringLiteral("s\u00E9cret"));
    ASSERT_TRUE(first && second);
    // 96 hex characters are 48 bytes: 16 of salt, then the 32 of a SHA-256 result.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{96}$")).match(*first).hasMatch());
    EXPECT_TRUE(IsDigestForm(*first));
    EXPECT_NE(*first, *second) << "every digest draws a new salt";
    EXPECT_TRUE(CheckPassword(QStringLiteral("s\u00E9cret"), *first));
    EXPECT_TRUE(CheckPassword(QStringLiteral("s\u00E9cret"), *second));
    EXPECT_FALSE(CheckPassword(QStringLiteral("S\u00E9cret"), *first));
    EXPECT_FALSE(CheckPassword(QString(), *first));
}

TEST(Password, CheckFollowsTheStoredForm)
{
    struct Case {
        const char *name;
        QString entered;
        QString stored;
        bool matches;
    };
    const QString upper = QStringLiteral("A").repeated(96);  // 96 characters, but not lowercase hex
    // An empty stored text matches only an empty entry, and clear text has to match to the letter.
    const Case cases[] = {
        {"stored empty, entry empty", QString(), QString(), true},
        {"stored empty, entry given", QStringLiteral("x"), QString(), false},
        {"clear text, same entry", QStringLiteral("Pass word"), QStringLiteral("Pass word"), true},
        {"clear text, other case", QStringLiteral("pass word"), QStringLiteral("Pass word"), false},
        {"clear text, empty entry", QString(), QStringLiteral("Pass word"), false},
        {"96 upper-case letters are clear text", upper, upper, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckPassword(c.entered, c.stored), c.matches) << c.name;
}

TEST(Password, DigestFormIsExactlyNinetySixLowercaseHexCharacters)
{
    // 16 characters six times make 96. The texts below each break one condition: one too short,
    // one too long, a capital digit, a letter past f.
    const QString good = QStringLiteral("0123456789abcdef").repeated(6);
    EXPECT_TRUE(IsDigestForm(good));
    EXPECT_FALSE(IsDigestForm(good.left(95)));
    EXPECT_FALSE(IsDigestForm(good + QLatin1Char('0')));
    EXPECT_FALSE(IsDigestForm(QString(good).replace(0, 1, QLatin1Char('A'))));
    EXPECT_FALSE(IsDigestForm(QString(good).replace(5, 1, QLatin1Char('g'))));
}

// A failed digest carries its cause, in words that name no character of the password.
TEST(Password, ACharacterTheFileCannotHoldGivesNoDigestAndSaysSo)
{
    // The first letter could be stored; one character outside code page 1252 is enough to fail the
    // whole password.
    const DigestResult result = PasswordDigest(QStringLiteral("a\u6C34"));
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(result.fault, DigestFault::Unencodable);
    EXPECT_EQ(result.describe(), QStringLiteral("the password holds a character that an FJD file cannot store"));
    EXPECT_EQ(DigestIfClear(QStringLiteral("a\u6C34")).fault, DigestFault::Unencodable);
    EXPECT_EQ(PasswordDigest(QStringLiteral("fine")).fault, DigestFault::None);
}

}  // namespace
}  // namespace fj
