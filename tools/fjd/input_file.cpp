/*
 * Opens and reads input given by path or as "-", and puts the fault in words when that fails. Both
 * readers use OpenRegular for a path and the caller's device for "-", and ReadFailed to tell a
 * read error from a plain end. ReadInput takes the content in one bounded read, while LineReader
 * must be opened first and then gives one line per call, counting them for its messages.
 */
#include "input_file.h"

#include "native_path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fj {

namespace {

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QString Kind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// Opens a regular file without blocking on anything else; the file is closed with
// the QFile.
bool OpenRegular(const QString &path, QFile &file, QString *error)
{
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer, so that
    // the type test below can refuse it. O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    const int fd = ::open(EncodePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    // The type is asked of the open descriptor, so it belongs to the very file that will be read,
    // even if the path changes meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(error, Kind(info.st_mode) + QStringLiteral(", not a regular file (standard input is read as '-')"));
    }
    // On success the QFile owns the descriptor; until then a way out has to close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Fail(error, file.errorString());
    }
    return true;
}

bool ReadFailed(QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file && file->error() != QFileDevice::NoError;
}

}  // namespace

std::optional<QByteArray> ReadInput(const QString &path, QIODevice *standardInput, QString *error)
{
    QFile file;
    QIODevice *device = standardInput;
    if (path != u"-") {
        if (!OpenRegular(path, file, error))
            return std::nullopt;
        device = &file;
    } else if (!device) {
        Fail(error, QStringLiteral("standard input is not available"));
        return std::nullopt;
    }
    // The one byte above the limit shows that the input is too large without reading the rest.
    QByteArray bytes = device->read(MaxInputBytes + 1);
    if (ReadFailed(*device)) {
        Fail(error, QStringLiteral("read error: ") + device->errorString());
        return std::nullopt;
    }
    if (bytes.size() > MaxInputBytes) {
        Fail(error, QStringLiteral("more than %1 MiB, far larger than a table").arg(MaxInputBytes / (1024 * 1024)));
        return std::nullopt;
    }
    return bytes;
}

bool LineReader::open(const QString &path, QIODevice *standardInput, QString *error)
{
    m_line = 0;
    if (path == u"-") {
        m_device = standardInput;
        return m_device || Fail(error, QStringLiteral("standard input is not available"));
    }
    m_device = &m_file;
    return OpenRegular(path, m_file, error);
}

std::optional<QByteArray> LineReader::next(QString *error)
{
    if (error)
        error->clear();
    // One byte more than a line may hold, and one for the line end.
    QByteArray line(MaxLineBytes + 2, Qt::Uninitialized);
    // readLine keeps one byte of the buffer for a closing NUL, so at most 4097 bytes arrive. A
    // name of 4096 bytes fits with its line feed, while 4097 bytes of name come without one and
    // are refused below.
    const qint64 got = m_device->readLine(line.data(), line.size());
    if (got <= 0) {
        if (ReadFailed(*m_device))
            Fail(error, QStringLiteral("line %1: read error: %2").arg(m_line + 1).arg(m_device->errorString()));
        return std::nullopt;
    }
    ++m_line;
    line.truncate(got);
    const bool ended = line.endsWith('\n');
    if (ended)
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (!ended && line.size() > MaxLineBytes) {
        Fail(error, QStringLiteral("line %1: longer than %2 bytes, not a file name").arg(m_line).arg(MaxLineBytes));
        return std::nullopt;
    }
    if (line.contains('\0')) {
        Fail(error, QStringLiteral("line %1: holds a NUL byte, which no file name can").arg(m_line));
        return std::nullopt;
    }
    return line;
}

}  // namespace fj
