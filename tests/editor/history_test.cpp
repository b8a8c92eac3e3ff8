// Undo and redo of the user's changes, knowing when there is something to save, and
// the quiet notice of a save.

#include "editor_rig.h"

#include "description_window.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

using namespace fj;
using namespace fj::test;

// Each test builds its own EditorRig, drives it with short action strings through Act, then
// compares whole ElementDocument snapshots, the undo stack and what the windows show. steps() runs
// a table of such action lists and also tries Open, New and Exit on the result. The other tests
// cover what a list of actions cannot express: focus, selection, real key presses and the save
// notice.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void undoBringsBackTheSelectionAndTheWindows();
    void aBoxKeepsItsOwnUndo();
    void undoWorksInEveryWindow();
    void aVisitToAnEntryIsOneStepWithThePlaceholderItLeaves();
    void saveSaysSoQuietlyAndClearsTheMark();
};

// Actions: "mark NAME" (remembers the table as it is), and every action the rig's
// act() takes.
static void Act(EditorRig &rig, const QStringList &actions, QHash<QString, ElementDocument> &marks)
{
    // A mark's name is all the text after the first space, and marking the same name again
    // replaces the older snapshot. A failed check leaves Act only, so the calling test still runs
    // its own checks.
    for (const QString &action : actions) {
        if (action.startsWith(QLatin1String("mark ")))
            marks.insert(action.section(u' ', 1), rig.document());
        else
            QVERIFY2(rig.act(action), qPrintable(QStringLiteral("the action ") + action));
    }
    QVERIFY(rig.desktop.scriptUsedUp());
}

void HistoryTest::steps_data()
{
    // The values in each row follow the order in which the columns are added here, and steps()
    // fetches them by these names and types.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    // "start" needs no mark action, because steps() stores it before the first action runs.
    QTest::addColumn<QString>("equals");   // the mark the table equals afterwards
    QTest::addColumn<bool>("toSave");      // something to save: New, Open and Exit ask

    QTest::newRow("browsing a fresh table") << QStringList{"mark a", "click 5", "click 9", "click 1"} << false
                                            << false << "a" << false;
    // The one undoable step is the typing of Iron. The click after the save stores placeholders in
    // the table, yet toSave stays false, so they do not count as a change.
    QTest::newRow("browsing after filled entries stores placeholders, not changes")
        << QStringList{"entry Iron", "save", "click 5", "mark a"} << true << false << "a" << false;
    // Where the mark comes last, the table is compared with itself, so such a row really tests the
    // three flags.
    QTest::newRow("an edit") << QStringList{"symbol X", "mark a"} << true << false << "a" << true;
    QTest::newRow("an edit undone") << QStringList{"mark a", "symbol X", "undo"} << false << true << "a" << false;
    QTest::newRow("undone and redone") << QStringList{"symbol X", "mark a", "undo", "redo"} << true << false << "a"
                                       << true;
    QTest::newRow("Ctrl+Y redoes too") << QStringList{"symbol X", "mark a", "undo", "redo-y"} << true << false << "a"
                                       << true;
    // Xe and Xen merge into one step and Noble is the second, so two undos reach the empty table
    // and leave nothing to undo. Were each typing a step of its own, there would be three and the
    // symbol would still be there.
    QTest::newRow("typing in one visit is one step")
        << QStringList{"mark a", "symbol Xe", "symbol Xen", "entry Noble", "undo", "undo"} << false << true << "a"
        << false;
    // "leave" ends the first visit, so Y becomes a second step. One undo returns to X with one
    // step left on each side, hence both flags are true.
    QTest::newRow("a new visit to the box is a new step")
        << QStringList{"symbol X", "leave", "mark a", "symbol Y", "undo"} << true << true << "a" << true;
    // Clicking 1 and then Shift+clicking 20 selects cells 1, 2, 19 and 20. A single undo must take
    // the colour off all four.
    QTest::newRow("a change to many cells is one step")
        << QStringList{"mark a", "click 1", "shift 20", "palette", "undo"} << false << true << "a" << false;
    QTest::newRow("saved: nothing to save, the steps stay") << QStringList{"symbol X", "save", "mark a"} << true
                                                            << false << "a" << false;
    QTest::newRow("an edit after a save") << QStringList{"symbol X", "save", "palette", "mark a"} << true << false
                                          << "a" << true;
    // The save lies after the first step. Two undos go one step behind it, so the table is as at
    // the start but differs from the saved file, and there is something to save again.
    QTest::newRow("undone back past the save") << QStringList{"symbol X", "save", "mark a", "palette", "undo", "undo"}
                                               << false << true << "start" << true;
    // One undo lands exactly on the saved state, so nothing is to be saved although steps remain
    // in both directions.
    QTest::newRow("undone back to the save") << QStringList{"symbol X", "save", "mark a", "palette", "undo"} << true
                                             << true << "a" << false;
    // The second palette click sets the colour the cell already has. If it were a step, the one
    // undo would leave the colour in place and canUndo true.
    QTest::newRow("a change that changes nothing is no step")
        << QStringList{"mark a", "palette", "palette", "undo"} << false << true << "a" << false;
    QTest::newRow("New File clears the steps") << QStringList{"symbol X", "new", "mark a"} << false << false << "a"
                                               << false;
}

void HistoryTest::steps()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    QFETCH(QString, equals);
    QFETCH(bool, toSave);
    EditorRig rig;
    QHash<QString, ElementDocument> marks{{QStringLiteral("start"), rig.document()}};
    Act(rig, actions, marks);
    QCOMPARE(rig.app().history().stack().canUndo(), canUndo);
    QCOMPARE(rig.app().history().stack().canRedo(), canRedo);
    // QHash::value() gives a default document for an unknown name, so a mistyped mark is caught
    // here and not as a puzzling difference below.
    QVERIFY(marks.contains(equals));
    QCOMPARE(rig.document(), marks.value(equals));
    QCOMPARE(rig.app().hasChanges(), toSave);
    QCOMPARE(rig.app().toolBox().isWindowModified(), toSave);

    // What New File, Open File and Exit show: the question when there is something
    // to save (answered Cancel here), else they go on at once.
    const QString ask = QStringLiteral("Save changes to current file?");
    // Forgets the calls made during the actions, so that the counts and positions below start from
    // zero.
    rig.desktop.clear();
    if (toSave) {
        // Cancel must leave both the table and the program as they were, which is why the three
        // tasks can follow each other on one rig.
        for (const Task task : {Task::OpenFile, Task::NewFile, Task::Exit}) {
            rig.desktop.answerMessage(MessageAnswer::Cancel);
            rig.runTask(task);
        }
        QCOMPARE(rig.desktop.messageTexts(), (QStringList{ask, ask, ask}));
        QCOMPARE(rig.document(), marks.value(equals));
        QVERIFY(!rig.app().ended());
    } else {
        rig.desktop.cancelFile();
        rig.runTask(Task::OpenFile);
        rig.runTask(Task::NewFile);
        rig.runTask(Task::Exit);
        // The file dialog comes from Open File and the end of the program from Exit. New File adds
        // no call, since it has nothing to ask.
        QCOMPARE(rig.desktop.calls().size(), 2);
        QCOMPARE(rig.desktop.calls()[0].kind, ScriptedDesktop::Call::FileDialog);
        QCOMPARE(rig.desktop.calls()[1].kind, ScriptedDesktop::Call::EndProgram);
        QVERIFY(rig.app().ended());
    }
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void HistoryTest::undoBringsBackTheSelectionAndTheWindows()
{
    EditorRig rig;
    QHash<QString, ElementDocument> marks;
    // Makes two steps, the colour of four cells and the symbol of cell 5. The last click moves the
    // selection to 9, so the undo has to bring it back by itself.
    Act(rig, {"click 1", "shift 20", "palette", "click 5", "symbol Fe", "click 9"}, marks);
    Act(rig, {"undo"}, marks);
    QCOMPARE(rig.app().model().selectedIndex(), 5);
    QCOMPARE(rig.box("txtSymbol")->text(), QString());
    QCOMPARE(rig.cell(5)->text(), QString());
    QCOMPARE(rig.properties("lblElementID")->property("text").toString(), QStringLiteral("Forjan - Element ID # 5"));
    Act(rig, {"undo"}, marks);
    // The second undo restores the whole selection of the colour step, with the Shift+clicked cell
    // 20 as the current one.
    QCOMPARE(rig.app().model().selectedIndex(), 20);
    QVERIFY(rig.app().model().isSelected(1) && rig.app().model().isSelected(19));
    QCOMPARE(rig.app().tableWindow().cellBackColor(19), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("C0C0C0"));
    Act(rig, {"redo", "redo"}, marks);
    QCOMPARE(rig.record(5).symbol, QStringLiteral("Fe"));
    QCOMPARE(rig.cell(5)->text(), QStringLiteral("Fe"));
    QCOMPARE(rig.app().tableWindow().cellBackColor(19), QColor(Qt::red));
}

void HistoryTest::aBoxKeepsItsOwnUndo()
{
    // Ctrl+Z in a text box undoes the box's typing, not the table's last step.
    EditorRig rig;
    QHash<QString, ElementDocument> marks;
    // The palette step lies below the typing. If Ctrl+Z took back more than the typing, the colour
    // checked at the end would be gone.
    Act(rig, {"palette", "symbol X"}, marks);
    QLineEdit *symbol = rig.box("txtSymbol");
    symbol->setFocus();
    QTest::keyClick(symbol, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(symbol->text(), QString());
    // The box's own undo reaches the record too, so the box and the table stay in step.
    QCOMPARE(rig.record(1).symbol, QString());
    QCOMPARE(rig.record(1).backColor, qint32(0x0000FF));
}

void HistoryTest::undoWorksInEveryWindow()
{
    // A palette click leaves the focus in the properties window; the keys work there
    // as in every other window, and in a box that has no typing of its own to undo.
    EditorRig rig;
    QHash<QString, ElementDocument> marks{{QStringLiteral("start"), rig.document()}};
    Act(rig, {"palette", "mark a"}, marks);
    // The last one is a box inside the properties window, so the loop activates its window() but
    // gives the focus to the box itself.
    QWidget *windows[] = {&rig.app().propertiesWindow(), &rig.app().descriptionWindow(), &rig.app().toolBox(),
                          rig.box("txtSymbol")};
    for (QWidget *where : windows) {
        where->window()->activateWindow();
        // A widget gets the keyboard focus only in the active window, so the wait must come before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(where->window()));
        where->setFocus();
        // Each pass begins and ends with the table as in mark a, so the next window starts from
        // the same single step.
        QTest::keyClick(where, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rig.document(), marks.value("start"));
        QTest::keyClick(where, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rig.document(), marks.value("a"));
        // This undo only gives Ctrl+Y something to redo.
        QTest::keyClick(where, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(where, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rig.document(), marks.value("a"));
    }
}

void HistoryTest::aVisitToAnEntryIsOneStepWithThePlaceholderItLeaves()
{
    // Into the box, typed, emptied again, out of the box: the placeholder that the
    // leaving stores belongs to the same step, and one undo takes the whole visit back.
    EditorRig rig;
    QHash<QString, ElementDocument> marks;
    Act(rig, {"click 5", "entry Iron", "leave"}, marks);
    const ElementDocument before = rig.document();
    QLineEdit *box = rig.box("txtElementEntry(1)");
    rig.focusAndLeave(rig.box("txtSymbol"));
    // With the Tab reason a QLineEdit selects its whole text, so the typed Fe replaces Iron
    // instead of being added to it.
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("Fe"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // The record follows the emptied box at once; the placeholder comes only when the focus
    // leaves.
    QCOMPARE(rig.record(5).entry(1), QString());
    box->clearFocus();
    QCOMPARE(rig.record(5).entry(1), EntryPlaceholder(1));
    // One step for Iron and one for the whole second visit. The stop in txtSymbol typed nothing
    // and adds none.
    QCOMPARE(rig.app().history().stack().count(), 2);
    Act(rig, {"undo"}, marks);
    QCOMPARE(rig.document(), before);
    QCOMPARE(box->text(), QStringLiteral("Iron"));
}

void HistoryTest::saveSaysSoQuietlyAndClearsTheMark()
{
    EditorRig rig;
    QHash<QString, ElementDocument> marks;
    Act(rig, {"symbol X"}, marks);
    QVERIFY(rig.app().toolBox().isWindowModified());
    // Qt keeps the [*] in windowTitle() whether or not the window is modified, so the mark itself
    // is tested through isWindowModified().
    QCOMPARE(rig.app().toolBox().windowTitle(), QStringLiteral("Forjan[*]"));
    rig.replaceText(rig.box("txtQuickInfo"), QStringLiteral("Hydrogen"));
    Act(rig, {"save"}, marks);
    // The notice in the toolbox; the quick-info line keeps the element's quick info.
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("Saved to saved1.fjd"));
    // The notice shows the bare file name, and the full path is in the tooltip.
    QCOMPARE(rig.app().toolBox().findChild<QLabel *>(u"lblNotice"_qs)->toolTip(),
             QStringLiteral("Saved to %1").arg(rig.path("saved1.fjd")));
    QCOMPARE(rig.quickInfoLine(), QStringLiteral("Hydrogen"));
    QVERIFY(!rig.app().toolBox().isWindowModified());
    QCOMPARE(rig.desktop.calls().size(), 1);  // the save dialog, and no message
    // The next change makes it old news.
    rig.replaceText(rig.box("txtQuickInfo"), QStringLiteral("Helium"));
    QCOMPARE(rig.app().toolBox().notice(), QString());
    QCOMPARE(rig.quickInfoLine(), QStringLiteral("Helium"));
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
