// Unsaved changes outlive the editor: an editor process makes edits and is killed with
// SIGKILL (or ends, or keeps running), and a new editor on the same state folder offers
// what it left. The test program is also that editor process: run with --child it
// edits, says "ready" once its recovery file holds the edits, and waits.

#include "editor_rig.h"

#include "recovery.h"
#include "table/forms/element_file.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace fj;
using namespace fj::test;

namespace {

// The edits every child makes, after saving its table to `named` when given.
void Edit(EditorRig &rig, const QString &named)
{
    if (!named.isEmpty()) {
        rig.desktop.answerFile(named);
        rig.runTask(Task::SaveFileAs);
    }
    rig.clickCell(5);
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Fe"));
    rig.click(rig.properties(QStringLiteral("lblQbColors(3)")));
    rig.typeEntry(1, QStringLiteral("Iron"));
    rig.clickCell(9);
    rig.clickCell(12, Qt::ShiftModifier);
    rig.click(rig.properties(QStringLiteral("lblQbColorsFore(14)")));
    rig.replaceText(rig.box(QStringLiteral("txtName")), QStringLiteral("Ada"));
}

QString StateFolder(const QString &stateHome)
{
    return QDir(stateHome).filePath(QStringLiteral("forjeta"));
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recovery files, without their locks.
QStringList RecoveryFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The child: edits, waits until its recovery file holds them, says so, then ends the
// way it was told: "kill" waits to be killed, "exit" runs Exit and answers No once a
// line comes on its standard input.
int RunChild(const QString &stateHome, const QString &how, const QString &named)
{
    EditorRig rig(stateHome);
    // Kept at once after each change, so that nothing here waits on the clock.
    rig.app().recovery().setDelay(std::chrono::milliseconds(0));
    Edit(rig, named);
    const bool kept = QTest::qWaitFor([&] {
        QFile file(rig.app().recoveryFile());
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
            return false;
        const std::optional<RecoveredTable> table = DecodeRecovery(file.readAll());
        return table && table->document == rig.document();
    }, 10000);
    if (!kept)
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    if (how == QLatin1String("exit")) {
        // Exit once the test has seen the recovery file.
        std::getchar();
        rig.desktop.answerMessage(MessageAnswer::No);
        rig.runTask(Task::Exit);
        return rig.app().ended() ? 0 : 4;
    }
    return QApplication::exec();
}

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void afterTheEditor_data();
    void afterTheEditor();
    void theFileIsTheUsersAloneAndGoesWithTheChanges();

private:
    // Starts a child editor and waits for its "ready".
    bool startChild(QProcess &child, const QString &stateHome, const QString &how, const QString &named);
};

bool RecoveryTest::startChild(QProcess &child, const QString &stateHome, const QString &how, const QString &named)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), stateHome, how, named});
    if (!child.waitForStarted(10000))
        return false;
    while (!child.canReadLine())
        if (!child.waitForReadyRead(20000))
            return false;
    return child.readLine().trimmed() == "ready";
}

void RecoveryTest::afterTheEditor_data()
{
    QTest::addColumn<QString>("how");       // how the first editor ends: kill, exit, running, damaged
    QTest::addColumn<bool>("named");        // whether its table was saved to a file before the edits
    QTest::addColumn<int>("answer");        // the answer to the recovery question, when asked
    QTest::newRow("killed, recovered") << "kill" << true << int(MessageAnswer::Yes);
    QTest::newRow("killed, a new table recovered") << "kill" << false << int(MessageAnswer::Yes);
    QTest::newRow("killed, declined: the file is removed") << "kill" << true << int(MessageAnswer::No);
    QTest::newRow("a clean exit: no question") << "exit" << false << -1;
    QTest::newRow("a second editor running: its file left alone") << "running" << false << -1;
    QTest::newRow("a damaged recovery file: set aside, never loaded") << "damaged" << false << -1;
}

void RecoveryTest::afterTheEditor()
{
    QFETCH(QString, how);
    QFETCH(bool, named);
    QFETCH(int, answer);
    QTemporaryDir scratch;
    const QString stateHome = scratch.filePath(QStringLiteral("state"));
    const QString state = StateFolder(stateHome);
    const QString file = named ? scratch.filePath(QStringLiteral("my table.fjd")) : QString();

    // The table the first editor had: the same edits in an editor of this process.
    ElementDocument expected;
    {
        EditorRig reference;
        Edit(reference, named ? reference.path(QStringLiteral("reference.fjd")) : QString());
        expected = reference.document();
    }

    QProcess child;
    const auto stop = qScopeGuard([&child] {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(10000);
        }
    });
    QByteArray leftBytes;
    if (how == QLatin1String("damaged")) {
        QVERIFY(QDir().mkpath(state));
        QFile damaged(QDir(state).filePath(QStringLiteral("table-1.recovery")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("forjeta recovery 1\n\x00\x00\x01", 22);
        damaged.close();
    } else {
        QVERIFY(startChild(child, stateHome, how == QLatin1String("running") ? QStringLiteral("kill") : how, file));
        QCOMPARE(RecoveryFiles(state).size(), 1);
        QFile left(QDir(state).filePath(RecoveryFiles(state).first()));
        QVERIFY(left.open(QIODevice::ReadOnly));
        leftBytes = left.readAll();
        if (how == QLatin1String("kill")) {
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else if (how == QLatin1String("exit")) {
            child.write("exit\n");
            child.closeWriteChannel();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitCode(), 0);
            QCOMPARE(FilesIn(state), QStringList());
        }
    }

    // A new editor on the same state folder, the question answered as the row says.
    auto rig = std::make_unique<EditorRig>(stateHome, [answer](ScriptedDesktop &desktop) {
        if (answer >= 0)
            desktop.answerMessage(MessageAnswer(answer));
    });
    ScriptedDesktop *desktop = &rig->desktop;
    const QList<MessageRequest> asked = desktop->messages();

    if (how == QLatin1String("kill")) {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].buttons, MessageButtons::YesNo);
        QCOMPARE(asked[0].defaultButton, 1);  // Yes recovers
        QVERIFY2(asked[0].text.contains(named ? QDir::toNativeSeparators(file) : QStringLiteral("a new table")),
                 qPrintable(asked[0].text));
        QVERIFY2(asked[0].text.contains(QStringLiteral("Recover the unsaved changes?")), qPrintable(asked[0].text));
        if (MessageAnswer(answer) == MessageAnswer::Yes) {
            QCOMPARE(rig->document(), expected);  // every record and the header, field by field
            QVERIFY(rig->app().hasChanges());
            QVERIFY(rig->app().toolBox().isWindowModified());
            QCOMPARE(rig->app().fileState().hasFileName, named);
            if (named) {
                QCOMPARE(rig->app().fileState().currentFileName, file);
                // Save File writes where the user meant, without a dialog.
                rig->runTask(Task::SaveFile);
                QCOMPARE(SymbolInFile(file), expected.record(1).symbol);
                QCOMPARE(ReadElementFile(file).document.record(5).symbol, QStringLiteral("Fe"));
                QVERIFY(!rig->app().hasChanges());
                QCOMPARE(RecoveryFiles(state), QStringList());
            } else {
                // The recovered table is kept again at once, by this editor.
                QCOMPARE(RecoveryFiles(state).size(), 1);
            }
        } else {
            QCOMPARE(rig->document().record(5).symbol, QString());
            QVERIFY(!rig->app().hasChanges());
            QCOMPARE(FilesIn(state), QStringList());
        }
    } else if (how == QLatin1String("exit")) {
        QCOMPARE(asked.size(), 0);
    } else if (how == QLatin1String("running")) {
        QCOMPARE(asked.size(), 0);
        const QStringList files = RecoveryFiles(state);
        QCOMPARE(files.size(), 1);
        QCOMPARE(Contents(QDir(state).filePath(files.first())), leftBytes);
        // This editor keeps its own beside it.
        rig->replaceText(rig->box(QStringLiteral("txtSymbol")), QStringLiteral("Xx"));
        rig->app().recovery().keepNow();
        QCOMPARE(RecoveryFiles(state).size(), 2);
        QCOMPARE(Contents(QDir(state).filePath(files.first())), leftBytes);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].buttons, MessageButtons::Ok);
        QVERIFY(!asked[0].text.contains(u'\n'));
        QVERIFY2(asked[0].text.contains(QStringLiteral("table-1.recovery.damaged")), qPrintable(asked[0].text));
        QCOMPARE(FilesIn(state), QStringList{QStringLiteral("table-1.recovery.damaged")});
        QVERIFY(!rig->app().hasChanges());
    }
}

void RecoveryTest::theFileIsTheUsersAloneAndGoesWithTheChanges()
{
    QTemporaryDir scratch;
    const QString state = StateFolder(scratch.path());
    EditorRig rig(scratch.path());
    rig.app().recovery().setDelay(std::chrono::milliseconds(0));
    QVERIFY(rig.app().recoveryFile().isEmpty());
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Fe"));
    // Once the delay after the change is over (none here).
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(rig.app().recoveryFile()); }, 10000));
    QCOMPARE(QFile::permissions(rig.app().recoveryFile()) & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(state) & 0x0077, QFileDevice::Permissions());
    // Undone to the table as it was: nothing unsaved, nothing kept.
    rig.app().tableWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.app().tableWindow()));
    rig.tableKey(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!rig.app().hasChanges());
    QCOMPARE(RecoveryFiles(state), QStringList());
    // New File answered No drops the changes, and their recovery file.
    rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Co"));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(rig.app().recoveryFile()); }, 10000));
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.runTask(Task::NewFile);
    QCOMPARE(RecoveryFiles(state), QStringList());
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc == 5 && QByteArrayView(argv[1]) == "--child")
        return RunChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
