#include "save_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fj {

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The rename is durable only once the folder's entry is on disk.
bool SyncFolder(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = SystemReason(errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!ok && error)
        *error = SystemReason(syncError);
    return ok;
}

bool Fail(QSaveFile &file, QString *error, const QString &reason)
{
    file.cancelWriting();
    if (error)
        *error = reason;
    return false;
}

}  // namespace

bool SaveFileAtomically(const QString &path, QByteArrayView data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(file, error, file.errorString());

    // QSaveFile can report a short write as success and ignores a failed last flush
    // on a full disk, so every step is checked here before the rename.
    const qint64 written = file.write(data.data(), data.size());
    if (written != data.size() || file.error() != QFileDevice::NoError)
        return Fail(file, error, file.error() != QFileDevice::NoError ? file.errorString()
                                                                      : QStringLiteral("the disk took only part of the data"));
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return Fail(file, error, file.errorString());
    if (::fsync(file.handle()) != 0)
        return Fail(file, error, SystemReason(errno));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The new content is in place; a failure to sync the folder only weakens
    // durability after a power cut and is not reported as a failed save.
    SyncFolder(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath(), nullptr);
    return true;
}

}  // namespace fj
