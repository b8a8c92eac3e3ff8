// fjd check FILE...: reads each file as the programs do and prints one line per file,
// "PATH: ok" or what is wrong with it, down to the record, field and byte offset.
// With --password-file, also tries a password through the editor's password question.

#include "fjd_commands.h"
#include "file_reading.h"

#include "input_file.h"
#include "native_path.h"
#include "password.h"

namespace fj {

namespace {

// What the editor's password question would say to the password given ahead.
enum class PasswordAnswer { NotAsked, Opens, Wrong, CannotCheck };

// Prints the check of each file as it goes; the output is written in large pieces.
class CheckReport {
public:
    CheckReport(FjdIo &io, bool quiet, std::optional<QString> password)
        : m_io(io), m_quiet(quiet), m_password(std::move(password))
    {
    }
    ~CheckReport() { m_io.out.write(m_lines); }

    void check(const QString &path)
    {
        PasswordAnswer answer = PasswordAnswer::NotAsked;
        PasswordGate gate;
        if (m_password)
            gate = [&](const QString &stored) {
                // The editor's Open: a password that cannot be checked is not tried.
                if (!PasswordCheckable(stored))
                    answer = PasswordAnswer::CannotCheck;
                else
                    answer = CheckPassword(*m_password, stored) ? PasswordAnswer::Opens : PasswordAnswer::Wrong;
                return answer == PasswordAnswer::Opens;
            };
        const ReadOutcome outcome = ReadElementFile(path, gate);
        QString line;
        bool good = false;
        if (outcome.result == ReadResult::Refused) {
            line = answer == PasswordAnswer::CannotCheck
                ? QStringLiteral("the password cannot be checked: the cryptography library %1 could not be loaded")
                      .arg(CryptoLibraryName())
                : QStringLiteral("the password does not open the table");
        } else if (outcome.result != ReadResult::Loaded) {
            line = ReadProblem(outcome);
        } else {
            good = true;
            if (m_password)
                line = answer == PasswordAnswer::Opens ? QStringLiteral("the password opens the table")
                                                       : QStringLiteral("not protected: the table opens without a password");
        }
        // What the reader passes over is no good either: one header copy could say
        // protected while the other does not, and bytes after the table hide anything.
        const QString oddities = outcome.result == ReadResult::Loaded || outcome.result == ReadResult::Refused
            ? ReadOddities(outcome)
            : QString();
        if (!oddities.isEmpty()) {
            line = (line.isEmpty() ? QString() : line + QStringLiteral("; ")) + QStringLiteral("damaged: ") + oddities;
            good = false;
        } else if (good) {
            line = line.isEmpty() ? QStringLiteral("ok") : QStringLiteral("ok, ") + line;
        }
        m_allGood = m_allGood && good;
        ++m_count;
        if (!good || !m_quiet)
            m_lines += (Printable(path) + QStringLiteral(": ") + line).toUtf8() + '\n';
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
    std::optional<QString> m_password;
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

// The password in the file ("-": standard input): its first line without the line
// end, as UTF-8. Nothing with *error when it cannot be read or is no text.
std::optional<QString> ReadPasswordFile(const QString &path, QIODevice *standardInput, QString *error)
{
    const std::optional<QByteArray> bytes = ReadInput(path, standardInput, error);
    if (!bytes)
        return std::nullopt;
    QByteArray line = bytes->left(bytes->indexOf('\n') < 0 ? bytes->size() : bytes->indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    const QString password = QString::fromUtf8(line);
    if (password.contains(QChar::ReplacementCharacter) && !line.contains("\xEF\xBF\xBD")) {
        *error = QStringLiteral("the password is not UTF-8 text");
        return std::nullopt;
    }
    return password;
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
    const QCommandLineOption passwordFile(
        QStringLiteral("password-file"),
        QStringLiteral("Try the password on the first line of FILE ('-': standard input) as the editor's Open "
                       "does, and say whether it opens each table."),
        QStringLiteral("FILE"));
    parser.addOption(quiet);
    parser.addOption(filesFrom);
    parser.addOption(passwordFile);
    const QString summary = QStringLiteral(
        "Reads each file as the programs do and prints one line per file: 'ok', or what is wrong with it\n"
        "(which record, which field, at which byte; header copies that differ; bytes after the last record).\n"
        "With --password-file, also whether the password opens the table. Exit status 0 when every file\n"
        "is good (and opens), 1 when any is not.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("FILE..."), 0, -1))
        return *status;

    const QStringList lists = parser.values(filesFrom);
    if (parser.positionalArguments().isEmpty() && lists.isEmpty())
        return UsageError(io, QStringLiteral("check"), QStringLiteral("no file to check"));

    std::optional<QString> password;
    if (parser.isSet(passwordFile)) {
        const QString path = parser.value(passwordFile);
        if (path == u"-" && lists.contains(QStringLiteral("-")))
            return UsageError(io, QStringLiteral("check"),
                              QStringLiteral("standard input cannot give both the password and the list of files"));
        QString error;
        password = ReadPasswordFile(path, io.in, &error);
        if (!password)
            return Fail(io, QStringLiteral("check"), path + QStringLiteral(": ") + error);
    }
    CheckReport report(io, parser.isSet(quiet), std::move(password));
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
