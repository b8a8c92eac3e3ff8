// fjd as a careless user or an attacker runs it: output that cannot be written, a
// disk that fills up, inputs built to exhaust memory or to block, and file names that
// are not UTF-8. Every such run ends with status 1 and one line saying why, and a
// file that was there stays as it was.

#include "fjd_fixtures.h"

#include "native_path.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fj {
namespace {

using test::RunFjdHere;

// A status of -1 means that the program did not exit by itself, for example because a signal ended
// it. It can't be mistaken for the 1 that a reported failure gives.
struct ProgramRun {
    int status = -1;
    QString err;
    bool finished = false;
};

// The installed-style program, with standard output to `outFile` (default: discarded),
// standard input from `inFile`, and the limits set in the child before it starts.
ProgramRun RunProgram(const QStringList &arguments, const QString &outFile = QStringLiteral("/dev/null"),
                      const QString &inFile = QStringLiteral("/dev/null"), rlim_t addressSpace = 0, rlim_t fileSize = 0)
{
    QProcess process;
    process.setStandardOutputFile(outFile);
    process.setStandardInputFile(inFile);
    // This runs in the child after the fork and before the program is loaded, so the limits bind
    // fjd alone and the test process can still write its own large files. A limit of 0 leaves that
    // resource as it is.
    process.setChildProcessModifier([addressSpace, fileSize] {
        if (addressSpace) {
            // The soft and the hard limit are equal, so an unprivileged program cannot raise its
            // own limit again. Allocations past it fail instead of filling the machine's memory.
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (fileSize) {
            // The signal's default action, as a shell's ulimit -f leaves it: the program
            // itself must turn a write past the limit into a failure it reports.
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{fileSize, fileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    // The arguments go to the program as a list without a shell, so blanks or special characters
    // in a path need no quoting.
    process.start(QStringLiteral(FJ_FJD_PROGRAM), arguments);
    ProgramRun run;
    // A program that blocks, for instance on a FIFO, is given up after 20 seconds, so one bad case
    // cannot hang the whole suite.
    run.finished = process.waitForFinished(20000);
    if (!run.finished)
        process.kill();
    // Death by a signal such as SIGXFSZ or SIGSEGV is not a normal exit and gives -1, so a crash
    // never passes for an orderly failure.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The shared verdict on a failed run: it ended by itself, with status 1, and its error text has
// exactly one line break. `says` need only be a part of that line. These are EXPECT checks, so one
// run can show several faults at once and the caller's loop goes on to its next case.
void ExpectOneLineFailure(const ProgramRun &run, const QString &says, const char *name)
{
    EXPECT_TRUE(run.finished) << name << ": did not end";
    EXPECT_EQ(run.status, 1) << name << ": " << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << name << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(says)) << name << ": " << run.err.toStdString();
}

TEST(FjdOutput, AStandardOutputThatCannotBeWrittenFails)
{
    QTemporaryDir folder;
    // The full table is used because its export has to be longer than the 4096 bytes allowed in
    // the last check; a small output would fit and the run would succeed.
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(test::DocumentAtTheLimits()));
    const QString says = QStringLiteral("cannot write the output: ");
    const QStringList commands[] = {{QStringLiteral("info"), table},
                                    {QStringLiteral("check"), table},
                                    {QStringLiteral("export"), table},
                                    {QStringLiteral("export"), QStringLiteral("--csv"), table},
                                    {QStringLiteral("--help")},
                                    {QStringLiteral("--version")},
                                    {QStringLiteral("export"), QStringLiteral("--help")}};
    // /dev/full accepts being opened but fails each write with "No space left on device". Even the
    // few bytes of --version must therefore be seen to fail, which a program that ignores the
    // result of its last flush would miss.
    for (const QStringList &arguments : commands)
        ExpectOneLineFailure(RunProgram(arguments, QStringLiteral("/dev/full")), says, qPrintable(arguments.join(u' ')));

    // A disk that fills up under a shell redirect.
    const QString out = folder.filePath(QStringLiteral("out.json"));
    // Here the first 4096 bytes can be written and only what follows fails, so a partly successful
    // write must count as a failure too. The system's reason differs from that of /dev/full, which
    // is why `says` stops after the colon.
    ExpectOneLineFailure(RunProgram({QStringLiteral("export"), table}, out, QStringLiteral("/dev/null"), 0, 4096),
                         says, "export to a full disk");
}

// Pictures and exports on a full disk: the run fails and the old file stays.
TEST(FjdOutput, AFullDiskLeavesTheOldFileAsItWas)
{
    QTemporaryDir folder;
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(test::DocumentAtTheLimits()));
    const QString json = folder.filePath(QStringLiteral("t.json"));
    // The JSON for the import case is made in this process, where no file size limit holds.
    ASSERT_EQ(RunFjdHere({QStringLiteral("export"), table, QStringLiteral("-o"), json}).status, 0);
    for (const char *name : {"old.png", "old.svg", "old.pdf", "old.json", "old.fjd", "old-sample.fjd"}) {
        const QString file = QString::fromUtf8(name);
        const QString out = test::WriteFile(folder, file, QByteArray("the old file"));
        // The order of these tests matters: old.fjd has to be picked out by its full name before
        // the general fjd ending, or it would be made by sample and import would go untried. So
        // old.json is exported, old.fjd imported, old-sample.fjd built by sample, and the png, svg
        // and pdf are rendered.
        const QStringList arguments = file.endsWith(u"json")
            ? QStringList{QStringLiteral("export"), table, QStringLiteral("-o"), out}
            : file == u"old.fjd" ? QStringList{QStringLiteral("import"), json, QStringLiteral("-o"), out}
            : file.endsWith(u"fjd") ? QStringList{QStringLiteral("sample"), QStringLiteral("--data"),
                                                  QStringLiteral(FJ_BODR_DIR), QStringLiteral("-o"), out}
                                    : QStringList{QStringLiteral("render"), table, QStringLiteral("-o"), out,
                                                  QStringLiteral("--scale"), QStringLiteral("2")};
        // The old file has 12 bytes and the limit is 2048, so the old content is well within it
        // and the new output is what goes past. "File too large" is the system's text for a write
        // over RLIMIT_FSIZE.
        ExpectOneLineFailure(RunProgram(arguments, QStringLiteral("/dev/null"), QStringLiteral("/dev/null"), 0, 2048),
                             QStringLiteral("File too large"), name);
        EXPECT_EQ(test::ReadFile(out), QByteArray("the old file")) << name;
        // Names that begin with a dot are listed only with QDir::Hidden. The filter looks for
        // ".old" anywhere in a name, so a leftover such as ".old.png.x" is found while old.png
        // itself, having no dot before "old", is not.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".old")).size(), 0)
            << name << ": a temporary file was left";
    }
}

// Inputs made to exhaust memory or to block, run with 256 MiB of address space.
TEST(FjdInput, HostileInputsEndWithOneLineUnderAMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    QTemporaryDir folder;
    constexpr qsizetype MiB = 1024 * 1024;
    const QString fifo = folder.filePath(QStringLiteral("fifo.json"));
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a program that simply opens its input would hang until the 20 seconds are over.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = folder.filePath(QStringLiteral("out.fjd"));
    // This is called while the table of cases is being built, so all the input files exist before
    // the first run starts.
    const auto input = [&](const char *name, const QByteArray &bytes) {
        return test::WriteFile(folder, QString::fromUtf8(name), bytes);
    };
    QByteArray manyArrays = "[";
    // Each "[]," takes 3 bytes, so 3 MiB hold 1048576 empty arrays, and the closing "[]]" adds one
    // more without a trailing comma. The text is valid JSON and stays under 4 MiB, so the number
    // of values is what must stop it and not its size or syntax.
    while (manyArrays.size() < 3 * MiB)
        manyArrays += "[],";
    manyArrays += "[]]";
    struct Case {
        const char *name;
        QStringList arguments;
        QString standardInput;
        const char *says;
    };
    const Case cases[] = {
        {"16 MiB of blank lines", {QStringLiteral("import"), input("blank.csv", QByteArray(16 * MiB, '\n')), QStringLiteral("-o"), out},
         {}, "more than 4 MiB"},
        {"blank lines within the size", {QStringLiteral("import"), input("rows.csv", QByteArray(4 * MiB - 1, '\n')), QStringLiteral("-o"), out},
         {}, "line 284: more rows than a table has"},
        {"one row of commas", {QStringLiteral("import"), input("commas.csv", QByteArray(4 * MiB - 1, ',')), QStringLiteral("-o"), out},
         {}, "line 1: more fields than a row has"},
        {"nested arrays", {QStringLiteral("import"), input("nested.json", QByteArray(4 * MiB - 1, '[')), QStringLiteral("-o"), out},
         {}, "nested deeper"},
        {"a million empty arrays", {QStringLiteral("import"), input("many.json", manyArrays), QStringLiteral("-o"), out},
         {}, "more than 20000 values"},
        {"import from a FIFO without a writer", {QStringLiteral("import"), fifo, QStringLiteral("-o"), out}, {},
         "a FIFO (named pipe), not a regular file"},
        {"a list that is a device", {QStringLiteral("check"), QStringLiteral("--files-from"), QStringLiteral("/dev/zero")},
         {}, "/dev/zero: a character device, not a regular file"},
        {"an endless line on standard input", {QStringLiteral("check"), QStringLiteral("--files-from"), QStringLiteral("-")},
         QStringLiteral("/dev/zero"), "-, line 1: longer than 4096 bytes"},
    };
    for (const Case &c : cases) {
        const ProgramRun run = RunProgram(c.arguments, QStringLiteral("/dev/null"),
                                          c.standardInput.isEmpty() ? QStringLiteral("/dev/null") : c.standardInput,
                                          256 * MiB);
        ExpectOneLineFailure(run, QString::fromUtf8(c.says), c.name);
        // All import cases share this target and none may create it, so it must still be absent
        // after each run.
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

// fjd sample's element data is read as bounded as any other input: a FIFO and a file
// far larger than the real data end at once with one line, within the memory limit.
TEST(FjdInput, SampleDataThatIsNotTheElementDataEndsAtOnce)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    constexpr qsizetype MiB = 1024 * 1024;
    QTemporaryDir fifoData, hugeData;
    const QString isotopes = QStringLiteral(FJ_BODR_DIR "/isotopes.xml");
    // The real isotopes file goes into both folders, so elements.xml is the one thing wrong with
    // them and the message must be about it.
    for (const QTemporaryDir *data : {&fifoData, &hugeData})
        ASSERT_TRUE(QFile::copy(isotopes, QDir(data->path()).filePath(QStringLiteral("isotopes.xml"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoData.filePath(QStringLiteral("elements.xml"))).constData(), 0600), 0);
    QByteArray tags;
    tags.reserve(60 * MiB);
    // Eight tags make 24 bytes, so 60 MiB hold about 21 million elements, each nested in the one
    // before and never closed. A parser that kept them all would need far more than the 256 MiB
    // the run is given.
    while (tags.size() < 60 * MiB)
        tags += "<a><a><a><a><a><a><a><a>";
    test::WriteFile(hugeData, QStringLiteral("elements.xml"), tags);

    const struct {
        const char *name;
        // A reference, so each folder stays owned by the test and is removed when the test ends,
        // not with this table.
        const QTemporaryDir &data;
        const char *says;
    } cases[] = {{"a FIFO", fifoData, "elements.xml: a FIFO (named pipe), not a regular file"},
                 {"60 MB of <a>", hugeData, "elements.xml: more than 4 MiB, far larger than such a file"}};
    for (const auto &c : cases) {
        const QString out = c.data.filePath(QStringLiteral("out.fjd"));
        QElapsedTimer clock;
        clock.start();
        const ProgramRun run = RunProgram({QStringLiteral("sample"), QStringLiteral("--data"), c.data.path(),
                                           QStringLiteral("-o"), out},
                                          QStringLiteral("/dev/null"), QStringLiteral("/dev/null"), 256 * MiB);
        // The time is taken before anything is printed or checked, and it includes starting the
        // program.
        const qint64 took = clock.elapsed();
        std::printf("fjd sample --data with %s: %lld ms\n", c.name, static_cast<long long>(took));
        ExpectOneLineFailure(run, QString::fromUtf8(c.says), c.name);
        // This bound is far below the 20 seconds RunProgram waits, so a run that ends in good
        // order but only after reading or waiting for long fails too.
        EXPECT_LT(took, 2000) << c.name;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

// A refused target says why: a file of the kernel, and /dev/stdout when standard output
// is a pipe (both once said "No such file or directory").
TEST(FjdOutput, ARefusedTargetSaysWhy)
{
    QTemporaryDir folder;
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(ElementDocument{}));
    // The first target exists and the second is a new name in a kernel folder, so both replacing a
    // file and creating one must be refused with the same words.
    for (const QString &target : {QStringLiteral("/proc/self/comm"), QStringLiteral("/proc/sys/kernel/t.json")}) {
        const test::FjdRun run = RunFjdHere({QStringLiteral("export"), table, QStringLiteral("-o"), target});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, QStringLiteral("fjd export: %1: a kernel file (under /proc, /sys or the like); nothing was "
                                          "written\n").arg(target));
    }
    // RunProgram always sends standard output to a file, so this run uses QProcess directly, which
    // connects a pipe by default.
    QProcess process;  // standard output is a pipe
    process.start(QStringLiteral(FJ_FJD_PROGRAM),
                  {QStringLiteral("export"), table, QStringLiteral("-o"), QStringLiteral("/dev/stdout")});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("fjd export: /dev/stdout: a FIFO (named pipe), not a regular file; nothing was written\n"));
    // The refusal must also leave the pipe itself empty, as "nothing was written" claims.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// A character that turns the text around (U+202E) or hides is named, never printed.
TEST(FjdNames, DirectionControlsInAMessageAreNamed)
{
    QTemporaryDir folder;
    // No such file is created: the failure to open it is what brings the name into the message.
    // Printed raw, U+202E would show the rest backwards, and the name would look like gpj.djf.txt.
    const QString name = folder.filePath(QStringLiteral("gpj.\u202Etxt.fjd"));
    const test::FjdRun run = RunFjdHere({QStringLiteral("info"), name});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("gpj.<U+202E>txt.fjd"))) << run.err.toStdString();
    // U+2066 starts an isolated run of text, U+200B has no width and U+2028 separates lines. Each
    // is put at the end of the name, so a control in last place is covered as well as one in the
    // middle.
    for (const char16_t hidden : {u'\u202E', u'\u2066', u'\u200B', u'\u2028'})
        EXPECT_FALSE(RunFjdHere({QStringLiteral("info"), name + QChar(hidden)}).err.contains(QChar(hidden)));
}

TEST(FjdInput, ProblemsNameTheFileOnceAndWhereInIt)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.json"));
    // The folder does not exist, so writing here would fail in every case. Where the input is bad
    // as well, the message must name the input alone, which shows that the input's fault is
    // reported first.
    const QString out = folder.filePath(QStringLiteral("no/such/folder/out.fjd"));
    const QString good = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(ElementDocument{}));
    const QString json = folder.filePath(QStringLiteral("t.json"));
    ASSERT_EQ(RunFjdHere({QStringLiteral("export"), good, QStringLiteral("-o"), json}).status, 0);
    struct Case {
        QStringList arguments;
        QString line;
    };
    // With a good input the same words name the output instead. /proc/self/mem can be opened, but
    // reading at its start fails, so that case reaches the read error and not the one for opening.
    const Case cases[] = {
        {{QStringLiteral("import"), missing, QStringLiteral("-o"), out},
         QStringLiteral("fjd import: %1: No such file or directory").arg(missing)},
        {{QStringLiteral("import"), json, QStringLiteral("-o"), out},
         QStringLiteral("fjd import: %1: No such file or directory").arg(out)},
        {{QStringLiteral("export"), good, QStringLiteral("-o"), out},
         QStringLiteral("fjd export: %1: No such file or directory").arg(out)},
        {{QStringLiteral("import"), QStringLiteral("/proc/self/mem"), QStringLiteral("-o"), out},
         QStringLiteral("fjd import: /proc/self/mem: read error: Input/output error")},
        {{QStringLiteral("import"), folder.path(), QStringLiteral("-o"), out},
         QStringLiteral("fjd import: %1: a folder, not a regular file (standard input is read as '-')").arg(folder.path())},
    };
    for (const Case &c : cases) {
        const test::FjdRun run = RunFjdHere(c.arguments);
        EXPECT_EQ(run.status, 1);
        // The whole error text is compared, so a file name given twice or a second line would
        // fail.
        EXPECT_EQ(run.err, c.line + u'\n');
    }
}

TEST(FjdNames, FileNamesThatAreNotUtf8Open)
{
    QTemporaryDir folder;
    const QByteArray base = QFile::encodeName(folder.path()) + '/';
    // These bytes cannot be UTF-8 in different ways: FF and FE never occur in it, E9 lacks the
    // bytes that should follow, and 80 follows nothing. C0 AF is a long spelling of "/", which a
    // lax decoder would turn into a folder separator and so into another path.
    const QString table = DecodePath(base + "t\xFF\xFE.fjd");
    const QString json = DecodePath(base + "j\xE9.json");
    const QString picture = DecodePath(base + "p\x80.png");
    const QString copy = DecodePath(base + "c\xC0\xAF.fjd");  // an overlong form, not UTF-8
    {
        QFile file(QString::fromUtf8(base + "plain.fjd"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::EncodedBytes(ElementDocument{}));
    }
    // The file is made under a plain name and then renamed with the system call, so the odd bytes
    // reach the disk without passing through QFile. The block above closes it first, which also
    // flushes its content.
    ASSERT_EQ(::rename(base + "plain.fjd", EncodePath(table).constData()), 0);

    // The order matters, as each step reads what an earlier one made: table is exported to json,
    // json imported to copy, and copy rendered to picture.
    for (const QStringList &arguments : {QStringList{QStringLiteral("check"), table},
                                         QStringList{QStringLiteral("info"), table},
                                         QStringList{QStringLiteral("export"), table, QStringLiteral("-o"), json},
                                         QStringList{QStringLiteral("import"), json, QStringLiteral("-o"), copy},
                                         QStringList{QStringLiteral("render"), copy, QStringLiteral("-o"), picture}}) {
        const test::FjdRun run = RunFjdHere(arguments);
        EXPECT_EQ(run.status, 0) << arguments.first().toStdString() << ": " << run.err.toStdString();
    }
    // Asking the system with the encoded bytes proves that the files have exactly these names, not
    // merely names that Qt can find again.
    for (const QString &made : {json, copy, picture})
        EXPECT_EQ(::access(EncodePath(made).constData(), F_OK), 0);
    // The name is shown with the bytes that are not UTF-8 spelled out.
    EXPECT_TRUE(RunFjdHere({QStringLiteral("check"), table}).out.contains(QStringLiteral("t\\xff\\xfe.fjd: ok")));
}

TEST(FjdNames, EveryByteOfANameSurvivesTheRoundTrip)
{
    QByteArray all;
    // Byte 0 is left out because it ends a path and cannot be part of one.
    for (int b = 1; b < 256; ++b)
        all += char(b);
    // After the full range come a plain name, a valid é followed by a cut-off lead byte, the
    // encoded surrogate U+D800, a code above U+10FFFF, and a valid character of four bytes. A
    // decoder that put a replacement character for the bad ones would lose their bytes.
    const QByteArray samples[] = {all, "plain", "\xC3\xA9t\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x98\x80"};
    for (const QByteArray &bytes : samples)
        EXPECT_EQ(EncodePath(DecodePath(bytes)), bytes);
    // The round trip alone would also hold if valid bytes were escaped like bad ones, so this
    // checks that real UTF-8 becomes the character itself.
    EXPECT_EQ(DecodePath("\xF0\x9F\x98\x80"), QStringLiteral("\U0001F600"));
}

}  // namespace
}  // namespace fj
