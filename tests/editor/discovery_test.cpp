// Found without a manual, in both programs: F1 opens a help that lists every command
// with its keys and the mouse gestures, in the interface's language; an FJD file
// dropped on the table window opens as Open does; tooltips show in inactive windows.

#include "editor_rig.h"

#include "about_window.h"
#include "description_window.h"
#include "dropped_file.h"
#include "help_window.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"
#include "viewer_app.h"
#include "viewer_description_window.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QUrl>

using namespace fj;
using namespace fj::test;

// Runs both programs and compares what the help page says with the buttons, menus and actions read
// from the live windows, so a command without its row in the help fails. Drops are imitated by
// sending the drag events to the window; the outcome is read from the loaded document and from the
// calls the scripted desktop recorded. Which file a drag stands for is also tested alone, on plain
// lists of addresses. The helpers below build the drag data, send it and look up help rows for
// both programs.
class DiscoveryTest : public QObject {
    Q_OBJECT
private slots:
    void theDroppedFileOfADrag_data();
    void theDroppedFileOfADrag();
    void editorHelpListsEveryCommand_data();
    void editorHelpListsEveryCommand();
    void viewerHelpListsEveryCommand();
    void helpSpeaksTheInterfacesLanguage();
    void aFileDroppedOnTheEditor_data();
    void aFileDroppedOnTheEditor();
    void aFileDroppedOnTheViewer();
    void tooltipsShowInInactiveWindows();
};

namespace {

// Takes addresses, not paths, so callers convert a path with QUrl::fromLocalFile first. The events
// in DropOn only point to this data, so it has to live until the drop has been handled; a
// temporary in the call to DropOn does.
std::unique_ptr<QMimeData> Files(const QStringList &urls)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString &url : urls)
        list << QUrl(url);
    data->setUrls(list);
    return data;
}

// A drag brought over the window and dropped: whether the window took it.
bool DropOn(QWidget *window, const QMimeData &data)
{
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    // A window that turns the drag away at its entry is never sent the drop, just as in a real
    // drag.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QCoreApplication::processEvents();  // the file opens once the drop is over
    // Tells only that the window took the drop, not that a file was opened: it is also true when
    // the user then cancels or the file is bad.
    return drop.isAccepted();
}

// What a command is called in the help: its text without the mnemonic.
QString Plain(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single ones are
    // removed: "Cut && &Paste" becomes "Cut & Paste".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// The page shows each command with its keys in one row.
void VerifyListed(const QString &page, const QString &name, const QString &keys)
{
    // The whole row is looked for, so a name and its keys count only when they stand side by side.
    // Both are escaped as the page's HTML is, or a name with an ampersand would not be found.
    const QString row = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(name.toHtmlEscaped(), keys.toHtmlEscaped());
    // A failure ends only this helper; the caller's loop goes on and reports further missing rows
    // as well.
    QVERIFY2(page.contains(row), qPrintable(row));
}

}  // namespace

void DiscoveryTest::theDroppedFileOfADrag_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("file");  // empty: nothing to open
    QTest::newRow("one FJD file") << QStringList{"file:///home/t/halogens.fjd"} << "/home/t/halogens.fjd";
    QTest::newRow("a file of another name") << QStringList{"file:///home/t/notes.txt"} << "/home/t/notes.txt";
    // The escapes %20 and %23 must come back as a blank and a hash. A bare hash in an address
    // would start a fragment and cut the file name short.
    QTest::newRow("a blank and a hash in the name") << QStringList{"file:///home/t/my%20table%23.fjd"}
                                                    << "/home/t/my table#.fjd";
    // With two files there is no choice of the first one: the drag counts as having nothing to
    // open.
    QTest::newRow("two files") << QStringList{"file:///a.fjd", "file:///b.fjd"} << "";
    // A valid address, but not one of a local file.
    QTest::newRow("a web address") << QStringList{"https://example.org/t.fjd"} << "";
    QTest::newRow("no address") << QStringList{} << "";
}

void DiscoveryTest::theDroppedFileOfADrag()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, file);
    const std::unique_ptr<QMimeData> data = Files(urls);
    QCOMPARE(DroppedFile(*data), file.isEmpty() ? std::nullopt : std::optional(file));
}

void DiscoveryTest::editorHelpListsEveryCommand_data()
{
    QTest::addColumn<QString>("window");  // where F1 is pressed
    QTest::newRow("table") << "frmTable";
    QTest::newRow("properties") << "frmProperties";
    QTest::newRow("toolbox") << "frmToolBox";
}

void DiscoveryTest::editorHelpListsEveryCommand()
{
    QFETCH(QString, window);
    EditorRig rig;
    QWidget *shown = nullptr;
    // The rig's windows are looked up among the application's top-level widgets by object name;
    // one that exists but is hidden does not count.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == window && w->isVisible())
            shown = w;
    QVERIFY2(shown, qPrintable(window));
    shown->activateWindow();
    // Shortcuts answer only in an active window, so the key must wait until the window system has
    // made it so.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(shown, Qt::Key_F1);
    HelpWindow *help = rig.app().helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Forjan - Help"));
    const QString page = help->page();
    for (int i = 0; i < TaskCount; ++i) {
        const QPushButton *button = rig.app().toolBox().taskButton(Task(i));
        // Name and key come from the button itself, so a renamed command or a changed shortcut has
        // to appear in the help without an edit here.
        VerifyListed(page, Plain(button->text()), button->shortcut().toString());
    }
    int commands = 0;
    for (const QAction *action : rig.app().cellMenu().actions())
        if (!action->isSeparator()) {
            // A command may have several shortcuts; the help shows them in one field, in the
            // action's order, separated by a comma and a blank.
            QStringList keys;
            for (const QKeySequence &key : action->shortcuts())
                keys << key.toString();
            VerifyListed(page, Plain(action->text()), keys.join(QStringLiteral(", ")));
            ++commands;
        }
    // An empty menu would pass the loop above without a single check, so a least number of
    // commands is asked for.
    QVERIFY(commands >= 11);  // the cell commands, Undo, Redo, the selections and Help
    // Every key the table window answers to is in the help.
    for (const QAction *action : rig.app().tableWindow().actions())
        for (const QKeySequence &key : action->shortcuts())
            QVERIFY2(page.contains(key.toString().toHtmlEscaped()), qPrintable(key.toString()));
    // Mouse gestures have no action to read them from, so they are listed here by hand.
    for (const char *gesture : {"Ctrl+click", "Shift+click", "Right click", "Drop an FJD file on the table"})
        QVERIFY2(page.contains(QLatin1String(gesture)), gesture);
}

void DiscoveryTest::viewerHelpListsEveryCommand()
{
    ViewerRig viewer;
    QVERIFY(PlaceFile(viewer.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good, MakeDocument(u"V"_qs)));
    QVERIFY(viewer.start());
    TableWindow *table = viewer.app().tableWindow();
    QVERIFY(QTest::qWaitForWindowActive(table));
    QTest::keyClick(table, Qt::Key_F1);
    HelpWindow *help = viewer.app().helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Lumora - Help"));
    const QString page = help->page();
    int commands = 0;
    // Checks one menu command. An entry standing directly on the bar may have no shortcut; its
    // keys are then the mnemonic in its text, so "&Help" would be listed as Alt+H.
    const auto listed = [&](const QAction *action, bool onBar) {
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString();
        if (keys.isEmpty() && onBar)
            keys << QKeySequence::mnemonic(action->text()).toString();
        VerifyListed(page, Plain(action->text()), keys.join(QStringLiteral(", ")));
        ++commands;
    };
    // An entry with a menu is only a heading and its actions are checked; an entry without one is
    // a command itself.
    for (const QAction *item : table->menuBar()->actions()) {
        if (item->menu()) {
            for (const QAction *action : item->menu()->actions())
                if (!action->isSeparator())
                    listed(action, false);
        } else {
            listed(item, true);
        }
    }
    QVERIFY(commands >= 9);  // Open, Print, the zoom's three, Presentation, Exit; About, Help
    for (const char *gesture : {"Point at a cell", "Ctrl+wheel", "Drop an FJD file on the table"})
        QVERIFY2(page.contains(QLatin1String(gesture)), gesture);
    // Escape closes it.
    QTest::keyClick(help->findChild<QWidget *>(QStringLiteral("txtHelp")), Qt::Key_Escape);
    // The key went to the text widget and not to the window, so Escape has to work while the page
    // has the focus.
    QVERIFY(!help->isVisible());
}

void DiscoveryTest::helpSpeaksTheInterfacesLanguage()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/forjeta_de")));
    // Installed before the rig exists, so that texts fetched while its windows are being built are
    // German already.
    QCoreApplication::installTranslator(&german);
    {
        EditorRig rig;
        rig.app().showHelp();
        const QString page = rig.app().helpWindow()->page();
        // The page has been copied into a string by now, so taking the translator away does not
        // alter what is checked below.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(rig.app().helpWindow()->windowTitle(), QStringLiteral("Forjan - Hilfe"));
        // Read as UTF-8 because of the umlauts: as Latin-1 each of their bytes would become a
        // character of its own and nothing would match.
        for (const char *text : {"Rückgängig", "Gleiche Farbe auswählen", "Öffnen", "Strg+Klick", "Tastatur", "Maus"})
            QVERIFY2(page.contains(QString::fromUtf8(text).toHtmlEscaped()), text);
        // Catches a page that mixes languages, where a German word is present but a command's
        // English name is left as well.
        QVERIFY(!page.contains(QLatin1String("Select Same Colour")));
    }
}

void DiscoveryTest::aFileDroppedOnTheEditor_data()
{
    QTest::addColumn<bool>("edited");            // unsaved changes before the drop
    QTest::addColumn<QString>("answer");         // to "Save changes?": "", "No", "Cancel"
    QTest::addColumn<QString>("symbol");         // element 1's after
    QTest::newRow("nothing unsaved: opens at once") << false << "" << "Dropped";
    QTest::newRow("unsaved, not to be saved") << true << "No" << "Dropped";
    // Cancelling keeps the edit too: element 1 still has "Mine", and the file on disk is not read
    // into the table.
    QTest::newRow("unsaved, cancelled: nothing opens") << true << "Cancel" << "Mine";
}

void DiscoveryTest::aFileDroppedOnTheEditor()
{
    QFETCH(bool, edited);
    QFETCH(QString, answer);
    QFETCH(QString, symbol);
    EditorRig rig;
    QVERIFY(PlaceTable(rig.path("dropped.fjd"), QStringLiteral("Dropped")));
    if (edited)
        rig.replaceText(rig.box("txtSymbol"), QStringLiteral("Mine"));
    // The answer is queued before the drop, since the question comes up while the drop is handled.
    // With nothing unsaved none is queued, as no question may come.
    if (answer == u"No")
        rig.desktop.answerMessage(MessageAnswer::No);
    else if (answer == u"Cancel")
        rig.desktop.answerMessage(MessageAnswer::Cancel);
    // True in all three rows: the window accepts the drop before the user decides about the
    // unsaved changes.
    QVERIFY(DropOn(&rig.app().tableWindow(), *Files({QUrl::fromLocalFile(rig.path("dropped.fjd")).toString()})));
    QCOMPARE(rig.record(1).symbol, symbol);
    // Exactly one question with unsaved changes and none without them.
    QCOMPARE(rig.desktop.calls().size(), edited ? 1 : 0);
    if (edited)
        QCOMPARE(rig.desktop.calls().constFirst().message.text, QStringLiteral("Save changes to current file?"));
    // The file's name is taken over only together with its content; after a cancel the table still
    // has no name.
    QCOMPARE(rig.app().fileState().hasFileName, symbol == u"Dropped");

    // Two files at once, or none: the window takes no such drag.
    QVERIFY(!DropOn(&rig.app().tableWindow(), *Files({"file:///a.fjd", "file:///b.fjd"})));
}

void DiscoveryTest::aFileDroppedOnTheViewer()
{
    ViewerRig viewer;
    QVERIFY(PlaceFile(viewer.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good, MakeDocument(u"V"_qs)));
    QVERIFY(PlaceFile(viewer.inWorkingFolder(QStringLiteral("other.fjd")), FileKind::Good, MakeDocument(u"W"_qs)));
    // Written in a bad format on purpose, with its own prefix X, so that content wrongly taken
    // from it would be recognised.
    QVERIFY(PlaceFile(viewer.inWorkingFolder(QStringLiteral("broken.fjd")), FileKind::BadFormat, MakeDocument(u"X"_qs)));
    QVERIFY(viewer.start());
    TableWindow *table = viewer.app().tableWindow();
    const auto drop = [&](const QString &name) {
        return DropOn(table, *Files({QUrl::fromLocalFile(viewer.inWorkingFolder(name)).toString()}));
    };
    QVERIFY(drop(QStringLiteral("other.fjd")));
    // The prefix W given to MakeDocument and the element's number make up the symbol, W1; the
    // start file would show V1.
    QCOMPARE(viewer.app().document().record(1).symbol, QStringLiteral("W1"));
    // A bad file says why, through the same reader, and leaves the table shown.
    QVERIFY(drop(QStringLiteral("broken.fjd")));
    QCOMPARE(viewer.app().document().record(1).symbol, QStringLiteral("W1"));
    // One call in all: the good file opened without a message, so this one belongs to the broken
    // file.
    QCOMPARE(viewer.desktop.calls().size(), 1);
    QCOMPARE(viewer.desktop.calls().constFirst().kind, ScriptedDesktop::Call::Message);
}

void DiscoveryTest::tooltipsShowInInactiveWindows()
{
    EditorRig rig;
    // The help window must have been opened before it can be examined in the list below.
    rig.app().showHelp();
    // Qt shows tooltips only in the active window unless this attribute is set, and it is set
    // window by window, so each one is asked. The casts give the list a single pointer type, which
    // the loop needs.
    for (QWidget *window : {static_cast<QWidget *>(&rig.app().tableWindow()), static_cast<QWidget *>(&rig.app().propertiesWindow()),
                            static_cast<QWidget *>(&rig.app().descriptionWindow()), static_cast<QWidget *>(&rig.app().toolBox()),
                            static_cast<QWidget *>(rig.app().helpWindow())})
        QVERIFY2(window->testAttribute(Qt::WA_AlwaysShowToolTips), qPrintable(window->objectName()));
    ViewerRig viewer;
    QVERIFY(PlaceFile(viewer.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good, MakeDocument(u"V"_qs)));
    QVERIFY(viewer.start());
    // Opened first for the same reason as the help above: the list asks for the About window.
    viewer.app().ShowAbout();
    for (QWidget *window : {static_cast<QWidget *>(viewer.app().tableWindow()), static_cast<QWidget *>(viewer.app().descriptionWindow()),
                            static_cast<QWidget *>(viewer.app().aboutWindow())})
        QVERIFY2(window->testAttribute(Qt::WA_AlwaysShowToolTips), qPrintable(window->objectName()));
}

// Supplies main() for this test program; the moc file below it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(DiscoveryTest)
#include "discovery_test.moc"
