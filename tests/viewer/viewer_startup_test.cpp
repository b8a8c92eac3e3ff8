// The viewer's start-up, choice of file, loading, Open... and Exit.

#include "about_window.h"
#include "viewer_description_window.h"
#include "table/forms/element_file.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

using namespace fj;
using namespace fj::test;

// These tests run the viewer as a whole inside a ViewerRig and check what the user would see. The
// usual order is to place table files in the rig's folders, queue the answers the scripted desktop
// will give, call start(), then compare the recorded messages and calls, the document shown and
// the windows. Each placed document is built from a short tag, so a test can tell which file was
// loaded. Answers have to be queued before the action that asks for them, and clearing the
// desktop's record first lets a test look only at what its own action caused.
Q_DECLARE_METATYPE(fj::test::FileKind)

namespace {

// Rows with a NotFjd file expect this text and rows with a BadFormat file expect the next one, so
// the two kinds of damage must stay distinguishable to the user.
const QString HeaderMessage = QStringLiteral("This file does not have the FJDv1.0 header");
const QString FormatMessage = QStringLiteral("This file does not have the FJDv1.0 format");
// Expected only where DEFAULT.FJD is absent. When it is there but bad, the reader's own message
// stands alone.
const QString NoDefaultMessage = QStringLiteral("Default Lumora file DEFAULT.FJD not found!");
// A file there that cannot be read (the fixture is a link to the reader's own memory,
// unreadable at its start), its path as %1.
const QString Unreadable = QStringLiteral("The file %1 cannot be read: read error: Input/output error");

// The messages with a named table file's path as %1, where the message names one.
QStringList WithPathsAsMarks(QStringList texts)
{
    // The folders differ from run to run, so the path cannot be compared literally. For example
    // "The file /tmp/x/table one.fjd cannot be read: read error: ..." becomes "The file %1 cannot
    // be read: read error: ...". The text after the colon is kept and still compared. The pattern
    // demands an absolute path ending in fjd or FJD, so a message with an empty or relative path
    // stays unchanged and fails the comparison.
    static const QRegularExpression named(QStringLiteral("^The file /\\S.*\\.(fjd|FJD) cannot be read: "));
    // The list was passed by value, so editing it in place leaves the caller's messages alone.
    // Texts that don't match, such as the "was not found!" ones, pass through as they are.
    for (QString &text : texts)
        text.replace(named, QStringLiteral("The file %1 cannot be read: "));
    return texts;
}

// What the table shows: the document it was loaded from, by its tag, or "" for reset.
QString ShownTag(ViewerApp &app)
{
    // A default-constructed document counts as the reset table. The null string returned here
    // compares equal to "" in QCOMPARE.
    if (app.document() == ElementDocument{})
        return QString();
    // The whole document is rebuilt for each tag and compared, not just one field. A table mixed
    // from two files therefore equals none of them and gives "?", which no row expects.
    for (const QString &tag : {QStringLiteral("CMD"), QStringLiteral("DEF"), QStringLiteral("NEW")})
        if (app.document() == MakeDocument(tag))
            return tag;
    return QStringLiteral("?");
}

// Looks at the top-level widgets of the whole application, not of one rig, and leaves out hidden
// ones, since a closed window may still exist as an object.
QList<QWidget *> VisibleWindows()
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            visible.append(widget);
    return visible;
}

}  // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data is not a test: it fills the table for the slot of the same name, which then
// runs once per row.
class ViewerStartupTest : public QObject {
    Q_OBJECT
private slots:
    void choiceOfFile_data();
    void choiceOfFile();
    void sampleInTheInterfacesLanguage_data();
    void sampleInTheInterfacesLanguage();
    void relativePathLookup_data();
    void relativePathLookup();
    void screenCheckEndsBeforeAnyWindow_data();
    void screenCheckEndsBeforeAnyWindow();
    void openFromDialog_data();
    void openFromDialog();
    void menu();
    void windowsSitAtTheirPlaces();
    void exitClosesEverything_data();
    void exitClosesEverything();
};

// The rows combine the state of the file named on the command line with that of DEFAULT.FJD.
// Messages are listed in the order expected: first the one for the command-line file, then,
// because its failure leads on to the default, the one for DEFAULT.FJD. In "both bad" that gives
// the format message followed by the header message.
void ViewerStartupTest::choiceOfFile_data()
{
    QTest::addColumn<QString>("commandLine");  // names a file in the program folder
    QTest::addColumn<FileKind>("commandFile");
    QTest::addColumn<FileKind>("defaultFile");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");  // tag of the document shown, "" for the reset one

    // The blank in the name checks that the command line is taken as one path and not split into
    // words.
    const QString cmd = QStringLiteral("table one.fjd");
    // Only the message is in upper case. The file on disk is in lower case and must be found by
    // that spelling, and the message repeats the name as given, without a folder.
    const QString missing = QStringLiteral("The file TABLE ONE.FJD was not found!");
    using K = FileKind;
    QTest::newRow("no command line, no DEFAULT.FJD") << QString() << K::None << K::None
                                                     << QStringList{NoDefaultMessage} << QString();
    QTest::newRow("no command line, good DEFAULT.FJD") << QString() << K::None << K::Good << QStringList()
                                                       << QStringLiteral("DEF");
    QTest::newRow("good command-line file wins") << cmd << K::Good << K::Good << QStringList()
                                                 << QStringLiteral("CMD");
    QTest::newRow("command-line file missing") << cmd << K::None << K::Good << QStringList{missing}
                                               << QStringLiteral("DEF");
    QTest::newRow("command-line file missing, no DEFAULT.FJD")
        << cmd << K::None << K::None << QStringList{missing, NoDefaultMessage} << QString();
    QTest::newRow("command-line file not FJD") << cmd << K::NotFjd << K::Good << QStringList{HeaderMessage}
                                               << QStringLiteral("DEF");
    QTest::newRow("command-line file not FJD, no DEFAULT.FJD")
        << cmd << K::NotFjd << K::None << QStringList{HeaderMessage, NoDefaultMessage} << QString();
    QTest::newRow("command-line file cut short") << cmd << K::BadFormat << K::Good
                                                 << QStringList{FormatMessage} << QStringLiteral("DEF");
    QTest::newRow("command-line file unreadable") << cmd << K::Unreadable << K::Good << QStringList{Unreadable}
                                                  << QStringLiteral("DEF");
    QTest::newRow("bad DEFAULT.FJD: only the reader's message")
        << QString() << K::None << K::NotFjd << QStringList{HeaderMessage} << QString();
    QTest::newRow("DEFAULT.FJD cut short") << QString() << K::None << K::BadFormat
                                           << QStringList{FormatMessage} << QString();
    QTest::newRow("DEFAULT.FJD unreadable: says so") << QString() << K::None << K::Unreadable
                                                     << QStringList{Unreadable} << QString();
    QTest::newRow("both bad") << cmd << K::BadFormat << K::NotFjd
                              << QStringList{FormatMessage, HeaderMessage} << QString();
    // The message has two blanks before the quote: one belongs to the sentence, the other is the
    // leading blank of the command line, which is not trimmed.
    QTest::newRow("blanks and quotes are part of the path")
        << QStringLiteral(" \"table one.fjd\"") << K::None << K::None
        << QStringList{QStringLiteral("The file  \"TABLE ONE.FJD\" was not found!"), NoDefaultMessage}
        << QString();
}

void ViewerStartupTest::choiceOfFile()
{
    QFETCH(QString, commandLine);
    QFETCH(FileKind, commandFile);
    QFETCH(FileKind, defaultFile);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);

    ViewerRig rig;
    // Taken before the start so that the last check can show that the working folder was not
    // changed while looking for files.
    const QString currentFolder = QDir::currentPath();
    if (!commandLine.isEmpty())
        QVERIFY(PlaceFile(rig.inProgramFolder(QStringLiteral("table one.fjd")), commandFile,
                          MakeDocument(QStringLiteral("CMD"))));
    QVERIFY(PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.FJD")), defaultFile,
                      MakeDocument(QStringLiteral("DEF"))));

    // Succeeds in every row. A missing or bad file brings a message, but the viewer still comes
    // up.
    QVERIFY(rig.start(commandLine));

    QCOMPARE(WithPathsAsMarks(rig.desktop.messageTexts()), messages);
    for (const MessageRequest &message : rig.desktop.messages()) {
        QCOMPARE(message.title, QStringLiteral("Lumora v1.0"));
        QCOMPARE(message.icon, MessageIcon::Exclamation);
        QCOMPARE(message.buttons, MessageButtons::Ok);
    }
    QVERIFY(rig.desktop.unexpected().isEmpty());
    QCOMPARE(ShownTag(rig.app()), shown);
    // Whatever happened, the table and the description window come up, filled for element 1.
    ViewerApp &app = rig.app();
    QVERIFY(app.tableWindow()->isVisible());
    QVERIFY(app.descriptionWindow() && app.descriptionWindow()->isVisible());
    QCOMPARE(app.currentIndex(), 1);
    // The expected texts come from the app's own document, so these checks hold for loaded and
    // reset tables alike. Which document it is was settled by ShownTag above.
    QCOMPARE(app.tableWindow()->cell(2)->text(), app.document().record(2).symbol);
    // The window puts one blank before each entry, so the expected text needs it too.
    QCOMPARE(app.descriptionWindow()->entryText(1), u' ' + app.document().record(1).entry(1));
    QCOMPARE(app.tableWindow()->quickInfoLabel()->text(), QString());
    QCOMPARE(QDir::currentPath(), currentFolder);  // the start changes no process state
}

// DEFAULT.FJD is good in every row, so only the language and the state of the German file decide
// the result. A missing translation falls back without a message, while a bad one is reported
// first.
void ViewerStartupTest::sampleInTheInterfacesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<FileKind>("translated");  // DEFAULT.de.FJD beside the program
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");
    using K = FileKind;
    QTest::newRow("German: the German sample") << "de" << K::Good << QStringList() << "NEW";
    QTest::newRow("English: the English one") << "" << K::Good << QStringList() << "DEF";
    // The German file is present here, so showing DEF proves that a translation for another
    // language is not picked up.
    QTest::newRow("French, none in French: the English one") << "fr" << K::Good << QStringList() << "DEF";
    QTest::newRow("a bad German one: its message, then the English one")
        << "de" << K::NotFjd << QStringList{HeaderMessage} << "DEF";
}

void ViewerStartupTest::sampleInTheInterfacesLanguage()
{
    QFETCH(QString, language);
    QFETCH(FileKind, translated);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);
    ViewerRig rig;
    // Must be set before start(), which is where the sample is chosen.
    rig.language = language;
    QVERIFY(PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                      MakeDocument(QStringLiteral("DEF"))));
    QVERIFY(PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.de.FJD")), translated,
                      MakeDocument(QStringLiteral("NEW"))));
    QVERIFY(rig.start());
    QCOMPARE(WithPathsAsMarks(rig.desktop.messageTexts()), messages);
    QCOMPARE(ShownTag(rig.app()), shown);
}

// The tag tells where the file came from: NEW is the working folder, CMD the program's folder and
// DEF the fallback to DEFAULT.FJD.
void ViewerStartupTest::relativePathLookup_data()
{
    QTest::addColumn<FileKind>("inWorking");  // sub/mine.fjd in the folder the viewer was started from
    QTest::addColumn<FileKind>("inProgram");  // sub/mine.fjd beside the program
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");
    using K = FileKind;
    QTest::newRow("the working folder first") << K::Good << K::Good << QStringList() << "NEW";
    QTest::newRow("then the program's folder") << K::None << K::Good << QStringList() << "CMD";
    // The good file beside the program would have shown CMD. Expecting DEF proves that the search
    // stops at the first file that exists, even when it can't be used.
    QTest::newRow("a bad file found first is not passed over")
        << K::NotFjd << K::Good << QStringList{HeaderMessage} << "DEF";
    // Two folders are searched, but only one message is expected, with the relative name as it was
    // given.
    QTest::newRow("in neither") << K::None << K::None
                                << QStringList{QStringLiteral("The file SUB/MINE.FJD was not found!")} << "DEF";
}

void ViewerStartupTest::relativePathLookup()
{
    QFETCH(FileKind, inWorking);
    QFETCH(FileKind, inProgram);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);
    ViewerRig rig;
    const QString name = QStringLiteral("sub/mine.fjd");
    // Both subfolders are made even in rows that put no file in them, so there it is the file that
    // is missing and not its folder.
    QVERIFY(QDir(rig.inProgramFolder(QString())).mkdir(QStringLiteral("sub")));
    QVERIFY(QDir(rig.inWorkingFolder(QString())).mkdir(QStringLiteral("sub")));
    QVERIFY(PlaceFile(rig.inWorkingFolder(name), inWorking, MakeDocument(QStringLiteral("NEW"))));
    QVERIFY(PlaceFile(rig.inProgramFolder(name), inProgram, MakeDocument(QStringLiteral("CMD"))));
    QVERIFY(PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                      MakeDocument(QStringLiteral("DEF"))));

    QVERIFY(rig.start(name));
    QCOMPARE(WithPathsAsMarks(rig.desktop.messageTexts()), messages);
    QCOMPARE(ShownTag(rig.app()), shown);

    // An absolute path is taken as it is.
    ViewerRig second;
    // The path leads into the first rig's program folder, so that rig must still be alive. The
    // second rig has no DEFAULT.FJD of its own: where the file was not placed, as in the "in
    // neither" row, nothing can be loaded and the reset table is expected.
    QVERIFY(second.start(rig.inProgramFolder(name)));
    QCOMPARE(ShownTag(second.app()), inProgram == FileKind::Good ? QStringLiteral("CMD") : QString());
}

// Both sizes bring up a question. No and Cancel both end the program, and only Yes lets the start
// go on.
void ViewerStartupTest::screenCheckEndsBeforeAnyWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("started");
    QTest::newRow("800x600, No") << QSize(800, 600) << MessageAnswer::No << false;
    QTest::newRow("1280x720, Cancel") << QSize(1280, 720) << MessageAnswer::Cancel << false;
    QTest::newRow("800x600, Yes") << QSize(800, 600) << MessageAnswer::Yes << true;
}

void ViewerStartupTest::screenCheckEndsBeforeAnyWindow()
{
    QFETCH(QSize, screen);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, started);
    ViewerRig rig;
    rig.desktop.setScreenSize(screen);
    // Queued before start(), because the question is asked during it.
    rig.desktop.answerMessage(answer);

    // start() returns false when the user declines, and the app and the desktop must then both
    // report that the program has ended.
    QCOMPARE(rig.start(), started);
    QCOMPARE(rig.app().ended(), !started);
    QCOMPARE(rig.desktop.ended(), !started);
    if (!started) {
        // Nothing of the start-up after the check ran: no file message, no window.
        QCOMPARE(rig.desktop.messages().size(), 1);
        QCOMPARE(rig.desktop.calls().constLast().kind, ScriptedDesktop::Call::EndProgram);
        // The table window must not even have been created; being hidden is not enough.
        QVERIFY(!rig.app().tableWindow());
        QVERIFY(VisibleWindows().isEmpty());
    } else {
        // The screen question is the first message, so a last message about the missing default
        // shows that start-up went on to the choice of file.
        QCOMPARE(rig.desktop.messageTexts().constLast(), NoDefaultMessage);
        QVERIFY(rig.app().tableWindow()->isVisible());
    }
}

void ViewerStartupTest::openFromDialog_data()
{
    QTest::addColumn<FileKind>("chosen");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");
    QTest::newRow("valid file") << FileKind::Good << false << QStringList() << QStringLiteral("NEW");
    QTest::newRow("not an FJD file") << FileKind::NotFjd << false << QStringList{HeaderMessage}
                                     << QStringLiteral("DEF");
    QTest::newRow("file cut short") << FileKind::BadFormat << false << QStringList{FormatMessage}
                                    << QStringLiteral("DEF");
    QTest::newRow("file that cannot be read") << FileKind::Unreadable << false << QStringList{Unreadable}
                                              << QStringLiteral("DEF");
    // The chosen file is good, so DEF staying on show is due to the cancelling alone.
    QTest::newRow("cancelled") << FileKind::Good << true << QStringList() << QStringLiteral("DEF");
}

void ViewerStartupTest::openFromDialog()
{
    QFETCH(FileKind, chosen);
    QFETCH(bool, cancel);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);

    ViewerRig rig;
    QVERIFY(PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                      MakeDocument(QStringLiteral("DEF"))));
    // Lies outside the rig's folders, so its path can be told apart from the home folder when the
    // dialog's starting folder is checked at the end.
    QTemporaryDir other;
    const QString path = other.filePath(QStringLiteral("other.fjd"));
    QVERIFY(PlaceFile(path, chosen, MakeDocument(QStringLiteral("NEW"))));
    QVERIFY(rig.start());
    ViewerApp &app = rig.app();
    // Moves the current element away from 1. A successful load goes back to 1 and a failed one
    // stays at 30, so the two outcomes can be told apart.
    app.CellMouseMove(30);
    const QString quickInfo = app.tableWindow()->quickInfoLabel()->text();
    QCOMPARE(quickInfo, QStringLiteral("DEF quick 30"));
    // Drops the records of the start, so that the first call found below is the file dialog.
    rig.desktop.clear();

    if (cancel)
        rig.desktop.cancelFile();
    else
        rig.desktop.answerFile(path);
    app.OpenFromDialog();

    QCOMPARE(rig.desktop.calls().constFirst().kind, ScriptedDesktop::Call::FileDialog);
    const FileDialogRequest request = rig.desktop.calls().constFirst().fileDialog;
    QCOMPARE(request.kind, FileDialogKind::Open);
    QCOMPARE(request.filter, QStringLiteral("Forjan Files (*.fjd)|*.fjd|All Files (*.*)|*.*"));
    // Over the table window, and at home: the file shown is the sample beside the program.
    QCOMPARE(request.owner, app.tableWindow());
    QCOMPARE(request.folder, QDir::homePath());
    QCOMPARE(WithPathsAsMarks(rig.desktop.messageTexts()), messages);
    QCOMPARE(ShownTag(app), shown);
    const bool loaded = shown == QStringLiteral("NEW");
    // A load starts over at element 1 with the quick info emptied. After a failure or a cancel,
    // element 30 and its text "DEF quick 30" must be untouched.
    QCOMPARE(app.currentIndex(), loaded ? 1 : 30);
    QCOMPARE(app.tableWindow()->quickInfoLabel()->text(), loaded ? QString() : quickInfo);
    QCOMPARE(app.tableWindow()->cell(30)->text(), app.document().record(30).symbol);
    // The window's text follows the current element even while the window is hidden: after a load
    // it already holds entry 2 of element 1.
    QCOMPARE(app.descriptionWindow()->entryText(2), u' ' + app.document().record(loaded ? 1 : 30).entry(2));
    // Elements 30 and 1 both have information: the load hides the window and nothing shows it.
    QCOMPARE(app.descriptionWindow()->isVisible(), !loaded);

    // The next Open... starts beside the file now shown.
    rig.desktop.clear();
    rig.desktop.cancelFile();
    app.OpenFromDialog();
    // Only a successful load moves the starting folder. A file from the other folder that was
    // rejected leaves it at home, just as cancelling does.
    QCOMPARE(rig.desktop.calls().constFirst().fileDialog.folder, loaded ? other.path() : QDir::homePath());
}

void ViewerStartupTest::windowsSitAtTheirPlaces()
{
    ViewerRig rig;
    QVERIFY(rig.start());
    TableWindow *table = rig.app().tableWindow();
    // Positions on the screen can be relied on only once the window system has shown the window,
    // so this wait has to come before any mapToGlobal(). At 15 twips to the pixel, 3225 and 825
    // twips give 215 and 55.
    QVERIFY(QTest::qWaitForWindowExposed(table));
    // The cells' client area at 3225, 825 twips on the screen, the menu bar above it.
    QCOMPARE(QRect(table->clientArea()->mapToGlobal(QPoint(0, 0)), table->clientArea()->size()),
             QRect(215, 55, 593, 337));
    QMenuBar *bar = table->menuBar();
    QVERIFY(bar->isVisible());
    // The bottom left corner of the bar meets the top left corner of the client area, so the menu
    // takes no height away from the cells.
    QCOMPARE(bar->mapToGlobal(QPoint(0, bar->height())), QPoint(215, 55));
    QCOMPARE(rig.app().descriptionWindow()->geometry(), QRect(285, 430, 439, 275));
    // The about window is asked for only after ShowAbout() has brought it up.
    rig.app().ShowAbout();
    QCOMPARE(rig.app().aboutWindow()->geometry(), QRect(335, 117, 326, 179));
}

void ViewerStartupTest::menu()
{
    ViewerRig rig;
    QVERIFY(rig.start());
    TableWindow *table = rig.app().tableWindow();
    // Looks the actions up by object name. The number in brackets is part of that name, and a name
    // that doesn't exist gives null.
    auto item = [table](const char *name) { return table->findChild<QAction *>(QLatin1StringView(name)); };
    QVERIFY(item("mnuControls") && item("mnuAbout"));
    QCOMPARE(item("mnuControls")->text(), QStringLiteral("&Controls"));
    QCOMPARE(item("mnuAbout")->text(), QStringLiteral("&About"));
    QCOMPARE(item("mnuControlsItems(1)")->text(), QStringLiteral("&Open..."));
    QCOMPARE(item("mnuControlsItems(1)")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QVERIFY(item("mnuControlsItems(2)")->isSeparator());
    QCOMPARE(item("mnuControlsItems(3)")->text(), QStringLiteral("&Exit"));
    QCOMPARE(item("mnuControlsItems(3)")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    rig.desktop.clear();
    // The Open... item asks for a file, so an answer must be waiting before it is triggered.
    rig.desktop.cancelFile();
    item("mnuControlsItems(1)")->trigger();
    item("mnuControlsItems(2)")->trigger();  // the separator does nothing
    // One recorded call for two triggered items: the dialog came from Open... and the separator
    // added nothing.
    QCOMPARE(rig.desktop.calls().size(), 1);
    QCOMPARE(rig.desktop.calls().constFirst().kind, ScriptedDesktop::Call::FileDialog);
    // Checked before Exit is triggered, so that the end seen afterwards can only come from that
    // item.
    QVERIFY(!rig.app().ended());
    item("mnuControlsItems(3)")->trigger();
    QVERIFY(rig.app().ended());
    QVERIFY(rig.desktop.ended());
}

void ViewerStartupTest::exitClosesEverything_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Exit command") << false;
    QTest::newRow("table window closed by the user") << true;
}

void ViewerStartupTest::exitClosesEverything()
{
    QFETCH(bool, byCloseBox);
    ViewerRig rig;
    QVERIFY(rig.start());
    ViewerApp &app = rig.app();
    // Opens a further window beside the table and the description, so that the exit has to close
    // that one as well.
    app.ShowAbout();
    QVERIFY(app.aboutWindow()->isVisible());
    rig.desktop.clear();

    // Both ways out must have the same result. close() sends the window a close event, as the
    // close box does, whereas Exit() is called on the app directly.
    if (byCloseBox)
        app.tableWindow()->close();
    else
        app.Exit();

    QVERIFY(app.ended());
    // Exactly one call also means that closing the windows on the way out does not end the program
    // a second time.
    QCOMPARE(rig.desktop.calls().size(), 1);  // nothing asked, only the end
    QCOMPARE(rig.desktop.calls().constFirst().kind, ScriptedDesktop::Call::EndProgram);
    QVERIFY(VisibleWindows().isEmpty());
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ViewerStartupTest)
#include "viewer_startup_test.moc"
