#pragma once

// The fuzz targets' check of a property: a broken one names its file and line and
// aborts, which the fuzzer reports as a crash with the input that did it.

#include <cstdio>
#include <cstdlib>

namespace fj::fuzz {

[[noreturn]] inline void Broken(const char *file, int line, const char *condition)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

}  // namespace fj::fuzz

#define FUZZ_REQUIRE(condition) ((condition) ? void() : fj::fuzz::Broken(__FILE__, __LINE__, #condition))
