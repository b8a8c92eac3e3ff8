/*
 * Pins down the byte layout of the element file and what its writer does when it must refuse. The
 * Write tests encode a document in memory and compare the bytes with literals worked out by hand,
 * decode them again for a round trip, or read the WriteFault of a refused document. The
 * WriteToDisk tests go through WriteElementFile on a real folder, where a failed write has to
 * leave the old file and no stray one. Some of them change process or folder state (umask, mode
 * bits, resource limits), so that state is restored before the first assertion that could return
 * early, or is changed only in a child process.
 */
#include "table/forms/element_file.h"
#include "file_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fj {
namespace {

using test::Encode;
using test::RecordOffset;

QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }

// The size follows from the records: 47961 bytes are 219 records of 219 bytes. Record 1 is the
// magic, 2 the header, 3 stays zero here, and element n sits in record n + 3.
TEST(Write, RecordsOfADefaultDocumentAreByteExact)
{
    const QByteArray bytes = Encode(ElementDocument{});
    ASSERT_EQ(bytes.size(), 47961);

    const QByteArray magic = Hex("08002600") + QByteArray(FileMagic) + QByteArray(177, '\0');
    EXPECT_EQ(bytes.left(RecordLength), magic);

    // A default header is two-byte counts and a flag, all zero, followed by zero filler, so the
    // whole record is zeros.
    const QByteArray header(RecordLength, '\0');
    EXPECT_EQ(bytes.mid(RecordOffset(2), RecordLength), header);
    EXPECT_EQ(bytes.mid(RecordOffset(3), RecordLength), header);

    // The first 18 bytes are the hidden flag, the tag 0800, an empty symbol's count, two four-byte
    // colours, an empty quick info's count and noInfo: 2 + 2 + 2 + 8 + 2 + 2. The next 16 are the
    // counts of eight empty entries, and the last 185 are the unused text room.
    const QByteArray element = Hex("000008000000080000000c0c0c0000000000").replace(
                                   Hex("0c0c0c"), Hex("c0c0c0")) + QByteArray(16, '\0') + QByteArray(185, '\0');
    ASSERT_EQ(element.size(), RecordLength);
    for (int record = 4; record <= RecordCount; ++record)
        ASSERT_EQ(bytes.mid(RecordOffset(record), RecordLength), element) << "record " << record;
}

TEST(Write, FieldsAreLaidOutInOrder)
{
    ElementDocument document;
    ElementRecord &record = document.record(1);
    // The values show byte order and sign: a flag of -1 becomes ffff, and the colours are stored
    // lowest byte first, 0x00112233 as 33 22 11 00. The euro sign takes the single byte 80, so its
    // count is 1.
    record = ElementRecord{-1, QStringLiteral("Fe"), 0x00112233, qint32(0xFF000001), QStringLiteral("\u20AC"), -1, {}};
    record.entry(8) = QStringLiteral("a\r\nb");
    document.header = FileHeaderRecord{QStringLiteral("Jo"), QStringLiteral("d"), -1, QStringLiteral("p")};
    const QByteArray bytes = Encode(document);

    EXPECT_EQ(bytes.mid(RecordOffset(2), 14), Hex("02004a6f010064ffff010070") + Hex("0000"));
    // Entries 1 to 7 are empty and leave only their counts, which are the 14 zero bytes before
    // entry 8. Its line break is stored as 0d 0a and counted as two of its four bytes.
    const QByteArray expected = Hex("ffff" "0800" "0200" "4665" "33221100" "010000ff" "0100" "80" "ffff")
        + QByteArray(14, '\0') + Hex("0400" "610d0a62");
    EXPECT_EQ(bytes.mid(RecordOffset(4), expected.size()), expected);
}

// The element record has room for 185 text bytes; the header for 211.
TEST(Write, RecordsHoldTheirTextsUpToTheLimitAndNotOneByteMore)
{
    // The element and needed values are compared only when fits is false; element 0 stands for the
    // header.
    struct Case {
        const char *name;
        std::function<void(ElementDocument &)> fill;
        bool fits;
        int element;
        int needed;
    };
    // The eight placeholders take 160 bytes together, so 25 more reach the limit of 185 exactly
    // and 26 pass it.
    auto placeholders = [](ElementRecord &record) {
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = EntryPlaceholder(k);
    };
    // Each limit is tried from both sides, with the bytes in one text or spread over several,
    // because the room is shared by all texts of a record. The 70000 case exceeds what a two-byte
    // count can hold, and the fault must still give the full number rather than a wrapped one.
    const Case cases[] = {
        {"185 bytes of entries", [](ElementDocument &d) { d.record(40).entry(8) = QString(185, QLatin1Char('x')); },
         true, 0, 0},
        {"186 bytes of entries", [](ElementDocument &d) { d.record(40).entry(8) = QString(186, QLatin1Char('x')); },
         false, 40, 186},
        {"placeholders and 25 bytes", [&](ElementDocument &d) {
             placeholders(d.record(7));
             d.record(7).symbol = QStringLiteral("Xx");
             d.record(7).quickInfo = QString(23, QLatin1Char('q'));
         }, true, 0, 0},
        {"placeholders and 26 bytes", [&](ElementDocument &d) {
             placeholders(d.record(7));
             d.record(7).symbol = QStringLiteral("Xx");
             d.record(7).quickInfo = QString(24, QLatin1Char('q'));
         }, false, 7, 186},
        {"a text longer than a count can say", [](ElementDocument &d) { d.record(3).symbol = QString(70000, QLatin1Char('s')); },
         false, 3, 70000},
        {"211 bytes of header", [](ElementDocument &d) { d.header.authorName = QString(211, QLatin1Char('n')); },
         true, 0, 0},
        {"212 bytes of header", [](ElementDocument &d) { d.header.dateText = QString(212, QLatin1Char('d')); },
         false, 0, 212},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ElementDocument document;
        c.fill(document);
        WriteFault fault;
        const std::optional<QByteArray> bytes = EncodeElementFile(document, &fault);
        EXPECT_EQ(bytes.has_value(), c.fits);
        if (c.fits) {
            EXPECT_EQ(bytes->size(), FileLength);
            // Decoding must give back an equal document, so a record filled to the brim loses
            // nothing.
            EXPECT_EQ(DecodeElementFile(*bytes).document, document);
        } else {
            EXPECT_EQ(fault.kind, WriteFault::Kind::TooLong);
            EXPECT_EQ(fault.element, c.element);
            EXPECT_EQ(fault.bytesNeeded, c.needed);
        }
    }
}

TEST(Write, AFullRecordHasNoFiller)
{
    ElementDocument document;
    document.record(1).quickInfo = QString(185, QChar(0x00E9));
    const QByteArray bytes = Encode(document);
    // hidden, tag, empty symbol, two colours, the quick-info count: its text starts at 16
    EXPECT_EQ(bytes.mid(RecordOffset(4) + 14, 2), QByteArray::fromHex("b900"));
    EXPECT_EQ(bytes.mid(RecordOffset(4) + 16, 185), QByteArray(185, '\xE9'));
    // then noInfo and the eight empty entries fill the record to its last byte
    EXPECT_EQ(bytes.mid(RecordOffset(4) + 201, 18), QByteArray(18, '\0'));
    EXPECT_EQ(DecodeElementFile(bytes).document, document);
}

TEST(Write, FaultsSayWhatIsWrongInPlainWords)
{
    ElementDocument document;
    document.record(12).entry(3) = QStringLiteral("1538 \u2192 2861");
    // One fault object serves all the failures below, so each refusal has to overwrite what the
    // last one left, such as element 20 becoming 0 for the header.
    WriteFault fault;
    EXPECT_FALSE(EncodeElementFile(document, &fault).has_value());
    EXPECT_EQ(fault.kind, WriteFault::Kind::Unencodable);
    EXPECT_EQ(fault.describe(), QStringLiteral("The entry 3 of element 12 holds the character \u201C\u2192\u201D (U+2192), "
                                               "which an FJD file cannot store."));

    // An element is named with its symbol; a character past the basic plane by its code point.
    document = ElementDocument{};
    document.record(20).symbol = QStringLiteral("F");
    // This character is a surrogate pair in a QString; the message must show it whole with one
    // code point, not two halves.
    document.record(20).quickInfo = QStringLiteral("smile \U0001F600");
    EXPECT_FALSE(EncodeElementFile(document, &fault).has_value());
    EXPECT_EQ(fault.describe(), QStringLiteral("The quick-info line of element 20 (F) holds the character "
                                               "\u201C\U0001F600\u201D (U+1F600), which an FJD file cannot store."));

    document = ElementDocument{};
    document.header.authorName = QStringLiteral("\u6C34");
    EXPECT_FALSE(EncodeElementFile(document, &fault).has_value());
    EXPECT_EQ(fault.element, 0);
    EXPECT_EQ(fault.field, QStringLiteral("authorName"));

    document = ElementDocument{};
    // The symbol alone exceeds the room: 190 - 185 gives the 5 in the message, which also shortens
    // the long symbol with an ellipsis.
    document.record(200).symbol = QString(190, QLatin1Char('s'));
    EXPECT_FALSE(EncodeElementFile(document, &fault).has_value());
    EXPECT_EQ(fault.describe(), QStringLiteral("The texts of element 200 (ssssssssssss\u2026) together need 190 bytes, 5 more than the 185 that fit."));
}

class WriteToDisk : public ::testing::Test {
protected:
    // Each test starts with a valid file on disk and a copy of its bytes. A fatal failure here
    // keeps the test body from running.
    void SetUp() override
    {
        target = dir.filePath(QStringLiteral("table.fjd"));
        ASSERT_TRUE(WriteElementFile(target, test::BusyDocument()));
        before = test::ReadAll(target);
    }
    // The old file is untouched and nothing else is left in the folder.
    void expectUnchanged(const QString &folder)
    {
        EXPECT_EQ(test::ReadAll(target), before);
        // Hidden files are counted too, so a temporary file with a dot name would raise the count
        // above the one expected for the table itself.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                  folder == dir.path() ? 1 : 0);
    }

    QTemporaryDir dir;
    QString target;
    QByteArray before;
};

TEST_F(WriteToDisk, ReplacesTheFileAndKeepsItsPermissions)
{
    // 0640 differs from the 0644 that a umask of 022 gives a new file, so permissions that were
    // not carried over would show.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ElementDocument other;
    other.record(1).symbol = QStringLiteral("H");
    ASSERT_TRUE(WriteElementFile(target, other));
    EXPECT_EQ(DecodeElementFile(test::ReadAll(target)).document, other);
    // The mask keeps Qt's read, write and execute bits for owner, current user, group and others,
    // so an extra right fails the comparison as well.
    EXPECT_EQ(QFileInfo(target).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                  | QFileDevice::ReadGroup);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(WriteToDisk, ANewFileGetsTheUsualPermissions)
{
    // The umask belongs to the whole process. It is put back before the first ASSERT, which would
    // otherwise return with it still changed. The expected mode is 0666 without 022, that is 0644.
    const mode_t old = ::umask(022);
    const QString fresh = dir.filePath(QStringLiteral("new.fjd"));
    const bool written = WriteElementFile(fresh, ElementDocument{});
    ::umask(old);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(WriteToDisk, ALinkKeepsPointingWhereItDid)
{
    const QString link = dir.filePath(QStringLiteral("link.fjd"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(WriteElementFile(link, ElementDocument{}));
    // Renaming a new file over the link's own path would turn it into a regular file; the write
    // has to reach the file behind it.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(DecodeElementFile(test::ReadAll(target)).document, ElementDocument{});
}

TEST_F(WriteToDisk, ARecordThatDoesNotFitLeavesTheOldFile)
{
    ElementDocument tooLong;
    tooLong.record(9).entry(1) = QString(186, QLatin1Char('x'));
    WriteFault fault;
    EXPECT_FALSE(WriteElementFile(target, tooLong, &fault));
    EXPECT_EQ(fault.kind, WriteFault::Kind::TooLong);
    expectUnchanged(dir.path());
}

TEST_F(WriteToDisk, PathsThatCannotBeWrittenFailAndLeaveNothing)
{
    const QString folderTarget = dir.filePath(QStringLiteral("folder.fjd"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.fjd")));
    // Two different obstacles: a folder already holds the name, and the parent folder does not
    // exist.
    for (const QString &path : {folderTarget, dir.filePath(QStringLiteral("missing/table.fjd"))}) {
        SCOPED_TRACE(path.toStdString());
        WriteFault fault;
        EXPECT_FALSE(WriteElementFile(path, ElementDocument{}, &fault));
        EXPECT_EQ(fault.kind, WriteFault::Kind::Io);
        EXPECT_FALSE(fault.describe().isEmpty());
    }
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());
    EXPECT_EQ(QDir(folderTarget).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    // QDir::Files leaves out folder.fjd, so the one entry is the table from SetUp.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Runs the write in a child process with reduced rights or room, so the limits stay
// in the child.
bool WriteInChild(const QString &path, const std::function<void()> &restrict)
{
    // The child's exit status carries the result: 0 means the write succeeded, and any other
    // status counts as not written.
    return test::ExitStatusOfChild([&] {
        restrict();
        return WriteElementFile(path, ElementDocument{}) ? 0 : 1;
    }) == 0;
}

TEST_F(WriteToDisk, AReadOnlyFolderFailsAndLeavesTheOldFile)
{
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    // Root is not held back by mode bits, so the child gives up its rights first. The folder is
    // made writable again before the checks, since the temporary folder could not be emptied
    // otherwise.
    const bool written = WriteInChild(target, test::BecomeOrdinaryUser);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_FALSE(written);
    expectUnchanged(dir.path());
}

TEST_F(WriteToDisk, AFullDiskFailsAndLeavesTheOldFile)
{
    // A file-size limit makes the disk refuse the write part-way, as a full one does.
    for (const rlim_t room : {rlim_t(0), rlim_t(20 * 1024), rlim_t(40 * 1024)}) {
        SCOPED_TRACE(room);
        const bool written = WriteInChild(target, [room] {
            // By default SIGXFSZ kills the process. Ignored, it lets the write fail with an error
            // that the writer can handle. All three limits, 0, 20480 and 40960 bytes, lie below
            // the 47961 a file needs.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        EXPECT_FALSE(written);
        expectUnchanged(dir.path());
    }
}

}  // namespace
}  // namespace fj
