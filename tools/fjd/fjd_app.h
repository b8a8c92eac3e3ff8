#pragma once

// fjd, the command-line companion of the two programs: one program with the
// subcommands info, check, export, import, render and sample, each with --help.
// Every failure ends with one line on the error stream and a non-zero status.

#include <QFile>
#include <QStringList>

namespace fj {

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;  // a file is bad or an operation failed
inline constexpr int ExitUsage = 2;   // the command line is wrong

struct FjdIo {
    QIODevice &out;
    QIODevice &err;
    QIODevice *in = nullptr;  // standard input, for "-" as a file name
};

// Standard output as fjd writes it: every write is complete, or is recorded as the
// file's error, which RunFjd checks at the end (a disk that takes only part of a write
// would otherwise go unnoticed). Open it unbuffered.
class OutputFile : public QFile {
public:
    // Why a write failed, or empty.
    QString failure() const;

protected:
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool m_shortWrite = false;
};

// Runs fjd with its command line (the program's name first) and gives the exit
// status. `render` needs a QGuiApplication; every other subcommand runs without one.
int RunFjd(const QStringList &arguments, FjdIo io);

// True when the subcommand named by the command line draws and so needs a
// QGuiApplication (which main() then creates on the offscreen platform).
bool NeedsGui(const QStringList &arguments);

}  // namespace fj
