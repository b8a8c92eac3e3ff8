/*
 * Each function queries Qt for the object's accessibility interface and falls back to a fixed
 * result when there is none, so callers need no check first.
 */
#include "access_probe.h"

#include <QAccessibleInterface>

namespace fj::test {

QString AccessibleName(QObject *object)
{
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
    // Without an interface the loop never runs and the list stays empty.
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        // A child with no QObject behind it is kept as null, so list positions match child
        // indexes.
        children.append(child ? child->object() : nullptr);
    }
    return children;
}

QString AccessibleDescription(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

}  // namespace fj::test
