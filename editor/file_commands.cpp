#include "file_commands.h"

#include "edit_history.h"
#include "editor_model.h"
#include "table/forms/csv_form.h"
#include "table/forms/element_file.h"
#include "table/forms/json_form.h"
#include "table/forms/xlsx_form.h"
#include "native_path.h"
#include "password.h"
#include "program_language.h"
#include "system_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace fj {

namespace {

const QString Title = QStringLiteral("Forjan");
// Heads the read-failure message in LoadForEditing(); the other boxes here use Title.
const QString ReaderTitle = QStringLiteral("Forjan v1.0");

// A table's JSON or CSV is well under 1 MiB, its workbook under one; more is refused
// unread.
constexpr qint64 MaxImportBytes = 16 * 1024 * 1024;

QString ImportFileFilter()
{
    return QCoreApplication::translate("fj::FileCommands", "Tables from a spreadsheet or fjd")
        + QStringLiteral(" (*.xlsx *.csv *.json)|*.xlsx;*.csv;*.json|")
        + QCoreApplication::translate("fj::Desktop", "All Files") + QStringLiteral(" (*.*)|*.*");
}

// The document the file's bytes describe, by the file's extension; nothing with
// *error (naming the row and the field where the form can) otherwise.
std::optional<ElementDocument> ImportedDocument(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlsx")
        return DocumentFromXlsx(bytes, error);
    if (suffix == u"csv")
        return DocumentFromCsv(bytes, error);
    if (suffix == u"json")
        return DocumentFromJson(bytes, error);
    *error = QCoreApplication::translate("fj::FileCommands", "Only tables as .xlsx, .csv or .json can be imported.");
    return std::nullopt;
}

}  // namespace

FileCommands::FileCommands(EditorModel &model, EditHistory &history, Desktop &desktop)
    : m_model(model), m_history(history), m_desktop(desktop)
{
}

bool FileCommands::maybeSave()
{
    // Asked only when there is something to save: a question asked after every save
    // teaches the user to answer No.
    if (!m_history.hasChanges())
        return true;
    const MessageAnswer answer = m_desktop.messageBox({.text = QCoreApplication::translate("fj::FileCommands", "Save changes to current file?"),
                                                       .title = Title,
                                                       .icon = MessageIcon::Exclamation,
                                                       .buttons = MessageButtons::YesNoCancel});
    switch (answer) {
    case MessageAnswer::Yes:
        // Yes lets the command go on only if the table was written. Cancelling the Save As dialog
        // or a failed write gives NotSaved, so the unsaved table stays open.
        return SaveFile() == SaveResult::Saved;
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::NewFile()
{
    if (!maybeSave())
        return;
    m_state.currentFileName = QStringLiteral("untitled.fjd");
    m_state.dialogFileName = m_state.currentFileName;
    m_state.hasFileName = false;
    m_identity = {};
    m_model.ResetAndRedisplay();
    m_history.clear();
}

QString FindSampleTable(const QString &programFolder, const QString &catalogue)
{
    const QDir folder(programFolder);
    for (const QString &viewer : {QStringLiteral("../lumeta"), QStringLiteral("../viewer")}) {
        const QString english = QDir::cleanPath(folder.absoluteFilePath(viewer + QStringLiteral("/DEFAULT.FJD")));
        if (!FileExists(english))
            continue;
        const QString own = QDir::cleanPath(folder.absoluteFilePath(viewer + u'/' + SampleFileName(catalogue)));
        return FileExists(own) ? own : english;
    }
    return QString();
}

static bool SameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString canonical = first.canonicalFilePath();
    // canonicalFilePath() resolves symbolic links and is empty for a path that does not exist. A
    // link to the sample therefore counts as the sample; if the first path is missing, the
    // absolute paths are compared as text.
    return !canonical.isEmpty() ? canonical == second.canonicalFilePath() : first.absoluteFilePath() == second.absoluteFilePath();
}

bool FileCommands::isSampleTable(const QString &path) const
{
    // With no sample table set, nothing counts as one, not even a file named DEFAULT.de.FJD.
    if (m_sampleTable.isEmpty())
        return false;
    if (SameFile(path, m_sampleTable))
        return true;
    // The translations beside it: DEFAULT.de.FJD, DEFAULT.pt_BR.FJD and so on.
    static const QRegularExpression translation(QStringLiteral("^DEFAULT\\.[A-Za-z]{2,3}(_[A-Z]{2})?\\.FJD$"));
    const QFileInfo file(path);
    // Name and folder must both match. DEFAULT.pt_BR.FJD beside the sample passes;
    // DEFAULT.pt_br.FJD fails the case-sensitive pattern, and a copy in another folder is an
    // ordinary file that can be saved over.
    return translation.match(file.fileName()).hasMatch() && SameFile(file.absolutePath(), QFileInfo(m_sampleTable).absolutePath());
}

void FileCommands::OpenFile()
{
    if (!maybeSave())
        return;
    const std::optional<QString> path = chooseFile(FileDialogKind::Open);
    if (!path || !LoadForEditing(*path))
        return;
    if (isSampleTable(*path)) {
        // The sample table is where a new table starts: it gets no file of its own, so
        // neither Save File nor Save File As proposes to write over it.
        m_state.currentFileName = QStringLiteral("untitled.fjd");
        m_state.dialogFileName = m_state.currentFileName;
        m_state.hasFileName = false;
        m_identity = {};
        return;
    }
    m_state.currentFileName = *path;
    m_state.hasFileName = true;
}

void FileCommands::OpenGivenFile(const QString &path)
{
    // Anything at the name is there: what cannot be read (a FIFO, a folder) is told
    // with its reason by the read.
    if (!QFileInfo::exists(path)) {
        m_desktop.messageBox({.text = QCoreApplication::translate("fj::FileCommands", "The file %1 was not found!").arg(path),
                              .title = Title,
                              .icon = MessageIcon::Exclamation});
        return;
    }
    m_state.dialogFileName = path;
    if (!LoadForEditing(path))
        return;
    m_state.currentFileName = path;
    m_state.hasFileName = true;
}

SaveResult FileCommands::SaveFile()
{
    if (!m_state.hasFileName)
        return SaveFileAs();
    return write(m_state.currentFileName) ? SaveResult::Saved : SaveResult::NotSaved;
}

SaveResult FileCommands::SaveFileAs()
{
    std::optional<QString> path;
    // Any answer but Yes to the overwrite question returns to the dialog, which now proposes the
    // name just refused because chooseFile() stored it. Only a cancelled dialog, an unused name or
    // a Yes ends the loop.
    for (;;) {
        path = chooseFile(FileDialogKind::Save);
        if (!path)
            return SaveResult::NotSaved;
        // The save dialog never asks about an existing file; this question is the only one.
        if (!FileExists(*path))
            break;
        const MessageAnswer answer = m_desktop.messageBox({.text = QCoreApplication::translate("fj::FileCommands", "Overwrite existing file?"),
                                                           .title = Title,
                                                           .icon = MessageIcon::Exclamation,
                                                           .buttons = MessageButtons::YesNo});
        if (answer == MessageAnswer::Yes)
            break;
    }
    m_state.currentFileName = *path;
    if (!write(*path))
        return SaveResult::NotSaved;
    // Set only after the write: if the first save of a new table fails, Save File still asks for a
    // name.
    m_state.hasFileName = true;
    return SaveResult::Saved;
}

void FileCommands::ImportFile()
{
    if (!maybeSave())
        return;
    const std::optional<QString> path = m_desktop.fileDialog({.kind = FileDialogKind::Open,
                                                              .filter = ImportFileFilter(),
                                                              .fileName = QString(),
                                                              .folder = dialogFolder(),
                                                              .owner = m_dialogOwner});
    if (!path || path->isEmpty())
        return;
    const auto refuse = [&](const QString &reason) {
        m_desktop.messageBox({.text = QCoreApplication::translate("fj::FileCommands", "The file %1 could not be imported.\n\n%2")
                                          .arg(QDir::toNativeSeparators(*path), reason),
                              .title = Title,
                              .icon = MessageIcon::Exclamation});
    };
    const FileRead read = ReadRegularFile(*path, {.bound = MaxImportBytes});
    if (!read.bytes)
        return refuse(read.fault.describe());
    QString error;
    std::optional<ElementDocument> document = ImportedDocument(*path, *read.bytes, &error);
    if (!document)
        return refuse(error);
    // What no FJD file can hold is said now, not at the first save.
    WriteFault fault;
    if (!EncodeElementFile(*document, &fault))
        return refuse(fault.describe());
    const DigestResult password = DigestIfClear(document->header.password);
    if (!password)
        return tellPasswordNotProtected(password.fault);
    // A protected table is edited with its password, whatever form it came in.
    if (document->header.isProtected != 0 && !AskPassword(*password))
        return;
    document->header.password = *password;
    m_model.InstallDocument(std::move(*document));
    m_history.clear();
    // A new table: Save File asks where, proposing the imported file's name as a table.
    m_state.currentFileName = QStringLiteral("untitled.fjd");
    m_state.hasFileName = false;
    m_state.dialogFileName = QDir(FolderOf(*path)).filePath(QFileInfo(*path).completeBaseName() + QStringLiteral(".fjd"));
    m_identity = {};
}

bool FileCommands::LoadForEditing(const QString &path)
{
    ReadOutcome outcome = ReadElementFile(path, [this](const QString &stored) { return AskPassword(stored); });
    // A table that holds its password in the clear is edited with the digest, so no
    // save can store it in the clear again.
    DigestResult password;
    if (outcome.result == ReadResult::Loaded) {
        password = DigestIfClear(outcome.document.header.password);
        if (!password) {
            tellPasswordNotProtected(password.fault);
            return false;
        }
    }
    if (outcome.result != ReadResult::Loaded) {
        QString text = ReadMessage(outcome.result);
        // A file that is there but cannot be read says so, instead of nothing.
        if (outcome.result == ReadResult::NotOpened && !outcome.fileFault.missing())
            text = UnreadableFileMessage(path, outcome.fileFault);
        if (!text.isEmpty())
            m_desktop.messageBox({.text = text, .title = ReaderTitle, .icon = MessageIcon::Exclamation});
        return false;
    }
    m_identity = IdentityOf(path).value_or(FileIdentity());
    outcome.document.header.password = *password;
    m_model.InstallDocument(std::move(outcome.document));
    m_history.clear();
    return true;
}

void FileCommands::tellPasswordNotProtected(DigestFault fault)
{
    QString text;
    switch (fault) {
    case DigestFault::NoCryptoLibrary:
        text = QCoreApplication::translate("fj::FileCommands",
                                           "Forjan could not open this file: its password must be protected, and the "
                                           "cryptography library %1 could not be loaded.")
                   .arg(CryptoLibraryName());
        break;
    case DigestFault::NoRandomNumbers:
        text = QCoreApplication::translate("fj::FileCommands",
                                           "Forjan could not open this file: its password must be protected, and the "
                                           "system gave no secure random numbers. Please try again.");
        break;
    case DigestFault::None:
    case DigestFault::Unencodable:  // a password read from a file always has its bytes
    case DigestFault::DerivationFailed:
        text = QCoreApplication::translate("fj::FileCommands",
                                           "Forjan could not open this file: its password must be protected, and the "
                                           "cryptography library %1 could not compute its digest.")
                   .arg(CryptoLibraryName());
        break;
    }
    m_desktop.messageBox({.text = text, .title = ReaderTitle, .icon = MessageIcon::Exclamation});
}

bool FileCommands::AskPassword(const QString &storedPassword)
{
    // A password that cannot be checked is not asked for.
    if (!PasswordCheckable(storedPassword)) {
        m_desktop.messageBox({.text = QCoreApplication::translate(
                                          "fj::FileCommands",
                                          "Forjan could not open this file: the cryptography library %1, which checks "
                                          "passwords, could not be loaded.")
                                          .arg(CryptoLibraryName()),
                              .title = Title});
        return false;
    }
    // Cancel gives the empty text, which opens a table whose password is empty.
    const QString entry = m_desktop.inputBox({.prompt = QCoreApplication::translate("fj::FileCommands", "This FJD file is protected.  Please enter the password:"),
                                              .title = Title,
                                              .initialText = QStringLiteral("<Password>"),
                                              .masked = true});
    if (CheckPassword(entry, storedPassword))
        return true;
    m_desktop.messageBox({.text = QCoreApplication::translate("fj::FileCommands", "Forjan could not open this file because the entered password was wrong."),
                          .title = Title});
    return false;
}

std::optional<QString> FileCommands::chooseFile(FileDialogKind kind)
{
    FileDialogRequest request{.kind = kind,
                              .filter = FjdFileFilter(),
                              .fileName = m_state.dialogFileName,
                              .folder = dialogFolder(),
                              .owner = m_dialogOwner};
    if (kind == FileDialogKind::Open && !m_sampleTable.isEmpty()) {
        request.places = QStringList{QFileInfo(m_sampleTable).absolutePath()};
        // Before the user has a folder of their own, the dialog starts on the sample.
        if (!hasOwnFolder()) {
            request.folder = request.places.constFirst();
            request.fileName = QFileInfo(m_sampleTable).fileName();
        }
    }
    std::optional<QString> path = m_desktop.fileDialog(request);
    if (!path || path->isEmpty())
        return std::nullopt;  // a cancelled dialog keeps the name it proposed
    m_state.dialogFileName = *path;
    return path;
}

bool FileCommands::hasOwnFolder() const
{
    return (m_state.hasFileName && QDir::isAbsolutePath(m_state.currentFileName))
           || QDir::isAbsolutePath(m_state.dialogFileName);
}

QString FileCommands::dialogFolder() const
{
    // The saved file's folder, else that of the name the last dialog gave, else home.
    for (const QString &path : {m_state.hasFileName ? m_state.currentFileName : QString(), m_state.dialogFileName})
        if (QDir::isAbsolutePath(path))
            return FolderOf(path);
    // Reached after New File, for example: the current name is skipped because hasFileName is
    // false, and untitled.fjd is not an absolute path.
    return HomeFolder();
}

bool FileCommands::write(const QString &path)
{
    QString reason;
    if (!m_model.commitPassword(&reason)) {
        tellNotSaved(path, reason);
        return false;
    }
    WriteFault fault;
    if (WriteElementFile(path, m_model.document(), &fault)) {
        m_identity = IdentityOf(path).value_or(FileIdentity());
        m_history.markSaved();
        m_savedPath = path;
        return true;
    }
    reason = fault.describe();  // names an element with its symbol: "element 20 (F)"
    if (reason.isEmpty())
        reason = QCoreApplication::translate("fj::FileCommands", "The file could not be written.");
    tellNotSaved(path, reason);
    return false;
}

void FileCommands::tellNotSaved(const QString &path, const QString &reason)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains %2 is
    // shown as it is and does not swallow the reason.
    m_desktop.messageBox({.text = QCoreApplication::translate("fj::FileCommands", "The table was not saved to %1.\n\n%2").arg(path, reason),
                          .title = Title,
                          .icon = MessageIcon::Exclamation});
}

}  // namespace fj
