// fjd check FILE...: reads each file as the programs do and prints one line per file,
// "PATH: ok" or what is wrong with it, down to the record, field and byte offset.

#include "fjd_commands.h"
#include "file_reading.h"

#include <QFile>

namespace fj {

namespace {

// Paths one per line; blank lines are skipped.
std::optional<QStringList> ReadList(const QString &listPath, FjdIo &io, QString *error)
{
    QByteArray bytes;
    if (listPath == u"-") {
        if (!io.in) {
            *error = QStringLiteral("standard input is not available");
            return std::nullopt;
        }
        bytes = io.in->readAll();
    } else {
        QFile file(listPath);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(listPath, file.errorString());
            return std::nullopt;
        }
        bytes = file.readAll();
    }
    QStringList paths;
    for (QByteArray &line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            paths << QFile::decodeName(line);
    }
    return paths;
}

}  // namespace

int RunCheck(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE..."), QStringLiteral("The FJD files to check."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Print only the files that are not good."));
    const QCommandLineOption filesFrom(QStringLiteral("files-from"),
                                       QStringLiteral("Also check the files named in LIST, one per line ('-': "
                                                      "standard input)."),
                                       QStringLiteral("LIST"));
    parser.addOption(quiet);
    parser.addOption(filesFrom);
    const QString summary = QStringLiteral(
        "Reads each file as the programs do and prints one line per file: 'ok', or what is wrong with it\n"
        "(which record, which field, at which byte). Exit status 0 when every file is good, 1 when any is not.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("FILE..."), 0, -1))
        return *status;

    QStringList paths = parser.positionalArguments();
    for (const QString &list : parser.values(filesFrom)) {
        QString error;
        const std::optional<QStringList> listed = ReadList(list, io, &error);
        if (!listed)
            return Fail(io, QStringLiteral("check"), error);
        paths += *listed;
    }
    if (paths.isEmpty())
        return UsageError(io, QStringLiteral("check"), QStringLiteral("no file to check"));

    bool allGood = true;
    QByteArray lines;
    for (const QString &path : paths) {
        const ReadOutcome outcome = ReadElementFile(path);
        const bool good = outcome.result == ReadResult::Loaded;
        allGood = allGood && good;
        if (!good || !parser.isSet(quiet))
            lines += (Printable(path) + QStringLiteral(": ") + (good ? QStringLiteral("ok") : ReadProblem(outcome)))
                         .toUtf8()
                + '\n';
        if (lines.size() > 64 * 1024) {
            io.out.write(lines);
            lines.clear();
        }
    }
    io.out.write(lines);
    return allGood ? ExitOk : ExitFailed;
}

}  // namespace fj
