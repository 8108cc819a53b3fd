// A target for the fuzz driver's own test: an input that begins "abort"
// aborts, one that begins "overflow" reads a byte past its end, one that
// begins "signed" overflows an int, one that begins "hang" never returns;
// every other input passes.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool begins(const uint8_t *data, size_t size, const char *start)
{
    const size_t length = std::strlen(start);
    return size >= length && std::memcmp(data, start, length) == 0;
}

volatile uint8_t g_sink = 0;
volatile int g_largest = INT_MAX;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (begins(data, size, "abort"))
        std::abort();
    if (begins(data, size, "overflow"))
        g_sink = data[size];
    if (begins(data, size, "signed"))
        g_largest = g_largest + int(size);
    while (begins(data, size, "hang"))
        g_sink = g_sink + 1;
    return 0;
}
