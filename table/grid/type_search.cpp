/*
 * Builds up typed text while keys come quickly, then looks for a cell by it in two passes,
 * captions before names.
 */
#include "type_search.h"

#include "cell_navigation.h"

#include <QList>

namespace fj {

QString TypeSearch::type(const QString &text, qint64 nowMs)
{
    // The pause runs from the latest key: keys at 0, 900 and 1800 join, one at 2800 starts afresh.
    // So does a clock that steps back.
    if (m_typed.isEmpty() || nowMs - m_last >= PauseMs || nowMs < m_last)
        m_typed.clear();
    m_typed += text;
    m_last = nowMs;
    return m_typed;
}

namespace {

bool NameStartsWith(const QString &name, const QString &typed)
{
    if (name.startsWith(typed, Qt::CaseInsensitive))
        return true;
    // Trimming lets "ir" match the second part of "26 / Iron".
    for (const QStringView part : QStringView(name).split(u'/'))
        if (part.trimmed().startsWith(typed, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

int FindCellByTyping(const QString &typed, const CellTexts &cells)
{
    if (typed.isEmpty())
        return 0;
    const int byCaption = FirstInReadingOrder([&](int i) {
        return cells.usable(i) && cells.caption(i).startsWith(typed, Qt::CaseInsensitive);
    });
    if (byCaption != 0 || !cells.name)
        return byCaption;
    return FirstInReadingOrder([&](int i) { return cells.usable(i) && NameStartsWith(cells.name(i), typed); });
}

}  // namespace fj
