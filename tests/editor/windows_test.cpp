// Ending the editor and its windows: Exit with each answer, closing the toolbox and
// the other windows, View All and the toolbox's own focus.

#include "editor_rig.h"

#include "description_window.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace fj;
using namespace fj::test;

// Runs the whole editor inside a rig whose desktop answers dialogs from a script. Each test builds
// its own rig, so no edit, selection or closed window carries over to the next one. Where a dialog
// is expected, its answer is queued before the task or close that raises it; afterwards the tests
// compare the logged desktop calls, the windows' visibility and the table's contents.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void exitPaths_data();
    void exitPaths();
    void closingTheToolboxAnsweredCancelKeepsItOpen();
    void closingTheToolboxAnsweredNoEndsInOrder();
    void closingOtherWindowsOnlyHidesThem();
    void focusOnTheToolboxItselfShowsAllWindows();
    void buttonsAndPaletteSquaresHaveTips();
    void addedControlsTouchNoOther();
    void windowsFitTheAvailableArea_data();
    void windowsFitTheAvailableArea();
};

// Records the order in which windows are hidden.
class HideRecorder : public QObject {
public:
    QStringList hidden;
    // Returning false lets the event go on to the window, so recording changes nothing about how
    // it hides. Names are appended as the events arrive, so a window hidden twice would appear
    // twice.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            hidden << watched->objectName();
        return false;
    }
};

// The pointers are borrowed from the app, which must outlive the list.
static QList<QWidget *> Windows(EditorApp &app)
{
    return {&app.tableWindow(), &app.toolBox(), &app.descriptionWindow(), &app.propertiesWindow()};
}

void WindowsTest::exitPaths_data()
{
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("files");  // "" cancels the dialog
    QTest::addColumn<bool>("ends");
    // The call that ends the desktop is not counted here; exitPaths adds it for the rows that end.
    QTest::addColumn<int>("dialogs");        // message boxes and file dialogs shown
    QTest::addColumn<QString>("written");    // file that holds the table afterwards, if any

    QTest::newRow("cancel") << QList<MessageAnswer>{MessageAnswer::Cancel} << QStringList{} << false << 1 << "";
    QTest::newRow("no") << QList<MessageAnswer>{MessageAnswer::No} << QStringList{} << true << 1 << "";
    QTest::newRow("yes, saved") << QList<MessageAnswer>{MessageAnswer::Yes} << QStringList{"new.fjd"} << true << 2 << "new.fjd";
    // Ending after a save that did not happen would lose the edits the user asked to keep.
    QTest::newRow("yes, save dialog cancelled: keeps running")
        << QList<MessageAnswer>{MessageAnswer::Yes} << QStringList{""} << false << 2 << "";
    // The folder "nowhere" is not created by the test, so the write fails after the question and
    // the file dialog, and one more dialog brings the count to 3. That last one has no answer
    // queued in this row.
    QTest::newRow("yes, write failed: keeps running")
        << QList<MessageAnswer>{MessageAnswer::Yes} << QStringList{"nowhere/new.fjd"} << false << 3 << "";
}

void WindowsTest::exitPaths()
{
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, files);
    QFETCH(bool, ends);
    QFETCH(int, dialogs);
    QFETCH(QString, written);
    EditorRig rig;
    // The edit gives Exit something to ask about, and X is the mark looked for in the written
    // file.
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("X"));
    // Taken after the edit, so the later comparison shows that a cancelled or failed exit kept it.
    const ElementDocument before = rig.document();
    for (const MessageAnswer answer : answers)
        rig.desktop.answerMessage(answer);
    for (const QString &file : files) {
        if (file.isEmpty())
            rig.desktop.cancelFile();
        else
            rig.desktop.answerFile(rig.path(file));
    }

    rig.runTask(Task::Exit);

    // An answer left in the script would mean that an expected dialog never came.
    QVERIFY(rig.desktop.scriptUsedUp());
    QVERIFY(rig.desktop.unexpected().isEmpty());
    QCOMPARE(rig.app().ended(), ends);
    QCOMPARE(rig.desktop.ended(), ends);
    // The desktop logs its own ending as a call too: "no" gives 1 + 1 = 2 calls, "yes, saved" 2 +
    // 1 = 3, and "cancel" stays at 1.
    QCOMPARE(rig.desktop.calls().size(), dialogs + (ends ? 1 : 0));
    QCOMPARE(rig.desktop.calls().constFirst().message.text, QStringLiteral("Save changes to current file?"));
    if (!written.isEmpty())
        QCOMPARE(SymbolInFile(rig.path(written)), QStringLiteral("X"));
    // The windows go together: all are hidden after an ending, and all stay visible when the
    // editor keeps running.
    for (QWidget *window : Windows(rig.app()))
        QCOMPARE(window->isVisible(), !ends);
    if (ends)
        return;
    // Still running with the same table; a later Exit asks again.
    QVERIFY(!rig.app().exitInProgress());
    QCOMPARE(rig.document(), before);
    // Drops the calls and answers of the first attempt, so the second Exit is answered only by the
    // No queued next.
    rig.desktop.clear();
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.runTask(Task::Exit);
    QVERIFY(rig.app().ended());
}

void WindowsTest::closingTheToolboxAnsweredCancelKeepsItOpen()
{
    EditorRig rig;
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("X"));  // something to save
    rig.desktop.answerMessage(MessageAnswer::Cancel);
    // QWidget::close() returns false when the window refuses its close event, which is how Cancel
    // shows here.
    QVERIFY(!rig.app().toolBox().close());
    QVERIFY(rig.app().toolBox().isVisible());
    QVERIFY(!rig.app().ended());
    QCOMPARE(rig.desktop.calls().size(), 1);
    for (QWidget *window : Windows(rig.app()))
        QVERIFY(window->isVisible());
}

void WindowsTest::closingTheToolboxAnsweredNoEndsInOrder()
{
    EditorRig rig;
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("X"));  // something to save
    HideRecorder recorder;
    // The filters must be in place before the close, or the first hides would be missed.
    for (QWidget *window : Windows(rig.app()))
        window->installEventFilter(&recorder);
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.app().toolBox().close();
    QCOMPARE(rig.desktop.messageTexts(), QStringList{QStringLiteral("Save changes to current file?")});
    // The table comes before the toolbox although the toolbox is the window being closed, so the
    // ending hides the table while that close is still under way.
    QCOMPARE(recorder.hidden, (QStringList{"frmTable", "frmToolBox", "frmDescription", "frmProperties"}));
    QVERIFY(rig.desktop.ended());
    QVERIFY(rig.app().ended());
}

void WindowsTest::closingOtherWindowsOnlyHidesThem()
{
    EditorRig rig;
    rig.clickCell(12);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("Mg"));
    const ElementDocument before = rig.document();
    // The casts give the braced list one element type; the three window classes alone would not
    // deduce one. The toolbox is left out because closing it starts the exit.
    for (QWidget *window : {static_cast<QWidget *>(&rig.app().tableWindow()),
                            static_cast<QWidget *>(&rig.app().descriptionWindow()),
                            static_cast<QWidget *>(&rig.app().propertiesWindow())}) {
        window->close();
        QVERIFY(!window->isVisible());
    }
    QVERIFY(!rig.app().ended());
    rig.runTask(Task::ViewAll);
    for (QWidget *window : Windows(rig.app()))
        QVERIFY(window->isVisible());
    // Nothing was reset or checked again.
    QVERIFY(rig.desktop.calls().isEmpty());
    QCOMPARE(rig.document(), before);
    QCOMPARE(rig.cell(12)->text(), QStringLiteral("Mg"));
    QCOMPARE(rig.app().model().selectedIndex(), 12);
}

void WindowsTest::focusOnTheToolboxItselfShowsAllWindows()
{
    EditorRig rig;
    rig.app().tableWindow().close();
    rig.app().descriptionWindow().close();
    // Sent by hand, so the test does not depend on the platform granting real focus. sendEvent
    // does not take ownership, so the same stack event can serve twice.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&rig.app().toolBox(), &focus);
    QVERIFY(rig.app().tableWindow().isVisible());
    QVERIFY(rig.app().descriptionWindow().isVisible());
    QVERIFY(rig.desktop.calls().isEmpty());

    // A focus that lands on one of its buttons is not the window's own.
    rig.app().tableWindow().close();
    // The table was closed again just before, since the first event had brought it back.
    QCoreApplication::sendEvent(rig.app().toolBox().taskButton(Task::NewFile), &focus);
    QVERIFY(!rig.app().tableWindow().isVisible());
}

void WindowsTest::buttonsAndPaletteSquaresHaveTips()
{
    EditorRig rig;
    QCOMPARE(rig.app().toolBox().taskButton(Task::NewFile)->toolTip(), QStringLiteral("Start a new table (Alt+N)"));
    QCOMPARE(rig.app().toolBox().taskButton(Task::SaveFileAs)->toolTip(),
             QStringLiteral("Save the table to a file of a new name (Alt+A)"));
    QCOMPARE(rig.properties(QStringLiteral("lblQbColors(12)"))->toolTip(), QStringLiteral("Background color #FF0000"));
    QCOMPARE(rig.properties(QStringLiteral("lblQbColorsFore(0)"))->toolTip(), QStringLiteral("Foreground color #000000"));
}

void WindowsTest::addedControlsTouchNoOther()
{
    // The controls added to the properties window's colour rows and the selection
    // count share no pixel with the window's own controls.
    EditorRig rig;
    const QStringList added{"cmdPickBack", "cmdPickFore", "txtBackColorWeb", "txtForeColorWeb", "lblSelectedCount"};
    QStringList own{"lblTestColor", "lblAnotherTestColor", "txtBackground", "txtForeground", "cmdChangeBack",
                    "cmdAnotherChangeBack", "txtSymbol", "chkVisible"};
    // Adds 32 colour squares to the 8 names above, so 5 added controls are held against 40 others,
    // 200 pairs in all.
    for (int i = 0; i < 16; ++i)
        own << QStringLiteral("lblQbColors(%1)").arg(i) << QStringLiteral("lblQbColorsFore(%1)").arg(i);
    for (const QString &name : added)
        for (const QString &other : own) {
            QWidget *a = rig.properties(name);
            QWidget *b = rig.properties(other);
            // A misspelt name must fail here, before geometry() is called on a null pointer.
            QVERIFY2(a && b, qPrintable(name + u' ' + other));
            // Controls that merely touch pass, as adjacent QRects share no pixel. geometry() is
            // relative to the parent, so a pair is comparable only within one parent.
            QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(name + QStringLiteral(" meets ") + other));
        }
}

QTEST_MAIN(WindowsTest)

void WindowsTest::windowsFitTheAvailableArea_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("area");  // without a 48-pixel panel at the bottom
    QTest::addColumn<double>("zoom");  // the table's

    // A 1920x1080 screen at the desktop scales 1, 1.5 and 2.
    QTest::newRow("scale 1") << QSize(1920, 1080) << QRect(0, 0, 1920, 1032) << 1.0;
    // Sizes are in scaled pixels: 1920 / 1.5 = 1280 and 1080 / 1.5 = 720, and the panel takes 48 /
    // 1.5 = 32, leaving 688. At scale 2 it takes 24, leaving 516 of 540.
    QTest::newRow("scale 1.5") << QSize(1280, 720) << QRect(0, 0, 1280, 688) << 1.0;
    QTest::newRow("scale 2") << QSize(960, 540) << QRect(0, 0, 960, 516) << 0.65;
}

// The screen is known only once the start-up has begun: the windows are arranged
// again when they show.
void WindowsTest::windowsFitTheAvailableArea()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, area);
    QFETCH(double, zoom);
    // The screen and the answer to its warning are set through this callback because the start-up
    // already needs them. Heights 720 and 540 are below 768 and queue a Yes; 1080 queues nothing,
    // as a spare answer would never be used.
    EditorRig rig(QString(), [&](ScriptedDesktop &desktop) {
        desktop.setScreenSize(screen);
        desktop.setAvailableArea(area);
        if (screen.height() < 768)
            desktop.answerMessage(MessageAnswer::Yes);  // the small screen's warning
    });
    QVERIFY(rig.started());
    TableWindow &table = rig.app().tableWindow();
    // Frame sizes are reliable only once the window system has shown the window, and the checks
    // below use frameGeometry().
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.zoom(), zoom);
    // Only the first row gets here: the second also has zoom 1.0, but its area is 688 high.
    if (zoom == 1.0 && area.height() > 1000)
        QCOMPARE(table.clientArea()->mapToGlobal(QPoint(0, 0)), table.clientPlace().topLeft());
    const QList<QWidget *> windows = Windows(rig.app());
    for (QWidget *window : windows) {
        // The frame counts as well as the contents, so a title bar outside the area or over
        // another window fails.
        QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->objectName()));
        for (QWidget *other : windows)
            QVERIFY2(window == other || !window->frameGeometry().intersects(other->frameGeometry()),
                     qPrintable(window->objectName() + QStringLiteral(" meets ") + other->objectName()));
    }
}

#include "windows_test.moc"
