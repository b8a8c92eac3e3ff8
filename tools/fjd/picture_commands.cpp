// fjd render FILE -o OUT and fjd sample -o FILE.

#include "fjd_commands.h"
#include "export_language.h"
#include "file_reading.h"
#include "table/forms/table_picture.h"

#include "sample_table.h"
#include "table/look/legend.h"

#include <QGuiApplication>

namespace fj {

int RunRender(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The FJD file."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The picture to write: .png, .svg or .pdf."), QStringLiteral("OUT"));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Size as a multiple of the window's (%1 to %2; 1 by default).")
                                       .arg(MinPictureScale)
                                       .arg(MaxPictureScale),
                                   QStringLiteral("FACTOR"), QStringLiteral("1"));
    const QCommandLineOption legend(QStringLiteral("legend"), QStringLiteral("The legend of the named colours under the table."));
    const QCommandLineOption noLegend(QStringLiteral("no-legend"), QStringLiteral("No legend."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The by-line's language, %1; the desktop's by default.")
                                          .arg(ExportLanguageCodes()),
                                      QStringLiteral("CODE"));
    parser.addOption(output);
    parser.addOption(scale);
    parser.addOption(legend);
    parser.addOption(noLegend);
    parser.addOption(language);
    const QString summary = QStringLiteral(
        "Draws the table as the viewer shows it (hidden cells left out, captions and colours as stored,\n"
        "the by-line under it) to PNG, SVG or PDF, told by the extension of OUT. Needs no display.\n"
        "The legend is on when two colours or more have a name. The PDF is a figure of the picture's size.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("FILE -o OUT"), 1, 1))
        return *status;
    const QString command = QStringLiteral("render");
    if (!parser.isSet(output))
        return UsageError(io, command, QStringLiteral("the picture to write is missing (-o OUT)"));
    bool ok = false;
    const double factor = parser.value(scale).toDouble(&ok);
    if (!ok || !(factor >= MinPictureScale && factor <= MaxPictureScale))
        return UsageError(io, command, QStringLiteral("--scale takes a number from %1 to %2, not '%3'")
                                           .arg(MinPictureScale)
                                           .arg(MaxPictureScale)
                                           .arg(parser.value(scale)));
    if (parser.isSet(legend) && parser.isSet(noLegend))
        return UsageError(io, command, QStringLiteral("--legend and --no-legend exclude each other"));
    const std::optional<QString> chosen = ExportLanguage(parser.value(language));
    if (!chosen)
        return UsageError(io, command, QStringLiteral("--language takes %1, not '%2'")
                                           .arg(ExportLanguageCodes(), parser.value(language)));
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Fail(io, command, QStringLiteral("drawing needs the graphical application object"));
    QString problem;
    const std::optional<ElementDocument> document = ReadTable(parser.positionalArguments().first(), &problem);
    if (!document)
        return Fail(io, command, problem);
    const ExportCatalogue catalogue(*chosen);
    if (!catalogue.loaded())
        return Fail(io, command, QStringLiteral("the catalogue of '%1' could not be loaded").arg(*chosen));
    PictureOptions options{factor, LegendByDefault(TableLegend(*document))};
    if (parser.isSet(legend) || parser.isSet(noLegend))
        options.legend = parser.isSet(legend);
    if (!RenderTable(*document, parser.value(output), options, &problem))
        return Fail(io, command, problem);
    return ExitOk;
}

int RunSample(const QStringList &arguments, FjdIo &io)
{
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The FJD file to write."), QStringLiteral("FILE"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Folder of the element data elements.xml and isotopes.xml "
                                                 "(default: %1).")
                                      .arg(QString::fromUtf16(DefaultBodrFolder)),
                                  QStringLiteral("FOLDER"), QString::fromUtf16(DefaultBodrFolder));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language of the table's texts: en (the default), %1.")
                                          .arg(SampleLanguageCodes().join(QStringLiteral(", "))),
                                      QStringLiteral("CODE"), QStringLiteral("en"));
    const QCommandLineOption densities(QStringLiteral("densities"),
                                       QStringLiteral("List of the elements' densities, lines NUMBER<TAB>DENSITY "
                                                      "(without it, every Specific Gravity is n/a)."),
                                       QStringLiteral("FILE"));
    parser.addOption(output);
    parser.addOption(data);
    parser.addOption(language);
    parser.addOption(densities);
    const QString summary = QStringLiteral(
        "Writes the sample table that ships beside the viewer as DEFAULT.FJD: the 118 elements in the\n"
        "standard layout, built from the Blue Obelisk element data (Debian package bodr). With --language,\n"
        "the names, notes and words of the table are in that language, as DEFAULT.de.FJD and the others.");
    if (const std::optional<int> status = ParseCommandLine(parser, arguments, io, summary, QStringLiteral("-o FILE"), 0, 0))
        return *status;
    const QString command = QStringLiteral("sample");
    if (!parser.isSet(output))
        return UsageError(io, command, QStringLiteral("the file to write is missing (-o FILE)"));
    const std::optional<SampleLanguage> chosen = SampleLanguageNamed(parser.value(language));
    if (!chosen)
        return UsageError(io, command, QStringLiteral("--language takes en, %1, not '%2'")
                                           .arg(SampleLanguageCodes().join(QStringLiteral(", ")), parser.value(language)));
    QString error;
    const std::optional<ElementDocument> table = MakeSampleTable(parser.value(data), &error, *chosen, parser.value(densities));
    if (!table)
        return Fail(io, command, error);
    WriteFault fault;
    if (!WriteElementFile(parser.value(output), *table, &fault))
        return Fail(io, command, parser.value(output) + QStringLiteral(": ") + fault.describe());
    return ExitOk;
}

}  // namespace fj
