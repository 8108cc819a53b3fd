// The first bytes of sound data: the kind, the source the factory makes
// for it and the codec of an MPEG-4 file, none of which consumes a byte.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "sound/media/pcmsource.h"
#include "sound/media/sndfilesource.h"

#include <QBuffer>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = TFuzzInput(data, size).bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const int kind = TPcmSource::detectKind(&buffer);
    fuzzCheck(buffer.pos() == 0, "recognition consumes nothing");
    fuzzCheck((kind >= TPcmSource::pkWav && kind <= TPcmSource::pkMpeg4Lossless)
                  || kind == TPcmSource::pkOther,
              "a listed kind");
    std::unique_ptr<TPcmSource> source(TPcmSource::create(&buffer, nullptr, false));
    fuzzCheck((source == nullptr) == (kind == TPcmSource::pkOther), "every kind but other has a source");
    fuzzCheck(!source || source->kind == kind, "the source has the kind");
    TTaskResult result;
    TSndfileSource::isAppleLossless(&buffer, result);
    fuzzCheck(buffer.pos() == 0, "the codec check keeps the position");
    return 0;
}
