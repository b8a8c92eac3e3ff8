#include "presentation_layout.h"

#include "cell_layout.h"
#include "table_look.h"

#include <algorithm>
#include <cmath>

namespace fj {

namespace {

constexpr int GridRows = MainGridCells / CellsPerRow;

// Main-grid cell at a row (0 at the top) and a column (0 on the left).
int CellAt(int row, int column)
{
    return row * CellsPerRow + (CellsPerRow - 1 - column) + 1;
}

struct Block {
    int top = 0, left = 0, rows = 0, columns = 0;
    int area() const { return rows * columns; }
};

// The largest rectangle of main-grid cells that are not shown, at least
// BlockMinRows by BlockMinColumns; rows * columns 0 when there is none. On a tie the
// one nearer the top left wins.
Block LargestEmptyBlock(const std::function<bool(int)> &shown)
{
    Block best;
    for (int top = 0; top < GridRows; ++top)
        for (int left = 0; left < CellsPerRow; ++left)
            for (int bottom = top; bottom < GridRows; ++bottom)
                for (int right = left; right < CellsPerRow; ++right) {
                    bool empty = true;
                    for (int r = top; r <= bottom && empty; ++r)
                        for (int c = left; c <= right && empty; ++c)
                            empty = !shown(CellAt(r, c));
                    if (!empty)
                        break;  // wider from the same corner holds the same shown cell
                    const Block block{top, left, bottom - top + 1, right - left + 1};
                    if (block.rows >= BlockMinRows && block.columns >= BlockMinColumns && block.area() > best.area())
                        best = block;
                }
    return best;
}

}  // namespace

PresentationLayout LayOutPresentation(QSize screen, const std::function<bool(int)> &shown)
{
    PresentationLayout layout;
    const QSize own = TableSize();
    // In thousandths, so that rounding never makes the table a pixel larger than the screen.
    const double fit = std::min(double(screen.width()) / own.width(), double(screen.height()) / own.height());
    layout.scale = std::max(0.5, std::floor(fit * 1000) / 1000);
    const QSize size = TableSize(layout.scale);
    layout.table = QRect(QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size);
    const QPoint origin = layout.table.topLeft();
    const int gap = int(std::lround(4 * layout.scale));  // clear of the cells' borders

    const auto box = [&](int row, int column) { return CellBox(CellAt(row, column), layout.scale).translated(origin); };
    if (const Block block = LargestEmptyBlock(shown); block.area() > 0) {
        const QRect first = box(block.top, block.left);
        const QRect last = box(block.top + block.rows - 1, block.left + block.columns - 1);
        layout.block = first.united(last).adjusted(gap, gap, -gap, -gap);
        // A block on the main grid's top row also takes the margin above it, up to
        // the strip.
        if (block.top == 0)
            layout.block.setTop(CellBox(MainGridCells + 1, layout.scale).translated(origin).bottom() + 1 + gap);
    }
    // Two fifths of the main grid's width, its whole height.
    const QRect grid = box(0, 0).united(box(GridRows - 1, CellsPerRow - 1));
    const int width = grid.width() * 2 / 5;
    layout.leftPanel = QRect(grid.left(), grid.top(), width, grid.height());
    layout.rightPanel = QRect(grid.right() + 1 - width, grid.top(), width, grid.height());
    return layout;
}

}  // namespace fj
