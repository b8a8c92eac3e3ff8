#pragma once

// The editor's commands on cells, in the table window's context menu (mnuCells) and
// on its keys: Cut, Copy, Paste, Clear and Hide/Show on the selection, the drop of a
// drag, Select All, Select Same Colour and Select Matching..., and Import....
//
// The commands change the document through the model; each change the user made is
// one undo step. What follows a command is the application's: `edited` after a
// change of the table (kept for recovery, then every window brought up to date),
// `refreshNeeded` after a change of the selection or a new table, `notice` with the
// line that tells the user what was done ("3 cells pasted at Sc").

#include "edit_history.h"
#include "editor_model.h"
#include "file_commands.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QMenu;

namespace fj {

class Desktop;
class TableWindow;

class CellCommands : public QObject {
    Q_OBJECT
public:
    // Creates the context menu, a child of the table window, with Cut, Copy, Paste,
    // Clear and Hide/Show, and takes the table's menu requests and drags.
    CellCommands(EditorModel &model, EditHistory &history, FileCommands &files, TableWindow &table, Desktop &desktop,
                 QObject *parent = nullptr);

    // Undo and Redo first, with a separator; then the selection commands at the end.
    void addSelectActions(QAction *undo, QAction *redo);
    // Import... at the end of the menu, after a separator.
    void addImportAction();

    // The context menu, mnuCells.
    QMenu &menu() const { return *m_menu; }

    // Hide/Show names what it will do to the selection as it is now.
    void showSelectionState();

    void copyCells();
    void cutCells();
    void pasteCells();
    void clearCells();
    void toggleHidden();
    // A JSON, CSV or workbook file as a new table.
    void importTable();
    // A drag dropped: the selection, or the cell grabbed when it is not selected,
    // moves (or with `copy` is copied) so that the grabbed cell lands on `drop`.
    void dropCells(int grabbed, int drop, bool copy);
    // The context menu opened over cell k.
    void openCellMenu(int k, QPoint globalPos);
    // Select All; Select Same Colour, every cell with the current cell's background;
    // Select Matching..., the cells whose texts hold what the user types into the
    // input box.
    void selectAllCells();
    void selectSameColour();
    void selectMatching();

signals:
    void edited();
    void refreshNeeded();
    void notice(const QString &text);

private:
    // What a notice calls cell i: its caption before the change, or "cell i".
    QString placeName(int i) const;
    // Puts the block on the clipboard, in the editor's own form and as text.
    void putOnClipboard(const CellBlock &block);
    // The cells a drag from cell `grabbed` takes: the selection when it holds the cell.
    CellSet draggedCells(int grabbed) const;
    bool selectionAllHidden() const;
    // A change of the table: one undo step when it changed anything.
    template <typename Edit>
    void edit(Edit &&change)
    {
        const EditorSnapshot before = m_model.snapshot();
        change();
        m_history.record(before, nullptr);
        emit edited();
    }

    EditorModel &m_model;
    EditHistory &m_history;
    FileCommands &m_files;
    TableWindow &m_table;
    Desktop &m_desktop;
    QMenu *m_menu = nullptr;          // a child of the table window
    QAction *m_hideAction = nullptr;  // "Hide" or "Show", after the selection
    QString m_lastMatch;              // what Select Matching... last looked for
};

}  // namespace fj
