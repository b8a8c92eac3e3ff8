// fjd render draws the table as the viewer shows it; fjd sample is the build's
// generator; the installed program runs without a display.

#include "fjd_fixtures.h"

#include "cell_layout.h"
#include "cp1252.h"
#include "table/forms/element_file.h"
#include "table/forms/xml_text.h"
#include "table_look.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace fj {
namespace {

using test::RunFjdHere;

// Takes a point in table units, as the cell places give them, and scales it to the picture. The
// product is cut to whole pixels, so at scale 2 the point (3, 3) reads pixel (6, 6).
QColor PixelAt(const QImage &image, QPoint point, double scale)
{
    return image.pixelColor(QPoint(int(point.x() * scale), int(point.y() * scale)));
}

TEST(FjdRender, DrawsShownCellsInTheirColoursAndLeavesHiddenOnesOut)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.record(65).backColor = 0x000000FF;  // red, as 0x00BBGGRR
    document.record(65).symbol = QStringLiteral("Fe");
    document.record(66).hidden = -1;
    document.record(66).backColor = 0x00FF0000;  // blue, but hidden
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));
    // Both passes check the same table points. The 593 x 337 picture of scale 1 must become 1186 x
    // 674 at scale 2, and the second pass writes over the first one's file.
    for (const double scale : {1.0, 2.0}) {
        const QString png = folder.filePath(QStringLiteral("t.png"));
        const test::FjdRun run = RunFjdHere({QStringLiteral("render"), table, QStringLiteral("-o"), png,
                                             QStringLiteral("--scale"), QString::number(scale)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage image(png);
        ASSERT_EQ(image.size(), QSize(593, 337) * scale);
        const QPoint inside(3, 3);  // inside the border, away from the caption
        // CellPlaces counts from 0 while records count from 1, so CellPlaces[64] is the place of
        // record 65.
        EXPECT_EQ(PixelAt(image, CellPlaces[64].pixels().topLeft() + inside, scale), QColor(255, 0, 0));
        // Record 66 was given blue, yet its place must show grey 192: a hidden cell must not let
        // its own colour through.
        EXPECT_EQ(PixelAt(image, CellPlaces[65].pixels().topLeft() + inside, scale), QColor(192, 192, 192));
        EXPECT_EQ(PixelAt(image, CellPlaces[64].pixels().topLeft(), scale), QColor(0, 0, 0));  // the border
    }
    for (const char *name : {"t.svg", "t.pdf"}) {
        const QString out = folder.filePath(QString::fromUtf8(name));
        EXPECT_EQ(RunFjdHere({QStringLiteral("render"), table, QStringLiteral("-o"), out}).status, 0) << name;
        // An SVG may begin with an XML declaration, so its tag is searched for in the first 200
        // bytes, while a PDF has its mark at the very start.
        const QByteArray head = test::ReadFile(out).left(200);
        EXPECT_TRUE(head.contains("<svg") || head.startsWith("%PDF")) << name;
    }
}

TEST(FjdRender, RefusesWhatItCannotDrawAndLeavesTheOldPicture)
{
    QTemporaryDir folder;
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(ElementDocument{}));
    // Two of the cases below name this file as their output. A run that opened or emptied its
    // output before finding the error would show up as changed bytes at the end.
    const QString old = test::WriteFile(folder, QStringLiteral("old.png"), QByteArray("old picture"));
    struct Case {
        QStringList arguments;
        int status;
        const char *message;
    };
    // A scale out of range is a wrong command line and gives 2. An extension fjd cannot draw, a
    // table it cannot read and a folder that does not exist give 1.
    const Case cases[] = {
        {{table, QStringLiteral("-o"), folder.filePath(QStringLiteral("t.gif"))}, 1, "extension: .png, .svg or .pdf"},
        {{table, QStringLiteral("-o"), old, QStringLiteral("--scale"), QStringLiteral("9")}, 2, "--scale takes a number"},
        {{folder.filePath(QStringLiteral("none.fjd")), QStringLiteral("-o"), old}, 1, "cannot be read"},
        {{table, QStringLiteral("-o"), folder.filePath(QStringLiteral("no/such/folder/t.png"))}, 1, "t.png"},
    };
    for (const Case &c : cases) {
        const test::FjdRun run = RunFjdHere(QStringList{QStringLiteral("render")} + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
    EXPECT_EQ(test::ReadFile(old), QByteArray("old picture"));
}

// The elements a plain table's SVG is made of; a picture of any table holds no other.
QSet<QString> SvgElements(const QByteArray &svg, QString *error, QStringList *texts)
{
    QSet<QString> names;
    QXmlStreamReader xml(svg);
    // atEnd() also becomes true after a parse error, so ill-formed XML ends the loop and is then
    // told apart from a complete document by hasError().
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            names.insert(xml.name().toString());
            // readElementText() reads on to the matching end tag. With IncludeChildElements it
            // takes in the text of nested elements, where the default would raise an error.
            if (xml.name() == u"desc" || xml.name() == u"text")
                *texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // Written only on failure: a caller that passes the same string again has to clear it first.
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return names;
}

// Texts with markup, entities, CDATA ends, quotes and every control character, in
// every text the picture shows (the symbols and the by-line).
TEST(FjdRender, SvgPicturesAreWellFormedAndInertWhateverTheTexts)
{
    QTemporaryDir folder;
    // Takes a document through the whole way: written as a table, rendered by fjd, read back as
    // SVG bytes. Both paths are reused, so each call overwrites the files of the call before. Odd
    // texts must not cause even a warning, hence the check that standard error is empty.
    const auto svgOf = [&](const ElementDocument &document) {
        const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));
        const QString out = folder.filePath(QStringLiteral("t.svg"));
        const test::FjdRun run = RunFjdHere({QStringLiteral("render"), table, QStringLiteral("-o"), out});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return test::ReadFile(out);
    };
    ElementDocument plain;
    plain.record(1).symbol = QStringLiteral("H");
    plain.record(2).symbol = QStringLiteral("89-103");  // too wide: drawn as its outline, cut to the cell
    QString error;
    QStringList texts;
    // These names are the measure for the tables below. The plain table has both a short caption
    // and one too wide for its cell, because the two are drawn differently and the later tables
    // hold wide captions as well.
    const QSet<QString> own = SvgElements(svgOf(plain), &error, &texts);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    QString controls;
    // Characters 1 to 31. XML 1.0 allows just tab, line feed and carriage return among them; the
    // others may not appear even as character references.
    for (char16_t c = 1; c < 0x20; ++c)
        controls += QChar(c);
    // The first text closes its element early, the second ends a CDATA section and opens another
    // beside a comment and an instruction, and the third leaves a quoted attribute and a text
    // element. Each would change the structure of the picture if it were written without escaping.
    const QString hostile[] = {
        QStringLiteral("x</desc><script>alert(1)</script><desc>"),
        QStringLiteral("]]><![CDATA[ & &amp; <!-- --> <?pi?>"),
        QStringLiteral("\"'\"></text><svg onload=\"alert(1)\">"),
        controls,
    };
    // Every byte of the code page, spread over the symbols, as a file may hold them.
    ElementDocument everyByte;
    // Cell 1 gets the bytes 1, 40 and 254, and cell 216 gets 216, 255 and 39. The first byte runs
    // from 1 to 216 and the second from 40 to 255, so together they cover 1 to 255.
    for (int i = 1; i <= CellCount; ++i)
        everyByte.record(i).symbol = FromCp1252(QByteArray(1, char(i)) + char(i + 39) + char(255 - i));
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character assigned in Windows-1252. They stand here
    // next to two control characters and the markup characters.
    everyByte.header.authorName = FromCp1252(QByteArray("\x01\x7F\x81\x8D\x8F\x90\x9D<&>"));
    std::vector<std::pair<std::string, ElementDocument>> tables{{"every byte", everyByte}};
    for (const QString &text : hostile) {
        ElementDocument document;
        // left() and right() return the whole text when it is shorter than the limit, as these
        // four are, so the by-line holds each text twice and in full.
        document.header.authorName = text.left(100);
        document.header.dateText = text.right(100);
        for (int i = 1; i <= 3; ++i)
            document.record(i).symbol = text.left(60);
        tables.emplace_back(text.toStdString(), document);
    }
    for (const auto &[name, document] : tables) {
        // SvgElements() appends to texts and leaves error alone on success, so without this a
        // table would be judged by the results of the one before.
        error.clear();
        texts.clear();
        const QSet<QString> names = SvgElements(svgOf(document), &error, &texts);
        EXPECT_TRUE(error.isEmpty()) << name << ": " << error.toStdString();
        // contains() with a set tests for a subset. One element name the plain picture lacks, such
        // as script, fails the check, and the difference of the sets names it.
        EXPECT_TRUE(own.contains(names)) << name << ": elements not in a plain picture: "
                                         << QStringList((names - own).values()).join(u' ').toStdString();
        // The texts arrive as texts: the by-line with its markup as characters.
        const QString byLine = XmlSafe(QStringLiteral("Made by %1 on %2")
                                           .arg(document.header.authorName, document.header.dateText));
        // The XML reader has already turned entities back into characters, so an equal text shows
        // that the markup was escaped on writing and that nothing was cut off.
        EXPECT_TRUE(texts.contains(byLine)) << name;
    }
}

TEST(FjdRender, ACaptionTooWideForItsCellStaysInItInEveryForm)
{
    // "89-103" is wider than its cell; the cell to its left is white and blank.
    QTemporaryDir folder;
    ElementDocument document;
    document.record(1).symbol = QStringLiteral("89-103");
    // Blue comes first in the number, so this is red 0xFF, green 0xFF and blue 0xC0. It differs
    // from white, which means that a background spilling into the neighbour counts as ink just as
    // the caption does.
    document.record(1).backColor = 0x00C0FFFF;
    document.record(2).backColor = 0x00FFFFFF;
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));
    // Inside the border, and a pixel more: a renderer may soften the border's edge.
    const QRect neighbour = CellPlaces[1].pixels().adjusted(2, 2, -2, -2);
    for (const char *name : {"t.png", "t.svg"}) {
        const QString out = folder.filePath(QString::fromUtf8(name));
        ASSERT_EQ(RunFjdHere({QStringLiteral("render"), table, QStringLiteral("-o"), out}).status, 0) << name;
        // The SVG is painted onto this white image at one pixel per table unit, while load()
        // replaces the image with the PNG. The pixel count below can then use the same coordinates
        // for both forms.
        QImage image(TableSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        if (out.endsWith(u".svg")) {
            QSvgRenderer svg(out);
            QPainter painter(&image);
            svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(TableSize())));
        } else {
            image.load(out);
        }
        // Each comparison adds 0 or 1, so a failure reports how many pixels were touched. bottom()
        // and right() of a QRect are the last pixels inside it, hence the <= in both loops.
        int inked = 0;
        for (int y = neighbour.top(); y <= neighbour.bottom(); ++y)
            for (int x = neighbour.left(); x <= neighbour.right(); ++x)
                inked += image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_EQ(inked, 0) << name;
    }
}

TEST(FjdRender, TheLegendGoesUnderTheTableWhereTwoColoursHaveANameUnlessTold)
{
    const QString sample = QStringLiteral(FJ_BUILT_SAMPLE);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("t.png"));
    struct Case {
        QStringList options;
        bool legend;
    };
    // The sample table must get its legend without being asked, and lose it when told.
    for (const Case &c : {Case{{}, true}, Case{{QStringLiteral("--no-legend")}, false}}) {
        ASSERT_EQ(RunFjdHere(QStringList{QStringLiteral("render"), sample, QStringLiteral("-o"), png} + c.options).status, 0);
        // The legend is recognised by the height alone: with it the picture is taller than the
        // table, without it the picture is not.
        const int height = QImage(png).height();
        EXPECT_EQ(height > TableSize().height(), c.legend) << height;
    }
    // The two options contradict each other. The command line is refused as wrong instead of
    // letting the later option win.
    const test::FjdRun both = RunFjdHere({QStringLiteral("render"), sample, QStringLiteral("-o"), png,
                                          QStringLiteral("--legend"), QStringLiteral("--no-legend")});
    EXPECT_EQ(both.status, 2);
}

TEST(FjdSample, WritesTheSameTableTheBuildPutsBesideTheViewer)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("DEFAULT.FJD"));
    const test::FjdRun run = RunFjdHere({QStringLiteral("sample"), QStringLiteral("-o"), out,
                                         QStringLiteral("--data"), QStringLiteral(FJ_BODR_DIR),
                                         QStringLiteral("--densities"), QStringLiteral(FJ_DENSITIES)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The comparison is byte for byte, so the generator must give the same file each time it gets
    // the same data; a time stamp, for instance, would break this.
    EXPECT_EQ(test::ReadFile(out), test::ReadFile(QStringLiteral(FJ_BUILT_SAMPLE)));
    // The data folder does not exist. This is a failure of the work and not of the command line,
    // so the status is 1, and the message has to name the file that was looked for.
    const test::FjdRun missing = RunFjdHere({QStringLiteral("sample"), QStringLiteral("-o"), out,
                                             QStringLiteral("--data"), folder.filePath(QStringLiteral("none"))});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("elements.xml"))) << missing.err.toStdString();

    const QString german = folder.filePath(QStringLiteral("DEFAULT.de.FJD"));
    const test::FjdRun translated = RunFjdHere({QStringLiteral("sample"), QStringLiteral("--language"), QStringLiteral("de"),
                                                QStringLiteral("-o"), german, QStringLiteral("--data"), QStringLiteral(FJ_BODR_DIR),
                                                QStringLiteral("--densities"), QStringLiteral(FJ_DENSITIES)});
    ASSERT_EQ(translated.status, 0) << translated.err.toStdString();
    // The German table lies in the same folder as the default one, so its path is derived from
    // that of the built sample.
    EXPECT_EQ(test::ReadFile(german),
              test::ReadFile(QFileInfo(QStringLiteral(FJ_BUILT_SAMPLE)).dir().filePath(QStringLiteral("DEFAULT.de.FJD"))));
    // An unknown language is a wrong command line, and nothing is written.
    const QString klingon = folder.filePath(QStringLiteral("DEFAULT.tlh.FJD"));
    const test::FjdRun unknown = RunFjdHere({QStringLiteral("sample"), QStringLiteral("--language"), QStringLiteral("tlh"),
                                             QStringLiteral("-o"), klingon, QStringLiteral("--data"), QStringLiteral(FJ_BODR_DIR)});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("'tlh'"))) << unknown.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(klingon));
}

TEST(FjdProgram, RendersWithoutADisplayAndReportsByExitStatus)
{
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: with it set, the test could pass because of the caller's
    // environment and not because fjd itself manages without a display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromUtf8(name));
    // Runs the program as a process of its own and returns its exit status and standard error.
    // waitForFinished() also returns false when the program could not be started, so a missing
    // program fails here.
    const auto run = [&](const QStringList &arguments) {
        QProcess fjd;
        fjd.setProcessEnvironment(environment);
        fjd.start(QStringLiteral(FJ_FJD_PROGRAM), arguments);
        EXPECT_TRUE(fjd.waitForFinished(30000));
        return std::pair(fjd.exitCode(), QString::fromUtf8(fjd.readAllStandardError()));
    };
    const QString png = folder.filePath(QStringLiteral("s.png"));
    // The sample gets a legend by default; --no-legend keeps the picture at the table's own size,
    // which is checked below.
    const auto [status, errors] = run({QStringLiteral("render"), QStringLiteral(FJ_BUILT_SAMPLE), QStringLiteral("-o"), png,
                                       QStringLiteral("--no-legend")});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(593, 337));
    // The three statuses in turn: 0 for a good table, 1 for a file that is not a table (the
    // picture just drawn), 2 for a command line without a file.
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral(FJ_BUILT_SAMPLE)}).first, 0);
    EXPECT_EQ(run({QStringLiteral("check"), png}).first, 1);
    EXPECT_EQ(run({QStringLiteral("check")}).first, 2);
}

// What fjd makes for people to read speaks the language --language names, else the
// desktop's; fjd's own messages stay English.
TEST(FjdProgram, PicturesAndPagesSpeakTheLanguageAskedForElseTheDesktops)
{
    QTemporaryDir folder;
    ElementDocument document;
    document.header.authorName = QStringLiteral("Ada");
    document.header.dateText = QStringLiteral("1869");
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(document));
    const QString svg = folder.filePath(QStringLiteral("t.svg"));
    // The four language variables are removed first, so that the language of the machine running
    // the test has no influence; each case then adds its own settings.
    const auto run = [&](const QStringList &settings, const QStringList &arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromUtf8(name));
        // Splits at the first "=": LANG=de_DE.UTF-8 gives the name LANG and the value de_DE.UTF-8.
        // A further "=" would stay in the value.
        for (const QString &setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess fjd;
        fjd.setProcessEnvironment(environment);
        fjd.start(QStringLiteral(FJ_FJD_PROGRAM), arguments);
        EXPECT_TRUE(fjd.waitForFinished(30000));
        // The page comes on standard output and the refusal on standard error, so the two are
        // joined. Standard output goes first, and the startsWith() check of the refusal therefore
        // also requires that nothing was printed there.
        return std::pair(fjd.exitCode(), QString::fromUtf8(fjd.readAllStandardOutput() + fjd.readAllStandardError()));
    };
    const QStringList render{QStringLiteral("render"), table, QStringLiteral("-o"), svg};
    struct Case {
        QStringList settings, options;
        const char *byLine;
    };
    // The rows show which setting wins: LC_ALL goes before LANG, so C brings back English on a
    // German desktop, and --language goes before the desktop's setting. With no setting at all the
    // text is English.
    const Case cases[] = {
        {{}, {}, "Made by Ada on 1869"},
        {{QStringLiteral("LANG=de_DE.UTF-8")}, {}, "Erstellt von Ada am 1869"},
        {{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=C")}, {}, "Made by Ada on 1869"},
        {{QStringLiteral("LANG=de_DE.UTF-8")}, {QStringLiteral("--language"), QStringLiteral("en")}, "Made by Ada on 1869"},
        {{}, {QStringLiteral("--language"), QStringLiteral("fr")}, "Créé par Ada le 1869"},
    };
    for (const Case &c : cases) {
        const auto [status, output] = run(c.settings, render + c.options);
        const std::string row = (c.settings + c.options).join(u' ').toStdString();
        // All cases write the same file, so the test has to stop here; otherwise the picture of
        // the case before could be read as this one's.
        ASSERT_EQ(status, 0) << row << ": " << output.toStdString();
        // The tags are part of the search, so the by-line must match from its first to its last
        // character. The file is decoded first because the French text has letters outside ASCII.
        EXPECT_TRUE(QString::fromUtf8(test::ReadFile(svg)).contains(QStringLiteral("<desc>%1</desc>").arg(QString::fromUtf8(c.byLine))))
            << row;
    }
    // The web page too; a language without a catalogue is refused in English.
    const auto [status, page] = run({QStringLiteral("LANG=de_DE.UTF-8")}, {QStringLiteral("export"), QStringLiteral("--html"), table});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"de\">")));
    const auto [refused, message] = run({QStringLiteral("LANG=de_DE.UTF-8")}, render + QStringList{QStringLiteral("--language"), QStringLiteral("xx")});
    EXPECT_EQ(refused, 2);
    // Just the start of the list is compared, which leaves room for further languages after the
    // first two.
    EXPECT_TRUE(message.startsWith(QStringLiteral("fjd render: --language takes en, de, "))) << message.toStdString();
}

}  // namespace
}  // namespace fj
