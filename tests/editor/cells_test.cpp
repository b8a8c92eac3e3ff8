// Moving cells: copy, cut, paste, clear and hide through the keys and the context
// menu, dragging cells, each one undo step; the clipboard between two editors and the
// text other programs read; and what the user is told.

#include "editor_rig.h"

#include "block_moves.h"
#include "table/forms/element_file.h"
#include "table_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

using namespace fj;
using namespace fj::test;

class CellsTest : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void pastingWhatIsNotCellsChangesNothing_data();
    void pastingWhatIsNotCellsChangesNothing();
    void cellsGoFromOneEditorToAnother();
    void otherProgramsReadTabSeparatedText();
    void aPressAndReleaseOverOneCellIsAPlainClick_data();
    void aPressAndReleaseOverOneCellIsAPlainClick();
    void theDragOutlinesWhereTheCellsWouldGo();
    void theContextMenuCarriesTheCommandsAndTheirKeys();
    void aScreenReaderHearsWhatAPasteDid();
    void lanthanidesAndActinidesMoved();
};

// On the grid as drawn, cell 21 is the third from the right in the second main row;
// 22 and 23 are left of it, 39, 40 and 41 under them. Cell 85 is the sixth from the
// left in the fifth main row, 101 to 103 under 83 to 85. Cell 181 is the bottom right.

// Every cell full and different from every other, in a file the editor opens.
static ElementRecord Filled(int i)
{
    ElementRecord r;
    r.symbol = QStringLiteral("E%1").arg(i);
    r.quickInfo = QStringLiteral("info %1").arg(i);
    r.foreColor = i * 3;
    r.backColor = 0x00102030 + i;
    r.hidden = i % 7 == 0 ? FlagYes : FlagNo;
    r.noInfo = i % 5 == 0 ? FlagYes : FlagNo;
    for (int k = 1; k <= EntryCount; ++k)
        r.entry(k) = QStringLiteral("e%1 of %2").arg(k).arg(i);
    return r;
}

static void LoadTable(EditorRig &rig, const ElementDocument &document)
{
    const QString path = rig.path(QStringLiteral("cells.fjd"));
    QVERIFY(WriteElementFile(path, document));
    rig.desktop.answerFile(path);
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.document().record(2), document.record(2));
}

static ElementDocument FullTable()
{
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i)
        document.record(i) = Filled(i);
    document.header.authorName = QStringLiteral("Teacher");
    document.header.dateText = QStringLiteral("2026");
    // What other programs must get right: a line break and quotes, and a formula.
    document.record(22).entry(8) = QStringLiteral("line one\r\nline \"two\"");
    document.record(23).quickInfo = QStringLiteral("=1+1");
    return document;
}

// The first field in which two documents differ, in words; empty when they are equal.
static QString Difference(const ElementDocument &actual, const ElementDocument &expected)
{
    if (!(actual.header == expected.header))
        return QStringLiteral("the header differs");
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &a = actual.record(i);
        const ElementRecord &e = expected.record(i);
        const auto field = [i](const char *name, const QString &got, const QString &want) {
            return got == want ? QString()
                               : QStringLiteral("cell %1, %2: \"%3\", expected \"%4\"")
                                     .arg(i)
                                     .arg(QLatin1String(name), got, want);
        };
        QStringList faults{field("hidden", QString::number(a.hidden), QString::number(e.hidden)),
                           field("symbol", a.symbol, e.symbol),
                           field("foreColor", QString::number(a.foreColor), QString::number(e.foreColor)),
                           field("backColor", QString::number(a.backColor), QString::number(e.backColor)),
                           field("quickInfo", a.quickInfo, e.quickInfo),
                           field("noInfo", QString::number(a.noInfo), QString::number(e.noInfo))};
        for (int k = 1; k <= EntryCount; ++k)
            faults << field(qPrintable(QStringLiteral("entry %1").arg(k)), a.entry(k), e.entry(k));
        faults.removeAll(QString());
        if (!faults.isEmpty())
            return faults.first();
    }
    return {};
}

#define COMPARE_DOCUMENTS(actual, expected)                                 \
    do {                                                                    \
        const QString difference = Difference((actual), (expected));        \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));             \
    } while (false)

// Each action as the rig's act() takes it.
static void Act(EditorRig &rig, const QStringList &actions)
{
    for (const QString &action : actions)
        QVERIFY2(rig.act(action), qPrintable(QStringLiteral("the action ") + action));
}

using Copies = QList<QPair<int, int>>;  // (cell, the cell of the original table it now holds)

void CellsTest::commands_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Copies>("copies");
    QTest::addColumn<QList<int>>("reset");   // cells that hold the reset record
    QTest::addColumn<Copies>("flags");       // (cell, the hidden flag it now holds)
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("notice");

    const QStringList block{"click 21", "shift 41", "ctrl 40"};  // 2 x 3 with a hole at 40
    const Copies blockAt85{{85, 23}, {84, 22}, {83, 21}, {103, 41}, {101, 39}};

    QTest::newRow("one cell copied and pasted")
        << QStringList{"click 21", "copy", "click 60", "paste"} << Copies{{60, 21}} << QList<int>{} << Copies{}
        << QList<int>{60} << 60 << 1 << "1 cell pasted at E60";
    QTest::newRow("2 x 3 with a hole: the cell under the hole is left alone")
        << (block + QStringList{"copy", "click 85", "paste"}) << blockAt85 << QList<int>{} << Copies{}
        << QList<int>{83, 84, 85, 101, 103} << 85 << 1 << "5 cells pasted at E85";
    QTest::newRow("cut resets the cells, the current one too")
        << QStringList{"click 21", "shift 41", "cut"} << Copies{} << QList<int>{21, 22, 23, 39, 40, 41}
        << Copies{} << QList<int>{21, 22, 23, 39, 40, 41} << 41 << 1 << "6 cells cut";
    QTest::newRow("cut and paste elsewhere: two steps")
        << QStringList{"click 21", "shift 41", "cut", "click 85", "paste"}
        << (blockAt85 + Copies{{102, 40}}) << QList<int>{21, 22, 23, 39, 40, 41} << Copies{}
        << QList<int>{83, 84, 85, 101, 102, 103} << 85 << 2 << "6 cells pasted at E85";
    QTest::newRow("paste past the bottom right is refused")
        << QStringList{"click 21", "shift 41", "copy", "click 181", "paste"} << Copies{} << QList<int>{}
        << Copies{} << QList<int>{181} << 181 << 0
        << "Nothing was pasted: a block of 2 by 3 cells at E181 would run past the edge of the table.";
    QTest::newRow("clear") << QStringList{"click 21", "shift 22", "clear"} << Copies{} << QList<int>{21, 22}
                           << Copies{} << QList<int>{21, 22} << 22 << 1 << "2 cells cleared";
    // Cell 21 of the table is hidden, 20, 22 and 23 are not.
    QTest::newRow("hide when a selected cell is shown")
        << QStringList{"click 21", "shift 22", "hide"} << Copies{} << QList<int>{} << Copies{{22, FlagYes}}
        << QList<int>{21, 22} << 22 << 1 << "";
    QTest::newRow("show when every selected cell is hidden")
        << QStringList{"click 21", "hide"} << Copies{} << QList<int>{} << Copies{{21, FlagNo}} << QList<int>{21} << 21
        << 1 << "";
    QTest::newRow("hide and show again: two steps")
        << QStringList{"click 22", "shift 23", "hide", "hide"} << Copies{} << QList<int>{} << Copies{}
        << QList<int>{22, 23} << 23 << 2 << "";
    QTest::newRow("drag moves the selection")
        << (block + QStringList{"drag 22 84"}) << blockAt85 << QList<int>{21, 22, 23, 39, 41} << Copies{}
        << QList<int>{83, 84, 85, 101, 103} << 85 << 1 << "5 cells moved to E84";
    QTest::newRow("ctrl-drag copies the selection")
        << (block + QStringList{"ctrl-drag 22 84"}) << blockAt85 << QList<int>{} << Copies{}
        << QList<int>{83, 84, 85, 101, 103} << 85 << 1 << "5 cells copied to E84";
    QTest::newRow("drag of a cell outside the selection moves that cell alone")
        << QStringList{"click 1", "drag 60 61"} << Copies{{61, 60}} << QList<int>{60} << Copies{}
        << QList<int>{61} << 61 << 1 << "1 cell moved to E61";
    QTest::newRow("drag onto itself, one place to the left")
        << QStringList{"click 21", "shift 22", "drag 21 22"} << Copies{{23, 22}, {22, 21}} << QList<int>{21}
        << Copies{} << QList<int>{22, 23} << 23 << 1 << "2 cells moved to E22";
    QTest::newRow("drag past the bottom edge is refused")
        << QStringList{"click 21", "shift 41", "drag 21 181"} << Copies{} << QList<int>{} << Copies{}
        << QList<int>{21, 22, 23, 39, 40, 41} << 41 << 0
        << "Nothing was moved: the cells would run past the edge of the table.";
}

void CellsTest::commands()
{
    QFETCH(QStringList, actions);
    QFETCH(Copies, copies);
    QFETCH(QList<int>, reset);
    QFETCH(Copies, flags);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(int, steps);
    QFETCH(QString, notice);

    EditorRig rig;
    LoadTable(rig, FullTable());
    const ElementDocument before = rig.document();
    ElementDocument expected = before;
    for (const int i : reset)
        expected.record(i) = ElementRecord{};
    for (const auto &[to, from] : copies)
        expected.record(to) = before.record(from);
    for (const auto &[i, flag] : flags)
        expected.record(i).hidden = qint16(flag);

    Act(rig, actions);
    COMPARE_DOCUMENTS(rig.document(), expected);
    QCOMPARE(rig.selected(), selected);
    // The current element shown as a plain click shows it.
    QCOMPARE(rig.app().model().selectedIndex(), current);
    QCOMPARE(rig.app().tableWindow().currentCell(), current);
    QCOMPARE(rig.properties("lblElementID")->property("text").toString(),
             QStringLiteral("Forjan - Element ID # %1").arg(current));
    QCOMPARE(rig.box("txtSymbol")->text(), expected.record(current).symbol);
    QCOMPARE(rig.app().tableWindow().cellBackColor(current), ColorFromBgr(expected.record(current).backColor));
    if (!notice.isEmpty())
        QCOMPARE(rig.app().toolBox().notice(), notice);

    // Each change one step, undone and redone whole.
    QUndoStack &stack = rig.app().history().stack();
    QCOMPARE(stack.count(), steps);
    for (int n = 0; n < steps; ++n)
        rig.tableShortcut(Qt::Key_Z, Qt::ControlModifier);
    COMPARE_DOCUMENTS(rig.document(), before);
    for (int n = 0; n < steps; ++n)
        rig.tableShortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    COMPARE_DOCUMENTS(rig.document(), expected);
    QCOMPARE(rig.selected(), selected);
    QCOMPARE(rig.app().hasChanges(), steps > 0);
    QVERIFY(rig.desktop.scriptUsedUp());
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void CellsTest::pastingWhatIsNotCellsChangesNothing_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("nothing at all") << QString() << QByteArray();
    QTest::newRow("another program's text") << "text/plain" << QByteArray("H\tHydrogen\n");
    QTest::newRow("our type, not JSON") << CellsMimeType << QByteArray("{\"rows\": 1,");
    QTest::newRow("our type, no cell") << CellsMimeType << QByteArray(R"({"rows":1,"columns":1,"cells":[]})");
    QTest::newRow("our type, a rectangle larger than the grid")
        << CellsMimeType << QByteArray(R"({"rows":13,"columns":1,"cells":[]})");
    const QByteArray cell = BlockToJson(TakeBlock(FullTable(), CellSet().set(0)));
    QByteArray outside = cell;
    outside.replace("\"row\": 0", "\"row\": 1");
    QTest::newRow("our type, a cell outside its rectangle") << CellsMimeType << outside;
    QByteArray twice = cell;
    twice.replace("\"cells\": [", "\"cells\": [" + cell.mid(cell.indexOf("{\"row\"")).chopped(2) + ", ");
    QTest::newRow("our type, one place given twice") << CellsMimeType << twice;
    QByteArray flag = cell;
    flag.replace("\"hidden\": 0", "\"hidden\": 40000");
    QTest::newRow("our type, a flag out of its range") << CellsMimeType << flag;
    QByteArray colour = cell;
    colour.replace("\"foreColor\": 3", "\"foreColor\": 3.5");
    QTest::newRow("our type, a colour not whole") << CellsMimeType << colour;
    QByteArray entries = cell;
    entries.replace("\"e1 of 1\",", "");
    QTest::newRow("our type, seven entries") << CellsMimeType << entries;
    QByteArray unknown = cell;
    unknown.replace("\"hidden\": 0", "\"hidden\": 0, \"script\": 1");
    QTest::newRow("our type, a key of no record") << CellsMimeType << unknown;
    for (const QByteArray *changed : {&outside, &twice, &flag, &colour, &entries, &unknown})
        QVERIFY2(*changed != cell, "the case's change did not apply to the clipboard form");
}

void CellsTest::pastingWhatIsNotCellsChangesNothing()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    EditorRig rig;
    LoadTable(rig, FullTable());
    const ElementDocument before = rig.document();
    if (!format.isEmpty()) {
        auto mime = std::make_unique<QMimeData>();
        mime->setData(format, data);
        rig.desktop.setClipboard(std::move(mime));
    }
    Act(rig, {"click 60", "paste"});
    COMPARE_DOCUMENTS(rig.document(), before);
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("Nothing was pasted: the clipboard holds no cells of a table."));
    QVERIFY(!rig.app().hasChanges());
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void CellsTest::cellsGoFromOneEditorToAnother()
{
    EditorRig first;
    LoadTable(first, FullTable());
    EditorRig second;
    second.desktop.shareClipboard(first.desktop);
    Act(first, {"click 21", "shift 41", "ctrl 40", "copy"});
    QCOMPARE(first.app().toolBox().notice(), QStringLiteral("5 cells copied"));
    Act(second, {"click 85"});
    ElementDocument expected = second.document();
    Act(second, {"paste"});
    for (const auto &[to, from] : Copies{{85, 23}, {84, 22}, {83, 21}, {103, 41}, {101, 39}})
        expected.record(to) = first.record(from);
    COMPARE_DOCUMENTS(second.document(), expected);
    QCOMPARE(second.app().toolBox().notice(), QStringLiteral("5 cells pasted at cell 85"));
    // The first editor's table is as it was.
    QVERIFY(!first.app().hasChanges());
}

void CellsTest::otherProgramsReadTabSeparatedText()
{
    EditorRig rig;
    LoadTable(rig, FullTable());
    Act(rig, {"click 21", "shift 23", "copy"});
    const QString text = rig.desktop.clipboard()->text();
    // Left to right on the grid as drawn: 23, 22, 21.
    QCOMPARE(text, QStringLiteral(
                       "23\tE23\t'=1+1\te1 of 23\te2 of 23\te3 of 23\te4 of 23\te5 of 23\te6 of 23\te7 of 23\te8 of 23\n"
                       "22\tE22\tinfo 22\te1 of 22\te2 of 22\te3 of 22\te4 of 22\te5 of 22\te6 of 22\te7 of 22\t"
                       "\"line one\r\nline \"\"two\"\"\"\n"
                       "21\tE21\tinfo 21\te1 of 21\te2 of 21\te3 of 21\te4 of 21\te5 of 21\te6 of 21\te7 of 21\te8 of 21\n"));
}

void CellsTest::aPressAndReleaseOverOneCellIsAPlainClick_data()
{
    // Where the press and the release are in the cell's box (33 x 25 at scale 1).
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    const int nudge = QApplication::startDragDistance() - 1;
    QTest::newRow("less than the drag distance") << QPoint(16, 12) << QPoint(16 + nudge, 12);
    QTest::newRow("25 pixels across") << QPoint(3, 12) << QPoint(28, 12);
    QTest::newRow("corner to corner") << QPoint(2, 2) << QPoint(30, 22);
}

void CellsTest::aPressAndReleaseOverOneCellIsAPlainClick()
{
    // The placeholders' rule of a plain click: an empty element selected after a full
    // one receives all eight placeholders. Once with a click, once with a press and
    // release over the same cell however far the pointer went inside it.
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const auto run = [&](EditorRig &rig, bool nudge) {
        rig.clickCell(5);
        for (int k = 1; k <= EntryCount; ++k)
            rig.typeEntry(k, QStringLiteral("text %1").arg(k));
        if (nudge)
            rig.pressMoveRelease(7, from, to);
        else
            rig.clickCell(7);
    };
    EditorRig clicked;
    run(clicked, false);
    EditorRig nudged;
    run(nudged, true);
    for (int k = 1; k <= EntryCount; ++k)
        QCOMPARE(nudged.record(7).entry(k), EntryPlaceholder(k));
    COMPARE_DOCUMENTS(nudged.document(), clicked.document());
    QCOMPARE(nudged.selected(), QList<int>{7});
    QCOMPARE(nudged.properties("lblElementID")->property("text").toString(),
             QStringLiteral("Forjan - Element ID # 7"));
    QCOMPARE(nudged.app().history().stack().count(), clicked.app().history().stack().count());
}

void CellsTest::theDragOutlinesWhereTheCellsWouldGo()
{
    EditorRig rig;
    LoadTable(rig, FullTable());
    Act(rig, {"click 21", "shift 22"});
    TableWindow &table = rig.app().tableWindow();
    const auto marked = [&](DropMark mark) {
        QList<int> cells;
        for (int i = 1; i <= CellCount; ++i)
            if (table.cellDropMark(i) == mark)
                cells << i;
        return cells;
    };
    rig.dragCell(21, 84, Qt::NoModifier, false);
    QCOMPARE(marked(DropMark::Fits), (QList<int>{84, 85}));
    // On to the left edge: cell 22 would land left of the grid.
    QWidget *grid = table.clientArea();
    QMouseEvent move(QEvent::MouseMove, QPointF(rig.cell(90)->geometry().center()),
                     QPointF(grid->mapToGlobal(rig.cell(90)->geometry().center())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QCOMPARE(marked(DropMark::Refused), QList<int>{90});
    QCOMPARE(grid->cursor().shape(), Qt::ForbiddenCursor);
    // Escape ends the drag: nothing outlined, nothing moved.
    rig.tableKey(Qt::Key_Escape);
    QCOMPARE(marked(DropMark::None).size(), CellCount);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, rig.cell(90)->geometry().center());
    QVERIFY(!rig.app().hasChanges());
    QCOMPARE(rig.selected(), (QList<int>{21, 22}));
}

void CellsTest::theContextMenuCarriesTheCommandsAndTheirKeys()
{
    EditorRig rig;
    LoadTable(rig, FullTable());
    rig.rightClickCell(20);
    QMenu &menu = rig.app().cellMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QStringList items;
    for (QAction *action : menu.actions())
        if (!action->isSeparator())
            items << action->text() + u' ' + action->shortcut().toString();
    QCOMPARE(items, (QStringList{"&Undo Ctrl+Z", "&Redo Ctrl+Shift+Z", "Cu&t Ctrl+X", "&Copy Ctrl+C", "&Paste Ctrl+V",
                                 "C&lear Del", "&Hide Ctrl+H", "Select &All Ctrl+A", "Select Same C&olour ",
                                 "Select &Matching... Ctrl+F", "E&xport... Ctrl+E", "&Import... ",
                                 "H&elp F1"}));
    // A right click outside the selection selected the cell, as a plain click.
    QCOMPARE(rig.selected(), QList<int>{20});
    QTest::keyClick(&menu, Qt::Key_C);
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("1 cell copied"));

    // From the keyboard alone: Shift+F10 opens it over the current cell.
    rig.clickCell(60);
    rig.tableKey(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_P);
    QCOMPARE(rig.record(60), rig.record(20));

    // A right click inside a selection of several keeps it, and the item says Show
    // when every selected cell is hidden.
    Act(rig, {"click 21", "shift 22", "hide"});
    rig.rightClickCell(22);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(rig.selected(), (QList<int>{21, 22}));
    QAction *hideShow = rig.app().tableWindow().findChild<QAction *>(QStringLiteral("mnuHideShow"));
    QVERIFY(hideShow && menu.actions().contains(hideShow));
    QCOMPARE(hideShow->text(), QStringLiteral("&Show"));
    menu.close();
}

void CellsTest::aScreenReaderHearsWhatAPasteDid()
{
    // The toolbox's notice line is what the editor's alert names: a screen reader
    // speaks its accessible name.
    EditorRig rig;
    LoadTable(rig, FullTable());
    auto *line = rig.app().toolBox().findChild<QLabel *>(QStringLiteral("lblNotice"));
    QVERIFY(line);
    const auto spoken = [line] { return QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name); };
    const QList<QPair<QStringList, QString>> steps{
        {{"click 21", "shift 23", "copy"}, "3 cells copied"},
        {{"click 85", "paste"}, "3 cells pasted at E85"},
        {{"click 181", "paste"}, "Nothing was pasted: a block of 1 by 3 cells at E181 would run past the edge of the "
                                 "table."},
        {{"click 60", "shift 61", "drag 61 59"}, "2 cells moved to E59"},
    };
    for (const auto &[actions, heard] : steps) {
        Act(rig, actions);
        QCOMPARE(spoken(), heard);
    }
}

#ifndef FJ_SAMPLE_TABLE
#error "the tests need the path of the sample table"
#endif

void CellsTest::lanthanidesAndActinidesMoved()
{
    // The sample table: lanthanum to lutetium in cells 160..146 (the tenth row as
    // drawn, from the third column), actinium to lawrencium in 178..164 under them;
    // group 3 of periods 6 and 7 (cells 106 and 124) holds markers pointing down.
    EditorRig rig;
    rig.desktop.answerFile(QStringLiteral(FJ_SAMPLE_TABLE));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(160).symbol, QStringLiteral("La"));
    QCOMPARE(rig.record(164).symbol, QStringLiteral("Lr"));
    const ElementDocument before = rig.document();

    // Two rows down runs past the bottom of the grid: refused.
    Act(rig, {"click 159", "shift 164", "drag 159 195"});
    COMPARE_DOCUMENTS(rig.document(), before);

    // La and Ac into group 3, the other 28 one row down, and the cells left empty
    // hidden as the sample hides its empty cells.
    int actions = 0;
    int events = 0;
    const auto click = [&](int i, Qt::KeyboardModifiers held = Qt::NoModifier) {
        rig.clickCell(i, held);
        ++actions;
        events += 2;
    };
    const auto drag = [&](int from, int to) {
        events += rig.dragCell(from, to);
        ++actions;
    };
    click(160);
    drag(160, 106);
    click(178);
    drag(178, 124);
    click(159);
    click(164, Qt::ShiftModifier);
    drag(159, 177);
    click(160);
    click(146, Qt::ShiftModifier);
    click(178, Qt::ControlModifier);
    rig.tableShortcut(Qt::Key_H, Qt::ControlModifier);
    ++actions;
    events += 2;
    const ElementDocument after = rig.document();
    QCOMPARE(after.record(106).symbol, QStringLiteral("La"));
    QCOMPARE(after.record(124).symbol, QStringLiteral("Ac"));
    QCOMPARE(after.record(177).symbol, QStringLiteral("Ce"));
    QCOMPARE(after.record(182).symbol, QStringLiteral("Lr"));
    for (const int i : {160, 146, 178})
        QVERIFY(after.record(i).isHidden());

    // Before: the same table by retyping. For every cell that changed: a click on it;
    // for every text that changed, a click into its box, Ctrl+A and each character
    // (or Delete); for a colour, a click into its hex box, Ctrl+A, six digits and
    // "Change"; for a flag, a click on its box.
    int retyping = 0;
    int cellsChanged = 0;
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &from = before.record(i);
        const ElementRecord &to = after.record(i);
        if (from == to)
            continue;
        ++cellsChanged;
        int n = 1;
        const auto text = [&](const QString &a, const QString &b) {
            if (a != b)
                n += 2 + std::max<int>(1, int(b.size()));
        };
        text(from.symbol, to.symbol);
        text(from.quickInfo, to.quickInfo);
        for (int k = 1; k <= EntryCount; ++k)
            text(from.entry(k), to.entry(k));
        n += (from.backColor != to.backColor ? 9 : 0) + (from.foreColor != to.foreColor ? 9 : 0);
        n += (from.hidden != to.hidden ? 1 : 0) + (from.noInfo != to.noInfo ? 1 : 0);
        retyping += n;
    }
    qInfo("lanthanides and actinides: %d cells changed; retyping %d actions; with the cell commands %d actions "
          "(%d pointer and key events)",
          cellsChanged, retyping, actions, events);
    QCOMPARE(actions, 11);
    QVERIFY(retyping > 100 * actions);
}

QTEST_MAIN(CellsTest)
#include "cells_test.moc"
