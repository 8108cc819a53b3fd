/*
 * Measures rhythm strings in bars and chords, and selects phrases from a list. deriveFromRhythm
 * has to run before check and totalBars, since both read the stored values instead of parsing the
 * rhythm again. The selectors share one filter and return the same phrase objects, not copies, in
 * source order.
 */
#include "theory/generators/harmony/hardbphrase.h"

namespace {

constexpr QChar kHarBarLine = QLatin1Char('|');
constexpr double kHarOpenBar = 0.5;

template <class Accept>
THar_DBPhraseList phrasesWhere(const THar_DBPhraseList &phrases, Accept accept)
{
    THar_DBPhraseList result;
    for (THar_DBPhrase *phrase : phrases) {
        if (accept(*phrase))
            result.append(phrase);
    }
    return result;
}

} // namespace

double THar_DBPhrase::barCount() const
{
    int groups = 0;
    // A bar line counts only when the character before it is not one, so "||" is a single group.
    for (int i = 0; i < rhythm.size(); ++i) {
        if (rhythm.at(i) == kHarBarLine && (i == 0 || rhythm.at(i - 1) != kHarBarLine))
            ++groups;
    }
    int openEnds = 0;
    if (!rhythm.isEmpty()) {
        if (rhythm.front() != kHarBarLine)
            ++openEnds;
        if (rhythm.back() != kHarBarLine)
            ++openEnds;
    }
    // A closed "|W|M|" gives 3 - 1 = 2 bars, and "W|M|" gives 2 - 1 + 0.5 = 1.5. An empty rhythm
    // gives -1 here, which the return below turns into 0.
    const double result = groups - 1 + kHarOpenBar * openEnds;
    // No bar line at all means no bars.
    return groups == 0 ? 0 : result;
}

// Only the capital letters count; every other character, bar lines included, is passed over.
int THar_DBPhrase::countChords() const
{
    int count = 0;
    for (const QChar character : rhythm) {
        if (character == QLatin1Char('W') || character == QLatin1Char('M')
            || character == QLatin1Char('C')) {
            ++count;
        }
    }
    return count;
}

// standalone must be set before this call, as it forces both open flags to false. bars still
// includes the halves for open ends in that case. For other phrases an empty rhythm is open at
// both ends.
void THar_DBPhrase::deriveFromRhythm()
{
    bars = barCount();
    chordCount = countChords();
    openStart = !standalone && (rhythm.isEmpty() || rhythm.front() != kHarBarLine);
    openEnd = !standalone && (rhythm.isEmpty() || rhythm.back() != kHarBarLine);
}

void THar_DBPhrase::check(QStringList &messages) const
{
    const QString number = QString::number(phraseNum);
    if (rhythm.contains(QLatin1String("||")))
        messages.append(QStringLiteral("Phrase %1 has double bar lines in rhythm").arg(number));
    // The exact comparison works because bars is a multiple of 0.5, which a double holds exactly.
    // A lone "|" is reported too, from 1 - 1 + 0.
    if (bars == 0)
        messages.append(QStringLiteral("Phrase %1 has no bars in rhythm %2").arg(number, rhythm));
    if (chordCount == 0) {
        messages.append(
            QStringLiteral("Phrase %1 has no chords in rhythm %2").arg(number, rhythm));
    }
}

THar_DBPhraseList startingPhrasesFor(const THar_DBPhraseList &phrases, int timeSig,
                                     bool anacrusis)
{
    return phrasesWhere(phrases, [=](const THar_DBPhrase &phrase) {
        return phrase.timeSig == timeSig && phrase.anacrusis == anacrusis && !phrase.standalone
               && phrase.startExercise;
    });
}

// Phrases that may start an exercise are not excluded here. startExerciseOnlyAural rules a phrase
// out only when aural is true.
THar_DBPhraseList internalPhrasesFor(const THar_DBPhraseList &phrases, int timeSig,
                                     bool anacrusis, bool aural)
{
    return phrasesWhere(phrases, [=](const THar_DBPhrase &phrase) {
        return phrase.timeSig == timeSig && phrase.anacrusis == anacrusis && !phrase.standalone
               && !(aural && phrase.startExerciseOnlyAural);
    });
}

THar_DBPhraseList standalonePhrasesFor(const THar_DBPhraseList &phrases, int timeSig,
                                       bool anacrusis)
{
    return phrasesWhere(phrases, [=](const THar_DBPhrase &phrase) {
        return phrase.timeSig == timeSig && phrase.anacrusis == anacrusis && phrase.standalone;
    });
}

// Each flag must equal its argument, so false asks for phrases without the flag rather than for
// either kind.
THar_DBPhraseList phrasesMatching(const THar_DBPhraseList &phrases, int timeSig, bool anacrusis,
                                  bool standalone, bool startExercise, bool endExercise,
                                  bool endPhrase, bool endPhraseAural)
{
    return phrasesWhere(phrases, [=](const THar_DBPhrase &phrase) {
        return phrase.timeSig == timeSig && phrase.anacrusis == anacrusis
               && phrase.standalone == standalone && phrase.startExercise == startExercise
               && phrase.endExercise == endExercise && phrase.endPhrase == endPhrase
               && phrase.endPhraseAural == endPhraseAural;
    });
}

// Open ends add up across phrases: 1.5 and 1.5 make 3 bars.
double totalBars(const THar_DBPhraseList &phrases)
{
    double total = 0;
    for (const THar_DBPhrase *phrase : phrases)
        total += phrase->bars;
    return total;
}
