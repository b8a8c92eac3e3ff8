#include "grid_accessibility.h"

#include "cell_grid.h"
#include "grid_cell.h"
#include "cell_navigation.h"
#include "line_breaks.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QWidget>

namespace fj {

namespace {

// The grid's accessible children: usable cells in reading order, then the rest.
QList<QObject *> OrderedChildren(const CellGrid *grid)
{
    QList<QObject *> children;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (const int i = CellAtSpot(row, column); grid->usable(i))
                children.append(grid->cell(i));
    for (QObject *object : grid->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow())
            children.append(widget);
    }
    return children;
}

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(CellGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    CellGrid *grid() const { return static_cast<CellGrid *>(widget()); }

    int childCount() const override { return int(OrderedChildren(grid()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> children = OrderedChildren(grid());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(OrderedChildren(grid()).indexOf(child->object()));
    }

    QAccessibleInterface *focusChild() const override
    {
        const int current = grid()->currentCell();
        if (grid()->hasFocus() && grid()->usable(current))
            return QAccessible::queryAccessibleInterface(grid()->cell(current));
        return QAccessibleWidget::focusChild();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table interface: a fixed grid, one selected cell at most (the current one).
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        const int i = CellAtSpot(row, column);
        return grid()->usable(i) ? QAccessible::queryAccessibleInterface(grid()->cell(i)) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        const int current = grid()->currentCell();
        if (!grid()->usable(current))
            return {};
        return {QAccessible::queryAccessibleInterface(grid()->cell(current))};
    }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return GridColumns; }
    int rowCount() const override { return GridRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// A cell is no widget: its interface answers from the cell's state and the grid's place.
class CellAccessible : public QAccessibleObject,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    explicit CellAccessible(GridCell *cell) : QAccessibleObject(cell) {}

    GridCell *cell() const { return static_cast<GridCell *>(object()); }
    CellGrid *grid() const { return cell()->grid(); }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QWindow *window() const override { return parent()->window(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return cell()->accessibleName();
        return QString();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QRect rect() const override
    {
        const QRect box = cell()->geometry();
        return QRect(grid()->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !cell()->isShown() || !grid()->isVisible();
        state.disabled = !grid()->isEnabled();
        state.selectable = true;
        state.selected = cell()->isCurrent();
        state.focusable = true;
        state.focused = cell()->isCurrent() && grid()->hasFocus();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            grid()->requestMove(cell()->index());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    bool isSelected() const override { return cell()->isCurrent(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return SpotOfCell(cell()->index()).column; }
    int rowIndex() const override { return SpotOfCell(cell()->index()).row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }
};

QAccessibleInterface *GridFactory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(CellGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<CellGrid *>(object))
            return new GridAccessible(grid);
    if (className == QLatin1StringView(GridCell::staticMetaObject.className()))
        if (auto *cell = qobject_cast<GridCell *>(object))
            return new CellAccessible(cell);
    return nullptr;
}

}  // namespace

void InstallGridAccessibility()
{
    static const bool installed = (QAccessible::installFactory(GridFactory), true);
    Q_UNUSED(installed);
}

// Made on every keystroke in the editor: built in one allocation.
QString EntryAccessibleName(int k, const QString &value)
{
    const QString topic = EntryTopic(k);
    QString name;
    name.reserve(topic.size() + 2 + value.size());
    name.append(topic).append(u": ").append(value);
    return LfLineBreaks(std::move(name));
}

void SetAccessibleName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace fj
