// Rows of the four-part harmony tables as content editors may store them:
// a prescribed line of a sequence with its first chord position and the
// sequence's chord count, and a phrase rhythm. One row a line, fields
// separated by ";": VOICELEADING;VL_POSITION;chord count;RHYTHM

#include "fuzzinput.h"
#include "theory/generators/harmony/hardbphrase.h"
#include "theory/generators/harmony/hardbseqvoice.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFieldCount = 4;
constexpr int kLargestCount = 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (fields.size() != kFieldCount)
        return 0;

    THar_DBSeqVoice voice;
    voice.text = fields.at(0);
    const bool parsed = voice.parse();
    for (const TScaDeg *degree : voice.degrees) {
        fuzzCheck(degree->scaleDegree == THar_DBSeqVoice::Gap
                      || (degree->scaleDegree >= 1 && degree->scaleDegree <= 7),
                  "an entry is a degree or a gap");
        fuzzCheck(degree->accidental >= -1 && degree->accidental <= 1,
                  "an entry is raised or lowered by one at most");
    }
    fuzzCheck(voice.degrees.size() <= voice.text.size(), "one entry a character at most");
    if (parsed) {
        voice.position = std::clamp(fields.at(1).trimmed().toInt(), -kLargestCount, kLargestCount);
        const int chordCount = std::clamp(fields.at(2).trimmed().toInt(), 0, kLargestCount);
        voice.computeSpan(chordCount);
        fuzzCheck(voice.before >= 0 && voice.inside >= 0 && voice.after >= 0,
                  "spans are never negative");
        fuzzCheck(voice.inside <= chordCount, "no more entries inside than chords");
    }

    THar_DBPhrase phrase;
    phrase.rhythm = fields.at(3);
    phrase.deriveFromRhythm();
    fuzzCheck(phrase.bars >= 0 && std::floor(phrase.bars * 2) == phrase.bars * 2,
              "bars come in halves");
    fuzzCheck(phrase.chordCount <= phrase.rhythm.size(), "one chord a letter at most");
    QStringList messages;
    phrase.check(messages);
    fuzzCheck(messages.size() <= 3, "a phrase has three checks");
    return 0;
}
