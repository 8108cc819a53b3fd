/*
 * Walks and fills a two-level list of bars and chord slots through positions counted from 1.
 * Longer walks are built from single steps forward or back, and a lookup subtracts 1 from both
 * parts of a position to index the lists. Phrases are laid one after another at the end, so where
 * a phrase starts depends on what was appended before it.
 */
#include "theory/generators/harmony/harprogression.h"

#include "theory/generators/harmony/hardbphrase.h"
#include "theory/notes/musicstring.h"

namespace {

constexpr QChar kProgressionBarLine = QLatin1Char('|');

} // namespace

THar_Position THar_Progression::firstPosition() const
{
    if (bars.isEmpty() || bars.first()->isEmpty())
        return THar_Position::none();
    return THar_Position(1, 1);
}

THar_Position THar_Progression::nextPosition(const THar_Position &position) const
{
    // No position stays no position, so a walk that has run off an end can go on stepping without
    // re-entering the progression.
    if (position.isNone())
        return position;
    const THar_ChordBar *current = bar(position.bar - 1);
    if (current && position.chord < current->count())
        return THar_Position(position.bar, position.chord + 1);
    // With bars of 2 and 3 chords, (1, 2) leads to (2, 1) and (2, 3) to none. The next bar is
    // entered even when it is empty; slotAt then answers null.
    if (position.bar < barCount())
        return THar_Position(position.bar + 1, 1);
    return THar_Position::none();
}

THar_Position THar_Progression::previousPosition(const THar_Position &position) const
{
    if (position.isNone())
        return position;
    if (position.chord > 1)
        return THar_Position(position.bar, position.chord - 1);
    if (position.bar <= 1)
        return THar_Position::none();
    // An empty earlier bar gives chord 0, which slotAt answers with null and from which the next
    // step back moves on to the bar before.
    const THar_ChordBar *earlier = bar(position.bar - 2);
    return THar_Position(position.bar - 1, earlier ? earlier->count() : 0);
}

THar_ChordSlot *THar_Progression::slotAt(const THar_Position &position) const
{
    if (position.bar < 1 || position.chord < 1)
        return nullptr;
    const THar_ChordBar *nearby = bar(position.bar - 1);
    return nearby ? nearby->value(position.chord - 1) : nullptr;
}

THar_ChordSlot *THar_Progression::nextSlot(const THar_Position &position) const
{
    return slotAt(nextPosition(position));
}

THar_ChordSlot *THar_Progression::previousSlot(const THar_Position &position, int &chord) const
{
    const THar_Position earlier = previousPosition(position);
    chord = earlier.chord;
    return slotAt(earlier);
}

THar_NearSlots THar_Progression::previousSlots(const THar_Position &position) const
{
    THar_NearSlots nearby{};
    THar_Position walk = position;
    // The nearest slot comes first; once the walk has passed the first chord, the remaining
    // entries are null.
    for (THar_ChordSlot *&slot : nearby) {
        walk = previousPosition(walk);
        slot = slotAt(walk);
    }
    return nearby;
}

THar_NearSlots THar_Progression::followingSlots(const THar_Position &position) const
{
    THar_NearSlots nearby{};
    THar_Position walk = position;
    for (THar_ChordSlot *&slot : nearby) {
        walk = nextPosition(walk);
        slot = slotAt(walk);
    }
    return nearby;
}

int THar_Progression::positionDistance(const THar_Position &a, const THar_Position &b) const
{
    int steps = 0;
    // From (1, 2) to (2, 2) with 2 chords in bar 1 this gives 2. If b is never met, the result is
    // the number of steps until the walk leaves the progression.
    for (THar_Position walk = a; walk != b && !walk.isNone(); walk = nextPosition(walk))
        ++steps;
    return steps;
}

int THar_Progression::countMissingChords(const THar_Position &a, const THar_Position &b) const
{
    // The walk below starts after a, so with a equal to b it would miss b and count everything up
    // to the end.
    if (a == b || a == lastPosition())
        return 0;
    int missing = 0;
    for (THar_Position walk = nextPosition(a); walk != b && !walk.isNone();
         walk = nextPosition(walk)) {
        const THar_ChordSlot *slot = slotAt(walk);
        if (slot && !slot->chord)
            ++missing;
    }
    return missing;
}

void THar_Progression::clearNonCadenceChords(const THar_PhraseInstance &phrase) const
{
    const THar_Position end = phrase.endPosition();
    for (THar_Position walk = phrase.startPosition(); !walk.isNone(); walk = nextPosition(walk)) {
        THar_ChordSlot *slot = slotAt(walk);
        if (slot && !slot->cadence)
            slot->chord = nullptr;
        // Tested after the slot is handled, so the phrase's last chord is cleared too.
        if (walk == end)
            break;
    }
}

THar_PhraseInstance *THar_Progression::appendPhraseToProgression(THar_DBPhrase &phrase,
                                                                 THar_PhraseInstanceList &phrases)
{
    auto *instance = new THar_PhraseInstance;
    phrases.append(instance);
    // Only a pointer is kept, so the phrase record must outlive the instance.
    instance->phrase = &phrase;
    instance->phraseNum = phrase.phraseNum;
    instance->rhythm = phrase.rhythm;
    instance->endPhrase = phrase.endPhrase;
    instance->endPhraseAural = phrase.endPhraseAural;
    instance->endExercise = phrase.endExercise;

    const QString &rhythm = instance->rhythm;
    if (rhythm.startsWith(kProgressionBarLine)) {
        // This bar does not exist yet; the loop below appends it when it reads the leading bar
        // line.
        instance->startBar = barCount() + 1;
        instance->startChord = 1;
    } else {
        // Without a leading bar line the phrase continues the last bar; an
        // empty progression gets its first bar.
        if (bars.isEmpty())
            appendBar();
        instance->startBar = barCount();
        // If the last of 3 bars holds 2 slots, the phrase starts at (3, 3).
        instance->startChord = bars.last()->count() + 1;
    }

    int index = 0;
    while (index < rhythm.size()) {
        if (rhythm.at(index) == kProgressionBarLine) {
            // A closing bar line opens no bar, so no empty bar is left behind: "|x|y|" adds two
            // bars, not three.
            if (index != rhythm.size() - 1)
                appendBar();
            ++index;
            continue;
        }
        int end = rhythm.indexOf(kProgressionBarLine, index);
        if (end < 0)
            end = rhythm.size();
        QList<TMidiPlayNote> values;
        parseRhythmText(values, rhythm.mid(index, end - index));
        if (bars.isEmpty())
            appendBar();
        for (const TMidiPlayNote &value : values) {
            auto *slot = new THar_ChordSlot;
            // Only the duration part of the parsed note is taken; the slot's chord is chosen
            // elsewhere.
            slot->duration = static_cast<const TDuration &>(value);
            bars.last()->append(slot);
        }
        index = end;
    }

    const THar_Position last = lastPosition();
    instance->endBar = last.bar;
    instance->endChord = last.chord;
    return instance;
}

void THar_Progression::appendBar()
{
    // The bar is created as owner of its slots, as the list is of its bars.
    bars.append(new THar_ChordBar(true));
}

THar_Position THar_Progression::lastPosition() const
{
    if (bars.isEmpty())
        return THar_Position::none();
    // The chord is 0 while the last bar is empty.
    return THar_Position(barCount(), bars.last()->count());
}
