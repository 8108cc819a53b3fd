/*
 * Holds the harmony records of the process and answers questions that span several tables. Lists
 * own the records, while the hashes give access by number to the same objects, so both have to be
 * emptied together. Labels are built from the chord records, with a bracketed number wherever a
 * record is not found. The data check passes over chords, sequences, vocabularies and phrases in
 * turn and collects texts instead of stopping at a problem. It also completes the chord records,
 * because checking a seventh chord derives its seventh and resolution degrees.
 */
#include "theory/generators/harmony/hardata.h"

#include "core/base/contenttranslation.h"
#include "theory/generators/harmony/hartonality.h"

#include <QCoreApplication>

namespace {

// Context index of "c_chopro_chord.chord_name_base".
constexpr int kHarChordNameContext = 0;
// Chord palette buttons left blank outside minor, and in minor.
const int kHarMajorPaletteBlanks[] = {133, 134, 135, 136, 53,  54,  55,  56,  118, 119, 120, 121,
                                   137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148};
// Both ends belong to the range, giving the eight positions 110 to 117.
constexpr int kHarFirstMinorPaletteBlank = 110;
constexpr int kHarLastMinorPaletteBlank = 117;

QString harNumberInBrackets(int number)
{
    return QLatin1Char('[') + QString::number(number) + QLatin1Char(']');
}

} // namespace

THarData::THarData()
{
    fillPaletteBlanks();
}

THarData::~THarData()
{
    clear();
}

// Built on the first call and destroyed at program exit. Callers share this one object, so a
// reference taken earlier sees later loads and clears.
THarData &THarData::instance()
{
    static THarData data;
    return data;
}

void THarData::fillPaletteBlanks()
{
    for (int position : kHarMajorPaletteBlanks)
        majorPaletteBlanks.append(position);
    for (int position = kHarFirstMinorPaletteBlank; position <= kHarLastMinorPaletteBlank;
         ++position) {
        minorPaletteBlanks.append(position);
    }
}

// Also drops the palette lists, which only the constructor fills. To load the records again and
// keep the palettes, use clearRecords.
void THarData::clear()
{
    clearRecords();
    majorPaletteBlanks.clear();
    minorPaletteBlanks.clear();
}

// The hashes go first because they hold plain pointers to records that the lists delete. Chords go
// last, after the tables that refer to them.
void THarData::clearRecords()
{
    chordHash.clear();
    appliedHash.clear();
    appliedPairHash.clear();
    appliedChords.clear();
    phrases.clear();
    vocabs.clear();
    sequences.clear();
    chords.clear();
}

void THarData::retranslate()
{
    // Translates from the stored text, not from the current name, so the language can change
    // repeatedly without translating a translation.
    for (THar_DBChord *chord : chords)
        chord->chordNameBase =
            translateContentText(kHarChordNameContext, chord->chordNameBaseStored);
}

// The order of the pair matters: the applied chord comes first, the base chord second.
int THarData::appliedChordNumber(int appliedChordNum, int baseChordNum) const
{
    return appliedPairHash.value(qMakePair(appliedChordNum, baseChordNum), 0);
}

// Zero and negative numbers give a null string, and an unknown number gives the number in
// brackets. An applied chord is written as its two labels around a slash; if its record exists but
// the chords 12 and 30 it names do not, the result is "[12]/[30]".
QString THarData::chordName(int chordNum, bool keepBar, const THar_LabelOptions &options,
                            int tonality) const
{
    if (chordNum <= 0)
        return QString();
    if (!isAppliedChordNumber(chordNum)) {
        const THar_DBChord *chord = findChord(chordNum);
        return chord ? chord->label(keepBar, options, tonality) : harNumberInBrackets(chordNum);
    }
    const THar_DBChordApplied *applied = findApplied(chordNum);
    if (!applied)
        return harNumberInBrackets(chordNum);
    const QString appliedPart = applied->appliedChord
                                    ? applied->appliedChord->label(keepBar, options, tonality)
                                    : harNumberInBrackets(applied->appliedChordNum);
    const QString basePart = applied->baseChord
                                 ? applied->baseChord->label(keepBar, options, tonality)
                                 : harNumberInBrackets(applied->baseChordNum);
    return appliedPart + QLatin1Char('/') + basePart;
}

// Not const, since the check of a seventh chord writes its derived degrees into the record.
// Messages are appended, so texts already in the list stay.
void THarData::check(QStringList &messages)
{
    for (THar_DBChord *chord : chords) {
        chord->check(sequences, messages);
        // Advanced chords reach the generator through a level's chord list,
        // so only the others need a vocabulary.
        if (chord->useInProgression() && !chord->advanced
            && !vocabContainingChord(vocabs, chord->chordNum)) {
            messages.append(QStringLiteral("Chord %1 is advanced and useInProgression, but is "
                                           "not in any vocab.")
                                .arg(chord->chordNum));
        }
    }
    for (THar_DBSeq *sequence : sequences)
        sequence->check(messages);
    for (const THar_DBVocab *vocab : vocabs)
        vocab->check(sequences, messages);
    for (const THar_DBPhrase *phrase : phrases)
        phrase->check(messages);
    checkDuplicateLabels(messages);
}

void THarData::checkDuplicateLabels(QStringList &messages) const
{
    // The macro only marks the text for extraction and returns it unchanged. Its context has to
    // match the one passed to translate in checkDuplicateLabelsOf, or the translation is not
    // found.
    checkDuplicateLabelsOf(THar_Tonality::Major,
                           QT_TRANSLATE_NOOP("THarData",
                                             "Major vocab %1 has the same description %2 as "
                                             "vocab %3"),
                           messages);
    checkDuplicateLabelsOf(THar_Tonality::Minor,
                           QT_TRANSLATE_NOOP("THarData",
                                             "Minor vocab %1 has the same description %2 as "
                                             "vocab %3"),
                           messages);
}

// Compares labels under the default options among the vocabularies active in the tonality; empty
// labels are not compared. Later duplicates are reported against the first holder: if vocabs 3, 8
// and 11 share a label, 8 and 11 each give a message naming 3.
void THarData::checkDuplicateLabelsOf(int tonality, const char *message,
                                      QStringList &messages) const
{
    const THar_LabelOptions options;
    QHash<QString, int> firstWithLabel;
    for (const THar_DBVocab *vocab : vocabs) {
        if (!vocab->isActiveIn(tonality))
            continue;
        const QString label = vocab->label(options, tonality);
        if (label.isEmpty())
            continue;
        const auto earlier = firstWithLabel.constFind(label);
        if (earlier != firstWithLabel.constEnd()) {
            // Passing the three texts to a single arg call fills the places in one go, so a
            // percent sign within a label is not taken for a placeholder.
            messages.append(QCoreApplication::translate("THarData", message)
                                .arg(QString::number(vocab->vocabNum), label,
                                     QString::number(earlier.value())));
        } else {
            firstWithLabel.insert(label, vocab->vocabNum);
        }
    }
}

bool THarData::internalCadencesAllUseChord(const QList<int> &sequenceNumbers) const
{
    return allContainChord(sequences, sequenceNumbers, THar_DBChord::CadentialSixFour);
}

// True when each vocabulary found can use at least one internal and at least one final cadence of
// the lists. Numbers without a vocabulary are passed over, while an empty list of finals or
// vocabularies gives false at once.
bool THarData::vocabsHaveCadences(const QList<int> &vocabNumbers,
                                  const QList<int> &internalNumbers,
                                  const QList<int> &finalNumbers) const
{
    if (finalNumbers.isEmpty() || vocabNumbers.isEmpty())
        return false;
    for (int number : vocabNumbers) {
        const THar_DBVocab *vocab = findVocab(vocabs, number);
        if (!vocab)
            continue;
        if (!anyUsableWith(sequences, internalNumbers, *vocab)
            || !anyUsableWith(sequences, finalNumbers, *vocab)) {
            return false;
        }
    }
    return true;
}

THar_DBVocab *findHarmonyVocab(int number)
{
    return findVocab(THarData::instance().vocabs, number);
}
