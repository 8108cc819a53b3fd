// Scrambled values of the settings file, the settings table and exchange
// files, unscrambled with a key of the settings; scrambling any value and
// unscrambling it gives it back.

#include "core/base/scrambler.h"
#include "fuzzinput.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr size_t kLongestKey = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string keyBytes = provider.ConsumeRandomLengthString(kLongestKey);
    const QByteArray key = QByteArray::fromStdString(keyBytes);
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    const QByteArray bytes = QByteArray::fromStdString(rest);
    const QString text = QString::fromUtf8(bytes);

    unscrambleFromHex(text, key);
    QByteArray unscrambled = bytes;
    if (isHexDigitStart(unscrambled))
        unscrambleHexBytes(unscrambled, key);

    QByteArray scrambled = bytes;
    scrambleToHexBytes(scrambled, key);
    unscrambleHexBytes(scrambled, key);
    fuzzCheck(scrambled == bytes, "scrambled bytes unscramble to themselves");
    // The text reads back up to its first zero character.
    fuzzCheck(unscrambleFromHex(scrambleToHex(text, key), key)
                  == text.left(text.indexOf(QChar(0))),
              "a scrambled text unscrambles to itself");
    return 0;
}
