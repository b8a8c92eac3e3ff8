/*
 * Answers assistive technology's questions about the cell grid and words the names and places it
 * reads out. Once InstallGridAccessibility has registered GridFactory, Qt calls that with an
 * object and gets a GridAccessible for the grid, a CellAccessible for a cell, or a plain widget
 * interface with another role for a notice or a marked window. The grid and cell interfaces keep
 * no copies: they work out their answers from the CellGrid and its GridCell objects at the time of
 * asking. The free functions after them turn a cell number or a record into text.
 */
#include "grid_accessibility.h"

#include "cell_grid.h"
#include "grid_cell.h"
#include "cell_navigation.h"
#include "color_contrast.h"
#include "table_look.h"
#include "line_breaks.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QWidget>

namespace fj {

namespace {

// Parts of a description, each read as a sentence of its own: "period 2. Low
// contrast: … reads well. Element ID # 35". Empty parts are left out.
QString JoinSentences(const QStringList &parts)
{
    // The separator depends on what is already there: "hidden" and "Element ID # 20" give "hidden.
    // Element ID # 20", while a text that ends in a full stop gets just a space. No stop is added
    // at the end, so a joined text can be a part of a later join.
    QString text;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text.append(text.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". "));
        text.append(part);
    }
    return text;
}


// The grid's accessible children: usable cells in reading order, then the rest.
QList<QObject *> OrderedChildren(const CellGrid *grid)
{
    // Built anew at each call, so hiding or showing a cell shifts the indexes at once. childCount,
    // child and indexOfChild must all go by this list, or their answers would not agree.
    QList<QObject *> children;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (const int i = CellAtSpot(row, column); grid->usable(i))
                children.append(grid->cell(i));
    // The cells are QObject children of the grid too, but the cast to QWidget drops them, so none
    // is listed twice. Child windows are left out; a child widget that is merely hidden stays in.
    for (QObject *object : grid->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow())
            children.append(widget);
    }
    return children;
}

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(CellGrid *grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}

    CellGrid *grid() const { return static_cast<CellGrid *>(widget()); }

    int childCount() const override { return int(OrderedChildren(grid()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> children = OrderedChildren(grid());
        // An index asked for earlier may lie past the end by now, if cells were hidden since.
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

    // The focus is on the current cell, not on the group around it: a screen reader
    // that looks for the focused object as a window becomes active finds the cell.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Without a usable current cell no child stands in for the grid, so it keeps the focus
        // state its widget has.
        if (grid()->usable(grid()->currentCell()))
            state.focused = false;
        return state;
    }
};

// A cell is no widget: its interface answers from the cell's state and the grid's place.
class CellAccessible : public QAccessibleObject, public QAccessibleActionInterface {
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
        if (kind == QAccessible::Description) {
            QString place;
            // A cell named by its place has told it in its name already; repeating it here would
            // have it read twice.
            if (!cell()->namedByPlace())
                place = cell()->isCurrent() ? grid()->movedPlace() : CellPlaceText(cell()->index());
            const QString help = cell()->isCurrent() && grid()->keysHelpDue() ? grid()->accessibleDescription() : QString();
            return JoinSentences({place, cell()->accessibleDescription(), help});
        }
        return QString();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QRect rect() const override
    {
        // The box is in the grid's coordinates, while accessibility wants the screen's, so the
        // corner is mapped through the grid.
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
        // The keyboard focus really belongs to the grid widget; the current cell shows it on the
        // grid's behalf, which is why GridAccessible::state clears its own flag.
        state.focused = cell()->isCurrent() && grid()->hasFocus();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the pointer handed out as void * must point at
        // the action part, not at the start of the object.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // This only asks. The current cell changes when the application answers the request by
        // setting it.
        if (name == pressAction())
            grid()->requestMove(cell()->index());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

enum class RowKind { Strip, Period, Other };

// Row 0 is the strip over the groups, rows 1..7 the periods, the rest lie under them.
RowKind KindOfRow(int row)
{
    if (row == 0)
        return RowKind::Strip;
    return row <= 7 ? RowKind::Period : RowKind::Other;
}

QString Translated(const char *text)
{
    // The context must be the one given to QT_TRANSLATE_NOOP at the callers, since a text is
    // looked up by both; with no translation found, the English text comes back and its %1 is
    // still filled in by the caller.
    return QCoreApplication::translate("fj::CellGrid", text);
}

// Set by ReadAsDialog and read by GridFactory; this dynamic property is the sole link between
// them.
constexpr char DialogRoleProperty[] = "fjReadAsDialog";

QAccessibleInterface *GridFactory(const QString &className, QObject *object)
{
    // Asked once for each class of the object, the most derived first: the window
    // is a dialog whatever its class.
    if (object && object->isWidgetType() && object->property(DialogRoleProperty).toBool()
        && className == QLatin1StringView(object->metaObject()->className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    if (className == QLatin1StringView(CellGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<CellGrid *>(object))
            return new GridAccessible(grid);
    if (className == QLatin1StringView(SpokenNotice::staticMetaObject.className()))
        if (auto *notice = qobject_cast<SpokenNotice *>(object))
            return new QAccessibleWidget(notice, QAccessible::Notification);
    if (className == QLatin1StringView(GridCell::staticMetaObject.className()))
        if (auto *cell = qobject_cast<GridCell *>(object))
            return new CellAccessible(cell);
    // Null tells Qt that this factory has nothing for the class, so it goes on to other factories
    // and to the base classes.
    return nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notice"));
    // One pixel in the parent's corner, closed to mouse and focus, so that showing the notice does
    // not get in the way of what lies under it.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ReadAsDialog(QWidget *window)
{
    // Qt keeps the interface it first makes for an object, so both the factory and the mark have
    // to be in place before anyone asks about the window.
    InstallGridAccessibility();
    window->setProperty(DialogRoleProperty, true);
}

void InstallGridAccessibility()
{
    // A static local is initialised once, which makes repeated calls harmless. The comma
    // expression supplies a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(GridFactory), true);
    Q_UNUSED(installed);
}

bool CellNamedByPlace(const ElementRecord &record)
{
    // Blanks count as nothing: a symbol of spaces with an empty quick info still leaves the cell
    // named by its place.
    return QStringView(record.symbol).trimmed().isEmpty() && QStringView(record.quickInfo).trimmed().isEmpty();
}

QString CellAccessibleName(int i, const ElementRecord &record)
{
    if (CellNamedByPlace(record))
        return Translated(QT_TRANSLATE_NOOP("fj::CellGrid", "empty, %1")).arg(CellPlaceText(i));
    return CellAccessibleName(record);
}

QString CellPlaceText(int i)
{
    // Columns are counted from 0 on the grid but from 1 in words. Cell 20 is the second from the
    // right in main row 2, so its spot is row 2, column 16, and it reads "period 2, group 17".
    const GridSpot spot = SpotOfCell(i);
    switch (KindOfRow(spot.row)) {
    case RowKind::Strip:
        return Translated(QT_TRANSLATE_NOOP("fj::CellGrid", "top row, column %1")).arg(spot.column + 1);
    case RowKind::Period:
        return Translated(QT_TRANSLATE_NOOP("fj::CellGrid", "period %1, group %2")).arg(spot.row).arg(spot.column + 1);
    case RowKind::Other:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("fj::CellGrid", "row %1, column %2")).arg(spot.row).arg(spot.column + 1);
}

QString CellMovedPlaceText(int i, int from)
{
    // The same cell gives an empty text, as nothing of the place changed; a start outside 1..216
    // has no place to compare with, so the whole place is told.
    if (from < 1 || from > CellCount || i == from)
        return from == i ? QString() : CellPlaceText(i);
    const GridSpot to = SpotOfCell(i);
    const GridSpot was = SpotOfCell(from);
    const RowKind kind = KindOfRow(to.row);
    // From cell 1 up to 216 the kind of row changes, so a bare number would mislead and the whole
    // "top row, column 18" is told. The same goes for a move that changes both row and column.
    if (kind != KindOfRow(was.row) || (to.row != was.row && to.column != was.column))
        return CellPlaceText(i);
    const bool period = kind == RowKind::Period;
    // Exactly one of row and column differs from here on. From cell 20, a move down to 38 gives
    // "period 3" and a move right to 19 gives "group 18".
    if (to.row != was.row)
        return Translated(period ? QT_TRANSLATE_NOOP("fj::CellGrid", "period %1") : QT_TRANSLATE_NOOP("fj::CellGrid", "row %1")).arg(to.row);
    return Translated(period ? QT_TRANSLATE_NOOP("fj::CellGrid", "group %1") : QT_TRANSLATE_NOOP("fj::CellGrid", "column %1")).arg(to.column + 1);
}

QString CellEditorNotes(int i, const ElementRecord &record)
{
    QStringList notes;
    if (record.isHidden())
        notes.append(Translated(QT_TRANSLATE_NOOP("fj::CellGrid", "hidden")));
    // Contrast matters only where there is a caption to read. A ratio equal to the minimum passes
    // without a warning.
    if (!QStringView(record.symbol).trimmed().isEmpty()) {
        const double ratio = ContrastRatio(ColorFromBgr(record.foreColor), ColorFromBgr(record.backColor));
        if (ratio < MinimumContrast)
            notes.append(ContrastHintText(ratio));
    }
    // Added for any record, so the notes are not empty even for a shown cell with good contrast.
    notes.append(Translated(QT_TRANSLATE_NOOP("fj::CellGrid", "Element ID # %1")).arg(i));
    return JoinSentences(notes);
}

QString EntryAccessibleName(int k, const QString &value)
{
    const QString topic = EntryTopic(k);
    QString name;
    // The 2 is for the ": " between topic and value. Appending also leaves a "%1" in the user's
    // text as it is.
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
