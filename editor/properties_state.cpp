#include "properties_state.h"

#include "table_look.h"

#include <QCoreApplication>

namespace fj {

QString InitialEntryText(int k)
{
    // The multi-line box starts with one line break more than its placeholder, so the
    // first selection finds it different and stores the placeholder into entry 8.
    if (k == EntryCount)
        return EntryPlaceholder(k) + QStringLiteral("\r\n");
    return EntryPlaceholder(k);
}

PropertiesState InitialPropertiesState()
{
    PropertiesState state;
    state.elementId = QCoreApplication::translate("fj::PropertiesWindow", "Forjan - Element ID #1");
    state.password = QStringLiteral("<Password>");
    state.name = QStringLiteral("<Your name>");
    state.date = QStringLiteral("<Date>");
    for (int k = 1; k <= EntryCount; ++k)
        state.entries[k - 1] = InitialEntryText(k);
    return state;
}

DescriptionState InitialDescriptionState()
{
    DescriptionState state;
    for (int k = 1; k <= EntryCount; ++k)
        state.entries[k - 1] = InitialEntryText(k);
    state.byLine = ByLine(QStringLiteral("<your name>"), QStringLiteral("<date>"));
    return state;
}

}  // namespace fj
