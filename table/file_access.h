#pragma once

// The one way any program reads a file it is given or keeps: regular files only, read
// to a bound. A FIFO, a device, a socket or a folder (or a link to one) is refused
// with its kind named, before a byte is read; the file is opened without blocking
// (a FIFO that appears between the look and the open cannot hold the program) and
// looked at again through the open descriptor. A file larger than the caller's bound
// is refused before it is read, or only its first bytes are read where the caller
// asks for that; a file that grows while it is read, or a kernel file that gives no
// size (/proc), is still never read past the bound.

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fj {

// A file descriptor, closed with its holder.
class HeldDescriptor {
public:
    HeldDescriptor() = default;
    explicit HeldDescriptor(int fd) : m_fd(fd) {}
    HeldDescriptor(HeldDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    HeldDescriptor &operator=(HeldDescriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    ~HeldDescriptor() { reset(); }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// What a mode stands for, in words: "a folder", "a FIFO (named pipe)", "a character
// device", ...
QString FileKindText(mode_t mode);

struct FileReadFault {
    enum class Kind { None, NoName, CannotOpen, IsLink, NotRegular, TooLarge, CannotRead };
    Kind kind = Kind::None;
    int systemError = 0;  // CannotOpen, CannotRead: the system's error number
    mode_t mode = 0;      // NotRegular: what was found there
    qint64 size = 0;      // TooLarge: the file's size (or at least that much)
    qint64 limit = 0;     // TooLarge: the caller's bound

    // The missing file, which some callers treat apart from a file that cannot be read.
    bool missing() const;
    // Plain words without the path: "a FIFO (named pipe), not a regular file",
    // "Permission denied", "2 MiB, more than the 64 KiB such a file may have".
    QString describe() const;
};

enum class LinkUse { Follow, Refuse };     // Refuse: a link at the last name is refused
enum class OverBound { Refuse, ReadHead };  // ReadHead: only the first `bound` bytes are read

struct ReadRule {
    qint64 bound = 0;
    OverBound overBound = OverBound::Refuse;
    LinkUse links = LinkUse::Follow;
};

struct FileRead {
    std::optional<QByteArray> bytes;  // nothing when the read failed
    qint64 fileSize = 0;              // the size the system gave, also when only the head was read
    qint64 modified = 0;              // the modification time, in nanoseconds since 1970
    FileReadFault fault;
};

// What tells one state of a file from another: its size, its modification time and
// a digest (SHA-256) of its bytes (of its first 64 MiB, far past any table).
struct FileIdentity {
    qint64 size = 0;
    qint64 modified = 0;
    QByteArray digest;  // empty: not known

    bool known() const { return !digest.isEmpty(); }
    bool operator==(const FileIdentity &) const = default;
};

// The identity of the file at the path now; nothing when it cannot be read.
std::optional<FileIdentity> IdentityOf(const QString &path);

// Opens a regular file for reading, relative to a held folder (AT_FDCWD: the working
// folder), without blocking; -1 with *fault otherwise. *info gets what fstat says of
// the open file. The descriptor is the caller's to close.
int OpenRegularFile(int folder, const QByteArray &name, LinkUse links, struct stat *info, FileReadFault *fault);

// The file's bytes under the rule; a failure carries its cause.
FileRead ReadRegularFile(const QString &path, const ReadRule &rule);
FileRead ReadRegularFileAt(int folder, const QByteArray &name, const ReadRule &rule);

// The programs' message for a file that is there but cannot be read: "The file PATH
// cannot be read: reason".
QString UnreadableFileMessage(const QString &path, const FileReadFault &fault);

// "PATH: reason", one line, for a failed read.
QString ReadFailureLine(const QString &path, const FileReadFault &fault);

}  // namespace fj
