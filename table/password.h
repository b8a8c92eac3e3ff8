#pragma once

// The stored form of the protection password: empty for no password, otherwise
// 96 lowercase hex characters, a 16-byte random salt followed by the 32-byte
// PBKDF2-HMAC-SHA-256 of the password's code page 1252 bytes. A password is never
// stored, printed or logged in the clear.

#include <QString>

#include <optional>

namespace fj {

inline constexpr int PasswordIterations = 600000;
inline constexpr int PasswordSaltBytes = 16;
inline constexpr int PasswordHashBytes = 32;
inline constexpr int PasswordDigestLength = 2 * (PasswordSaltBytes + PasswordHashBytes);  // 96

// Why a password has no digest.
enum class DigestFault {
    None,
    Unencodable,       // a character that code page 1252 cannot hold
    NoCryptoLibrary,   // the cryptography library could not be loaded
    NoRandomNumbers,   // the system gave no secure random numbers for the salt
    DerivationFailed,  // the library could not compute the digest
};

// A stored form, or the cause that there is none, so that a caller tells the user
// what happened instead of guessing it. Reads like std::optional<QString>.
struct DigestResult {
    std::optional<QString> digest;
    DigestFault fault = DigestFault::None;

    bool has_value() const { return digest.has_value(); }
    explicit operator bool() const { return digest.has_value(); }
    const QString &operator*() const { return *digest; }
    QString value_or(const QString &other) const { return digest.value_or(other); }
    // The cause in plain English words for fjd ("the system gave no secure random
    // numbers"); empty for None. Names no character of the password, which is a secret.
    QString describe() const;
};

// The stored form of a password: the empty text for the empty password, else a digest
// with a fresh salt.
DigestResult PasswordDigest(const QString &password);

// The form a table is edited, saved or printed with: a stored password that a file
// holds in the clear becomes its digest; the empty text and a digest stay as they
// are.
DigestResult DigestIfClear(const QString &stored);

// Whether the cryptography library that digests need could be opened (on the first
// call, and then never again); the empty password needs none.
bool CryptoAvailable();
// That library's file name, for a message that it could not be loaded: libcrypto.so.3.
QString CryptoLibraryName();

// Exactly 96 characters, each 0-9 or a-f.
bool IsDigestForm(const QString &stored);

// Whether CheckPassword can answer for this stored password: a digest needs the
// cryptography library.
bool PasswordCheckable(const QString &stored);

// Whether the entered text opens a table whose stored password is `stored`:
// stored empty: only the empty entry; digest form: the digest of the entry with the
// stored salt matches (compared in constant time); any other text: equal to the entry.
bool CheckPassword(const QString &entered, const QString &stored);

}  // namespace fj
