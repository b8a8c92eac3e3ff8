#pragma once

// The editor program: its document and selection (EditorModel), its file state
// (FileCommands), its cell commands (CellCommands), its four windows, and the exit
// state. One object per run; a test builds as many as it likes, each with its own
// Desktop.
//
// Windows never change the document themselves: each user event goes to the model or
// to a file command, then every window is brought up to date from the model.

#include "cell_commands.h"
#include "edit_history.h"
#include "editor_model.h"
#include "file_commands.h"
#include "recovery.h"
#include "table_window.h"
#include "toolbox_window.h"

#include "window_places.h"

#include <QDateTime>
#include <QObject>
#include <QProcessEnvironment>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace fj {

class ContrastHint;
class HelpWindow;
class Desktop;
class DescriptionWindow;
class PropertiesWindow;
class TableWindow;

// The editor's table window: its caption and place.
TableSetup EditorTableSetup();
class ToolBoxWindow;

class EditorApp : public QObject {
    Q_OBJECT
public:
    // Creates the four windows, hidden, in their initial states. The environment is
    // read here, once: XDG_STATE_HOME and HOME name the folder of recovery files.
    EditorApp(Desktop &desktop, const QProcessEnvironment &environment);
    ~EditorApp() override;

    // The start-up: the screen check, a reset document with element 1 selected, then
    // the description, properties and toolbox windows, and the table window last, in
    // front; then the offer of a table an editor that no longer runs left unsaved.
    // False when the screen check ended the program: nothing was shown.
    bool start();
    // This instance's slot among the program's running ones: a second instance opens
    // its windows one title bar beside the first's.
    void setInstanceSlot(int slot) { m_places.setInstanceSlot(slot); }

    // Opens the file named on the command line as Open File opens a chosen one; a
    // relative path is taken from the working folder. A recovered table is offered
    // for saving first.
    void OpenGivenFile(const QString &argument, const QString &workingFolder);

    // True once the program was ended, by the screen check or by Exit.
    bool ended() const { return m_ended; }
    bool exitInProgress() const { return m_exitInProgress; }

    const EditorModel &model() const { return m_model; }
    const FileState &fileState() const { return m_files.state(); }
    // This editor's recovery file; empty until the first unsaved change was kept.
    const QString &recoveryFile() const { return m_recovery.path(); }
    Recovery &recovery() { return m_recovery; }
    // Undo and redo of the user's changes; whether the table holds unsaved changes.
    EditHistory &history() { return m_history; }
    bool hasChanges() const { return m_history.hasChanges(); }

    TableWindow &tableWindow() const { return *m_table; }
    DescriptionWindow &descriptionWindow() const { return *m_description; }
    PropertiesWindow &propertiesWindow() const { return *m_properties; }
    ToolBoxWindow &toolBox() const { return *m_toolBox; }

    // The sample table the open dialog offers (FindSampleTable); none when empty.
    void setSampleTable(const QString &path) { m_files.setSampleTable(path); }

    // The toolbox's commands, cmdTasks 0..5.
    void runTask(Task task);
    // Save File and Save File As with their results (the buttons do not use them).
    SaveResult SaveFile();
    SaveResult SaveFileAs();
    // Export... (Ctrl+E in every window, and in the table's context menu): the table
    // as a web page, a picture, a page to print, a spreadsheet or JSON.
    void Export();
    // The table's context menu and the commands on cells: Cut, Copy, Paste, Clear,
    // Hide/Show, the drop of a drag, the selection commands and Import.... Each change
    // is one undo step and is told in one line under the table, which screen readers
    // announce ("3 cells pasted at Sc"); a paste that cannot be made says why instead.
    CellCommands &cellCommands() const { return *m_cells; }
    // The cell commands' context menu, mnuCells, opened over cell k.
    QMenu &cellMenu() const { return m_cells->menu(); }
    // F1 in any window (help_commands.cpp): the help window with every command of the
    // toolbox and the context menu, its keys, and the mouse gestures.
    void showHelp();
    HelpWindow *helpWindow() const { return m_help; }  // null until first shown

    // Shows the table, description, properties and toolbox windows, in that order;
    // the toolbox ends in front.
    void ShowAllWindows();
    // Asks whether to save, then ends the program. Cancel, and a save that fails or
    // whose dialog is cancelled, keep the editor running with its document. True
    // when the program ended.
    bool ExitEditor();

protected:
    // Closing the table, description or properties window hides it; closing the
    // toolbox runs Exit. A focus on the toolbox window itself shows all windows.
    // Shift with an arrow key, Home or End in the table extends the selection.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectTable();
    // Unsaved changes are written to the recovery file shortly after.
    void noteChange();
    void addUndoActions();
    // A cell clicked or reached by a key, with the keyboard modifiers held.
    void pickCell(int k, CellPick how);
    // "Saved to <file>" for a few seconds in the toolbox.
    void tellSaved();
    // A line for the user, shown for a few seconds where the quick info stands (no
    // dialog to dismiss, no control moves) and announced to screen readers.
    void tellUser(const QString &text, const QString &detail = QString());
    // The cell commands, their context menu with Undo and Redo, and what follows them.
    void addCellCommands();
    // Help (F1) in every window and at the end of the context menu; FJD files dropped
    // on the table window.
    void addHelpAndDrop();
    // A drag over the table window bringing one file, or its drop: the file opens as
    // Open File opens one, after the question about unsaved changes. True when the
    // event was the drag's.
    bool takeDroppedFile(QEvent *event);
    void addExportAction();
    // The four windows in the order View All shows them, and in the order Exit closes them.
    std::array<QWidget *, 4> windowsToShow() const;
    std::array<QWidget *, 4> windowsToClose() const;
    void connectProperties();
    // Brings every window up to date with the model.
    void sync();
    // A change the user made: one undo step when it changed the table (typing in a box
    // goes on as one step while the box keeps the focus).
    template <typename Edit>
    void edit(Edit &&change, const QObject *typedIn = nullptr)
    {
        const EditorSnapshot before = m_model.snapshot();
        change();
        m_history.record(before, typedIn);
        noteChange();
        sync();
    }

    Desktop &m_desktop;
    WindowPlaces m_places;  // declared before the windows it keeps
    EditorModel m_model;
    EditHistory m_history;
    FileCommands m_files;
    std::unique_ptr<TableWindow> m_table;
    // The table's client area, kept for the event filter: it is compared, never called,
    // so events sent while the windows are being destroyed are safe to look at.
    QObject *m_tableClient = nullptr;
    std::unique_ptr<DescriptionWindow> m_description;
    std::unique_ptr<PropertiesWindow> m_properties;
    std::unique_ptr<ToolBoxWindow> m_toolBox;
    bool m_exitInProgress = false;
    bool m_ended = false;
    bool m_showingAll = false;
    ContrastHint *m_contrastHint = nullptr;  // a child of the properties window
    qsizetype m_spokenSelection = 1;  // the number of selected cells screen readers last heard
    Recovery m_recovery;
    CellCommands *m_cells = nullptr;         // a child of this object
    HelpWindow *m_help = nullptr;            // a window of its own, child of the table window
};

}  // namespace fj
