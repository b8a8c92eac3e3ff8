// The editor soak's toolbox commands: each question and dialog is scripted before the
// click, from what the editor's file state and the files on disk say it will meet;
// afterwards the files, the table and the file state are checked against the answers.

#include "editor_soak.h"
#include "editor_soak_helpers.h"

#include "cp1252.h"
#include "description_window.h"
#include "properties_window.h"
#include "table_window.h"
#include "password.h"
#include "system_services.h"
#include "toolbox_window.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace fj::soak {

namespace {

// The soak lists these texts among the messages it expects, so a change to the editor's wording
// has to be made here as well.
const QString SaveChanges = QStringLiteral("Save changes to current file?");
const QString Overwrite = QStringLiteral("Overwrite existing file?");
const QString WrongPassword = QStringLiteral("Forjan could not open this file because the entered password was wrong.");
const QString NoHeaderText = QStringLiteral("This file does not have the FJDv1.0 header");
const QString BadFormatText = QStringLiteral("This file does not have the FJDv1.0 format");

}  // namespace

// Works out the outcome from the target path and a trial encoding in memory, without touching the
// disk. The path is judged first, so a table that would not fit either still counts as refusal 3
// when its folder does not exist.
int EditorSoak::predictRefusal(const QString &target) const
{
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || info.isDir())
        return 3;
    // A save makes a new file beside the old one and puts it in the old one's place:
    // a folder that takes no new file refuses it (for anyone but root), whatever the
    // old file's own mode.
    if (!folder.isWritable())
        return 3;
    // A copy, because the password is replaced below and the editor's own table must stay as it
    // is.
    ElementDocument table = document();
    if (m_app->model().passwordPending()) {
        if (!ToCp1252(m_passwordBox))
            return 2;
        // Zeros of a digest's length let the encoder judge the record without spending a digest;
        // an empty password stays empty and is not digested.
        table.header.password = m_passwordBox.isEmpty() ? QString() : QString(PasswordDigestLength, u'0');
    }
    WriteFault fault;
    if (EncodeElementFile(table, &fault))
        return 0;
    return fault.kind == WriteFault::Kind::TooLong ? 1 : 2;
}

// Needs plan.target to be set. Call it after any overwrite question has been queued, because the
// failure text it adds must come later in the ordered list of expected messages.
void EditorSoak::finishSavePlan(SavePlan &plan)
{
    if (plan.cancelled)
        return;
    plan.refusal = predictRefusal(plan.target);
    plan.willWrite = plan.refusal == 0;
    if (!plan.willWrite)
        m_expectedMessages << QStringLiteral("The table was not saved to %1.").arg(plan.target);
    m_notes << QStringLiteral("%1 %2").arg(plan.willWrite ? u"writes" : u"cannot write",
                                           QDir(m_folder).relativeFilePath(plan.target));
}

EditorSoak::SavePlan EditorSoak::scriptSaveAs()
{
    SavePlan plan;
    plan.asked = true;
    plan.viaDialog = true;
    // Answering No to the overwrite question brings the dialog up again, so each round queues
    // another file answer. Rounds 0 and 1 may say No; from round 2 the answer is forced to Yes,
    // which bounds the loop at three dialogs.
    for (int round = 0;; ++round) {
        if (m_random.chance(0.1)) {
            m_desktop.cancelFile();
            m_notes << QStringLiteral("save dialog cancelled");
            plan.cancelled = true;
            return plan;
        }
        const QString path = saveTarget();
        m_desktop.answerFile(path);
        // Recorded before the overwrite question, so a path the user then declines to overwrite is
        // still what the next file dialog proposes, even if that dialog is cancelled.
        m_dialogName = path;
        if (!FileExists(path))
            break;
        m_expectedMessages << Overwrite;
        const bool yes = round >= 2 || m_random.chance(0.7);
        m_desktop.answerMessage(yes ? MessageAnswer::Yes : MessageAnswer::No);
        m_notes << QStringLiteral("overwrite %1? %2").arg(QDir(m_folder).relativeFilePath(path), yes ? u"Yes" : u"No");
        if (yes)
            break;
    }
    plan.target = m_dialogName;
    finishSavePlan(plan);
    return plan;
}

// A table without a file name takes the Save File As route. Otherwise viaDialog stays false, which
// tells fileCommand that the current file name does not change.
EditorSoak::SavePlan EditorSoak::scriptSave()
{
    if (!m_app->fileState().hasFileName)
        return scriptSaveAs();
    SavePlan plan;
    plan.asked = true;
    plan.target = m_app->fileState().currentFileName;
    finishSavePlan(plan);
    return plan;
}

// Queues the question ahead of whatever the save itself will ask. No and Cancel both return a
// default plan, whose asked is false, so the caller must tell them apart by the answer.
EditorSoak::SavePlan EditorSoak::scriptSaveChanges(MessageAnswer answer)
{
    m_expectedMessages << SaveChanges;
    m_desktop.answerMessage(answer);
    m_notes << QStringLiteral("save changes? %1")
                   .arg(answer == MessageAnswer::Yes ? u"Yes" : answer == MessageAnswer::No ? u"No" : u"Cancel");
    return answer == MessageAnswer::Yes ? scriptSave() : SavePlan{};
}

bool EditorSoak::answerGate(const std::optional<QString> &known, bool storedEmpty)
{
    m_gateAsked = true;
    ++m_figures.passwordPrompts;
    // With a known password the odds are 5, 3 and 2 in 10 for right, wrong and cancelled. Without
    // one the right answer has weight 0, leaving 3 and 2 in 5.
    const int choice = m_random.weighted({known ? 5 : 0, 3, 2});
    m_openAnswer = choice == 0 ? *known : choice == 1 ? QStringLiteral("wrong\u00B7%1").arg(m_random.below(100)) : QString();
    m_desktop.answerInput(m_openAnswer);
    m_notes << QStringLiteral("password %1").arg(choice == 0 ? u"right" : choice == 1 ? u"wrong" : u"cancelled");
    // A cancelled prompt counts as an empty answer, so it still opens a file whose stored password
    // is empty.
    const bool accepted = choice == 0 || (m_openAnswer.isEmpty() && storedEmpty);
    if (!accepted)
        m_expectedMessages << WrongPassword;
    return accepted;
}

int EditorSoak::openCost(const QString &path, const SavePlan &save) const
{
    // The save has been scripted but not run, so the disk still holds the old file. The cost comes
    // from the table about to be written: a pending password that is not empty will be in digest
    // form by the time the open reads it.
    if (save.willWrite && save.target == path) {
        const FileHeaderRecord &header = document().header;
        const bool digest = m_app->model().passwordPending() ? !m_passwordBox.isEmpty() : IsDigestForm(header.password);
        return header.isProtected != 0 && digest ? 1 : 0;
    }
    const std::optional<QByteArray> head = ReadFileHead(path);
    if (!head)
        return 0;
    const QString raw = StoredPassword(*head);
    if (!raw.isEmpty() && !IsDigestForm(raw))
        return 1;  // the editor digests it once it has read it
    const std::optional<QString> question = GateQuestion(*head);
    // An answer to the gate has to be digested only when the stored form it is compared with is a
    // digest.
    return question && IsDigestForm(*question) ? 1 : 0;
}

// Chooses the target, queues the dialog answers and foretells the result in the order the editor
// meets the obstacles: the dialog, reading the file, the password gate, then the contents. It runs
// before the click, so a target the preceding save will write is judged from the table instead of
// the disk.
EditorSoak::OpenEnd EditorSoak::scriptOpen(QString *path, const SavePlan &save)
{
    m_gateAsked = false;
    // A protected file costs a password digest to open; past the soak's budget of
    // digests the user opens other files.
    int cost = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        *path = openTarget();
        cost = openCost(*path, save);
        if (cost <= m_digestsLeft)
            break;
    }
    // Ten tries may all have picked files that cost too much. With no digests left and a protected
    // file as the last pick, cost is 1 against 0 and the dialog is cancelled instead.
    if (m_random.chance(0.08) || cost > m_digestsLeft) {
        m_desktop.cancelFile();
        m_notes << QStringLiteral("open dialog cancelled");
        return OpenEnd::Cancelled;
    }
    // Charged before the password answer is chosen, so a wrong or cancelled answer uses up the
    // budget too.
    m_digestsLeft -= cost;
    m_desktop.answerFile(*path);
    m_dialogName = *path;
    m_notes << QStringLiteral("open %1").arg(QDir(m_folder).relativeFilePath(*path));
    if (save.willWrite && save.target == *path) {
        // The file is the one the save before the open writes: it holds this table.
        const FileHeaderRecord &header = document().header;
        if (header.isProtected == 0)
            return OpenEnd::Loaded;
        const bool pending = m_app->model().passwordPending();
        // A pending password is still the typed text, which is itself the right answer. A
        // committed one is in stored form, and its password is known only if m_passwords has an
        // entry for it.
        const QString stored = pending ? m_passwordBox : header.password;
        const auto known = pending ? m_passwords.constEnd() : m_passwords.constFind(stored);
        std::optional<QString> right = pending ? std::optional<QString>(m_passwordBox) : std::nullopt;
        if (known != m_passwords.constEnd())
            right = *known;
        return answerGate(right, stored.isEmpty()) ? OpenEnd::Loaded : OpenEnd::Refused;
    }
    const FileRead read = ReadRegularFile(*path, {.bound = FileLength, .overBound = OverBound::ReadHead});
    // A path that does not exist ends the open with no message expected; other read faults add
    // one.
    if (!read.bytes) {
        // A file that is there but cannot be read is named, with the reason.
        if (!read.fault.missing())
            m_expectedMessages << UnreadableFileMessage(*path, read.fault);
        return OpenEnd::NotOpened;
    }
    const std::optional<QByteArray> head = read.bytes;
    // The gate comes before the format check, so a refused password on a malformed file is
    // expected to show only the wrong-password text.
    if (const std::optional<QString> question = GateQuestion(*head)) {
        const auto known = m_passwords.constFind(*question);
        if (!answerGate(known != m_passwords.constEnd() ? std::optional<QString>(*known) : std::nullopt,
                        question->isEmpty()))
            return OpenEnd::Refused;
    }
    switch (readAccepting(*head).result) {
    case ReadResult::Loaded:
        return OpenEnd::Loaded;
    case ReadResult::NoHeader:
        m_expectedMessages << NoHeaderText;
        return OpenEnd::NoHeader;
    default:
        m_expectedMessages << BadFormatText;
        return OpenEnd::BadFormat;
    }
}

// Runs one toolbox command in three stages: note the table and files and script every answer,
// click, then compare. All answers must be queued before the click, in the order the dialogs
// appear, since the command runs through them during the click.
void EditorSoak::fileCommand(Task task)
{
    static const QString Names[] = {QStringLiteral("New File"), QStringLiteral("Open File"),
                                    QStringLiteral("Save File"), QStringLiteral("Save File As"),
                                    QStringLiteral("View All"), QStringLiteral("Exit")};
    QPushButton *button = m_app->toolBox().taskButton(task);
    if (task == Task::ViewAll) {
        m_log.add(Names[int(task)]);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        for (QWidget *window : std::initializer_list<QWidget *>{&m_app->tableWindow(), &m_app->descriptionWindow(),
                                                                 &m_app->propertiesWindow(), &m_app->toolBox()})
            expect(window->isVisible(), QStringLiteral("View All left %1 hidden").arg(window->objectName()));
        m_descriptionShown = true;
        return;
    }

    const ElementDocument before = document();
    const bool pending = m_app->model().passwordPending();
    m_filesBefore = snapshot();
    m_notes.clear();
    // Save File and Save File As keep this value, which leaves goesOn false; only New File, Open
    // File and Exit read goesOn.
    MessageAnswer answer = MessageAnswer::Cancel;
    SavePlan save;
    if ((task == Task::NewFile || task == Task::OpenFile || task == Task::Exit) && !m_app->hasChanges()) {
        // Nothing to save: the command goes on without the question.
        answer = MessageAnswer::No;
        m_notes << QStringLiteral("nothing to save");
    } else if (task == Task::NewFile || task == Task::OpenFile || task == Task::Exit) {
        const int pick = m_random.weighted({3, 3, 2});
        answer = pick == 0 ? MessageAnswer::Yes : pick == 1 ? MessageAnswer::No : MessageAnswer::Cancel;
        save = scriptSaveChanges(answer);
    } else {
        save = task == Task::SaveFile ? scriptSave() : scriptSaveAs();
    }
    // A Yes whose save is cancelled or refused stops the command, so the unsaved table must still
    // be there afterwards.
    const bool goesOn = answer == MessageAnswer::No || (answer == MessageAnswer::Yes && save.willWrite);
    OpenEnd openEnd = OpenEnd::Cancelled;
    QString openPath;
    if (task == Task::OpenFile && goesOn)
        openEnd = scriptOpen(&openPath, save);
    const bool viaClose = task == Task::Exit && m_random.chance(0.4);
    m_log.add(QStringLiteral("%1%2: %3").arg(Names[int(task)], viaClose ? QStringLiteral(" (closing the toolbox)") : QString(),
                                           m_notes.join(QStringLiteral("; "))));
    if (viaClose)
        m_app->toolBox().close();
    else
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    // Digesting happens before the write, so a refused save can still change the password in the
    // table. With an encodable password pending and a missing folder, no file is written yet
    // committed is true. A cancelled dialog or an unencodable password leaves it pending.
    const bool committed = pending && save.asked && !save.cancelled && ToCp1252(m_passwordBox).has_value();
    if (!save.asked) {
        checkFilesUnchanged(QString());
    } else if (save.cancelled) {
        ++m_figures.savesCancelled;
        checkFilesUnchanged(QString());
    } else {
        checkSave(save, before, pending, task == Task::SaveFile || task == Task::SaveFileAs);
        if (save.viaDialog) {
            m_fileState.currentFileName = save.target;
            // A refused Save File As still makes its target the current name, but does not by
            // itself give the table a file. An untitled table sent to a missing folder keeps
            // hasFileName false, so the next Save File asks for a name again.
            m_fileState.hasFileName = m_fileState.hasFileName || save.willWrite;
        }
    }

    switch (task) {
    case Task::NewFile:
        if (goesOn) {
            m_fileState.currentFileName = QStringLiteral("untitled.fjd");
            m_fileState.hasFileName = false;
            m_dialogName = m_fileState.currentFileName;
            m_selected = 1;
            selectRan();
            checkNewDocument();
        } else {
            expectSameTable(before, committed, QStringLiteral("New File that did not go on"));
        }
        break;
    case Task::OpenFile:
        if (goesOn)
            checkOpen(openEnd, openPath, before, committed);
        else
            expectSameTable(before, committed, QStringLiteral("Open File that did not go on"));
        break;
    case Task::Exit:
        expect(m_app->ended() == goesOn, QStringLiteral("Exit %1").arg(goesOn ? u"did not end the editor" : u"ended the editor"));
        if (m_app->ended()) {
            expect(m_desktop.ended(), QStringLiteral("Exit did not end the program"));
            for (QWidget *window : std::initializer_list<QWidget *>{&m_app->tableWindow(), &m_app->descriptionWindow(),
                                                                     &m_app->propertiesWindow(), &m_app->toolBox()})
                expect(!window->isVisible(), QStringLiteral("Exit left %1 open").arg(window->objectName()));
            // Messages are checked and cleared here, before the new editor starts, because this
            // branch returns without reaching the end of the function.
            checkMessages();
            m_expectedMessages.clear();
            restoreFixtures();
            ++m_figures.restarts;
            startEditor();
            checkNewDocument();
            return;
        }
        // Closing the toolbox also counts as Exit, so an Exit that is called off must leave that
        // window visible.
        expect(m_app->toolBox().isVisible() && !m_app->exitInProgress(), QStringLiteral("an Exit that did not end left the toolbox closed"));
        expectSameTable(before, committed, QStringLiteral("Exit that did not end"));
        break;
    default:
        expectSameTable(before, committed, Names[int(task)]);
        break;
    }
    // Copied last, once the scripts and a New File have settled which name the next dialog
    // proposes.
    m_fileState.dialogFileName = m_dialogName;
    const FileState &state = m_app->fileState();
    expect(state == m_fileState,
           QStringLiteral("the file state is %1|%2|%3, expected %4|%5|%6")
               .arg(state.currentFileName)
               .arg(state.hasFileName)
               .arg(state.dialogFileName, m_fileState.currentFileName)
               .arg(m_fileState.hasFileName)
               .arg(m_fileState.dialogFileName));
    // Saves may have overwritten fixtures. They are put back only after the checks above, which
    // need the files as the command left them.
    restoreFixtures();
}

void EditorSoak::checkSave(const SavePlan &plan, const ElementDocument &before, bool pending, bool stayed)
{
    ++m_figures.filesChecked;
    if (!plan.willWrite) {
        // The failure message is among the expected messages; the files must be as they were.
        checkFilesUnchanged(QString());
        ++m_figures.savesRefused;
        int *reasons[] = {&m_figures.refusedTooLong, &m_figures.refusedUnencodable, &m_figures.refusedPath};
        // Refusals are numbered from 1, so 3, the path, lands on index 2, refusedPath. A plan that
        // will not write must therefore carry a refusal other than 0.
        ++*reasons[plan.refusal - 1];
        return;
    }
    const ReadOutcome back = ReadElementFile(plan.target);
    if (!expect(back.result == ReadResult::Loaded,
                QStringLiteral("a save that told nothing left %1 unreadable: %2").arg(plan.target, back.fault.describe())))
        return;
    // Built from the table as it was before the click, because a New File or Open File that
    // followed the save has already replaced the editor's table.
    ElementDocument expected = before;
    const QString stored = back.document.header.password;
    if (pending) {
        // The typed password was digested for this save. That the digest is the typed
        // password's shows when the file is opened again with it.
        const bool right = m_passwordBox.isEmpty() ? stored.isEmpty() : IsDigestForm(stored);
        expect(right, QStringLiteral("the saved password is not in digest form"));
        expected.header.password = stored;
        // Remembers which password the stored form came from, so that later opens can give the
        // right answer.
        m_passwords.insert(stored, m_passwordBox);
    }
    expect(back.document == expected, QStringLiteral("the saved file reads back different from the table saved: %1")
                                          .arg(FirstDifference(back.document, expected)));
    // Only the two plain save commands leave the saved table in the editor, so only they can be
    // compared with it.
    if (stayed)
        expect(document() == back.document, QStringLiteral("after the save the editor's table differs from its file: %1")
                                                .arg(FirstDifference(document(), back.document)));
    checkFilesUnchanged(plan.target);
    ++m_figures.savesWritten;
}

void EditorSoak::checkOpen(OpenEnd end, const QString &path, const ElementDocument &before, bool committed)
{
    // Cancelling the dialog is not counted as a refused open, but it must leave the table just as
    // unchanged.
    if (end != OpenEnd::Loaded) {
        if (end != OpenEnd::Cancelled)
            ++m_figures.opensRefused;
        expectSameTable(before, committed, QStringLiteral("a failed open"));
        return;
    }
    ++m_figures.opensLoaded;
    ++m_figures.filesChecked;
    m_fileState.currentFileName = path;
    m_fileState.hasFileName = true;
    m_selected = 1;
    selectRan();
    // What the file held when it was opened, which a save just before may have written.
    const std::optional<QByteArray> bytes = ReadFileHead(path);
    // The file has to be read before fileCommand restores the fixtures, which could replace what
    // was opened.
    if (!expect(bytes.has_value(), QStringLiteral("the opened file %1 is gone").arg(path)))
        return;
    // The file's stored password is passed separately because the editor digests one kept in plain
    // form, so the two tables may rightly differ there.
    const QString difference = LoadedDifference(document(), readAccepting(*bytes).document, StoredPassword(*bytes));
    expect(difference.isEmpty(), QStringLiteral("the opened table is not the file's: %1").arg(difference));
    expect(!m_app->model().passwordPending(), QStringLiteral("an opened table has a password waiting to be digested"));
    // Keyed by the form the loaded table now holds, since a later save writes that form. An
    // accepted cancel records the empty password.
    if (m_gateAsked)
        m_passwords.insert(document().header.password, m_openAnswer);
}

void EditorSoak::checkNewDocument()
{
    ElementDocument fresh;
    ResetDocument(fresh);
    fresh.header.authorName = QStringLiteral("Your name");
    fresh.header.dateText = QStringLiteral("date");
    // Cleaned up in a copy. Only a text equal to its own entry's placeholder is cleared, so any
    // other leftover in element 1 still fails the comparison.
    ElementDocument held = document();
    // Element 1 may hold placeholders: its boxes showed another element's texts.
    for (int k = 1; k <= EntryCount; ++k)
        if (held.record(1).entry(k) == EntryPlaceholder(k))
            held.record(1).entry(k).clear();
    expect(held == fresh, QStringLiteral("a new table is not empty: %1").arg(FirstDifference(held, fresh)));
    expect(!m_app->model().passwordPending(), QStringLiteral("a new table has a password waiting to be digested"));
}

// Compares the whole table. After a commit the password is first checked for its form and then
// taken over from the editor, so every other field must still match.
void EditorSoak::expectSameTable(const ElementDocument &before, bool committed, const QString &when)
{
    ElementDocument expected = before;
    if (committed) {
        // The typed password was digested before the write was tried.
        const QString stored = document().header.password;
        expect(m_passwordBox.isEmpty() ? stored.isEmpty() : IsDigestForm(stored),
               QStringLiteral("after %1 the password is not a digest").arg(when));
        expected.header.password = stored;
    }
    expect(document() == expected,
           QStringLiteral("%1 changed the table: %2").arg(when, FirstDifference(document(), expected)));
}

}  // namespace fj::soak

