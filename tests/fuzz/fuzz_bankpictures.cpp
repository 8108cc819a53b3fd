// The pictures of the symbol and ornament banks, PNG blobs that content
// packs bring, loaded and fitted to the screen as the info views show them.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "theory/catalogues/ornament.h"
#include "theory/catalogues/symbol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const QByteArray bytes = TFuzzInput(data, size).bytes();

    TSymbol symbol;
    symbol.pictureData = bytes;
    const QPixmap stored = symbol.picture(4.0, 1.0);
    const QPixmap halved = symbol.picture(2.0, 2.0);
    fuzzCheck(stored.isNull() == halved.isNull(), "a picture loads whatever its scale");
    if (!stored.isNull())
        fuzzCheck(halved.width() == (stored.width() + 1) / 2, "half the scale halves the width");

    TOrnament ornament;
    ornament.question = bytes;
    ornament.answerTurn = bytes;
    const QPixmap sharp = ornament.questionPicture(true, 2.0);
    fuzzCheck(sharp.isNull() == stored.isNull(), "ornament and symbol read the same pictures");
    if (!sharp.isNull())
        fuzzCheck(sharp.size() == stored.size(), "a dense screen shows the stored pixels");
    ornament.answerPicture(false, true, 1.0);
    return 0;
}
