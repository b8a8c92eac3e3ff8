// The viewer through the keyboard and through its accessibility interfaces: key moves
// over a table with hidden cells, the same state as the pointer leaves, nothing while
// the About window is up, and what a screen reader is told.

#include "about_window.h"
#include "access_probe.h"
#include "viewer_description_window.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace fj;
using namespace fj::test;

namespace {

// MakeDocument's table (cell 7 hidden) with row 2 of the main grid (cells 19..36)
// and the first two cells of the strip (199, 200) hidden as well, and cell 40 blank.
ElementDocument KeyDocument(const QString &tag)
{
    ElementDocument document = MakeDocument(tag);
    for (int i = 19; i <= 36; ++i)
        document.record(i).hidden = FlagYes;
    document.record(199).hidden = FlagYes;
    document.record(200).hidden = FlagYes;
    document.record(40).symbol.clear();
    document.record(40).quickInfo.clear();
    return document;
}

// KeyDocument with a few cells named as elements; every other caption begins with "K".
ElementDocument TypingDocument()
{
    ElementDocument document = KeyDocument(u"K"_qs);
    const struct {
        int cell;
        const char16_t *symbol, *name;
    } named[] = {{18, u"H", u"1 / Hydrogen"}, {1, u"He", u"2 / Helium"}, {53, u"Ca", u"20 / Calcium"},
                 {41, u"C", u"6 / Carbon"},   {7, u"Zn", u"30 / Zinc"}};  // 7 is hidden
    for (const auto &n : named) {
        document.record(n.cell).symbol = QString::fromUtf16(n.symbol);
        document.record(n.cell).entries[0] = QString::fromUtf16(n.name);
    }
    return document;
}

void PointAt(ViewerApp &app, int i)
{
    QTest::mouseMove(app.tableWindow()->clientArea(), app.tableWindow()->cell(i)->geometry().center());
}

void Press(ViewerApp &app, int key)
{
    QTest::keyClick(app.tableWindow()->clientArea(), Qt::Key(key));
}

QString QuickInfo(ViewerApp &app)
{
    return app.tableWindow()->quickInfoLabel()->text();
}

QList<int> MarkedCells(ViewerApp &app)
{
    QList<int> marked;
    for (int i = 1; i <= CellCount; ++i)
        if (app.tableWindow()->cellMarkedCurrent(i))
            marked.append(i);
    return marked;
}

// Everything the user can see or the viewer holds about browsing.
QStringList Snapshot(ViewerApp &app)
{
    QStringList state{QString::number(app.currentIndex()), QString::number(app.aboutShown()),
                      QString::number(app.descriptionUnloaded()), QuickInfo(app)};
    for (int i : MarkedCells(app))
        state << QStringLiteral("marked %1").arg(i);
    ViewerDescriptionWindow *description = app.descriptionWindow();
    state << (description ? (description->isVisible() ? u"shown"_qs : u"hidden"_qs) : u"closed"_qs);
    for (int k = 1; description && k <= EntryCount; ++k)
        state << description->entryText(k) << AccessibleName(description->entryBox(k));
    if (description)
        state << description->byLine()->text();
    return state;
}

}  // namespace

class ViewerAccessTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableTakesTheKeys();
    void keyMoves_data();
    void keyMoves();
    void typingFindsACell_data();
    void typingFindsACell();
    void keysAndPointerLeaveTheSameState();
    void keysDoNothingWhileAboutIsUp();
    void cellsReadAsAGroupOfCells();
    void f6ReadsTheDescriptionWindow();
    void namesFollowALoad();
    void entriesReadAsTopicAndValue();

private:
    std::unique_ptr<ViewerRig> startRig();
    std::unique_ptr<ViewerRig> m_rig;
    ViewerApp *m_app = nullptr;
};

std::unique_ptr<ViewerRig> ViewerAccessTest::startRig()
{
    // The pointer is left where the last test put it; away from the table, it cannot
    // make a cell current while the new window comes up.
    QCursor::setPos(0, 0);
    auto rig = std::make_unique<ViewerRig>();
    if (!PlaceFile(rig->inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good, KeyDocument(u"K"_qs))
        || !rig->start() || !QTest::qWaitForWindowActive(rig->app().tableWindow()))
        return nullptr;
    return rig;
}

void ViewerAccessTest::init()
{
    m_rig = startRig();
    QVERIFY(m_rig);
    m_app = &m_rig->app();
}

void ViewerAccessTest::cleanup()
{
    QVERIFY(m_rig->desktop.unexpected().isEmpty());
    m_app = nullptr;
    m_rig.reset();
}

void ViewerAccessTest::tableTakesTheKeys()
{
    // Right after start-up the keys reach the grid, and element 1 wears the frame.
    QCOMPARE(QApplication::focusWidget(), m_app->tableWindow()->clientArea());
    QCOMPARE(MarkedCells(*m_app), QList<int>{1});
    // A screen reader hears the current cell, its place and, once arrived, the keys.
    GridCell *first = m_app->tableWindow()->cell(1);
    QCOMPARE(AccessibleDescription(first), u"period 1, group 18. The arrow keys, Home and End move between the cells; "
                                           "F6 goes to the description and back."_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(m_app->currentIndex(), 2);
    QCOMPARE(QuickInfo(*m_app), u"K quick 2"_qs);
    QCOMPARE(AccessibleDescription(m_app->tableWindow()->cell(2)), u"group 17"_qs);  // what the move changed
    QCOMPARE(AccessibleDescription(first), u"period 1, group 18"_qs);
    // The frame does not touch the colours the cell keeps.
    QCOMPARE(m_app->tableWindow()->cellBackColor(2), ColorFromBgr(m_app->document().record(2).backColor));
    QCOMPARE(m_app->tableWindow()->cellForeColor(2), ColorFromBgr(m_app->document().record(2).foreColor));
}

void ViewerAccessTest::keyMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");  // equal to from: nothing happens
    QTest::newRow("left skips a hidden cell") << 6 << int(Qt::Key_Left) << 8;
    QTest::newRow("right skips it back") << 8 << int(Qt::Key_Right) << 6;
    QTest::newRow("right at the right edge") << 1 << int(Qt::Key_Right) << 1;
    QTest::newRow("left at the left edge") << 18 << int(Qt::Key_Left) << 18;
    QTest::newRow("down passes over a hidden row") << 1 << int(Qt::Key_Down) << 37;
    QTest::newRow("up passes over it") << 37 << int(Qt::Key_Up) << 1;
    QTest::newRow("up into the strip") << 1 << int(Qt::Key_Up) << 216;
    QTest::newRow("down from the strip") << 216 << int(Qt::Key_Down) << 1;
    QTest::newRow("up at the top edge") << 216 << int(Qt::Key_Up) << 216;
    QTest::newRow("down at the bottom edge") << 181 << int(Qt::Key_Down) << 181;
    QTest::newRow("up with only hidden cells above in the column") << 18 << int(Qt::Key_Up) << 18;
    QTest::newRow("home skips hidden strip cells") << 100 << int(Qt::Key_Home) << 201;
    QTest::newRow("end") << 100 << int(Qt::Key_End) << 181;
}

void ViewerAccessTest::keyMoves()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    PointAt(*m_app, from);
    QCOMPARE(m_app->currentIndex(), from);
    const QString quickBefore = QuickInfo(*m_app);

    Press(*m_app, key);
    QCOMPARE(m_app->currentIndex(), to);
    QCOMPARE(QuickInfo(*m_app), to == from ? quickBefore : QStringLiteral("K quick %1").arg(to));
    QCOMPARE(MarkedCells(*m_app), QList<int>{to});
    // A screen reader's focus is on the current cell.
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(m_app->tableWindow()->clientArea());
    QVERIFY(grid->focusChild());
    QCOMPARE(grid->focusChild()->object(), m_app->tableWindow()->cell(to));
}

void ViewerAccessTest::typingFindsACell_data()
{
    QTest::addColumn<QString>("typed");  // in quick succession, starting at cell 100
    QTest::addColumn<int>("current");
    QTest::newRow("a caption, first in reading order") << u"h"_qs << 18;
    QTest::newRow("more letters narrow it") << u"he"_qs << 1;
    QTest::newRow("case does not matter") << u"HE"_qs << 1;
    QTest::newRow("row by row, each from the left") << u"c"_qs << 53;
    QTest::newRow("by name when no caption matches") << u"carb"_qs << 41;
    QTest::newRow("by the number in the name") << u"6"_qs << 41;
    QTest::newRow("past hidden strip cells") << u"k"_qs << 201;
    QTest::newRow("a hidden cell is never found") << u"zinc"_qs << 100;
    QTest::newRow("nothing found, nothing moves") << u"q"_qs << 100;
}

void ViewerAccessTest::typingFindsACell()
{
    QFETCH(QString, typed);
    QFETCH(int, current);
    const QString path = m_rig->inProgramFolder(u"named.fjd"_qs);
    QVERIFY(PlaceFile(path, FileKind::Good, TypingDocument()));
    QVERIFY(m_app->LoadForViewing(path));
    PointAt(*m_app, 100);

    QTest::keyClicks(m_app->tableWindow()->clientArea(), typed);
    QCOMPARE(m_app->currentIndex(), current);
    // Found as a key move finds a cell: the quick info and the frame follow.
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("K quick %1").arg(current));
    QCOMPARE(MarkedCells(*m_app), QList<int>{current});
}

void ViewerAccessTest::keysAndPointerLeaveTheSameState()
{
    // A walk by keys through cells with and without information, a skipped hidden
    // cell, a hidden row, the strip, and a closed description window; then the same
    // cells by pointer in a fresh viewer. After every step both must look the same.
    constexpr int CloseDescription = 0;
    const QList<int> steps{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,  // to 5: no information
                           Qt::Key_Left,                                             // to 6: noInfo 1
                           Qt::Key_Left,                                             // to 8, past hidden 7
                           Qt::Key_Right, CloseDescription, Qt::Key_Down,            // row 2 hidden: to 42
                           Qt::Key_Up, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
    QList<int> visited;
    QList<QStringList> byKeys;
    for (int step : steps) {
        if (step == CloseDescription)
            m_app->descriptionWindow()->close();
        else
            Press(*m_app, step);
        visited << m_app->currentIndex();
        byKeys << Snapshot(*m_app);
    }
    QCOMPARE(visited, (QList<int>{2, 3, 4, 5, 6, 8, 6, 6, 42, 6, 211, 201, 181}));

    cleanup();
    init();
    for (qsizetype n = 0; n < steps.size(); ++n) {
        if (steps[n] == CloseDescription)
            m_app->descriptionWindow()->close();
        else
            PointAt(*m_app, visited[n]);
        QCOMPARE(Snapshot(*m_app), byKeys[n]);
    }
}

void ViewerAccessTest::keysDoNothingWhileAboutIsUp()
{
    PointAt(*m_app, 50);
    m_app->tableWindow()->findChild<QAction *>(u"mnuAbout"_qs)->trigger();
    AboutWindow *about = m_app->aboutWindow();
    QVERIFY(about && about->isVisible());
    const QStringList before = Snapshot(*m_app);
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_End})
        Press(*m_app, key);
    QCOMPARE(Snapshot(*m_app), before);

    QTest::mouseClick(about->findChild<QPushButton *>(u"cmdOkay"_qs), Qt::LeftButton);
    Press(*m_app, Qt::Key_Left);
    QCOMPARE(m_app->currentIndex(), 51);
    QCOMPARE(QuickInfo(*m_app), u"K quick 51"_qs);
}

void ViewerAccessTest::cellsReadAsAGroupOfCells()
{
    // Not a table: screen readers read a table's whole row on every move up or down.
    QWidget *grid = m_app->tableWindow()->clientArea();
    QCOMPARE(AccessibleRole(grid), QAccessible::Grouping);
    QCOMPARE(AccessibleName(grid), u"Periodic Table of Elements"_qs);

    TableWindow *table = m_app->tableWindow();
    QCOMPARE(AccessibleRole(table->cell(1)), QAccessible::Cell);
    QCOMPARE(AccessibleName(table->cell(1)), u"K1, K quick 1"_qs);
    QCOMPARE(AccessibleName(table->cell(MarkupCell)), u"<b>, <your name>"_qs);
    QCOMPARE(AccessibleName(table->cell(40)), u"empty, period 3, group 15"_qs);
    // Each cell tells its place; an empty one in its name alone. The viewer tells no more.
    QCOMPARE(AccessibleDescription(table->cell(216)), u"top row, column 18"_qs);
    QCOMPARE(AccessibleDescription(table->cell(181)), u"row 11, column 18"_qs);
    QCOMPARE(AccessibleDescription(table->cell(40)), QString());

    // Hidden cells are not there at all; cells whose hidden is 1 or -2 are. The cells
    // come in reading order, then the quick-info line and the notice.
    const QList<QObject *> children = AccessibleChildren(grid);
    QCOMPARE(children.size(), CellCount - 21 + 2);
    for (int hidden : {HiddenCell, 19, 30, 36, 199, 200})
        QVERIFY2(!children.contains(table->cell(hidden)), qPrintable(QString::number(hidden)));
    QVERIFY(children.contains(table->cell(OddHiddenCell)));
    QVERIFY(children.contains(table->cell(NegHiddenCell)));
    QCOMPARE(children.first(), table->cell(201));
    QCOMPARE(children[children.size() - 3], table->cell(181));
    QCOMPARE(children[children.size() - 2], table->quickInfoLabel());
    QCOMPARE(children.last()->objectName(), u"notice"_qs);
}

void ViewerAccessTest::f6ReadsTheDescriptionWindow()
{
    PointAt(*m_app, 50);
    ViewerDescriptionWindow *window = m_app->descriptionWindow();
    QVERIFY(window && window->isVisible());
    // A window a reader's window list finds, by the title it shows.
    QCOMPARE(AccessibleRole(window), QAccessible::Dialog);
    QCOMPARE(AccessibleName(window), window->windowTitle());

    // F6 takes the focus into its first entry and keeps it there; F6 again, or Escape,
    // goes back to the table, where the keys go on from the same cell.
    for (int back : {Qt::Key_F6, Qt::Key_Escape}) {
        QTest::keyClick(m_app->tableWindow()->clientArea(), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), window->entryBox(1));
        QCOMPARE(AccessibleName(window->entryBox(1)), u"Atomic Number / Name: K entry 1 of 50"_qs);
        QTest::keyClick(window->entryBox(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->entryBox(2));
        QTest::keyClick(window->entryBox(2), Qt::Key(back));
        QTRY_COMPARE(QApplication::activeWindow(), m_app->tableWindow());
    }
    Press(*m_app, Qt::Key_Left);
    QCOMPARE(m_app->currentIndex(), 51);
    QCOMPARE(window->entryText(1), u" K entry 1 of 51"_qs);  // the window follows the cell
}

void ViewerAccessTest::namesFollowALoad()
{
    ElementDocument other = KeyDocument(u"L"_qs);
    other.record(HiddenCell).hidden = FlagNo;
    other.record(60).hidden = FlagYes;
    const QString path = m_rig->inProgramFolder(u"other.fjd"_qs);
    QVERIFY(PlaceFile(path, FileKind::Good, other));
    m_rig->desktop.answerFile(path);
    m_app->OpenFromDialog();

    TableWindow *table = m_app->tableWindow();
    QCOMPARE(AccessibleName(table->cell(1)), u"L1, L quick 1"_qs);
    QCOMPARE(AccessibleName(table->cell(HiddenCell)), u"L7, L quick 7"_qs);
    const QList<QObject *> children = AccessibleChildren(table->clientArea());
    QVERIFY(children.contains(table->cell(HiddenCell)));
    QVERIFY(!children.contains(table->cell(60)));
    // The load made element 1 current again, and the keys go on from there.
    QCOMPARE(MarkedCells(*m_app), QList<int>{1});
    Press(*m_app, Qt::Key_Left);
    QCOMPARE(QuickInfo(*m_app), u"L quick 2"_qs);
}

void ViewerAccessTest::entriesReadAsTopicAndValue()
{
    ViewerDescriptionWindow *description = m_app->descriptionWindow();
    QCOMPARE(AccessibleName(description->entryBox(1)), u"Atomic Number / Name: K entry 1 of 1"_qs);
    PointAt(*m_app, MarkupCell);
    QCOMPARE(AccessibleName(description->entryBox(7)), u"Isotopes: <Isotopes>"_qs);
    QCOMPARE(AccessibleName(description->entryBox(8)), u"Additional Comments: line one\nline two"_qs);
    PointAt(*m_app, EmptyEntriesCell);
    QCOMPARE(AccessibleName(description->entryBox(2)), u"Relative Atomic Mass: "_qs);
}

QTEST_MAIN(ViewerAccessTest)
#include "viewer_access_test.moc"
