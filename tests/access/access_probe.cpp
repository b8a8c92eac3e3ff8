/*
 * Looks up the object's accessibility interface afresh on each call and reads from it, with a
 * fallback result where Qt gives none.
 */
#include "access_probe.h"

#include <QAccessibleInterface>

namespace fj::test {

QString AccessibleName(QObject *object)
{
    // Qt owns the interface, so it is not deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

QAccessible::Role AccessibleRole(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

QList<QObject *> AccessibleChildren(QObject *object)
{
    QList<QObject *> children;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        // A null entry keeps the place of a child without an object, so list indexes match child
        // indexes.
        children.append(child ? child->object() : nullptr);
    }
    return children;
}

QPair<int, int> TableCellSpot(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    // No interface and an interface that is no table cell both end as null.
    QAccessibleTableCellInterface *cell = iface ? iface->tableCellInterface() : nullptr;
    if (!cell)
        return {-1, -1};
    return {cell->rowIndex(), cell->columnIndex()};
}

}  // namespace fj::test
