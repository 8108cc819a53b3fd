// Marking a library question's notation, highlight and chord-symbol answers.

#include "drill/kit/genericdrillinfoassessment.h"

#include "core/skincolours.h"
#include "data/content/contentquestion.h"
#include "data/topics/drill.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationhighlightcompare.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/catalogues/jazzcompareresult.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hardbchord.h"


namespace {

// The row of a result notation's chord symbols that holds the student's
// copies, under the key's symbols in the first row.
constexpr int genericAssessAnswerChordRow = 1;
// Also the row in which assessChordSymbols looks for the student's symbols in the answer notation;
// they move to the second row only as copies in the result notation.
constexpr int genericAssessKeyChordRow = 0;

// The voices that notation entry compares, by EDIT_ALLOWED_VOICES.
struct TGenericAssessVoices
{
    bool first = true;
    bool second = false;
};

TGenericAssessVoices genericAssessVoices(const TContentQuestion &question)
{
    TGenericAssessVoices voices;
    int selection = 0;
    int firstMode = 0;
    int secondMode = 0;
    // The call fills five outputs, of which marking needs just the two voice flags; the selection
    // and the two modes are dropped.
    question.voiceEditSettings(voices.first, voices.second, selection, firstMode, secondMode);
    return voices;
}

// Turns a notation symbol into the form compareJazzChords takes: the chord is looked up by its
// number, while root and slash are each a scale degree with its accidental.
TJazzChord genericAssessJazzChord(const TNotationBarChord &symbol)
{
    TJazzChord chord;
    chord.chord = TChordCatalogue::instance()->chords.findChord(symbol.chordNumber);
    chord.root = TScaDeg(symbol.jazzRootDegree, symbol.jazzRootAccidental);
    chord.slash = TScaDeg(symbol.jazzSlashDegree, symbol.jazzSlashAccidental);
    return chord;
}

// A figured answer is right when it names the key's chord or, in a minor
// key, the chord the harmony table gives as the key chord's alternative.
bool genericAssessFiguredRight(const TNotationBarChord &key, const TNotationBarChord &answer,
                               bool minor)
{
    if (answer.chordNumber == key.chordNumber)
        return true;
    // Two equal numbers have already been accepted, even two zeros. From here on a zero on either
    // side is wrong, and a major key allows no alternative.
    if (!minor || key.chordNumber == 0 || answer.chordNumber == 0)
        return false;
    // The lookup goes one way, from the key's chord: if the entry of key chord 12 has
    // equivChordNum 30, the answer 30 is right in minor. A key chord that the table lacks gives
    // null and so a wrong answer.
    const THar_DBChord *chord = THarData::instance().findChord(key.chordNumber);
    return chord && chord->equivChordNum == answer.chordNumber;
}

} // namespace

TGenericDrillInfoAssessment::TGenericDrillInfoAssessment(TGenericDrillInfo &info) : m_info(info)
{
}

QString TGenericDrillInfoAssessment::incorrectText()
{
    return tr("Incorrect.");
}

// Leaves the complex score untouched and flags the drill instead; the returned text is not empty,
// so a caller must read the flag to avoid taking it for a wrong answer.
QString TGenericDrillInfoAssessment::teacherAssessesLater()
{
    if (m_info.drill)
        m_info.drill->evaluateAnswerLater = true;
    return tr("Your teacher will assess your answer later.");
}

void TGenericDrillInfoAssessment::storeComplexCounts(int expected, int incorrect, int correct)
{
    if (m_info.drill)
        m_info.drill->setComplexScore(expected, incorrect, correct);
}

// Pairs the key's parts in order with the editable parts of the answer, skipping the others: if
// answer parts 0 and 2 are editable, key part 0 is compared with 0 and key part 1 with 2. The
// counts run over all compared parts and voices, and an empty verdict means right.
QString TGenericDrillInfoAssessment::assessNotation()
{
    QString verdict;
    int expected = 0;
    int errors = 0;
    int correct = 0;
    const TGenericAssessVoices voices = genericAssessVoices(*m_info.question);
    int answerIndex = -1;
    bool unpaired = false;
    for (int p = 0; p < m_info.assessmentNotation.partCount(); ++p) {
        TNotationPart *key = m_info.assessmentNotation.part(p);
        answerIndex = nextEditableAnswerPart(answerIndex);
        if (answerIndex < 0) {
            verdict = tr("No matching editable answer part for question part %1").arg(p + 1);
            unpaired = true;
            break;
        }
        TNotationPart *answer = m_info.answerNotation.part(answerIndex);
        // A key that uses one voice is still compared in the second voice when the student may
        // edit it. With usedVoices 1 the last index is thus 1 instead of 0; otherwise it is
        // usedVoices - 1.
        const int lastVoice = key->usedVoices == 1 && voices.second ? 1 : key->usedVoices - 1;
        for (int v = 0; v <= lastVoice; ++v) {
            if ((v == 0 && !voices.first) || (v == 1 && !voices.second))
                continue;
            TNotationCompare compare;
            compare.countNotes = true;
            compare.soundingPitch = m_info.question->ALLOW_ENHARMONIC_NOTES;
            compare.ignoreOctave = m_info.question->ALLOW_DIFFERENT_OCTAVES;
            // The clef of the answer part decides this, so each part of a mixed score is compared
            // in its own way.
            compare.rhythmOnly = answer->clefType == TClefTypeClass::ctPercussion;
            if (!answer->compareVoice(key, v, compare))
                verdict = incorrectText();
            const int compared = compare.comparedTotal + compare.noteTotal;
            const int wrong = compare.wrongEvents + compare.rhythmErrors + compare.wrongNotes;
            expected += compared;
            errors += wrong;
            // One voice can collect more errors than compared items, since three kinds of error
            // are added up. With 10 compared and 12 wrong it adds 0 to correct, not -2, and so
            // takes nothing from other voices.
            correct += qMax(0, compared - wrong);
        }
    }
    // After a failed pairing answerIndex is -1, and searching on from there would start again at
    // the first part and replace the verdict with a misleading one. The flag prevents that.
    if (!unpaired) {
        const int extra = nextEditableAnswerPart(answerIndex);
        if (extra >= 0)
            verdict = tr("No matching editable question part for answer part %1").arg(extra + 1);
    }
    storeComplexCounts(expected, errors, correct);
    return verdict;
}

// Passing -1 starts the search at the first part; passing the last result continues behind it.
// Returns -1 when no editable part is left.
int TGenericDrillInfoAssessment::nextEditableAnswerPart(int after) const
{
    for (int i = after + 1; i < m_info.answerNotation.partCount(); ++i) {
        if (m_info.answerNotation.part(i)->editable)
            return i;
    }
    return -1;
}

// Compares highlights bar by bar and colours the answer notation itself while doing so. The counts
// of bars and parts are checked first because both notations are read with the same indexes.
QString TGenericDrillInfoAssessment::assessBarHighlights()
{
    m_info.highlightTally.clear();
    m_info.highlightTally.shortNames = true;
    if (m_info.assessmentNotation.barCount() != m_info.answerNotation.barCount())
        return tr("Mismatching number of bars %1 in enter notation %2.  Answer has %3 bars.")
            .arg(m_info.assessmentNotation.barCount())
            .arg(m_info.questionNotationName)
            .arg(m_info.answerNotation.barCount());
    if (m_info.assessmentNotation.partCount() != m_info.answerNotation.partCount())
        return tr("Mismatching number of parts %1 in enter notation %2.  Answer has %3 bars.")
            .arg(m_info.assessmentNotation.partCount())
            .arg(m_info.questionNotationName)
            .arg(m_info.answerNotation.partCount());
    QString verdict;
    int total = 0;
    int incorrect = 0;
    int correct = 0;
    for (int p = 0; p < m_info.assessmentNotation.partCount(); ++p) {
        const TNotationPart *key = m_info.assessmentNotation.part(p);
        const TNotationPart *answer = m_info.answerNotation.part(p);
        if (key->measureCount() != answer->measureCount()) {
            verdict = tr("Mismatching number of bars %1 in enter notation %2 part %4.  Answer has "
                         "%3 bars.")
                          .arg(key->measureCount())
                          .arg(m_info.questionNotationName)
                          .arg(answer->measureCount())
                          .arg(p + 1);
            break;
        }
        for (int m = 0; m < key->measureCount(); ++m) {
            const bool expected = key->measureAt(m)->highlighted;
            TNotationMeasure *given = answer->measureAt(m);
            // A bar highlighted on neither side is not counted. With 8 bars, 3 expected, 2 of them
            // found and 1 extra given, total is 4, correct 2 and incorrect 2.
            if (!expected && !given->highlighted)
                continue;
            ++total;
            TTapEnums::TTapResult result = TTapEnums::Tap_OnTime;
            QColor colour = skinColour(QStringLiteral("Tap_OnTime"));
            if (expected && given->highlighted) {
                ++correct;
            } else {
                ++incorrect;
                verdict = incorrectText();
                // The tapping results are reused as highlight results: Tap_Early stands for a
                // missed bar and Tap_Extra for one highlighted without need.
                result = expected ? TTapEnums::Tap_Early : TTapEnums::Tap_Extra;
                colour = skinColour(expected ? QStringLiteral("Tap_Early")
                                             : QStringLiteral("Tap_Extra"));
            }
            ++m_info.highlightTally.counts[result];
            // Missed bars are highlighted here too, so afterwards the answer notation shows the
            // marking and no longer just what the student highlighted.
            given->setHighlighted(true, false, colour, nullptr);
        }
    }
    storeComplexCounts(total, incorrect, correct);
    return verdict;
}

// Unlike assessNotation, this pairs parts by equal index, which the part count check makes valid,
// and then skips answer parts that are not editable.
QString TGenericDrillInfoAssessment::assessNoteHighlights()
{
    m_info.highlightTally.clear();
    m_info.highlightTally.shortNames = true;
    if (m_info.assessmentNotation.partCount() != m_info.answerNotation.partCount())
        return tr("Mismatching number of parts %1 in correct notation %2.  Answer has %3 parts.")
            .arg(m_info.assessmentNotation.partCount())
            .arg(m_info.assessmentNotationName)
            .arg(m_info.answerNotation.partCount());
    QString verdict;
    int expected = 0;
    int incorrect = 0;
    int correct = 0;
    for (int p = 0; p < m_info.answerNotation.partCount(); ++p) {
        const TNotationPart *answer = m_info.answerNotation.part(p);
        if (!answer->editable)
            continue;
        TNotationHighlightCompare compare;
        compare.markDifferences = true;
        if (!answer->compareDivisionHighlights(*m_info.assessmentNotation.part(p), compare)) {
            // A structure mismatch ends the marking at once; the counts stored are those of the
            // parts finished before it.
            if (compare.structureMismatch) {
                storeComplexCounts(expected, incorrect, correct);
                return tr("Internal mismatch comparing highlights.");
            }
            verdict = incorrectText();
        }
        // With 5 expected, 2 missed and 1 extra, found is 3: correct grows by 3 and incorrect by
        // 3, so the two together can exceed expected.
        const int found = compare.expected - compare.missed;
        m_info.highlightTally.counts[TTapEnums::Tap_OnTime] += found;
        m_info.highlightTally.counts[TTapEnums::Tap_Early] += compare.missed;
        m_info.highlightTally.counts[TTapEnums::Tap_Extra] += compare.extra;
        expected += compare.expected;
        incorrect += compare.missed + compare.extra;
        correct += found;
    }
    storeComplexCounts(expected, incorrect, correct);
    return verdict;
}

// Compares symbols by their position in the two lists, not by bar or offset. The result notation
// starts as a copy of the key, gets the student's symbols in a second row, and loses them again
// when everything was right.
QString TGenericDrillInfoAssessment::assessChordSymbols()
{
    const bool jazz = m_info.question->ENTER_CHORD_SYMBOL_TYPE == 1;
    const bool firstGiven = m_info.question->DISPLAY_FIRST_NOTE;
    QList<TNotationBarChord *> keys;
    m_info.assessmentNotation.listChordSymbols(genericAssessKeyChordRow, jazz, keys);
    m_info.resultNotation.assign(m_info.assessmentNotation, true, false, true);
    QList<TNotationBarChord *> answers;
    m_info.answerNotation.listChordSymbols(genericAssessKeyChordRow, jazz, answers);

    TJazzCompareResult jazzTally;
    jazzTally.key = m_info.assessmentNotation.chordKey();
    const bool minor = m_info.assessmentNotation.keyTonality == TTonalityClass::tonMinor;
    int total = 0;
    int incorrect = 0;
    QList<TNotationBarChord *> copies;
    for (int i = 0; i < keys.count(); ++i) {
        const TNotationBarChord *key = keys.at(i);
        // An answer with fewer symbols than the key leaves the rest unanswered.
        const TNotationBarChord *answer = i < answers.count() ? answers.at(i) : nullptr;
        TNotationBarChord *copy = nullptr;
        // The bar index comes from the answer notation, so it is checked against the result
        // notation before use. A symbol beyond its last bar is still marked but gets no copy.
        if (answer && answer->barIndex < m_info.resultNotation.barCount()) {
            copy = answer->clone();
            copy->row = genericAssessAnswerChordRow;
            m_info.resultNotation.addBarChord(answer->barIndex, copy);
            copies.append(copy);
        }
        // The first symbol was given to the student, so it does not count. The test comes after
        // the copying, so that symbol still appears in the answer row: with 5 key symbols, total
        // becomes 4.
        if (i == 0 && firstGiven)
            continue;
        ++total;
        bool right = false;
        if (answer && jazz)
            right = compareJazzChords(genericAssessJazzChord(*key), genericAssessJazzChord(*answer),
                                      jazzTally);
        else if (answer)
            right = genericAssessFiguredRight(*key, *answer, minor);
        // Without an answer right stays false, so an unanswered symbol counts as incorrect
        // although there is no copy to mark.
        if (copy)
            copy->correct = right;
        if (!right)
            ++incorrect;
    }
    storeComplexCounts(total, incorrect, total - incorrect);
    if (incorrect > 0)
        return incorrectText();
    // Reached only when nothing was wrong, which leaves the result notation with the key's symbols
    // alone.
    for (const TNotationBarChord *copy : qAsConst(copies)) {
        TNotationBar *bar = m_info.resultNotation.barAt(copy->barIndex);
        // The index is looked up afresh for every copy, because removing one can shift those
        // behind it in the same bar. The row keeps the search from hitting the key's symbol at the
        // same offset.
        const int index = bar->indexOfChord(copy->offset, copy->isJazz, copy->row);
        if (index >= 0)
            bar->removeChord(index);
    }
    return QString();
}
