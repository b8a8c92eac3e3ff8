#include "colors.h"

#include <algorithm>

namespace fj {

namespace {

constexpr int HexDigits = 6;

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A hex box as its own change handler sees it. Setting its text runs the handler
// again before the setting returns, and only when the text really changes; after
// the program sets a text the caret stands at its end. The handler is simulated
// with exactly that nesting, so the caret comes out as the user has always seen it.
struct HexBox {
    QString text;
    int caret = 0;

    void set(const QString &newText)
    {
        if (newText == text)
            return;
        text = newText;
        caret = int(text.size());
        changed();
    }

    void changed()
    {
        const int typedCaret = caret;
        QString digits;
        for (const QChar c : text.toUpper())
            if (HexDigitValue(c) >= 0)
                digits.append(c);
        set(digits);
        caret = std::min({typedCaret, HexDigits, int(text.size())});
        set(text.right(HexDigits));
    }
};

}  // namespace

qint32 HexToColor(QStringView text)
{
    quint32 value = 0;
    for (const QChar c : text)
        value = value * 16 + quint32(std::max(HexDigitValue(c), 0));
    return qint32(value);
}

QString ColorToHex(qint32 color)
{
    const QString hex = QString::number(quint32(color), 16).toUpper();
    return (QStringLiteral("000000") + hex).right(HexDigits);
}

quint32 BgrToRgb(qint32 color)
{
    const auto bits = quint32(color);
    return ((bits & 0xFF) << 16) | (bits & 0xFF00) | ((bits >> 16) & 0xFF);
}

qint32 RgbToBgr(quint32 rgb)
{
    // The same swap of the outer bytes, either way.
    return qint32(BgrToRgb(qint32(rgb)));
}

QString WebColor(qint32 color)
{
    return u'#' + QStringLiteral("%1").arg(BgrToRgb(color), 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<qint32> ParseWebColor(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'#'))
        text = text.sliced(1);
    if (text.size() != HexDigits)
        return std::nullopt;
    quint32 rgb = 0;
    for (const QChar c : text) {
        const int digit = HexDigitValue(c.toUpper());
        if (digit < 0)
            return std::nullopt;
        rgb = rgb * 16 + quint32(digit);
    }
    return RgbToBgr(rgb);
}

HexBoxText FilterHexBox(const QString &text, int caret)
{
    HexBox box{text, std::clamp(caret, 0, int(text.size()))};
    box.changed();
    return {box.text, box.caret};
}

}  // namespace fj
