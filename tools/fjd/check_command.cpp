// fjd check FILE...: reads each file as the programs do and prints one line per file,
// "PATH: ok" or what is wrong with it, down to the record, field and byte offset.

#include "fjd_commands.h"
#include "file_reading.h"

#include "input_file.h"
#include "native_path.h"

namespace fj {

namespace {

// Prints the check of each file as it goes; the output is written in large pieces.
class CheckReport {
public:
    CheckReport(FjdIo &io, bool quiet) : m_io(io), m_quiet(quiet) {}
    ~CheckReport() { m_io.out.write(m_lines); }

    void check(const QString &path)
    {
        const ReadOutcome outcome = ReadElementFile(path);
        const bool good = outcome.result == ReadResult::Loaded;
        m_allGood = m_allGood && good;
        ++m_count;
        if (!good || !m_quiet)
            m_lines += (Printable(path) + QStringLiteral(": ") + (good ? QStringLiteral("ok") : ReadProblem(outcome)))
                           .toUtf8()
                + '\n';
        if (m_lines.size() > 64 * 1024) {
            m_io.out.write(m_lines);
            m_lines.clear();
        }
    }

    bool allGood() const { return m_allGood; }
    qint64 count() const { return m_count; }

private:
    FjdIo &m_io;
    bool m_quiet;
    bool m_allGood = true;
    qint64 m_count = 0;
    QByteArray m_lines;
};

// Checks each file named in the list, one per line; blank lines are skipped. False
// with *error naming the list and the line when the list cannot be read.
bool CheckListed(const QString &list, FjdIo &io, CheckReport &report, QString *error)
{
    LineReader lines;
    if (!lines.open(list, io.in, error)) {
        *error = list + QStringLiteral(": ") + *error;
        return false;
    }
    while (const std::optional<QByteArray> line = lines.next(error))
        if (!line->isEmpty())
            report.check(DecodePath(*line));
    if (error->isEmpty())
        return true;
    *error = list + QStringLiteral(", ") + *error;
    return false;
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

    const QStringList lists = parser.values(filesFrom);
    if (parser.positionalArguments().isEmpty() && lists.isEmpty())
        return UsageError(io, QStringLiteral("check"), QStringLiteral("no file to check"));

    CheckReport report(io, parser.isSet(quiet));
    for (const QString &path : parser.positionalArguments())
        report.check(path);
    for (const QString &list : lists) {
        QString error;
        if (!CheckListed(list, io, report, &error))
            return Fail(io, QStringLiteral("check"), error);
    }
    if (report.count() == 0)
        return UsageError(io, QStringLiteral("check"), QStringLiteral("no file to check"));
    return report.allGood() ? ExitOk : ExitFailed;
}

}  // namespace fj
