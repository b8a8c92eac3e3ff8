#include "input_file.h"

#include "table/file_access.h"
#include "table/native_path.h"

#include <fcntl.h>
#include <unistd.h>

namespace fj {

namespace {

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Opens a regular file with the programs' one safe reader, without blocking on
// anything else; the file is closed with the QFile.
bool OpenRegular(const QString &path, QFile &file, QString *error)
{
    FileReadFault fault;
    const int fd = path.isEmpty() ? -1 : OpenRegularFile(AT_FDCWD, EncodePath(path), LinkUse::Follow, nullptr, &fault);
    if (fd < 0) {
        const QString reason = path.isEmpty() ? QStringLiteral("no file name") : fault.describe();
        return Fail(error, fault.kind == FileReadFault::Kind::NotRegular
                               ? reason + QStringLiteral(" (standard input is read as '-')")
                               : reason);
    }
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
    if (path != u"-") {
        FileRead read = ReadRegularFile(path, {.bound = MaxInputBytes});
        if (!read.bytes) {
            Fail(error, read.fault.kind == FileReadFault::Kind::NotRegular
                            ? read.fault.describe() + QStringLiteral(" (standard input is read as '-')")
                            : read.fault.describe());
            return std::nullopt;
        }
        return std::move(read.bytes);
    }
    if (!standardInput) {
        Fail(error, QStringLiteral("standard input is not available"));
        return std::nullopt;
    }
    QByteArray bytes = standardInput->read(MaxInputBytes + 1);
    if (ReadFailed(*standardInput)) {
        Fail(error, QStringLiteral("read error: ") + standardInput->errorString());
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
