// Saving survives being killed at any moment: a child saves two tables in turn over
// one file while the parent kills it at random times. After every kill the file reads
// as one of the complete tables, and no stray file is left that could be taken for it.

#include "table/forms/element_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fj {
namespace {

ElementDocument Table(int variant)
{
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.symbol = QStringLiteral("V%1-%2").arg(variant).arg(i);
        record.backColor = variant * 1000 + i;
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = QString(20, QLatin1Char(char('a' + variant)));
    }
    document.header.authorName = QStringLiteral("variant %1").arg(variant);
    return document;
}

int FromEnvironment(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// The saver: a program of its own (this one, started anew), so that it draws its
// temporary names from a fresh random state as a real program does; a plain fork
// would repeat its parent's names. It says when it is ready, then saves for ever.
[[noreturn]] void RunSaver(const char *path, int round, int readyPipe)
{
    const ElementDocument tables[] = {Table(1), Table(2)};
    const QString target = QString::fromLocal8Bit(path);
    const char ready = 'r';
    if (::write(readyPipe, &ready, 1) != 1)
        ::_exit(3);
    for (int n = round;; ++n)
        WriteElementFile(target, tables[n % 2]);
}

pid_t StartSaver(const QString &path, int round)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray roundText = QByteArray::number(round);
    const QByteArray pipeText = QByteArray::number(ready[1]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::setenv("FJ_SAVER_PATH", target.constData(), 1);
        ::setenv("FJ_SAVER_ROUND", roundText.constData(), 1);
        ::setenv("FJ_SAVER_PIPE", pipeText.constData(), 1);
        ::execl("/proc/self/exe", "save_crash_test", "--gtest_filter=SaveCrash.*", static_cast<char *>(nullptr));
        ::_exit(4);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

TEST(SaveCrash, AKilledSaveLeavesTheOldOrTheNewTable)
{
    if (const char *saverPath = std::getenv("FJ_SAVER_PATH"))
        RunSaver(saverPath, FromEnvironment("FJ_SAVER_ROUND", 0), FromEnvironment("FJ_SAVER_PIPE", -1));

    const int kills = FromEnvironment("FJ_SOAK_KILLS", 300);
    const unsigned seed = unsigned(FromEnvironment("FJ_SOAK_SEED", int(std::random_device{}())));
    std::printf("save-crash soak: %d kills, seed %u (FJ_SOAK_SEED replays it)\n", kills, seed);
    std::mt19937 random(seed);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.fjd"));
    const ElementDocument tables[] = {Table(0), Table(1), Table(2)};
    ASSERT_TRUE(WriteElementFile(path, tables[0]));

    int checked = 0;
    int seen[3] = {0, 0, 0};
    for (int round = 0; round < kills; ++round) {
        const pid_t child = StartSaver(path, round);
        ASSERT_GT(child, 0) << "the saver did not start";
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 8000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const ReadOutcome outcome = ReadElementFile(path);
        ASSERT_EQ(outcome.result, ReadResult::Loaded) << "after kill " << round << ": "
                                                      << outcome.fault.describe().toStdString();
        const auto found = std::find(std::begin(tables), std::end(tables), outcome.document);
        ASSERT_NE(found, std::end(tables)) << "after kill " << round << " the file holds a table never saved";
        ++seen[found - std::begin(tables)];
        ++checked;

        // A temporary file left by a kill must never be the table's own name.
        const QStringList others = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : others)
            ASSERT_TRUE(name == QLatin1String("table.fjd") || !name.endsWith(QLatin1String(".fjd")))
                << name.toStdString();
    }
    // The next save after all the kills succeeds and reads back.
    WriteFault fault;
    ASSERT_TRUE(WriteElementFile(path, tables[0], &fault))
        << fault.describe().toStdString() << "; in the folder: "
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ReadElementFile(path).document, tables[0]);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    const int strays = int(left.size()) - 1;
    std::printf("left in the folder: %s\n", qPrintable(left.join(QLatin1Char(' '))));
    std::printf("save-crash soak: %d kills survived, %d files checked (tables seen %d/%d/%d), %d stray "
                "temporary files\n",
                kills, checked, seen[0], seen[1], seen[2], strays);
    // The child's saves did complete between kills, so the kills fell among real saves.
    EXPECT_GT(seen[1] + seen[2], 0);
}

}  // namespace
}  // namespace fj
