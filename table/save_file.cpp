#include "save_file.h"

#include "file_access.h"
#include "native_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <optional>
#include <utility>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fj {

namespace {

constexpr int MaxLinkHops = 40;  // as the system allows
constexpr qsizetype MaxTempStem = 200;  // keeps the temporary name within a name's 255 bytes
constexpr qsizetype MaxLinkText = 65536;  // far past the longest path the system takes

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// A folder of the walk below: "" is the current folder, "/" the root, else no slash at the end.
QByteArray Join(const QByteArray &folder, const QByteArray &name)
{
    if (folder.isEmpty())
        return name;
    return folder == "/" ? folder + name : folder + '/' + name;
}

QByteArray ParentOf(const QByteArray &folder)
{
    if (folder == "/")
        return folder;
    if (folder.isEmpty() || folder == ".." || folder.endsWith("/.."))
        return Join(folder, "..");
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArrayLiteral("/") : folder.left(slash);
}

// A path as a message shows it: whole, so that the user knows which folder is meant.
QString Shown(const QByteArray &path) { return QFileInfo(DecodePath(path)).absoluteFilePath(); }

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

QString NotRegular(mode_t mode)
{
    return QCoreApplication::translate("fj::SaveFile", "%1, not a regular file; nothing was written").arg(KindOf(mode));
}

using Held = HeldDescriptor;

// Where the save goes, found once: the folder, held open, and the name in it. Every
// later step is made relative to the held folder, so that a folder of the path
// swapped for a link after the walk changes nothing.
struct Target {
    Held folder;         // O_PATH descriptor of the folder the file is in
    QByteArray name;     // one name, no slash
    QByteArray path;     // the whole path as found, for messages only
    bool exists = false;
    Held file;           // O_PATH descriptor of the existing file
    struct stat info {};
    mode_t newMode = 0666;  // a new file's permission bits, before the umask
};

struct Component {
    QByteArray name;
    bool fromLink = false;  // given by a link's text rather than by the caller
};

// The kernel's rule for links with its protection on: in a sticky folder that anyone
// may write to, a link is followed only for its owner or when the folder's owner made it.
bool MayFollow(int folder, const struct stat &link)
{
    struct stat place {};
    if (::fstat(folder, &place) != 0)
        return false;
    const bool shared = (place.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == place.st_uid;
}

Held OpenPath(int at, const char *name)
{
    int fd = -1;
    do
        fd = ::openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return Held(fd);
}

// The link's text, read through its own descriptor: what was looked at is what is read.
std::optional<QByteArray> LinkText(int link, const struct stat &info, QString *error)
{
    // The kernel's own links (/proc/self) give no size: the buffer grows until the text fits.
    QByteArray text(std::max<qsizetype>(qsizetype(info.st_size) + 1, 256), Qt::Uninitialized);
    ssize_t length = 0;
    while ((length = ::readlinkat(link, "", text.data(), size_t(text.size()))) >= text.size()
           && text.size() < MaxLinkText)
        text.resize(text.size() * 2);
    if (length < 0 || length >= text.size()) {
        Fail(error, SystemReason(length < 0 ? errno : ENAMETOOLONG));
        return std::nullopt;
    }
    text.truncate(length);
    return text;
}

// The file the path names, found one name at a time from a held folder: each name is
// opened without following it, a link met on the way is followed under the rule
// above by reading its text through its own descriptor, and each folder is entered
// by the descriptor that was looked at. Nothing, with *error, when a link may not be
// followed, a link points nowhere, or the system refuses a look-up.
std::optional<Target> Resolve(const QByteArray &path, QString *error)
{
    std::deque<Component> rest;
    const auto putFirst = [&rest](const QByteArray &text, bool fromLink) {
        const QList<QByteArray> names = text.split('/');
        for (auto name = names.crbegin(); name != names.crend(); ++name)
            if (!name->isEmpty() && *name != ".")
                rest.push_front({*name, fromLink});
    };
    const bool absolute = path.startsWith('/');
    Held folder = OpenPath(AT_FDCWD, absolute ? "/" : ".");
    QByteArray shown = absolute ? QByteArrayLiteral("/") : QByteArray();  // the folder's path, for messages
    if (!folder) {
        Fail(error, SystemReason(errno));
        return std::nullopt;
    }
    putFirst(path, false);
    int hops = 0;
    while (!rest.empty()) {
        const Component next = rest.front();
        rest.pop_front();
        const QByteArray candidate = next.name == ".." ? ParentOf(shown) : Join(shown, next.name);
        Held found = OpenPath(folder.get(), next.name.constData());
        struct stat info {};
        if (!found) {
            if (errno != ENOENT || !rest.empty() || next.name == "..") {
                Fail(error, SystemReason(errno));
                return std::nullopt;
            }
            if (next.fromLink) {
                Fail(error, QCoreApplication::translate("fj::SaveFile",
                                                        "a link to %1, which does not exist; no file is made "
                                                        "through a link, so nothing was written")
                                .arg(Shown(candidate)));
                return std::nullopt;
            }
            return Target{std::move(folder), next.name, candidate, false, Held(), {}};
        }
        if (::fstat(found.get(), &info) != 0) {
            Fail(error, SystemReason(errno));
            return std::nullopt;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++hops > MaxLinkHops) {
                Fail(error, SystemReason(ELOOP));
                return std::nullopt;
            }
            if (!MayFollow(folder.get(), info)) {
                Fail(error, QCoreApplication::translate("fj::SaveFile",
                                                        "%1 is a link that another user made in the shared folder "
                                                        "%2; it is not followed, so nothing was written")
                                .arg(Shown(candidate), Shown(shown.isEmpty() ? QByteArrayLiteral(".") : shown)));
                return std::nullopt;
            }
            const std::optional<QByteArray> text = LinkText(found.get(), info, error);
            if (!text)
                return std::nullopt;
            if (text->startsWith('/')) {
                folder = OpenPath(AT_FDCWD, "/");
                shown = QByteArrayLiteral("/");
                if (!folder) {
                    Fail(error, SystemReason(errno));
                    return std::nullopt;
                }
            }
            putFirst(*text, true);
            if (rest.empty())  // a link to "." or "/": a folder
                break;
            continue;
        }
        if (rest.empty() && next.name != "..") {
            Target target{std::move(folder), next.name, candidate, true, std::move(found), info};
            return target;
        }
        if (!S_ISDIR(info.st_mode)) {
            Fail(error, SystemReason(ENOTDIR));
            return std::nullopt;
        }
        folder = std::move(found);
        shown = candidate;
    }
    // The path ends at a folder ("/", "..", a link to one): refused as one.
    Target target{Held(), QByteArray(), shown.isEmpty() ? QByteArrayLiteral(".") : shown, true, std::move(folder), {}};
    if (::fstat(target.file.get(), &target.info) != 0) {
        Fail(error, SystemReason(errno));
        return std::nullopt;
    }
    return target;
}

// The kernel's own file systems show settings and process state as files; a save
// there would change the system, not keep a table.
bool IsKernelFileSystem(int fd)
{
    constexpr unsigned long ConfigFsMagic = 0x62656570;  // not in the system's list of magic numbers
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0)
        return false;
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
    case BINFMTFS_MAGIC:
    case ConfigFsMagic:
    case PSTOREFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case NSFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// The file system's flags of an open file or folder (append-only, immutable); 0
// when the file system keeps none.
int InodeFlags(int fd)
{
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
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

QByteArray TemporaryName(const QByteArray &name)
{
    return "." + name.left(MaxTempStem) + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

// The rename is durable only once the folder's entry is on disk. A failure here only
// weakens durability after a power cut and is not a failed save.
void SyncFolder(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool FolderRefuses(int reason) { return reason == EACCES || reason == EPERM || reason == EROFS; }

QString NoNewFile(const Target &target)
{
    return QCoreApplication::translate("fj::SaveFile", "the folder %1 does not allow a new file; save elsewhere")
        .arg(Shown(FolderOf(target.path)));
}

// The old file as its attributes are read: an open descriptor where the saver may
// read it, else the system's name for the held file (/proc/self/fd/N), which leads to
// exactly the file that was looked at, never to what its name points to now.
struct OldFile {
    Held readable;
    QByteArray held;

    explicit OldFile(const Target &target)
    {
        readable = Held(::openat(target.folder.get(), target.name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (readable && (::fstat(readable.get(), &info) != 0 || info.st_ino != target.info.st_ino
                         || info.st_dev != target.info.st_dev))
            readable.reset();
        held = "/proc/self/fd/" + QByteArray::number(target.file.get());
    }
    acl_t accessList() const
    {
        return readable ? ::acl_get_fd(readable.get()) : ::acl_get_file(held.constData(), ACL_TYPE_ACCESS);
    }
    bool extendedAccessList() const
    {
        return (readable ? ::acl_extended_fd(readable.get()) : ::acl_extended_file(held.constData())) == 1;
    }
    ssize_t listAttributes(char *names, size_t size) const
    {
        return readable ? ::flistxattr(readable.get(), names, size) : ::listxattr(held.constData(), names, size);
    }
    ssize_t attribute(const char *name, void *value, size_t size) const
    {
        return readable ? ::fgetxattr(readable.get(), name, value, size) : ::getxattr(held.constData(), name, value, size);
    }
};

// The old file's access list onto the new file. A new file may also have inherited
// one from its folder's default, which the old file did not have: that one goes.
bool KeepAccessList(const OldFile &old, int fd, mode_t mode, QString *error)
{
    const bool oldExtended = old.extendedAccessList();
    if (!oldExtended && ::acl_extended_fd(fd) != 1)
        return true;
    acl_t list = oldExtended ? old.accessList() : ::acl_from_mode(mode);
    const bool kept = list && ::acl_set_fd(fd, list) == 0;
    const int reason = errno;
    if (list)
        ::acl_free(list);
    return kept
        || Fail(error, QCoreApplication::translate("fj::SaveFile", "the file's access list could not be kept: %1")
                           .arg(SystemReason(reason)));
}

// user.* must come along; security.* comes where the system lets the saver set it,
// except what describes the old content or its powers (a program's capabilities, its
// measured hash), which the kernel itself drops when a file is written.
enum class AttributeUse { Required, WherePermitted, Left };

AttributeUse UseOf(const QByteArray &name)
{
    if (name.startsWith("user."))
        return AttributeUse::Required;
    if (name.startsWith("security.") && name != "security.capability" && name != "security.ima"
        && name != "security.evm")
        return AttributeUse::WherePermitted;
    return AttributeUse::Left;  // system.* (the access list, above), trusted.*
}

QString AttributesUnread(int reason)
{
    return QCoreApplication::translate("fj::SaveFile", "the file's extended attributes could not be read: %1")
        .arg(SystemReason(reason));
}

bool KeepExtendedAttributes(const OldFile &old, int fd, QString *error)
{
    QByteArray names;
    for (;;) {
        const ssize_t size = old.listAttributes(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP || Fail(error, AttributesUnread(errno));
        names.resize(size);
        const ssize_t got = old.listAttributes(names.data(), size_t(names.size()));
        if (got >= 0) {
            names.truncate(got);
            break;
        }
        if (errno != ERANGE)
            return Fail(error, AttributesUnread(errno));
    }
    for (const QByteArray &name : names.split('\0')) {
        const AttributeUse use = name.isEmpty() ? AttributeUse::Left : UseOf(name);
        if (use == AttributeUse::Left)
            continue;
        QByteArray value;
        ssize_t size = -1;
        for (int attempt = 0; attempt < 3 && size < 0; ++attempt) {
            size = old.attribute(name.constData(), nullptr, 0);
            if (size < 0)
                break;
            value.resize(size);
            size = old.attribute(name.constData(), value.data(), size_t(value.size()));
            if (size < 0 && errno != ERANGE)
                break;
        }
        bool kept = size >= 0;
        if (kept) {
            value.truncate(size);
            kept = ::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) == 0;
        }
        if (!kept && errno == ENODATA)
            continue;  // removed meanwhile
        if (!kept && use == AttributeUse::Required)
            return Fail(error,
                        QCoreApplication::translate("fj::SaveFile", "the extended attribute %1 could not be kept: %2")
                            .arg(QString::fromUtf8(name), SystemReason(errno)));
    }
    return true;
}

// The old file's owner, group, mode, access list and attributes onto the new one.
// Where the owner cannot be given (the saver is not allowed to), the saver owns the
// new file, and the group and mode stay where the system allows.
bool KeepAttributes(const Target &target, int fd, QString *error)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return Fail(error, SystemReason(errno));
    const struct stat &info = target.info;
    bool ownerKept = made.st_uid == info.st_uid;
    if (!ownerKept || made.st_gid != info.st_gid) {
        if (::fchown(fd, info.st_uid, info.st_gid) == 0) {
            ownerKept = true;
        } else if (errno != EPERM) {
            return Fail(error, SystemReason(errno));
        } else if (made.st_gid != info.st_gid && ::fchown(fd, uid_t(-1), info.st_gid) != 0 && errno != EPERM) {
            return Fail(error, SystemReason(errno));
        }
    }
    // After the owner: a change of owner clears the set-ID bits. A file that now
    // belongs to the saver does not run as its old owner or group.
    mode_t mode = info.st_mode & 07777;
    if (!ownerKept)
        mode &= ~mode_t(S_ISUID | S_ISGID);
    if (::fchmod(fd, mode) != 0)
        return Fail(error, SystemReason(errno));
    const OldFile old(target);
    return KeepAccessList(old, fd, mode, error) && KeepExtendedAttributes(old, fd, error);
}

enum class Outcome { Saved, Failed, NeedsName };

// Gives the nameless file a name in the held folder: `name` itself when nothing is
// there (a new file never has a temporary name), else a hidden one beside it.
// NeedsName when the system offers no way to (no /proc and no privilege), so the save
// starts again with a named file.
Outcome LinkNameless(int fd, const Target &target, QByteArray &tempName, QString *error)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const int folder = target.folder.get();
    const auto link = [&](const QByteArray &name) {
        return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0
            || ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0;
    };
    if (!target.exists) {
        if (link(target.name)) {
            tempName.clear();
            return Outcome::Saved;
        }
        if (errno != EEXIST) {
            if (errno == ENOENT || errno == EPERM || errno == EACCES || errno == EOPNOTSUPP)
                return Outcome::NeedsName;
            Fail(error, SystemReason(errno));
            return Outcome::Failed;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = TemporaryName(target.name);
        if (link(tempName))
            return Outcome::Saved;
        if (errno == EEXIST)
            continue;
        tempName.clear();
        if (errno == ENOENT || errno == EPERM || errno == EACCES || errno == EOPNOTSUPP)
            return Outcome::NeedsName;
        Fail(error, SystemReason(errno));
        return Outcome::Failed;
    }
    tempName.clear();
    Fail(error, SystemReason(EEXIST));
    return Outcome::Failed;
}

// A new file in the held folder: nameless when `nameless` and the system supports it
// (then a kill leaves nothing behind), else under a hidden random name. -1 with
// *error; NeedsName in `outcome` when a nameless file cannot be made here.
int CreateNew(const Target &target, bool nameless, QByteArray &tempName, Outcome &outcome, QString *error)
{
    const mode_t mode = target.exists ? 0600 : target.newMode;
    const int folder = target.folder.get();
    outcome = Outcome::Failed;
    if (nameless) {
        tempName.clear();
        const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (FolderRefuses(errno))
            Fail(error, NoNewFile(target));
        else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            outcome = Outcome::NeedsName;
        else
            Fail(error, SystemReason(errno));
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = TemporaryName(target.name);
        const int fd = ::openat(folder, tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            tempName.clear();
            Fail(error, FolderRefuses(errno) ? NoNewFile(target) : SystemReason(errno));
            return -1;
        }
    }
    tempName.clear();
    Fail(error, SystemReason(EEXIST));
    return -1;
}

Outcome Replace(const Target &target, QByteArrayView data, bool nameless, QString *error)
{
    QByteArray tempName;
    Outcome outcome = Outcome::Failed;
    const int folder = target.folder.get();
    const int fd = CreateNew(target, nameless, tempName, outcome, error);
    if (fd < 0)
        return outcome;
    // Every way out after this removes the temporary name, if one was made.
    const auto removeTemporary = [&] {
        if (!tempName.isEmpty())
            ::unlinkat(folder, tempName.constData(), 0);
    };
    const auto abandon = [&](int reason, Outcome how = Outcome::Failed) {
        ::close(fd);
        removeTemporary();
        if (how == Outcome::Failed && reason != 0)
            Fail(error, SystemReason(reason));
        return how;
    };
    if (target.exists && !KeepAttributes(target, fd, error))
        return abandon(0);
    if (!WriteAll(fd, data) || ::fsync(fd) != 0)
        return abandon(errno);
    if (nameless) {
        const Outcome named = LinkNameless(fd, target, tempName, error);
        if (named != Outcome::Saved)
            return abandon(0, named);
    }
    if (::close(fd) != 0) {
        const int reason = errno;
        removeTemporary();
        Fail(error, SystemReason(reason));
        return Outcome::Failed;
    }
    if (!tempName.isEmpty() && ::renameat(folder, tempName.constData(), folder, target.name.constData()) != 0) {
        const int reason = errno;
        removeTemporary();
        Fail(error, SystemReason(reason));
        return Outcome::Failed;
    }
    SyncFolder(folder);
    return Outcome::Saved;
}

// A folder whose entries may not be removed or replaced (append-only, immutable), or
// a file that may not be replaced, is refused before anything is written: the save
// would fail at its last step, with the new file already made.
bool RefusesReplacement(const Target &target, QString *error)
{
    const Held folder(::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    const int folderFlags = folder ? InodeFlags(folder.get()) : 0;
    if (folderFlags & (FS_APPEND_FL | FS_IMMUTABLE_FL))
        return Fail(error, (folderFlags & FS_IMMUTABLE_FL)
                               ? QCoreApplication::translate("fj::SaveFile",
                                                             "the folder %1 is immutable: nothing in it may change; "
                                                             "nothing was written")
                                     .arg(Shown(FolderOf(target.path)))
                               : QCoreApplication::translate("fj::SaveFile",
                                                             "the folder %1 is append-only: no file in it may be "
                                                             "replaced; nothing was written")
                                     .arg(Shown(FolderOf(target.path))));
    if (!target.exists)
        return true;
    const OldFile old(target);
    const int fileFlags = old.readable ? InodeFlags(old.readable.get()) : 0;
    if (fileFlags & (FS_APPEND_FL | FS_IMMUTABLE_FL))
        return Fail(error, QCoreApplication::translate("fj::SaveFile",
                                                       "the file may not be replaced (it is immutable or "
                                                       "append-only); nothing was written"));
    return true;
}

bool Save(const Target &target, QByteArrayView data, QString *error)
{
    if (!RefusesReplacement(target, error))
        return false;
    switch (Replace(target, data, true, error)) {
    case Outcome::Saved:
        return true;
    case Outcome::Failed:
        return false;
    case Outcome::NeedsName:
        break;
    }
    return Replace(target, data, false, error) == Outcome::Saved;
}

}  // namespace

bool SaveFileSafely(const QString &path, QByteArrayView data, QString *error)
{
    if (path.isEmpty())
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "no file name"));
    const QByteArray native = EncodePath(path);
    // What the system itself finds there first: a name like /dev/stdout leads through
    // the kernel's own links to a pipe, which only it can tell.
    struct stat found {};
    if (::stat(native.constData(), &found) == 0 && !S_ISREG(found.st_mode))
        return Fail(error, NotRegular(found.st_mode));

    const std::optional<Target> target = Resolve(native, error);
    if (!target)
        return false;
    if (target->exists && !S_ISREG(target->info.st_mode))
        return Fail(error, NotRegular(target->info.st_mode));
    if (native.endsWith('/'))
        return Fail(error, SystemReason(target->exists ? ENOTDIR : EISDIR));
    if (IsKernelFileSystem(target->exists ? target->file.get() : target->folder.get()))
        return Fail(error, QCoreApplication::translate("fj::SaveFile",
                                                       "a kernel file (under /proc, /sys or the like); nothing was written"));
    return Save(*target, data, error);
}

bool SaveFileIn(int folder, const QByteArray &name, QByteArrayView data, mode_t newMode, QString *error)
{
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return Fail(error, QCoreApplication::translate("fj::SaveFile", "no file name"));
    Target target;
    target.folder = Held(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!target.folder)
        return Fail(error, SystemReason(errno));
    target.name = name;
    target.path = name;
    target.newMode = newMode;
    target.file = OpenPath(folder, name.constData());
    if (!target.file && errno != ENOENT)
        return Fail(error, SystemReason(errno));
    if (target.file) {
        if (::fstat(target.file.get(), &target.info) != 0)
            return Fail(error, SystemReason(errno));
        if (S_ISLNK(target.info.st_mode))
            return Fail(error, QCoreApplication::translate("fj::SaveFile",
                                                           "a link, which is not followed here; nothing was written"));
        if (!S_ISREG(target.info.st_mode))
            return Fail(error, NotRegular(target.info.st_mode));
        target.exists = true;
    }
    return Save(target, data, error);
}



void TreatFileSizeLimitAsWriteError()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace fj
