// The launch-token file as a crash, another program or a hand may leave it:
// every entry read has a full digest, a login and an expiry, and what is
// written back reads as the same tokens.

#include "fuzzinput.h"
#include "server/launchtokens.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QVector<TLaunchTokens::Entry> entries = TLaunchTokens::parse(input.bytes());
    for (const TLaunchTokens::Entry &entry : entries) {
        if (entry.digest.size() != 64 || entry.loginName.isEmpty() || !entry.expires.isValid())
            std::abort();
    }
    // Written back, the same tokens come again, and writing them once more
    // changes nothing.
    const QByteArray written = TLaunchTokens::serialise(entries);
    const QVector<TLaunchTokens::Entry> again = TLaunchTokens::parse(written);
    if (again.size() != entries.size())
        std::abort();
    for (int index = 0; index < entries.size(); ++index) {
        if (again.at(index).digest != entries.at(index).digest)
            std::abort();
    }
    if (TLaunchTokens::serialise(again) != written)
        std::abort();
    return 0;
}
