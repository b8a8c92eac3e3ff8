// fjd render draws the table as the viewer shows it; fjd sample is the build's
// generator; the installed program runs without a display.

#include "fjd_fixtures.h"

#include "cell_layout.h"
#include "element_file.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace fj {
namespace {

using test::RunFjdHere;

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
    for (const double scale : {1.0, 2.0}) {
        const QString png = folder.filePath(QStringLiteral("t.png"));
        const test::FjdRun run = RunFjdHere({QStringLiteral("render"), table, QStringLiteral("-o"), png,
                                             QStringLiteral("--scale"), QString::number(scale)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage image(png);
        ASSERT_EQ(image.size(), QSize(593, 337) * scale);
        const QPoint inside(3, 3);  // inside the border, away from the caption
        EXPECT_EQ(PixelAt(image, CellPlaces[64].pixels().topLeft() + inside, scale), QColor(255, 0, 0));
        EXPECT_EQ(PixelAt(image, CellPlaces[65].pixels().topLeft() + inside, scale), QColor(192, 192, 192));
        EXPECT_EQ(PixelAt(image, CellPlaces[64].pixels().topLeft(), scale), QColor(0, 0, 0));  // the border
    }
    for (const char *name : {"t.svg", "t.pdf"}) {
        const QString out = folder.filePath(QString::fromUtf8(name));
        EXPECT_EQ(RunFjdHere({QStringLiteral("render"), table, QStringLiteral("-o"), out}).status, 0) << name;
        const QByteArray head = test::ReadFile(out).left(200);
        EXPECT_TRUE(head.contains("<svg") || head.startsWith("%PDF")) << name;
    }
}

TEST(FjdRender, RefusesWhatItCannotDrawAndLeavesTheOldPicture)
{
    QTemporaryDir folder;
    const QString table = test::WriteFile(folder, QStringLiteral("t.fjd"), test::EncodedBytes(ElementDocument{}));
    const QString old = test::WriteFile(folder, QStringLiteral("old.png"), QByteArray("old picture"));
    struct Case {
        QStringList arguments;
        int status;
        const char *message;
    };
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

TEST(FjdSample, WritesTheSameTableTheBuildPutsBesideTheViewer)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("DEFAULT.FJD"));
    const test::FjdRun run = RunFjdHere({QStringLiteral("sample"), QStringLiteral("-o"), out,
                                         QStringLiteral("--data"), QStringLiteral(FJ_BODR_DIR)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(test::ReadFile(out), test::ReadFile(QStringLiteral(FJ_BUILT_SAMPLE)));
    const test::FjdRun missing = RunFjdHere({QStringLiteral("sample"), QStringLiteral("-o"), out,
                                             QStringLiteral("--data"), folder.filePath(QStringLiteral("none"))});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("elements.xml"))) << missing.err.toStdString();
}

TEST(FjdProgram, RendersWithoutADisplayAndReportsByExitStatus)
{
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromUtf8(name));
    const auto run = [&](const QStringList &arguments) {
        QProcess fjd;
        fjd.setProcessEnvironment(environment);
        fjd.start(QStringLiteral(FJ_FJD_PROGRAM), arguments);
        EXPECT_TRUE(fjd.waitForFinished(30000));
        return std::pair(fjd.exitCode(), QString::fromUtf8(fjd.readAllStandardError()));
    };
    const QString png = folder.filePath(QStringLiteral("s.png"));
    const auto [status, errors] = run({QStringLiteral("render"), QStringLiteral(FJ_BUILT_SAMPLE), QStringLiteral("-o"), png});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(593, 337));
    EXPECT_EQ(run({QStringLiteral("check"), QStringLiteral(FJ_BUILT_SAMPLE)}).first, 0);
    EXPECT_EQ(run({QStringLiteral("check"), png}).first, 1);
    EXPECT_EQ(run({QStringLiteral("check")}).first, 2);
}

}  // namespace
}  // namespace fj
