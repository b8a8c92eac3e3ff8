// fjd check and fjd info on good, damaged and strange files.

#include "fjd_fixtures.h"

#include "table/forms/element_file.h"
#include "password.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace fj {
namespace {

using test::RunFjdHere;

// Runs the fjd commands on tables made in a temporary folder and compares exit status, standard
// output and standard error. A table is encoded from an ElementDocument, and damaged if need be by
// cutting it, adding bytes or overwriting a number with Patched, whose offset is built on
// RecordStart, the byte where a record counted from 1 begins. Status 0 means all is well, 1 a bad
// or unreadable file or a password that does not fit, 2 a wrong command line. Tables with a
// password are also searched for text that must not be printed.
constexpr qsizetype RecordStart(int record) { return qsizetype(record - 1) * RecordLength; }

// Takes the bytes by value, so the caller's array stays as it was and one good table can serve
// several cases. It overwrites two bytes, low byte first; both must lie inside the array.
QByteArray Patched(QByteArray bytes, qsizetype offset, qint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

TEST(FjdCheck, SaysForEachFileWhetherItIsGoodOrWhereItIsDamaged)
{
    QTemporaryDir folder;
    const QByteArray good = test::EncodedBytes(ElementDocument{});
    ElementDocument protectedTable;
    protectedTable.header.isProtected = -1;
    protectedTable.header.password = PasswordDigest(QStringLiteral("pw")).value_or(QString());
    QByteArray lowerMagic = good;
    // One changed letter has to be enough: the magic text is compared with case, and a file
    // without it is no FJD file at all, not a damaged one.
    lowerMagic[4] = 'f';
    struct Case {
        const char *name;
        QByteArray bytes;  // empty name below: no file made
        const char *line;  // what follows "PATH: "
    };
    // The numbers follow from 219 records of 219 bytes, 47961 in all. Records 1 to 3 are the magic
    // and two header copies, so record 100 is element 97. It starts at byte 21681; cut 12 bytes
    // later, the file has 2 bytes left for the colour at 21691. In the last case a length of 300
    // at byte 438 leaves the text starting at 440 with 217 bytes of its record.
    const Case cases[] = {
        {"good.fjd", good, "ok"},
        {"protected.fjd", test::EncodedBytes(protectedTable), "ok"},  // read without any question
        // What the reader passes over: bytes after record 219, a header copy that says
        // other than the other (copy 1 no longer protected).
        {"trailing.fjd", good + QByteArray(100, 'x'), "damaged: 100 byte(s) after the last record, at byte 47961"},
        {"copies.fjd", Patched(test::EncodedBytes(protectedTable), RecordStart(2) + 4, 0),
         "damaged: header copies 1 and 2 differ in isProtected"},
        {"empty.fjd", QByteArray(), "not an FJD file: record 1 (magic), field magic at byte 0: the file has 0 byte(s)"},
        {"lower.fjd", lowerMagic, "not an FJD file: record 1 (magic), field magic at byte 0: the magic text is missing"},
        {"cut.fjd", good.left(RecordStart(100) + 12),
         "damaged: record 100 (element 97), field backColor at byte 21691: 4 byte(s) needed, 2 left in the file"},
        {"tag.fjd", Patched(good, RecordStart(50) + 2, 7),
         "damaged: record 50 (element 47), field symbol tag at byte 10733: tag 7 is neither 0 nor 8"},
        {"overrun.fjd", Patched(good, RecordStart(3), 300),
         "damaged: record 3 (header copy 2), field authorName at byte 440: 300 byte(s) needed, 217 left in the record"},
    };
    // Output lines are matched to paths by position, so the files are listed in the order of the
    // cases, and the two paths without a case come after them.
    QStringList paths;
    for (const Case &c : cases)
        paths << test::WriteFile(folder, QString::fromUtf8(c.name), c.bytes);
    paths << folder.filePath(QStringLiteral("missing.fjd")) << folder.path();

    const test::FjdRun run = RunFjdHere(QStringList{QStringLiteral("check")} + paths);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // ASSERT, because the lines below index into the output: with one line too few they would read
    // past its end.
    ASSERT_EQ(lines.size(), paths.size()) << run.out.toStdString();
    for (std::size_t n = 0; n < std::size(cases); ++n)
        EXPECT_TRUE(lines[n].startsWith(paths[n] + QStringLiteral(": ") + QString::fromUtf8(cases[n].line)))
            << cases[n].name << ": " << lines[n].toStdString();
    EXPECT_EQ(lines[std::size(cases)], paths[std::size(cases)] + QStringLiteral(": cannot be read: No such file or directory"));
    EXPECT_EQ(lines.last(), folder.path() + QStringLiteral(": cannot be read: a folder, not a regular file"));
    // One bad file among good ones is enough for status 1.
    EXPECT_EQ(run.status, 1);
    // Damaged, missing and unreadable files are all findings of the check and go to standard
    // output; standard error stays empty.
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(FjdCheck, ExitStatusQuietModeAndListsForBatches)
{
    QTemporaryDir folder;
    const QString good = test::WriteFile(folder, QStringLiteral("a.fjd"), test::EncodedBytes(ElementDocument{}));
    const QString bad = test::WriteFile(folder, QStringLiteral("b.fjd"), QByteArray("not a table"));
    // The same file twice: a list is not cleared of duplicates, so two lines are expected.
    const QString list = test::WriteFile(folder, QStringLiteral("list.txt"), (good + u'\n' + good + u'\n').toUtf8());
    struct Case {
        const char *name;
        QStringList arguments;
        QByteArray input;
        int status;
        int lines;
    };
    // Quiet mode drops the lines of good files but leaves the status alone: good, bad, good gives
    // one line and still 1. No file at all is a usage error, not an empty success.
    const Case cases[] = {
        {"all good", {good, good}, {}, 0, 2},
        {"one bad", {good, bad}, {}, 1, 2},
        {"quiet shows only the bad", {QStringLiteral("-q"), good, bad, good}, {}, 1, 1},
        {"quiet and all good", {QStringLiteral("--quiet"), good}, {}, 0, 0},
        {"list file", {QStringLiteral("--files-from"), list}, {}, 0, 2},
        {"list on standard input", {QStringLiteral("--files-from"), QStringLiteral("-")}, (bad + u'\n').toUtf8(), 1, 1},
        {"no file at all", {}, {}, 2, 0},
        {"unknown option", {QStringLiteral("--fast"), good}, {}, 2, 0},
    };
    for (const Case &c : cases) {
        const test::FjdRun run = RunFjdHere(QStringList{QStringLiteral("check")} + c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << c.name;
        // Each reported file takes exactly one line, so counting line breaks counts reports.
        EXPECT_EQ(run.out.count(u'\n'), c.lines) << c.name << ": " << run.out.toStdString();
        // Something on standard error has to go together with status 2; a bad file by itself
        // writes nothing there.
        EXPECT_EQ(run.err.isEmpty(), c.status != 2) << c.name << ": " << run.err.toStdString();
    }
}

// --password-file tries a password through the editor's question, from a file or
// standard input, and never shows it.
TEST(FjdCheck, APasswordFileSaysWhetherThePasswordOpensTheTable)
{
    QTemporaryDir folder;
    ElementDocument locked;
    locked.header.isProtected = -1;
    locked.header.password = PasswordDigest(QStringLiteral("s\u00E9same")).value_or(QString());
    const QByteArray lockedBytes = test::EncodedBytes(locked);
    const QString table = test::WriteFile(folder, QStringLiteral("locked.fjd"), lockedBytes);
    // Copy 1 says not protected: the question is asked all the same.
    const QString halfLocked =
        test::WriteFile(folder, QStringLiteral("half.fjd"), Patched(lockedBytes, RecordStart(2) + 4, 0));
    const QString open = test::WriteFile(folder, QStringLiteral("open.fjd"), test::EncodedBytes(ElementDocument{}));
    // The password in UTF-8, where C3 A9 is the e acute, with a Windows line end that must not
    // count as part of it. The case on standard input has no line end at all and must work as
    // well.
    const QString right = test::WriteFile(folder, QStringLiteral("right.txt"), QByteArray("s\xC3\xA9same\r\n"));
    // Differs from the right password by the accent alone, so a comparison that drops accents
    // would wrongly accept it.
    const QString wrong = test::WriteFile(folder, QStringLiteral("wrong.txt"), QByteArray("sesame\n"));
    struct Case {
        const char *name;
        QStringList arguments;
        QByteArray input;
        int status;
        QString out;  // "@" stands for the table's path
        const char *err;
    };
    // The first argument is where the password comes from, the last the table. Standard input can
    // be read just once, so asking it for both password and file list is refused with status 2.
    const Case cases[] = {
        {"the right password", {right, table}, {}, 0, QStringLiteral("@: ok, the password opens the table\n"), ""},
        {"on standard input", {QStringLiteral("-"), table}, "s\xC3\xA9same", 0,
         QStringLiteral("@: ok, the password opens the table\n"), ""},
        {"a wrong password", {wrong, table}, {}, 1, QStringLiteral("@: the password does not open the table\n"), ""},
        {"a table without protection", {wrong, open}, {}, 0,
         QStringLiteral("@: ok, not protected: the table opens without a password\n"), ""},
        {"only copy 2 protected", {wrong, halfLocked}, {}, 1,
         QStringLiteral("@: the password does not open the table; damaged: header copies 1 and 2 differ in isProtected\n"),
         ""},
        {"no password file", {folder.filePath(QStringLiteral("none.txt")), table}, {}, 1, QString(),
         "fjd check: @none.txt: No such file or directory\n"},
        {"a folder", {folder.path(), table}, {}, 1, QString(), "fjd check: @: a folder, not a regular file"},
        {"standard input twice", {QStringLiteral("-"), QStringLiteral("--files-from"), QStringLiteral("-")}, {}, 2,
         QString(), "fjd check: standard input cannot give both the password and the list of files"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const test::FjdRun run =
            RunFjdHere(QStringList{QStringLiteral("check"), QStringLiteral("--password-file")} + c.arguments, c.input);
        EXPECT_EQ(run.status, c.status);
        QString out = c.out;
        EXPECT_EQ(run.out.toStdString(), out.replace(u'@', c.arguments.last()).toStdString());
        QString err = QString::fromUtf8(c.err);
        // The longer pattern goes first. Were the bare @ replaced before it, "@none.txt" would
        // become the folder's path with none.txt stuck on without a slash, and the expected text
        // could not match.
        err.replace(QStringLiteral("@none.txt"), c.arguments.first()).replace(u'@', folder.path());
        // An empty expectation demands empty output; otherwise the start is enough, which leaves
        // the rest of the message free.
        EXPECT_TRUE(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err)) << run.err.toStdString();
        // "same" ends both the right and the wrong password, so one search finds either of them,
        // however the accented letter was printed.
        EXPECT_FALSE(run.out.contains(QStringLiteral("same")) || run.err.contains(QStringLiteral("same")))
            << run.out.toStdString() << run.err.toStdString();
    }
}

TEST(FjdInfo, TellsMakerProtectionAndFullnessButNeverThePassword)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.header.authorName = QStringLiteral("Ada \x1b[31mred");  // an escape sequence must not reach the terminal
    document.header.dateText = QStringLiteral("May");
    // Other tests here store -1 for yes; 1 has to count as protected too.
    document.header.isProtected = 1;
    document.header.password = PasswordDigest(QStringLiteral("pw")).value_or(QString());
    document.record(7).hidden = -1;
    document.record(9).hidden = -1;
    document.record(5).symbol = QStringLiteral("Fe");
    // 100 characters and the symbol Fe make the 102 bytes expected for cell 5.
    document.record(5).entry(1) = QString(100, u'x');
    document.record(6).entry(2) = QStringLiteral("y");
    document.record(6).noInfo = -1;  // carries text, but says it has no information
    const QString path = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));

    const test::FjdRun run = RunFjdHere({QStringLiteral("info"), path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The maker's text takes 12 bytes and the date 3; the digest's 96 bring the header to 111.
    // Cell 6 is listed with its 1 byte but left out of the count of cells with information,
    // because noInfo is set.
    for (const char *line : {"Maker:         Ada \\x1b[31mred", "Date:          May", "Protected:     yes",
                             "Header texts:  111 of 211 bytes", "Hidden cells:  2 of 216",
                             "With element information: 1 cells", "  cell   5  Fe    102 bytes",
                             "  cell   6          1 bytes"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line << "\n" << run.out.toStdString();
    // The first 16 characters stand for the whole digest, so a shortened one would be noticed too.
    EXPECT_FALSE(run.out.contains(document.header.password.left(16)));
    EXPECT_FALSE(run.out.contains(u'\x1b'));

    // Unlike check, info treats a missing file as an error of its own: one line on standard error
    // and nothing on standard output.
    const test::FjdRun bad = RunFjdHere({QStringLiteral("info"), folder.filePath(QStringLiteral("none.fjd"))});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err.count(u'\n'), 1);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("fjd info: "))) << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());
}

// A table that holds its password in the clear is read as it is: check and info
// report it without making a digest, export prints a digest and never the password.
TEST(FjdClearPassword, CheckAndInfoReportItAndExportNeverPrintsIt)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.header.isProtected = -1;
    // Stored as plain text in the field where the other tables hold a digest.
    document.header.password = QStringLiteral("hunter2");
    const QString clear = test::WriteFile(folder, QStringLiteral("clear.fjd"), test::EncodedBytes(document));
    document.header.password = PasswordDigest(QStringLiteral("pw")).value_or(QString());
    const QString digest = test::WriteFile(folder, QStringLiteral("digest.fjd"), test::EncodedBytes(document));

    const test::FjdRun check = RunFjdHere({QStringLiteral("check"), clear});
    EXPECT_EQ(check.status, 0);
    // A clear password is not damage, so check has nothing to add to its "ok".
    EXPECT_EQ(check.out, clear + QStringLiteral(": ok\n"));

    const test::FjdRun info = RunFjdHere({QStringLiteral("info"), clear});
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(info.out.contains(QStringLiteral("Password:      stored in clear text (weak)"))) << info.out.toStdString();
    // "hunter2" is 7 bytes. Had info turned it into a digest before counting, the sum would be
    // larger.
    EXPECT_TRUE(info.out.contains(QStringLiteral("Header texts:  7 of 211 bytes"))) << "the stored length";
    EXPECT_FALSE(info.out.contains(QStringLiteral("hunter2")));

    // Both export formats are tried, since each writes the header in its own way.
    for (const QStringList &arguments : {QStringList{QStringLiteral("export"), clear},
                                         QStringList{QStringLiteral("export"), QStringLiteral("--csv"), clear}}) {
        const test::FjdRun run = RunFjdHere(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_FALSE(run.out.contains(QStringLiteral("hunter2"))) << run.out.toStdString();
    }
    // Without a clear password the output is the same on every run.
    EXPECT_EQ(RunFjdHere({QStringLiteral("export"), digest}).outBytes, RunFjdHere({QStringLiteral("export"), digest}).outBytes);
}

TEST(Fjd, EveryCommandHasHelpAndAWrongCommandLineIsAUsageError)
{
    // Help that was asked for is a success and goes to standard output, with the command's own
    // name in the usage line.
    for (const char *command : {"info", "check", "export", "import", "render", "sample"}) {
        const test::FjdRun help = RunFjdHere({QString::fromUtf8(command), QStringLiteral("--help")});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: fjd %1 ").arg(QString::fromUtf8(command))))
            << help.out.toStdString();
    }
    struct Case {
        QStringList arguments;
        const char *message;
    };
    // The test creates none of the files named here. The message therefore has to come from
    // judging the command line, before a file is opened: a scale of 0 is refused for its range,
    // not because a.fjd cannot be read.
    const Case cases[] = {
        {{}, "Usage: fjd COMMAND"},
        {{QStringLiteral("frobnicate")}, "unknown command 'frobnicate'"},
        {{QStringLiteral("info")}, "FILE is missing"},
        {{QStringLiteral("info"), QStringLiteral("a"), QStringLiteral("b")}, "too many arguments"},
        {{QStringLiteral("import"), QStringLiteral("a.json")}, "(-o FILE)"},
        {{QStringLiteral("render"), QStringLiteral("a.fjd"), QStringLiteral("-o"), QStringLiteral("a.png"),
          QStringLiteral("--scale"), QStringLiteral("0")},
         "--scale takes a number from 0.25 to 8, not '0'"},
    };
    for (const Case &c : cases) {
        const test::FjdRun run = RunFjdHere(c.arguments);
        // Each of these mistakes gives 2, which lets a script tell a wrong call from a bad file,
        // which gives 1.
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace fj
