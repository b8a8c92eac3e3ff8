#pragma once

// Reading what a subcommand is given besides FJD files: a JSON or CSV table and a
// list of file names. Only regular files are read (a FIFO or a device could block or
// never end); standard input, named "-", is read as it comes. Every read is bounded.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

class QIODevice;

namespace fj {

// A table's JSON or CSV is well under 1 MiB; more than this is refused unread.
inline constexpr qint64 MaxInputBytes = 4 * 1024 * 1024;

// The whole input, or nothing with *error in one line (without the path, which the
// caller names) when it is not a regular file, cannot be read or is larger than
// MaxInputBytes. `standardInput` is used for "-".
std::optional<QByteArray> ReadInput(const QString &path, QIODevice *standardInput, QString *error);

// The lines of a list, one at a time, each at most MaxLineBytes long.
class LineReader {
public:
    static constexpr qint64 MaxLineBytes = 4096;  // the longest path the system takes

    // Opens the list ("-": standard input). False with *error as ReadInput gives it.
    bool open(const QString &path, QIODevice *standardInput, QString *error);

    // The next line without its line end, or nothing at the end or on a fault; then
    // *error is empty at the end and otherwise names the line and what is wrong.
    std::optional<QByteArray> next(QString *error);

private:
    QFile m_file;
    QIODevice *m_device = nullptr;
    qint64 m_line = 0;
};

}  // namespace fj
