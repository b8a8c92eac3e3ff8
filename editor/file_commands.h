#pragma once

// The editor's file commands in the textbook save flow: New File, Open File and Exit
// first ask whether to save; every step answers whether it went through, so a Cancel
// anywhere stops the command; Save File falls back to Save File As. Every dialog
// goes through the Desktop, so tests script them.
//
// A save shows no dialog on success (the caller tells it quietly); a write that fails
// tells the user why, and leaves the file on disk as it was. A cancelled dialog tells
// nothing.

#include "desktop.h"
#include "file_access.h"
#include "password.h"

#include <QString>

#include <optional>
#include <utility>

namespace fj {

// Where the sample table lies for an editor in programFolder: beside the viewer,
// installed (lib/lumeta) or built (viewer/). Empty when there is none.
// The one in the interface's language (catalogue "de": DEFAULT.de.FJD) where it is
// there, else the English one.
QString FindSampleTable(const QString &programFolder, const QString &catalogue = QString());

class EditHistory;
class EditorModel;

struct FileState {
    QString currentFileName;  // where Save File writes while hasFileName is set
    bool hasFileName = false;
    QString dialogFileName;   // the name the file dialog proposes, carried from use to use

    bool operator==(const FileState &) const = default;
};

// Results of SaveFile and SaveFileAs: 0 when the table was written, 1 when not.
enum class SaveResult { Saved = 0, NotSaved = 1 };

class FileCommands {
public:
    FileCommands(EditorModel &model, EditHistory &history, Desktop &desktop);

    const FileState &state() const { return m_state; }
    // The window the file dialog opens over.
    void setDialogOwner(QWidget *owner) { m_dialogOwner = owner; }

    // The sample table that ships with the viewer: the open dialog offers its folder,
    // and it or one of its translations beside it (DEFAULT.de.FJD, ...) opened is a
    // starting point, never a file to save over.
    void setSampleTable(const QString &path) { m_sampleTable = path; }
    const QString &sampleTable() const { return m_sampleTable; }

    // A recovered table's file name, and whether it had one.
    void adopt(const QString &fileName, bool hasFileName, const FileIdentity &identity)
    {
        m_state.currentFileName = fileName;
        m_state.dialogFileName = fileName;
        m_state.hasFileName = hasFileName;
        m_identity = identity;
    }
    // The file at currentFileName as it was read or last saved: whether someone else
    // saved it since can be told.
    const FileIdentity &identity() const { return m_identity; }

    void NewFile();
    void OpenFile();
    // Open File for a path the user gave on the command line: no question first and no
    // dialog; a path where no file is gets a message and changes nothing.
    void OpenGivenFile(const QString &path);
    SaveResult SaveFile();
    SaveResult SaveFileAs();
    // Import...: a table from JSON, CSV or a workbook (.xlsx), as fjd export writes them
    // and spreadsheets save them, becomes the editor's table with no file name, so that
    // Save File asks where to write it. A file that cannot be read or taken tells the
    // user why (naming the file, the row and the field) and changes nothing.
    void ImportFile();

    // Replaces the editor's document by the file's; false, with the document as it
    // was, when the file cannot be read or its password is not given.
    bool LoadForEditing(const QString &path);
    // The password gate: asks for the password of a protected file (one attempt).
    bool AskPassword(const QString &storedPassword);
    // The message for a table whose clear password could not become its digest.
    void tellPasswordNotProtected(DigestFault fault);

    // Before the table is closed (New File, Open File, Exit): when it holds changes,
    // asks "Save changes to current file?" and saves on Yes. False when the command
    // must stop: Cancel, or a save that did not happen.
    bool maybeSave();

    // The path of the last successful save, once; empty when none since last asked.
    QString takeSavedPath() { return std::exchange(m_savedPath, QString()); }

private:
    // The sample table or one of its translations.
    bool isSampleTable(const QString &path) const;
    // A saved file, or a file the last dialog gave, says where the user keeps tables.
    bool hasOwnFolder() const;
    // The file dialog in its open or save form; nothing when cancelled.
    std::optional<QString> chooseFile(FileDialogKind kind);
    // Where the file dialog starts: beside the current file, else the name last
    // chosen, else in the user's home folder.
    QString dialogFolder() const;
    bool write(const QString &path);
    void tellNotSaved(const QString &path, const QString &reason);

    EditorModel &m_model;
    EditHistory &m_history;
    Desktop &m_desktop;
    FileState m_state;
    FileIdentity m_identity;
    QString m_savedPath;
    QString m_sampleTable;
    QWidget *m_dialogOwner = nullptr;
};

}  // namespace fj
