// Selecting a family of cells in one step, on the sample table: Select Same Colour,
// Select Matching... and Select All from the table's context menu, each told with its
// count, and the halogens coloured in as few actions as a teacher needs.

#include "editor_rig.h"

#include "color_label.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace fj;
using namespace fj::test;

#ifndef FJ_SAMPLE_TABLE
#error "the tests need the path of the sample table"
#endif

class FamiliesTest : public QObject {
    Q_OBJECT
private slots:
    void selectingAFamily_data();
    void selectingAFamily();
    void theHalogensInThreeActions();
    void placeholdersAreNoMatch();
    void theMenuHoldsUndoRedoAndTheSelections();
};

namespace {

void OpenSample(EditorRig &rig)
{
    rig.desktop.answerFile(QStringLiteral(FJ_SAMPLE_TABLE));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(20).symbol, QStringLiteral("F"));
}

QStringList SelectedSymbols(const EditorRig &rig)
{
    QStringList symbols;
    for (const int i : rig.selected())
        symbols << rig.record(i).symbol;
    return symbols;
}

// The context menu opened over cell i, and its item `name` chosen.
void ChooseFromMenu(EditorRig &rig, int i, const QString &name)
{
    rig.rightClickCell(i);
    QMenu &menu = rig.app().cellMenu();
    for (QAction *item : menu.actions())
        if (item->objectName() == name) {
            menu.close();
            item->trigger();
            return;
        }
    QFAIL(qPrintable(name + QStringLiteral(" is not in the menu")));
}

}  // namespace

void FamiliesTest::selectingAFamily_data()
{
    QTest::addColumn<int>("over");          // the cell right-clicked
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");     // into the input box of Select Matching...
    QTest::addColumn<QStringList>("symbols");  // selected after, in index order
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("notice");
    const QStringList halogens{"F", "Cl", "Br", "I", "At", "Ts"};
    QTest::newRow("same colour as fluorine") << 20 << "mnuSelectSameColor" << "" << halogens << 20
                                             << "6 cells of this background colour selected";
    // The label of group 17 says "halogens" too, and comes last in reading order.
    QTest::newRow("matching halogen, any case")
        << 38 << "mnuSelectMatching" << "HALOGEN" << (QStringList(halogens) << "17") << 38
        << "7 cells containing “HALOGEN” selected";
    QTest::newRow("matching an entry's text") << 1 << "mnuSelectMatching" << "helios" << QStringList{"He"} << 1
                                              << "1 cell containing “helios” selected";
    QTest::newRow("current not among them: the first found")
        << 20 << "mnuSelectMatching" << " Janssen " << QStringList{"He"} << 1
        << "1 cell containing “Janssen” selected";
    QTest::newRow("nothing matches: as it was") << 20 << "mnuSelectMatching" << "unobtainium" << QStringList{"F"} << 20
                                                << "No cell contains “unobtainium”; the selection is as it was.";
    QTest::newRow("cancelled: as it was") << 20 << "mnuSelectMatching" << "" << QStringList{"F"} << 20 << "";
}

void FamiliesTest::selectingAFamily()
{
    QFETCH(int, over);
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QStringList, symbols);
    QFETCH(int, current);
    QFETCH(QString, notice);
    EditorRig rig;
    OpenSample(rig);
    const ElementDocument before = rig.document();
    rig.clickCell(over);
    if (command == u"mnuSelectMatching")
        rig.desktop.answerInput(typed);
    ChooseFromMenu(rig, over, command);
    QCOMPARE(SelectedSymbols(rig), symbols);
    QCOMPARE(rig.app().model().selectedIndex(), current);
    QCOMPARE(rig.app().toolBox().notice(), notice);
    QVERIFY(!rig.app().hasChanges());  // selecting changes no table
    QCOMPARE(rig.document().records, before.records);
}

void FamiliesTest::theHalogensInThreeActions()
{
    // A teacher colours the six halogens orange: Select Same Colour from fluorine's
    // menu, the web colour typed, Return. A palette colour takes one action less.
    EditorRig rig;
    OpenSample(rig);
    const ElementDocument before = rig.document();
    int actions = 0;
    ChooseFromMenu(rig, 20, QStringLiteral("mnuSelectSameColor"));
    ++actions;
    rig.replaceText(rig.box("txtBackColorWeb"), QStringLiteral("FF8000"));
    ++actions;
    QTest::keyClick(rig.box("txtBackColorWeb"), Qt::Key_Return);
    ++actions;
    QCOMPARE(actions, 3);
    const QStringList halogens{"F", "Cl", "Br", "I", "At", "Ts"};
    int coloured = 0;
    for (int i = 1; i <= CellCount; ++i) {
        const bool halogen = halogens.contains(before.record(i).symbol);
        QCOMPARE(rig.record(i).backColor, halogen ? qint32(0x0080FF) : before.record(i).backColor);
        QCOMPARE(rig.app().tableWindow().cellBackColor(i), ColorFromBgr(rig.record(i).backColor));
        coloured += halogen;
    }
    QCOMPARE(coloured, 6);
    // One step takes the whole colouring back.
    rig.app().history().stack().undo();
    QCOMPARE(rig.document().records, before.records);
}

void FamiliesTest::placeholdersAreNoMatch()
{
    // The start stores entry 8's placeholder into element 1; it is no text of the
    // cell's own.
    EditorRig rig;
    rig.clickCell(31);
    QCOMPARE(rig.record(1).entry(8), QStringLiteral("<Additional Comments>"));
    rig.desktop.answerInput(QStringLiteral("additional"));
    rig.app().cellCommands().selectMatching();
    QCOMPARE(rig.selected(), QList<int>{31});
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("No cell contains “additional”; the selection is as it was."));
    QCOMPARE(rig.desktop.calls().constLast().input.prompt,
             QStringLiteral("Select the cells whose symbol, quick info or element information contains:"));
}

void FamiliesTest::theMenuHoldsUndoRedoAndTheSelections()
{
    EditorRig rig;
    rig.clickCell(5);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("B"));
    rig.rightClickCell(5);
    QMenu &menu = rig.app().cellMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QStringList items;
    for (QAction *action : menu.actions())
        if (!action->isSeparator())
            items << action->objectName() + u' ' + action->shortcut().toString();
    QCOMPARE(items.mid(0, 2), (QStringList{"mnuUndo Ctrl+Z", "mnuRedo Ctrl+Shift+Z"}));
    for (const char *item : {"mnuSelectAll Ctrl+A", "mnuSelectSameColor ", "mnuSelectMatching Ctrl+F"})
        QVERIFY2(items.contains(QLatin1String(item)), item);
    // Undo from the menu takes the typing back, as Ctrl+Z does.
    QTest::keyClick(&menu, Qt::Key_U);
    QCOMPARE(rig.record(5).symbol, QString());
    // Select All by its key in the table window.
    rig.tableShortcut(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(rig.selected().size(), CellCount);
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("216 cells selected"));
}

QTEST_MAIN(FamiliesTest)
#include "families_test.moc"
