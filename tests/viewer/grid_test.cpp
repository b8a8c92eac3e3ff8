// The table window both programs share, the screen check and the Qt desktop's filter.

#include "cell_grid.h"
#include "cell_layout.h"
#include "editor_app.h"
#include "presentation_window.h"
#include "program_icon.h"
#include "print_plugin.h"
#include "qt_desktop.h"
#include "scripted_desktop.h"
#include "screen_check.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QFile>
#include <QImage>
#include <QPluginLoader>
#include <QPainter>
#include <QRegularExpression>
#include <QLabel>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace fj;

// The tests run without a person or a real dialog: windows are built from a setup, driven with
// made-up mouse and key events, and watched through their signals. ScriptedDesktop stands in for
// the desktop where messages and programs are involved.
class GridTest : public QObject {
    Q_OBJECT
private slots:
    void cellGeometry_data();
    void cellGeometry();
    void windowLayout();
    void refreshHidesOnlyInViewer_data();
    void refreshHidesOnlyInViewer();
    void refreshCopiesLook();
    void hoverReportsOnlyUsableCells();
    void clickReportsCell();
    void surfacesBrowseAlike_data();
    void surfacesBrowseAlike();
    void screenCheck_data();
    void screenCheck();
    void screenWarningText();
    void displaySettingsLookup_data();
    void displaySettingsLookup();
    void qtFileFilter();
    void printModuleOpensOnlyWhenFound();
    void printMarginsReachNoLessThanThePrinter();
    void iconComesAfterFirstPaint();
    void snowflakeIsTheInstalledIcon();
};

// The grid counts from right to left, 18 cells to a row, with steps of 480 twips across and 360
// down. Cell 100 has 99 cells before it, five full rows and nine more: row 6, ninth from the left,
// so x = 120 + 8 * 480 and y = 600 + 5 * 360 = 2400. The strip above, 199 to 216, counts from left
// to right.
void GridTest::cellGeometry_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("cell 1, top right of the grid") << 1 << QRect(8280, 600, 495, 375);
    QTest::newRow("cell 18, row 1 on the left") << 18 << QRect(120, 600, 495, 375);
    QTest::newRow("cell 19, row 2 on the right") << 19 << QRect(8280, 960, 495, 375);
    QTest::newRow("cell 100, row 6") << 100 << QRect(120 + 8 * 480, 2400, 495, 375);
    QTest::newRow("cell 198, bottom left") << 198 << QRect(120, 4200, 495, 375);
    QTest::newRow("cell 199, strip on the left") << 199 << QRect(120, 120, 495, 255);
    QTest::newRow("cell 216, strip on the right") << 216 << QRect(8280, 120, 495, 255);
}

void GridTest::cellGeometry()
{
    QFETCH(int, cell);
    QFETCH(QRect, twips);
    TableWindow window(ViewerTableSetup());
    GridCell *label = window.cell(cell);
    QCOMPARE(label->objectName(), QStringLiteral("Elements(%1)").arg(cell));
    // Looking the name up from the client area must give the same object, which shows that the
    // cell lives below that widget and can be found by its name.
    QCOMPARE(window.clientArea()->findChild<GridCell *>(label->objectName()), label);
    QCOMPARE(label->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Cells up to 198 belong to the grid and the rest to the strip. Comparing with the flag checks
    // both ways: the grid must use this font and the strip must not.
    const bool mainGrid = cell <= 198;
    QCOMPARE(CellFont(cell).family() == QStringLiteral("Liberation Serif"), mainGrid);
    if (mainGrid)
        QCOMPARE(CellFont(cell).pointSize(), 12);
}

void GridTest::windowLayout()
{
    // Both programs go through the same checks, and only the title is expected to differ.
    for (const TableSetup &setup : {ViewerTableSetup(), EditorTableSetup()}) {
        const TableVariant variant = setup.variant;
        TableWindow window(setup);
        QCOMPARE(window.objectName(), QStringLiteral("frmTable"));
        QCOMPARE(window.windowTitle(), variant == TableVariant::Viewer
                                           ? QStringLiteral("Lumora - Periodic Table of Elements")
                                           : QStringLiteral("Forjan - Periodic Table of Elements"));
        // The numbers fit together with a margin of 8 pixels: the quick-info line ends at 8 + 577
        // = 585 across and 312 + 17 = 329 down, which leaves 8 on the right and 8 at the bottom.
        QCOMPARE(window.clientArea()->size(), QSize(593, 337));
        QCOMPARE(window.quickInfoLabel()->objectName(), QStringLiteral("lblQuickInfo"));
        QCOMPARE(window.quickInfoLabel()->geometry(), QRect(8, 312, 577, 17));
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // No two cells share a place, and neighbours overlap by exactly one pixel.
        QCOMPARE(window.cell(2)->geometry().right(), window.cell(1)->geometry().left());
        // QRect::bottom() is the last row inside the rectangle, not the one after it. At 15 twips
        // to a pixel, cell 1 starts at 40 and is 25 high, so its bottom is 64, which is where cell
        // 19 starts (960 / 15).
        QCOMPARE(window.cell(1)->geometry().bottom(), window.cell(19)->geometry().top());
        // Before the first refresh every cell is blank on the window's grey.
        QCOMPARE(window.cell(42)->text(), QString());
        QCOMPARE(window.cellBackColor(42), QColor(192, 192, 192));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken after the window is exposed, when its size has settled, so that the comparison
        // below measures the resize and nothing else.
        const QSize before = window.size();
        window.resize(before + QSize(100, 100));
        QCOMPARE(window.size(), before);  // fixed size
    }
}

// Exactly -1 hides a cell, and only in the viewer. The rows with 1 and -2 guard against testing
// for any value other than zero, and the editor's rows against hiding cells that its user still
// has to edit.
void GridTest::refreshHidesOnlyInViewer_data()
{
    // The variant travels as an int and is turned back into the enumeration in the test.
    QTest::addColumn<int>("variant");
    QTest::addColumn<qint16>("hidden");
    QTest::addColumn<bool>("shown");
    const auto viewer = int(TableVariant::Viewer);
    const auto editor = int(TableVariant::Editor);
    QTest::newRow("viewer, hidden -1") << viewer << qint16(-1) << false;
    QTest::newRow("viewer, hidden 0") << viewer << qint16(0) << true;
    QTest::newRow("viewer, hidden 1") << viewer << qint16(1) << true;
    QTest::newRow("viewer, hidden -2") << viewer << qint16(-2) << true;
    QTest::newRow("editor, hidden -1") << editor << qint16(-1) << true;
    QTest::newRow("editor, hidden 1") << editor << qint16(1) << true;
}

void GridTest::refreshHidesOnlyInViewer()
{
    QFETCH(int, variant);
    QFETCH(qint16, hidden);
    QFETCH(bool, shown);
    TableWindow window(static_cast<TableVariant>(variant) == TableVariant::Viewer ? ViewerTableSetup()
                                                                                  : EditorTableSetup());
    ElementDocument document;
    // Only cell 77 is changed. The window itself is not shown in this test, so the check asks for
    // the cell's own state and not for what is on the screen.
    document.record(77).hidden = hidden;
    RefreshCells(window, document);
    QCOMPARE(window.cell(77)->isShown(), shown);
    // A later load that shows the cell again brings it back.
    document.record(77).hidden = 0;
    RefreshCells(window, document);
    QVERIFY(window.cell(77)->isShown());
}

void GridTest::refreshCopiesLook()
{
    TableWindow window(EditorTableSetup());
    ElementDocument document;
    // The symbol looks like markup on purpose: it must come back as typed, tags included.
    document.record(3).symbol = QStringLiteral("<b>Li</b>");
    document.record(3).backColor = 0x00332211;        // blue 33, green 22, red 11
    document.record(3).foreColor = qint32(0x7F0000FF);  // top byte ignored: pure red
    RefreshCells(window, document);
    QCOMPARE(window.cell(3)->text(), QStringLiteral("<b>Li</b>"));
    QCOMPARE(window.cellBackColor(3), QColor(0x11, 0x22, 0x33));
    QCOMPARE(window.cellForeColor(3), QColor(0xFF, 0, 0));
    // A reset record draws blank on grey in the near-black 8, not the system's text colour.
    QCOMPARE(window.cellForeColor(4), QColor(8, 0, 0));
    QCOMPARE(window.cellBackColor(4), QColor(192, 192, 192));
}

void GridTest::hoverReportsOnlyUsableCells()
{
    TableWindow window(ViewerTableSetup());
    ElementDocument document;
    // The flag sits in the document until RefreshCells carries it to the window, so the refresh
    // has to come before the mouse moves.
    document.record(20).hidden = FlagYes;
    RefreshCells(window, document);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy hovered(&window, &TableWindow::cellHovered);

    QTest::mouseMove(window.clientArea(), window.cell(20)->geometry().center());  // hidden cell's place
    // Five and nine pixels into the cell, both points are clear of the one-pixel border it shares
    // with its neighbours.
    const QPoint cell21 = window.cell(21)->geometry().topLeft();
    QTest::mouseMove(window.clientArea(), cell21 + QPoint(5, 5));
    QTest::mouseMove(window.clientArea(), cell21 + QPoint(9, 9));
    // The loop below passes on an empty list, so first there must be a signal at all. How many
    // come is left open, but a report of 20 or of any other cell fails.
    QVERIFY(!hovered.isEmpty());
    for (const QList<QVariant> &signal : hovered)
        QCOMPARE(signal.at(0).toInt(), 21);

    // Between the cells, and over the quick-info line, nothing is reported.
    hovered.clear();
    QTest::mouseMove(window.clientArea(), window.cell(1)->geometry().topRight() + QPoint(30, 0));
    QTest::mouseMove(window.clientArea(), window.quickInfoLabel()->geometry().center());
    QVERIFY(hovered.isEmpty());
}

// Four cells are touched in three gestures: a left click, a right click, and a press and release
// on different cells. One signal, for cell 6, shows that the other two report nothing.
void GridTest::clickReportsCell()
{
    TableWindow window(EditorTableSetup());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&window, &TableWindow::cellClicked);
    QWidget *grid = window.clientArea();
    QTest::mouseClick(grid, Qt::LeftButton, {}, window.cell(6)->geometry().center());
    QTest::mouseClick(grid, Qt::RightButton, {}, window.cell(7)->geometry().center());
    // Pressed on one cell and released on another is no click.
    QTest::mousePress(grid, Qt::LeftButton, {}, window.cell(8)->geometry().center());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, window.cell(9)->geometry().center());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 6);
}

namespace {

// A table with a few captions in known places: in reading order Be (row 2, column 2),
// C (row 2, column 14), Cl (row 3, column 17), Ba (row 6, column 2); cell 20 hidden.
ElementDocument BrowsingTable()
{
    ElementDocument document;
    // Turns a row and a column counted from the left into a cell number, which counts from the
    // right. Row 2, column 14 is 1 * 18 + (18 - 14) + 1 = 23; row 6, column 2 is 5 * 18 + 16 + 1 =
    // 107.
    const auto at = [](int row, int column) { return (row - 1) * CellsPerRow + (CellsPerRow - column) + 1; };
    document.record(at(2, 2)).symbol = QStringLiteral("Be");
    document.record(at(2, 14)).symbol = QStringLiteral("C");
    document.record(at(3, 17)).symbol = QStringLiteral("Cl");
    document.record(at(6, 2)).symbol = QStringLiteral("Ba");
    document.record(20).hidden = FlagYes;
    return document;
}

// Every surface that shows a table to browse, around the one grid it is built on.
struct Surface {
    std::unique_ptr<QWidget> window;
    CellGrid *grid = nullptr;
};

// Both kinds come back as a QWidget with its grid, so the test needs no knowledge of which one it
// drives. The table window is filled by RefreshCells; the presentation takes the document when it
// is made.
Surface MakeSurface(const QString &kind, const ElementDocument &document)
{
    Surface surface;
    if (kind == u"table window") {
        auto window = std::make_unique<TableWindow>(ViewerTableSetup());
        RefreshCells(*window, document);
        // The grid is read before the window is moved away, as the local pointer is null after the
        // move.
        surface.grid = window->grid();
        surface.window = std::move(window);
    } else {
        auto window = std::make_unique<PresentationWindow>(document);
        // A large size makes the cells here bigger than in the table window, so the browsing is
        // tried at a second scale.
        window->resize(1920, 1080);
        surface.grid = window->grid();
        surface.window = std::move(window);
    }
    return surface;
}

}  // namespace

void GridTest::surfacesBrowseAlike_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("table window") << u"table window"_qs;
    QTest::newRow("presentation") << u"presentation"_qs;
}

void GridTest::surfacesBrowseAlike()
{
    // The same grid under the pointer, the keys and typing, whatever its scale.
    QFETCH(QString, kind);
    const ElementDocument document = BrowsingTable();
    Surface surface = MakeSurface(kind, document);
    CellGrid *grid = surface.grid;
    surface.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface.window.get()));
    QSignalSpy hovered(grid, &CellGrid::cellHovered);
    QSignalSpy moves(grid, &CellGrid::moveRequested);
    // The grid asks for a move and leaves it to others to carry out. This connection does so, and
    // the next key then starts from the new cell.
    connect(grid, &CellGrid::moveRequested, grid, &CellGrid::setCurrentCell);

    // A shared border belongs to the later cell, drawn over it.
    const QPoint border(grid->cell(1)->geometry().left(), grid->cell(1)->geometry().center().y());
    // Shows that the point really lies in both cells: it is the left edge of cell 1 and the right
    // edge of cell 2. Without this, a report of cell 2 would say nothing about who owns the
    // border.
    QVERIFY(grid->cell(2)->geometry().contains(border));
    QTest::mouseMove(grid, border);
    QTest::mouseMove(grid, grid->cell(20)->geometry().center());  // hidden: nothing
    QVERIFY(!hovered.isEmpty());
    for (const QList<QVariant> &signal : hovered)
        QCOMPARE(signal.at(0).toInt(), 2);

    // Down adds a row, 1 + 18 = 19. Left goes to the next higher number because cells count from
    // the right; 20 is hidden, so the move ends on 21.
    grid->setCurrentCell(1);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentCell(), 19);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentCell(), 21);  // past hidden 20

    // Keys typed a moment apart make one text; after a pause a new one begins. The
    // grid takes the time each key was typed from its event.
    const auto typeAt = [grid](const QString &keys, qint64 at) {
        for (const QChar key : keys) {
            // The key code is found by the letter's distance from a, so this helper is for the
            // letters a to z.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key.toLower().unicode() - u'a'), Qt::NoModifier, key);
            // Each key is one millisecond after the one before, counted from the given time. The
            // events are sent by hand so that the test sets the times and does not have to wait
            // for a pause.
            press.setTimestamp(quint64(at++));
            QApplication::sendEvent(grid, &press);
        }
    };
    // Drops the moves made by the arrow keys, so that the four counted below come from typing
    // alone.
    moves.clear();
    // Typed at 5000 and 5001. The b finds Be, the first match in reading order, and the a narrows
    // the text to Ba.
    typeAt(QStringLiteral("ba"), 5000);
    QCOMPARE(grid->cell(grid->currentCell())->text(), QStringLiteral("Ba"));
    // The last key came at 5001, so the c follows exactly PauseMs later: a pause of just that
    // length already begins a new text. If the text went on, it would be bac and find nothing.
    typeAt(QStringLiteral("cl"), 5001 + TypeSearch::PauseMs);
    QCOMPARE(grid->cell(grid->currentCell())->text(), QStringLiteral("Cl"));
    QCOMPARE(moves.size(), 4);  // Be, Ba, C, Cl
    typeAt(QStringLiteral("a"), 5002 + 2 * TypeSearch::PauseMs - 1);  // no pause yet: "cla" finds nothing
    QCOMPARE(grid->cell(grid->currentCell())->text(), QStringLiteral("Cl"));
}

// A row without an answer expects no message. The limit of 1024x768 is held against the device's
// pixels: 1067x600 at 1.5 passes as 1600x900, while 640x360 at 2 is 1280x720 and is too low.
void GridTest::screenCheck_data()
{
    // The screen as the desktop reports it (scaled pixels) and its scale; the message
    // names the device's pixels, as the display settings show them.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("shown");
    using Answer = std::optional<MessageAnswer>;
    QTest::addColumn<Answer>("answer");  // nothing: no message expected
    QTest::addColumn<bool>("goesOn");
    const QSize hd(1920, 1080);
    QTest::newRow("1024x768 passes") << QSize(1024, 768) << 1.0 << QSize() << Answer() << true;
    QTest::newRow("1920x1080 passes") << hd << 1.0 << QSize() << Answer() << true;
    QTest::newRow("1920x1080 at 1.5 passes") << QSize(1280, 720) << 1.5 << QSize() << Answer() << true;
    QTest::newRow("1920x1080 at 2 passes") << QSize(960, 540) << 2.0 << QSize() << Answer() << true;
    QTest::newRow("1920x1080 at 1.25 passes") << QSize(1536, 864) << 1.25 << QSize() << Answer() << true;
    // The desktop reports whole scaled pixels, so multiplying back can miss the true size: 614 *
    // 1.25 is 767.5, which must still count as 768 and pass.
    QTest::newRow("1366x768 at 1.25 passes") << QSize(1093, 614) << 1.25 << QSize() << Answer() << true;
    QTest::newRow("1280x720, Yes") << QSize(1280, 720) << 1.0 << QSize(1280, 720) << Answer(MessageAnswer::Yes)
                                   << true;
    QTest::newRow("1280x720 at 2, Yes") << QSize(640, 360) << 2.0 << QSize(1280, 720)
                                        << Answer(MessageAnswer::Yes) << true;
    QTest::newRow("1600x900 at 1.5 passes") << QSize(1067, 600) << 1.5 << QSize() << Answer() << true;
    // Here 683 * 1.5 is 1024.5 and has to be shown as 1024. In the 800x600 row at the same scale,
    // 533 * 1.5 is 799.5 and has to be shown as 800.
    QTest::newRow("1024x600 at 1.5, Cancel") << QSize(683, 400) << 1.5 << QSize(1024, 600)
                                             << Answer(MessageAnswer::Cancel) << false;
    // One pixel short of the width, with the height just met: falling short in one direction is
    // enough for the warning.
    QTest::newRow("1023x768, Cancel") << QSize(1023, 768) << 1.0 << QSize(1023, 768)
                                      << Answer(MessageAnswer::Cancel) << false;
    QTest::newRow("800x600, Yes") << QSize(800, 600) << 1.0 << QSize(800, 600) << Answer(MessageAnswer::Yes) << true;
    QTest::newRow("800x600, No") << QSize(800, 600) << 1.0 << QSize(800, 600) << Answer(MessageAnswer::No) << false;
    QTest::newRow("800x600 at 1.5, No") << QSize(533, 400) << 1.5 << QSize(800, 600) << Answer(MessageAnswer::No)
                                        << false;
    QTest::newRow("800x600, Cancel") << QSize(800, 600) << 1.0 << QSize(800, 600) << Answer(MessageAnswer::Cancel)
                                     << false;
}

void GridTest::screenCheck()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QSize, shown);
    QFETCH(std::optional<MessageAnswer>, answer);
    QFETCH(bool, goesOn);
    ScriptedDesktop desktop;
    desktop.setScreenSize(screen);
    desktop.setScreenScale(scale);
    desktop.setStartProgramResult(false);  // a failed start changes nothing
    // An answer is queued just where a message is expected. One that appears in the other rows is
    // caught by the list of calls and the check for unexpected ones.
    if (answer)
        desktop.answerMessage(*answer);

    QCOMPARE(CheckScreenSize(desktop, QStringLiteral("Some Title")), goesOn);

    // The calls are compared as a list, so their order counts too: the message first, then the
    // display settings if they are started, then the end of the program.
    QList<ScriptedDesktop::Call::Kind> expected;
    if (answer)
        expected.append(ScriptedDesktop::Call::Message);
    // What is found depends on the machine that runs the test. Where no settings program is
    // installed, No is expected to end the program without starting anything.
    const std::optional<ProgramCall> settings = FindDisplaySettings();
    // An empty optional is not equal to No, so rows without an answer do not get here.
    if (answer == MessageAnswer::No && settings)
        expected.append(ScriptedDesktop::Call::StartProgram);
    if (!goesOn)
        expected.append(ScriptedDesktop::Call::EndProgram);
    QList<ScriptedDesktop::Call::Kind> kinds;
    for (const ScriptedDesktop::Call &call : desktop.calls())
        kinds.append(call.kind);
    QCOMPARE(kinds, expected);
    QCOMPARE(desktop.ended(), !goesOn);
    QVERIFY(desktop.unexpected().isEmpty());

    if (answer) {
        // Read inside this branch because the rows that pass have no message, and the list would
        // be empty.
        const MessageRequest message = desktop.messages().constFirst();
        QCOMPARE(message.title, QStringLiteral("Some Title"));
        QCOMPARE(message.icon, MessageIcon::Exclamation);
        QCOMPARE(message.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(message.defaultButton, 2);  // No: Enter at once ends the program
        QVERIFY(message.systemModal);
        QVERIFY2(message.text.contains(QStringLiteral(" of %1x%2 might").arg(shown.width()).arg(shown.height())),
                 qPrintable(message.text));
    }
    if (answer == MessageAnswer::No && settings) {
        // The message is call 0, so the started program is call 1.
        QCOMPARE(desktop.calls().at(1).program, settings->program);
        QCOMPARE(desktop.calls().at(1).arguments, settings->arguments);
    }
}

void GridTest::screenWarningText()
{
    // The whole wording is held fixed here, line ends included; screenCheck looks only at the size
    // named in it.
    QCOMPARE(ScreenSizeWarning(QSize(800, 600)),
             QStringLiteral("This program is designed to be viewed at a resolution of 1024x768 or higher. "
                            "The current resolution of 800x600 might not yield the most optimal results.\r\n\r\n"
                            "Continue?  Choosing No will launch Control Panel."));
}

// The order in which the programs are installed must not matter: arandr is listed first in two
// rows and still gives way to lxrandr and to GNOME's program. Some programs also need an argument
// to open the right page.
void GridTest::displaySettingsLookup_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("program");  // empty: none found
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing installed") << QStringList() << QString() << QStringList();
    QTest::newRow("only arandr") << QStringList{QStringLiteral("arandr")} << QStringLiteral("arandr")
                                 << QStringList();
    QTest::newRow("lxrandr before arandr")
        << QStringList{QStringLiteral("arandr"), QStringLiteral("lxrandr")} << QStringLiteral("lxrandr")
        << QStringList();
    QTest::newRow("GNOME first, with its display page")
        << QStringList{QStringLiteral("arandr"), QStringLiteral("gnome-control-center")}
        << QStringLiteral("gnome-control-center") << QStringList{QStringLiteral("display")};
    QTest::newRow("KDE, with its screen module")
        << QStringList{QStringLiteral("systemsettings"), QStringLiteral("xfce4-display-settings")}
        << QStringLiteral("systemsettings") << QStringList{QStringLiteral("kcm_kscreen")};
}

void GridTest::displaySettingsLookup()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // A folder of its own takes the place of the system's, so that programs installed on the
    // machine cannot change the result.
    QTemporaryDir folder;
    for (const QString &name : installed) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The files are empty, as the lookup has to find them and not run them. The right to
        // execute is what makes them count.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A file that is not executable does not count.
    QFile plain(folder.filePath(QStringLiteral("xfce4-display-settings")));
    // In the KDE row this name was already created as an executable and is left as it is. In the
    // other rows the plain file has to be passed over, even when nothing else is there.
    if (!plain.exists())
        QVERIFY(plain.open(QIODevice::WriteOnly));

    const std::optional<ProgramCall> found = FindDisplaySettings({folder.path()});
    // The rows that expect nothing end here, before the result is read: an empty optional has no
    // program to compare.
    if (program.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->program, folder.filePath(program));
    QCOMPARE(found->arguments, arguments);
}

void GridTest::qtFileFilter()
{
    // The name and its patterns are parted by a bar and the patterns by semicolons. Qt wants the
    // patterns in brackets with spaces between them, and two semicolons between filters.
    QCOMPARE(QtFileFilter(FjdFileFilter()), QStringLiteral("Forjan Files (*.fjd);;All Files (*)"));
    QCOMPARE(QtFileFilter(QStringLiteral("Tables|*.fjd;*.FJD")), QStringLiteral("Tables (*.fjd *.FJD)"));
}

// The flag tells a PDF from a printer. The sides are in the order left, top, right, bottom, and
// each is treated by itself.
void GridTest::printMarginsReachNoLessThanThePrinter()
{
    // A printer's own minimum stays; a PDF gets 10 mm where its minimum is less.
    QCOMPARE(PrintMargins(QMarginsF(4.2, 4.2, 4.2, 6.1), false), QMarginsF(4.2, 4.2, 4.2, 6.1));
    QCOMPARE(PrintMargins(QMarginsF(0, 0, 0, 0), true), QMarginsF(10, 10, 10, 10));
    // Of these sides 3.6 is raised to 10, while the 12 at the top is more than the least margin
    // and stays.
    QCOMPARE(PrintMargins(QMarginsF(3.6, 12, 3.6, 3.6), true), QMarginsF(10, 12, 10, 10));
}

void GridTest::printModuleOpensOnlyWhenFound()
{
    // The module the viewer is built with is a plugin of this version of the interface.
    QVERIFY(QStringLiteral(FJ_PRINT_MODULE).endsWith(u'/' + PrintModuleFile()));
    // The cast to the interface fails if the file does not load or if its plugin was built for
    // another interface, and the loader then says why.
    QPluginLoader built(QStringLiteral(FJ_PRINT_MODULE));
    QVERIFY2(qobject_cast<PrintDialogPlugin *>(built.instance()), qPrintable(built.errorString()));

    // Without its module, with a file that is no plugin, or with a plugin of another
    // version, a desktop prints nothing and says why.
    QTemporaryDir folder;
    const QString junk = folder.filePath(u"lumeta-print.so"_qs);
    QFile file(junk);
    // The file has to exist and hold something, so that this row tests a file that is no library,
    // as opposed to the row whose path leads nowhere.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library") > 0);
    file.close();
    const struct {
        QString module;
        QString named;  // what the reason names
    } cases[] = {
        {QString(), u"no print module"_qs},
        {u"/nowhere/lumeta-print.so"_qs, u"/nowhere/lumeta-print.so"_qs},
        {junk, junk},
        {QStringLiteral(FJ_OTHER_VERSION_PRINT_MODULE), u"io.github.forjeta.PrintDialog/0"_qs},
    };
    // Painting would mean that a dialog was opened after all, so the paint function fails the test
    // if it is called.
    const PrintRequest request{.title = QStringLiteral("Print"), .paintPage = [](QPainter &, const QRectF &) { QFAIL("painted"); }};
    for (const auto &row : cases) {
        const PrintAnswer answer = QtDesktop(row.module).printDialog(request);
        QCOMPARE(answer.outcome, PrintOutcome::Unavailable);
        // The reason has to name what went wrong: the path that was tried or, for a plugin of
        // another version, the interface it offers.
        QVERIFY2(answer.problem.contains(row.named), qPrintable(answer.problem));
    }
}

void GridTest::iconComesAfterFirstPaint()
{
    // Starts from no icon, whatever was set before, or the checks for null below would say
    // nothing.
    QApplication::setWindowIcon(QIcon());
    SetProgramIconSoon();
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());  // nothing painted yet
    QWidget window;
    window.resize(120, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The icon arrives some time after the paint, so this keeps the event loop running and tries
    // again until it is there or the time is up.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!QApplication::windowIcon().pixmap(QSize(32, 32)).isNull());
}

// The programs draw the snowflake themselves; the desktop shows the installed SVG. The
// two pictures must stay one: compared pixel by pixel at two sizes.
void GridTest::snowflakeIsTheInstalledIcon()
{
    QSvgRenderer svg(QStringLiteral(FJ_SNOWFLAKE_SVG));
    QVERIFY(svg.isValid());
    for (const int side : {32, 128}) {
        QImage installed(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds whatever was in its memory, and the drawing does not cover every
        // pixel, so the background must be cleared first.
        installed.fill(Qt::transparent);
        QPainter painter(&installed);
        svg.render(&painter);
        // The painter has to finish before the image is read.
        painter.end();
        const QImage drawn = ProgramIcon().pixmap(QSize(side, side)).toImage().convertToFormat(installed.format());
        // Both pictures are in one format and of one size from here on, so the loops can read the
        // same place in each.
        QCOMPARE(drawn.size(), installed.size());
        // Two limits work together: worst catches a strong difference at a single pixel, and total
        // a weak one spread over the picture. The total allows a quarter of a step per pixel, 256
        // at 32 pixels and 4096 at 128.
        int worst = 0;
        qint64 total = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb a = installed.pixel(x, y), b = drawn.pixel(x, y);
                // The difference of two pixels is that of their worst channel, transparency
                // included, so a change in one colour is not thinned out by the others.
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                worst = std::max(worst, d);
                total += d;
            }
        }
        // Edges may round apart by a shade; a moved or missing stroke differs by far more.
        QVERIFY2(worst <= 16 && total <= side * side / 4, qPrintable(QStringLiteral("at %1 px: worst %2, total %3").arg(side).arg(worst).arg(total)));
        // The pixmap is made in the screen's own pixels: at a ratio of 2, a side of 32 must give
        // 64 by 64.
        QCOMPARE(ProgramPixmap(side).size(), QSize(side, side) * qApp->devicePixelRatio());
    }
}

QTEST_MAIN(GridTest)
#include "grid_test.moc"
