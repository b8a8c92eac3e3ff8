// The editor's commands on cells: Cut, Copy, Paste, Clear and Hide/Show, from the
// keys of the table window and from its context menu, and the drop of a drag. Their
// texts keep the application's translation context, where the catalogues hold them.

#include "cell_commands.h"

#include "desktop.h"
#include "table_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>

namespace fj {

CellCommands::CellCommands(EditorModel &model, EditHistory &history, FileCommands &files, TableWindow &table,
                           Desktop &desktop, QObject *parent)
    : QObject(parent), m_model(model), m_history(history), m_files(files), m_table(table), m_desktop(desktop)
{
    // The menu must exist before the first call of add below, which appends to it.
    m_menu = new QMenu(&m_table);
    m_menu->setObjectName(QStringLiteral("mnuCells"));
    const auto add = [this](const char *name, const QString &text, const QKeySequence &key,
                            void (CellCommands::*run)()) {
        auto *action = new QAction(text, &m_table);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        // While the table window has the focus; a text box keeps its own keys.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        // The action belongs to the window as well as the menu, so its shortcut works while the
        // menu is closed.
        m_table.addAction(action);
        m_menu->addAction(action);
        return action;
    };
    add("mnuCut", QCoreApplication::translate("fj::EditorApp", "Cu&t"), QKeySequence::Cut, &CellCommands::cutCells);
    add("mnuCopy", QCoreApplication::translate("fj::EditorApp", "&Copy"), QKeySequence::Copy, &CellCommands::copyCells);
    add("mnuPaste", QCoreApplication::translate("fj::EditorApp", "&Paste"), QKeySequence::Paste,
        &CellCommands::pasteCells);
    m_menu->addSeparator();
    add("mnuClear", QCoreApplication::translate("fj::EditorApp", "C&lear"), QKeySequence::Delete,
        &CellCommands::clearCells);
    // This action is kept because showSelectionState changes its text later.
    m_hideAction = add("mnuHideShow", QCoreApplication::translate("fj::EditorApp", "&Hide"),
                       QKeySequence(Qt::CTRL | Qt::Key_H), &CellCommands::toggleHidden);
    connect(&m_table, &TableWindow::cellMenuRequested, this, &CellCommands::openCellMenu);
    connect(&m_table, &TableWindow::cellsDropped, this, &CellCommands::dropCells);
    // The preview picks its cells with draggedCells, as dropCells does, so what is marked during a
    // drag is what the drop will take.
    m_table.allowCellMoves([this](int grabbed, int over) {
        const BlockPlacement placement = m_model.dropPlacement(draggedCells(grabbed), grabbed, over);
        return DropPreview{placement.covered, placement.fits};
    });
}

void CellCommands::addImportAction()
{
    m_menu->addSeparator();
    // Unlike the actions made in the constructor, this one has no shortcut and is reached through
    // the menu alone.
    auto *import = new QAction(QCoreApplication::translate("fj::EditorApp", "&Import..."), &m_table);
    import->setObjectName(QStringLiteral("mnuImport"));
    connect(import, &QAction::triggered, this, &CellCommands::importTable);
    m_menu->addAction(import);
}

void CellCommands::importTable()
{
    m_files.ImportFile();
    // The signal goes out after every attempt, as the outcome of ImportFile is not looked at here.
    emit refreshNeeded();
}

void CellCommands::openCellMenu(int k, QPoint globalPos)
{
    // A right click outside the selection selects the cell first, as file managers do;
    // picking a cell is no undo step.
    if (!m_model.isSelected(k)) {
        m_model.pickCell(k, CellPick::Plain);
        m_history.endTyping();
        emit refreshNeeded();
    }
    // popup returns at once; the chosen command runs later through its action's triggered signal.
    m_menu->popup(globalPos);
}

// One visible cell in the selection is enough for false, so a mixed selection is offered Hide.
// With nothing selected the answer is true.
bool CellCommands::selectionAllHidden() const
{
    for (int i = 1; i <= CellCount; ++i)
        if (m_model.isSelected(i) && !m_model.document().record(i).isHidden())
            return false;
    return true;
}

void CellCommands::showSelectionState()
{
    // The label rests on the same test as toggleHidden, so the two agree as long as this is called
    // after the selection or a hidden flag changes.
    m_hideAction->setText(selectionAllHidden() ? QCoreApplication::translate("fj::EditorApp", "&Show")
                                               : QCoreApplication::translate("fj::EditorApp", "&Hide"));
}

QString CellCommands::placeName(int i) const
{
    const QString &symbol = m_model.document().record(i).symbol;
    return symbol.isEmpty() ? QCoreApplication::translate("fj::EditorApp", "cell %1").arg(i) : symbol;
}

void CellCommands::putOnClipboard(const CellBlock &block)
{
    // One clipboard entry carries both forms: pasteCells reads only the JSON, while the text is
    // there for other programs. Ownership passes to the desktop.
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(CellsMimeType), BlockToJson(block));
    data->setText(BlockToTabText(block));
    m_desktop.setClipboard(std::move(data));
}

void CellCommands::copyCells()
{
    const CellBlock block = m_model.selectedBlock();
    putOnClipboard(block);
    // Holes are not counted: two cells on opposite corners of a 2 by 2 rectangle make a block of
    // four entries, but the notice says 2.
    const int n = block.taken();
    // One cell has a text of its own because, without a translation, %n only inserts the number
    // and would give "1 cells".
    emit notice(n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell copied")
                       : QCoreApplication::translate("fj::EditorApp", "%n cells copied", nullptr, n));
}

void CellCommands::cutCells()
{
    // The block has to be taken before the reset below, which would otherwise leave nothing of the
    // old records to put on the clipboard.
    const CellBlock block = m_model.selectedBlock();
    putOnClipboard(block);
    edit([&] { m_model.resetSelectedCells(); });
    const int n = block.taken();
    emit notice(n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell cut")
                       : QCoreApplication::translate("fj::EditorApp", "%n cells cut", nullptr, n));
}

void CellCommands::clearCells()
{
    // The clipboard is left alone here, so no block is taken and the count comes straight from the
    // selection.
    const int n = int(m_model.selection().count());
    edit([&] { m_model.resetSelectedCells(); });
    emit notice(n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell cleared")
                       : QCoreApplication::translate("fj::EditorApp", "%n cells cleared", nullptr, n));
}

void CellCommands::toggleHidden()
{
    // The state is read once, before the change, and applied to the whole selection. With two
    // cells hidden and one visible, the first call hides all three and the next shows them.
    const bool allHidden = selectionAllHidden();
    edit([&] { m_model.setSelectionHidden(!allHidden); });
}

void CellCommands::pasteCells()
{
    const QMimeData *data = m_desktop.clipboard();
    // This stays empty in three cases that share one notice: no clipboard data, no data in the
    // editor's own form, or JSON that BlockFromJson rejects.
    std::optional<CellBlock> block;
    if (data && data->hasFormat(QLatin1String(CellsMimeType)))
        block = BlockFromJson(data->data(QLatin1String(CellsMimeType)));
    if (!block) {
        emit notice(QCoreApplication::translate("fj::EditorApp",
                                                "Nothing was pasted: the clipboard holds no cells of a table."));
        return;
    }
    // The name is fixed before the paste, which may replace the caption: pasting Fe onto Sc is
    // reported as "at Sc".
    const QString at = placeName(m_model.selectedIndex());
    bool pasted = false;
    // The result comes out through a captured variable because edit returns nothing. edit emits
    // edited even when the paste was refused.
    edit([&] { pasted = m_model.pasteBlock(*block); });
    if (!pasted) {
        // The caption is filled in last. Put in earlier, one that itself contained "%2" would have
        // a number substituted into it.
        emit notice(QCoreApplication::translate(
                        "fj::EditorApp",
                        "Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.")
                        .arg(block->rows)
                        .arg(block->columns)
                        .arg(at));
        return;
    }
    const int n = block->taken();
    emit notice((n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell pasted at %1")
                        : QCoreApplication::translate("fj::EditorApp", "%n cells pasted at %1", nullptr, n))
                    .arg(at));
}

CellSet CellCommands::draggedCells(int grabbed) const
{
    // A selected cell brings the whole selection along; an unselected one goes alone. With 5, 6
    // and 7 selected, grabbing 6 takes all three and grabbing 20 takes just 20. The cell number
    // must be at least 1, since bit 0 stands for cell 1.
    return m_model.isSelected(grabbed) ? m_model.selection() : CellSet().set(std::size_t(grabbed - 1));
}

void CellCommands::dropCells(int grabbed, int drop, bool copy)
{
    // Returning before edit means that no undo step is recorded and neither edited nor notice is
    // emitted.
    if (drop == grabbed)
        return;  // back where it started: nothing moves
    // This is a copy of the set, so the count in the notice stays that of the cells dragged, even
    // if the drop changes the selection.
    const CellSet cells = draggedCells(grabbed);
    // As with a paste, the target is named before its record can be overwritten.
    const QString at = placeName(drop);
    bool dropped = false;
    edit([&] { dropped = m_model.dropCells(cells, grabbed, drop, copy); });
    if (!dropped) {
        emit notice(copy ? QCoreApplication::translate(
                        "fj::EditorApp", "Nothing was copied: the cells would run past the edge of the table.")
                         : QCoreApplication::translate(
                             "fj::EditorApp", "Nothing was moved: the cells would run past the edge of the table."));
        return;
    }
    // By this point translate has replaced %n with the count, which leaves %1 for the caption.
    const int n = int(cells.count());
    if (copy)
        emit notice((n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell copied to %1")
                            : QCoreApplication::translate("fj::EditorApp", "%n cells copied to %1", nullptr, n))
                        .arg(at));
    else
        emit notice((n == 1 ? QCoreApplication::translate("fj::EditorApp", "1 cell moved to %1")
                            : QCoreApplication::translate("fj::EditorApp", "%n cells moved to %1", nullptr, n))
                        .arg(at));
}

}  // namespace fj
