#pragma once

// Colour editing helpers: the 16-colour palette both palettes show, the six-digit
// hex text of a colour (blue digits first, since colours are 0x00BBGGRR) and the
// filtering a hex box applies to what the user types.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace fj {

inline constexpr int PaletteSize = 16;

// Colour values 0x00BBGGRR, index 0..15: black, dark blue, dark green, dark cyan,
// dark red, dark magenta, dark yellow, light grey, dark grey, blue, green, cyan,
// red, magenta, yellow, white.
inline constexpr std::array<qint32, PaletteSize> PaletteColors{
    0x00000000, 0x00800000, 0x00008000, 0x00808000, 0x00000080, 0x00800080, 0x00008080, 0x00C0C0C0,
    0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF};

// The value of a text of upper-case hex digits, most significant first; the empty
// text gives 0. The hex boxes pass at most six digits, so the result lies in
// 0..0x00FFFFFF.
qint32 HexToColor(QStringView text);

// Exactly six upper-case hex digits: the low six of the colour's 32-bit pattern
// ("C0C0C0" for the default background, "000008" for the default text colour).
QString ColorToHex(qint32 color);

// A hex box's text and caret after the box has filtered an edit: upper case, only
// hex digits, the rightmost six of them; the caret where it was, capped at 6, or at
// the end when the box had to cut a valid seventh digit.
// A stored colour (0x00BBGGRR) and the usual 0xRRGGBB order, each way; only the low
// six digits count.
quint32 BgrToRgb(qint32 color);
qint32 RgbToBgr(quint32 rgb);
// The web form of a stored colour: "#RRGGBB", red first.
QString WebColor(qint32 color);
// A colour typed in its web form, red first: six hexadecimal digits of either case,
// with or without "#" in front and with blanks around. The stored colour (0x00BBGGRR),
// or nothing for any other text. (Not the three-digit short form: while "FF8000" is
// typed, "FF8" would show another colour for a moment.)
std::optional<qint32> ParseWebColor(QStringView text);

struct HexBoxText {
    QString text;
    int caret = 0;
    bool operator==(const HexBoxText &) const = default;
};
HexBoxText FilterHexBox(const QString &text, int caret);

}  // namespace fj
