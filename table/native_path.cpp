/*
 * Converts path bytes to text and back without losing bytes that are not valid UTF-8. Decoding
 * takes one sequence at a time and escapes a byte wherever none is valid; encoding undoes this.
 * Folder lookup on text goes through both, so escaped bytes survive it.
 */
#include "native_path.h"

#include <algorithm>
#include <cstring>

namespace fj {

namespace {

// The length of the valid UTF-8 sequence at `at` and its code point, or 0.
int DecodeSequence(QByteArrayView bytes, qsizetype at, char32_t &codePoint)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t value = 0;
    // The smallest code point that needs this length; E0 80 80 yields 0, below 0x800, and is
    // refused as overlong.
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (value < least || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    codePoint = value;
    return length;
}

}  // namespace

QString DecodePath(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = DecodeSequence(bytes, at, codePoint);
        if (length == 0) {
            // Bytes below 0x80 always decode, so the unit falls in U+DC80..U+DCFF. Only one byte
            // is consumed, so E2 82 41 becomes two escapes and then "A".
            text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&codePoint, 1);
        at += length;
    }
    return text;
}

QByteArray EncodePath(const QString &path)
{
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return c.isSurrogate(); }))
        return path.toUtf8();
    QByteArray bytes;
    bytes.reserve(path.size());
    const qsizetype size = path.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = path[i].unicode();
        if (IsEscapedByte(unit)) {
            bytes += char(unit - 0xDC00);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(path[i + 1].unicode())) {
            bytes += path.sliced(i, 2).toUtf8();
            // Skips the low half, which may itself lie in the escape range: in D83D DC80 it would
            // otherwise be written again as byte 80.
            ++i;
        } else {
            bytes += QChar::isSurrogate(unit) ? QByteArray("\xEF\xBF\xBD")  // a lone one: U+FFFD
                                              : QString(QChar(unit)).toUtf8();
        }
    }
    return bytes;
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    // A slash at index 0 is the root itself; cutting there would leave an empty path.
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QString FolderOf(const QString &path)
{
    return DecodePath(FolderOf(EncodePath(path)));
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace fj
