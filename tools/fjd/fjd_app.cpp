#include "fjd_app.h"

#include "table/shown_text.h"

#include "fjd_commands.h"
#include "native_path.h"


#include <array>

namespace fj {

namespace {

constexpr std::array<FjdCommand, 6> Commands{{
    {u"info", u"Show who made a table, whether it is protected and how full its records are.", RunInfo},
    {u"check", u"Read FJD files and tell for each one whether it is good, or exactly what is wrong.", RunCheck},
    {u"export", u"Print a table as JSON, as CSV for a spreadsheet, or as a web page.", RunExport},
    {u"import", u"Make an FJD file from JSON or CSV.", RunImport},
    {u"render", u"Draw a table as the viewer shows it, to PNG, SVG or PDF.", RunRender},
    {u"sample", u"Write the sample table of the 118 elements.", RunSample},
}};

const FjdCommand *Find(const QString &name)
{
    for (const FjdCommand &command : Commands)
        if (name == QStringView(command.name))
            return &command;
    return nullptr;
}

QString Overview()
{
    QString text = QStringLiteral("Usage: fjd COMMAND [options] [arguments]\n"
                                  "The command-line companion of the periodic table editor and viewer.\n\n"
                                  "Commands:\n");
    // Names are padded to 7 columns so that the summaries line up: info gets three spaces and
    // sample gets one, before the two fixed spaces.
    for (const FjdCommand &command : Commands)
        text += QStringLiteral("  %1  %2\n").arg(QString::fromUtf16(command.name).leftJustified(7),
                                                 QString::fromUtf16(command.summary));
    return text + QStringLiteral("\n'fjd COMMAND --help' tells more about each command.\n"
                                 "Exit status: 0 done, 1 failed (or a file is bad), 2 wrong command line.\n");
}

}  // namespace

// Repeats the base write until the whole block is taken: if 10 bytes are offered and 4 accepted,
// the next round offers the remaining 6 from data + 4. A round that takes nothing ends the loop,
// sets m_shortWrite and gives the bytes written so far, or -1 if there were none.
qint64 OutputFile::writeData(const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 written = QFile::writeData(data + done, size - done);
        if (written <= 0) {
            m_shortWrite = true;
            return done > 0 ? done : -1;
        }
        done += written;
    }
    return done;
}

QString OutputFile::failure() const
{
    // The file's own error comes first because its text is more exact; the flag covers a write
    // that stopped without setting one.
    if (error() != QFileDevice::NoError)
        return errorString();
    return m_shortWrite ? QStringLiteral("the output took only part of the data") : QString();
}

void Print(QIODevice &device, const QString &text) { device.write(text.toUtf8()); }

QString Printable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else if (IsEscapedByte(u))  // a byte of a file name that is not UTF-8
            out += QStringLiteral("\\x%1").arg(int(u - 0xDC00), 2, 16, QLatin1Char('0'));
        else if (IsInvisibleFormat(c))  // turns the rest of the line around, or hides
            out += FormatMark(c);
        else
            out += c;
    }
    return out;
}

int Fail(FjdIo &io, const QString &command, const QString &message)
{
    // Both values go into one arg call, which fills the places in a single pass, so a %1 inside
    // the message is not taken for a place.
    Print(io.err, QStringLiteral("fjd %1: %2\n").arg(command, Printable(message)));
    return ExitFailed;
}

int UsageError(FjdIo &io, const QString &command, const QString &message)
{
    Print(io.err, QStringLiteral("fjd %1: %2 (see 'fjd %1 --help')\n").arg(command, Printable(message)));
    return ExitUsage;
}

// The caller adds its own options to the parser first, since they are parsed here. The result must
// be tested for holding a value, not for being non-zero: ExitOk is 0 and still means that the
// command stops.
std::optional<int> ParseCommandLine(QCommandLineParser &parser, const QStringList &arguments, FjdIo &io,
                                    const QString &summary, const QString &positional, int minimum, int maximum)
{
    const QString name = arguments.value(1);
    parser.setApplicationDescription(summary);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    // The command's own name is not one of its arguments.
    QStringList rest = arguments;
    // The parser skips only the first item as the program's name, so "fjd info a.fjd" is parsed as
    // "fjd a.fjd" and counts one positional argument.
    if (rest.size() > 1)
        rest.removeAt(1);
    // parse only reports a fault, whereas process would end the program by itself, before the
    // output check in RunFjd.
    if (!parser.parse(rest))
        return UsageError(io, name, parser.errorText());
    // Tested before the count, so that --help works without the arguments the command otherwise
    // needs.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text = QStringLiteral("Usage: fjd %1 [options] %2").arg(name, positional) + text.mid(text.indexOf(u'\n'));
        Print(io.out, text.endsWith(u'\n') ? text : text + u'\n');
        return ExitOk;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < minimum)
        return UsageError(io, name, QStringLiteral("%1 is missing").arg(positional));
    if (maximum >= 0 && count > maximum)
        return UsageError(io, name, QStringLiteral("too many arguments: %1").arg(parser.positionalArguments().join(u' ')));
    return std::nullopt;
}

bool NeedsGui(const QStringList &arguments) { return arguments.value(1) == u"render"; }

namespace {

int RunCommandLine(const QStringList &arguments, FjdIo &io)
{
    const QString name = arguments.value(1);
    if (name.isEmpty()) {
        Print(io.err, Overview());
        return ExitUsage;
    }
    if (name == u"--help" || name == u"-h" || name == u"help") {
        Print(io.out, Overview());
        return ExitOk;
    }
    if (name == u"--version") {
        Print(io.out, QStringLiteral("fjd 1.0\n"));
        return ExitOk;
    }
    const FjdCommand *command = Find(name);
    if (!command) {
        Print(io.err, QStringLiteral("fjd: unknown command '%1' (see 'fjd --help')\n").arg(Printable(name)));
        return ExitUsage;
    }
    return command->run(arguments, io);
}

}  // namespace

int RunFjd(const QStringList &arguments, FjdIo io)
{
    const int status = RunCommandLine(arguments, io);
    // What was printed is checked as a whole, the help and the version as much as a
    // table: a write that failed on the way (a full disk, a closed pipe) or a failed
    // last flush turns the run into a failure.
    if (auto *out = dynamic_cast<OutputFile *>(&io.out)) {
        // Pushes out bytes still held in a buffer, so that a fault in writing them shows in the
        // test below.
        out->flush();
        if (const QString failure = out->failure(); !failure.isEmpty()) {
            const QString name = arguments.value(1);
            // Only a known subcommand is named in the message; after "fjd --help" it begins with
            // plain "fjd:".
            const bool command = Find(name) != nullptr;
            Print(io.err, QStringLiteral("fjd%1: cannot write the output: %2\n")
                              .arg(command ? u' ' + name : QString(), Printable(failure)));
            return ExitFailed;
        }
    }
    return status;
}

}  // namespace fj
