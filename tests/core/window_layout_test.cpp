// Fitting a program's windows under window-manager frames, which frame readings to
// believe, and the choice of window system, all plain logic.

#include "companion_place.h"
#include "dialog_place.h"
#include "instance_slot.h"
#include "platform_choice.h"
#include "window_frame.h"
#include "window_layout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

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

// The editor on a 1920x1080 screen with a 48-pixel panel at the bottom, under a window
// manager whose frames have a 44-pixel title bar and 6-pixel borders, at the desktop
// scales 1, 1.5 and 2: the program sees the screen, panel and frames divided by the
// scale. Where the places fit, they stay as FitUnderFrames puts them; where not, no
// frame meets another or leaves the available area, and the table shrinks only as
// far as the others need.
TEST(PlaceInArea, EditorAtEachDesktopScale)
{
    struct Case {
        const char *name;
        QRect area;
        QMargins frame;
        double tableScale;
        bool classic;
    };
    const Case cases[] = {
        {"scale 1", QRect(0, 0, 1920, 1032), QMargins(6, 44, 6, 6), 1, true},
        {"scale 1, no window manager", QRect(0, 0, 1920, 1032), QMargins(), 1, true},
        {"scale 1.5", QRect(0, 0, 1280, 688), QMargins(4, 29, 4, 4), 1, false},
        {"scale 2", QRect(0, 0, 960, 516), QMargins(3, 22, 3, 3), 0.55, false},
        {"scale 2, thin frames", QRect(0, 0, 960, 516), QMargins(1, 16, 1, 1), 0.6, false},
    };
    const auto tableAt = [](double scale) {
        return QSize(int(std::lround(593 * scale)), int(std::lround(337 * scale)));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<FramedWindow> windows =
            Framed({EditorTable, EditorToolBox, EditorDescription, EditorProperties}, c.frame);
        const Arrangement placed = PlaceInArea(windows, 0, tableAt, c.area);
        EXPECT_EQ(placed.mainScale, c.tableScale);
        if (c.classic) {
            EXPECT_EQ(placed.clients, FitUnderFrames(windows, c.area));
        }
        QList<FramedWindow> shown = windows;
        shown[0].client.setSize(tableAt(placed.mainScale));
        QList<QRect> frames;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            frames.append(QRect(placed.clients[i], shown[i].client.size()).marginsAdded(c.frame));
            EXPECT_TRUE(c.area.contains(frames.last())) << "window " << i << " leaves the area";
        }
        ExpectNoFrameCovers(shown, placed.clients);
    }
}

// The viewer on the same screens: its description window goes beside the table,
// growing smaller where the room is short, never over the table or its title bar.
TEST(PlaceCompanion, ViewerAtEachDesktopScale)
{
    struct Case {
        const char *name;
        QRect area;
        QMargins frame;
        double scale;  // the description window's
    };
    const Case cases[] = {
        {"scale 1", QRect(0, 0, 1920, 1032), QMargins(6, 44, 6, 6), 1},
        {"scale 1.5", QRect(0, 0, 1280, 688), QMargins(4, 29, 4, 4), 1},
        {"scale 2", QRect(0, 0, 960, 516), QMargins(3, 22, 3, 3), 0.8},
    };
    const QMargins menuBar(0, 19, 0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CompanionRequest request;
        request.content = ViewerTable;
        request.mainFrame = ViewerTable.marginsAdded(c.frame + menuBar);
        // The table window comes back inside the area, as the viewer puts it.
        const QPoint in(std::max(0, c.area.left() - request.mainFrame.left()),
                        std::max(0, c.area.top() - request.mainFrame.top()));
        request.mainFrame.translate(in);
        request.content.translate(in);
        request.occupied = {request.content};
        request.client = ViewerDescription.size();
        request.frame = c.frame;
        request.start = ViewerDescription.topLeft();
        request.workArea = c.area;
        const CompanionPlace place = PlaceCompanion(request);
        EXPECT_EQ(place.scale, c.scale);
        const QRect frame = place.client.marginsAdded(c.frame);
        EXPECT_TRUE(c.area.contains(frame));
        EXPECT_TRUE(c.area.contains(request.mainFrame.translated(place.mainShift)));
        EXPECT_FALSE(frame.intersects(request.mainFrame.translated(place.mainShift)));
    }
}

// The readings of the viewer's description window as KWin shows it, hides it and shows
// it again (6-pixel borders, a 44-pixel title bar), as seen in a trace: while KWin
// frames the window again it has no frame extents, and Qt holds the reading it took
// then over the next exposures, after the extents are back. The frame held never
// changes once known.
TEST(FrameAfter, AWindowShownAgainKeepsItsFrame)
{
    const QMargins oxygen(6, 44, 6, 6);
    struct Step {
        const char *what;
        FrameReading reading;
        std::optional<QMargins> held;
    };
    const Step steps[] = {
        {"first shown, not framed yet", {{}, true, std::nullopt}, std::nullopt},
        {"framed", {oxygen, true, oxygen}, oxygen},
        {"shown again, no frame for a parent", {{0, 0, -438, -274}, true, std::nullopt}, oxygen},
        {"framed again", {oxygen, true, oxygen}, oxygen},
        {"shown again, at its new frame's corner", {{0, 0, 12, 50}, true, std::nullopt}, oxygen},
        {"framed again, Qt's reading not", {{0, 0, 12, 50}, true, oxygen}, oxygen},
        {"the same on the next exposure", {{0, 0, 12, 50}, true, oxygen}, oxygen},
        {"both agree again", {oxygen, true, oxygen}, oxygen},
    };
    std::optional<QMargins> held;
    for (const Step &step : steps) {
        held = FrameAfter(held, step.reading);
        EXPECT_EQ(held, step.held) << step.what;
    }
}

TEST(FrameAfter, WhichReadingToBelieve)
{
    const QMargins frame(6, 44, 6, 6);
    const QMargins other(4, 30, 4, 4);
    struct Case {
        const char *name;
        std::optional<QMargins> known;
        FrameReading reading;
        std::optional<QMargins> held;
    };
    const Case cases[] = {
        // A window manager that keeps frame extents: they alone count.
        {"the extents over Qt's reading", frame, {{0, 0, 12, 50}, true, other}, other},
        {"no extents: not framed yet", std::nullopt, {frame, true, std::nullopt}, std::nullopt},
        {"unframed extents never replace a frame", frame, {frame, true, QMargins()}, frame},
        // One that keeps none, or no window manager: Qt's reading, where it is one.
        {"a new frame", frame, {other, false, std::nullopt}, other},
        {"a side below zero", frame, {{0, 0, -10, 4}, false, std::nullopt}, frame},
        {"unframed while framed before", frame, {{}, false, std::nullopt}, frame},
        {"unframed from the start", std::nullopt, {{}, false, std::nullopt}, QMargins()},
        // A pixel wider on each side at a fractional scale, where there is a frame.
        {"scale 1.5", std::nullopt, {frame, true, frame, 1.5}, QMargins(7, 45, 7, 7)},
        {"scale 2", std::nullopt, {frame, true, frame, 2}, frame},
        {"unframed at scale 1.5", std::nullopt, {{}, false, std::nullopt, 1.5}, QMargins()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FrameAfter(c.known, c.reading), c.held) << c.name;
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

TEST(CascadeShift, EachSlotMovesOneTitleBarAndWrapsInsideTheArea)
{
    const QMargins frame(1, 30, 1, 1);
    const QList<FramedWindow> editor = Framed({EditorTable, EditorToolBox, EditorDescription, EditorProperties}, frame);
    // The editor's windows end at x 937, y 732 framed: on 1280x1024 the room below
    // (291) allows 291 / 30 + 1 = 10 places before the slots wrap.
    QRect bounds;
    for (const FramedWindow &window : editor)
        bounds |= window.client.marginsAdded(window.frame);
    const struct {
        int slot;
        QRect area;
        QPoint shift;
    } cases[] = {
        {0, Screen, {0, 0}},                         // the first instance: its places as ever
        {1, Screen, {30, 30}},                       // the second: one title bar right and down
        {3, Screen, {90, 90}},
        {9, Screen, {270, 270}},                     // the last that fits
        {10, Screen, {0, 0}},                        // wraps to the places
        {12, Screen, {60, 60}},
        {1, QRect(0, 0, 1280, 734), {0, 0}},         // no room at all: nothing moves
        {1, QRect(0, 0, 1280, 762), {0, 0}},         // a pixel short of one title bar
        {1, QRect(0, 0, 1280, 763), {30, 30}},
        {2, QRect(0, 0, 1280, 763), {0, 0}},
        {1, QRect(0, 0, 967, 1024), {0, 0}},         // no room to the right either
    };
    for (const auto &c : cases) {
        const QPoint shift = CascadeShift(c.slot, 30, editor, c.area);
        EXPECT_EQ(shift, c.shift) << "slot " << c.slot << " area height " << c.area.height();
        EXPECT_LE(bounds.translated(shift).bottom(), std::max(c.area.bottom(), bounds.bottom())) << "slot " << c.slot;
        EXPECT_LE(bounds.translated(shift).right(), std::max(c.area.right(), bounds.right())) << "slot " << c.slot;
    }
}

TEST(InstanceSlot, TheSecondHolderTakesTheNextSlotAndAFreedSlotIsTakenAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
        InstanceSlot first = InstanceSlot::take(dir.path(), QStringLiteral("forjeta"));
        InstanceSlot second = InstanceSlot::take(dir.path(), QStringLiteral("forjeta"));
        InstanceSlot other = InstanceSlot::take(dir.path(), QStringLiteral("lumeta"));  // its own slots
        EXPECT_TRUE(first.held());
        EXPECT_TRUE(second.held());
        EXPECT_EQ(first.slot(), 0);
        EXPECT_EQ(second.slot(), 1);
        EXPECT_EQ(other.slot(), 0);
        first = InstanceSlot();  // the first instance ends: its slot is free again
        EXPECT_EQ(InstanceSlot::take(dir.path(), QStringLiteral("forjeta")).slot(), 0);
        EXPECT_EQ(InstanceSlot::take(dir.path(), QStringLiteral("forjeta")).slot(), 0);
        InstanceSlot third = InstanceSlot::take(dir.path(), QStringLiteral("forjeta"));
        InstanceSlot fourth = InstanceSlot::take(dir.path(), QStringLiteral("forjeta"));
        EXPECT_EQ(third.slot(), 0);
        EXPECT_EQ(fourth.slot(), 2);
    }
    // A link under a slot's name is not followed, and the slot is passed over.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("forjeta-window-slot-0.lock"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), dir.filePath(QStringLiteral("forjeta-window-slot-0.lock"))));
    EXPECT_EQ(InstanceSlot::take(dir.path(), QStringLiteral("forjeta")).slot(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("elsewhere"))));
    // No runtime folder, or one that others may write into: slot 0, nothing held or written.
    EXPECT_FALSE(InstanceSlot::take(QString(), QStringLiteral("forjeta")).held());
    QTemporaryDir open;
    ASSERT_TRUE(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther
                                                       | QFile::ReadOther | QFile::ExeOther));
    const InstanceSlot shared = InstanceSlot::take(open.path(), QStringLiteral("forjeta"));
    EXPECT_FALSE(shared.held());
    EXPECT_EQ(shared.slot(), 0);
    EXPECT_TRUE(QDir(open.path()).isEmpty());
}

}  // namespace
}  // namespace fj
