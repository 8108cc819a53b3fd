// Lists of numbers as text columns and settings store them ("1,2,3"), read
// from bytes and from text: written again and read back, they stay the
// same. Flags of the same columns are read too.

#include "core/base/numberhelpers.h"
#include "core/base/texthelpers.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QVector<int> fromBytes = intVectorFromBytes(input.bytes());
    fuzzCheck(intVectorFromBytes(intVectorToBytes(fromBytes)) == fromBytes,
              "a number list written as bytes reads back");
    const QString text = input.text();
    const QVector<int> fromText = intVectorFromString(text);
    fuzzCheck(intVectorFromString(intVectorToString(fromText)) == fromText,
              "a number list written as text reads back");
    textToBool(text);
    isAllDigits(text);
    return 0;
}
