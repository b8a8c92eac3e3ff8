// fjd export FILE and fjd import INPUT -o FILE: a table as JSON or CSV and back.

#include "table/forms/csv_form.h"
#include "fjd_commands.h"
#include "file_reading.h"
#include "input_file.h"
#include "table/forms/json_form.h"
#include "table/forms/xlsx_form.h"

#include "table/forms/html_form.h"
#include "table/look/legend.h"
#include "export_language.h"

#include "cp1252.h"
#include "password.h"
#include "save_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace fj {

namespace {

// Compares only what follows the last dot, in any letter case: "TABLE.CSV" matches csv,
// "table.csv.bak" does not.
bool HasSuffix(const QString &path, QStringView suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

// Standard output or OUT, which is replaced in one step.
int WriteOut(const QCommandLineParser &parser, const QCommandLineOption &output, const QByteArray &text, FjdIo &io)
{
    // Without the option the bytes go to io.out unchanged and the result is ExitOk. Only the file
    // branch can report a failure.
    if (!parser.isSet(output)) {
        io.out.write(text);
        return ExitOk;
    }
    QString error;
    if (!SaveFileSafely(parser.value(output), text, &error))
        return Fail(io, QStringLiteral("export"), parser.value(output) + QStringLiteral(": ") + error);
    return ExitOk;
}

// The page in the language asked for: the programs' catalogue of that language is
// installed while the page is made, so its words are the ones the programs export.
int ExportHtml(const QCommandLineParser &parser, const QCommandLineOption &output, const QString &language,
               std::optional<bool> legend, const ElementDocument &document, FjdIo &io)
{
    // Declared outside the block because it outlives the catalogue: the page is made while the
    // catalogue exists and written once it is gone.
    QByteArray page;
    {
        const ExportCatalogue catalogue(language);
        if (!catalogue.loaded())
            return Fail(io, QStringLiteral("export"), QStringLiteral("the catalogue of '%1' could not be loaded").arg(language));
        HtmlOptions options;
        // An unset legend leaves the choice to the table's own legend, while a set one wins, false
        // included. The argument of value_or is computed in either case.
        options.legend = legend.value_or(LegendByDefault(TableLegend(document)));
        page = DocumentToHtml(document, options);
    }
    return WriteOut(parser, output, page, io);
}

}  // namespace

// Checks most option combinations before it reads the file, then splits in two: a web page leaves
// early through ExportHtml, while JSON, CSV and workbook go on through the password digest and end
// in WriteOut. A new output form that carries the header must be added after the digest step, or a
// clear password would reach the output.
int RunExport(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The FJD file."));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("One row per element for a spreadsheet, instead of JSON."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write to OUT instead of standard output."), QStringLiteral("OUT"));
    const QCommandLineOption xlsx(QStringLiteral("xlsx"),
                                  QStringLiteral("A workbook for a spreadsheet, every text a text cell, instead of JSON."));
    parser.addOption(csv);
    parser.addOption(xlsx);
    const QCommandLineOption html(QStringLiteral("html"),
                                  QStringLiteral("One web page that shows the table as the viewer does, instead of JSON."));
    const QCommandLineOption legend(QStringLiteral("legend"),
                                    QStringLiteral("With --html: the legend of the named colours under the table."));
    const QCommandLineOption noLegend(QStringLiteral("no-legend"), QStringLiteral("With --html: no legend."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("With --html: the page's language, %1; the desktop's by default.")
                                          .arg(ExportLanguageCodes()),
                                      QStringLiteral("CODE"));
    parser.addOption(html);
    parser.addOption(legend);
    parser.addOption(noLegend);
    parser.addOption(language);
    parser.addOption(output);
    const QString summary = QStringLiteral(
        "Prints the table as JSON: {\"header\": {...}, \"elements\": [216 objects in cell order]}, with the\n"
        "integers as stored and the password in its stored form (empty or a digest). With --csv: two rows\n"
        "for the header, then a title row and one row per element, colours as #RRGGBB, red first.\n"
        "With --xlsx (and -o): a workbook of two sheets, Header and Elements, that no spreadsheet rewrites.\n"
        "With --html: one self-contained web page that makes no request, the cells at their places, each\n"
        "cell's information on hover, focus or a tap; the legend is on when two colours or more have a name.");
    // A status here means that the command ends now, and it is passed on as the exit code. An
    // empty optional lets the export go on.
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("FILE"), 1, 1))
        return *status;
    const QString command = QStringLiteral("export");
    // Both spreadsheet forms share this check, and the message names the one that was given, csv
    // first when both were.
    if ((parser.isSet(csv) || parser.isSet(xlsx)) && parser.isSet(html))
        return UsageError(io, command, QStringLiteral("--%1 and --html exclude each other")
                                           .arg(parser.isSet(csv) ? QStringLiteral("csv") : QStringLiteral("xlsx")));
    if (parser.isSet(legend) && parser.isSet(noLegend))
        return UsageError(io, command, QStringLiteral("--legend and --no-legend exclude each other"));
    // Options that only shape the web page are refused without --html rather than silently
    // ignored.
    if (!parser.isSet(html) && (parser.isSet(legend) || parser.isSet(noLegend) || parser.isSet(language)))
        return UsageError(io, command, QStringLiteral("--legend, --no-legend and --language go with --html"));
    // Resolved before the file is read, so a wrong code is reported as a usage error without
    // touching FILE. The check runs for every output form, though only the page uses the code.
    const std::optional<QString> code = ExportLanguage(parser.value(language));
    if (!code)
        return UsageError(io, command, QStringLiteral("--language takes %1, not '%2'")
                                           .arg(ExportLanguageCodes(), parser.value(language)));
    QString problem;
    std::optional<ElementDocument> document = ReadTable(parser.positionalArguments().first(), &problem);
    if (!document)
        return Fail(io, QStringLiteral("export"), problem);
    // The page holds no password in any form: no digest needed.
    if (parser.isSet(html)) {
        // Three states: unset when neither option is given, true for --legend, false for
        // --no-legend. Both at once was refused above, so testing --legend alone tells the last
        // two apart.
        std::optional<bool> withLegend;
        if (parser.isSet(legend) || parser.isSet(noLegend))
            withLegend = parser.isSet(legend);
        return ExportHtml(parser, output, *code, withLegend, *document, io);
    }
    // A password stored in the clear is printed as its digest, never as itself.
    const DigestResult password = DigestIfClear(document->header.password);
    // A failed digest ends the export before any output, so the password is never printed as a
    // fallback. A missing crypto library is described by its own text alone; other faults get a
    // lead-in that says what was being attempted.
    if (!password)
        return Fail(io, QStringLiteral("export"),
                    password.fault == DigestFault::NoCryptoLibrary
                        ? password.describe()
                        : QStringLiteral("the stored password could not be turned into a digest: ") + password.describe());
    // Changes only the document in memory, from which the forms below are made; FILE itself is not
    // rewritten by this.
    document->header.password = *password;
    if (parser.isSet(csv) && parser.isSet(xlsx))
        return UsageError(io, QStringLiteral("export"), QStringLiteral("--csv and --xlsx exclude each other"));
    // A workbook is a ZIP archive and not text, so unlike JSON and CSV it has no standard output
    // form.
    if (parser.isSet(xlsx) && !parser.isSet(output))
        return UsageError(io, QStringLiteral("export"), QStringLiteral("a workbook is written to a file only (-o OUT.xlsx)"));
    QByteArray text;
    if (parser.isSet(xlsx)) {
        QString problem;
        // Making a workbook can fail, unlike the two text forms below, so it has its own error
        // path, and WriteOut is reached only with a complete result.
        std::optional<QByteArray> workbook = DocumentToXlsx(*document, &problem);
        if (!workbook)
            return Fail(io, QStringLiteral("export"), problem);
        text = std::move(*workbook);
    } else {
        // JSON is what remains when no form was asked for, so it needs no option of its own.
        text = parser.isSet(csv) ? DocumentToCsv(*document) : DocumentToJson(*document);
    }
    return WriteOut(parser, output, text, io);
}

// Reads the whole input, turns it into a document with one of three readers, replaces a clear
// password by its digest and only then writes FILE. Each step returns on failure, so bad input or
// a failed digest leaves an existing FILE as it was.
int RunImport(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("JSON, CSV or XLSX from 'fjd export' ('-': standard input)."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The FJD file to write."), QStringLiteral("FILE"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Read INPUT as CSV whatever its name."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Read INPUT as JSON whatever its name."));
    const QCommandLineOption xlsx(QStringLiteral("xlsx"), QStringLiteral("Read INPUT as a workbook whatever its name."));
    parser.addOption(output);
    parser.addOption(csv);
    parser.addOption(json);
    parser.addOption(xlsx);
    const QString summary = QStringLiteral(
        "Makes an FJD file from the JSON, CSV or workbook that 'fjd export' writes (CSV when INPUT ends\n"
        "in .csv, a workbook when it ends in .xlsx).\n"
        "The file is replaced in one step, and only when every record fits and every character can be\n"
        "stored. A password given in the clear is stored as its digest.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("INPUT -o FILE"), 1, 1))
        return *status;
    const QString command = QStringLiteral("import");
    // The output is an option to the parser but required here: unlike the export, the import has
    // no standard output form.
    if (!parser.isSet(output))
        return UsageError(io, command, QStringLiteral("the file to write is missing (-o FILE)"));
    // Counts the options as 0 or 1 each, so --csv with --json gives 2 and is refused. Later code
    // relies on at most one being set.
    if (int(parser.isSet(csv)) + int(parser.isSet(json)) + int(parser.isSet(xlsx)) > 1)
        return UsageError(io, command, QStringLiteral("--csv, --json and --xlsx exclude each other"));

    const QString input = parser.positionalArguments().first();
    QString error;
    const std::optional<QByteArray> bytes = ReadInput(input, io.in, &error);
    if (!bytes)
        return Fail(io, command, input + QStringLiteral(": ") + error);
    // An explicit option switches the guess by name off completely: --json with table.csv reads
    // JSON, because named is true and the suffix is not looked at.
    const bool named = parser.isSet(csv) || parser.isSet(json) || parser.isSet(xlsx);
    const bool asCsv = parser.isSet(csv) || (!named && HasSuffix(input, u"csv"));
    const bool asXlsx = parser.isSet(xlsx) || (!named && HasSuffix(input, u"xlsx"));
    // At most one of asXlsx and asCsv is true, since a name has one suffix and only one option may
    // be set. Everything else falls to JSON, including standard input without an option, because
    // "-" has no suffix.
    std::optional<ElementDocument> document = asXlsx ? DocumentFromXlsx(*bytes, &error)
        : asCsv                                      ? DocumentFromCsv(*bytes, &error)
                                                     : DocumentFromJson(*bytes, &error);
    if (!document)
        return Fail(io, command, input + QStringLiteral(": ") + error);

    // Never put a password in the clear into a file.
    const DigestResult password = DigestIfClear(document->header.password);
    // Stops before the write, so a password that cannot be turned into a digest is not stored in
    // any form.
    if (!password)
        return Fail(io, command, password.describe());
    // Must stay ahead of WriteElementFile, which gets the document as it stands at that point.
    document->header.password = *password;
    WriteFault fault;
    if (!WriteElementFile(parser.value(output), *document, &fault))
        return Fail(io, command, parser.value(output) + QStringLiteral(": ") + fault.describe());
    return ExitOk;
}

}  // namespace fj
