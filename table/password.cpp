/*
 * Turns a password into its stored text and checks an entry against that text, with libcrypto
 * functions looked up at run time. PasswordDigest encodes the password, draws a salt, derives the
 * hash and writes both as hex; CheckPassword reads the salt back out of that hex, repeats the
 * derivation and compares. Both reach the library through LoadedCrypto, whose first result holds
 * for the whole process. The iteration count is not part of the stored text, so changing
 * PasswordIterations would make existing digests stop matching.
 */
#include "password.h"

#include "cp1252.h"

#include <QLibrary>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace fj {

namespace {

using Salt = std::array<unsigned char, PasswordSaltBytes>;
using Hash = std::array<unsigned char, PasswordHashBytes>;

// The four functions of OpenSSL's libcrypto that passwords need. The library is
// opened on the first password, not linked: it is the largest library the editor or
// fjd would load (about 1.4 MiB resident once relocated, before the first window),
// and most sessions never set or check a password. Opened once, it stays loaded.
// Without it every password operation fails; CryptoAvailable tells why.
struct Crypto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    decltype(&CRYPTO_memcmp) equalBytes = nullptr;

    // All or nothing: a library that lacks one of the symbols counts as absent, so callers need
    // one test before using the pointers.
    bool usable() const { return pbkdf2 && sha256 && randomBytes && equalBytes; }
};

const Crypto &LoadedCrypto()
{
    // The static is initialised once, even with several threads calling. A failed load is kept
    // too, so there is no second try.
    static const Crypto crypto = [] {
        Crypto loaded;
        // The major version comes from the headers compiled against, so that the functions found
        // fit the decltype signatures above.
        QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        if (!library.load())
            return loaded;
        loaded.pbkdf2 = reinterpret_cast<decltype(&PKCS5_PBKDF2_HMAC)>(library.resolve("PKCS5_PBKDF2_HMAC"));
        loaded.sha256 = reinterpret_cast<decltype(&EVP_sha256)>(library.resolve("EVP_sha256"));
        loaded.randomBytes = reinterpret_cast<decltype(&RAND_bytes)>(library.resolve("RAND_bytes"));
        loaded.equalBytes = reinterpret_cast<decltype(&CRYPTO_memcmp)>(library.resolve("CRYPTO_memcmp"));
        return loaded;
    }();
    return crypto;
}

bool RandomSalt(Salt &salt)
{
    const Crypto &crypto = LoadedCrypto();
    // RAND_bytes reports failure as 0 or -1, so only an exact 1 counts as success.
    return crypto.usable() && crypto.randomBytes(salt.data(), int(salt.size())) == 1;
}

bool Derive(const QByteArray &password, const Salt &salt, Hash &hash)
{
    const Crypto &crypto = LoadedCrypto();
    return crypto.usable()
        && crypto.pbkdf2(password.constData(), int(password.size()), salt.data(), int(salt.size()),
                         PasswordIterations, crypto.sha256(), int(hash.size()), hash.data()) == 1;
}

// Calls the pointer without testing usable(), so a successful Derive must come first, as in
// CheckPassword.
bool SameHash(const Hash &a, const Hash &b)
{
    // In constant time: how much of a guess matched must not show in the time taken.
    return LoadedCrypto().equalBytes(a.data(), b.data(), a.size()) == 0;
}

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Reads 2 * N digits starting at `from` without checking them; IsDigestForm must have accepted the
// text. For example, "a7" gives 10 * 16 + 7 = 167.
template <std::size_t N>
void ParseHex(const QString &text, qsizetype from, std::array<unsigned char, N> &out)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = static_cast<unsigned char>(HexValue(text[from + 2 * i].unicode()) * 16
                                            + HexValue(text[from + 2 * i + 1].unicode()));
}

}  // namespace

bool CryptoAvailable()
{
    return LoadedCrypto().usable();
}

QString CryptoLibraryName()
{
    return QStringLiteral("libcrypto.so.%1").arg(OPENSSL_VERSION_MAJOR);
}

QString DigestResult::describe() const
{
    switch (fault) {
    case DigestFault::None:
        break;
    case DigestFault::Unencodable:
        return QStringLiteral("the password holds a character that an FJD file cannot store");
    case DigestFault::NoCryptoLibrary:
        return QStringLiteral("the cryptography library %1 could not be loaded").arg(CryptoLibraryName());
    case DigestFault::NoRandomNumbers:
        return QStringLiteral("the system gave no secure random numbers");
    case DigestFault::DerivationFailed:
        return QStringLiteral("the cryptography library %1 could not compute the digest").arg(CryptoLibraryName());
    }
    return QString();
}

DigestResult PasswordDigest(const QString &password)
{
    if (password.isEmpty())
        return {QString()};
    const std::optional<QByteArray> bytes = ToCp1252(password);
    if (!bytes)
        return {std::nullopt, DigestFault::Unencodable};
    // Tested apart from the steps below, which would also fail without the library, so that their
    // failures can be reported under their own causes.
    if (!CryptoAvailable())
        return {std::nullopt, DigestFault::NoCryptoLibrary};
    Salt salt{};
    Hash hash{};
    if (!RandomSalt(salt))
        return {std::nullopt, DigestFault::NoRandomNumbers};
    if (!Derive(*bytes, salt, hash))
        return {std::nullopt, DigestFault::DerivationFailed};
    // CheckPassword relies on this order, salt before hash, and IsDigestForm on toHex writing
    // lowercase.
    QByteArray raw(reinterpret_cast<const char *>(salt.data()), salt.size());
    raw.append(reinterpret_cast<const char *>(hash.data()), hash.size());
    return {QString::fromLatin1(raw.toHex())};
}

DigestResult DigestIfClear(const QString &stored)
{
    // A digest must pass through unchanged: digesting it again would make the hex text itself the
    // password.
    if (stored.isEmpty() || IsDigestForm(stored))
        return {stored};
    return PasswordDigest(stored);
}

bool PasswordCheckable(const QString &stored)
{
    return !IsDigestForm(stored) || CryptoAvailable();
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
    // An entry that cannot be encoded cannot have produced any digest, so it is simply a wrong
    // password.
    const std::optional<QByteArray> bytes = ToCp1252(entered);
    if (!bytes)
        return false;
    Salt salt{};
    Hash expected{};
    Hash actual{};
    ParseHex(stored, 0, salt);
    // The salt takes 2 * 16 = 32 characters, so the hash is read from index 32 to the end at 96.
    ParseHex(stored, 2 * PasswordSaltBytes, expected);
    if (!Derive(*bytes, salt, actual))
        return false;
    return SameHash(actual, expected);
}

}  // namespace fj
