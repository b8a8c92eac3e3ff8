#pragma once

// Small checks shared by the JSON and CSV forms: integers that must be whole and
// within their stored width, and the one way both report a fault.

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace fj {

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

}  // namespace fj
