#include "password.h"

#include "cp1252.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace fj {

namespace {

using Salt = std::array<unsigned char, PasswordSaltBytes>;
using Hash = std::array<unsigned char, PasswordHashBytes>;

bool Derive(const QByteArray &password, const Salt &salt, Hash &hash)
{
    return PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), salt.data(), int(salt.size()),
                             PasswordIterations, EVP_sha256(), int(hash.size()), hash.data()) == 1;
}

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

template <std::size_t N>
void ParseHex(const QString &text, qsizetype from, std::array<unsigned char, N> &out)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = static_cast<unsigned char>(HexValue(text[from + 2 * i].unicode()) * 16
                                            + HexValue(text[from + 2 * i + 1].unicode()));
}

}  // namespace

std::optional<QString> PasswordDigest(const QString &password)
{
    if (password.isEmpty())
        return QString();
    const std::optional<QByteArray> bytes = ToCp1252(password);
    if (!bytes)
        return std::nullopt;
    Salt salt{};
    Hash hash{};
    if (RAND_bytes(salt.data(), int(salt.size())) != 1 || !Derive(*bytes, salt, hash))
        return std::nullopt;
    QByteArray raw(reinterpret_cast<const char *>(salt.data()), salt.size());
    raw.append(reinterpret_cast<const char *>(hash.data()), hash.size());
    return QString::fromLatin1(raw.toHex());
}

std::optional<QString> DigestIfClear(const QString &stored)
{
    if (stored.isEmpty() || IsDigestForm(stored))
        return stored;
    return PasswordDigest(stored);
}

bool IsDigestForm(const QString &stored)
{
    if (stored.size() != PasswordDigestLength)
        return false;
    for (const QChar c : stored)
        if (HexValue(c.unicode()) < 0)
            return false;
    return true;
}

bool CheckPassword(const QString &entered, const QString &stored)
{
    if (stored.isEmpty())
        return entered.isEmpty();
    if (!IsDigestForm(stored))
        return entered == stored;
    const std::optional<QByteArray> bytes = ToCp1252(entered);
    if (!bytes)
        return false;
    Salt salt{};
    Hash expected{};
    Hash actual{};
    ParseHex(stored, 0, salt);
    ParseHex(stored, 2 * PasswordSaltBytes, expected);
    if (!Derive(*bytes, salt, actual))
        return false;
    return CRYPTO_memcmp(actual.data(), expected.data(), actual.size()) == 0;
}

}  // namespace fj
