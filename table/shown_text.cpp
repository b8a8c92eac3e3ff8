/*
 * Picks out characters by their Unicode category and rebuilds the text with each one replaced by
 * its code.
 */
#include "shown_text.h"

#include <algorithm>

namespace fj {

bool IsInvisibleFormat(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Format || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

QString FormatMark(QChar c)
{
    // The soft hyphen is padded to 00ad, then toUpper makes the mark <U+00AD>.
    return QStringLiteral("<U+%1>").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
}

QString WithFormatMarked(const QString &text)
{
    // Text with nothing to mark is returned without building a new string.
    if (std::none_of(text.begin(), text.end(), IsInvisibleFormat))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text)
        out += IsInvisibleFormat(c) ? FormatMark(c) : QString(c);
    return out;
}

}  // namespace fj
