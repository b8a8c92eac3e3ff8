#include "editor_app.h"

#include "system_services.h"
#include "table/forms/export_command.h"

#include "cell_navigation.h"
#include "colors.h"
#include "contrast_hint.h"
#include "description_window.h"
#include "file_access.h"
#include "keyboard_access.h"
#include "password.h"
#include "properties_window.h"
#include "screen_check.h"
#include "text_room.h"
#include "table_look.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

#include <optional>

namespace fj {

TableSetup EditorTableSetup()
{
    return {.variant = TableVariant::Editor,
            .caption = QCoreApplication::translate("fj::TableWindow", "Forjan - Periodic Table of Elements"),
            .keysHelp = QCoreApplication::translate("fj::TableWindow", "The arrow keys, Home and End move between the cells; Return edits the symbol."),
            .clientTopLeft = QPoint(4710, 375)};
}

EditorApp::EditorApp(Desktop &desktop, const QProcessEnvironment &environment)
    : m_desktop(desktop),
      m_history(m_model),
      m_files(m_model, m_history, desktop),
      m_table(std::make_unique<TableWindow>(EditorTableSetup())),
      m_description(std::make_unique<DescriptionWindow>()),
      m_properties(std::make_unique<PropertiesWindow>()),
      m_toolBox(std::make_unique<ToolBoxWindow>()),
      m_recovery(m_model, m_history, m_files, desktop, environment, [this](const QString &text) { tellUser(text); })
{
    for (QWidget *window : windowsToShow()) {
        window->installEventFilter(this);
        window->setAttribute(Qt::WA_AlwaysShowToolTips);  // also while another window is active
    }
    m_places.setWorkArea([this] { return m_desktop.availableArea(); });
    m_places.keep(m_table.get(), m_table->clientArea(), m_table->clientPlace());
    for (QWidget *window : {static_cast<QWidget *>(m_description.get()), static_cast<QWidget *>(m_properties.get()),
                            static_cast<QWidget *>(m_toolBox.get())})
        m_places.keep(window, window->geometry());
    // On a small screen the table is drawn smaller where the other windows need room.
    m_places.letShrink(m_table.get(), [](double scale) { return TableSize(scale); }, [this](double scale) {
        m_table->setZoom(scale);
        m_table->layout()->activate();
    });
    // Over the table, the largest window: a dialog centred there has room for its
    // name, size and date columns, where over the narrow toolbox it met the screen's edge.
    m_files.setDialogOwner(m_table.get());
    connectTable();
    m_contrastHint = new ContrastHint(m_properties.get());
    NameEditorControls(*m_properties);
    connect(m_toolBox.get(), &ToolBoxWindow::taskClicked, this, &EditorApp::runTask);
    connectProperties();
    addUndoActions();
    addCellCommands();
    addExportAction();
    m_cells->addImportAction();
    addHelpAndDrop();  // Help ends the table's context menu
    connect(&m_history, &EditHistory::restored, this, &EditorApp::sync);
    // The toolbox's title carries the desktop's mark of a table with unsaved changes.
    connect(&m_history.stack(), &QUndoStack::cleanChanged, m_toolBox.get(),
            [this](bool clean) { m_toolBox->setWindowModified(!clean); });
    // A change after a save makes the save's notice old news.
    connect(&m_history.stack(), &QUndoStack::indexChanged, m_toolBox.get(), [this] { m_toolBox->showNotice(QString()); });
    // Typing in a box is one step per visit: a step ends when the focus moves.
    connect(qApp, &QApplication::focusChanged, &m_history, &EditHistory::endTyping);
    // Unsaved changes are kept for recovery; a table with nothing unsaved needs none.
    connect(&m_history.stack(), &QUndoStack::indexChanged, this, &EditorApp::noteChange);
    connect(&m_history.stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            m_recovery.drop();
    });
}

void EditorApp::noteChange()
{
    if (!m_ended)
        m_recovery.noteChange();
}

void EditorApp::connectTable()
{
    // A click picks the cell alone, with Ctrl adds it to the selection or takes it
    // out, with Shift selects the rectangle from the last cell picked alone.
    connect(m_table.get(), &TableWindow::cellClicked, this, [this](int k) {
        const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        pickCell(k, held & Qt::ControlModifier ? CellPick::Toggle
                    : held & Qt::ShiftModifier ? CellPick::Extend
                                               : CellPick::Plain);
    });
    // A key move selects exactly as a plain click does; Return goes on to the symbol box.
    connect(m_table.get(), &TableWindow::cellKeyMove, this, [this](int k) { pickCell(k, CellPick::Plain); });
    connect(m_table.get(), &TableWindow::cellEnter, this, [this] { FocusSymbolBox(*m_properties); });
    m_tableClient = m_table->clientArea();
    m_tableClient->installEventFilter(this);
}

namespace {

enum class HistoryKey { None, Undo, Redo };

HistoryKey HistoryKeyOf(const QKeyEvent *key)
{
    const QKeyCombination combination = key->keyCombination();
    if (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z))
        return HistoryKey::Undo;
    if (combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
        || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

// Whether the text box has typing of its own to take back or bring again: then the
// key is the box's, as in any text box.
bool BoxTakesKey(const QObject *watched, HistoryKey key)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(watched))
        return !line->isReadOnly() && (key == HistoryKey::Undo ? line->isUndoAvailable() : line->isRedoAvailable());
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(watched))
        return !text->isReadOnly()
               && (key == HistoryKey::Undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable());
    return false;
}

}  // namespace

void EditorApp::addUndoActions()
{
    // In every window; a text box keeps its own Ctrl+Z while it has typing to take back.
    QAction *undo = m_history.stack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setShortcutContext(Qt::WindowShortcut);
    QAction *redo = m_history.stack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setShortcutContext(Qt::WindowShortcut);
    for (QWidget *window : windowsToShow()) {
        window->addAction(undo);
        window->addAction(redo);
        for (QWidget *box : window->findChildren<QWidget *>())
            if (qobject_cast<QLineEdit *>(box) || qobject_cast<QPlainTextEdit *>(box))
                box->installEventFilter(this);
    }
}

void EditorApp::addCellCommands()
{
    m_cells = new CellCommands(m_model, m_history, m_files, *m_table, m_desktop, this);
    m_cells->addSelectActions(findChild<QAction *>(QStringLiteral("mnuUndo")),
                              findChild<QAction *>(QStringLiteral("mnuRedo")));
    connect(m_cells, &CellCommands::edited, this, [this] {
        noteChange();
        sync();
    });
    connect(m_cells, &CellCommands::refreshNeeded, this, &EditorApp::sync);
    connect(m_cells, &CellCommands::notice, this, [this](const QString &text) { tellUser(text); });
}

void EditorApp::addExportAction()
{
    // In every window, and in the table's context menu.
    auto *action = new QAction(tr("E&xport..."), this);
    action->setObjectName(QStringLiteral("mnuExport"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, &EditorApp::Export);
    for (QWidget *window : windowsToShow())
        window->addAction(action);
    cellMenu().addSeparator();
    cellMenu().addAction(action);
}

void EditorApp::Export()
{
    // Beside the table's file and named after it; a new table goes to the home folder.
    const FileState &files = m_files.state();
    const QFileInfo file(files.currentFileName);
    const QString path = files.hasFileName ? file.dir().filePath(file.completeBaseName() + QStringLiteral(".html"))
                                           : QDir(HomeFolder()).filePath(QStringLiteral("untitled.html"));
    QWidget *active = QApplication::activeWindow();
    ExportTable(m_desktop, m_model.document(), {QStringLiteral("Forjan"), path, active ? active : m_table.get()});
}

void EditorApp::pickCell(int k, CellPick how)
{
    // Picking cells changes no table: it is no undo step, and leaves nothing to save.
    m_model.pickCell(k, how);
    m_history.endTyping();
    sync();
}

EditorApp::~EditorApp()
{
    // The history outlives the recovery members, and its stack says it is clean as it
    // goes: nothing of this object may follow it any more.
    m_history.stack().disconnect(this);
}

std::array<QWidget *, 4> EditorApp::windowsToShow() const
{
    return {m_table.get(), m_description.get(), m_properties.get(), m_toolBox.get()};
}

std::array<QWidget *, 4> EditorApp::windowsToClose() const
{
    return {m_table.get(), m_toolBox.get(), m_description.get(), m_properties.get()};
}

void EditorApp::connectProperties()
{
    // Each edit goes to the model's handler its control names, then every window is
    // brought up to date.
    PropertiesWindow *p = m_properties.get();
    connect(p, &PropertiesWindow::edited, this,
            [this](const PropertiesEdit &change) { edit([&] { change.apply(m_model); }, change.typedIn); });
    connect(p, &PropertiesWindow::pickClicked, this, [this](HexBoxRole role) {
        const std::optional<quint32> rgb = m_desktop.colorDialog(
            {role == HexBoxRole::Background ? tr("Forjan - Background Color") : tr("Forjan - Foreground Color"),
             BgrToRgb(m_model.properties().color(role).swatch)});
        if (rgb)
            edit([&] { m_model.colorPicked(role, RgbToBgr(*rgb)); });
    });
}

bool EditorApp::start()
{
    if (!CheckScreenSize(m_desktop, QStringLiteral("Forjan"))) {
        m_ended = true;
        return false;
    }
    m_model.ResetAndRedisplay();
    sync();
    m_description->show();
    m_properties->show();
    m_toolBox->show();
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
    if (m_recovery.start())
        sync();
    return true;
}

void EditorApp::OpenGivenFile(const QString &argument, const QString &workingFolder)
{
    if (!m_files.maybeSave())
        return;
    m_files.OpenGivenFile(QDir(workingFolder).filePath(argument));
    sync();
}

void EditorApp::sync()
{
    const WindowEffects effects = m_model.takeEffects();
    const ElementDocument &document = m_model.document();
    if (effects.allCells) {
        RefreshCells(*m_table, document);
    } else {
        for (int i = 1; i <= CellCount; ++i)
            if (effects.cells.test(std::size_t(i - 1)))
                RefreshCell(*m_table, i, document.record(i));
    }
    // The selected cell also after a quick-info edit, which repaints nothing but renames
    // the cell for screen readers; the keys move on from it.
    const int selected = m_model.selectedIndex();
    RefreshCell(*m_table, selected, document.record(selected));
    m_table->setCurrentCell(selected);
    // Selection marks only while several cells are selected: one selected cell is the
    // current one, which has its own frame. A hidden record's cell stays shown, marked.
    const bool several = m_model.selection().count() > 1;
    for (int i = 1; i <= CellCount; ++i) {
        m_table->setCellMarks(i, several && m_model.isSelected(i), document.record(i).hidden == FlagYes);
        m_table->setCellLowContrast(i, CaptionHardToRead(document.record(i)));
    }
    m_contrastHint->showFor(document.record(selected));
    m_cells->showSelectionState();
    QLabel *quickInfo = m_table->quickInfoLabel();
    const QString &line = m_model.quickInfoLine();
    if (quickInfo->text() != line)
        quickInfo->setText(line);
    m_properties->mirror(m_model.properties());
    m_properties->showRoom(ElementRoom(document.record(selected)), m_model.headerRoom());
    m_properties->showSelectedCount(int(m_model.selection().count()));
    // Screen readers hear a selection of several cells as it changes, in the words the
    // properties window shows; the cell itself is heard as the focus moves.
    if (const qsizetype count = m_model.selection().count(); count != m_spokenSelection) {
        m_spokenSelection = count;
        m_table->grid()->announce(count > 1 ? QCoreApplication::translate("fj::PropertiesWindow", "%n cells selected",
                                                                          nullptr, int(count))
                                            : QString());
    }
    m_description->mirror(m_model.description());
    if (effects.descriptionShown)
        m_description->setVisible(*effects.descriptionShown);
    if (!effects.notice.isEmpty())
        tellUser(effects.notice);
}

void EditorApp::runTask(Task task)
{
    switch (task) {
    case Task::NewFile:
        m_files.NewFile();
        break;
    case Task::OpenFile:
        m_files.OpenFile();
        break;
    case Task::SaveFile:
        SaveFile();  // a failure has told the user; nothing else follows from it
        return;
    case Task::SaveFileAs:
        SaveFileAs();
        return;
    case Task::ViewAll:
        ShowAllWindows();
        break;
    case Task::Exit:
        ExitEditor();
        return;
    }
    sync();
    tellSaved();
}

SaveResult EditorApp::SaveFile()
{
    const SaveResult result = m_files.SaveFile();
    sync();
    tellSaved();
    return result;
}

SaveResult EditorApp::SaveFileAs()
{
    const SaveResult result = m_files.SaveFileAs();
    sync();
    tellSaved();
    return result;
}

void EditorApp::tellSaved()
{
    const QString path = m_files.takeSavedPath();
    if (!path.isEmpty())
        tellUser(tr("Saved to %1").arg(QFileInfo(path).fileName()), tr("Saved to %1").arg(path));
}

void EditorApp::tellUser(const QString &text, const QString &detail)
{
    if (m_ended)
        return;
    // In the toolbox, until the next change or for five seconds: no dialog to dismiss,
    // no control moves, and the quick-info line keeps the element's quick info. A long
    // text (a save's whole path) is shortened on the line and whole in its tip.
    m_toolBox->showNotice(text, detail);
    // Screen readers speak an alert wherever the focus is.
    if (QWidget *line = m_toolBox->findChild<QWidget *>(QStringLiteral("lblNotice"))) {
        QAccessibleEvent alert(line, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    QTimer::singleShot(5000, m_toolBox.get(), [this, notice = m_toolBox->notice()] {
        if (m_toolBox->notice() == notice)
            m_toolBox->showNotice(QString());
    });
}

void EditorApp::ShowAllWindows()
{
    // Showing and raising the windows may hand the focus back to the toolbox, which
    // would start this again.
    if (m_showingAll || m_ended)
        return;
    m_showingAll = true;
    for (QWidget *window : windowsToShow()) {
        window->show();
        window->raise();
    }
    m_toolBox->activateWindow();
    m_showingAll = false;
}

bool EditorApp::ExitEditor()
{
    if (m_exitInProgress || m_ended)
        return false;
    m_exitInProgress = true;
    // The same question and save as before New File and Open File. When the user
    // asked for the changes to be saved and they were not, ending now would lose
    // them: the exit is abandoned, and a later Exit asks again.
    if (m_files.maybeSave()) {
        m_ended = true;
        // Saved, or the user chose to lose the changes: nothing is left to recover.
        m_recovery.end();
        for (QWidget *window : windowsToClose())
            window->hide();
        m_desktop.endProgram();
        return true;
    }
    m_exitInProgress = false;
    sync();
    m_toolBox->show();
    return false;
}

bool EditorApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table.get() && takeDroppedFile(event))
        return true;
    if (event->type() == QEvent::ShortcutOverride) {
        // A text box with nothing of its own to undo lets the editor's undo have the key.
        const auto *press = static_cast<QKeyEvent *>(event);
        const HistoryKey key = HistoryKeyOf(press);
        if (key != HistoryKey::None && !BoxTakesKey(watched, key)) {
            event->ignore();
            return true;
        }
        // Ctrl+E exports from every window; a box's end of line stays on the End key.
        if (press->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E)) {
            event->ignore();
            return true;
        }
    }
    if (watched == m_tableClient && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const std::optional<GridMove> move = MoveOfKey(key->key());
        if (move && key->modifiers() == Qt::ShiftModifier) {
            // The editor shows every cell, hidden ones too: any of them may join.
            const int target = NeighbourCell(m_model.selectedIndex(), *move, [](int) { return true; });
            if (target != 0)
                pickCell(target, CellPick::Extend);
            return true;
        }
    }
    if (event->type() == QEvent::Close && !m_ended) {
        event->ignore();
        if (watched == m_toolBox.get())
            ExitEditor();
        else
            static_cast<QWidget *>(watched)->hide();
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched == m_toolBox.get()
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        ShowAllWindows();
    return QObject::eventFilter(watched, event);
}

}  // namespace fj
