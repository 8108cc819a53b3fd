// Phrase rhythms of the harmony data laid into a progression: every chord
// lands in a bar, the phrase's positions lie in the progression and the walk
// from its start reaches its end.

#include "fuzzinput.h"
#include "theory/generators/harmony/hardbphrase.h"
#include "theory/generators/harmony/harprogression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList rhythms = TFuzzInput(data, size).text().split(QLatin1Char('\n'));
    THar_DBPhraseList phrases(true);
    THar_PhraseInstanceList instances(true);
    THar_Progression progression;
    for (const QString &rhythm : rhythms) {
        auto *phrase = new THar_DBPhrase;
        phrase->rhythm = rhythm;
        phrases.append(phrase);
        const THar_PhraseInstance *instance =
            progression.appendPhraseToProgression(*phrase, instances);
        const THar_Position end = instance->endPosition();
        if (end.isNone() || end.chord < 1)
            continue;
        fuzzCheck(progression.slotAt(end) != nullptr, "the phrase ends on a slot");
        if (progression.slotAt(instance->startPosition())) {
            THar_Position walk = instance->startPosition();
            while (!walk.isNone() && walk != end)
                walk = progression.nextPosition(walk);
            fuzzCheck(walk == end, "the walk from the phrase's start reaches its end");
        }
    }
    progression.deleteProgression();
    fuzzCheck(progression.firstPosition().isNone(), "a deleted progression is empty");
    return 0;
}
