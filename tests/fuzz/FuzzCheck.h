#pragma once
// Shared by the fuzz targets: every target defines LLVMFuzzerInitialize and
// LLVMFuzzerTestOneInput; a broken invariant ends the run like a crash, with its reason, so the
// fuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

#define FUZZ_CHECK(cond)                                                                            \
    do {                                                                                            \
        if (!(cond)) {                                                                              \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);      \
            std::abort();                                                                           \
        }                                                                                           \
    } while (0)
