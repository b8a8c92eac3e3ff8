/*
 * Reads regular files up to a bound and turns a failure into a value that can be put in words.
 * ReadRegularFile encodes the path for ReadRegularFileAt, which takes a checked descriptor from
 * OpenRegularFile, reads from it and closes it on every way out. A failure travels as a
 * FileReadFault, and the two message functions set its describe() text after the path. IdentityOf
 * hashes what the same read returns. No state is kept between calls.
 */
#include "file_access.h"

#include "native_path.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fj {

namespace {

QString SizeText(qint64 bytes)
{
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = 1024 * KiB;
    // Only exact multiples get the larger unit, so the number shown is never rounded: 65536 gives
    // 64 KiB, 1572864 gives 1536 KiB, 1000 stays 1000 bytes. The lower limit keeps 0 from passing
    // as 0 MiB.
    if (bytes >= MiB && bytes % MiB == 0)
        return QCoreApplication::translate("fj::FileAccess", "%1 MiB").arg(bytes / MiB);
    if (bytes >= KiB && bytes % KiB == 0)
        return QCoreApplication::translate("fj::FileAccess", "%1 KiB").arg(bytes / KiB);
    return QCoreApplication::translate("fj::FileAccess", "%1 bytes").arg(bytes);
}

// Returns the -1 that OpenRegularFile hands on as its descriptor, so a refusal there is one return
// statement; a null fault just drops the cause.
int Fail(FileReadFault *fault, FileReadFault value)
{
    if (fault)
        *fault = value;
    return -1;
}

FileRead Failed(FileReadFault fault)
{
    // bytes stays disengaged, which is how callers tell a failed read from an empty file.
    FileRead read;
    read.fault = fault;
    return read;
}

}  // namespace

QString FileKindText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("fj::FileAccess", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("fj::FileAccess", "a FIFO (named pipe)");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("fj::FileAccess", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("fj::FileAccess", "a block device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("fj::FileAccess", "a socket");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("fj::FileAccess", "a link");
    return QCoreApplication::translate("fj::FileAccess", "not a regular file");
}

// ENOENT also comes from a missing folder in the path or, when links are followed, from a link
// whose target is gone.
bool FileReadFault::missing() const { return kind == Kind::CannotOpen && systemError == ENOENT; }

QString FileReadFault::describe() const
{
    switch (kind) {
    case Kind::None:
        return QString();
    case Kind::NoName:
        return QCoreApplication::translate("fj::FileAccess", "no file name");
    case Kind::CannotOpen:
        return SystemReason(systemError);
    case Kind::IsLink:
        return QCoreApplication::translate("fj::FileAccess", "a link, which is not followed here");
    case Kind::NotRegular:
        return QCoreApplication::translate("fj::FileAccess", "%1, not a regular file").arg(FileKindText(mode));
    case Kind::TooLarge:
        return QCoreApplication::translate("fj::FileAccess", "more than %1, far larger than such a file").arg(SizeText(limit));
    case Kind::CannotRead:
        return QCoreApplication::translate("fj::FileAccess", "read error: %1").arg(SystemReason(systemError));
    }
    // Reached only by a value outside the enum; without a default label the compiler can warn when
    // a new Kind has no case.
    return QString();
}

QString UnreadableFileMessage(const QString &path, const FileReadFault &fault)
{
    // Both texts go into a single arg() call, so a path that itself contains %2 is not filled in a
    // second time.
    return QCoreApplication::translate("fj::FileAccess", "The file %1 cannot be read: %2")
        .arg(QDir::toNativeSeparators(path), fault.describe());
}

QString ReadFailureLine(const QString &path, const FileReadFault &fault)
{
    return path + QStringLiteral(": ") + fault.describe();
}

int OpenRegularFile(int folder, const QByteArray &name, LinkUse links, struct stat *info, FileReadFault *fault)
{
    using Kind = FileReadFault::Kind;
    if (name.isEmpty())
        return Fail(fault, {.kind = Kind::NoName});
    // With this flag fstatat describes the link itself, so the S_ISLNK test below can hit; without
    // it the target is described, and a link to a regular file passes.
    const int noFollow = links == LinkUse::Refuse ? AT_SYMLINK_NOFOLLOW : 0;
    // A special file is refused before it is opened: opening a device may do
    // something by itself (a tape rewinds, a line hangs up).
    struct stat seen {};
    if (::fstatat(folder, name.constData(), &seen, noFollow) != 0)
        return Fail(fault, {.kind = Kind::CannotOpen, .systemError = errno});
    if (S_ISLNK(seen.st_mode))
        return Fail(fault, {.kind = Kind::IsLink});
    if (!S_ISREG(seen.st_mode))
        return Fail(fault, {.kind = Kind::NotRegular, .mode = seen.st_mode});
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == LinkUse::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::openat(folder, name.constData(), flags);
    if (fd < 0) {
        // With O_NOFOLLOW, ELOOP is the answer for a link at the last name, here one that appeared
        // after fstatat; it gets the same fault as a link seen earlier.
        if (errno == ELOOP && links == LinkUse::Refuse)
            return Fail(fault, {.kind = Kind::IsLink});
        return Fail(fault, {.kind = Kind::CannotOpen, .systemError = errno});
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        // close() may change errno, so the cause is saved first.
        const int reason = errno;
        ::close(fd);
        return Fail(fault, {.kind = Kind::CannotOpen, .systemError = reason});
    }
    // What was opened may have been put there after the look above.
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Fail(fault, {.kind = Kind::NotRegular, .mode = opened.st_mode});
    }
    // Filled only on success, and from the open descriptor, so the size and time belong to the
    // file that will be read even if the name now leads elsewhere.
    if (info)
        *info = opened;
    return fd;
}

FileRead ReadRegularFileAt(int folder, const QByteArray &name, const ReadRule &rule)
{
    using Kind = FileReadFault::Kind;
    struct stat info {};
    FileReadFault fault;
    const int fd = OpenRegularFile(folder, name, rule.links, &info, &fault);
    if (fd < 0)
        return Failed(fault);
    const bool refuseOver = rule.overBound == OverBound::Refuse;
    // The early way out, by the size the system gives; a file that passes here can still prove too
    // long after the loop.
    if (refuseOver && info.st_size > rule.bound) {
        ::close(fd);
        return Failed({.kind = Kind::TooLarge, .size = info.st_size, .limit = rule.bound});
    }
    // One byte past the bound tells a file that grew, or a kernel file without a size.
    const qint64 wanted = refuseOver ? rule.bound + 1 : rule.bound;
    // The extra byte leaves room for the read that returns 0 at the end: a file of 100 bytes gets
    // 101, so the loop finishes without growing the buffer. A stated size of 0 starts with 1 byte.
    QByteArray bytes(qsizetype(std::min<qint64>(wanted, std::max<qint64>(info.st_size, 0) + 1)), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() >= wanted)
                break;
            // More came than the stated size promised. The buffer doubles plus 4096, from 1 to
            // 4098 to 12292, but is cut off at wanted, where the check above ends the loop.
            bytes.resize(qsizetype(std::min<qint64>(wanted, qint64(bytes.size()) * 2 + 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        // A signal interrupted the read before any byte came; filled is unchanged, so the same
        // read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int reason = errno;
            ::close(fd);
            return Failed({.kind = Kind::CannotRead, .systemError = reason});
        }
        if (got == 0)
            break;
        // A read may return less than asked, so the loop goes on until 0 or a full buffer.
        filled += got;
    }
    ::close(fd);
    // Cuts off the uninitialized rest, which must not reach the caller.
    bytes.truncate(filled);
    // True only when the byte past the bound was really read; the size reported is then a lower
    // limit, bound + 1.
    if (refuseOver && filled > rule.bound)
        return Failed({.kind = Kind::TooLarge, .size = filled, .limit = rule.bound});
    FileRead read;
    read.bytes = std::move(bytes);
    read.fileSize = info.st_size;
    // Seconds and nanoseconds joined in one number: 2 s and 5 ns give 2000000005. The cast comes
    // first so that the product is computed in 64 bits.
    read.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return read;
}

FileRead ReadRegularFile(const QString &path, const ReadRule &rule)
{
    if (path.isEmpty())
        return Failed({.kind = FileReadFault::Kind::NoName});
    // AT_FDCWD resolves a relative path from the working folder; an absolute path ignores it.
    return ReadRegularFileAt(AT_FDCWD, EncodePath(path), rule);
}

std::optional<FileIdentity> IdentityOf(const QString &path)
{
    // 64 << 20 is 67108864 bytes, 64 MiB. ReadHead lets a larger file through with its head only,
    // while fileSize still holds the whole size, so growth past the head changes the identity.
    const FileRead read = ReadRegularFile(path, {.bound = 64 << 20, .overBound = OverBound::ReadHead});
    // An empty file passes: its bytes are engaged though empty, and the digest of no bytes is not
    // itself empty, so known() holds.
    if (!read.bytes)
        return std::nullopt;
    return FileIdentity{read.fileSize, read.modified,
                        QCryptographicHash::hash(*read.bytes, QCryptographicHash::Sha256)};
}

}  // namespace fj
