#pragma once

// An editor on a scripted desktop, started and shown on the offscreen screen, with a
// temporary folder for its files, and helpers that act as the user does: clicks on
// the real cells, check boxes and buttons, keystrokes into the real boxes.

#include "editor_app.h"
#include "element_document.h"
#include "grid_cell.h"
#include "scripted_desktop.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace fj {
class ColorLabel;
}

namespace fj::test {

class EditorRig {
public:
    // Builds the editor and runs its start-up. Its state folder (XDG_STATE_HOME) is
    // stateHome, or one in the rig's temporary folder; `script` scripts the dialogs
    // of the start-up.
    explicit EditorRig(const QString &stateHome = QString(),
                       const std::function<void(ScriptedDesktop &)> &script = {});
    ~EditorRig();

    ScriptedDesktop desktop;
    EditorApp &app() { return *m_app; }
    const ElementDocument &document() const { return m_app->model().document(); }
    const ElementRecord &record(int i) const { return document().record(i); }
    const FileHeaderRecord &header() const { return document().header; }
    bool started() const { return m_started; }
    // The selected cells, in index order.
    QList<int> selected() const;

    // A file in the rig's own temporary folder.
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Controls by their objectName; nullptr when there is none.
    QWidget *properties(const QString &name) const;
    QWidget *description(const QString &name) const;
    QLineEdit *box(const QString &name) const;            // a properties text box
    QPlainTextEdit *entry8() const;                       // properties txtElementEntry(8)
    QCheckBox *check(const QString &name) const;
    ColorLabel *colorLabel(const QString &name) const;
    GridCell *cell(int i) const;
    QString quickInfoLine() const;
    QString previewText(int k) const;                     // description txtElementEntry(k), CR LF
    QString byLine() const;

    // The user's actions.
    void clickCell(int i, Qt::KeyboardModifiers held = Qt::NoModifier);
    void tableKey(int key, Qt::KeyboardModifiers held = Qt::NoModifier);  // a key in the table window
    // A key whose shortcut works while the table window is active: the window is
    // activated first, as the user's click on it would.
    void tableShortcut(int key, Qt::KeyboardModifiers held = Qt::NoModifier);
    // The left button pressed on cell `from`, the pointer moved in steps onto cell
    // `to` (stopping there with the button held when `release` is false), released
    // with `atDrop` held. Gives the number of pointer events sent.
    int dragCell(int from, int to, Qt::KeyboardModifiers atDrop = Qt::NoModifier, bool release = true);
    // A left press at `from` in cell i's box, a move in steps of at most 4 pixels to
    // `to` in it, and a release there (points relative to the box's top left).
    void pressMoveRelease(int i, QPoint from, QPoint to);
    void rightClickCell(int i);
    void click(QWidget *widget);                           // a left click in its middle
    void clickCheck(const QString &name);                  // a click on the box's indicator
    void replaceText(QLineEdit *box, const QString &text); // select all, then type (or delete)
    void typeEntry(int k, const QString &text);            // replace entry box k's text by typing
    void focusAndLeave(QWidget *box);                      // give the box the focus, then take it
    void runTask(Task task);                               // click cmdTasks(task)

    // The tests' words for those actions, one action a string:
    //   "click N", "shift N", "ctrl N"     a click on cell N, with Shift or Ctrl held
    //   "copy", "cut", "paste", "clear", "hide"
    //                                      Ctrl+C, Ctrl+X, Ctrl+V, Delete, Ctrl+H in the table
    //   "drag A B", "ctrl-drag A B"        cell A dragged onto cell B, Ctrl held at the drop
    //   "symbol T", "entry T"              T typed into txtSymbol / txtElementEntry(1),
    //                                      replacing its text
    //   "leave"                            the symbol box gets the focus and loses it
    //   "palette"                          square 12 of the background palette
    //   "undo", "redo", "redo-y"           Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y in the table
    //   "save"                             Save File As to a new file of the rig's folder
    //   "new"                              New File, answering No when asked
    // False for words it does not know, and when the table window would not come up.
    bool act(const QString &action);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<EditorApp> m_app;
    bool m_started = false;
    int m_saves = 0;
};

// Writes a table whose element 1 has the symbol and whose header holds the stored
// password and protection flag. False when the file could not be written.
bool PlaceTable(const QString &path, const QString &symbol, const QString &storedPassword = {},
                qint16 isProtected = 0);

// Element 1's symbol of the table in the file, or "(none)" when it does not read.
QString SymbolInFile(const QString &path);

}  // namespace fj::test
