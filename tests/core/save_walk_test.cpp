// Saves that another user races, and folders that refuse a replaced file. These need
// root (another user's processes, the file system's flags) and say so when skipped.

#include "save_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fj {
namespace {

constexpr uid_t Nobody = 65534;

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

// A folder's entries, hidden ones too, as one line.
std::string Entries(const QString &folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another user, in a sticky folder anyone may write to (as /tmp), swaps a folder of
// their own for a link to a folder only root may enter, as fast as the system lets
// them, while root saves into their folder. The kernel's link rule forbids root to
// follow that link, so no save may land in root's folder, whether the swap comes
// before, during or after the save's look at the path; and none may leave a file
// behind in either folder.
TEST(SaveWalkTest, AFolderSwappedForALinkNeverRedirectsASave)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: another user's process races root's saves";
    QTemporaryDir top;
    ASSERT_EQ(::chmod(Native(top.path()).constData(), 0755), 0);
    const QDir dir(top.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("shared")) && dir.mkdir(QStringLiteral("rootonly")));
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const QString rootOnly = dir.filePath(QStringLiteral("rootonly"));
    ASSERT_EQ(::chmod(Native(shared).constData(), 01777), 0);
    ASSERT_EQ(::chmod(Native(rootOnly).constData(), 0700), 0);
    const QString theirs = shared + QStringLiteral("/d");
    const QString link = shared + QStringLiteral("/l");
    ASSERT_TRUE(QDir(shared).mkdir(QStringLiteral("d")));
    ASSERT_EQ(::chown(Native(theirs).constData(), Nobody, Nobody), 0);
    ASSERT_EQ(::symlink(Native(rootOnly).constData(), Native(link).constData()), 0);
    ASSERT_EQ(::lchown(Native(link).constData(), Nobody, Nobody), 0);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        ::close(ready[0]);
        if (::setresgid(Nobody, Nobody, Nobody) != 0 || ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(2);
        const QByteArray d = Native(theirs);
        const QByteArray l = Native(link);
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        ::close(ready[1]);
        for (;;)
            ::renameat2(AT_FDCWD, d.constData(), AT_FDCWD, l.constData(), RENAME_EXCHANGE);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);

    // At least 500 saves, and until 20 went through (a swap that always wins refuses
    // them all, which tests little), bounded.
    int saves = 0;
    int saved = 0;
    // The name the saver is given leads through "d", whichever of the two it is now.
    const QString target = theirs + QStringLiteral("/t.fjd");
    for (int n = 0; n < 10000 && (n < 500 || saved < 20); ++n, ++saves) {
        const QByteArray data = "save " + QByteArray::number(n);
        QString error;
        if (SaveFileSafely(target, data, &error))
            ++saved;
        else
            EXPECT_TRUE(error.contains(QStringLiteral("it is not followed"))) << error.toStdString();
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    std::printf("%d of %d saves went through, %d were refused at the link\n", saved, saves, saves - saved);
    std::printf("root's folder: [%s]; the other user's: [%s]\n", Entries(rootOnly).c_str(),
                Entries(QFileInfo(theirs).isSymLink() ? link : theirs).c_str());

    EXPECT_EQ(Entries(rootOnly), "") << "a save landed through the link";
    EXPECT_EQ(Entries(shared), "d l");
    const QString real = QFileInfo(theirs).isSymLink() ? link : theirs;
    EXPECT_EQ(Entries(real), saved > 0 ? "t.fjd" : "");
    EXPECT_GT(saved, 0) << "the race left no save through: the test did not test the saves";
}

// A folder whose files may not be removed or replaced, and a file that may not be
// replaced: the save is refused before anything is written, and nothing is left.
TEST(SaveWalkTest, AFolderOrFileThatRefusesReplacementIsRefusedFirst)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: only root may set a file's append-only or immutable flag";
    struct Case {
        const char *name;
        bool onFolder;
        int flag;
        const char *says;
    };
    const Case cases[] = {
        {"append-only folder", true, FS_APPEND_FL, "is append-only"},
        {"immutable folder", true, FS_IMMUTABLE_FL, "is immutable"},
        {"immutable file", false, FS_IMMUTABLE_FL, "may not be replaced"},
        {"append-only file", false, FS_APPEND_FL, "may not be replaced"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.fjd"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        }
        const QString flagged = c.onFolder ? dir.path() : path;
        const int fd = ::open(Native(flagged).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
            ::close(fd);
            GTEST_SKIP() << "this file system keeps no append-only or immutable flag";
        }
        const int before = flags;
        flags |= c.flag;
        const bool set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        QString error;
        const bool savedNow = set && SaveFileSafely(path, "new", &error);
        ::ioctl(fd, FS_IOC_SETFLAGS, &before);
        ::close(fd);
        if (!set)
            GTEST_SKIP() << "this file system does not let the flag be set";
        EXPECT_FALSE(savedNow);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("nothing was written"))) << error.toStdString();
        EXPECT_EQ(Contents(path), "old");
        EXPECT_EQ(Entries(dir.path()), "t.fjd");
    }
}

}  // namespace
}  // namespace fj
