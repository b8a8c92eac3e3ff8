// Recovery that cannot be turned against the user: a state folder someone else could
// lead elsewhere turns recovery off, with a notice; hostile files in the state folder
// are set aside unopened, with one message; a table whose file was saved since by
// someone else is not saved over without a question; a recovery write that fails
// is told once, and again when it works. Delays are set to nothing and keeps are made
// at once: no test waits on the clock.

#include "editor_rig.h"

#include "recovery.h"
#include "save_file.h"
#include "table/forms/element_file.h"
#include "toolbox_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace fj;
using namespace fj::test;

namespace {

// Serves as both user and group id. It has to differ from the user running the editor, which is
// root whenever the row using it is not skipped.
constexpr uid_t Nobody = 65534;

// The POSIX calls need the name in the file system's encoding. The returned array is a temporary,
// so its constData() is good only within the call it is passed to.
QByteArray Native(const QString &path) { return QFile::encodeName(path); }

// QDir leaves FIFOs and broken links out unless System is given, and names starting with a dot
// unless Hidden is given. With both, an empty list means that nothing at all was written.
QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// lstat() looks at a link itself and not at its target, so S_ISLNK can tell that a link is still
// one. A missing path gives 0, which matches no file type.
mode_t ModeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(Native(path).constData(), &info) == 0 ? info.st_mode : 0;
}

}  // namespace

// Most tests here prepare a folder or a file first and then let the editor meet it, either as the
// rig starts or through OpenGivenFile. What the user is told is read from the scripted messages
// and the toolbox notice, and what happened on disk is checked directly with POSIX and Qt file
// calls. Where a recovery write is needed, keepNow() makes it at once.
class RecoveryGuardTest : public QObject {
    Q_OBJECT
private slots:
    void aStateFolderOthersCouldLeadElsewhereTurnsRecoveryOff_data();
    void aStateFolderOthersCouldLeadElsewhereTurnsRecoveryOff();
    void hostileRecoveryFilesAreSetAsideUnopenedWithOneMessage();
    void aFileSavedSinceIsNotSavedOver_data();
    void aFileSavedSinceIsNotSavedOver();
    void aFailingRecoveryWriteIsToldOnceAndAgainWhenItWorks();
    void anUnreadableFileIsNamedWithItsReason();
    void formatCharactersInANoticeOrMessageAreMarked();
};

// The first word of plant names the place, "home" for the folder above and "folder" for the state
// folder in it; the rest says what is wrong with it. The strings are compared whole below, so a
// new kind of row needs its own branch there.
void RecoveryGuardTest::aStateFolderOthersCouldLeadElsewhereTurnsRecoveryOff_data()
{
    QTest::addColumn<QString>("plant");   // what is put in the way
    QTest::addColumn<QString>("reason");  // part of the notice
    QTest::newRow("the state folder is a link") << "folder link" << "is a link, which is not followed";
    QTest::newRow("the folder above it is a link") << "home link" << "is a link, which is not followed";
    QTest::newRow("others may write to the state folder") << "folder 0777" << "other users may write to";
    QTest::newRow("others may write to the folder above") << "home 0777" << "other users may write to";
    QTest::newRow("another user's state folder") << "folder nobody's" << "belongs to another user";
    QTest::newRow("a file where the state folder goes") << "folder file" << "is not a folder";
}

void RecoveryGuardTest::aStateFolderOthersCouldLeadElsewhereTurnsRecoveryOff()
{
    QFETCH(QString, plant);
    QFETCH(QString, reason);
    QTemporaryDir scratch;
    const QDir dir(scratch.path());
    const QString stateHome = dir.filePath(QStringLiteral("state"));
    const QString folder = stateHome + QStringLiteral("/forjeta");
    // The folder a link leads to: root's own, say; nothing may change in it.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(dir.mkdir(QStringLiteral("elsewhere")));
    // Set explicitly so that the umask has no say and the comparison at the end can be exact.
    QVERIFY(::chmod(Native(elsewhere).constData(), 0755) == 0);
    // Here the folder above is itself the link, so nothing is made below it: a folder created
    // through the link would land in elsewhere and spoil the check that it stays empty.
    if (plant == u"home link") {
        QVERIFY(QFile::link(elsewhere, stateHome));
    } else {
        QVERIFY(dir.mkdir(QStringLiteral("state")));
        if (plant == u"folder link")
            QVERIFY(QFile::link(elsewhere, folder));
        else if (plant == u"folder file")
            QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        else
            QVERIFY(QDir(stateHome).mkdir(QStringLiteral("forjeta")));
    }
    // The mode is set by chmod() because the umask takes bits away from a folder as it is made,
    // commonly the write bits this row depends on.
    if (plant == u"folder 0777" || plant == u"home 0777")
        QVERIFY(::chmod(Native(plant == u"home 0777" ? stateHome : folder).constData(), 0777) == 0);
    if (plant == u"folder nobody's") {
        // QSKIP leaves out this row alone; the other rows need no special rights.
        if (::geteuid() != 0)
            QSKIP("needs root: only root can give a folder to another user");
        QVERIFY(::chown(Native(folder).constData(), Nobody, Nobody) == 0);
    }

    // The rig comes after all the planting, because the state folder is judged as the editor
    // starts.
    EditorRig rig(stateHome);
    QVERIFY(rig.started());
    // The editor still starts; only recovery is off, and the notice gives the reason.
    QVERIFY(!rig.app().recovery().on());
    const QString notice = rig.app().toolBox().notice();
    QVERIFY2(notice.startsWith(QStringLiteral("Recovery is off: ")) && notice.contains(reason), qPrintable(notice));
    // Changes made and kept at once: nothing is written anywhere, nothing changed.
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Fe"));
    // Asks for a write even though recovery is off. An empty recovery file name and an untouched
    // folder behind the link show that the request did nothing.
    rig.app().recovery().keepNow();
    QVERIFY(rig.app().recoveryFile().isEmpty());
    QCOMPARE(EntriesOf(elsewhere), QStringList());
    // The mask drops the file type bits from the mode and keeps the permission bits.
    QCOMPARE(ModeOf(elsewhere) & 07777, mode_t(0755));
}

void RecoveryGuardTest::hostileRecoveryFilesAreSetAsideUnopenedWithOneMessage()
{
    QTemporaryDir scratch;
    const QString stateHome = scratch.filePath(QStringLiteral("state"));
    const QString folder = stateHome + QStringLiteral("/forjeta");
    QVERIFY(QDir().mkpath(folder));
    const QString fifo = scratch.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading normally waits for a writer, and reading /dev/zero has no end. An
    // editor that followed either link or opened table-3 could hang here instead of failing a
    // check.
    QVERIFY(::mkfifo(Native(fifo).constData(), 0600) == 0);
    QVERIFY(QFile::link(fifo, folder + QStringLiteral("/table-1.recovery")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/table-2.recovery")));
    QVERIFY(::mkfifo(Native(folder + QStringLiteral("/table-3.recovery")).constData(), 0600) == 0);
    // Three hundred damaged ones: cut short, wrong magic, empty.
    const QByteArray whole = EncodeRecovery({});
    // The numbers 10 to 309 give 300 files, a hundred of each kind. For example, table-12 holds
    // the first 12 bytes of an encoded recovery, table-10 the foreign text, and table-11 nothing.
    for (int n = 10; n < 310; ++n) {
        QFile damaged(folder + QStringLiteral("/table-%1.recovery").arg(n));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(n % 3 == 0 ? whole.left(n) : n % 3 == 1 ? QByteArray("not one of ours") : QByteArray());
    }

    // The time is printed for information only; no limit is checked.
    QElapsedTimer started;
    started.start();
    EditorRig rig(stateHome);
    QVERIFY(rig.started());
    QVERIFY(QTest::qWaitForWindowExposed(&rig.app().tableWindow()));
    std::printf("started and painted over 303 hostile recovery files in %lld ms\n", started.elapsed());

    const QList<MessageRequest> told = rig.desktop.messages();
    // The 3 special files and the 300 damaged ones share a single message, so the user does not
    // have to answer 303 of them.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].text.startsWith(QStringLiteral("303 recovery files in %1 do not read back as tables").arg(folder)),
             qPrintable(told[0].text));
    // The names are in text order, where the dot after table-1 sorts before the 0 of table-10.
    // Twelve names are listed, which leaves 303 - 12 = 291 for "more".
    QVERIFY2(told[0].text.contains(QStringLiteral("table-1.recovery, table-10.recovery")), qPrintable(told[0].text));
    QVERIFY2(told[0].text.contains(QStringLiteral("and 291 more")), qPrintable(told[0].text));
    // Every one moved aside as it was: the links still links, the FIFO a FIFO.
    const QStringList left = EntriesOf(folder);
    // The same count as was planted, so none was deleted and the start added no recovery file of
    // its own.
    QCOMPARE(left.size(), 303);
    for (const QString &name : left)
        QVERIFY2(name.endsWith(QStringLiteral(".recovery.damaged")), qPrintable(name));
    QVERIFY(S_ISLNK(ModeOf(folder + QStringLiteral("/table-1.recovery.damaged"))));
    QVERIFY(S_ISLNK(ModeOf(folder + QStringLiteral("/table-2.recovery.damaged"))));
    QVERIFY(S_ISFIFO(ModeOf(folder + QStringLiteral("/table-3.recovery.damaged"))));
    QVERIFY(!rig.app().hasChanges());
}

void RecoveryGuardTest::aFileSavedSinceIsNotSavedOver_data()
{
    QTest::addColumn<bool>("savedSince");
    QTest::newRow("the file as the editing began: Save File writes there") << false;
    QTest::newRow("saved since by someone else: Save File asks where") << true;
}

void RecoveryGuardTest::aFileSavedSinceIsNotSavedOver()
{
    QFETCH(bool, savedSince);
    QTemporaryDir scratch;
    const QString stateHome = scratch.filePath(QStringLiteral("state"));
    const QString table = scratch.filePath(QStringLiteral("t.fjd"));
    QVERIFY(PlaceTable(table, QStringLiteral("H")));
    {
        // An editor opens the table, changes it, keeps the change, and ends unsaved.
        EditorRig first(stateHome);
        // The first editor lives only in this block. It is gone before the second one starts on
        // the same state folder, and what it leaves there is the recovery file.
        first.app().OpenGivenFile(table, scratch.path());
        first.replaceText(first.box(QStringLiteral("txtSymbol")), QStringLiteral("Fe"));
        first.app().recovery().keepNow();
        QFile kept(first.app().recoveryFile());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const std::optional<RecoveredTable> left = DecodeRecovery(kept.readAll());
        QVERIFY(left.has_value());
        // The recovery file carries the identity of the table file as it was when the editing
        // began. Comparing it with the file on disk is what lets the next start notice a later
        // save.
        QCOMPARE(left->fileIdentity, IdentityOf(table).value());
    }
    if (savedSince)
        QVERIFY(PlaceTable(table, QStringLiteral("Newer")));

    // The question about the recovered table comes while the rig is being constructed, so its
    // answer has to be ready beforehand, through this callback.
    EditorRig rig(stateHome, [](ScriptedDesktop &desktop) { desktop.answerMessage(MessageAnswer::Yes); });
    const QList<MessageRequest> asked = rig.desktop.messages();
    QCOMPARE(asked.size(), 1);
    // Both rows get the one question and recover Fe; the warning in its text appears only when the
    // file was replaced.
    QCOMPARE(asked[0].text.contains(QStringLiteral("The file has changed since")), savedSince);
    QCOMPARE(rig.record(1).symbol, QStringLiteral("Fe"));
    // Without a file name, Save File has to ask for one, and this is how the newer file is kept
    // from being overwritten silently.
    QCOMPARE(rig.app().fileState().hasFileName, !savedSince);
    rig.desktop.clear();
    if (savedSince) {
        // Save File asks where; the name the dialog proposes is the file's, and writing
        // over it takes the user's word.
        rig.desktop.cancelFile();
        rig.runTask(Task::SaveFile);
        QCOMPARE(rig.desktop.calls().size(), 1);
        QCOMPARE(rig.desktop.calls().constFirst().fileDialog.kind, FileDialogKind::Save);
        // The cancelled dialog leaves the other user's table on disk and the recovered change
        // still unsaved.
        QCOMPARE(SymbolInFile(table), QStringLiteral("Newer"));
        QVERIFY(rig.app().hasChanges());
    } else {
        rig.runTask(Task::SaveFile);
        // No dialog this time: the recovered table kept its file name and is written straight to
        // it.
        QCOMPARE(rig.desktop.calls().size(), 0);
        QCOMPARE(SymbolInFile(table), QStringLiteral("Fe"));
    }
}

void RecoveryGuardTest::aFailingRecoveryWriteIsToldOnceAndAgainWhenItWorks()
{
    QTemporaryDir scratch;
    EditorRig rig(scratch.filePath(QStringLiteral("state")));
    Recovery &recovery = rig.app().recovery();
    recovery.setDelay(std::chrono::milliseconds(0));
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Fe"));
    // A first write that succeeds gives the path to block below and shows that success brings no
    // notice.
    recovery.keepNow();
    const QString file = rig.app().recoveryFile();
    QVERIFY(QFile::exists(file));
    QCOMPARE(rig.app().toolBox().notice(), QString());

    // A folder where the file was: every write fails.
    QVERIFY(QFile::remove(file) && QDir().mkdir(file));
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Co"));
    recovery.keepNow();
    const QString notice = rig.app().toolBox().notice();
    QVERIFY2(notice.startsWith(QStringLiteral("Your changes are not being kept for recovery: ")), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("a folder, not a regular file")), qPrintable(notice));
    // Told once: the next failing write says nothing new.
    rig.app().toolBox().showNotice(QString());
    // The notice was emptied just before, so finding it still empty after another failed write
    // proves the silence.
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Ni"));
    recovery.keepNow();
    QCOMPARE(rig.app().toolBox().notice(), QString());
    // And again when it works.
    QVERIFY(QDir().rmdir(file));
    // No edit comes before this call. The change that could not be written is still waiting, and
    // it goes out as soon as the path is free.
    recovery.keepNow();
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("Your changes are kept for recovery again."));
    QVERIFY(QFile::exists(file));
}

void RecoveryGuardTest::anUnreadableFileIsNamedWithItsReason()
{
    QTemporaryDir scratch;
    const QString fifo = scratch.filePath(QStringLiteral("pipe.fjd"));
    QVERIFY(::mkfifo(Native(fifo).constData(), 0600) == 0);
    struct Case {
        const char *name;
        QString path;
        const char *reason;
    };
    // /proc/self/mem opens like an ordinary file and fails only at the read, since nothing is
    // mapped at address zero. The FIFO and the folder are refused for their type, and the FIFO
    // must not make the editor wait for a writer.
    const Case cases[] = {
        {"the reader's own memory", QStringLiteral("/proc/self/mem"), "read error: Input/output error"},
        {"a FIFO without a writer", fifo, "a FIFO (named pipe), not a regular file"},
        {"a folder", scratch.path(), "a folder, not a regular file"},
    };
    for (const Case &c : cases) {
        // A new editor for each case, so that its list of messages holds this one alone.
        EditorRig rig;
        rig.app().OpenGivenFile(c.path, scratch.path());
        // Both values go into one arg() call, so a percent sign in the path could not be taken for
        // the second place.
        QCOMPARE(rig.desktop.messageTexts(),
                 QStringList{QStringLiteral("The file %1 cannot be read: %2").arg(c.path, QString::fromUtf8(c.reason))});
        QVERIFY(!rig.app().fileState().hasFileName);
    }
}

void RecoveryGuardTest::formatCharactersInANoticeOrMessageAreMarked()
{
    // A symbol with a right-to-left override, named by the notice of a paste on it.
    EditorRig rig;
    // Cell 2 gets the symbol and is then pasted over with cell 1, which has none. The name in the
    // notice can therefore only come from the target cell.
    rig.clickCell(2);
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("ab\u202Ecd"));
    rig.clickCell(1);
    rig.app().cellCommands().copyCells();
    rig.clickCell(2);
    rig.app().cellCommands().pasteCells();
    QCOMPARE(rig.app().toolBox().notice(), QStringLiteral("1 cell pasted at ab<U+202E>cd"));
    // A file name with one, in a message.
    QTemporaryDir scratch;
    // The override shows what follows it in reverse, so this name would read as gpj.djf.txt on
    // screen. A folder is used because opening one fails with a known reason.
    const QString folder = scratch.filePath(QStringLiteral("gpj.\u202Etxt.fjd"));
    QVERIFY(QDir().mkdir(folder));
    EditorRig other;
    other.app().OpenGivenFile(folder, scratch.path());
    // Only the message carries the visible mark; the folder on disk has the real character in its
    // name.
    QCOMPARE(other.desktop.messageTexts(),
             QStringList{QStringLiteral("The file %1/gpj.<U+202E>txt.fjd cannot be read: a folder, not a regular file")
                             .arg(scratch.path())});
}

QTEST_MAIN(RecoveryGuardTest)

#include "recovery_guard_test.moc"
