// A library that takes the cryptography library's name and has none of its functions:
// put first on the library path, it makes the cryptography library unavailable.
extern "C" int fj_not_the_cryptography_library()
{
    return 0;
}
