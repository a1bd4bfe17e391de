#include "FrameFuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Any problem is printed, and abort() makes the fuzzer record the input as a crashing one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString problem = checkFrameInput(QByteArrayView(data, qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_frame: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
