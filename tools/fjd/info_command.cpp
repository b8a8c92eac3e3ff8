// fjd info FILE: the maker, the date, whether the table is protected (never the
// stored password), how many cells are hidden and how many carry element
// information, and the fullest element records with their bytes used.

#include "fjd_commands.h"
#include "file_reading.h"

#include "cp1252.h"
#include "password.h"

#include <algorithm>
#include <vector>

namespace fj {

namespace {

constexpr int FullestShown = 5;

// Counts bytes as CP1252 has them, one per character, so é counts 1 here and not the 2 of UTF-8.
int TextBytes(const QString &text)
{
    const std::optional<QByteArray> bytes = ToCp1252(text);
    return bytes ? int(bytes->size()) : int(text.size());  // a read document always converts
}

// Sums only the texts, because the report sets the result against ElementTextBytes; colours and
// flags are left out. A symbol of 2 bytes, a quick info of 10 and entries of 30 together give 42.
int RecordBytes(const ElementRecord &record)
{
    int total = TextBytes(record.symbol) + TextBytes(record.quickInfo);
    for (const QString &entry : record.entries)
        total += TextBytes(entry);
    return total;
}

// Both conditions are needed: a record whose flag is FlagNo but whose entries are all empty does
// not count, nor does one with entries and another flag value.
bool CarriesInformation(const ElementRecord &record)
{
    return record.noInfo == FlagNo
        && std::any_of(record.entries.begin(), record.entries.end(), [](const QString &e) { return !e.isEmpty(); });
}

// How the password is stored, never the password itself.
QString PasswordForm(const QString &stored)
{
    if (stored.isEmpty())
        return QStringLiteral("none");
    if (IsDigestForm(stored))
        return QStringLiteral("digest");
    return QStringLiteral("stored in clear text (weak); opening and saving it in the editor stores a digest");
}

// Gathers counts and sizes in one pass over the cells, then builds the text. The path and the
// texts taken from the file go through Printable; the password appears only as the description
// from PasswordForm.
QString Report(const QString &path, const ElementDocument &document)
{
    const FileHeaderRecord &header = document.header;
    int hidden = 0, informed = 0;
    std::vector<std::pair<int, int>> fullest;  // bytes, cell
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &record = document.record(i);
        hidden += record.isHidden();
        informed += CarriesInformation(record);
        // The pair keeps the cell number, because sorting loses the position.
        fullest.emplace_back(RecordBytes(record), i);
    }
    // The sort is stable, so records of equal size stay in cell order.
    std::stable_sort(fullest.begin(), fullest.end(), [](auto a, auto b) { return a.first > b.first; });
    const int headerBytes = TextBytes(header.authorName) + TextBytes(header.dateText) + TextBytes(header.password);

    QString text = QStringLiteral("File:          %1\n").arg(Printable(path));
    text += QStringLiteral("Maker:         %1\n").arg(Printable(header.authorName));
    text += QStringLiteral("Date:          %1\n").arg(Printable(header.dateText));
    text += QStringLiteral("Protected:     %1\n").arg(header.isProtected != 0 ? QStringLiteral("yes") : QStringLiteral("no"));
    text += QStringLiteral("Password:      %1\n").arg(PasswordForm(header.password));
    text += QStringLiteral("Header texts:  %1 of %2 bytes\n").arg(headerBytes).arg(HeaderTextBytes);
    text += QStringLiteral("Hidden cells:  %1 of %2\n").arg(hidden).arg(CellCount);
    text += QStringLiteral("With element information: %1 cells\n").arg(informed);
    text += QStringLiteral("Fullest records (text bytes of %1):\n").arg(ElementTextBytes);
    // Sizes fall along the list, so the first empty record ends it: a table with three filled
    // records shows three lines, not five.
    for (int n = 0; n < FullestShown && fullest[n].first > 0; ++n) {
        const ElementRecord &record = document.record(fullest[n].second);
        text += QStringLiteral("  cell %1  %2  %3 bytes\n")
                    .arg(fullest[n].second, 3)
                    .arg(Printable(record.symbol).leftJustified(4))
                    .arg(fullest[n].first, 3);
    }
    return text;
}

}  // namespace

int RunInfo(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The FJD file."));
    const QString summary = QStringLiteral(
        "Shows the maker and date of a table, whether it is protected (the password is never shown), how many\n"
        "cells are hidden and how many carry element information, and the fullest element records.");
    // A status that is set ends the command, also after --help. Past this point there is exactly
    // one positional argument, so first() is valid.
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("FILE"), 1, 1))
        return *status;
    const QString path = parser.positionalArguments().first();
    QString problem;
    const std::optional<ElementDocument> document = ReadTable(path, &problem);
    if (!document)
        return Fail(io, QStringLiteral("info"), problem);
    Print(io.out, Report(path, *document));
    return ExitOk;
}

}  // namespace fj
