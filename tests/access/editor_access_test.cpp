// The editor through the keyboard and through its accessibility interfaces: key moves
// select as clicks do, Return goes on to the symbol box, the cells' names follow a
// load and every edit, and the low-contrast marker follows the selected cell.

#include "access_probe.h"
#include "editor_rig.h"

#include "color_label.h"
#include "contrast_hint.h"
#include "description_window.h"
#include "table/forms/element_file.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

namespace {

void Press(EditorRig &rig, int key)
{
    QTest::keyClick(rig.app().tableWindow().clientArea(), Qt::Key(key));
}

QList<int> MarkedCells(EditorRig &rig)
{
    QList<int> marked;
    for (int i = 1; i <= CellCount; ++i)
        if (rig.app().tableWindow().cellMarkedCurrent(i))
            marked.append(i);
    return marked;
}

QString ElementId(EditorRig &rig)
{
    return qobject_cast<QLabel *>(rig.properties(u"lblElementID"_qs))->text();
}

ContrastHint *Hint(EditorRig &rig)
{
    return rig.app().propertiesWindow().findChild<ContrastHint *>(u"lblContrastHint"_qs);
}

}  // namespace

class EditorAccessTest : public QObject {
    Q_OBJECT
private slots:
    void keyMoves_data();
    void keyMoves();
    void keysAndClicksLeaveTheSameState();
    void returnGoesToTheSymbolBox();
    void namesFollowEditsAndLoads();
    void contrastMarkerFollowsTheSelectedCell();
    void selectionChangesAreSpoken();
};

void EditorAccessTest::keyMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");  // equal to from: nothing happens
    // Cell 2 is marked hidden: the editor shows and selects it all the same.
    QTest::newRow("left onto a cell marked hidden") << 1 << int(Qt::Key_Left) << 2;
    QTest::newRow("right at the right edge") << 1 << int(Qt::Key_Right) << 1;
    QTest::newRow("down") << 1 << int(Qt::Key_Down) << 19;
    QTest::newRow("up into the strip") << 1 << int(Qt::Key_Up) << 216;
    QTest::newRow("up at the top edge") << 216 << int(Qt::Key_Up) << 216;
    QTest::newRow("down at the bottom edge") << 190 << int(Qt::Key_Down) << 190;
    QTest::newRow("home") << 100 << int(Qt::Key_Home) << 199;
    QTest::newRow("end") << 100 << int(Qt::Key_End) << 181;
}

void EditorAccessTest::keyMoves()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    EditorRig rig;
    QVERIFY(rig.started());
    rig.clickCell(2);
    rig.clickCheck(u"chkVisible"_qs);
    QCOMPARE(rig.record(2).hidden, FlagYes);
    rig.clickCell(from);

    Press(rig, key);
    QCOMPARE(rig.app().model().selectedIndex(), to);
    QCOMPARE(ElementId(rig), QStringLiteral("Forjan - Element ID # %1").arg(to));
    QCOMPARE(MarkedCells(rig), QList<int>{to});
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void EditorAccessTest::keysAndClicksLeaveTheSameState()
{
    // Selecting stores placeholders into empty entries and may hide or show the
    // description window: a key and a click must do all of it alike.
    const QList<int> keys{Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
    EditorRig byKeys;
    EditorRig byClicks;
    // Element 3 without standard information, in both.
    for (EditorRig *rig : {&byKeys, &byClicks}) {
        rig->clickCell(3);
        rig->clickCheck(u"chkElement"_qs);
        rig->clickCell(1);
    }
    for (int key : keys) {
        Press(byKeys, key);
        const int selected = byKeys.app().model().selectedIndex();
        byClicks.clickCell(selected);
        QCOMPARE(byClicks.app().model().selectedIndex(), selected);
        QVERIFY(byKeys.document() == byClicks.document());
        QVERIFY(byKeys.app().model().properties() == byClicks.app().model().properties());
        QVERIFY(byKeys.app().model().description() == byClicks.app().model().description());
        QCOMPARE(byKeys.quickInfoLine(), byClicks.quickInfoLine());
        QCOMPARE(byKeys.app().descriptionWindow().isVisible(), byClicks.app().descriptionWindow().isVisible());
        QCOMPARE(MarkedCells(byKeys), MarkedCells(byClicks));
    }
}

void EditorAccessTest::returnGoesToTheSymbolBox()
{
    EditorRig rig;
    rig.clickCell(26);
    rig.app().propertiesWindow().close();  // closing only hides it
    QVERIFY(!rig.app().propertiesWindow().isVisible());

    Press(rig, Qt::Key_Return);
    QLineEdit *symbol = rig.box(u"txtSymbol"_qs);
    QVERIFY(rig.app().propertiesWindow().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), symbol);
    QTest::keyClicks(symbol, u"Fe"_qs);
    QCOMPARE(rig.record(26).symbol, u"Fe"_qs);
    QCOMPARE(rig.cell(26)->text(), u"Fe"_qs);
    QCOMPARE(AccessibleName(symbol), u"Symbol"_qs);
}

void EditorAccessTest::namesFollowEditsAndLoads()
{
    EditorRig rig;
    TableWindow &table = rig.app().tableWindow();
    QCOMPARE(AccessibleRole(table.clientArea()), QAccessible::Grouping);
    QCOMPARE(AccessibleName(table.cell(26)), u"empty, period 2, group 11"_qs);
    QCOMPARE(AccessibleDescription(table.cell(26)), u"Element ID # 26"_qs);
    // The editor shows cells marked hidden, and so does what a screen reader sees.
    rig.clickCell(26);
    rig.clickCheck(u"chkVisible"_qs);
    QCOMPARE(AccessibleChildren(table.clientArea()).size(), CellCount + 2);  // and the notice
    QCOMPARE(AccessibleDescription(table.cell(26)), u"hidden. Element ID # 26"_qs);

    // Every keystroke in the symbol and quick-info boxes renames the cell.
    rig.replaceText(rig.box(u"txtSymbol"_qs), u"Fe"_qs);
    QCOMPARE(AccessibleName(table.cell(26)), u"Fe"_qs);
    // The current cell tells its place after its name, now that the name does not.
    QCOMPARE(AccessibleDescription(table.cell(26)), u"period 2, group 11. hidden. Element ID # 26"_qs);
    rig.replaceText(rig.box(u"txtQuickInfo"_qs), u"Iron, transition metal"_qs);
    QCOMPARE(AccessibleName(table.cell(26)), u"Fe, Iron, transition metal"_qs);
    rig.replaceText(rig.box(u"txtSymbol"_qs), QString());
    QCOMPARE(AccessibleName(table.cell(26)), u"Iron, transition metal"_qs);
    // The preview reads as topic and value, also after an entry is typed.
    rig.typeEntry(1, u"26 / Iron"_qs);
    QCOMPARE(AccessibleName(rig.description(u"txtElementEntry(1)"_qs)), u"Atomic Number / Name: 26 / Iron"_qs);

    // After a load the names come from the file.
    ElementDocument document;
    document.record(26).symbol = u"Cu"_qs;
    document.record(26).quickInfo = u"Copper"_qs;
    document.record(27).symbol = u"Zn"_qs;
    const QString path = rig.path(u"metals.fjd"_qs);
    QVERIFY(WriteElementFile(path, document));
    rig.desktop.answerMessage(MessageAnswer::No);  // do not save the edits
    rig.desktop.answerFile(path);
    rig.runTask(Task::OpenFile);
    QVERIFY(rig.desktop.scriptUsedUp());
    QCOMPARE(AccessibleName(table.cell(26)), u"Cu, Copper"_qs);
    QCOMPARE(AccessibleName(table.cell(27)), u"Zn"_qs);
    QCOMPARE(AccessibleName(table.cell(1)), u"empty, period 1, group 18"_qs);
    QCOMPARE(MarkedCells(rig), QList<int>{1});
}

void EditorAccessTest::contrastMarkerFollowsTheSelectedCell()
{
    EditorRig rig;
    ContrastHint *hint = Hint(rig);
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());  // near-black on light grey reads well

    // It sits in free space: it overlaps no other control of the window.
    for (QWidget *other : rig.app().propertiesWindow().findChildren<QWidget *>())
        if (other != hint && other->parentWidget() == hint->parentWidget())
            QVERIFY2(!other->geometry().intersects(hint->geometry()), qPrintable(other->objectName()));

    rig.clickCell(5);
    rig.replaceText(rig.box(u"txtSymbol"_qs), u"B"_qs);
    rig.click(rig.colorLabel(u"lblQbColorsFore(8)"_qs));  // grey 808080 text on light grey
    QCOMPARE(rig.record(5).foreColor, qint32(0x00808080));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->toolTip(),
             u"Low contrast: the text colour and the background colour are 2.1:1 apart; 3:1 or more reads well."_qs);
    QCOMPARE(hint->accessibleDescription(), hint->toolTip());
    // A screen reader hears it with the cell, after the name.
    QVERIFY(AccessibleDescription(rig.app().tableWindow().cell(5)).contains(hint->toolTip()));
    // It only tells: the colours stay as chosen.
    QCOMPARE(rig.app().tableWindow().cellForeColor(5), QColor(0x80, 0x80, 0x80));

    rig.clickCell(6);
    QVERIFY(!hint->isVisible());
    rig.clickCell(5);
    QVERIFY(hint->isVisible());
    rig.click(rig.colorLabel(u"lblQbColors(15)"_qs));  // white back: 3.9:1
    QVERIFY(!hint->isVisible());
}

void EditorAccessTest::selectionChangesAreSpoken()
{
    // A notification, shown as the count changes: screen readers speak it as it appears.
    EditorRig rig;
    QWidget *grid = rig.app().tableWindow().clientArea();
    auto *notice = grid->findChild<QWidget *>(u"notice"_qs);
    QVERIFY(notice);
    QCOMPARE(AccessibleRole(notice), QAccessible::Notification);
    QVERIFY(!notice->isVisible());
    rig.clickCell(5);
    for (int cells : {2, 3}) {
        QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(notice->isVisible());
        QCOMPARE(AccessibleName(notice), QStringLiteral("%1 cells selected").arg(cells));
    }
    rig.clickCell(5);  // one cell again: nothing to tell but the cell itself
    QVERIFY(!notice->isVisible());
}

QTEST_MAIN(EditorAccessTest)
#include "editor_access_test.moc"
