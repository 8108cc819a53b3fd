/*
 * Creates questions in which the student names an interval or plays its second note, marks the
 * answer and draws the result. The interval stands alone or forms the first or last two notes of a
 * generated melody. Question and answer are each kept as a plain pair, a list for playing and a
 * list for showing, the latter two derived from the first except in a melody, where the pair is
 * taken out of the whole tune. isAnswerCorrect prepares the answer's lists, so it has to run
 * before createResultWidget.
 */
#include "topics/intervals/vintrecdrill.h"

#include "core/base/random.h"
#include "data/levels/levelintervalgroup.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melinterval.h"
#include "theory/generators/melody/melody.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/startnoterange.h"
#include "topics/intervals/vintreclevel.h"

namespace {

using I = TIntervalNameClass;

// Intervals of a third or less, going down, are shown one note after the
// other: as a chord their noteheads would sit side by side.
constexpr int intRecSeparateStepsMax = 2;
// The melody of a melody question.
constexpr int intRecMelodyRhythmLevel = 3;
constexpr int intRecMelodyBars = 4;
constexpr int intRecMelodyNoteSet = 36;
// The play-position factor of two notes shown one after the other.
constexpr int intRecSeparatePlayPositionScale = 2;

// Going down, a third spans two steps and is shown note after note, while a fourth spans three and
// stays a chord. Upward intervals are shown as chords whatever their size.
bool intRecShowsSeparately(TIntervalNameClass::Type interval, bool down)
{
    return down && intervalSteps(interval) <= intRecSeparateStepsMax;
}

// Works on a copy, so the plain pair stays usable for marking. For a separate display the notes
// are left in sequence as they come.
QList<TMidiPlayNote> intRecShowNotes(const QList<TMidiPlayNote> &notes, bool separate)
{
    QList<TMidiPlayNote> shown = notes;
    if (!separate)
        arrangeNotes(shown, false, true, Music::WholeNote);
    return shown;
}

// Here too the caller's list stays untouched; melodic decides whether the half notes follow each
// other or sound together.
QList<TMidiPlayNote> intRecPlayNotesOf(const QList<TMidiPlayNote> &notes, bool melodic)
{
    QList<TMidiPlayNote> played = notes;
    arrangeNotes(played, melodic, true, Music::HalfNote);
    return played;
}

QList<TMidiPlayNote> intRecWholeNotes(const QList<TPitch> &pitches)
{
    QList<TMidiPlayNote> notes;
    for (const TPitch &pitch : pitches)
        appendPitchNote(notes, pitch, Music::WholeNote, 0);
    return notes;
}

// The index of the first sounding note after index, -1 for none.
int intRecNextSounding(const QList<TMidiPlayNote> &notes, int index)
{
    for (int i = index + 1; i < notes.size(); ++i) {
        if (notes.at(i).isPitched())
            return i;
    }
    return -1;
}

// An index equal to the size of the list is allowed and finds the last sounding note.
int intRecPreviousSounding(const QList<TMidiPlayNote> &notes, int index)
{
    for (int i = index - 1; i >= 0; --i) {
        if (notes.at(i).isPitched())
            return i;
    }
    return -1;
}

// The generated note that takes a degree of the catalogue pair.
TMel_Note *intRecSoundingMelodyNote(TMel_Melody &melody, bool first, int skip)
{
    // Gathers the notes of all bars without the rests and counts from either end. With ten notes,
    // skip 1 gives index 1 from the front and 10 - 1 - 1 = 8 from the back. The pointers lead into
    // the melody itself, so a caller can change the note through them; too few notes give null.
    QList<TMel_Note *> notes;
    for (TMel_Bar *bar : melody.bars) {
        for (TMel_Note *note : *bar) {
            if (!note->rest)
                notes.append(note);
        }
    }
    const int index = first ? skip : notes.size() - 1 - skip;
    return index >= 0 && index < notes.size() ? notes.at(index) : nullptr;
}

// A missing measure or an index out of range is passed over silently. The result page relies on
// this when it passes count - 1 for a measure without events, or asks for a measure that isn't
// there.
void intRecHighlightEvent(TNotationScore *score, TNotationPart *part, int measureIndex, int eventIndex)
{
    TNotationMeasure *measure = part->measure(measureIndex);
    TNotationVoice *voice = measure ? measure->voice(0) : nullptr;
    if (!voice || eventIndex < 0 || eventIndex >= voice->eventCount())
        return;
    score->toggleHighlight(voice->event(eventIndex), true);
}

int intRecEventCountIn(TNotationPart *part, int measureIndex)
{
    TNotationMeasure *measure = part->measure(measureIndex);
    TNotationVoice *voice = measure ? measure->voice(0) : nullptr;
    return voice ? voice->eventCount() : 0;
}

} // namespace

TVIntRecDrill::TVIntRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

TVIntRecLevel *TVIntRecDrill::intRecLevel() const
{
    return qobject_cast<TVIntRecLevel *>(currentTopicLevel());
}

// Clears the question and the answer together, so that nothing left from an earlier marking can
// appear beside a new question.
void TVIntRecDrill::resetQuestion()
{
    controllersText.clear();
    octaveCount = 0;
    questionPlayMelodic = true;
    questionDirection = TDirectionClass::dirUp;
    questionInterval = I::intNone;
    questionKey = TKey::cMajor();
    questionContext = Alone;
    questionNotes.clear();
    questionNotesPlay.clear();
    questionNotesSeparate = false;
    questionNotesShow.clear();
    instructionText.clear();
    melodyMessage.clear();
    questionTimeSig = TTimeSigClass::ts44;
    answer.clear();
    answerInterval = I::intNone;
    answerNotes.clear();
    answerNotesSeparate = false;
    answerNotesPlay.clear();
    answerNotesShow.clear();
    showSolfege = false;
}

QString TVIntRecDrill::generateQuestion()
{
    TVIntRecLevel *level = intRecLevel();
    resetQuestion();
    if (!level)
        return tr("TVIntRecDrill::generateQuestion: No intervals to select from.");
    // Follows from the level as a whole and not from the interval drawn, so a simple interval also
    // gets two octaves if the level has a compound one.
    octaveCount = level->hasCompoundInterval() ? 2 : 1;

    TLevelIntervalItem entry;
    // A melody needs its notes one after the other, so the draw is limited to the ascending and
    // descending groups. The list of unused answers is required by the call and then dropped.
    if (level->melody) {
        QList<TIntervalNameClass::Type> unusedAnswers;
        entry = level->intervals.pickQuestion(TLevelIntervalGroup::Ascending,
                                              TLevelIntervalGroup::Descending, unusedAnswers, 1);
    } else {
        entry = level->intervals.randomEntry();
    }
    questionInterval = entry.interval;
    if (questionInterval == I::intNone)
        return tr("TVIntRecDrill::generateQuestion: No intervals to select from.");

    // A unison has no direction and as a chord would be a single note. Whatever group it was drawn
    // from, it is played as two successive notes and counted as upward.
    const bool unison = questionInterval == I::intUnison;
    questionPlayMelodic = unison || entry.group != TLevelIntervalGroup::Harmonic;
    questionDirection = entry.group == TLevelIntervalGroup::Descending && !unison
                            ? TDirectionClass::dirDown
                            : TDirectionClass::dirUp;

    // Has to precede the building of the question, since both builders test the resulting text
    // when they word the instruction.
    controllersText = controllers.resolve(schoolClass.data(), level->controllers, fixedLevel);
    controllers.inputEnabled = true;
    showSolfege = controllers.enabled[TLevelControllers::Solfege];

    if (level->melody)
        return buildMelodyQuestion(*level);
    buildAloneQuestion(*level);
    return QString();
}

void TVIntRecDrill::buildAloneQuestion(const TVIntRecLevel &level)
{
    questionContext = Alone;
    const bool upward = questionDirection == TDirectionClass::dirUp;
    // The span limits where a random start may lie: an octave upward can begin no higher than C5
    // if it is to end by C6.
    const int span = intervalSemitones(questionInterval);
    const bool sharps = randomBool();
    const TStartNoteRange &range = level.startNoteRange;
    // A random start leaves room for the whole interval inside C4..C6.
    const TPitch first = range.fixedStart && !range.startNote.isNone()
                             ? range.startNote
                             : randomPitchBetween(TStartNoteRange::defaultBottom().midiNumber(),
                                                  TStartNoteRange::defaultTop().midiNumber(),
                                                  span, upward, sharps);
    const TPitch second =
        pitchAtIntervalByTable(first, questionInterval, TDirectionClass::Type(questionDirection));
    questionNotes = intRecWholeNotes({first, second});
    // The lists for playing and showing are copies of this pair, so the respelling has to be
    // finished before they are made.
    if (!range.hasFixedStart())
        spellFromEasiestStart(questionNotes);
    questionNotesPlay = intRecPlayNotesOf(questionNotes, questionPlayMelodic);
    questionNotesSeparate = intRecShowsSeparately(questionInterval, !upward);
    questionNotesShow = intRecShowNotes(questionNotes, questionNotesSeparate);

    instructionText = tr("Identify the interval.");
    if (!controllersText.isEmpty() && controllers.disableOtherEntry)
        instructionText =
            tr("Identify the interval and play the second note on the %1.").arg(controllersText);

    // Read from the list and not from the local variable, because the respelling may have given
    // the first note another name. The syllables take this note as do.
    const TPitch shownFirst = questionNotes.at(firstSoundingNote(questionNotes)).pitch();
    options.syllables.setDo(shownFirst.noteName, shownFirst, upward, noteSpanOctaves(questionNotes),
                            octaveCount);
}

// Generates a melody, puts a suitable pair of scale degrees in place of two notes at the chosen
// end, and turns the whole into real notes. The pair is then moved into range if necessary and
// copied out as the question. An empty result means success; any other text says why no question
// could be made.
QString TVIntRecDrill::buildMelodyQuestion(const TVIntRecLevel &level)
{
    const bool start = level.chooseMelodyEnd() == TVIntRecLevel::MelodyStart;
    questionContext = start ? MelodyStart : MelodyEnd;

    TMel_Melody melody;
    const bool major = randomBool();
    melody.outputKey = major ? TKey::cMajor() : TKey::aMinor();
    const TTimeSigClass::Type timeSigs[] = {TTimeSigClass::ts34, TTimeSigClass::ts44,
                                            TTimeSigClass::ts68};
    // The argument has to equal the number of time signatures in the array.
    melody.timeSig = timeSigs[randomInt(3)];
    melody.clef = TClefTypeClass::ctTreble;
    melody.rhythmLevel = intRecMelodyRhythmLevel;
    melody.barCount = intRecMelodyBars;
    melody.anacrusis = false;
    melody.rests = false;
    melody.triplets = false;
    melody.maxInterval = I::intPer5;
    melody.noteSetNumber = intRecMelodyNoteSet;
    const QString error = melody.generate();
    if (!error.isEmpty())
        return error;

    const TTonalityClass::Type tonality =
        major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor;
    // The search uses the simple form of the interval; for a compound one the missing octave is
    // added further down.
    const TMel_Interval *pair =
        randomMelodicInterval(melodicIntervals(), simpleInterval(questionInterval),
                              questionDirection, start, tonality);
    if (!pair)
        return tr("Can't find an interval for a melody!  Interval %1.")
            .arg(intervalName(questionInterval));

    // The pair is found as const data, so the degrees are copied before accidental and octave are
    // adjusted.
    TMel_ScaDeg note1 = pair->note1;
    TMel_ScaDeg note2 = pair->note2;
    // The accidental depends on the scale, as with the raised seventh degree of harmonic minor.
    note1.accidental = TMel_ScaDeg::accidentalFor(tonality, note1.scaleDegree);
    note2.accidental = TMel_ScaDeg::accidentalFor(tonality, note2.scaleDegree);
    // Moving the first note an octave away from the second widens the interval by 12 semitones: a
    // major third upward, 4 semitones, becomes a tenth of 16. The second note keeps its place.
    if (isCompoundInterval(questionInterval) || questionInterval == I::intCompTritone)
        note1.octave += questionDirection == TDirectionClass::dirUp ? -1 : 1;
    // At the start the pair takes positions 0 and 1 from the front. At the end the first note is
    // the last but one and the second the last, so the pair stays in playing order.
    TMel_Note *first = intRecSoundingMelodyNote(melody, start, start ? 0 : 1);
    TMel_Note *second = intRecSoundingMelodyNote(melody, start, start ? 1 : 0);
    if (!first || !second)
        return tr("Can't find an interval for a melody!  Interval %1.")
            .arg(intervalName(questionInterval));
    // These pointers lead into the melody, so the assignment changes the tune itself. It has to
    // happen before noteList turns the melody into real notes.
    first->scaDeg = note1;
    second->scaDeg = note2;

    if (start) {
        melodyMessage = tr("Identify the interval between the FIRST two notes of the melody.");
        instructionText = tr("Identify the interval between the FIRST two notes of this melody.");
        if (!controllersText.isEmpty() && controllers.disableOtherEntry)
            instructionText = tr("Identify the interval between the FIRST two notes of this "
                                 "melody, play the second note of the interval on the %1.")
                                  .arg(controllersText);
    } else {
        melodyMessage = tr("Identify the interval between the LAST two notes of the melody.");
        instructionText = tr("Identify the interval between the LAST two notes of this melody.");
        if (!controllersText.isEmpty() && controllers.disableOtherEntry)
            instructionText = tr("Identify the interval between the LAST two notes of this "
                                 "melody, play the second note of the interval on the %1.")
                                  .arg(controllersText);
    }
    // Taken again from the degrees as they now stand, octaves included. Whatever isn't downward
    // counts as upward, equal notes among them.
    questionDirection = note1.direction(note2) == TMel_ScaDeg::Down ? TDirectionClass::dirDown
                                                                     : TDirectionClass::dirUp;
    questionTimeSig = melody.timeSig;
    questionKey = melody.outputKey;

    melody.noteList(questionNotesPlay);
    // Finds the pair again in the finished list. At the start, firstIndex and secondIndex are its
    // two notes. At the end, both hold the last sounding note, and noteOne is then the sounding
    // note before it: with sounding notes at 0 to 11, noteOne becomes 10 and noteTwo 11. A missing
    // note comes out as -1 and ends the question below.
    const int firstIndex = start ? firstSoundingNote(questionNotesPlay)
                                 : intRecPreviousSounding(questionNotesPlay, questionNotesPlay.size());
    const int secondIndex = start ? intRecNextSounding(questionNotesPlay, firstIndex)
                                  : intRecPreviousSounding(questionNotesPlay, questionNotesPlay.size());
    const int noteOne = start ? firstIndex : intRecPreviousSounding(questionNotesPlay, secondIndex);
    const int noteTwo = start ? secondIndex : firstIndex;
    if (noteOne < 0 || noteTwo < 0)
        return tr("Can't find an interval for a melody!  Interval %1.")
            .arg(intervalName(questionInterval));
    // The key change and the clef may carry the melody out of C4..C6; whole
    // octaves bring the interval back without changing it.
    const int low = qMin(questionNotesPlay.at(noteOne).pitch().midiNumber(),
                         questionNotesPlay.at(noteTwo).pitch().midiNumber());
    const int high = qMax(questionNotesPlay.at(noteOne).pitch().midiNumber(),
                          questionNotesPlay.at(noteTwo).pitch().midiNumber());
    const int top = TStartNoteRange::defaultTop().midiNumber();
    const int bottom = TStartNoteRange::defaultBottom().midiNumber();
    // Rounds up to whole octaves: 2 semitones above the top give (2 + 11) / 12 = 1 octave down, 13
    // give 24 / 12 = 2. The entire melody moves, but just the two notes of the interval are
    // measured, so other notes may still lie outside the range.
    if (high > top)
        shiftNotesByOctaves(questionNotesPlay, -((high - top + Music::SemitonesPerOctave - 1)
                                                 / Music::SemitonesPerOctave));
    else if (low < bottom)
        shiftNotesByOctaves(questionNotesPlay, (bottom - low + Music::SemitonesPerOctave - 1)
                                                   / Music::SemitonesPerOctave);
    // Both copies are made after the shift, so that what is heard, shown and marked has the same
    // pitches.
    questionNotesShow = questionNotesPlay;
    questionNotes = {questionNotesPlay.at(noteOne), questionNotesPlay.at(noteTwo)};

    const TPitch reference = questionNotes.first().pitch();
    // In a melody the syllables follow its key, whereas an interval standing alone takes its first
    // note as do.
    options.syllables.setKey(questionKey, reference, questionDirection != TDirectionClass::dirDown,
                             noteSpanOctaves(questionNotes), octaveCount, TScaDeg(1, 0));
    return QString();
}

// Accepts an answer given as a named interval or as a played note; the name is looked at first,
// and the note counts if no name was chosen. An empty result means correct. For a wrong answer the
// lists for the result page are built before the message is returned.
QString TVIntRecDrill::isAnswerCorrect()
{
    if (questionNotes.size() < 2)
        return tr("Answer not fully entered.");
    const TPitch first = questionNotes.first().pitch();
    answerInterval = I::Type(answer.choice);
    answerNotes = answer.notes;
    if (answerInterval != I::intNone) {
        if (answerInterval == questionInterval) {
            // The result page hides the answer score after a correct answer, so there is nothing
            // to prepare for it.
            answerNotesPlay.clear();
            answerNotesShow.clear();
            return QString();
        }
        // A named interval says nothing about direction, so the wrong choice is drawn from the
        // question's first note in the question's own direction.
        const bool below = questionDirection == TDirectionClass::dirDown;
        buildAnswerNotes(
            pitchAtIntervalByTable(first, answerInterval, TDirectionClass::Type(questionDirection)), below);
        return tr("The interval was %1.  You selected %2.")
            .arg(intervalName(questionInterval), intervalName(answerInterval));
    }
    if (answerNotes.isEmpty())
        return tr("Answer not fully entered.");
    // The first note of the interval is given, so the first note entered is taken as its second;
    // further notes are not looked at.
    const int played = answerNotes.first().pitch().midiNumber();
    // The comparison is by MIDI number, so the spelling of the entered note doesn't matter. The
    // interval is filled in because it wasn't chosen by name.
    if (played == questionNotes.at(1).pitch().midiNumber()) {
        answerInterval = questionInterval;
        return QString();
    }
    answerInterval = intervalFromSemitones(played - first.midiNumber());
    const bool below = played < first.midiNumber();
    buildAnswerNotes(pitchAtIntervalByTable(first, answerInterval,
                                     below ? TDirectionClass::dirDown : TDirectionClass::dirUp),
                     below);
    // The right pitch has already returned above. A fifth up from C4 answered with F3, which lies
    // 7 semitones below instead of above, ends here.
    if (answerInterval == questionInterval)
        return tr("You entered the correct interval %1, but in the wrong direction.")
            .arg(intervalName(questionInterval));
    return tr("The interval was %1.  You entered %2.")
        .arg(intervalName(questionInterval), intervalName(answerInterval));
}

// Reads answerInterval to decide on the display, so that has to be set before the call. The answer
// starts on the question's first note and is played in the same manner, which makes the two easy
// to compare by ear.
void TVIntRecDrill::buildAnswerNotes(const TPitch &second, bool below)
{
    answerNotes = intRecWholeNotes({questionNotes.first().pitch(), second});
    answerNotesPlay = intRecPlayNotesOf(answerNotes, questionPlayMelodic);
    answerNotesSeparate = intRecShowsSeparately(answerInterval, below);
    answerNotesShow = intRecShowNotes(answerNotes, answerNotesSeparate);
}

void TVIntRecDrill::fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes,
                                    bool separate, bool melodyLayout) const
{
    score->reset();
    // A melody gets its own time signature, drawn in the score; a lone pair is centred without
    // one.
    score->justified =
        melodyLayout ? TNotationJustification::Single : TNotationJustification::SingleMiddle;
    score->defaultTimeSignature = melodyLayout ? questionTimeSig : TTimeSigClass::ts44;
    score->timeSigDraw = melodyLayout;
    score->playPositionScale = separate ? intRecSeparatePlayPositionScale : 1;
    TNotationPart *part = score->addPart(-1);
    // The clef is chosen from the question's notes even when the answer is being drawn, so both
    // scores appear in the same clef.
    part->setClefType(chooseClefForNotes(questionNotesPlay, true, false, false, true));
    part->setVoiceFromMusicEvents(notes, score, 0, 0, true);
    if (showSolfege)
        part->solfege = options.syllables;
}

QWidget *TVIntRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    const bool melodyContext = questionContext != Alone;
    TNotation *top = page->scoreTwoTop();
    fillResultScore(top, questionNotesShow, questionNotesSeparate, melodyContext);
    expandResultForm = melodyContext;
    if (melodyContext && top->part(0)) {
        TNotationPart *part = top->part(0);
        top->highlightColour = Qt::red;
        const int measures = part->measureCount();
        if (questionContext == MelodyStart) {
            // Marks the first two events of the melody. If the first measure holds a single event,
            // the second one is the first event of the next measure. Counting events in place of
            // notes relies on the melody being generated without rests.
            intRecHighlightEvent(top, part, 0, 0);
            if (intRecEventCountIn(part, 0) > 1)
                intRecHighlightEvent(top, part, 0, 1);
            else
                intRecHighlightEvent(top, part, 1, 0);
        } else if (measures > 0) {
            // The same from the other end: a last measure with a single event is completed by the
            // last event of the measure before it.
            const int last = measures - 1;
            const int count = intRecEventCountIn(part, last);
            intRecHighlightEvent(top, part, last, count - 1);
            if (count > 1)
                intRecHighlightEvent(top, part, last, count - 2);
            else if (last > 0)
                intRecHighlightEvent(top, part, last - 1, intRecEventCountIn(part, last - 1) - 1);
        }
    }
    // Comes after the highlighting, so that the layout is made from the finished score.
    top->relayout();

    page->setQuestionNotation(top, -1);

    const QString correctCaption = tr("Correct answer - %1").arg(intervalName(questionInterval));
    if (answerCorrect) {
        page->setScoreTwoCaptions(correctCaption, QString());
        page->setScoreTwoBottomVisible(false);
    } else {
        TNotation *bottom = page->scoreTwoBottom();
        // The answer is a bare pair even if the question was a melody, hence the plain layout.
        fillResultScore(bottom, answerNotesShow, answerNotesSeparate, false);
        page->setScoreTwoCaptions(correctCaption,
                                  tr("Your answer - %1").arg(intervalName(answerInterval)));
        page->setScoreTwoBottomVisible(true);
        page->setUserAnswerNotation(bottom, -1);
        bottom->relayout();
    }
    // The page is given addresses, so both lists have to be members that live on after this call.
    // After a correct choice by name the answer's list is empty.
    page->setPlayEventLists(&answerNotesPlay, &questionNotesPlay, nullptr);
    return page;
}
