// What a save writes and how it fails: the message a failed write shows, and the
// table's password, which is digested once before a save rather than per keystroke.

#include "editor_rig.h"

#include "table/forms/element_file.h"
#include "password.h"
#include "system_services.h"
#include "toolbox_window.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

// Drives a whole editor through an EditorRig, built afresh in each test, and judges a save mainly
// by the file it leaves behind. Answers to dialogs are queued before the task that asks for them,
// because they are used up while the task runs. The password tests follow one text through three
// places: the box it is typed into, the document's header and the written file. These can differ,
// for instance between a keystroke and the next save, so the tests look at them separately.
class SavingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test of the same name by the _data suffix and runs that test
    // once per row, so the two must be renamed together.
    void failedWriteTellsWhyAndKeepsTheOldFile_data();
    void failedWriteTellsWhyAndKeepsTheOldFile();
    void typedPasswordIsDigestedOnceForTheSave();
    void typingIntoThePasswordBoxReplacesWhatItHides();
    void undoEmptiesThePasswordBoxAndWhatIsSaved();
    void newFileForgetsTheTypedPassword();
    void openedFileKeepsItsStoredPassword();
    void aPasswordStoredInTheClearIsEditedAndSavedAsItsDigest();
    void passwordTheFileCannotHoldFailsTheSave();
};

// The stored password of a written file, read as the viewer reads it.
static QString StoredPassword(const QString &path)
{
    return ReadElementFile(path).document.header.password;
}

void SavingTest::failedWriteTellsWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");   // in the rig's folder
    QTest::addColumn<int>("symbolLength"); // of element 1's symbol
    QTest::addColumn<QString>("reason");   // the message's second paragraph

    QTest::newRow("folder does not exist") << "nowhere/new.fjd" << 1 << "No such file or directory";
    QTest::newRow("the path is a folder") << "folder.fjd" << 1 << "a folder, not a regular file; nothing was written";
    // The link's target lies in the rig's folder, whose path is known only at run time, so the row
    // carries %1 for the test to fill in.
    QTest::newRow("a link to nothing") << "dangling.fjd" << 1
                                       << "a link to %1, which does not exist; no file is made through a "
                                          "link, so nothing was written";
    // The symbol takes 190 of the 211 bytes and the element's other texts the remaining 21; 211 -
    // 185 gives the 26 in the message. The target exists already, so this row also shows that a
    // refused save leaves an old file intact.
    QTest::newRow("texts of an element too long")
        << "existing.fjd" << 190 << "The texts of element 1 (WWWWWWWWWWWW\u2026) together need 211 bytes, 26 more than the 185 that fit.";
}

void SavingTest::failedWriteTellsWhyAndKeepsTheOldFile()
{
    QFETCH(QString, target);
    QFETCH(int, symbolLength);
    QFETCH(QString, reason);
    EditorRig rig;
    // All the targets' surroundings are set up for every row, so the checks on existing.fjd and on
    // the link's target hold whichever path is tried.
    QVERIFY(PlaceTable(rig.path("existing.fjd"), QStringLiteral("E")));
    QVERIFY(QDir(rig.path(QString())).mkdir(QStringLiteral("folder.fjd")));
    QVERIFY(QDir(rig.path(QString())).mkdir(QStringLiteral("gone")));
    // The folder "gone" exists but new.fjd in it does not, so a write that followed the link would
    // succeed and create the file.
    QVERIFY(QFile::link(rig.path("gone/new.fjd"), rig.path("dangling.fjd")));
    rig.replaceText(rig.box("txtSymbol"), QString(symbolLength, u'W'));
    const QString path = rig.path(target);

    rig.desktop.answerFile(path);
    // The overwrite question is expected only for a path that FileExists accepts. An answer queued
    // for a question that never comes would be left over, which the scriptUsedUp check is there to
    // catch.
    if (FileExists(path))
        rig.desktop.answerMessage(MessageAnswer::Yes);  // overwrite
    // Called directly rather than through runTask, so that the SaveResult can be checked.
    QCOMPARE(rig.app().SaveFileAs(), SaveResult::NotSaved);
    QVERIFY(rig.desktop.scriptUsedUp());

    const QList<MessageRequest> messages = rig.desktop.messages();
    // An overwrite question may come before the failure message, so the last message is the one to
    // examine.
    const MessageRequest &told = messages.constLast();
    if (reason.contains(u"%1"))
        reason = reason.arg(rig.path("gone/new.fjd"));
    // Both values go into one arg call, which fills the markers in a single pass; with chained
    // calls, a percent sequence inside the path could be taken for a marker.
    QCOMPARE(told.text, QStringLiteral("The table was not saved to %1.\n\n%2").arg(path, reason));
    QVERIFY(!QFile::exists(rig.path("gone/new.fjd")));
    QCOMPARE(told.title, QStringLiteral("Forjan"));
    QCOMPARE(told.icon, MessageIcon::Exclamation);
    QCOMPARE(told.buttons, MessageButtons::Ok);
    QCOMPARE(SymbolInFile(rig.path("existing.fjd")), QStringLiteral("E"));
    // The path that failed is remembered, but hasFileName stays false: the table does not count as
    // having a file until a write succeeds.
    QCOMPARE(rig.app().fileState().currentFileName, path);
    QVERIFY(!rig.app().fileState().hasFileName);
}

void SavingTest::typedPasswordIsDigestedOnceForTheSave()
{
    EditorRig rig;
    rig.clickCheck("chkProtected");
    rig.replaceText(rig.box("txtPassword"), QStringLiteral("s3cret"));
    // Keystrokes make no digest: the header still holds what it held.
    QCOMPARE(rig.header().password, QString());

    rig.desktop.answerFile(rig.path("one.fjd"));
    rig.runTask(Task::SaveFileAs);
    const QString stored = StoredPassword(rig.path("one.fjd"));
    QVERIFY(IsDigestForm(stored));
    QVERIFY(CheckPassword(QStringLiteral("s3cret"), stored));
    // The save puts the digest into the header as well, and it is this text that the next save can
    // write again unchanged.
    QCOMPARE(rig.header().password, stored);

    // No edit since: the next save writes the same digest, with the same salt.
    rig.runTask(Task::SaveFile);
    QCOMPARE(StoredPassword(rig.path("one.fjd")), stored);

    // An edit: the next save digests the box's new text.
    QTest::keyClick(rig.box("txtPassword"), '!');
    rig.runTask(Task::SaveFile);
    QVERIFY(CheckPassword(QStringLiteral("s3cret!"), StoredPassword(rig.path("one.fjd"))));
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void SavingTest::typingIntoThePasswordBoxReplacesWhatItHides()
{
    EditorRig rig;
    rig.clickCheck("chkProtected");
    QLineEdit *box = rig.box("txtPassword");
    QCOMPARE(box->text(), QStringLiteral("<Password>"));
    // A widget has keyboard focus only while its window is active, so the click and the focus
    // check must wait for activation.
    box->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    rig.click(box);  // the caret lands where the pointer is; the box then selects all
    QVERIFY(box->hasFocus());
    // Lets a selection made after the click take effect before the keys arrive; without it "abc"
    // could be inserted into the placeholder instead of replacing it.
    QCoreApplication::processEvents();
    QTest::keyClicks(box, QStringLiteral("abc"));
    QCOMPARE(box->text(), QStringLiteral("abc"));

    rig.desktop.answerFile(rig.path("typed.fjd"));
    rig.runTask(Task::SaveFileAs);
    QVERIFY(CheckPassword(QStringLiteral("abc"), StoredPassword(rig.path("typed.fjd"))));
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void SavingTest::undoEmptiesThePasswordBoxAndWhatIsSaved()
{
    // A masked box keeps no undo history: Ctrl+Z empties it, and a save then stores
    // what it shows, no password, rather than the text typed before.
    EditorRig rig;
    rig.clickCheck("chkProtected");
    QLineEdit *box = rig.box("txtPassword");
    rig.replaceText(box, QStringLiteral("s3cret"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());

    rig.desktop.answerFile(rig.path("undone.fjd"));
    rig.runTask(Task::SaveFileAs);
    // The save must not put the placeholder or the earlier text back into the box.
    QCOMPARE(box->text(), QString());
    QCOMPARE(StoredPassword(rig.path("undone.fjd")), QString());
    QVERIFY(rig.desktop.unexpected().isEmpty());
}

void SavingTest::newFileForgetsTheTypedPassword()
{
    EditorRig rig;
    rig.clickCheck("chkProtected");
    rig.replaceText(rig.box("txtPassword"), QStringLiteral("typed"));
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.runTask(Task::NewFile);
    // New File leaves the old text showing in the box, so what the box shows is not proof of what
    // a save will store; the empty password read back below is the real check.
    QCOMPARE(rig.box("txtPassword")->text(), QStringLiteral("typed"));
    rig.desktop.answerFile(rig.path("new.fjd"));
    // The new table has no file name yet, so Save File asks for one and uses the queued answer.
    rig.runTask(Task::SaveFile);
    QCOMPARE(StoredPassword(rig.path("new.fjd")), QString());
}

void SavingTest::openedFileKeepsItsStoredPassword()
{
    EditorRig rig;
    const DigestResult digest = PasswordDigest(QStringLiteral("secret"));
    QVERIFY(digest);
    QVERIFY(PlaceTable(rig.path("locked.fjd"), QStringLiteral("P"), *digest, FlagYes));
    rig.clickCheck("chkProtected");
    rig.replaceText(rig.box("txtPassword"), QStringLiteral("typed"));
    rig.desktop.answerMessage(MessageAnswer::No);
    // Opening goes through three dialogs: the unsaved changes are declined, the file is chosen,
    // then its password is asked for.
    rig.desktop.answerFile(rig.path("locked.fjd"));
    rig.desktop.answerInput(QStringLiteral("secret"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(1).symbol, QStringLiteral("P"));
    rig.desktop.answerFile(rig.path("copy.fjd"));
    rig.runTask(Task::SaveFileAs);
    // Compared as exact text, not with CheckPassword: a fresh digest of the same password would
    // have another salt and fail here, as would a digest of the abandoned "typed".
    QCOMPARE(StoredPassword(rig.path("copy.fjd")), *digest);
}

void SavingTest::aPasswordStoredInTheClearIsEditedAndSavedAsItsDigest()
{
    EditorRig rig;
    QVERIFY(PlaceTable(rig.path("old.fjd"), QStringLiteral("P"), QStringLiteral("hunter2"), FlagYes));
    rig.desktop.answerFile(rig.path("old.fjd"));
    rig.desktop.answerInput(QStringLiteral("hunter2"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(1).symbol, QStringLiteral("P"));
    // The clear password is turned into a digest on opening, before any save, so the header no
    // longer holds it.
    QVERIFY(IsDigestForm(rig.header().password));
    QVERIFY(CheckPassword(QStringLiteral("hunter2"), rig.header().password));

    rig.desktop.answerFile(rig.path("copy.fjd"));
    rig.runTask(Task::SaveFileAs);
    QCOMPARE(StoredPassword(rig.path("copy.fjd")), rig.header().password);
    QFile copy(rig.path("copy.fjd"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Searches the whole file, so a clear copy left outside the password field would be found too.
    QVERIFY(!copy.readAll().contains("hunter2"));
}

void SavingTest::passwordTheFileCannotHoldFailsTheSave()
{
    EditorRig rig;
    rig.clickCheck("chkProtected");
    rig.replaceText(rig.box("txtPassword"), QStringLiteral("\u03A9mega"));  // Greek capital omega: not in the code page
    const QString path = rig.path("omega.fjd");
    rig.desktop.answerFile(path);
    // The save is refused before a file is made, and the path is remembered without counting as
    // the table's file, as with a failed write.
    QCOMPARE(rig.app().SaveFileAs(), SaveResult::NotSaved);
    QVERIFY(!QFile::exists(path));
    const QString text = rig.desktop.messages().constLast().text;
    QVERIFY(text.startsWith(QStringLiteral("The table was not saved to %1.\n\nThe password").arg(path)));
    QVERIFY(!text.contains(QStringLiteral("\u03A9")));  // the message does not show the secret
    QCOMPARE(rig.app().fileState().currentFileName, path);
    QVERIFY(!rig.app().fileState().hasFileName);
}

QTEST_MAIN(SavingTest)
#include "saving_test.moc"
