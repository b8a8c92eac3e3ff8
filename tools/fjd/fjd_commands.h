#pragma once

// What the subcommands of fjd share: their table, printing, and the parsing of their
// command lines with --help and the usage error.

#include "fjd_app.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace fj {

struct FjdCommand {
    const char16_t *name;
    const char16_t *summary;
    int (*run)(const QStringList &arguments, FjdIo &io);  // arguments: "fjd", name, ...
};

int RunInfo(const QStringList &arguments, FjdIo &io);
int RunCheck(const QStringList &arguments, FjdIo &io);
int RunExport(const QStringList &arguments, FjdIo &io);
int RunImport(const QStringList &arguments, FjdIo &io);
int RunRender(const QStringList &arguments, FjdIo &io);
int RunSample(const QStringList &arguments, FjdIo &io);

// Writes the text as UTF-8.
void Print(QIODevice &device, const QString &text);

// The text with control characters shown as \xNN, so that a name or a path taken
// from a file cannot move the terminal's cursor or change its colours.
QString Printable(const QString &text);

// "fjd NAME: message" on the error stream; gives ExitFailed.
int Fail(FjdIo &io, const QString &command, const QString &message);

// Parses a subcommand's command line. Gives a status to return at once: ExitOk after
// printing --help, ExitUsage after a usage error; nothing when the command goes on.
// `positional` is "FILE" or "FILE..." etc., `minimum`/`maximum` bound their number
// (maximum -1: no bound).
std::optional<int> ParseCommandLine(QCommandLineParser &parser, const QStringList &arguments, FjdIo &io,
                                    const QString &summary, const QString &positional, int minimum, int maximum);

// Usage error: "fjd NAME: message", then a hint to --help. Gives ExitUsage.
int UsageError(FjdIo &io, const QString &command, const QString &message);

}  // namespace fj
