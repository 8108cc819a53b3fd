// A sound font with packed samples as the user's settings or the system
// may name one: whatever its chunks and samples, decoding ends within its
// bound, and what it writes is a plain sound font whose RIFF size is its
// own, whose sample data lies inside it, and which is not packed.

#include "fuzzinput.h"
#include "sound/midi/soundfontdecoder.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// Enough for every seed; a fuzzed stream of tiny packets may not grow the
// output much further.
constexpr qint64 DecodedBound = qint64(16) << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray font = TFuzzInput(data, size).bytes();
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    TSoundFontDecoder decoder(DecodedBound);
    const bool decoded = decoder.decode(font, target);
    fuzzCheck(decoded == decoder.errorText().isEmpty(), "a failure says why");
    fuzzCheck(!decoded || TSoundFontDecoder::isPacked(font), "only a packed font decodes");
    if (!decoded)
        return 0;
    const QByteArray plain = target.data();
    fuzzCheck(plain.startsWith("RIFF") && plain.mid(8, 4) == "sfbk", "the result is a sound font");
    fuzzCheck(qFromLittleEndian<quint32>(plain.constData() + 4) == quint32(plain.size() - 8),
              "its RIFF size is its own");
    fuzzCheck(decoder.sampleDataOffset() > 0
                  && decoder.sampleDataOffset() + decoder.sampleDataLength() <= plain.size()
                  && decoder.sampleDataLength() <= DecodedBound,
              "the samples lie inside it, within the bound");
    fuzzCheck(!TSoundFontDecoder::isPacked(plain), "the result is plain");
    return 0;
}
