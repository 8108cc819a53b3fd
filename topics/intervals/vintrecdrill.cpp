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
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/startnoterange.h"
#include "topics/intervals/vintreclevel.h"

#include <QLabel>

namespace {

using I = TIntervalNameClass;

constexpr int wholeNote = 1;
constexpr int halfNote = 2;
// Intervals of a third or less, going down, are shown one note after the
// other: as a chord their noteheads would sit side by side.
constexpr int separateStepsMax = 2;
// The melody of a melody question.
constexpr int melodyRhythmLevel = 3;
constexpr int melodyBars = 4;
constexpr int melodyNoteSet = 36;
// The play-position factor of two notes shown one after the other.
constexpr int separatePlayPositionScale = 2;

bool showsSeparately(TIntervalNameClass::Type interval, bool down)
{
    return down && intervalSteps(interval) <= separateStepsMax;
}

QList<TMidiPlayNote> showNotes(const QList<TMidiPlayNote> &notes, bool separate)
{
    QList<TMidiPlayNote> shown = notes;
    if (!separate)
        arrangeNotes(shown, false, true, wholeNote);
    return shown;
}

QList<TMidiPlayNote> playNotesOf(const QList<TMidiPlayNote> &notes, bool melodic)
{
    QList<TMidiPlayNote> played = notes;
    arrangeNotes(played, melodic, true, halfNote);
    return played;
}

QList<TMidiPlayNote> wholeNotes(const QList<TPitch> &pitches)
{
    QList<TMidiPlayNote> notes;
    for (const TPitch &pitch : pitches)
        appendPitchNote(notes, pitch, wholeNote, 0);
    return notes;
}

// The index of the first sounding note after index, -1 for none.
int nextSounding(const QList<TMidiPlayNote> &notes, int index)
{
    for (int i = index + 1; i < notes.size(); ++i) {
        if (notes.at(i).isPitched())
            return i;
    }
    return -1;
}

int previousSounding(const QList<TMidiPlayNote> &notes, int index)
{
    for (int i = index - 1; i >= 0; --i) {
        if (notes.at(i).isPitched())
            return i;
    }
    return -1;
}

// The generated note that takes a degree of the catalogue pair.
TMel_Note *soundingMelodyNote(TMel_Melody &melody, bool first, int skip)
{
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

void highlightEvent(TNotationScore *score, TNotationPart *part, int measureIndex, int eventIndex)
{
    TNotationMeasure *measure = part->measure(measureIndex);
    TNotationVoice *voice = measure ? measure->voice(0) : nullptr;
    if (!voice || eventIndex < 0 || eventIndex >= voice->eventCount())
        return;
    score->toggleHighlight(voice->event(eventIndex), true);
}

int eventCountIn(TNotationPart *part, int measureIndex)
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
    octaveCount = level->hasCompoundInterval() ? 2 : 1;

    TLevelIntervalItem entry;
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

    const bool unison = questionInterval == I::intUnison;
    questionPlayMelodic = unison || entry.group != TLevelIntervalGroup::Harmonic;
    questionDirection = entry.group == TLevelIntervalGroup::Descending && !unison
                            ? TDirectionClass::dirDown
                            : TDirectionClass::dirUp;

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
        pitchAtInterval(first, questionInterval, TDirectionClass::Type(questionDirection));
    questionNotes = wholeNotes({first, second});
    questionNotesPlay = playNotesOf(questionNotes, questionPlayMelodic);
    questionNotesSeparate = showsSeparately(questionInterval, !upward);
    questionNotesShow = showNotes(questionNotes, questionNotesSeparate);

    instructionText = tr("Identify the interval.");
    if (!controllersText.isEmpty() && controllers.disableOtherEntry)
        instructionText =
            tr("Identify the interval and play the second note on the %1.").arg(controllersText);

    options.syllables.setDo(first.noteName, first, upward, noteSpanOctaves(questionNotes),
                            octaveCount);
}

QString TVIntRecDrill::buildMelodyQuestion(const TVIntRecLevel &level)
{
    const bool start = level.chooseMelodyEnd() == TVIntRecLevel::MelodyStart;
    questionContext = start ? MelodyStart : MelodyEnd;

    TMel_Melody melody;
    const bool major = randomBool();
    melody.outputKey = major ? TKey::cMajor() : TKey::aMinor();
    const TTimeSigClass::Type timeSigs[] = {TTimeSigClass::ts34, TTimeSigClass::ts44,
                                            TTimeSigClass::ts68};
    melody.timeSig = timeSigs[randomInt(3)];
    melody.clef = TClefTypeClass::ctTreble;
    melody.rhythmLevel = melodyRhythmLevel;
    melody.barCount = melodyBars;
    melody.anacrusis = false;
    melody.rests = false;
    melody.triplets = false;
    melody.maxInterval = I::intPer5;
    melody.noteSetNumber = melodyNoteSet;
    const QString error = melody.generate();
    if (!error.isEmpty())
        return error;

    const TTonalityClass::Type tonality =
        major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor;
    const TMel_Interval *pair =
        randomMelodicInterval(melodicIntervals(), simpleInterval(questionInterval),
                              questionDirection, start, tonality);
    if (!pair)
        return tr("Can't find an interval for a melody!  Interval %1.")
            .arg(intervalName(questionInterval));

    TMel_ScaDeg note1 = pair->note1;
    TMel_ScaDeg note2 = pair->note2;
    note1.accidental = TMel_ScaDeg::accidentalFor(tonality, note1.scaleDegree);
    note2.accidental = TMel_ScaDeg::accidentalFor(tonality, note2.scaleDegree);
    if (isCompoundInterval(questionInterval) || questionInterval == I::intCompTritone)
        note1.octave += questionDirection == TDirectionClass::dirUp ? -1 : 1;
    TMel_Note *first = soundingMelodyNote(melody, start, start ? 0 : 1);
    TMel_Note *second = soundingMelodyNote(melody, start, start ? 1 : 0);
    if (!first || !second)
        return tr("Can't find an interval for a melody!  Interval %1.")
            .arg(intervalName(questionInterval));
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
    questionDirection = note1.direction(note2) == TMel_ScaDeg::Down ? TDirectionClass::dirDown
                                                                     : TDirectionClass::dirUp;
    questionTimeSig = melody.timeSig;
    questionKey = melody.outputKey;

    melody.noteList(questionNotesPlay);
    questionNotesShow = questionNotesPlay;
    const int firstIndex = start ? firstPitchedIndex(questionNotesPlay)
                                 : previousSounding(questionNotesPlay, questionNotesPlay.size());
    const int secondIndex = start ? nextSounding(questionNotesPlay, firstIndex)
                                  : previousSounding(questionNotesPlay, questionNotesPlay.size());
    const int noteOne = start ? firstIndex : previousSounding(questionNotesPlay, secondIndex);
    const int noteTwo = start ? secondIndex : firstIndex;
    if (noteOne < 0 || noteTwo < 0)
        return tr("Can't find an interval for a melody!  Interval %1.")
            .arg(intervalName(questionInterval));
    questionNotes = {questionNotesPlay.at(noteOne), questionNotesPlay.at(noteTwo)};

    const TPitch reference = questionNotes.first().pitch();
    options.syllables.setKey(questionKey, reference, questionDirection != TDirectionClass::dirDown,
                             noteSpanOctaves(questionNotes), octaveCount, TScaDeg(1, 0));
    return QString();
}

QString TVIntRecDrill::isAnswerCorrect()
{
    if (questionNotes.size() < 2)
        return tr("Answer not fully entered.");
    const TPitch first = questionNotes.first().pitch();
    if (answerInterval != I::intNone) {
        if (answerInterval == questionInterval) {
            answerNotesPlay.clear();
            answerNotesShow.clear();
            return QString();
        }
        const bool below = questionDirection == TDirectionClass::dirDown;
        buildAnswerNotes(
            pitchAtInterval(first, answerInterval, TDirectionClass::Type(questionDirection)), below);
        return tr("The interval was %1.  You selected %2.")
            .arg(intervalName(questionInterval), intervalName(answerInterval));
    }
    if (answerNotes.isEmpty())
        return tr("Answer not fully entered.");
    const int played = answerNotes.first().pitch().midiNumber();
    if (played == questionNotes.at(1).pitch().midiNumber()) {
        answerInterval = questionInterval;
        return QString();
    }
    answerInterval = intervalFromSemitones(played - first.midiNumber());
    const bool below = played < first.midiNumber();
    buildAnswerNotes(pitchAtInterval(first, answerInterval,
                                     below ? TDirectionClass::dirDown : TDirectionClass::dirUp),
                     below);
    if (answerInterval == questionInterval)
        return tr("You entered the correct interval %1, but in the wrong direction.")
            .arg(intervalName(questionInterval));
    return tr("The interval was %1.  You entered %2.")
        .arg(intervalName(questionInterval), intervalName(answerInterval));
}

void TVIntRecDrill::buildAnswerNotes(const TPitch &second, bool below)
{
    answerNotes = wholeNotes({questionNotes.first().pitch(), second});
    answerNotesPlay = playNotesOf(answerNotes, questionPlayMelodic);
    answerNotesSeparate = showsSeparately(answerInterval, below);
    answerNotesShow = showNotes(answerNotes, answerNotesSeparate);
}

void TVIntRecDrill::fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes,
                                    bool separate, bool melodyLayout) const
{
    score->reset();
    score->justified =
        melodyLayout ? TNotationJustification::Single : TNotationJustification::SingleMiddle;
    score->defaultTimeSignature = melodyLayout ? questionTimeSig : TTimeSigClass::ts44;
    score->timeSigDraw = melodyLayout;
    score->playPositionScale = separate ? separatePlayPositionScale : 1;
    TNotationPart *part = score->addPart(-1);
    part->setClefType(chooseClefForNotes(questionNotesPlay, true, false, false, true));
    part->setVoiceFromMusicEvents(notes, score, 0, 0, true);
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
            highlightEvent(top, part, 0, 0);
            if (eventCountIn(part, 0) > 1)
                highlightEvent(top, part, 0, 1);
            else
                highlightEvent(top, part, 1, 0);
        } else if (measures > 0) {
            const int last = measures - 1;
            const int count = eventCountIn(part, last);
            highlightEvent(top, part, last, count - 1);
            if (count > 1)
                highlightEvent(top, part, last, count - 2);
            else if (last > 0)
                highlightEvent(top, part, last - 1, eventCountIn(part, last - 1) - 1);
        }
    }
    top->relayout();

    TNotation *bottom = page->scoreTwoBottom();
    auto *topCaption = page->findChild<QLabel *>(QStringLiteral("scoreTwoTopCaption"));
    auto *bottomCaption = page->findChild<QLabel *>(QStringLiteral("scoreTwoBottomCaption"));
    topCaption->setText(tr("Correct answer - %1").arg(intervalName(questionInterval)));
    if (answerCorrect) {
        bottomCaption->clear();
        bottomCaption->hide();
        bottom->hide();
    } else {
        fillResultScore(bottom, answerNotesShow, answerNotesSeparate, false);
        bottomCaption->setText(tr("Your answer - %1").arg(intervalName(answerInterval)));
        bottomCaption->show();
        bottom->show();
        bottom->relayout();
    }
    return page;
}
