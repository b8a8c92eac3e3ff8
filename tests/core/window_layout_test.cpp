// Fitting a program's windows under window-manager frames, and the choice of window
// system, both plain logic.

#include "dialog_place.h"
#include "platform_choice.h"
#include "window_layout.h"

#include <gtest/gtest.h>

namespace fj {
namespace {

const QRect Screen(0, 0, 1280, 1024);

// The editor's four client areas and the viewer's three, in pixels.
const QRect EditorTable(314, 25, 593, 337);
const QRect EditorToolBox(184, 39, 104, 305);
const QRect EditorDescription(139, 421, 366, 277);
const QRect EditorProperties(521, 393, 416, 339);
const QRect ViewerTable(215, 55, 593, 337);
const QRect ViewerDescription(285, 430, 439, 275);
const QRect ViewerAbout(335, 117, 326, 179);

QList<FramedWindow> Framed(const QList<QRect> &clients, const QMargins &frame)
{
    QList<FramedWindow> windows;
    for (const QRect &client : clients)
        windows.append({client, frame});
    return windows;
}

QList<QPoint> TopLefts(const QList<QRect> &clients)
{
    QList<QPoint> points;
    for (const QRect &client : clients)
        points.append(client.topLeft());
    return points;
}

// No frame covers another window's frame, except where the program put one window
// over another on purpose.
void ExpectNoFrameCovers(const QList<FramedWindow> &windows, const QList<QPoint> &placed)
{
    for (qsizetype a = 0; a < windows.size(); ++a)
        for (qsizetype b = a + 1; b < windows.size(); ++b) {
            if (windows[a].client.intersects(windows[b].client))
                continue;
            const QRect first = QRect(placed[a], windows[a].client.size()).marginsAdded(windows[a].frame);
            const QRect second = QRect(placed[b], windows[b].client.size()).marginsAdded(windows[b].frame);
            EXPECT_FALSE(first.intersects(second)) << "windows " << a << " and " << b;
        }
}

TEST(FitUnderFrames, WithoutFramesEveryPlaceStays)
{
    const QList<QRect> editor{EditorTable, EditorToolBox, EditorDescription, EditorProperties};
    EXPECT_EQ(FitUnderFrames(Framed(editor, {}), Screen), TopLefts(editor));
    const QList<QRect> viewer{ViewerTable, ViewerDescription, ViewerAbout};
    EXPECT_EQ(FitUnderFrames(Framed(viewer, {}), Screen), TopLefts(viewer));
}

TEST(FitUnderFrames, TallTitleBarsMoveOnlyWhatTheyMust)
{
    // A 37-pixel title bar and one-pixel borders, as a current desktop draws them.
    const QMargins frame(1, 37, 1, 1);
    const QList<QRect> editor{EditorTable, EditorToolBox, EditorDescription, EditorProperties};
    const QList<FramedWindow> windows = Framed(editor, frame);
    const QList<QPoint> placed = FitUnderFrames(windows, Screen);
    ExpectNoFrameCovers(windows, placed);
    // The table's title bar comes down onto the screen; the properties window goes
    // under the table's frame; the toolbox and the description window stay.
    EXPECT_EQ(placed[0], QPoint(314, 37));
    EXPECT_EQ(placed[1], EditorToolBox.topLeft());
    EXPECT_EQ(placed[2], EditorDescription.topLeft());
    EXPECT_EQ(placed[3], QPoint(521, 37 + 337 + 1 + 37));
}

TEST(FitUnderFrames, AWindowInFrontFollowsTheOneBehindIt)
{
    // The viewer's table has a menu bar of 19 pixels above its cells.
    QList<FramedWindow> windows{{ViewerTable, QMargins(1, 37 + 19, 1, 1)},
                                {ViewerDescription, QMargins(1, 37, 1, 1)},
                                {ViewerAbout, QMargins(1, 37, 1, 1)}};
    const QList<QPoint> placed = FitUnderFrames(windows, Screen);
    ExpectNoFrameCovers(windows, placed);
    EXPECT_EQ(placed[0], QPoint(215, 56));
    EXPECT_EQ(placed[1], QPoint(285, 56 + 337 + 1 + 37));
    EXPECT_EQ(placed[2], ViewerAbout.topLeft() + QPoint(0, 1));  // as far into the table as before
}

TEST(FitUnderFrames, AWindowBesideAnotherMovesRight)
{
    const QList<FramedWindow> windows{{QRect(0, 50, 100, 100), QMargins(10, 30, 10, 10)},
                                      {QRect(105, 60, 100, 100), QMargins(10, 30, 10, 10)}};
    const QList<QPoint> placed = FitUnderFrames(windows, Screen);
    EXPECT_EQ(placed[0], QPoint(10, 50));
    EXPECT_EQ(placed[1], QPoint(10 + 100 + 10 + 10, 60));
}

// X11 first where a Wayland session offers it, and Wayland next: the choice cannot
// tell whether DISPLAY names a live X server, so Qt tries one after the other.
TEST(ChoosePlatform, X11ThenWaylandWhenAWaylandSessionOffersBoth)
{
    struct Case {
        const char *name;
        QStringList variables;
        QString platform;
    };
    const Case cases[] = {
        {"Wayland with XWayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, "xcb;wayland"},
        {"a stale DISPLAY", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:99"}, "xcb;wayland"},
        {"session type only", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}, "xcb;wayland"},
        {"the user's choice stands", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, ""},
        {"Wayland only", {"WAYLAND_DISPLAY=wayland-0"}, ""},
        {"X11 only", {"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}, ""},
        {"an empty choice is no choice", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM="}, "xcb;wayland"},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment;
        for (const QString &variable : c.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        EXPECT_EQ(ChoosePlatform(environment), c.platform) << c.name;
    }
}

TEST(PlatformArguments, PutsThePlatformAfterTheProgramName)
{
    char program[] = "lumeta";
    char file[] = "tables/halogens.fjd";
    char *argv[] = {program, file, nullptr};
    PlatformArguments chosen(2, argv, QStringLiteral("xcb"));
    ASSERT_EQ(chosen.argc(), 4);
    EXPECT_STREQ(chosen.argv()[1], "-platform");
    EXPECT_STREQ(chosen.argv()[2], "xcb");
    EXPECT_STREQ(chosen.argv()[3], "tables/halogens.fjd");
    EXPECT_EQ(chosen.argv()[4], nullptr);

    PlatformArguments unchanged(2, argv, QString());
    ASSERT_EQ(unchanged.argc(), 2);
    EXPECT_STREQ(unchanged.argv()[1], "tables/halogens.fjd");
}

TEST(DialogPlace, CentredOverTheOwnerAndInsideTheArea)
{
    const QRect area(0, 32, 1920, 1048);
    // Centred over the asking window.
    EXPECT_EQ(DialogPlace(QRect(100, 100, 600, 400), QSize(400, 200), area), QRect(200, 200, 400, 200));
    // An owner near the corner: moved in from the edges it would pass.
    EXPECT_EQ(DialogPlace(QRect(0, 32, 200, 100), QSize(760, 480), area), QRect(0, 32, 760, 480));
    EXPECT_EQ(DialogPlace(QRect(1800, 1000, 120, 80), QSize(760, 480), area), QRect(1160, 600, 760, 480));
    // No owner: the middle of the area; never larger than the area.
    EXPECT_EQ(DialogPlace(QRect(), QSize(760, 480), area), QRect(580, 316, 760, 480));
    EXPECT_EQ(DialogPlace(QRect(), QSize(3000, 2000), area), area);
}

}  // namespace
}  // namespace fj
