// The editor as it starts: its windows and controls, and the state after start-up.

#include "editor_rig.h"

#include "color_label.h"
#include "description_window.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QCheckBox>
#include <QWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace fj;
using namespace fj::test;

// Each test builds its own EditorRig, which brings up an editor on a scripted desktop, then
// compares what the windows show with expected values. Control places come from a data table, one
// row per control, and every row gets a fresh rig. The remaining tests read captions, stored data
// and visibility straight after start-up, before anything is typed. The small-screen test builds
// EditorApp by hand instead, because its answer has to be queued before start() is called. The
// desktop records each dialog as a call, so an empty list shows that nothing was asked.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirNamesAndPlaces_data();
    void controlsCarryTheirNamesAndPlaces();
    void windowsHaveTheirCaptionsAndPlaces();
    void freshStartState();
    void startUpShowsTheFourWindowsTableInFront();
    void smallScreenAnsweredCancelShowsNothing();
    void firstSaveProposesNoName();
};

// Twips to the pixels the windows use.
static QRect Twips(int left, int top, int width, int height)
{
    // Fifteen twips make one pixel, and integer division drops the remainder: the toolbox buttons'
    // width of 1300 gives 86, not 86.67. Expected places must go through this helper to be rounded
    // in the same way.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The indexed controls lie on regular grids, so the first and last of a series stand for the rest.
// The palette squares run eight to a row at a pitch of 240 twips: square 15 is the eighth of the
// second row, at 120 + 7 * 240 = 1800 across and 1440 + 240 = 1680 down.
void StartupTest::controlsCarryTheirNamesAndPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // in the window's client area; empty: not checked

    const QString props = QStringLiteral("frmProperties");
    QTest::newRow("lblElementID") << props << "lblElementID" << Twips(120, 120, 3015, 255);
    QTest::newRow("chkVisible") << props << "chkVisible" << Twips(120, 480, 2655, 255);
    QTest::newRow("lblBackground") << props << "lblBackground" << Twips(120, 840, 2775, 255);
    QTest::newRow("txtBackground") << props << "txtBackground" << Twips(120, 1080, 2415, 285);
    QTest::newRow("lblTestColor") << props << "lblTestColor" << Twips(2640, 1080, 375, 255);
    QTest::newRow("lblQbColors(0)") << props << "lblQbColors(0)" << Twips(120, 1440, 240, 240);
    QTest::newRow("lblQbColors(15)") << props << "lblQbColors(15)" << Twips(1800, 1680, 240, 240);
    QTest::newRow("cmdChangeBack") << props << "cmdChangeBack" << Twips(2160, 1440, 855, 495);
    QTest::newRow("lblForeground") << props << "lblForeground" << Twips(120, 2040, 1575, 255);
    QTest::newRow("txtForeground") << props << "txtForeground" << Twips(120, 2280, 2415, 285);
    QTest::newRow("lblAnotherTestColor") << props << "lblAnotherTestColor" << Twips(2640, 2280, 375, 255);
    QTest::newRow("lblQbColorsFore(8)") << props << "lblQbColorsFore(8)" << Twips(120, 2880, 240, 240);
    QTest::newRow("cmdAnotherChangeBack") << props << "cmdAnotherChangeBack" << Twips(2160, 2640, 855, 495);
    QTest::newRow("txtSymbol") << props << "txtSymbol" << Twips(120, 3360, 2895, 285);
    QTest::newRow("txtQuickInfo") << props << "txtQuickInfo" << Twips(120, 3720, 2895, 285);
    QTest::newRow("chkProtected") << props << "chkProtected" << Twips(120, 4200, 2895, 255);
    QTest::newRow("txtPassword") << props << "txtPassword" << Twips(120, 4560, 2895, 285);
    QTest::newRow("txtName") << props << "txtName" << Twips(3240, 120, 1815, 285);
    QTest::newRow("txtDate") << props << "txtDate" << Twips(5160, 120, 975, 285);
    QTest::newRow("chkElement") << props << "chkElement" << Twips(3240, 600, 2895, 255);
    QTest::newRow("fraElement") << props << "fraElement" << Twips(3240, 960, 2895, 3855);
    // Entry boxes lie in the frame; their places are checked against the window below.
    QTest::newRow("txtElementEntry(1)") << props << "txtElementEntry(1)" << Twips(3480, 1320, 2415, 285);
    // The entry boxes step down by 360 twips, so box 7 lies at 1320 + 6 * 360 = 3480. These are
    // window coordinates; inside the frame, which starts at 3240, 960, the first box is at 240,
    // 360.
    QTest::newRow("txtElementEntry(7)") << props << "txtElementEntry(7)" << Twips(3480, 3480, 2415, 285);
    QTest::newRow("txtElementEntry(8)") << props << "txtElementEntry(8)" << Twips(3480, 3840, 2415, 735);

    const QString desc = QStringLiteral("frmDescription");
    QTest::newRow("lblDataTopic(1)") << desc << "lblDataTopic(1)" << Twips(120, 120, 2055, 255);
    QTest::newRow("lblDataTopic(8)") << desc << "lblDataTopic(8)" << Twips(120, 2640, 2055, 255);
    // Both windows have controls named txtElementEntry(n), so the row's tag says which one is
    // meant. The name column must still hold the exact object name, as the lookup uses it.
    QTest::newRow("description entry 1") << desc << "txtElementEntry(1)" << Twips(2280, 120, 3015, 285);
    QTest::newRow("description entry 8") << desc << "txtElementEntry(8)" << Twips(2280, 2640, 3015, 1095);
    QTest::newRow("txtByLine") << desc << "txtByLine" << Twips(120, 3840, 5175, 375);

    const QString tools = QStringLiteral("frmToolBox");
    // The six buttons follow each other at 360 twips: 240 + 5 * 360 = 2040 for the last one.
    QTest::newRow("cmdTasks(0)") << tools << "cmdTasks(0)" << Twips(120, 240, 1300, 300);
    QTest::newRow("cmdTasks(5)") << tools << "cmdTasks(5)" << Twips(120, 2040, 1300, 300);
    QTest::newRow("Picture1") << tools << "Picture1" << Twips(120, 3600, 495, 495);
    QTest::newRow("lblForjan") << tools << "lblForjan" << Twips(600, 3570, 855, 615);
}

void StartupTest::controlsCarryTheirNamesAndPlaces()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    EditorRig rig;
    // The three windows are of different classes, so each branch is cast to QWidget to give the
    // conditional one type. A name that matches neither comparison falls through to the toolbox,
    // and the object name check that follows catches a mistyped window.
    QWidget *top = window == QLatin1String("frmProperties")    ? static_cast<QWidget *>(&rig.app().propertiesWindow())
                   : window == QLatin1String("frmDescription") ? static_cast<QWidget *>(&rig.app().descriptionWindow())
                                                               : static_cast<QWidget *>(&rig.app().toolBox());
    QCOMPARE(top->objectName(), window);
    // findChild searches nested children too, which is how the boxes inside the frame are found
    // from the window.
    QWidget *control = top->findChild<QWidget *>(name);
    // QVERIFY2 leaves the test function when it fails, so a null control is not dereferenced
    // below.
    QVERIFY2(control, qPrintable(name));
    // geometry() would be relative to the direct parent. Mapping the control's origin up to the
    // window adds the frame's offset for the entry boxes, and lets all rows use the same
    // coordinates.
    const QRect inWindow(control->mapTo(top, QPoint(0, 0)), control->size());
    QCOMPARE(inWindow, place);
}

void StartupTest::windowsHaveTheirCaptionsAndPlaces()
{
    EditorRig rig;
    struct Expected {
        QWidget *window;
        const char *name;
        const char *caption;
        QRect client;
    };
    // The places here are screen positions of the client areas, without title bar and borders.
    const Expected windows[] = {
        {&rig.app().tableWindow(), "frmTable", "Forjan - Periodic Table of Elements", Twips(4710, 375, 8895, 5055)},
        {&rig.app().descriptionWindow(), "frmDescription", "Forjan - Element Properties", Twips(2085, 6315, 5490, 4155)},
        {&rig.app().propertiesWindow(), "frmProperties", "Forjan - Properties", Twips(7815, 5895, 6240, 5085)},
        {&rig.app().toolBox(), "frmToolBox", "Forjan", Twips(2760, 585, 1560, 4575)},
    };
    for (const Expected &expected : windows) {
        QCOMPARE(expected.window->objectName(), QString::fromLatin1(expected.name));
        // The title bar's text: the toolbox's "[*]" is the mark of unsaved changes,
        // shown only while there are some.
        QCOMPARE(expected.window->windowHandle()->title(), QString::fromLatin1(expected.caption));
        // For a top-level window geometry() leaves out the frame, unlike frameGeometry(), so it
        // matches the client rectangle.
        QCOMPARE(expected.window->geometry(), expected.client);
    }
    // The texts are gathered in the order of the Task values, so the comparison also fixes which
    // button belongs to which task. The ampersand marks the Alt key's letter, as in Alt+A for
    // "Save File &As".
    QStringList captions;
    for (int i = 0; i < TaskCount; ++i)
        captions << rig.app().toolBox().taskButton(Task(i))->text();
    QCOMPARE(captions, (QStringList{"&New File", "&Open File", "&Save File", "Save File &As", "&View All", "&Exit"}));
}

// A fresh document and what the boxes show are not the same: entries are stored empty while their
// previews show placeholders, and the password box shows a text while the stored password is
// empty.
void StartupTest::freshStartState()
{
    EditorRig rig;
    QVERIFY(rig.started());
    QCOMPARE(rig.app().model().selectedIndex(), 1);
    // The loop stops before the last entry, which is the one that does not start empty.
    for (int k = 1; k < EntryCount; ++k)
        QCOMPARE(rig.record(1).entry(k), QString());
    // Box 8 started with one line break more than its placeholder, so the first
    // selection stored the placeholder.
    QCOMPARE(rig.record(1).entry(8), QStringLiteral("<Additional Comments>"));
    QCOMPARE(rig.header().authorName, QStringLiteral("Your name"));
    QCOMPARE(rig.header().dateText, QStringLiteral("date"));
    QCOMPARE(rig.header().password, QString());
    QCOMPARE(rig.byLine(), QStringLiteral("Made by Your name on date"));
    QCOMPARE(qobject_cast<QLabel *>(rig.properties("lblElementID"))->text(), QStringLiteral("Forjan - Element ID # 1"));
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("C0C0C0"));
    // The box holds the colour as hex digits with blue first and red last, so "000008" is red 8,
    // as the colour checks below expect. The grey C0C0C0 reads the same in both directions and
    // could not reveal a swapped order.
    QCOMPARE(rig.box("txtForeground")->text(), QStringLiteral("000008"));
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(rig.colorLabel("lblAnotherTestColor")->color(), QColor(8, 0, 0));
    // Pure red and dark blue are lopsided colours, so a palette with red and blue exchanged would
    // fail here.
    QCOMPARE(rig.colorLabel("lblQbColors(12)")->color(), QColor(Qt::red));
    QCOMPARE(rig.colorLabel("lblQbColorsFore(1)")->color(), QColor(0, 0, 0x80));
    QCOMPARE(rig.box("txtName")->text(), QStringLiteral("Your name"));
    QCOMPARE(rig.box("txtDate")->text(), QStringLiteral("date"));
    QCOMPARE(rig.box("txtPassword")->text(), QStringLiteral("<Password>"));
    // Password mode only masks what is drawn; text() still returns the real characters, which is
    // why the placeholder can be compared above.
    QCOMPARE(rig.box("txtPassword")->echoMode(), QLineEdit::Password);
    QVERIFY(!rig.box("txtPassword")->isEnabled());
    QVERIFY(rig.check("chkVisible")->isChecked());
    QVERIFY(!rig.check("chkProtected")->isChecked());
    QVERIFY(rig.check("chkElement")->isChecked());
    QVERIFY(rig.properties("fraElement")->isEnabled());
    // This loop runs to EntryCount inclusive, as entries count from 1.
    for (int k = 1; k <= EntryCount; ++k) {
        const QString topic = qobject_cast<QLabel *>(rig.description(QStringLiteral("lblDataTopic(%1)").arg(k)))->text();
        QCOMPARE(topic, EntryTopic(k) + QStringLiteral(" :"));
        QCOMPARE(rig.previewText(k), EntryPlaceholder(k));
    }
    QCOMPARE(rig.cell(1)->text(), QString());
    QCOMPARE(rig.app().tableWindow().cellForeColor(1), QColor(8, 0, 0));
    // A default-built FileState is the state before a file has been opened or saved.
    QCOMPARE(rig.app().fileState(), FileState{});
    QVERIFY(!rig.app().exitInProgress());
    QVERIFY(rig.desktop.calls().isEmpty());
}

void StartupTest::startUpShowsTheFourWindowsTableInFront()
{
    EditorRig rig;
    QVERIFY(rig.app().tableWindow().isVisible());
    QVERIFY(rig.app().descriptionWindow().isVisible());
    QVERIFY(rig.app().propertiesWindow().isVisible());
    QVERIFY(rig.app().toolBox().isVisible());
    // Activation arrives through the event loop, so it has to be waited for, while isVisible() is
    // already set when the windows have been shown.
    QVERIFY(QTest::qWaitForWindowActive(&rig.app().tableWindow()));
}

void StartupTest::smallScreenAnsweredCancelShowsNothing()
{
    ScriptedDesktop desktop;
    desktop.setScreenSize(QSize(800, 600));
    // The answer is queued first, since start() asks its question before it returns.
    desktop.answerMessage(MessageAnswer::Cancel);
    // The empty environment keeps variables of the machine running the test out of the start-up.
    // The desktop is declared before the editor and so outlives it.
    EditorApp app(desktop, QProcessEnvironment());
    QVERIFY(!app.start());
    QVERIFY(app.ended());
    QVERIFY(desktop.ended());
    QCOMPARE(desktop.messages().constFirst().title, QStringLiteral("Forjan"));
    // The windows exist as objects even though the start was given up, so they can be asked for
    // their visibility.
    QVERIFY(!app.tableWindow().isVisible());
    QVERIFY(!app.toolBox().isVisible());
    QVERIFY(!app.propertiesWindow().isVisible());
    QVERIFY(!app.descriptionWindow().isVisible());
}

void StartupTest::firstSaveProposesNoName()
{
    EditorRig rig;
    // Cancelling lets the request be inspected without writing a file.
    rig.desktop.cancelFile();
    rig.runTask(Task::SaveFile);
    // The size is checked first because constFirst() needs a list that is not empty.
    QCOMPARE(rig.desktop.calls().size(), 1);
    const FileDialogRequest &request = rig.desktop.calls().constFirst().fileDialog;
    QCOMPARE(request.kind, FileDialogKind::Save);
    QCOMPARE(request.fileName, QString());
    // The filter alternates between a description and its pattern, parted by bars; here that makes
    // two pairs.
    QCOMPARE(request.filter, QStringLiteral("Forjan Files (*.fjd)|*.fjd|All Files (*.*)|*.*"));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
