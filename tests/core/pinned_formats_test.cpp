// The stored forms that files already on users' disks hold. A change of hash, salt
// layout, iteration count, byte order or field order fails here, instead of locking
// every protected table or misreading every table there is.

#include "table/forms/element_file.h"
#include "file_fixtures.h"
#include "password.h"

#include <gtest/gtest.h>

namespace fj {
namespace {

using test::Encode;
using test::RecordOffset;

// Digests made outside this program (PBKDF2-HMAC-SHA-256, 600,000 iterations, the
// code page 1252 bytes of the password, the salt first).
TEST(PinnedFormats, KnownDigestsOpenWithTheirPasswordOnly)
{
    struct Case {
        QString password;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("secret"),
         QStringLiteral("000102030405060708090a0b0c0d0e0f"
                        "40595f52de533962fe67dfc916702017baa23908e1e26ea122766e9215bcd403")},
        {QStringLiteral("Pa55 w\u00F6rd \u20AC"),  // bytes above 127: the code page, not UTF-8
         QStringLiteral("f0e1d2c3b4a5968778695a4b3c2d1e0f"
                        "d66ab09cb61bf3ecc4943673c26111aa1b4d2a4f9e42792b458176ea27da045e")},
        {QStringLiteral(" "),
         QStringLiteral("00000000000000000000000000000000"
                        "e15b9542b30499e82bd9eafceed411d1f5378cc4d17218b756a2077f5b8c452b")},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(IsDigestForm(c.stored));
        EXPECT_TRUE(CheckPassword(c.password, c.stored)) << c.password.toStdString();
    }
    EXPECT_FALSE(CheckPassword(QStringLiteral("Secret"), cases[0].stored));
}

// One record of each kind as bytes, both ways: these bytes read as these fields, and
// the fields write as these bytes.
TEST(PinnedFormats, KnownRecordsReadAndWriteAsTheirBytes)
{
    ElementDocument document;
    document.header = FileHeaderRecord{QStringLiteral("Ann \u00C5"), QStringLiteral("1.2.99"), -1,
                                       QStringLiteral("000102030405060708090a0b0c0d0e0f"
                                                      "40595f52de533962fe67dfc916702017baa23908e1e26ea122766e9215bcd403")};
    ElementRecord &iron = document.record(26);
    iron = ElementRecord{-1, QStringLiteral("Fe"), 0x00123456, 0x00C0FFEE, QStringLiteral("\u20ACx"), 0, {}};
    iron.entry(1) = QStringLiteral("26 / Iron");
    iron.entry(8) = QStringLiteral("a\r\nb");

    const QByteArray header = QByteArray::fromHex("0500" "416e6e20c5" "0600" "312e322e3939" "ffff" "6000")
        + document.header.password.toLatin1();
    const QByteArray element = QByteArray::fromHex("ffff" "0800" "0200" "4665" "56341200" "eeffc000" "0200" "8078"
                                                   "0000" "0900" "3236202f2049726f6e")
        + QByteArray(12, '\0') + QByteArray::fromHex("0400" "610d0a62");

    const QByteArray bytes = Encode(document);
    for (const int record : {2, 3})
        EXPECT_EQ(bytes.mid(RecordOffset(record), header.size()), header) << "record " << record;
    EXPECT_EQ(bytes.mid(RecordOffset(26 + 3), element.size()), element);

    const ReadOutcome read = DecodeElementFile(bytes);
    ASSERT_EQ(read.result, ReadResult::Loaded);
    EXPECT_EQ(read.document, document);
}

}  // namespace
}  // namespace fj
