// The editor's commands on cells: Cut, Copy, Paste, Clear and Hide/Show, from the
// keys of the table window and from its context menu, and the drop of a drag.

#include "editor_app.h"

#include "desktop.h"
#include "table_window.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>

namespace fj {

void EditorApp::addCellActions()
{
    m_cellMenu = new QMenu(m_table.get());
    m_cellMenu->setObjectName(QStringLiteral("mnuCells"));
    const auto add = [this](const char *name, const QString &text, const QKeySequence &key, void (EditorApp::*run)()) {
        auto *action = new QAction(text, m_table.get());
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        // While the table window has the focus; a text box keeps its own keys.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        m_table->addAction(action);
        m_cellMenu->addAction(action);
        return action;
    };
    add("mnuCut", tr("Cu&t"), QKeySequence::Cut, &EditorApp::cutCells);
    add("mnuCopy", tr("&Copy"), QKeySequence::Copy, &EditorApp::copyCells);
    add("mnuPaste", tr("&Paste"), QKeySequence::Paste, &EditorApp::pasteCells);
    m_cellMenu->addSeparator();
    add("mnuClear", tr("C&lear"), QKeySequence::Delete, &EditorApp::clearCells);
    m_hideAction = add("mnuHideShow", tr("&Hide"), QKeySequence(Qt::CTRL | Qt::Key_H), &EditorApp::toggleHidden);
    connect(m_table.get(), &TableWindow::cellMenuRequested, this, &EditorApp::openCellMenu);
    connect(m_table.get(), &TableWindow::cellsDropped, this, &EditorApp::dropCells);
    m_table->allowCellMoves([this](int grabbed, int over) {
        const BlockPlacement placement = m_model.dropPlacement(draggedCells(grabbed), grabbed, over);
        return DropPreview{placement.covered, placement.fits};
    });
}

void EditorApp::addImportAction()
{
    m_cellMenu->addSeparator();
    auto *import = new QAction(tr("&Import..."), m_table.get());
    import->setObjectName(QStringLiteral("mnuImport"));
    connect(import, &QAction::triggered, this, &EditorApp::importTable);
    m_cellMenu->addAction(import);
}

void EditorApp::importTable()
{
    m_files.ImportFile();
    sync();
}

void EditorApp::openCellMenu(int k, QPoint globalPos)
{
    // A right click outside the selection selects the cell first, as file managers do.
    if (!m_model.isSelected(k))
        pickCell(k, CellPick::Plain);
    m_cellMenu->popup(globalPos);
}

QString EditorApp::placeName(int i) const
{
    const QString &symbol = m_model.document().record(i).symbol;
    return symbol.isEmpty() ? tr("cell %1").arg(i) : symbol;
}

void EditorApp::putOnClipboard(const CellBlock &block)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(CellsMimeType), BlockToJson(block));
    data->setText(BlockToTabText(block));
    m_desktop.setClipboard(std::move(data));
}

void EditorApp::copyCells()
{
    const CellBlock block = m_model.selectedBlock();
    putOnClipboard(block);
    const int n = block.taken();
    tellUser(n == 1 ? tr("1 cell copied") : tr("%n cells copied", nullptr, n));
}

void EditorApp::cutCells()
{
    const CellBlock block = m_model.selectedBlock();
    putOnClipboard(block);
    edit([&] { m_model.resetSelectedCells(); });
    const int n = block.taken();
    tellUser(n == 1 ? tr("1 cell cut") : tr("%n cells cut", nullptr, n));
}

void EditorApp::clearCells()
{
    const int n = int(m_model.selection().count());
    edit([&] { m_model.resetSelectedCells(); });
    tellUser(n == 1 ? tr("1 cell cleared") : tr("%n cells cleared", nullptr, n));
}

void EditorApp::toggleHidden()
{
    bool allHidden = true;
    for (int i = 1; i <= CellCount; ++i)
        if (m_model.isSelected(i) && !m_model.document().record(i).isHidden())
            allHidden = false;
    edit([&] { m_model.setSelectionHidden(!allHidden); });
}

void EditorApp::pasteCells()
{
    const QMimeData *data = m_desktop.clipboard();
    std::optional<CellBlock> block;
    if (data && data->hasFormat(QLatin1String(CellsMimeType)))
        block = BlockFromJson(data->data(QLatin1String(CellsMimeType)));
    if (!block) {
        tellUser(tr("Nothing was pasted: the clipboard holds no cells of a table."));
        return;
    }
    const QString at = placeName(m_model.selectedIndex());
    bool pasted = false;
    edit([&] { pasted = m_model.pasteBlock(*block); });
    if (!pasted) {
        tellUser(tr("Nothing was pasted: a block of %1 by %2 cells at %3 would run past the edge of the table.")
                     .arg(block->rows)
                     .arg(block->columns)
                     .arg(at));
        return;
    }
    const int n = block->taken();
    tellUser((n == 1 ? tr("1 cell pasted at %1") : tr("%n cells pasted at %1", nullptr, n)).arg(at));
}

CellSet EditorApp::draggedCells(int grabbed) const
{
    return m_model.isSelected(grabbed) ? m_model.selection() : CellSet().set(std::size_t(grabbed - 1));
}

void EditorApp::dropCells(int grabbed, int drop, bool copy)
{
    if (drop == grabbed)
        return;  // back where it started: nothing moves
    const CellSet cells = draggedCells(grabbed);
    const QString at = placeName(drop);
    bool dropped = false;
    edit([&] { dropped = m_model.dropCells(cells, grabbed, drop, copy); });
    if (!dropped) {
        tellUser(copy ? tr("Nothing was copied: the cells would run past the edge of the table.")
                      : tr("Nothing was moved: the cells would run past the edge of the table."));
        return;
    }
    const int n = int(cells.count());
    if (copy)
        tellUser((n == 1 ? tr("1 cell copied to %1") : tr("%n cells copied to %1", nullptr, n)).arg(at));
    else
        tellUser((n == 1 ? tr("1 cell moved to %1") : tr("%n cells moved to %1", nullptr, n)).arg(at));
}

}  // namespace fj
