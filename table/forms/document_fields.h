#pragma once

// What the forms of a table share: the names of the header's and an element's fields
// as the tabular forms title their columns, integers that must be whole and within
// their stored width, and the one way every form reports a fault.

#include "element_document.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cmath>
#include <limits>
#include <optional>

namespace fj {

// authorName, dateText, isProtected, password
inline QStringList HeaderFieldNames()
{
    return {QStringLiteral("authorName"), QStringLiteral("dateText"), QStringLiteral("isProtected"),
            QStringLiteral("password")};
}

// index, hidden, symbol, foreColor, backColor, quickInfo, noInfo, entry1 .. entry8
inline QStringList ElementFieldNames()
{
    QStringList names{QStringLiteral("index"),     QStringLiteral("hidden"),    QStringLiteral("symbol"),
                      QStringLiteral("foreColor"), QStringLiteral("backColor"), QStringLiteral("quickInfo"),
                      QStringLiteral("noInfo")};
    for (int k = 1; k <= EntryCount; ++k)
        names << QStringLiteral("entry%1").arg(k);
    return names;
}

// Sets *error (when given) and gives false, so a fault can be returned in one line.
inline bool SetError(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The value as Int when it is whole and fits; a 16-bit flag or a 32-bit colour.
template <typename Int>
std::optional<Int> CheckedInteger(double value)
{
    if (!std::isfinite(value) || value != std::trunc(value) || value < double(std::numeric_limits<Int>::min())
        || value > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(value);
}

// Why CheckedInteger refused the value.
template <typename Int>
QString OutOfRange(double value)
{
    const QString shown = QString::number(value, 'g', 17);
    if (!std::isfinite(value) || value != std::trunc(value))
        return shown + QStringLiteral(" is not a whole number");
    return QStringLiteral("%1 is out of range (%2..%3)")
        .arg(shown)
        .arg(std::numeric_limits<Int>::min())
        .arg(std::numeric_limits<Int>::max());
}

// A colour as the CSV and the workbook write it: "#RRGGBB", red first, as the web
// writes colours, for a colour stored blue first (0x00BBGGRR); a colour whose top byte
// is set (only a file can hold one) gets it as two more digits, "#RRGGBBTT".
inline QString WebColorText(qint32 color)
{
    const auto bits = quint32(color);
    QString text = QStringLiteral("#%1%2%3")
                       .arg(bits & 0xFF, 2, 16, QChar(u'0'))
                       .arg((bits >> 8) & 0xFF, 2, 16, QChar(u'0'))
                       .arg((bits >> 16) & 0xFF, 2, 16, QChar(u'0'));
    if (bits >> 24)
        text += QStringLiteral("%1").arg(bits >> 24, 2, 16, QChar(u'0'));
    return text.toUpper();
}

// The colour of "#RRGGBB" or "#RRGGBBTT" (digits of either case), or nothing.
inline std::optional<qint32> ColorFromWebText(QStringView text)
{
    if (!text.startsWith(u'#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    quint32 bits = 0;
    for (qsizetype at = 1; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        const int digit = c >= u'0' && c <= u'9' ? c - u'0'
            : c >= u'a' && c <= u'f'             ? c - u'a' + 10
            : c >= u'A' && c <= u'F'             ? c - u'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        // Pairs of digits, red first; the first digit of a pair is the high one.
        const qsizetype pair = (at - 1) / 2;
        bits |= quint32(digit) << (8 * pair + ((at - 1) % 2 ? 0 : 4));
    }
    return qint32(bits);
}

}  // namespace fj
