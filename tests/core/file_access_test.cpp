/*
 * Puts real objects into a temporary folder, among them a file, links, a FIFO and a socket, and
 * checks what reading each by name gives. One table pairs every path with a read rule and the
 * fault expected, and a single loop runs them all. A second test reads through a folder descriptor
 * after the folder's path has changed. The objects have to be made before the loop starts, because
 * the cases only name them.
 */
#include "file_access.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fj {
namespace {

using Kind = FileReadFault::Kind;

// Every kind of thing a name may stand for, read under one rule or another. A case
// that blocks (a FIFO without a writer) hangs the test instead of failing it.
TEST(FileAccessTest, ReadsRegularFilesOnlyAndWithinTheBound)
{
    QTemporaryDir dir;
    const auto at = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    // The file closes as the lambda ends, so its bytes are written out before any read below. A
    // failed ASSERT here leaves only the lambda, not the test.
    const auto put = [&](const char *name, const QByteArray &bytes) {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    put("ten", "0123456789");
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(at("fifo"), at("to-fifo")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at("to-zero")));
    ASSERT_TRUE(QFile::link(at("ten"), at("to-ten")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Binding is what makes the socket's node in the folder; nothing listens on it. Closing the
    // descriptor later leaves the node, which goes with the temporary folder.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(at("sock"));
    // The path array has a fixed size and the address starts zeroed, so a strictly shorter path
    // keeps a terminating zero.
    ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    // The file "ten" holds 10 bytes: a bound of 10 lets it through whole, a bound of 9 is passed
    // by one byte, and the head rule gives the first 4 bytes, 0123.
    const ReadRule whole{.bound = 10};
    const ReadRule small{.bound = 9};
    const ReadRule head{.bound = 4, .overBound = OverBound::ReadHead};
    // The bound would admit the link's target, so only the link rule can refuse this read.
    const ReadRule noLinks{.bound = 10, .links = LinkUse::Refuse};
    struct Case {
        const char *name;
        QString path;
        ReadRule rule;
        Kind kind;
        QByteArray bytes;       // what a read that works gives
        const char *describes;  // part of the reason's words
    };
    const Case cases[] = {
        {"a regular file", at("ten"), whole, Kind::None, "0123456789", ""},
        {"a link to one", at("to-ten"), whole, Kind::None, "0123456789", ""},
        {"only its head", at("ten"), head, Kind::None, "0123", ""},
        {"larger than the bound", at("ten"), small, Kind::TooLarge, {}, "more than 9 bytes"},
        {"a link where none is followed", at("to-ten"), noLinks, Kind::IsLink, {}, "a link"},
        {"a FIFO without a writer", at("fifo"), whole, Kind::NotRegular, {}, "a FIFO (named pipe), not a regular file"},
        {"a link to a FIFO", at("to-fifo"), whole, Kind::NotRegular, {}, "a FIFO (named pipe)"},
        {"a link to /dev/zero", at("to-zero"), whole, Kind::NotRegular, {}, "a character device, not a regular file"},
        {"/dev/zero itself", QStringLiteral("/dev/zero"), head, Kind::NotRegular, {}, "a character device"},
        {"a folder", at("folder"), whole, Kind::NotRegular, {}, "a folder, not a regular file"},
        {"a socket", at("sock"), whole, Kind::NotRegular, {}, "a socket, not a regular file"},
        {"a missing file", at("none"), whole, Kind::CannotOpen, {}, "No such file"},
        {"no name", QString(), whole, Kind::NoName, {}, "no file name"},
        // Regular files of the kernel's that give no size: the bound still holds.
        {"a kernel file longer than the bound", QStringLiteral("/proc/self/status"), small, Kind::TooLarge, {}, "more than 9 bytes"},
        {"a kernel file that cannot be read", QStringLiteral("/proc/self/mem"), whole, Kind::CannotRead, {}, "read error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead read = ReadRegularFile(c.path, c.rule);
        EXPECT_EQ(read.fault.kind, c.kind) << read.fault.describe().toStdString();
        // Bytes and a fault exclude each other: bytes are there exactly when the kind is None.
        EXPECT_EQ(read.bytes.has_value(), c.kind == Kind::None);
        if (read.bytes) {
            EXPECT_EQ(*read.bytes, c.bytes);
        }
        EXPECT_TRUE(read.fault.describe().contains(QString::fromUtf8(c.describes)))
            << read.fault.describe().toStdString();
        // Only the path with no entry in the folder counts as missing; an empty name is a fault
        // too, but not that one.
        EXPECT_EQ(read.fault.missing(), c.path == at("none"));
    }
    ::close(sock);
}

// Read relative to a held folder, a renamed or replaced folder path changes nothing.
TEST(FileAccessTest, ReadsRelativeToAHeldFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a")));
    QFile file(dir.filePath(QStringLiteral("a/f")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    file.close();
    // O_PATH gives a handle on the folder itself, not on its name, which is enough to start a
    // relative open from.
    const int folder = ::open(QFile::encodeName(dir.filePath(QStringLiteral("a"))).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("a"), QStringLiteral("b")));
    // By now a/f names nothing, so a read that went back to the path would fail; the descriptor
    // still leads to the file, which is b/f.
    const FileRead read = ReadRegularFileAt(folder, "f", {.bound = 100, .links = LinkUse::Refuse});
    ::close(folder);
    ASSERT_TRUE(read.bytes.has_value()) << read.fault.describe().toStdString();
    EXPECT_EQ(*read.bytes, "kept");
    EXPECT_EQ(read.fileSize, 4);
}

}  // namespace
}  // namespace fj
