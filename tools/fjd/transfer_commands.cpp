// fjd export FILE and fjd import INPUT -o FILE: a table as JSON or CSV and back.

#include "csv_form.h"
#include "fjd_commands.h"
#include "file_reading.h"
#include "input_file.h"
#include "json_form.h"

#include "cp1252.h"
#include "password.h"
#include "save_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace fj {

namespace {

// Only the part after the last dot counts, in any case: "table.CSV" is CSV. The name "-" for
// standard input has no suffix and so is not.
bool IsCsvName(const QString &path) { return QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0; }

}  // namespace

// The document is read, its password brought to the stored form, and only then turned into text,
// so that both JSON and CSV and both destinations get the same treatment. Anything that fails
// before the text exists leaves standard output empty and OUT untouched.
int RunExport(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The FJD file."));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("One row per element for a spreadsheet, instead of JSON."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write to OUT instead of standard output."), QStringLiteral("OUT"));
    parser.addOption(csv);
    parser.addOption(output);
    const QString summary = QStringLiteral(
        "Prints the table as JSON: {\"header\": {...}, \"elements\": [216 objects in cell order]}, with the\n"
        "integers as stored and the password in its stored form (empty or a digest). With --csv: two rows\n"
        "for the header, then a title row and one row per element, colours as six hex digits, blue first.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("FILE"), 1, 1))
        return *status;
    QString problem;
    std::optional<ElementDocument> document = ReadTable(parser.positionalArguments().first(), &problem);
    if (!document)
        return Fail(io, QStringLiteral("export"), problem);
    // A password stored in the clear is printed as its digest, never as itself.
    const std::optional<QString> password = DigestIfClear(document->header.password);
    // Without a digest nothing is exported at all, not even the table without its password.
    // CryptoAvailable only picks the message: a missing library is something the user can put
    // right, so it is named.
    if (!password)
        return Fail(io, QStringLiteral("export"),
                    CryptoAvailable() ? QStringLiteral("the stored password could not be turned into a digest")
                                      : QCoreApplication::translate("fjd", "the cryptography library %1 could not be loaded").arg(CryptoLibraryName()));
    // This changes the copy in memory; the FJD file that was read keeps what it holds.
    document->header.password = *password;
    const QByteArray text = parser.isSet(csv) ? DocumentToCsv(*document) : DocumentToJson(*document);
    // The result of the write is not looked at here: RunFjd checks the output afterwards, so
    // ExitOk speaks only for the work up to this point.
    if (!parser.isSet(output)) {
        io.out.write(text);
        return ExitOk;
    }
    QString error;
    if (!SaveFileSafely(parser.value(output), text, &error))
        return Fail(io, QStringLiteral("export"), parser.value(output) + QStringLiteral(": ") + error);
    return ExitOk;
}

// Input passes through four stages, each of which can end the command: bytes, document, password
// digest, file. The FJD file is written last, so a mistake in the input leaves an existing file
// alone.
int RunImport(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("JSON or CSV from 'fjd export' ('-': standard input)."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The FJD file to write."), QStringLiteral("FILE"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Read INPUT as CSV whatever its name."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Read INPUT as JSON whatever its name."));
    parser.addOption(output);
    parser.addOption(csv);
    parser.addOption(json);
    const QString summary = QStringLiteral(
        "Makes an FJD file from the JSON or CSV that 'fjd export' prints (CSV when INPUT ends in .csv).\n"
        "The file is replaced in one step, and only when every record fits and every character can be\n"
        "stored. A password given in the clear is stored as its digest.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("INPUT -o FILE"), 1, 1))
        return *status;
    const QString command = QStringLiteral("import");
    if (!parser.isSet(output))
        return UsageError(io, command, QStringLiteral("the file to write is missing (-o FILE)"));
    // Refused rather than ranked, because the choice of format below would otherwise let --csv win
    // without a word.
    if (parser.isSet(csv) && parser.isSet(json))
        return UsageError(io, command, QStringLiteral("--csv and --json exclude each other"));

    const QString input = parser.positionalArguments().first();
    QString error;
    const std::optional<QByteArray> bytes = ReadInput(input, io.in, &error);
    if (!bytes)
        return Fail(io, command, input + QStringLiteral(": ") + error);
    // An option beats the name, and the name beats the default, JSON. "table.csv" is read as CSV,
    // "table.csv" with --json as JSON, and "-" without an option as JSON, so CSV from standard
    // input needs --csv.
    const bool asCsv = parser.isSet(csv) || (!parser.isSet(json) && IsCsvName(input));
    // Both readers leave their reason in the same error text, so one check below serves for both;
    // the input's name is put in front of it there.
    std::optional<ElementDocument> document = asCsv ? DocumentFromCsv(*bytes, &error) : DocumentFromJson(*bytes, &error);
    if (!document)
        return Fail(io, command, input + QStringLiteral(": ") + error);

    // Never put a password in the clear into a file.
    const std::optional<QString> password = DigestIfClear(document->header.password);
    // Two causes are told apart here. The library is blamed only when it is missing and the
    // password could be encoded; a character outside code page 1252 is named first, since
    // installing the library would not cure it.
    if (!password)
        return Fail(io, command,
                    !CryptoAvailable() && ToCp1252(document->header.password)
                        ? QCoreApplication::translate("fjd", "the cryptography library %1 could not be loaded").arg(CryptoLibraryName())
                        : QStringLiteral("the password holds a character that an FJD file cannot store"));
    // This must come before WriteElementFile, which is handed the document as it stands.
    document->header.password = *password;
    WriteFault fault;
    if (!WriteElementFile(parser.value(output), *document, &fault))
        return Fail(io, command, parser.value(output) + QStringLiteral(": ") + fault.describe());
    return ExitOk;
}

}  // namespace fj
