#include "cell_name.h"

#include <QCoreApplication>

namespace fj {

// Made on every selection and every keystroke in the editor: built in one allocation.
QString CellAccessibleName(const ElementRecord &record)
{
    const QStringView symbol = QStringView(record.symbol).trimmed();
    const QStringView quickInfo = QStringView(record.quickInfo).trimmed();
    if (symbol.isEmpty() && quickInfo.isEmpty())
        return QCoreApplication::translate("fj::CellGrid", "Empty cell");
    QString name;
    name.reserve(symbol.size() + 2 + quickInfo.size());
    name.append(symbol);
    if (!symbol.isEmpty() && !quickInfo.isEmpty())
        name.append(u", ");
    return name.append(quickInfo);
}

}  // namespace fj
