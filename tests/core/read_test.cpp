/*
 * Checks reading a table from disk or from bytes in memory, mostly by encoding a good document,
 * changing chosen bytes and reading the result. The outcome carries a result, the place of the
 * fault, the document and the names of differing header fields, and the tests compare these with
 * what the change should cause. The patches rely on the record layout: record 1 holds the magic
 * text, records 2 and 3 the two header copies, and element n sits in record n + 3. The later tests
 * cover the password gate, which decides whether a protected table is handed over.
 */
#include "table/forms/element_file.h"
#include "file_fixtures.h"
#include "password.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fj {
namespace {

using test::Encode;
using test::RecordOffset;

// Spelled out here instead of taken from ReadMessage, so that a changed word in either message
// fails a test.
const QString HeaderMessage = QStringLiteral("This file does not have the FJDv1.0 header");
const QString FormatMessage = QStringLiteral("This file does not have the FJDv1.0 format");

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder
// of its own, removed when the object goes.
class ReadTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Calls that leave out the name all write to t.fjd, so in a loop each case takes the place of
    // the one before it.
    QString file(const QByteArray &bytes, const QString &name = QStringLiteral("t.fjd"))
    {
        test::WriteAll(path(name), bytes);
        return path(name);
    }
    ReadOutcome read(const QString &filePath, const PasswordGate &gate = {})
    {
        return ReadElementFile(filePath, gate);
    }

    QTemporaryDir dir;
};

TEST_F(ReadTest, AWrittenDocumentReadsBackEqual)
{
    const ElementDocument busy = test::BusyDocument();
    ASSERT_TRUE(WriteElementFile(path(QStringLiteral("busy.fjd")), busy));
    const ReadOutcome outcome = read(path(QStringLiteral("busy.fjd")));
    ASSERT_EQ(outcome.result, ReadResult::Loaded);
    EXPECT_EQ(outcome.document, busy);
}

// Each case damages a good file; the reader must give the result and the one message.
TEST_F(ReadTest, DamagedFilesGiveTheirResultAndMessage)
{
    // Each variant below starts as a copy of these bytes, and patching a copy leaves the original
    // as it was.
    const QByteArray good = Encode(test::BusyDocument());
    struct Case {
        const char *name;
        QByteArray bytes;
        ReadResult result;
        int faultRecord;
    };
    QByteArray lowerMagic = good;
    // The magic text starts at byte 4, after a two-byte tag and a two-byte count. The replacement
    // has the same length, so only the letter case differs.
    lowerMagic.replace(4, 5, "fjdv1");
    QByteArray badTag = good;
    test::PatchInt16(badTag, RecordOffset(50) + 2, 7);
    QByteArray overrun = good;  // element 20: hidden, tag, "S20", two colours, then the quick-info count
    // The sum puts the count at byte 17 of record 23. A text of 200 bytes from byte 19 would take
    // up everything to the end of the 219-byte record and leave no room for the fields after it.
    test::PatchInt16(overrun, RecordOffset(23) + 2 + 2 + 2 + 3 + 4 + 4, 200);
    QByteArray headerOverrun = good;
    // A header record opens with the count of its first text, and 300 is more than the whole
    // record holds.
    test::PatchInt16(headerOverrun, RecordOffset(3), 300);
    QByteArray wrongMagicTag = good;
    test::PatchInt16(wrongMagicTag, 0, 0);
    QByteArray garbageFiller = good;  // filler after the last field of element 1
    for (qsizetype at = RecordOffset(5) - 10; at < RecordOffset(5); ++at)
        garbageFiller[at] = '\xAB';
    QByteArray symbolTagZero = good;  // element 2 without a symbol: tag 0, then the colours
    // Taking out 4 bytes moves all later bytes forward, so 4 zeros go in at the record's new end
    // to put the next record back in place. Record 5 starts at byte 876 and record 6 at 1095, so
    // the zeros go in at 1091. Without them every later record would be read 4 bytes off.
    symbolTagZero.remove(RecordOffset(5) + 4, 2 + 2);  // drop count and "S2"
    symbolTagZero.insert(RecordOffset(6) - 4, QByteArray(4, '\0'));
    test::PatchInt16(symbolTagZero, RecordOffset(5) + 2, 0);

    // A fault in record 1 means the file is no table at all, NoHeader; from record 2 on it is
    // BadFormat. A file cut short is blamed on the first record that lacks bytes, so one that ends
    // right after record 1 names record 2. Record 0 stands for no fault. The last record may lack
    // filler but not fields: 100 bytes off its end still load, while a cut 20 bytes into it does
    // not.
    const Case cases[] = {
        {"empty file", QByteArray(), ReadResult::NoHeader, 1},
        {"magic in other letter case", lowerMagic, ReadResult::NoHeader, 1},
        {"magic record with another tag", wrongMagicTag, ReadResult::NoHeader, 1},
        {"ends inside record 1", good.left(100), ReadResult::NoHeader, 1},
        {"ends right after record 1", good.left(RecordLength), ReadResult::BadFormat, 2},
        {"ends inside record 2", good.left(RecordOffset(2) + 3), ReadResult::BadFormat, 2},
        {"ends inside record 100", good.left(RecordOffset(100) + 40), ReadResult::BadFormat, 100},
        {"ends inside the fields of record 219", good.left(RecordOffset(219) + 20), ReadResult::BadFormat, 219},
        {"symbol tag neither 0 nor 8", badTag, ReadResult::BadFormat, 50},
        {"text count runs past its record", overrun, ReadResult::BadFormat, 23},
        {"header text runs past its record", headerOverrun, ReadResult::BadFormat, 3},
        {"garbage filler", garbageFiller, ReadResult::Loaded, 0},
        {"symbol tag 0", symbolTagZero, ReadResult::Loaded, 0},
        {"bytes after record 219", good + QByteArray(5000, '\x7F'), ReadResult::Loaded, 0},
        {"missing filler at the end of record 219", good.left(FileLength - 100), ReadResult::Loaded, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadOutcome outcome = read(file(c.bytes));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.fault.record, c.faultRecord) << outcome.fault.describe().toStdString();
        const QString expected = c.result == ReadResult::NoHeader ? HeaderMessage
            : c.result == ReadResult::BadFormat                 ? FormatMessage
                                                                : QString();
        EXPECT_EQ(ReadMessage(outcome.result), expected);
    }
}

TEST_F(ReadTest, LoadedDamagedFilesHoldWhatTheBytesSay)
{
    QByteArray bytes = Encode(test::BusyDocument());
    // These are the last 5 bytes of record 218, which is element 215. They lie behind its fields,
    // so the document must come out equal all the same.
    bytes.replace(RecordOffset(219) - 5, 5, "junk!");
    const ReadOutcome outcome = DecodeElementFile(bytes);
    ASSERT_EQ(outcome.result, ReadResult::Loaded);
    EXPECT_EQ(outcome.document, test::BusyDocument());
}

TEST_F(ReadTest, FaultSaysWhichRecordFieldAndByte)
{
    QByteArray bytes = Encode(ElementDocument{});
    // Record 7 starts at byte 6 * 219 = 1314, and the tag follows the two-byte hidden flag, so the
    // message has to name byte 1316, counted from the start of the file.
    test::PatchInt16(bytes, RecordOffset(7) + 2, 3);
    const ReadOutcome outcome = DecodeElementFile(bytes);
    ASSERT_EQ(outcome.result, ReadResult::BadFormat);
    EXPECT_EQ(outcome.fault.describe(),
              QStringLiteral("record 7 (element 4), field symbol tag at byte %1: tag 3 is neither 0 nor 8")
                  .arg(RecordOffset(7) + 2));
}

TEST_F(ReadTest, PathsThatAreNoRegularFileAreNotOpenedAtOnce)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
    const QString cases[] = {path(QStringLiteral("missing.fjd")), dir.path(), path(QStringLiteral("fifo")),
                             QStringLiteral("/dev/zero"), QString()};
    for (const QString &p : cases) {
        SCOPED_TRACE(p.toStdString());
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(read(p).result, ReadResult::NotOpened);
        // The limit catches a read that is slow to give up, as on the endless /dev/zero; an open
        // that waits for the FIFO's writer would never get this far.
        EXPECT_LT(timer.elapsed(), 1000);
    }
    EXPECT_TRUE(ReadMessage(ReadResult::NotOpened).isEmpty()) << "no message for a file that does not open";
}

TEST_F(ReadTest, AHugeFileIsReadOnlyAsFarAsTheTableGoes)
{
    // A 10 GB sparse file of zeros costs no more than a small one.
    const QString huge = path(QStringLiteral("huge.fjd"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing an empty file only sets its length, so the zeros take up next to no disk space. They
    // hold no magic text, hence NoHeader.
    ASSERT_TRUE(file.resize(10LL * 1024 * 1024 * 1024));
    file.close();
    EXPECT_EQ(read(huge).result, ReadResult::NoHeader);
}

TEST_F(ReadTest, AFileThatDoesNotOpenIsNotOpened)
{
    const QString locked = file(Encode(ElementDocument{}), QStringLiteral("locked.fjd"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // The temporary folder is closed to other users at first. Letting them pass through it makes
    // sure that the file's own mode stops the read, not the folder's.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    // The change of user happens in a forked child, so the test process keeps its rights and can
    // still clean up. The read's result comes back as the exit status.
    const int result = test::ExitStatusOfChild([&locked] {
        test::BecomeOrdinaryUser();
        return int(ReadElementFile(locked).result);
    });
    EXPECT_EQ(result, int(ReadResult::NotOpened));
}

// The gate is asked when either header copy says protected, with the password of the
// first copy that does; the document gets record 3, and the read names the fields in
// which the copies differ.
TEST_F(ReadTest, TheGateIsAskedWhenEitherCopySaysProtectedAndTheDocumentGetsRecordThree)
{
    const QByteArray body = Encode(ElementDocument{});
    // The header records are exactly one record long, so putting them in moves no element.
    auto withHeaders = [&body](const QByteArray &second, const QByteArray &third) {
        QByteArray bytes = body;
        bytes.replace(RecordOffset(2), RecordLength, second);
        bytes.replace(RecordOffset(3), RecordLength, third);
        return bytes;
    };
    const QByteArray open = test::HeaderRecord("Ann", "2026", 0, "");
    const QByteArray locked = test::HeaderRecord("Ann", "2026", -1, "pw");
    struct Case {
        const char *name;
        QByteArray second;
        QByteArray third;
        bool accept;
        QStringList gateSaw;  // one entry per gate call
        ReadResult result;
        qint16 loadedProtection;
        QStringList differences;
    };
    // In the third case record 2 alone is protected, so the gate is asked, yet the document takes
    // record 3 and loads as unprotected. For refused cases the protection value is only a
    // placeholder and is not compared.
    const Case cases[] = {
        {"unprotected: no gate", open, open, true, {}, ReadResult::Loaded, 0, {}},
        {"both copies protected, accepted", locked, locked, true, {QStringLiteral("pw")}, ReadResult::Loaded, -1, {}},
        {"protected 1 counts like -1", test::HeaderRecord("Ann", "2026", 1, ""), open, true, {QString()},
         ReadResult::Loaded, 0, {QStringLiteral("isProtected")}},
        {"refused", locked, locked, false, {QStringLiteral("pw")}, ReadResult::Refused, 0, {}},
        {"record 2 open, record 3 protected: asked with record 3's password", open, locked, false,
         {QStringLiteral("pw")}, ReadResult::Refused, 0, {QStringLiteral("isProtected"), QStringLiteral("password")}},
        {"record 2 open, record 3 protected, accepted", open, locked, true, {QStringLiteral("pw")},
         ReadResult::Loaded, -1, {QStringLiteral("isProtected"), QStringLiteral("password")}},
        {"two passwords: record 2's is asked", test::HeaderRecord("Bob", "2026", -1, "first"), locked, false,
         {QStringLiteral("first")}, ReadResult::Refused, 0, {QStringLiteral("authorName"), QStringLiteral("password")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList gateSaw;
        // This gate checks no password: it notes what it was given and returns the case's answer.
        // Comparing the list afterwards proves both how often it was asked and with which stored
        // text.
        const PasswordGate gate = [&](const QString &stored) {
            gateSaw.append(stored);
            return c.accept;
        };
        const ReadOutcome outcome = read(file(withHeaders(c.second, c.third)), gate);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(gateSaw, c.gateSaw);
        EXPECT_EQ(outcome.headerDifferences, c.differences);
        if (outcome.result == ReadResult::Loaded) {
            EXPECT_EQ(outcome.document.header.isProtected, c.loadedProtection);
        }
    }
}

TEST_F(ReadTest, AGateIsNotAskedWhenAHeaderCopyIsDamaged)
{
    for (const int record : {2, 3}) {
        QByteArray bytes = Encode(ElementDocument{});
        // Damage in record 3 counts as much as in record 2: both copies must have been read before
        // the gate is asked, or a user would enter a password for a file that cannot load.
        test::PatchInt16(bytes, RecordOffset(record), 500);
        bool asked = false;
        // The assignment is also the return value, so a gate asked by mistake would accept as well
        // as leave its mark.
        const ReadOutcome outcome = read(file(bytes), [&asked](const QString &) { return asked = true; });
        EXPECT_EQ(outcome.result, ReadResult::BadFormat) << record;
        EXPECT_FALSE(asked) << record;
    }
}

// The reader hands back what the file holds; a program that edits or prints the
// table turns a clear password into a digest itself.
TEST_F(ReadTest, AClearTextPasswordIsReadAsStoredAndDigestedOnlyWhenAsked)
{
    QByteArray bytes = Encode(ElementDocument{});
    const QByteArray header = test::HeaderRecord("Ann", "2026", -1, "hunter2");
    // Both copies get the same record, so the gate's password and the loaded one are the same
    // text.
    bytes.replace(RecordOffset(2), RecordLength, header);
    bytes.replace(RecordOffset(3), RecordLength, header);
    const QString path = file(bytes);
    const ReadOutcome outcome = read(path, [](const QString &stored) {
        return CheckPassword(QStringLiteral("hunter2"), stored);
    });
    ASSERT_EQ(outcome.result, ReadResult::Loaded);
    EXPECT_EQ(outcome.document.header.password, QStringLiteral("hunter2"));
    // The second read passes no gate and still gets the protected table, so asking is up to the
    // caller.
    EXPECT_EQ(read(path).document, outcome.document) << "two reads of one file give one table";

    const DigestResult digest = DigestIfClear(outcome.document.header.password);
    ASSERT_TRUE(digest);
    EXPECT_TRUE(IsDigestForm(*digest));
    EXPECT_TRUE(CheckPassword(QStringLiteral("hunter2"), *digest));
    EXPECT_FALSE(CheckPassword(QStringLiteral("hunter3"), *digest));
    // Salts are drawn anew for each digest, so equal texts prove that the digest was passed
    // through and not hashed a second time.
    EXPECT_EQ(DigestIfClear(*digest).digest, digest.digest) << "a digest stays as it is";
    EXPECT_EQ(DigestIfClear(QString()).digest, QString());
}

}  // namespace
}  // namespace fj
