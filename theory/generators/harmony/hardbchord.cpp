/*
 * Implements the chord record and the functions that search, filter and sort lists of chords. A
 * record answers how it may follow other chords, how it is labelled and which notes its plain form
 * has. Its check reports faulty data and, for seventh chords, also writes the degrees that voice
 * allocation later uses to resolve the seventh, so it has to run before those are read. The list
 * functions match chords by number or group and hand out pointers to existing records, not copies.
 * Which list deletes the records depends on the ownership flag of each list.
 */
#include "theory/generators/harmony/hardbchord.h"

#include "core/base/random.h"
#include "theory/generators/harmony/harchordlabels.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hartonality.h"
#include "theory/key.h"
#include "theory/notename.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The octave in which pureNotes tries each note first.
constexpr int kHarMiddleOctave = 5;
// Groups are numbered from 1 to this value; activeChordGroups stores them from index 0.
constexpr int kHarGroupCount = 5;

// One degree down, 1 going round to 7.
int harDegreeBelow(int degree)
{
    return degree <= 1 ? 7 : degree - 1;
}

// One degree up, 7 going round to 1.
int harDegreeAbove(int degree)
{
    return degree >= 7 ? 1 : degree + 1;
}

} // namespace

THar_DBChord::THar_DBChord() : pureConstruction(std::make_unique<THar_DBChordCons>())
{
    // A value other than 0 until a pure construction is read; checkConstructions takes 0 as the
    // sign that there is one.
    pureConstruction->voicingNum = -1;
}

// A tonality that is neither major nor minor makes no chord active.
bool THar_DBChord::isActiveIn(int tonality) const
{
    if (tonality == THar_Tonality::Major)
        return major;
    if (tonality == THar_Tonality::Minor)
        return minor;
    return false;
}

bool THar_DBChord::isAugmentedSixth() const
{
    constexpr int kSixth = 6;
    constexpr int kFourth = 4;
    // Recognised from the notes, not the chord number: the sixth degree in the bass together with
    // a raised fourth. The accidental of the bass is not looked at.
    return bass.scaleDegree == kSixth && pureConstruction->indexOf(TScaDeg(kFourth, 1)) >= 0;
}

// The test on notes comes first and wins over the chord number. The number ranges include both
// ends and do not overlap, so 35 and 96 give LeadingNoteSeventh, 80 gives Borrowed and 95, lying
// between two ranges, gives Other.
THar_DBChord::ChromaticKind THar_DBChord::chromaticKind() const
{
    constexpr int kFirstNeapolitan = 58;
    constexpr int kSecondNeapolitan = 61;
    constexpr int kFirstBorrowed = 73;
    constexpr int kLastBorrowed = 94;
    constexpr int kFirstMajorLeadingNote = 34;
    constexpr int kLastMajorLeadingNote = 36;
    constexpr int kFirstDiminishedSeventh = 96;
    constexpr int kLastDiminishedSeventh = 103;
    if (isAugmentedSixth())
        return ChromaticKind::AugmentedSixth;
    if (chordNum == kFirstNeapolitan || chordNum == kSecondNeapolitan)
        return ChromaticKind::Neapolitan;
    if ((chordNum >= kFirstMajorLeadingNote && chordNum <= kLastMajorLeadingNote)
        || (chordNum >= kFirstDiminishedSeventh && chordNum <= kLastDiminishedSeventh))
        return ChromaticKind::LeadingNoteSeventh;
    if (chordNum >= kFirstBorrowed && chordNum <= kLastBorrowed)
        return ChromaticKind::Borrowed;
    return ChromaticKind::Other;
}

// A chord repeats itself, and so do the chords listed in noRepeatAfter. With no next chord there
// is no repeat.
bool THar_DBChord::countsAsRepeat(const THar_DBChord *next) const
{
    return next && (next->chordNum == chordNum || noRepeatAfter.contains(next->chordNum));
}

// Looks from the later chord back to the earlier one and consults only its own list. Equal chord
// numbers are not tested here, so countsAsRepeat is needed for that case.
bool THar_DBChord::countsAsRepeatBefore(const THar_DBChord *previous) const
{
    return previous && noRepeatBefore.contains(previous->chordNum);
}

// No next chord means nothing to forbid. Any tonality other than major uses the minor list.
bool THar_DBChord::pairAllowed(const THar_DBChord *next, int tonality) const
{
    if (!next)
        return true;
    const QList<int> &forbidden = tonality == THar_Tonality::Major ? noPairMajor : noPairMinor;
    return !forbidden.contains(next->chordNum);
}

THar_DBChordGroupPerc *THar_DBChord::groupPerc(int group) const
{
    THar_DBChordGroupPerc *found = nullptr;
    for (THar_DBChordGroupPerc *perc : groupPercs) {
        // The loop runs on after a match, so the last entry wins if a group is listed twice. Null
        // means that the chord has no entry for the group.
        if (perc->groupNum == group)
            found = perc;
    }
    return found;
}

// Builds a rising close position from the pure construction, in the order its notes are stored. In
// C major the degrees 5, 7, 2, 4 give G and B in the first octave, then D and F one octave higher,
// since each would otherwise lie under the note before it.
void THar_DBChord::pureNotes(const TKey &key, QList<TMidiPlayNote> &notes) const
{
    notes.clear();
    // A negative value means that no note has been placed yet, so the first one is never raised.
    int lastMidi = -1;
    for (const TScaDeg *degree : pureConstruction->notes) {
        // Degree 0 marks an unused place in the construction.
        if (degree->scaleDegree == 0)
            continue;
        const TNoteName name = key.noteName(*degree);
        // Starts from the same octave for each note and goes up by one at most, so the notes must
        // fit within two octaves to keep rising.
        int octave = kHarMiddleOctave;
        if (lastMidi >= 0 && noteMidiNumber(name, octave) < lastMidi)
            ++octave;
        TMidiPlayNote note;
        note.duration = 1;
        note.setPitch(name, octave);
        lastMidi = note.noteNum;
        notes.append(note);
    }
}

// Picks one of eight stored texts by tonality, csRoman and csFiguredBass. An unknown tonality or
// an empty text ends in the chord number in brackets, such as "[12]", so the result is not empty.
QString THar_DBChord::label(bool keepBar, const THar_LabelOptions &options, int tonality) const
{
    QString text;
    if (tonality == THar_Tonality::Major) {
        if (options.csRoman != 0)
            text = options.csFiguredBass ? csTxt1Maj : csTxt2Maj;
        else
            text = options.csFiguredBass ? csSym1Maj : csSym2Maj;
    } else if (tonality == THar_Tonality::Minor) {
        if (options.csRoman != 0)
            text = options.csFiguredBass ? csTxt1Min : csTxt2Min;
        else
            text = options.csFiguredBass ? csSym1Min : csSym2Min;
    }
    text = applyRomanCase(text, options, tonality);
    // The first bar disappears and later ones become slashes, turning "V|6|4" into "V6/4". The
    // removal has to come before the replacement, or the first bar would become a slash too.
    if (!keepBar) {
        const int firstBar = text.indexOf(QLatin1Char('|'));
        if (firstBar >= 0)
            text.remove(firstBar, 1);
        text.replace(QLatin1Char('|'), QLatin1Char('/'));
    }
    if (text.isEmpty())
        text = QLatin1Char('[') + QString::number(chordNum) + QLatin1Char(']');
    return text;
}

QString THar_DBChord::inversionName(const THar_LabelOptions &options) const
{
    return inversionText(inversion, seventh, options);
}

QString THar_DBChord::description(const THar_LabelOptions &options, int tonality) const
{
    switch (options.descriptionStyle) {
    case 0:
        return QCoreApplication::translate("THar_DBChord", "%1, %2")
            .arg(chordNameBase, inversionName(options));
    case 1:
        return (seventh ? QCoreApplication::translate(
                    "THar_DBChord", "Seventh chord based on scale degree %1, %2")
                        : QCoreApplication::translate("THar_DBChord",
                                                      "Chord based on scale degree %1, %2"))
            .arg(QString::number(root.scaleDegree), inversionName(options));
    case 2:
        return label(false, options, tonality) + QLatin1Char(' ')
               + QCoreApplication::translate("THar_DBChord", "chord");
    // An unknown style gives a null string.
    default:
        return QString();
    }
}

// Besides reporting, this fills the seventh and its neighbouring degrees, which is why it is not
// const.
void THar_DBChord::check(const THar_DBSeqList &sequences, QStringList &messages)
{
    checkConstructions(messages);
    // deriveSeventhDegrees uses the first valid construction without testing for null, so it may
    // only be called when there is one.
    if (seventh && validCount(constructions) > 0)
        deriveSeventhDegrees(messages);
    checkUse(sequences, messages);
}

void THar_DBChord::checkConstructions(QStringList &messages) const
{
    const QString number = QString::number(chordNum);
    if (useInProgression() && constructions.isEmpty() && invalidConstructions.isEmpty()) {
        messages.append(pureConstruction->voicingNum == 0
                            ? QStringLiteral("Chord %1 is useInProgression, but only has a pure "
                                             "construction")
                                  .arg(number)
                            : QStringLiteral("Chord %1 is useInProgression, but has no "
                                             "constructions")
                                  .arg(number));
    }
    // A chord without constructions meets this condition as well as the one above and so gets two
    // messages.
    if (useInProgression() && countRanked(constructions, 1, true) == 0) {
        messages.append(
            QStringLiteral("Chord %1 is useInProgression, but has no constructions of ranking 1")
                .arg(number));
    }
    // Without a bass degree there is nothing to look for in the constructions.
    if (bass.scaleDegree <= 0)
        return;
    // A copy, because the list takes pointers to non-const degrees and the chord is const here.
    TScaDeg bassNote = bass;
    const QList<TScaDeg *> bassOnly{&bassNote};
    for (const THar_DBChordCons *construction : constructions) {
        // Constructions marked invalid are left out of the bass test.
        if (construction->valid && !construction->containsAll(bassOnly)) {
            messages.append(QStringLiteral("Chord %1, construction %2 does not have the bass note "
                                           "scale_degree %3, accidental %4 in it.Check that the "
                                           "bass note is valid before changing the construction")
                                .arg(number, QString::number(construction->voicingNum),
                                     QString::number(bass.scaleDegree),
                                     QString::number(bass.accidental)));
        }
    }
    if (!pureConstruction->containsAll(bassOnly)) {
        messages.append(QStringLiteral("Chord %1, pure construction does not have the bass note "
                                       "scale_degree %2, accidental %3 in it.Check that the bass "
                                       "note is valid before changing the construction")
                            .arg(number, QString::number(bass.scaleDegree),
                                 QString::number(bass.accidental)));
    }
}

// Works out the seventh from the root and then the degrees on either side of it. Root 5 gives
// seventh 4, resolution 3 and 5 above; root 1 wraps round to seventh 7, resolution 6 and 1 above.
void THar_DBChord::deriveSeventhDegrees(QStringList &messages)
{
    const int seventhNumber = harDegreeBelow(root.scaleDegree);
    seventhDegree = TScaDeg(seventhNumber, 0);
    const THar_DBChordCons *first = nullptr;
    for (const THar_DBChordCons *construction : constructions) {
        if (construction->valid) {
            first = construction;
            break;
        }
    }
    // The search goes by degree number alone, because the accidental is what is wanted from the
    // note found. If the note is missing, the seventh stays unaltered and a message is added.
    const int index = first->indexOfDegreeNumber(seventhNumber);
    if (index >= 0) {
        seventhDegree.accidental = first->notes.at(index)->accidental;
    } else {
        messages.append(QStringLiteral("Chord %1, first construction %2, does not have seventh "
                                       "scale degree %3.  Root is scale degree %4")
                            .arg(QString::number(chordNum), QString::number(first->voicingNum),
                                 QString::number(seventhNumber),
                                 QString::number(root.scaleDegree)));
    }
    // Both neighbours are taken without an accidental, whatever the seventh itself carries.
    resolutionDegree = TScaDeg(harDegreeBelow(seventhNumber), 0);
    belowSeventhDegree = resolutionDegree;
    aboveSeventhDegree = TScaDeg(harDegreeAbove(seventhNumber), 0);
}

// Tests only the widest use the chord claims, in the order standalone, sequence start, sequence
// internal, so it adds at most one message.
void THar_DBChord::checkUse(const THar_DBSeqList &sequences, QStringList &messages) const
{
    const QString number = QString::number(chordNum);
    if (standalone) {
        // One group with a percentage entry is enough. groupNums must have two entries for a
        // standalone chord, as both positions are read.
        if (!groupPerc(groupNums.at(0)) && !groupPerc(groupNums.at(1))) {
            messages.append(
                QStringLiteral("Chord %1 is standalone, but niether group %2 nor %3 found")
                    .arg(number, QString::number(groupNums.at(0)),
                         QString::number(groupNums.at(1))));
        }
    } else if (sequenceStart) {
        if (sequencesStartingWith(sequences, this, groupNums.at(0), -1).isEmpty()) {
            messages.append(QStringLiteral("Chord %1 is sequence_start, not standalone, but no "
                                           "sequences begin with it.  Group 1 = %2.  Please add "
                                           "some... or, mark it as NOT sequence_start in the "
                                           "CHOPRO_CHORD table.")
                                .arg(number, QString::number(groupNums.at(0))));
        }
    } else if (sequenceInt) {
        if (sequencesContaining(sequences, chordNum).isEmpty()) {
            messages.append(QStringLiteral("Chord %1 is sequence_internal, not sequence_start, "
                                           "not standalone, but no sequences use it.  Please add "
                                           "some... or, mark it as NOT sequence_int in the "
                                           "CHOPRO_CHORD table.")
                                .arg(number));
        }
    }
}

// Searches in list order and returns the first match, or null. It works on any list, while
// THarData::findChord uses the hash of the whole data set.
THar_DBChord *findHarChord(const THar_DBChordList &chords, int chordNum)
{
    for (THar_DBChord *chord : chords) {
        if (chord->chordNum == chordNum)
            return chord;
    }
    return nullptr;
}

void appendChords(THar_DBChordList &destination, const THar_DBChordList &source)
{
    // Two owning lists would both delete the same chords, so nothing is appended in that case.
    if (destination.owns() && source.owns())
        return;
    destination.appendAll(source);
}

// Orders by root degree, then accidental, then inversion. Chords alike in all three compare as
// equal, as a sort predicate requires.
void sortChordsByRoot(THar_DBChordList &chords)
{
    chords.sort([](const THar_DBChord *a, const THar_DBChord *b) {
        if (a->root.scaleDegree != b->root.scaleDegree)
            return a->root.scaleDegree < b->root.scaleDegree;
        if (a->root.accidental != b->root.accidental)
            return a->root.accidental < b->root.accidental;
        return a->inversion < b->inversion;
    });
}

// Draws up to count different entries, puts them in root order and returns a random index into the
// sorted output, or -1 if it is empty. A count larger than the source takes everything. The output
// must be a different list from the source, because it is cleared before the source is copied.
int randomChordSubset(const THar_DBChordList &source, THar_DBChordList &output, int count)
{
    output.clear();
    THar_DBChordList remaining(source);
    // takeAt removes the drawn chord from the working list, so the same entry cannot be drawn
    // twice.
    for (int i = 0; i < count && !remaining.isEmpty(); ++i)
        output.append(remaining.takeAt(randomInt(remaining.size())));
    sortChordsByRoot(output);
    return output.isEmpty() ? -1 : randomInt(output.size());
}

// Keeps the order and the duplicates of the list.
QList<int> chordNumbers(const THar_DBChordList &chords)
{
    QList<int> numbers;
    for (const THar_DBChord *chord : chords)
        numbers.append(chord->chordNum);
    return numbers;
}

// Compares by chord number, so different objects with the same number match. An empty second list
// gives true.
bool containsAllChords(const THar_DBChordList &chords, const THar_DBChordList &others)
{
    const QList<int> numbers = chordNumbers(chords);
    return std::all_of(others.begin(), others.end(), [&numbers](const THar_DBChord *chord) {
        return numbers.contains(chord->chordNum);
    });
}

// Keeps the chords of the group that can begin something, alone or as the start of a sequence;
// those used only inside sequences are left out. The ownership flag of the output is not changed
// here, so pass a list that does not own its chords.
void usableChordsOfGroup(const THar_DBChordList &chords, THar_DBChordList &output, int group)
{
    output.clear();
    for (THar_DBChord *chord : chords) {
        if (chord->groupNums.contains(group) && (chord->standalone || chord->sequenceStart))
            output.append(chord);
    }
}

// Element 0 stands for group 1. A usable chord with groups 2 and 5 sets elements 1 and 4.
QVector<bool> activeChordGroups(const THar_DBChordList &chords)
{
    QVector<bool> active(kHarGroupCount, false);
    for (const THar_DBChord *chord : chords) {
        if (!chord->standalone && !chord->sequenceStart)
            continue;
        for (int group : chord->groupNums) {
            // Keeps the index inside the vector; a group number such as 0 is ignored.
            if (group >= 1 && group <= kHarGroupCount)
                active[group - 1] = true;
        }
    }
    return active;
}

// The result follows the order of the chord list, not that of the numbers, and numbers without a
// chord are passed over.
void chordsWithNumbers(const THar_DBChordList &chords, const QList<int> &numbers,
                       THar_DBChordList &output)
{
    output.clear();
    // Comes after the clear, so a list that owned its old chords still deletes them. From here on
    // the list only refers to chords that belong elsewhere.
    output.setOwns(false);
    for (THar_DBChord *chord : chords) {
        if (numbers.contains(chord->chordNum))
            output.append(chord);
    }
}
