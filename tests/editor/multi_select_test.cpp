// Many selected cells: Ctrl and Shift with clicks and keys, the colour controls and
// the two cell check boxes applied to all of them, the text boxes to the current
// element only, and a plain click afterwards behaving as it always did.

#include "editor_rig.h"

#include "colors.h"
#include "table_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

class MultiSelectTest : public QObject {
    Q_OBJECT
private slots:
    void selections_data();
    void selections();
    void changesApplyToEverySelectedCell_data();
    void changesApplyToEverySelectedCell();
    void plainClickAfterAManyCellEditSelectsAsBefore();
    void typedThenShiftClickedMarksOnlyTheSelection();
};

// On the grid as drawn, cell 1 is the rightmost of the first main row and cell 2 is
// left of it; cells 19 and 20 lie under them. Cell 199 starts the strip at the top left.
//
// Actions: "click N", "ctrl N", "shift N" (clicks with the key held), "key K" and
// "shift-key K" (Left, Right, Up, Down in the table).
static void Act(EditorRig &rig, const QStringList &actions)
{
    static const QHash<QString, int> Keys{
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}};
    for (const QString &action : actions) {
        const QString verb = action.section(u' ', 0, 0);
        const QString what = action.section(u' ', 1);
        if (verb == QLatin1String("click"))
            rig.clickCell(what.toInt());
        else if (verb == QLatin1String("ctrl"))
            rig.clickCell(what.toInt(), Qt::ControlModifier);
        else if (verb == QLatin1String("shift"))
            rig.clickCell(what.toInt(), Qt::ShiftModifier);
        else if (verb == QLatin1String("key"))
            rig.tableKey(Keys.value(what));
        else if (verb == QLatin1String("shift-key"))
            rig.tableKey(Keys.value(what), Qt::ShiftModifier);
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

// The cells the table marks as selected: none while one cell alone is selected, since
// the current cell has its own frame.
static QList<int> Marked(EditorRig &rig)
{
    QList<int> cells;
    for (int i = 1; i <= CellCount; ++i)
        if (rig.app().tableWindow().cellMarkedSelected(i))
            cells << i;
    return cells;
}

void MultiSelectTest::selections_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");

    QTest::newRow("start-up: element 1 alone") << QStringList{} << QList<int>{1} << 1;
    QTest::newRow("ctrl adds") << QStringList{"click 1", "ctrl 3"} << QList<int>{1, 3} << 3;
    QTest::newRow("ctrl again takes it out") << QStringList{"click 1", "ctrl 3", "ctrl 3"} << QList<int>{1} << 1;
    QTest::newRow("taking out the current: the first left is current")
        << QStringList{"click 5", "ctrl 3", "ctrl 7", "ctrl 7"} << QList<int>{3, 5} << 3;
    QTest::newRow("ctrl on the only cell keeps it") << QStringList{"click 4", "ctrl 4"} << QList<int>{4} << 4;
    QTest::newRow("shift: the rectangle as drawn") << QStringList{"click 1", "shift 20"} << QList<int>{1, 2, 19, 20}
                                                   << 20;
    QTest::newRow("shift from the last plain click, not a ctrl click")
        << QStringList{"click 1", "ctrl 40", "shift 19"} << QList<int>{1, 19} << 19;
    QTest::newRow("shift across the strip and the main grid")
        << QStringList{"click 18", "shift 199"} << QList<int>{18, 199} << 199;
    QTest::newRow("shift again replaces the rectangle") << QStringList{"click 1", "shift 20", "shift 2"}
                                                        << QList<int>{1, 2} << 2;
    QTest::newRow("shift with arrows") << QStringList{"click 1", "shift-key Left", "shift-key Down"}
                                       << QList<int>{1, 2, 19, 20} << 20;
    QTest::newRow("a plain click goes back to one") << QStringList{"click 1", "shift 20", "click 5"} << QList<int>{5}
                                                    << 5;
    QTest::newRow("a plain arrow goes back to one") << QStringList{"click 1", "shift 20", "key Right"}
                                                    << QList<int>{19} << 19;
}

void MultiSelectTest::selections()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    EditorRig rig;
    Act(rig, actions);
    QCOMPARE(rig.selected(), selected);
    QCOMPARE(rig.app().model().selectedIndex(), current);
    QCOMPARE(rig.app().tableWindow().currentCell(), current);
    QCOMPARE(rig.properties("lblElementID")->property("text").toString(),
             QStringLiteral("Forjan - Element ID # %1").arg(current));
    QCOMPARE(Marked(rig), selected.size() > 1 ? selected : QList<int>{});
    // The properties window says how many cells a change will touch.
    QWidget *count = rig.properties("lblSelectedCount");
    QCOMPARE(count->isVisible(), selected.size() > 1);
    if (selected.size() > 1)
        QCOMPARE(count->property("text").toString(), QStringLiteral("%1 cells selected").arg(selected.size()));
    QVERIFY(!rig.app().hasChanges());
}

void MultiSelectTest::typedThenShiftClickedMarksOnlyTheSelection()
{
    // F found by typing, then Shift+click on Ts: the column between them is selected
    // and marked, Ts is current, and no other cell keeps a mark or a frame.
    EditorRig rig;
    const int f = 20, ts = 110, he = 1;
    for (const auto &[cell, symbol] : {std::pair{f, u"F"_qs}, std::pair{ts, u"Ts"_qs}, std::pair{he, u"He"_qs}}) {
        rig.clickCell(cell);
        rig.replaceText(rig.box("txtSymbol"), symbol);
    }
    rig.app().tableWindow().clientArea()->setFocus();
    QTest::keyClick(rig.app().tableWindow().clientArea(), Qt::Key_F);
    QCOMPARE(rig.app().model().selectedIndex(), f);
    rig.clickCell(ts, Qt::ShiftModifier);
    const QList<int> column{20, 38, 56, 74, 92, 110};
    QCOMPARE(rig.selected(), column);
    QCOMPARE(Marked(rig), column);
    for (int i = 1; i <= CellCount; ++i)
        QVERIFY2(rig.app().tableWindow().cellMarkedCurrent(i) == (i == ts), qPrintable(QString::number(i)));
    QCOMPARE(rig.properties("lblSelectedCount")->property("text").toString(), u"6 cells selected"_qs);
}

void MultiSelectTest::changesApplyToEverySelectedCell_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint32>("value");  // in the selected records; the current one alone for "symbol"

    QTest::newRow("palette square, background") << "palette lblQbColors(12)" << "back" << qint32(0x0000FF);
    QTest::newRow("palette square, text") << "palette lblQbColorsFore(1)" << "fore" << qint32(0x800000);
    QTest::newRow("typed colour and Change") << "typed 4080C0" << "back" << qint32(0x4080C0);
    QTest::newRow("picked colour, red first in the dialog") << "picked 123456" << "back" << qint32(0x563412);
    QTest::newRow("visible box cleared") << "check chkVisible" << "hidden" << qint32(FlagYes);
    QTest::newRow("standard information cleared") << "check chkElement" << "noInfo" << qint32(FlagYes);
    QTest::newRow("symbol: the current element only") << "symbol Cl" << "symbol" << 0;
}

static qint32 Field(const ElementRecord &record, const QString &field)
{
    if (field == QLatin1String("back"))
        return record.backColor;
    if (field == QLatin1String("fore"))
        return record.foreColor;
    if (field == QLatin1String("hidden"))
        return record.hidden;
    if (field == QLatin1String("noInfo"))
        return record.noInfo;
    return record.symbol.isEmpty() ? 0 : 1;
}

void MultiSelectTest::changesApplyToEverySelectedCell()
{
    QFETCH(QString, change);
    QFETCH(QString, field);
    QFETCH(qint32, value);
    EditorRig rig;
    const ElementRecord untouched = rig.record(3);
    Act(rig, {"click 1", "shift 20"});
    const QString verb = change.section(u' ', 0, 0);
    const QString what = change.section(u' ', 1);
    if (verb == QLatin1String("palette")) {
        rig.click(rig.properties(what));
    } else if (verb == QLatin1String("typed")) {
        rig.replaceText(rig.box("txtBackground"), what);
        rig.click(rig.properties("cmdChangeBack"));
    } else if (verb == QLatin1String("picked")) {
        rig.desktop.answerColor(what.toUInt(nullptr, 16));
        rig.click(rig.properties("cmdPickBack"));
        QCOMPARE(rig.desktop.calls().constLast().color.initial, quint32(0xC0C0C0));
        QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("563412"));
        QCOMPARE(rig.box("txtBackColorWeb")->text(), QStringLiteral("#123456"));
    } else if (verb == QLatin1String("check")) {
        rig.clickCheck(what);
    } else {
        rig.replaceText(rig.box("txtSymbol"), what);
    }

    for (const int i : {1, 2, 19, 20}) {
        const qint32 expected = field == QLatin1String("symbol") ? (i == 20 ? 1 : 0) : value;
        QCOMPARE(Field(rig.record(i), field), expected);
    }
    QCOMPARE(rig.record(3), untouched);
    QCOMPARE(rig.selected(), (QList<int>{1, 2, 19, 20}));
    if (field == QLatin1String("back"))
        QCOMPARE(rig.app().tableWindow().cellBackColor(2), ColorFromBgr(value));
    if (field == QLatin1String("hidden")) {
        // Shown, and marked hidden without a change of colour.
        for (const int i : {1, 2, 19, 20}) {
            QVERIFY(rig.app().tableWindow().cellMarkedHidden(i));
            QVERIFY(rig.cell(i)->isShown());
        }
        QVERIFY(!rig.app().tableWindow().cellMarkedHidden(3));
        QCOMPARE(rig.app().tableWindow().cellBackColor(2), QColor(0xC0, 0xC0, 0xC0));
    }
}

void MultiSelectTest::plainClickAfterAManyCellEditSelectsAsBefore()
{
    // The placeholders' rule, once more after a change to many cells: an empty element
    // selected after a full one receives all eight placeholders.
    EditorRig rig;
    Act(rig, {"click 5", "ctrl 7"});
    rig.click(rig.properties("lblQbColors(12)"));
    rig.clickCell(5);
    QCOMPARE(rig.selected(), QList<int>{5});
    for (int k = 1; k <= EntryCount; ++k)
        rig.typeEntry(k, QStringLiteral("text %1").arg(k));
    rig.clickCell(7);
    for (int k = 1; k <= EntryCount; ++k) {
        QCOMPARE(rig.record(7).entry(k), EntryPlaceholder(k));
        QCOMPARE(rig.record(5).entry(k), QStringLiteral("text %1").arg(k));
    }
    QCOMPARE(rig.record(7).backColor, qint32(0x0000FF));
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("0000FF"));
    QCOMPARE(rig.properties("lblElementID")->property("text").toString(), QStringLiteral("Forjan - Element ID # 7"));
}

QTEST_MAIN(MultiSelectTest)
#include "multi_select_test.moc"
