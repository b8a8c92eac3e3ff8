/*
 * Converts text between code page 1252 bytes and UTF-16, one byte for one UTF-16 unit. Both
 * directions share the table for 0x80..0x9F: a byte indexes it, a character is searched for in it.
 * Outside that range a byte and its character have the same number.
 */
#include "cp1252.h"

#include <array>

namespace fj {

namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The index gives the byte: U+0178 is found at 31, so it becomes 0x9F.
    for (int i = 0; i < int(HighControls.size()); ++i)
        if (HighControls[i] == c)
            return 0x80 + i;
    // U+0080 ends here too, since the table has U+20AC in its place.
    return -1;
}

}  // namespace

QString FromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? HighControls[u - 0x80] : char16_t(u));
    }
    return text;
}

std::optional<QByteArray> ToCp1252(QStringView text, qsizetype *badPosition)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();  // not bytes[i], which checks for sharing on every byte
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = ByteOf(text[i].unicode());
        if (b < 0) {
            if (badPosition)
                *badPosition = i;
            return std::nullopt;
        }
        out[i] = static_cast<char>(b);
    }
    return bytes;
}

}  // namespace fj
