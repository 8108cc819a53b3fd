// A service manager's answer as a server sends it, given in hexadecimal so
// that the seeds stay lines of text: an answer is read to its end or
// refused, and what it reads lies inside the buffer.

#include "data/db/fberror.h"
#include "data/db/fbserviceanswer.h"
#include "fuzzinput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QByteArray buffer = QByteArray::fromHex(input.bytes());
    try {
        const TFbServiceAnswer answer(QStringLiteral("Fuzzing"), buffer.constData(),
                                      int(buffer.size()));
        if (answer.text.size() > buffer.size() || (answer.hasText && buffer.size() < 3))
            std::abort();
    } catch (const TFbError &) {
    }
    return 0;
}
