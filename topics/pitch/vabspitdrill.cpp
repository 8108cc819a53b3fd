/*
 * Generates and marks the questions on absolute pitch. generateQuestion() clears the old question,
 * draws a question type and calls its generator, which fills questionNotes and the instructions or
 * returns an error text; the clef, the instrument and playedNotes are derived afterwards.
 * isAnswerCorrect() compares answerNotes with questionNotes and prepares resultAnswerNotes, which
 * createResultWidget() passes on for playback when the answer was wrong.
 */
#include "topics/pitch/vabspitdrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/pitch/vabspitlevel.h"

#include <QPair>
#include <QVector>

namespace {

// A wrong chord answer plays back broken upwards, a rest, then together.
constexpr int absPitBrokenThenBlock = 2;
constexpr int absPitBlockChord = 0;
// A stored range may reach past what MIDI plays; questions keep within it
// (MIDI 0 would be read as a rest).
constexpr int absPitLowestMidi = 1;
constexpr int absPitHighestMidi = 127;

int absPitRangeBottom(const TPitchRange &range)
{
    return qMax(range.bottom.midiNumber(), absPitLowestMidi);
}

int absPitRangeTop(const TPitchRange &range)
{
    return qMin(range.top.midiNumber(), absPitHighestMidi);
}

// The remainder is the pitch class counted from C: 61 gives 1. Negative numbers are refused first,
// because their remainder could be negative and would turn into a huge index.
bool pitchAllowed(const TVAbsPitLevel &level, int midiNumber)
{
    return midiNumber >= 0
        && level.allowedPitches.pitchClasses.at(size_t(midiNumber % Music::SemitonesPerOctave));
}

// The question shown on a staff of the result page.
void showOnResultScore(TNotation *score, const QList<TMidiPlayNote> &notes, int clef)
{
    score->justified = TNotationJustification::SingleMiddle;
    TNotationPart *part = score->addPart(-1);
    part->setClefType(TClefTypeClass::Type(clef));
    part->setVoiceFromMusicEventsInTime(notes, TTimeSigClass::ts44, 0,
                                        int(TNotationStemDirection::Either), true);
    score->relayout();
}

} // namespace

TVAbsPitDrill::TVAbsPitDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

QString TVAbsPitDrill::generateQuestion()
{
    level = qobject_cast<TVAbsPitLevel *>(currentTopicLevel());
    // The previous question's notes, clef and sine setting are cleared before the first return, so
    // a failed generation does not leave them behind.
    clef = TClefTypeClass::ctNone;
    playedNotes.clear();
    questionNotes.clear();
    resultAnswerNotes.clear();
    useSineWave = false;
    questionType = TVAbsPitLevel::OnePitch;
    // A level that bypassed its check may allow no question type.
    if (!level)
        return TVAbsPitLevel::tr("At least one question type should be allowed!");
    questionType = randomSetFlag(level->questionTypes, TVAbsPitLevel::QuestionTypeCount);

    QString error;
    switch (questionType) {
    case TVAbsPitLevel::OnePitch: error = generateOnePitch(); break;
    case TVAbsPitLevel::TwoPitches: error = generateTwoPitches(); break;
    case TVAbsPitLevel::Chord: error = generateChord(); break;
    case TVAbsPitLevel::PitchRecall: error = generatePitchRecall(); break;
    // Reached when the draw gave no valid type; questionType is put back to a valid index before
    // the error is returned.
    default:
        questionType = TVAbsPitLevel::OnePitch;
        return TVAbsPitLevel::tr("At least one question type should be allowed!");
    }
    if (!error.isEmpty())
        return error;

    // The first note alone decides the clef, even for a chord that reaches across middle C: 59
    // gives bass, 60 gives treble.
    clef = firstMidiNumber(questionNotes) < Music::MiddleC ? TClefTypeClass::ctBass
                                                            : TClefTypeClass::ctTreble;
    instrument = level->usePianoOnly ? pianoProgram : randomGmInstrument();
    // A separate list, so that arranging it as a whole-note chord leaves the timing of
    // questionNotes as it sounds.
    playedNotes = questionNotes;
    arrangeNotes(playedNotes, false, true, Music::WholeNote);

    // The keyboard answers the identify questions where the level allows it.
    const bool onScreen = questionType != TVAbsPitLevel::PitchRecall
        && level->answerBy[TVAbsPitLevel::AnswerOnScreen];
    // A recall question is sung, so the keyboard stays off for it even when the level allows
    // answers on screen.
    controllers.setController(TLevelControllers::Piano, onScreen);
    // The screen devices show the instruments only for controllers in use.
    controllers.showControllers = controllers.enabledCount() > 0;
    return QString();
}

int TVAbsPitDrill::pickPitch(int topReduction, int lowestMidi)
{
    const TPitchRange &range = level->startNoteRange.range;
    const int bottom = qMax(absPitRangeBottom(range), lowestMidi);
    // Keeps room above the picked note: with a range top of 72 and a reduction of 7, the highest
    // candidate is 65.
    const int top = absPitRangeTop(range) - topReduction;
    // All fitting numbers are gathered before the draw, so one draw is enough and an empty list
    // shows that nothing fits. Drawing first and testing afterwards might never end.
    QVector<int> candidates;
    for (int midi = bottom; midi <= top; ++midi) {
        if (pitchAllowed(*level, midi))
            candidates.append(midi);
    }
    if (candidates.isEmpty())
        return -1;
    const int chosen = candidates.at(randomInt(candidates.size()));
    appendMidiNumberNote(questionNotes, chosen, Music::HalfNote, 0, randomBool());
    return chosen;
}

QString TVAbsPitDrill::generateOnePitch()
{
    const int method = randomSetFlag(level->playMethods, TVAbsPitLevel::PlayMethodCount);
    useSineWave = method == TVAbsPitLevel::PlaySineWave;
    // For a sine tone, a range of 40 to 60 is narrowed to 48 to 60. The 0 passed otherwise leaves
    // the range's own bottom in force.
    if (pickPitch(0, useSineWave ? lowestSineMidi : 0) < 0)
        return tr("Unable to generate one pitch within the range");
    instructions = tr("Enter the played pitch.");
    return QString();
}

QString TVAbsPitDrill::generateTwoPitches()
{
    const TPitchRange &range = level->startNoteRange.range;
    const int bottom = absPitRangeBottom(range);
    const int top = absPitRangeTop(range);
    QVector<QPair<int, int>> candidates;
    // Starting at 1 or more keeps the two pitches different. A minInterval above an octave leaves
    // the loop without a pass, which ends in the error text below.
    for (int interval = qMax(level->minInterval, 1); interval <= Music::SemitonesPerOctave;
         ++interval) {
        // With bottom 60, top 64 and interval 3, lower takes 60 and 61, so the upper note never
        // passes the top.
        for (int lower = bottom; lower <= top - interval; ++lower) {
            if (pitchAllowed(*level, lower) && pitchAllowed(*level, lower + interval))
                candidates.append({lower, lower + interval});
        }
    }
    if (candidates.isEmpty())
        return tr("Unable to generate two pitches within the range");
    // The draw is among pairs, not intervals. With all pitch classes allowed, a range of 60 to 64
    // holds four pairs of interval 1 but one of interval 4, so narrow intervals weigh more.
    const QPair<int, int> &pair = candidates.at(randomInt(candidates.size()));
    // The lower note goes in first, because isAnswerCorrect() compares this list with the answer
    // sorted by pitch.
    appendMidiNumberNote(questionNotes, pair.first, Music::HalfNote, 0, randomBool());
    appendMidiNumberNote(questionNotes, pair.second, Music::HalfNote, 0, randomBool());
    instructions = tr("Enter the two pitches.");
    return QString();
}

QString TVAbsPitDrill::generateChord()
{
    const int chordType = randomSetFlag(level->chordTypes, TVAbsPitLevel::ChordTypeCount);
    // Taking the chord's span off the top leaves room for its upper notes as well as for the root.
    if (pickPitch(TVAbsPitLevel::chordTypeSpan(chordType), 0) < 0)
        return tr("Unable to generate chord within the range");
    // chordNumbers is indexed by the chord type. A negative type, meaning none was drawn, must not
    // reach the array; it gives null and so the error below.
    const TChord *chord =
        chordType >= 0 ? TChordCatalogue::instance()->chords.findChord(chordNumbers[chordType])
                       : nullptr;
    if (!chord)
        return tr("Unable to find chord for chordType %1").arg(chordType);
    // Only the root keeps to the allowed pitch classes; the chord gives the
    // other notes.
    const TPitch root = questionNotes.first().pitch();
    // The root was saved beforehand because the list now receives the chord's stored notes; the
    // next step moves them to start on that root.
    parseMusicString(questionNotes, chord->NOTES_MP, false);
    transposeNotesToStart(questionNotes, root);
    spellFromEasiestStart(questionNotes);
    setNoteDurations(questionNotes, Music::HalfNote);
    arrangeChordNotes(questionNotes, absPitBlockChord);
    instructions = tr("Enter the notes of the chord.");
    return QString();
}

QString TVAbsPitDrill::generatePitchRecall()
{
    // The zeros leave the whole range open. The pick has to come first, since the instructions
    // name the note it puts into questionNotes.
    if (pickPitch(0, 0) < 0)
        return tr("Unable to generate recall pitch within the range");
    // Nothing is played: the student sings the named pitch.
    instructions = tr("Sing %1 into the microphone.").arg(notesToPitchText(questionNotes));
    return QString();
}

QString TVAbsPitDrill::answerText()
{
    return notesToMusicString(playedNotes, false);
}

QString TVAbsPitDrill::isAnswerCorrect()
{
    resultAnswerNotes = answerNotes;
    setNoteDurations(resultAnswerNotes, Music::HalfNote);
    QList<TMidiPlayNote> expected = questionNotes;
    // Both sides get the same duration, so the length of an entered note plays no part in the
    // marking.
    setNoteDurations(expected, Music::HalfNote);
    // The keys count, not their spelling or the order they were entered in.
    QList<TMidiPlayNote> sorted = resultAnswerNotes;
    // Sorted in a copy: E then the C below it becomes C, E and matches a question of C and E,
    // while resultAnswerNotes keeps the order of entry.
    sortNotesByPitch(sorted);
    const bool correct = sameNotes(expected, sorted, true);
    QString text;
    if (!correct) {
        // Built before the chord step below rearranges resultAnswerNotes, so the message lists the
        // notes as they were entered. A correct answer leaves the text empty.
        text = (questionNotes.size() == 1 ? tr("The required note was %1.  You entered %2.")
                                          : tr("The required notes were %1.  You entered %2."))
                   .arg(notesToPitchText(questionNotes), notesToPitchText(resultAnswerNotes));
    }
    if (questionType == TVAbsPitLevel::Chord) {
        // A chord needs pitch order to be broken upwards; the other question types play back in
        // the order of entry.
        resultAnswerNotes = sorted;
        arrangeChordNotes(resultAnswerNotes, absPitBrokenThenBlock);
    }
    return text;
}

QWidget *TVAbsPitDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    showOnResultScore(page->scoreTwoTop(), playedNotes, clef);
    page->setQuestionNotation(page->scoreTwoTop(), 0);
    if (!answerCorrect) {
        // Shows answerNotes, because resultAnswerNotes may hold a chord arranged for playback,
        // with its notes broken and then repeated together.
        showOnResultScore(page->scoreTwoBottom(), answerNotes, clef);
        page->setUserAnswerNotation(page->scoreTwoBottom(), 0);
    }
    // The page gets the addresses of these lists, so they are members of the drill; a local list
    // would be gone once this function returns. After a correct answer there is no separate answer
    // to play, hence the null.
    page->setPlayEventLists(answerCorrect ? nullptr : &resultAnswerNotes, &questionNotes,
                            nullptr);
    page->setScoreTwoCaptions(tr("Question"), tr("Your answer"));
    page->setScoreTwoBottomVisible(!answerCorrect);
    page->setReplaySingingVisible(questionType == TVAbsPitLevel::PitchRecall);
    return page;
}
