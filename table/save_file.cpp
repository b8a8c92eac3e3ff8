#include "save_file.h"

#include "native_path.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fj {

namespace {

constexpr int MaxLinkHops = 40;  // as the system allows
constexpr qsizetype MaxTempStem = 200;  // keeps the temporary name within a name's 255 bytes

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QByteArray NameOf(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

// The file the path finally names, every symbolic link followed; a dangling link gives
// the path its last link points to. Nothing, with the system's error, on a loop of
// links or a folder that cannot be searched.
std::optional<QByteArray> FollowLinks(QByteArray path, int &error)
{
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0) {
            if (errno == ENOENT)
                return path;  // a new file, or where a dangling link points
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode))
            return path;
        QByteArray link(qsizetype(info.st_size) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        if (length >= link.size())
            continue;  // the link changed under us: look again
        link.truncate(length);
        path = link.startsWith('/') ? link : FolderOf(path) + '/' + link;
    }
    error = ELOOP;
    return std::nullopt;
}

QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("fj::SaveFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("fj::SaveFile", "a FIFO (named pipe)");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("fj::SaveFile", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("fj::SaveFile", "a block device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("fj::SaveFile", "a socket");
    return QCoreApplication::translate("fj::SaveFile", "not a regular file");
}

// Writes all of the data at the file's current offset; false with errno set.
bool WriteAll(int fd, QByteArrayView data)
{
    const char *at = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// A new file beside the target, open for writing, or -1 with errno set.
int CreateTemporary(const QByteArray &target, mode_t mode, QByteArray &tempPath)
{
    const QByteArray stem = FolderOf(target) + "/." + NameOf(target).left(MaxTempStem) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The rename is durable only once the folder's entry is on disk. A failure here only
// weakens durability after a power cut and is not a failed save.
void SyncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

enum class Outcome { Saved, Failed, WriteInPlace };

// The atomic save. WriteInPlace when the target exists and the system will not let a
// new file stand in for it with its owner and group, or the folder takes no new file.
Outcome ReplaceAtomically(const QByteArray &target, const struct stat *old, QByteArrayView data, QString *error)
{
    QByteArray tempPath;
    const int fd = CreateTemporary(target, old ? 0600 : 0666, tempPath);
    if (fd < 0) {
        const int reason = errno;
        if (old && (reason == EACCES || reason == EPERM || reason == EROFS))
            return Outcome::WriteInPlace;
        Fail(error, SystemReason(reason));
        return Outcome::Failed;
    }
    const auto abandon = [&](int reason) {
        ::close(fd);
        ::unlink(tempPath.constData());
        Fail(error, SystemReason(reason));
        return Outcome::Failed;
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return abandon(errno);
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            const int reason = errno;
            if (reason != EPERM)
                return abandon(reason);
            ::close(fd);
            ::unlink(tempPath.constData());
            return Outcome::WriteInPlace;
        }
        // After the owner: a change of owner clears the set-user-ID bit.
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            return abandon(errno);
    }
    if (!WriteAll(fd, data) || ::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int reason = errno;
        ::unlink(tempPath.constData());
        Fail(error, SystemReason(reason));
        return Outcome::Failed;
    }
    if (::rename(tempPath.constData(), target.constData()) != 0) {
        const int reason = errno;
        ::unlink(tempPath.constData());
        Fail(error, SystemReason(reason));
        return Outcome::Failed;
    }
    SyncFolder(FolderOf(target));
    return Outcome::Saved;
}

// The kernel's own file systems show settings and process state as regular files;
// writing one in place would change the system, not save a file.
bool IsKernelFileSystem(int fd)
{
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0)
        return true;
    switch (static_cast<unsigned long>(system.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// Overwrites the existing file itself: not atomic, see the header.
bool WriteInPlace(const QByteArray &target, QByteArrayView data, QString *error)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Fail(error, SystemReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "%1, not a regular file; nothing was written").arg(KindOf(info.st_mode)));
    }
    if (IsKernelFileSystem(fd)) {
        ::close(fd);
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "a kernel file (under /proc, /sys or the like); nothing was written"));
    }
    const bool ok = WriteAll(fd, data) && ::ftruncate(fd, off_t(data.size())) == 0 && ::fsync(fd) == 0;
    const int reason = errno;
    if (::close(fd) != 0 || !ok)
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "%1 (the file was being written in place and may be incomplete)")
                               .arg(SystemReason(ok ? errno : reason)));
    return true;
}

}  // namespace

bool SaveFileSafely(const QString &path, QByteArrayView data, QString *error)
{
    if (path.isEmpty())
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "no file name"));
    int linkError = 0;
    const std::optional<QByteArray> target = FollowLinks(EncodePath(path), linkError);
    if (!target)
        return Fail(error, SystemReason(linkError));

    struct stat old {};
    const bool exists = ::stat(target->constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Fail(error, SystemReason(errno));
    if (exists && !S_ISREG(old.st_mode))
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "%1, not a regular file; nothing was written").arg(KindOf(old.st_mode)));

    switch (ReplaceAtomically(*target, exists ? &old : nullptr, data, error)) {
    case Outcome::Saved:
        return true;
    case Outcome::Failed:
        return false;
    case Outcome::WriteInPlace:
        break;
    }
    return WriteInPlace(*target, data, error);
}

}  // namespace fj
