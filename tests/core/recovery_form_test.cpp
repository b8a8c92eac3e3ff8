/*
 * Round-trips tables through EncodeRecovery and DecodeRecovery, then damages encoded bytes to
 * check what the decoder refuses. Both tests draw on Busy(), whose values are picked to be easy to
 * lose on the way. The refusal test edits the encoded text directly, so it depends on the
 * encoder's exact key names, spacing and quoting as well as on Busy()'s values.
 */
#include "table/forms/recovery_form.h"

#include <gtest/gtest.h>

namespace fj {
namespace {

RecoveredTable Busy()
{
    RecoveredTable table;
    table.fileName = QStringLiteral("/home/ada/mes tables/t\u00e9.fjd");
    table.hasFileName = true;
    // The second number is above 2^53 and odd, so passing through a double would change it. The
    // digest's 0x9f bytes give the "9f" that the refusal test searches for.
    table.fileIdentity = {47961, 1767225000123456789, QByteArray(32, '\x9f')};
    table.changed = QDateTime::fromMSecsSinceEpoch(1767225600123);
    table.document.header = {QStringLiteral("Ada \"A\" L."), QStringLiteral("1/1/2027"), 1, QStringLiteral("digest")};
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &r = table.document.record(i);
        r.symbol = QStringLiteral("S%1").arg(i);
        // Sets the top bit, so the stored colours are negative: element 1 gets -2147483647.
        r.foreColor = qint32(0x80000000u + quint32(i));
        r.hidden = i % 2 ? -1 : 0;
    }
    // What a save would refuse is kept all the same: too long, and not in the code page.
    table.document.record(7).quickInfo = QString(400, u'x');
    table.document.record(8).entry(3) = QStringLiteral("\u2603 \\ \n \t \u202E");
    return table;
}

TEST(RecoveryFormTest, KeepsEverythingTheEditorHad)
{
    for (const RecoveredTable &table : {RecoveredTable{{}, {}, false, {}, QDateTime::fromMSecsSinceEpoch(0)}, Busy()}) {
        const std::optional<RecoveredTable> back = DecodeRecovery(EncodeRecovery(table));
        // Stops here on failure, since the lines below dereference the optional.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->document.header, table.document.header);
        for (int i = 1; i <= CellCount; ++i)
            EXPECT_EQ(back->document.record(i), table.document.record(i)) << "element " << i;
        EXPECT_EQ(back->fileName, table.fileName);
        EXPECT_EQ(back->hasFileName, table.hasFileName);
        EXPECT_EQ(back->fileIdentity, table.fileIdentity);
        EXPECT_EQ(back->changed, table.changed);
        // The flag counts as 1 or 0, so Busy() must return every digit and the empty table must
        // return 0.
        EXPECT_EQ(back->fileIdentity.modified, 1767225000123456789 * table.hasFileName);
    }
}

TEST(RecoveryFormTest, RefusesWhatIsNotAWholeRecoveryFile)
{
    const QByteArray good = EncodeRecovery(Busy());
    QByteArray unknownKey = good;
    // QByteArray::replace changes nothing when the text is absent. If the encoder's format moves,
    // the bytes stay good, decoding succeeds and the case fails below.
    unknownKey.replace("\"hasFileName\"", "\"hasFileNames\"");
    QByteArray badDigest = good;
    badDigest.replace("\"digest\": \"9f", "\"digest\": \"zz");
    QByteArray numberedFlag = good;
    numberedFlag.replace("\"hasFileName\": true", "\"hasFileName\": 1");
    QByteArray oddModified = good;
    // The pattern includes the opening quote because the time is written as a string; 1767 are the
    // leading digits set in Busy().
    oddModified.replace("\"modified\": \"1767", "\"modified\": \"x767");
    const struct {
        const char *name;
        QByteArray bytes;
        const char *says;
    } cases[] = {
        {"empty", {}, "not a recovery file"},
        {"the first version's form", "forjeta recovery 1\n\x00\x00\x01", "not a recovery file"},
        {"cut short", good.left(good.size() / 2), "line"},
        {"a key misspelt", unknownKey, "recovery.hasFileName: missing"},
        {"a digest that is not hex", badDigest, "file.digest"},
        {"a number for the flag", numberedFlag, "hasFileName"},
        {"a time that is not a number", oddModified, "file.modified"},
        {"an element missing", good.left(good.lastIndexOf(",\n{\"index\"")) + "\n]}\n", "elements"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(DecodeRecovery(c.bytes, &error).has_value());
        // Looks for a fragment only, so wording around it may change, but the field or reason must
        // still be named.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
    }
}

}  // namespace
}  // namespace fj
