#include "table/forms/formula_guard.h"

namespace fj {

bool NeedsFormulaGuard(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'\'')
        ++at;
    if (at == text.size())
        return false;
    const char16_t first = text[at].unicode();
    // A line feed too: a spreadsheet saves a leading carriage return as a line feed, and
    // the apostrophe in front of it must still come off.
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r'
        || first == u'\n';
}

QString GuardFormula(const QString &text) { return NeedsFormulaGuard(text) ? u'\'' + text : text; }

QString UnguardFormula(const QString &field)
{
    if (field.startsWith(u'\'') && NeedsFormulaGuard(QStringView(field).sliced(1)))
        return field.sliced(1);
    return field;
}

}  // namespace fj
