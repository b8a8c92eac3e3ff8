// A library that takes the cryptography library's name and has its four functions, of
// which the random source fails: put first on the library path, every new digest fails
// for want of random numbers while the library itself loads.
#include <cstddef>

extern "C" {
int PKCS5_PBKDF2_HMAC(const char *, int, const unsigned char *, int, int, const void *, int, unsigned char *)
{
    return 0;
}
const void *EVP_sha256()
{
    return nullptr;
}
int RAND_bytes(unsigned char *, int)
{
    return 0;
}
int CRYPTO_memcmp(const void *, const void *, std::size_t)
{
    return 1;
}
}
