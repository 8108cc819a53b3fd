// Stored passwords of user rows written by other installations: an Argon2i
// encoding or, in old rows, plain text, checked against an entered one.

#include "data/db/userpassword.h"
#include "fuzzinput.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr size_t kLongestEntry = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string entered = provider.ConsumeRandomLengthString(kLongestEntry);
    const std::string stored = provider.ConsumeRemainingBytesAsString();
    static const std::unique_ptr<TUserPassword> passwords = TUserPassword::create();
    passwords->check(QString::fromStdString(entered), QString::fromStdString(stored));
    return 0;
}
