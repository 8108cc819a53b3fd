/*
 * Loads the seed database's time signatures, chords and harmony records into process-wide data and
 * runs the generator on them. A failure in the first two loads ends the construction with its text
 * in errorText. Since generate is static and reads the shared data, a SeededHarmony has to have
 * loaded it beforehand.
 */
#include "support/seededharmony.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/timesigdata.h"

namespace {

// The seed's major vocabulary of the common chords.
constexpr int majorVocabulary = 10038;

} // namespace

SeededHarmony::SeededHarmony()
{
    if (!m_seed.isValid()) {
        m_errorText = m_seed.errorText();
        return;
    }
    TTaskResult result;
    if (!TTimeSigData::load(result, m_seed.database())
        || !TChordCatalogue::instance()->load(result, m_seed.database())) {
        m_errorText = result.fullText();
        return;
    }
    QStringList messages;
    // The data set is shared by the process, so records of an earlier load are cleared first.
    THarData::instance().clearRecords();
    loadHarmonyData(THarData::instance(), m_seed.database(), messages);
    // Any message counts as an error; joining none gives the empty text that means success.
    m_errorText = messages.join(QLatin1Char('\n'));
}

bool SeededHarmony::generate(THar_Generator &generator, int seed, int chords,
                             TTimeSigClass::Type timeSig)
{
    const THarData &data = THarData::instance();
    const THar_DBVocab *vocabulary = findVocab(data.vocabs, majorVocabulary);
    if (!vocabulary)
        return false;
    QList<int> finals;
    QList<int> internals;
    for (const THar_DBSeq *sequence : finalCadencesFor(data.sequences, *vocabulary))
        finals.append(sequence->seqNum);
    for (const THar_DBSeq *sequence : internalCadencesFor(data.sequences, *vocabulary))
        internals.append(sequence->seqNum);
    THar_Parameters parameters;
    parameters.timeSig = timeSig;
    // Makes length a count of chords: 8 asks for eight chords, not eight bars.
    parameters.lengthInBars = false;
    parameters.length = chords;
    parameters.cadences = 1;
    parameters.voiceLeading = true;
    // Seeded right before generating, so that equal arguments on the same data draw the same
    // numbers.
    seedRandom(quint32(seed));
    generator.setParameters(parameters);
    generator.setKey(TKey::cMajor());
    generator.setVocab(vocabulary, QList<int>());
    // Internal cadences come first. Both lists have the same type, so the compiler would not
    // notice a swap.
    generator.setCadences(internals, finals);
    THar_ProgressLog log;
    return generator.generate(log);
}
