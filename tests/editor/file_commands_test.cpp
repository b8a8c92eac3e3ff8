// The toolbox's file commands: every path through New File, Open File, Save File and
// Save File As with its questions and answers, the file state they leave, and the
// password prompt.

#include "editor_rig.h"

#include "toolbox_window.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "password.h"
#include "table/forms/csv_form.h"
#include "table/forms/element_file.h"
#include "table/forms/json_form.h"
#include "table/forms/xlsx_form.h"

#include <QAction>
#include <QMenu>

using namespace fj;
using namespace fj::test;

// Each test builds its own EditorRig, queues the answers to the dialogs on the scripted desktop,
// runs a command and then compares four things: the dialogs that were asked for, element 1's
// symbol, the FileState, and the symbols found in files on disk. Element 1's symbol stands for the
// whole table: each fixture holds a different letter, so one look tells which table is loaded or
// was written. Answers have to be queued before the command runs, as the dialogs take them while
// it is running.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before the test functions, and calls a slot whose name ends in
    // _data to get the rows for the slot of the same name without the ending. Renaming one of such
    // a pair means renaming the other.
    void initTestCase();
    void commandPaths_data();
    void commandPaths();
    void passwordPromptIsMaskedAndStartsWithItsText();
    void saveAfterNewFileProposesUntitled();
    void failedOpenLeavesSaveWritingToThePreviousFile();
    void givenFile_data();
    void givenFile();
    void fileDialogOpensOverTheToolboxBesideTheFile();
    void sampleTableIsAStartNeverSavedOver();
    void importOpensATableWithNoFileName();
    void importRefusesNamingTheFileRowAndField_data();
    void importRefusesNamingTheFileRowAndField();

private:
    void placeFixtures(EditorRig &rig);

    QString m_secretDigest;  // made once: a digest costs a noticeable fraction of a second
};

// Every dialog the desktop was asked for, in order, in a line each: "ask [title] text",
// "say [title] first line", "input [title] prompt", "open dialog: name",
// "save dialog: name". The rig's folder reads "@".
static QStringList Summary(const ScriptedDesktop &desktop, const QString &folder)
{
    // The lines keep the order of the calls, so a comparison with the expected list also checks
    // that, say, the save question comes before the file dialog.
    QStringList lines;
    for (const ScriptedDesktop::Call &call : desktop.calls()) {
        QString line;
        switch (call.kind) {
        // A box with only an Ok button is a "say", any other set of buttons an "ask". Only the
        // text's first line is kept, so a row need not spell out details that follow on later
        // lines.
        case ScriptedDesktop::Call::Message:
            line = QStringLiteral("%1 [%2] %3")
                       .arg(call.message.buttons == MessageButtons::Ok ? QStringLiteral("say") : QStringLiteral("ask"),
                            call.message.title, call.message.text.section(u'\n', 0, 0));
            break;
        case ScriptedDesktop::Call::Input:
            line = QStringLiteral("input [%1] %2").arg(call.input.title, call.input.prompt);
            break;
        // The name is the one the dialog was opened with, not the one it was answered with. An
        // empty proposal therefore reads "open dialog: " with the space at its end.
        case ScriptedDesktop::Call::FileDialog:
            line = (call.fileDialog.kind == FileDialogKind::Open ? QStringLiteral("open dialog: ")
                                                                 : QStringLiteral("save dialog: "))
                   + call.fileDialog.fileName;
            break;
        case ScriptedDesktop::Call::StartProgram:
            line = QStringLiteral("start ") + call.program;
            break;
        case ScriptedDesktop::Call::EndProgram:
            line = QStringLiteral("end");
            break;
        case ScriptedDesktop::Call::ColorDialog:
            line = QStringLiteral("colour dialog");
            break;
        case ScriptedDesktop::Call::Print:
            line = QStringLiteral("print dialog");
            break;
        case ScriptedDesktop::Call::PrintPreview:
            line = QStringLiteral("print preview");
            break;
        case ScriptedDesktop::Call::Export:
            line = QStringLiteral("export dialog");
            break;
        }
        // The folder differs from run to run, so it is cut out of the finished line, which also
        // covers paths inside message texts: "<folder>/new.fjd" becomes "@new.fjd". The folder
        // must come without a slash at its end, since one is added here.
        lines << line.replace(folder + u'/', QStringLiteral("@"));
    }
    return lines;
}

// "@name" is a file in the rig's folder, "" a cancelled dialog.
static QString Resolve(const EditorRig &rig, const QString &name)
{
    // "@new.fjd" becomes the path of new.fjd in the rig's folder. A name without "@" is passed
    // through, which lets "untitled.fjd" and the empty name stand in the same columns as real
    // paths.
    return name.startsWith(u'@') ? rig.path(name.mid(1)) : name;
}

// The digest is the one thing the tests share. If it cannot be made, the QVERIFY fails here and Qt
// Test runs none of the test functions, instead of failing each row that opens a protected file.
void FileCommandsTest::initTestCase()
{
    const DigestResult digest = PasswordDigest(QStringLiteral("secret"));
    QVERIFY(digest);
    m_secretDigest = *digest;
}

// The fixture files every row can use: existing.fjd, locked.fjd (password "secret"),
// open.fjd (protected with an empty password), halfLocked.fjd (locked.fjd protected in
// its second header copy only), garbage.fjd and the folder folder.fjd.
void FileCommandsTest::placeFixtures(EditorRig &rig)
{
    // The letters differ on purpose: "E", "P" and "Q" here, "C" and "X" from PrepareDocument. A
    // symbol seen after a command thus names the table it came from.
    QVERIFY(PlaceTable(rig.path("existing.fjd"), QStringLiteral("E")));
    QVERIFY(PlaceTable(rig.path("locked.fjd"), QStringLiteral("P"), m_secretDigest, FlagYes));
    // An empty digest with the protection flag set: the prompt still appears, and an empty answer
    // opens the file.
    QVERIFY(PlaceTable(rig.path("open.fjd"), QStringLiteral("Q"), QString(), FlagYes));
    // locked.fjd with header copy 1's flag cleared ("Maker of P", "2024" come first).
    QFile locked(rig.path("locked.fjd"));
    // The file just placed is read back and patched, so the copy differs from locked.fjd in
    // nothing but the two bytes of one flag.
    QVERIFY(locked.open(QIODevice::ReadOnly));
    QByteArray halfLocked = locked.readAll();
    // RecordLength steps over the first record. In the next one, two bytes stand ahead of each
    // text: 2 + 10 for "Maker of P" and 2 + 4 for "2024" put the flag at bytes 18 and 19. The sum
    // holds only while PlaceTable writes an author and a date of exactly these lengths.
    halfLocked[RecordLength + 2 + 10 + 2 + 4] = 0;
    halfLocked[RecordLength + 2 + 10 + 2 + 4 + 1] = 0;
    QFile half(rig.path("halfLocked.fjd"));
    // Comparing with FileLength checks both that everything was written and that the patched bytes
    // still have the size of a whole table file.
    QVERIFY(half.open(QIODevice::WriteOnly) && half.write(halfLocked) == FileLength);
    // Closing writes out what QFile still holds in its buffer, so that the editor finds the
    // complete file when it opens it by its path.
    half.close();
    QFile garbage(rig.path("garbage.fjd"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("This is not a table.\n");
    garbage.close();
    // A folder bearing a table's name: its path exists but cannot be opened for writing, which
    // gives Save File As a failure of another kind than a missing folder.
    QVERIFY(QDir(rig.path(QString())).mkdir(QStringLiteral("folder.fjd")));
}

// Element 1's symbol is "X" in the editor; with a file, the file was saved first
// holding "C", so that a save over it shows.
static void PrepareDocument(EditorRig &rig, bool hasFile)
{
    // The file is made through the editor's own Save File As, not by PlaceTable, so that the
    // editor also knows it as its current file and hasFileName is set.
    if (hasFile) {
        rig.replaceText(rig.box("txtSymbol"), QStringLiteral("C"));
        rig.desktop.answerFile(rig.path("current.fjd"));
        rig.runTask(Task::SaveFileAs);
        QCOMPARE(SymbolInFile(rig.path("current.fjd")), QStringLiteral("C"));
    }
    // This edit is not saved, so New File and Open File have something to ask about in both cases.
    // With a file, "X" in the editor against "C" on disk tells whether a later command saved.
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("X"));
    // Drops the calls made while preparing, or the Save File As dialog from above would head the
    // list that the test compares.
    rig.desktop.clear();
}

// A row is read from left to right as a script: the task and its starting point, the answers for
// each kind of dialog, and then what must be seen. The three answer columns are separate queues;
// the order among the kinds of dialog is checked by the calls column.
void FileCommandsTest::commandPaths_data()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<bool>("hasFile");
    // Only boxes that ask something need an answer here. A "say" box takes none: the row "open:
    // not a table" lists a single No for the save question, though a message follows.
    QTest::addColumn<QList<MessageAnswer>>("answers");  // message boxes
    QTest::addColumn<QStringList>("files");   // file dialogs
    QTest::addColumn<QStringList>("inputs");  // password prompts
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("symbol");      // element 1 afterwards
    QTest::addColumn<QStringList>("state");   // currentFileName, hasFileName, dialog's name
    QTest::addColumn<QStringList>("contents"); // "file=element 1's symbol in it"

    const QString ask = QStringLiteral("ask [Forjan] Save changes to current file?");
    const QString overwrite = QStringLiteral("ask [Forjan] Overwrite existing file?");
    const QString prompt = QStringLiteral("input [Forjan] This FJD file is protected.  Please enter the password:");
    const QString wrong =
        QStringLiteral("say [Forjan] Forjan could not open this file because the entered password was wrong.");
    // The state as it is before any file was named, which is also what must remain when a command
    // is cancelled before a file is chosen.
    const QStringList untouched{"", "0", ""};
    // After New File there is a proposed name but no file: hasFileName stays "0", which is what
    // sends the next Save File to the dialog.
    const QStringList untitled{"untitled.fjd", "0", "untitled.fjd"};
    const QList<MessageAnswer> cancel{MessageAnswer::Cancel}, no{MessageAnswer::No}, yes{MessageAnswer::Yes};

    QTest::newRow("new: cancel") << Task::NewFile << false << cancel << QStringList{} << QStringList{}
                                 << QStringList{ask} << "X" << untouched << QStringList{};
    QTest::newRow("new: no") << Task::NewFile << false << no << QStringList{} << QStringList{} << QStringList{ask}
                             << "" << untitled << QStringList{};
    // Yes without a file goes on to the save dialog. Cancelling there stops New File as well, so
    // the unsaved "X" must still be in the editor.
    QTest::newRow("new: yes, no file, dialog cancelled")
        << Task::NewFile << false << yes << QStringList{""} << QStringList{}
        << QStringList{ask, "save dialog: "} << "X" << untouched << QStringList{};
    // The save happens first and the clearing after it: new.fjd holds "X", element 1 is empty, and
    // the state is that of a new table, not of new.fjd.
    QTest::newRow("new: yes, no file, saved as") << Task::NewFile << false << yes << QStringList{"@new.fjd"}
                                                 << QStringList{} << QStringList{ask, "save dialog: "} << ""
                                                 << untitled << QStringList{"new.fjd=X"};
    // This row and the next differ only in the answer, and the file shows it: Yes writes "X" over
    // the "C" in current.fjd, No leaves the "C".
    QTest::newRow("new: yes with a file") << Task::NewFile << true << yes << QStringList{} << QStringList{}
                                          << QStringList{ask} << "" << untitled << QStringList{"current.fjd=X"};
    QTest::newRow("new: no with a file") << Task::NewFile << true << no << QStringList{} << QStringList{}
                                         << QStringList{ask} << "" << untitled << QStringList{"current.fjd=C"};

    QTest::newRow("open: cancel") << Task::OpenFile << false << cancel << QStringList{} << QStringList{}
                                  << QStringList{ask} << "X" << untouched << QStringList{};
    QTest::newRow("open: no, dialog cancelled") << Task::OpenFile << false << no << QStringList{""}
                                                << QStringList{} << QStringList{ask, "open dialog: "} << "X"
                                                << untouched << QStringList{};
    QTest::newRow("open: no, loaded") << Task::OpenFile << false << no << QStringList{"@existing.fjd"}
                                      << QStringList{} << QStringList{ask, "open dialog: "} << "E"
                                      << QStringList{"@existing.fjd", "1", "@existing.fjd"} << QStringList{};
    // Both halves of the command are checked: current.fjd holds "X", so the save took place, and
    // the editor shows "E", so the load followed. The dialog starts on the file that was current.
    QTest::newRow("open: yes with a file, loaded")
        << Task::OpenFile << true << yes << QStringList{"@existing.fjd"} << QStringList{}
        << QStringList{ask, "open dialog: @current.fjd"} << "E" << QStringList{"@existing.fjd", "1", "@existing.fjd"}
        << QStringList{"current.fjd=X"};
    // A cancelled save ends Open File before its own dialog. With an open dialog in the list the
    // row would fail, since the unsaved table could then be replaced.
    QTest::newRow("open: yes, no file, save cancelled stops")
        << Task::OpenFile << false << yes << QStringList{""} << QStringList{}
        << QStringList{ask, "save dialog: "} << "X" << untouched << QStringList{};
    // A file that is refused leaves the current name and the table alone, but the dialog's name
    // has already moved to the chosen path. The two names in the state are therefore separate
    // columns.
    QTest::newRow("open: not a table") << Task::OpenFile << false << no << QStringList{"@garbage.fjd"}
                                       << QStringList{}
                                       << QStringList{ask, "open dialog: ",
                                                      "say [Forjan v1.0] This file does not have the FJDv1.0 header"}
                                       << "X" << QStringList{"", "0", "@garbage.fjd"} << QStringList{};
    // A missing file chosen in the dialog is passed over in silence. A missing file given to
    // OpenGivenFile does bring a message, as the last row of givenFile_data shows.
    QTest::newRow("open: missing file, no message")
        << Task::OpenFile << false << no << QStringList{"@missing.fjd"} << QStringList{}
        << QStringList{ask, "open dialog: "} << "X" << QStringList{"", "0", "@missing.fjd"} << QStringList{};
    QTest::newRow("open: protected, right password")
        << Task::OpenFile << false << no << QStringList{"@locked.fjd"} << QStringList{"secret"}
        << QStringList{ask, "open dialog: ", prompt} << "P" << QStringList{"@locked.fjd", "1", "@locked.fjd"}
        << QStringList{};
    // After the wrong password the current file is still current.fjd, while the dialog's name is
    // locked.fjd. The contents show that neither file was written.
    QTest::newRow("open: protected, wrong password, with a file")
        << Task::OpenFile << true << no << QStringList{"@locked.fjd"} << QStringList{"wrong"}
        << QStringList{ask, "open dialog: @current.fjd", prompt, wrong} << "X"
        << QStringList{"@current.fjd", "1", "@locked.fjd"} << QStringList{"current.fjd=C", "locked.fjd=P"};
    // The prompt opens with "<Password>" already in it. Accepting that text unchanged is treated
    // like any other wrong password, not like an empty one.
    QTest::newRow("open: protected, the prompt's own text") << Task::OpenFile << false << no
                                                            << QStringList{"@locked.fjd"} << QStringList{"<Password>"}
                                                            << QStringList{ask, "open dialog: ", prompt, wrong} << "X"
                                                            << QStringList{"", "0", "@locked.fjd"} << QStringList{};
    // A cancelled prompt arrives as an empty text. That matches the empty stored password of
    // open.fjd, so the table is loaded although the user cancelled.
    QTest::newRow("open: empty stored password, prompt cancelled")
        << Task::OpenFile << false << no << QStringList{"@open.fjd"} << QStringList{""}
        << QStringList{ask, "open dialog: ", prompt} << "Q" << QStringList{"@open.fjd", "1", "@open.fjd"}
        << QStringList{};

    QTest::newRow("save as: new path, no question")
        << Task::SaveFileAs << false << QList<MessageAnswer>{} << QStringList{"@new.fjd"} << QStringList{}
        << QStringList{"save dialog: "} << "X" << QStringList{"@new.fjd", "1", "@new.fjd"} << QStringList{"new.fjd=X"};
    QTest::newRow("save as: cancelled") << Task::SaveFileAs << false << QList<MessageAnswer>{} << QStringList{""}
                                        << QStringList{} << QStringList{"save dialog: "} << "X" << untouched
                                        << QStringList{};
    QTest::newRow("save as: existing, yes") << Task::SaveFileAs << false << yes << QStringList{"@existing.fjd"}
                                            << QStringList{} << QStringList{"save dialog: ", overwrite} << "X"
                                            << QStringList{"@existing.fjd", "1", "@existing.fjd"}
                                            << QStringList{"existing.fjd=X"};
    // No to overwriting brings the save dialog back, now starting on the refused name. Cancelling
    // it there leaves "E" in the file and no current file, but the dialog's name stays
    // existing.fjd.
    QTest::newRow("save as: existing, no, then cancelled")
        << Task::SaveFileAs << false << no << QStringList{"@existing.fjd", ""} << QStringList{}
        << QStringList{"save dialog: ", overwrite, "save dialog: @existing.fjd"} << "X"
        << QStringList{"", "0", "@existing.fjd"} << QStringList{"existing.fjd=E"};
    // The second round takes another path. Three files show the outcome: existing.fjd was refused
    // and keeps "E", new.fjd receives "X", and current.fjd, which was current until now, keeps its
    // "C".
    QTest::newRow("save as: existing, no, then another path")
        << Task::SaveFileAs << true << no << QStringList{"@existing.fjd", "@new.fjd"} << QStringList{}
        << QStringList{"save dialog: @current.fjd", overwrite, "save dialog: @existing.fjd"} << "X"
        << QStringList{"@new.fjd", "1", "@new.fjd"} << QStringList{"existing.fjd=E", "new.fjd=X", "current.fjd=C"};
    // When writing fails, both names already hold the chosen path, while hasFileName keeps the
    // value it had: "0" here, and "1" in the next row, which starts with a file. "(none)" is what
    // SymbolInFile gives for a file that is not there.
    QTest::newRow("save as: folder missing, not written")
        << Task::SaveFileAs << false << QList<MessageAnswer>{} << QStringList{"@nowhere/new.fjd"} << QStringList{}
        << QStringList{"save dialog: ", "say [Forjan] The table was not saved to @nowhere/new.fjd."} << "X"
        << QStringList{"@nowhere/new.fjd", "0", "@nowhere/new.fjd"} << QStringList{"nowhere/new.fjd=(none)"};
    // No overwrite question is expected for a folder, although something of that name exists: the
    // answers are empty and the list goes straight from the dialog to the message.
    QTest::newRow("save as: a folder, not written, with a file")
        << Task::SaveFileAs << true << QList<MessageAnswer>{} << QStringList{"@folder.fjd"} << QStringList{}
        << QStringList{"save dialog: @current.fjd", "say [Forjan] The table was not saved to @folder.fjd."} << "X"
        << QStringList{"@folder.fjd", "1", "@folder.fjd"} << QStringList{"current.fjd=C"};

    QTest::newRow("save: no file goes to save as") << Task::SaveFile << false << QList<MessageAnswer>{}
                                                   << QStringList{"@new.fjd"} << QStringList{}
                                                   << QStringList{"save dialog: "} << "X"
                                                   << QStringList{"@new.fjd", "1", "@new.fjd"}
                                                   << QStringList{"new.fjd=X"};
    // The empty list of calls is the point of this row: a table that has a file is saved without
    // any dialog.
    QTest::newRow("save: with a file, no dialog")
        << Task::SaveFile << true << QList<MessageAnswer>{} << QStringList{} << QStringList{} << QStringList{} << "X"
        << QStringList{"@current.fjd", "1", "@current.fjd"} << QStringList{"current.fjd=X"};
}

void FileCommandsTest::commandPaths()
{
    QFETCH(Task, task);
    QFETCH(bool, hasFile);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, files);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, calls);
    QFETCH(QString, symbol);
    QFETCH(QStringList, state);
    QFETCH(QStringList, contents);

    EditorRig rig;
    placeFixtures(rig);
    // This has to come after the fixtures and before the answers: it scripts and uses up an answer
    // of its own, and then clears the desktop.
    PrepareDocument(rig, hasFile);
    for (const MessageAnswer answer : answers)
        rig.desktop.answerMessage(answer);
    for (const QString &file : files) {
        // An empty entry cancels the dialog. For the password prompts below no such distinction is
        // made, as an empty text is itself what a cancelled prompt gives.
        if (file.isEmpty())
            rig.desktop.cancelFile();
        else
            rig.desktop.answerFile(Resolve(rig, file));
    }
    for (const QString &input : inputs)
        rig.desktop.answerInput(input);

    rig.runTask(task);

    // absolutePath gives the folder without a slash at its end, the form that Summary needs.
    const QString folder = QDir(rig.path(QString())).absolutePath();
    QCOMPARE(Summary(rig.desktop, folder), calls);
    QVERIFY2(rig.desktop.unexpected().isEmpty(), qPrintable(rig.desktop.unexpected().join(u'\n')));
    // An answer left over means that a dialog the row counted on did not appear.
    QVERIFY(rig.desktop.scriptUsedUp());
    QCOMPARE(rig.record(1).symbol, symbol);
    const FileState &after = rig.app().fileState();
    QCOMPARE(after.currentFileName, Resolve(rig, state[0]));
    QCOMPARE(after.hasFileName, state[1] == QLatin1String("1"));
    QCOMPARE(after.dialogFileName, Resolve(rig, state[2]));
    // Each entry is split at its "=" for the file's name, then rebuilt with the symbol that is
    // really in the file. For "current.fjd=C" a save by mistake would read "current.fjd=X", and
    // the failure names the file as well as the symbol.
    for (const QString &content : contents) {
        const QString file = content.section(u'=', 0, 0);
        QCOMPARE(file + u'=' + SymbolInFile(rig.path(file)), content);
    }
    QVERIFY(!rig.app().ended());
}

// The table of paths compares only titles and first lines. This test looks at the requests
// themselves: icon, buttons, default button, file filter, and the prompt's masking.
void FileCommandsTest::passwordPromptIsMaskedAndStartsWithItsText()
{
    EditorRig rig;
    placeFixtures(rig);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("X"));  // something to save: the question comes first
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.desktop.answerFile(rig.path("locked.fjd"));
    rig.desktop.answerInput(QStringLiteral("wrong"));
    rig.runTask(Task::OpenFile);
    const QList<ScriptedDesktop::Call> &calls = rig.desktop.calls();
    // The four calls are the save question, the file dialog, the prompt and the message about the
    // wrong password. The count is checked first because the lines below index into the list.
    QCOMPARE(calls.size(), 4);
    // The whole request is compared, so the prompt's text, its title, the text it starts with and
    // the masking are all fixed by this one line.
    QCOMPARE(calls[2].input, (InputRequest{.prompt = QStringLiteral("This FJD file is protected.  Please enter the password:"),
                                           .title = QStringLiteral("Forjan"),
                                           .initialText = QStringLiteral("<Password>"),
                                           .masked = true}));
    QCOMPARE(calls[3].message.icon, MessageIcon::None);
    QCOMPARE(calls[3].message.buttons, MessageButtons::Ok);
    const MessageRequest &question = calls[0].message;
    QCOMPARE(question.icon, MessageIcon::Exclamation);
    QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(question.defaultButton, 1);
    QCOMPARE(calls[1].fileDialog.filter, FjdFileFilter());
}

void FileCommandsTest::saveAfterNewFileProposesUntitled()
{
    EditorRig rig;
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("H"));
    // No discards the "H", so New File goes ahead without a save and Save File afterwards has no
    // file to write to.
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.runTask(Task::NewFile);
    rig.desktop.answerFile(rig.path("first.fjd"));
    rig.runTask(Task::SaveFile);
    // The list also holds New File's question, so the dialog is the last call, not the first.
    QCOMPARE(rig.desktop.calls().last().fileDialog.fileName, QStringLiteral("untitled.fjd"));
    // Right after Save File As, Save File writes to the same path without a dialog.
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("Li"));
    rig.desktop.clear();
    rig.runTask(Task::SaveFile);
    QVERIFY(rig.desktop.calls().isEmpty());
    QCOMPARE(SymbolInFile(rig.path("first.fjd")), QStringLiteral("Li"));
}

// An open that fails after a file was chosen moves only the dialog's name. Save File goes by the
// current name, and this test follows that through to the disk, where a mix-up of the two would
// overwrite locked.fjd.
void FileCommandsTest::failedOpenLeavesSaveWritingToThePreviousFile()
{
    EditorRig rig;
    placeFixtures(rig);
    PrepareDocument(rig, true);
    const ElementDocument before = rig.document();
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.desktop.answerFile(rig.path("locked.fjd"));
    rig.desktop.answerInput(QStringLiteral("guess"));
    rig.runTask(Task::OpenFile);
    // The complete document is compared here, not just element 1, so a table that was partly
    // loaded before the password was refused would show.
    QCOMPARE(rig.document(), before);
    rig.desktop.clear();
    rig.runTask(Task::SaveFile);
    QVERIFY(rig.desktop.calls().isEmpty());
    QCOMPARE(SymbolInFile(rig.path("current.fjd")), QStringLiteral("X"));
    QCOMPARE(SymbolInFile(rig.path("locked.fjd")), QStringLiteral("P"));
}

// A table can be opened either as the user's own file or as a starting point. The steps build on
// one another: the dialog's folder near the end depends on the files opened before it.
void FileCommandsTest::sampleTableIsAStartNeverSavedOver()
{
    EditorRig rig;
    QVERIFY(QDir(rig.path(QString())).mkpath(QStringLiteral("lumeta")));
    QVERIFY(PlaceTable(rig.path("lumeta/DEFAULT.FJD"), QStringLiteral("H")));
    QVERIFY(QDir(rig.path(QString())).mkpath(QStringLiteral("forjeta")));
    // The search is given the folder forjeta and finds DEFAULT.FJD in its neighbour lumeta, so
    // both folders must stand side by side.
    const QString sample = FindSampleTable(rig.path("forjeta"));
    QCOMPARE(sample, rig.path("lumeta/DEFAULT.FJD"));
    rig.app().setSampleTable(sample);

    // The open dialog offers the sample's folder, and starts on the sample until the
    // user has a folder of their own.
    rig.desktop.answerFile(sample);
    rig.runTask(Task::OpenFile);
    const FileDialogRequest first = rig.desktop.calls().constFirst().fileDialog;
    QCOMPARE(first.places, QStringList{rig.path("lumeta")});
    QCOMPARE(first.folder, rig.path("lumeta"));
    QCOMPARE(first.fileName, QStringLiteral("DEFAULT.FJD"));
    QCOMPARE(rig.record(1).symbol, QStringLiteral("H"));
    // The sample is loaded, yet the state is the one New File leaves: no file, and "untitled.fjd"
    // as the proposal.
    QCOMPARE(rig.app().fileState(), (FileState{"untitled.fjd", false, "untitled.fjd"}));

    // Saving proposes a new file, never the sample.
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("He"));
    rig.desktop.clear();
    rig.desktop.answerFile(rig.path("mine.fjd"));
    rig.runTask(Task::SaveFile);
    QCOMPARE(rig.desktop.calls().constFirst().fileDialog.kind, FileDialogKind::Save);
    QCOMPARE(rig.desktop.calls().constFirst().fileDialog.fileName, QStringLiteral("untitled.fjd"));
    QCOMPARE(SymbolInFile(rig.path("mine.fjd")), QStringLiteral("He"));
    // The proof on disk: mine.fjd received the edit, while the sample still has the symbol it was
    // placed with.
    QCOMPARE(SymbolInFile(sample), QStringLiteral("H"));

    // Its translations beside it are starting points too; a file of the same name
    // elsewhere is the user's own.
    QVERIFY(PlaceTable(rig.path("lumeta/DEFAULT.pt_BR.FJD"), QStringLiteral("Li")));
    QVERIFY(PlaceTable(rig.path("DEFAULT.de.FJD"), QStringLiteral("Be")));
    rig.desktop.clear();
    rig.desktop.answerFile(rig.path("lumeta/DEFAULT.pt_BR.FJD"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(1).symbol, QStringLiteral("Li"));
    // The translation is recognised although setSampleTable was given only DEFAULT.FJD. After
    // mine.fjd had been the current file, the state goes back to having none.
    QCOMPARE(rig.app().fileState(), (FileState{"untitled.fjd", false, "untitled.fjd"}));
    rig.desktop.answerFile(rig.path("DEFAULT.de.FJD"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(1).symbol, QStringLiteral("Be"));
    // Same kind of name, other folder: this one becomes the current file, so Save File would write
    // to it without asking.
    QCOMPARE(rig.app().fileState(), (FileState{rig.path("DEFAULT.de.FJD"), true, rig.path("DEFAULT.de.FJD")}));
    rig.desktop.clear();
    rig.desktop.cancelFile();
    rig.runTask(Task::OpenFile);
    // The user has now opened a file of their own, so the dialog starts in that file's folder and
    // no longer in lumeta.
    QCOMPARE(rig.desktop.calls().constFirst().fileDialog.folder, rig.path(QString()));

    // The sample in the interface's language where there is one, else the English one.
    QVERIFY(PlaceTable(rig.path("lumeta/DEFAULT.de.FJD"), QStringLiteral("B")));
    // DEFAULT.de.FJD was placed beside the sample only just now; the file of that name in the
    // rig's folder is not the one found. For "fr" there is no file, and the English sample is the
    // answer.
    QCOMPARE(FindSampleTable(rig.path("forjeta"), QStringLiteral("de")), rig.path("lumeta/DEFAULT.de.FJD"));
    QCOMPARE(FindSampleTable(rig.path("forjeta"), QStringLiteral("fr")), sample);
    // A second editor is needed because the first one has a file of its own by now, and its dialog
    // would no longer start on the sample. The tables themselves still lie in the first rig's
    // folder.
    EditorRig german;
    german.app().setSampleTable(FindSampleTable(rig.path("forjeta"), QStringLiteral("de")));
    german.desktop.cancelFile();
    german.runTask(Task::OpenFile);
    QCOMPARE(german.desktop.calls().constFirst().fileDialog.fileName, QStringLiteral("DEFAULT.de.FJD"));
}

// A fresh editor has no unsaved change, so no row expects the save question. An empty symbol means
// that nothing was loaded.
void FileCommandsTest::givenFile_data()
{
    QTest::addColumn<QString>("argument");  // "@name": the fixture's absolute path
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QStringList>("state");
    const QString prompt = QStringLiteral("input [Forjan] This FJD file is protected.  Please enter the password:");
    QTest::newRow("a table, relative to the working folder")
        << "existing.fjd" << QStringList{} << QStringList{} << "E"
        << QStringList{"@existing.fjd", "1", "@existing.fjd"};
    QTest::newRow("an absolute path") << "@existing.fjd" << QStringList{} << QStringList{} << "E"
                                      << QStringList{"@existing.fjd", "1", "@existing.fjd"};
    QTest::newRow("protected, right password") << "locked.fjd" << QStringList{"secret"} << QStringList{prompt}
                                               << "P" << QStringList{"@locked.fjd", "1", "@locked.fjd"};
    QTest::newRow("protected, wrong password")
        << "locked.fjd" << QStringList{"wrong"}
        << QStringList{prompt, "say [Forjan] Forjan could not open this file because the entered password was wrong."}
        << "" << QStringList{"", "0", "@locked.fjd"};
    // Files from the writer have equal copies; either one asks.
    QTest::newRow("protected in the second header copy only")
        << "halfLocked.fjd" << QStringList{"wrong"}
        << QStringList{prompt, "say [Forjan] Forjan could not open this file because the entered password was wrong."}
        << "" << QStringList{"", "0", "@halfLocked.fjd"};
    QTest::newRow("not a table") << "garbage.fjd" << QStringList{}
                                 << QStringList{"say [Forjan v1.0] This file does not have the FJDv1.0 header"} << ""
                                 << QStringList{"", "0", "@garbage.fjd"};
    // Unlike a refused file, a file that is not there leaves the dialog's name empty too.
    QTest::newRow("no such file") << "missing.fjd" << QStringList{}
                                  << QStringList{"say [Forjan] The file @missing.fjd was not found!"} << ""
                                  << QStringList{"", "0", ""};
}

void FileCommandsTest::givenFile()
{
    QFETCH(QString, argument);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, calls);
    QFETCH(QString, symbol);
    QFETCH(QStringList, state);
    EditorRig rig;
    placeFixtures(rig);
    for (const QString &input : inputs)
        rig.desktop.answerInput(input);
    const QString folder = QDir(rig.path(QString())).absolutePath();
    // An absolute path does not depend on the working folder.
    const QString working = argument.startsWith(u'@') ? QDir::tempPath() : folder;

    rig.app().OpenGivenFile(Resolve(rig, argument), working);

    QCOMPARE(Summary(rig.desktop, folder), calls);
    QVERIFY(rig.desktop.scriptUsedUp());
    QCOMPARE(rig.record(1).symbol, symbol);
    // The document and the table window are checked separately: a load that did not refresh the
    // cells would pass the line above and fail here.
    QCOMPARE(rig.cell(1)->text(), symbol);
    const FileState &after = rig.app().fileState();
    QCOMPARE(after.currentFileName, Resolve(rig, state[0]));
    QCOMPARE(after.hasFileName, state[1] == QLatin1String("1"));
    QCOMPARE(after.dialogFileName, Resolve(rig, state[2]));
}

void FileCommandsTest::fileDialogOpensOverTheToolboxBesideTheFile()
{
    EditorRig rig;
    // A folder apart from both the rig's own and the home folder, so that "beside the file" cannot
    // be confused with either of them.
    QTemporaryDir elsewhere;
    rig.desktop.answerFile(elsewhere.filePath(QStringLiteral("first.fjd")));
    rig.runTask(Task::SaveFileAs);
    rig.desktop.cancelFile();
    rig.runTask(Task::SaveFileAs);
    rig.runTask(Task::NewFile);  // saved: no question
    rig.desktop.cancelFile();
    rig.runTask(Task::SaveFileAs);

    // Only file dialogs are collected, which keeps the three indexes below valid whatever other
    // calls the desktop has recorded.
    QList<FileDialogRequest> dialogs;
    for (const ScriptedDesktop::Call &call : rig.desktop.calls())
        if (call.kind == ScriptedDesktop::Call::FileDialog)
            dialogs.append(call.fileDialog);
    QCOMPARE(dialogs.size(), 3);
    for (const FileDialogRequest &dialog : dialogs)
        QCOMPARE(dialog.owner, &rig.app().tableWindow());  // centred over the table
    // At first at home, then beside the file, and after New File ("untitled.fjd") home again.
    QCOMPARE(dialogs[0].folder, QDir::homePath());
    QCOMPARE(dialogs[1].folder, elsewhere.path());
    QCOMPARE(dialogs[2].folder, QDir::homePath());
    QCOMPARE(dialogs[2].fileName, QStringLiteral("untitled.fjd"));
}

// Returns nothing because QVERIFY and QCOMPARE leave the function with a plain return. The file is
// closed as it goes out of scope, so the bytes are on disk before an import reads them.
static void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Import... of the table's context menu.
static void Import(EditorRig &rig)
{
    // The action is found by its object name and triggered directly, without opening the menu. The
    // QVERIFY stops a null action from being used if the menu has no such item.
    QAction *import = nullptr;
    for (QAction *action : rig.app().cellMenu().actions())
        if (action->objectName() == u"mnuImport")
            import = action;
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("&Import..."));
    import->trigger();
}

// The same table is written in three forms, and each must come back equal to it. Import works like
// opening the sample: the table is loaded, but there is no file that Save File could write to.
void FileCommandsTest::importOpensATableWithNoFileName()
{
    EditorRig rig;
    ElementDocument table;
    table.header.authorName = QStringLiteral("A. Teacher");  // an empty name and date get the editor's defaults
    table.header.dateText = QStringLiteral("4 January 2027");
    table.record(1).symbol = QStringLiteral("Im");
    // The zero at the end matters: a form that took this text for a number would bring back 72.63.
    // The colour below has three different bytes, so a swapped byte order would show as well.
    table.record(1).quickInfo = QStringLiteral("72.630");
    table.record(2).backColor = 0x00112233;
    WriteBytes(rig.path("t.json"), DocumentToJson(table));
    WriteBytes(rig.path("t.csv"), DocumentToCsv(table));
    WriteBytes(rig.path("t.xlsx"), DocumentToXlsx(table).value_or(QByteArray()));
    for (const char *name : {"t.json", "t.csv", "t.xlsx"}) {
        // Each round starts with an empty list, so that the summary below holds exactly one open
        // and one save dialog.
        rig.desktop.clear();
        rig.desktop.answerFile(rig.path(name));
        Import(rig);
        QVERIFY2(rig.desktop.messageTexts().isEmpty(), qPrintable(rig.desktop.messageTexts().join(u'|')));
        QVERIFY2(rig.document() == table, name);
        QVERIFY(!rig.app().fileState().hasFileName);
        // Save File asks where, proposing the imported file's name as a table.
        rig.desktop.answerFile(rig.path("saved.fjd"));
        rig.runTask(Task::SaveFile);
        // The ending is replaced, not added to: t.json, t.csv and t.xlsx all lead to the proposal
        // t.fjd.
        QCOMPARE(Summary(rig.desktop, rig.path(QString())), QStringList({QStringLiteral("open dialog: "), QStringLiteral("save dialog: @t.fjd")}));
        QCOMPARE(SymbolInFile(rig.path("saved.fjd")), QStringLiteral("Im"));
        // Without this the next round would save over an existing file and be asked about
        // overwriting, for which no answer is queued.
        QVERIFY(QFile::remove(rig.path("saved.fjd")));
    }
}

// The bad files are made from good ones by replacing a piece of the writer's own output, so only
// the intended fault is in them. The searched text must match that output exactly; if the writer's
// layout changes, nothing is replaced and the row no longer tests a refusal.
void FileCommandsTest::importRefusesNamingTheFileRowAndField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    const ElementDocument empty;
    // The replaced row is that of element 2, and the message must count it as the file's fifth
    // line and name the column.
    QTest::newRow("a colour in a CSV") << "bad.csv"
                                       << DocumentToCsv(empty).replace("\r\n2,0,,#080000,#C0C0C0,", "\r\n2,0,,#080000,GRAY,")
                                       << "line 5, column backColor: \"GRAY\" is not a colour";
    // replace changes every match, so all elements carry 40000, and the message must name the
    // first, elements[0]. The number lies above 32767, the largest value of a signed 16-bit
    // integer.
    QTest::newRow("a flag in JSON") << "bad.json" << DocumentToJson(empty).replace("\"hidden\": 0", "\"hidden\": 40000")
                                    << "elements[0].hidden: 40000 is out of range";
    // Starts with the four bytes of a ZIP entry, which an .xlsx file also starts with, but no
    // archive follows. A check of the first bytes alone would let it through.
    QTest::newRow("no workbook") << "bad.xlsx" << QByteArray("PK\x03\x04 no zip") << "not a workbook";
    QTest::newRow("more than a record holds")
        << "long.json" << DocumentToJson(empty).replace("\"symbol\": \"\"", "\"symbol\": \"" + QByteArray(186, 'x') + "\"")
        << "The texts of element 1";
    // The bytes look like the start of a CSV table, yet the name's ending decides, and .txt is not
    // among the three.
    QTest::newRow("another form") << "table.txt" << QByteArray("index,hidden") << "Only tables as .xlsx, .csv or .json can be imported.";
}

void FileCommandsTest::importRefusesNamingTheFileRowAndField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    EditorRig rig;
    // The table is saved first so that hasFileName is true before the import. A successful import
    // would make it false, so the check below tells a refusal from an import that got halfway.
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("C"));
    rig.desktop.answerFile(rig.path("current.fjd"));
    rig.runTask(Task::SaveFileAs);
    const ElementDocument before = rig.document();
    WriteBytes(rig.path(name), bytes);
    rig.desktop.clear();
    rig.desktop.answerFile(rig.path(name));
    Import(rig);
    QCOMPARE(rig.document(), before);
    QVERIFY(rig.app().fileState().hasFileName);
    const QStringList texts = rig.desktop.messageTexts();
    QCOMPARE(texts.size(), 1);
    // The first line names the file, and the reason is looked for in the whole text. A single
    // message is expected, so both have to be in the same box.
    QCOMPARE(texts[0].section(u'\n', 0, 0), QStringLiteral("The file %1 could not be imported.").arg(rig.path(name)));
    QVERIFY2(texts[0].contains(says), qPrintable(texts[0]));
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
