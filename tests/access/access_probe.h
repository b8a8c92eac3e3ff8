#pragma once

// Reading widgets as assistive technology does: through Qt's accessibility
// interfaces, which work without a screen reader attached.

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;

namespace fj::test {

// The accessible name of the object; "(no interface)" when it has none.
QString AccessibleName(QObject *object);
QAccessible::Role AccessibleRole(QObject *object);
// The objects behind the accessible children of the object, in their order.
QList<QObject *> AccessibleChildren(QObject *object);
// The accessible description of the object; empty when it has no interface.
QString AccessibleDescription(QObject *object);

}  // namespace fj::test
