#include "instance_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace fj {

InstanceSlot InstanceSlot::take(const QString &folder, const QString &program)
{
    InstanceSlot taken;
    if (folder.isEmpty() || program.isEmpty() || program.contains(u'/'))
        return taken;
    const QByteArray path = folder.toLocal8Bit();
    const int dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return taken;
    // Only a folder of the user's own that nobody else may write into: another user
    // could otherwise hold every slot, or plant files under the names.
    struct stat info {};
    if (::fstat(dir, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(dir);
        return taken;
    }
    for (int slot = 0; slot < MaxSlots; ++slot) {
        const QByteArray name = (program + QStringLiteral("-window-slot-%1.lock").arg(slot)).toLocal8Bit();
        // O_NONBLOCK: a FIFO under the name does not hang the start.
        const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0)
            continue;
        struct stat file {};
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            taken.m_slot = slot;
            taken.m_fd = fd;
            break;
        }
        ::close(fd);
    }
    ::close(dir);
    return taken;
}

InstanceSlot::InstanceSlot(InstanceSlot &&other) noexcept
    : m_slot(std::exchange(other.m_slot, 0)), m_fd(std::exchange(other.m_fd, -1))
{
}

InstanceSlot &InstanceSlot::operator=(InstanceSlot &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_slot = std::exchange(other.m_slot, 0);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

InstanceSlot::~InstanceSlot()
{
    if (m_fd >= 0)
        ::close(m_fd);  // and with it the lock
}

}  // namespace fj
