/*
 * Draws, marks and shows one question in which a note of a played chord is sung.
 * generateQuestion() lists the chords that fit the range, draws one, and has the generator for its
 * size fill questionNotes and choose targetIndex; the chord is then respelled and targetNote
 * copied from it. The drill form writes answerNote, which isAnswerCorrect() compares by MIDI
 * number, respells and copies into answerNotes. createResultWidget() reads that list, so marking
 * comes before the result page. The steps share one order: targetIndex, the wrong-note messages
 * and the highlight count the chord's notes from the lowest up.
 */
#include "topics/pitch/vnotrecdrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "core/skincolours.h"
#include "notation/geometry/notationnames.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/pitch/vnotreclevel.h"

namespace {

using L = TVNotRecLevel;

constexpr int notRecAllParts = -1;
// The result page plays the chord broken upward, a rest, then the block.
constexpr int notRecBrokenThenBlock = 2;

int notRecPitchClass(int midiNumber)
{
    // Notes an octave apart share a class: 60 and 72 both give 0. Marking turns away numbers of 0
    // and below before it calls this, so the remainder is not negative.
    return midiNumber % Music::SemitonesPerOctave;
}

// The index of one of the set flags, each with equal chance; -1 for none.
template <std::size_t Count>
int notRecRandomFlag(const std::array<bool, Count> &flags)
{
    return randomSetFlag(flags.data(), int(Count));
}

template <std::size_t Count>
bool notRecHasFlag(const std::array<bool, Count> &flags)
{
    return countSetFlags(flags.data(), int(Count)) > 0;
}

} // namespace

TVNotRecDrill::TVNotRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    clearQuestion();
}

TVNotRecLevel *TVNotRecDrill::notRecLevel() const
{
    // The cast gives null for a level of another class as well as for no level.
    return qobject_cast<TVNotRecLevel *>(currentTopicLevel());
}

// The generators append to questionNotes, so a new question has to start from an empty list: notes
// left from the last chord would make targetIndex point at the wrong one.
void TVNotRecDrill::clearQuestion()
{
    spellSharps = false;
    questionNotes.clear();
    answerNotes.clear();
    questionText.clear();
    explanationText.clear();
    targetIndex = 0;
    targetNote = TMidiPlayNote();
    answerNote = TMidiPlayNote();
}

QString TVNotRecDrill::generateQuestion()
{
    clearQuestion();
    const TVNotRecLevel *level = notRecLevel();
    if (!level)
        return tr("There is no chord size to choose from.");
    // The level's range is cut to the MIDI numbers a chord may use. If low ends up above high, the
    // chord lists stay empty and the question fails with a text.
    const int low = qMax(level->startNoteRange.range.bottom.midiNumber(), int(lowestNote));
    const int high = qMin(level->startNoteRange.range.top.midiNumber(), int(highestNote));

    // The chord sizes that can make a question, each with its chords.
    QVector<Chord> chords[L::QuestionTypeCount] = {twoNoteChords(low, high),
                                                   threeNoteChords(*level, low, high)};
    const bool hasTarget[L::QuestionTypeCount] = {notRecHasFlag(level->twoNoteTargets),
                                                  notRecHasFlag(level->threeNoteTargets)};
    QList<int> sizes;
    QString failure = tr("There is no chord size to choose from.");
    // A ticked size that can't be asked overwrites failure, so with both ticked and neither usable
    // the text is the one for three-note chords. The triad test stands before the range test
    // because threeNoteChords() is also empty when no triad is ticked, and the range would then be
    // blamed.
    for (int size = 0; size < L::QuestionTypeCount; ++size) {
        if (!level->questionTypes[size])
            continue;
        if (!hasTarget[size])
            failure = tr("There is no chord note to ask for.");
        else if (size == L::ThreeNoteChords && !notRecHasFlag(level->chordTypes))
            failure = tr("There is no triad to choose from.");
        else if (chords[size].isEmpty())
            failure = tr("Unable to fit a chord in the range.");
        else
            sizes << size;
    }
    // A size that failed goes unmentioned as long as the other one can be asked.
    if (sizes.isEmpty())
        return failure;

    // The size is drawn first and the chord within it second, so with both sizes usable each has
    // an even chance, however many chords it holds.
    const int size = sizes.at(randomInt(sizes.size()));
    const Chord &chord = chords[size].at(randomInt(chords[size].size()));
    if (size == L::TwoNoteChords)
        generateTwoNoteQuestion(*level, chord);
    else
        generateThreeNoteQuestion(*level, chord);
    // The bottom note's spelling was drawn: the chord reads as easily as
    // its pitches allow.
    spellFromEasiestStart(questionNotes);
    spellSharps = noteListSpelling(questionNotes, randomBool());
    // targetNote is a copy, so it is taken after the respelling. Copied earlier, it could keep a
    // name the chord no longer uses, and the sung note would be spelled after it.
    targetNote = questionNotes.at(targetIndex);
    // An empty text means that a question was made; the earlier returns carry the reason why not.
    return QString();
}

QVector<TVNotRecDrill::Chord> TVNotRecDrill::twoNoteChords(int low, int high) const
{
    QVector<Chord> chords;
    for (int row = 0; row < L::twoNoteIntervalCount; ++row) {
        const int span = intervalSemitones(L::twoNoteIntervals()[row]);
        // The top of the range is included. From 60 to 64, the minor third (3 semitones) fits on
        // 60 and 61, the major third (4) on 60 alone, and wider intervals nowhere: three chords in
        // all.
        for (int bottom = low; bottom + span <= high; ++bottom)
            chords.append({row, bottom});
    }
    return chords;
}

QVector<TVNotRecDrill::Chord> TVNotRecDrill::threeNoteChords(const TVNotRecLevel &level, int low,
                                                           int high) const
{
    QVector<Chord> chords;
    for (int type = 0; type < L::ChordTypeCount; ++type) {
        if (!level.chordTypes[type])
            continue;
        // The top note alone decides the fit, since the middle one lies below it. From 60 to 67, a
        // major root position (7 semitones) fits only on 60, and a major first inversion (8) not
        // at all.
        const int span = intervalSemitones(L::triads()[type].top);
        for (int bottom = low; bottom + span <= high; ++bottom)
            chords.append({type, bottom});
    }
    return chords;
}

void TVNotRecDrill::generateTwoNoteQuestion(const TVNotRecLevel &level, const Chord &chord)
{
    appendMidiNumberNote(questionNotes, chord.bottom, Music::HalfNote, 0, randomBool());
    // The upper note is built from the bottom note's pitch and the named interval, not from a
    // semitone count, so that its letter follows the interval: a major third above C is E, not F
    // flat.
    const TPitch upper = pitchAtInterval(questionNotes.first().pitch(),
                                         L::twoNoteIntervals()[chord.shape], TDirectionClass::dirUp);
    appendNote(questionNotes, upper.noteName, upper.octave, Music::HalfNote, false, 0);
    arrangeNotes(questionNotes, false, true, Music::HalfNote);

    // A size without a ticked target never gets here, because generateQuestion() drops it. The
    // else branch therefore means LowerNote, not the -1 of an empty set.
    if (notRecRandomFlag(level.twoNoteTargets) == L::UpperNote) {
        targetIndex = 1;
        questionText = tr("The UPPER note");
        explanationText = tr("You needed to sing the UPPER of the two notes.");
    } else {
        targetIndex = 0;
        questionText = tr("The LOWER note");
        explanationText = tr("You needed to sing the LOWER of the two notes.");
    }
}

void TVNotRecDrill::generateThreeNoteQuestion(const TVNotRecLevel &level, const Chord &chord)
{
    const L::Triad &triad = L::triads()[chord.shape];
    appendMidiNumberNote(questionNotes, chord.bottom, Music::HalfNote, 0, randomBool());
    const TPitch bottom = questionNotes.first().pitch();
    // Both upper notes are measured from the bottom note, as the triad table gives them; the top
    // is not stacked on the middle.
    appendPitchNote(questionNotes, pitchAtInterval(bottom, triad.middle, TDirectionClass::dirUp),
                    Music::HalfNote, 0);
    appendPitchNote(questionNotes, pitchAtInterval(bottom, triad.top, TDirectionClass::dirUp),
                    Music::HalfNote, 0);
    arrangeNotes(questionNotes, false, true, Music::HalfNote);

    switch (notRecRandomFlag(level.threeNoteTargets)) {
    case L::TopNote:
        targetIndex = 2;
        questionText = tr("The TOP note");
        explanationText = tr("You needed to sing the TOP note of the chord.");
        break;
    case L::MiddleNote:
        targetIndex = 1;
        questionText = tr("The MIDDLE note");
        explanationText = tr("You needed to sing the MIDDLE note of the chord.");
        break;
    case L::BottomNote:
        targetIndex = 0;
        questionText = tr("The BOTTOM note");
        explanationText = tr("You needed to sing the BOTTOM note of the chord.");
        break;
    default:
        // The root: the bottom of a root position, the top of a first
        // inversion, the middle of a second inversion.
        switch (chord.shape) {
        // For example, a major first inversion on 64 is 64, 67, 72 (E, G, C): the root C is the
        // last note, index 2.
        case L::MajorFirstInversion:
        case L::MinorFirstInversion: targetIndex = 2; break;
        // On 67 a major second inversion is 67, 72, 76 (G, C, E), with the root C at index 1.
        case L::MajorSecondInversion:
        case L::MinorSecondInversion: targetIndex = 1; break;
        default: targetIndex = 0; break;
        }
        questionText = tr("The TONIC note.");
        explanationText = tr("You needed to sing the TONIC note of the chord.");
        break;
    }
}

QString TVNotRecDrill::answerText()
{
    return QString();
}

// Returns an empty text for the right note and a message for anything else. The octave has to be
// right too.
QString TVNotRecDrill::isAnswerCorrect()
{
    answerNotes.clear();
    // A question ended before anything was sung has no note to respell
    // or show.
    if (answerNote.noteNum <= 0)
        return tr("Answer not selected.");
    const int target = targetNote.noteNum;
    const int sung = answerNote.noteNum;
    QString message;
    if (sung == target) {
        answerNote.respellAs(targetNote);
    } else if (notRecPitchClass(sung) == notRecPitchClass(target)) {
        // An octave chord can end here through its other note: with 60 and 72 played and 72 asked,
        // a sung 60 counts as the right note in the wrong octave, not as the lower note.
        answerNote.respellAs(targetNote);
        message = tr("You sang the correct note, but in the wrong octave!");
    } else {
        message = wrongNoteText();
    }
    // answerNotes takes a copy, so the append follows the branches above, which may still respell
    // answerNote.
    answerNotes.append(answerNote);
    if (message.isEmpty())
        return QString();
    return message + QStringLiteral("  ") + explanationText + QStringLiteral("  ")
        + tr("The note has been highlighted.");
}

// Called once the target's pitch class has been ruled out. The notes of a chord differ in pitch
// class except in the octave, where both share the target's, so at most one note can match here.
QString TVNotRecDrill::wrongNoteText()
{
    QStringList exact;
    QStringList octave;
    switch (questionNotes.size()) {
    case 2:
        exact << tr("You sang the lower note.") << tr("You sang the upper note.");
        octave << tr("You sang the lower note, in the wrong octave.")
               << tr("You sang the upper note, in the wrong octave.");
        break;
    case 3:
        exact << tr("You sang the bottom note.") << tr("You sang the middle note.")
              << tr("You sang the top note.");
        octave << tr("You sang the bottom note, in the wrong octave.")
               << tr("You sang the middle note, in the wrong octave.")
               << tr("You sang the top note, in the wrong octave.");
        break;
    default: return tr("Unexpected question note count.");
    }
    const int sung = answerNote.noteNum;
    // The index picks the text from either list, so both keep the order of questionNotes. With 60,
    // 64, 67 played, 60 asked and 76 sung, 76 and 64 both leave 4: index 1, the middle note in the
    // wrong octave.
    for (int i = 0; i < questionNotes.size(); ++i) {
        const TMidiPlayNote &chordNote = questionNotes.at(i);
        const bool same = sung == chordNote.noteNum;
        if (same || notRecPitchClass(sung) == notRecPitchClass(chordNote.noteNum)) {
            answerNote.respellAs(chordNote);
            return same ? exact.at(i) : octave.at(i);
        }
    }
    return tr("The note you sang was not in the chord.");
}

QWidget *TVNotRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    // A copy takes the whole-note durations, so the half notes in questionNotes stay as they were
    // played.
    QList<TMidiPlayNote> chord = questionNotes;
    setTimedNoteDurations(chord, Music::WholeNote);
    page->showTwoScorePage();
    // The clef is chosen from the chord alone and used for both scores, so that the sung note can
    // be compared with the chord by its place on the staff.
    const TClefTypeClass::Type clef = chooseClefForNotes(chord, true, false, false, true);
    page->addTwoScorePart(true, chord, clef, TKeySignature());
    page->addTwoScorePart(false, answerNotes, clef, TKeySignature());
    page->setScoreTwoCaptions(tr("Question"), tr("Your answer"));
    page->setScoreTwoBottomVisible(!answerCorrect);
    // Playback gets its own copy, because the broken notes and the rest added here must not appear
    // in the score, which shows the block chord.
    QList<TMidiPlayNote> questionPlay = chord;
    arrangeChordNotes(questionPlay, notRecBrokenThenBlock);
    page->setPlayEventLists(&answerNotes, &questionPlay, nullptr);

    // Binding a score to its play button clears its highlights, so the
    // notes are marked after.
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    page->setQuestionNotation(top, notRecAllParts);
    page->setUserAnswerNotation(bottom, notRecAllParts);
    top->justified = TNotationJustification::SingleMiddle;
    top->highlightColour = skinColour(QStringLiteral("green"));
    // The last argument is the note within the chord. The score was filled from a copy in the
    // order of questionNotes, so targetIndex still fits.
    top->highlightNote(0, 0, 0, 0, targetIndex);
    bottom->justified = TNotationJustification::SingleMiddle;
    bottom->highlightColour = skinColour(QStringLiteral("red"));
    bottom->highlightNote(0, 0, 0, 0, 0);
    top->relayout();
    bottom->relayout();
    page->setReplaySingingVisible(true);
    return page;
}
