/*
 * Builds a chord-comparison question from two catalogue chords, marks the reply and lays out the
 * result. Generation takes a question type and a first chord from the level, copies or mutates
 * that chord into the second, transposes both together and writes them to one MIDI file. Marking,
 * the result page and the assessor data all read the members left by that run, so a question has
 * to be generated first. The note lists stay plain during generation, because playback arranges
 * copies; marking and the result page change them in place.
 */
#include "topics/chords/vchocomdrill.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/topics/drillquestion.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/direction.h"
#include "theory/interval.h"
#include "theory/keysignature.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesig.h"
#include "topics/chords/vchocomassessor.h"
#include "topics/chords/vchocomlevel.h"

namespace {

// Catalogue chords the changed chord's name depends on.
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;

// Edit options of the written question's staff: bars of the right length
// and chords built on their lowest notes.
constexpr int writtenEditOptions = TNotationScore::eoCheckBarLength
    | TNotationScore::eoChordBaseNotes;

// Parses the chord's own music string afresh on each call, so the caller gets a list it may
// transpose or invert without touching the catalogue entry.
QList<TMidiPlayNote> chordNotes(const TChord &chord)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, chord.NOTES_MP, false);
    return notes;
}

// The notes as a whole-note block chord in voice 0 of the measure.
void fillChordMeasure(TNotationMeasure &measure, const QList<TMidiPlayNote> &notes)
{
    // The conversion yields a new list, so the caller's notes keep their rhythm. The range below
    // runs from 0 to size - 1: three notes give 0 to 2, and an empty list, as from a student who
    // wrote nothing, gives a last index of -1.
    const QList<TMidiPlayNote> chord = asBlockChord(notes);
    measure.setVoiceFromMusicEvents(chord, 0, int(chord.size()) - 1, 0,
                                    int(TNotationStemDirection::Either));
}

} // namespace

// Numbers are catalogue chord numbers. Each row needs at least one entry in both lists, since
// mutateChord takes the first one unconditionally, and it picks between the first two when there
// are more. The targets are listed without their inversion: the row for 16 names 26 or 4 and has
// the new chord inverted once afterwards.
const QVector<TVChoComDrill::Mutation> &TVChoComDrill::mutationTable()
{
    // One change alters the third or the fifth (the seventh chord's third),
    // two changes both; an inverted triad's changed chord is inverted alike.
    static const QVector<Mutation> table{
        {4, {17}, {26}, 0},       // augmented
        {7, {26}, {17}, 0},       // diminished
        {11, {14}, {28}, 0},      // dominant seventh
        {16, {26, 4}, {7}, 1},    // major, first inversion
        {17, {26, 4}, {7}, 0},    // major
        {18, {26, 4}, {7}, 2},    // major, second inversion
        {23, {17, 7}, {4}, 1},    // minor, first inversion
        {26, {17, 7}, {4}, 0},    // minor
        {27, {17, 7}, {4}, 2},    // minor, second inversion
    };
    return table;
}

// The pointer leads into the static table, so it stays valid after the call and must not be
// deleted.
const TVChoComDrill::Mutation *TVChoComDrill::findMutation(int firstChord)
{
    for (const Mutation &mutation : mutationTable()) {
        if (mutation.firstChord == firstChord)
            return &mutation;
    }
    return nullptr;
}

TVChoComDrill::TVChoComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVChoComLevel *TVChoComDrill::choComLevel() const
{
    // The cast also gives null when the current level is of another class, so callers have to test
    // the result.
    return qobject_cast<TVChoComLevel *>(currentTopicLevel());
}

// Runs from the constructor and at the start of each generation, so a generation that stops early
// leaves no chords or events of the previous question behind.
void TVChoComDrill::resetQuestion()
{
    melodic = true;
    noteDuration = harmonicDuration;
    questionType = TVChoComLevel::SameOrDifferent;
    firstChord = nullptr;
    secondChord = nullptr;
    firstNotes.clear();
    secondNotes.clear();
    secondChordName.clear();
    chordsDiffer = 0;
    answer = TChoiceComparisonAnswer();
    questionSmf.clearEvents();
    questionText.clear();
}

// Returns an empty string on success and otherwise the text of the failure. The steps build on
// each other: the first chord must be known before it can be mutated, and both chords must be
// final before they are transposed and written to the MIDI file.
QString TVChoComDrill::generateQuestion()
{
    TVChoComLevel *level = choComLevel();
    resetQuestion();
    if (!level)
        return tr("TVChoComDrill.generateQuestion: Unable to choose question type");
    // Picks one of the question types switched on in the level; a negative result means there was
    // none to pick, and generation ends there.
    questionType = randomSetFlag(level->questionTypes, TVChoComLevel::QuestionTypeCount);
    if (questionType < 0)
        return tr("TVChoComDrill.generateQuestion: Unable to choose question type");
    const int chordType = randomSetFlag(level->chordTypes, TVChoComLevel::ChordTypeCount);
    if (chordType < 0)
        return tr("TVChoComDrill.generateQuestion: Unable to choose chord type");

    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    const int firstNumber = TVChoComLevel::chordNumber(chordType);
    firstChord = catalogue.findChord(firstNumber);
    if (!firstChord)
        return tr("TVChoComDrill.generateQuestion: Unable to find original chord number %1")
            .arg(firstNumber);
    firstNotes = chordNotes(*firstChord);
    // This copy already is the second chord of a question with equal chords; mutateChord
    // overwrites it when the chords are to differ.
    secondNotes = firstNotes;

    // An even draw decides between same and different. chordsDiffer becomes 0 or 1, the same
    // numbers as the choices Same and Different, so marking can compare them directly.
    if (randomBool()) {
        chordsDiffer = 0;
        secondChord = firstChord;
        secondChordName = firstChord->displayName(TChord::ClassicalName);
    } else {
        chordsDiffer = 1;
        const QString error = mutateChord(catalogue, level->numMutations);
        if (!error.isEmpty())
            return error;
    }
    // Comes after the mutation because both chords have to move by the same interval. Transposing
    // only the first one earlier would set the second, read fresh from the catalogue, at another
    // pitch.
    transposeChords();

    melodic = level->chooseMelodic();
    noteDuration = melodic ? melodicDuration : harmonicDuration;

    if (questionType == TVChoComLevel::EnterChord) {
        questionText = tr("Enter the second chord on the staff");
        instructions2 = tr("Listen to the chords and enter the second chord onto the staff.");
    } else {
        questionText = tr("Are the chords the same?");
        instructions2 = tr("Select whether the two chords played are the same or different.");
    }

    // The markers before each chord and at the end let the form light the
    // indicator of the chord that sounds.
    QList<TMidiPlayNote> played;
    appendCallback(played);
    // A copy is arranged for playing, since arrangeNotes changes its list and the plain notes are
    // still needed for the staff and the marking.
    QList<TMidiPlayNote> first = firstNotes;
    arrangeNotes(first, melodic, true, noteDuration);
    appendNotes(played, first);
    appendRest(played, Music::QuarterNote, 0);
    appendCallback(played);
    QList<TMidiPlayNote> second = secondNotes;
    arrangeNotes(second, melodic, true, noteDuration);
    appendNotes(played, second);
    appendCallback(played);

    // At 90 crotchets a minute a crotchet lasts about 0.67 seconds, so the rest between the chords
    // takes that long and a whole-note block chord about 2.67 seconds.
    questionSmf.setTempo(questionTempo);
    questionSmf.setTimeSig(TTimeSigClass::ts44);
    questionSmf.setNotes(played, 0);
    return QString();
}

// Needs firstChord to be set. It replaces secondChord, its name and its notes but leaves
// chordsDiffer to the caller. The notes come untransposed from the catalogue, so transposeChords
// has to follow.
QString TVChoComDrill::mutateChord(const TChordList &catalogue, int numMutations)
{
    const int firstNumber = firstChord->CHORD_NUM;
    const Mutation *mutation = findMutation(firstNumber);
    if (!mutation)
        return tr("TVChoComDrill.generateQuestion: Unhandled mutation for chord number %1")
            .arg(firstNumber);
    // Any value other than twoMutations counts as one change. For chord 17, one change offers 26
    // or 4, while two changes leave only 7.
    const QVector<int> &candidates =
        numMutations == TVChoComLevel::twoMutations ? mutation->twoChanges : mutation->oneChange;
    int newNumber = candidates.first();
    if (candidates.size() > 1)
        newNumber = candidates.at(randomBool() ? 0 : 1);

    secondChord = catalogue.findChord(newNumber);
    if (!secondChord)
        return tr("TVChoComDrill.generateQuestion: Unable to find modified chord number %1")
            .arg(newNumber);
    // The short names serve first chords other than the plain major and minor triads. From 16 to
    // 26 the name starts as "Minor", and the inversion is added below; from 17 to 26 the
    // catalogue's own name is used.
    if (newNumber == minorTriad && firstNumber != majorTriad)
        secondChordName = tr("Minor");
    else if (newNumber == majorTriad && firstNumber != minorTriad)
        secondChordName = tr("Major");
    else
        secondChordName = secondChord->displayName(TChord::ClassicalName);

    // The table names the target without its inversion, so its notes are inverted here as often as
    // the row says. Chord 18 turned into 7 is inverted twice, which puts both chords in second
    // inversion; without this the position of the notes would give the change away.
    secondNotes = chordNotes(*secondChord);
    for (int i = 0; i < mutation->inversions; ++i)
        invertBlockChord(secondNotes);
    if (mutation->inversions == 1)
        secondChordName = tr("%1 (1st inversion)").arg(secondChordName);
    else if (mutation->inversions == 2)
        secondChordName = tr("%1 (2nd inversion)").arg(secondChordName);
    return QString();
}

// Draws intervals without replacement, so the loop ends after at most one try for each semitone
// count from 0 up to an octave, exclusive. Both chords are tested before either is moved; a failed
// try therefore leaves them untouched and still in step.
void TVChoComDrill::transposeChords()
{
    QList<TIntervalNameClass::Type> candidates;
    for (int semitones = 0; semitones < Music::SemitonesPerOctave; ++semitones)
        candidates << intervalFromSemitones(semitones);
    while (!candidates.isEmpty()) {
        const TIntervalNameClass::Type interval = candidates.takeAt(randomInt(candidates.size()));
        if (canTransposeWithoutDoubleAccidentals(firstNotes, interval, TDirectionClass::dirUp)
            && canTransposeWithoutDoubleAccidentals(secondNotes, interval,
                                                    TDirectionClass::dirUp)) {
            transposeNotesByInterval(firstNotes, interval, TDirectionClass::dirUp);
            transposeNotesByInterval(secondNotes, interval, TDirectionClass::dirUp);
            return;
        }
    }
}

QString TVChoComDrill::answerText()
{
    if (questionType == TVChoComLevel::EnterChord)
        return notesToPitchText(secondNotes);
    return chordsDiffer == 1 ? tr("Different") : tr("Same");
}

// An empty string means correct, anything else is the message for the student. The answer's notes
// are copied first, so the result page can show them whatever the verdict.
QString TVChoComDrill::isAnswerCorrect()
{
    userNotes = answer.notes;
    if (answer.choice < 0)
        return tr("Answer not selected.");
    if (questionType == TVChoComLevel::EnterChord) {
        // The count is checked first to give a missing or extra note its own message; an empty
        // staff ends here too.
        if (userNotes.size() != secondNotes.size())
            return tr("You entered the wrong number of notes.");
        // Both lists get the same duration, so only what was written counts and not its note
        // length. This changes secondNotes itself; createResultWidget arranges it again for
        // playing.
        setNoteDurations(userNotes, harmonicDuration);
        setNoteDurations(secondNotes, harmonicDuration);
        return sameNotes(userNotes, secondNotes, true) ? QString() : tr("Incorrect.");
    }
    if (answer.choice == chordsDiffer)
        return QString();
    return chordsDiffer == 1 ? tr("The chords were DIFFERENT.  You chose SAME.")
                             : tr("The chords were the SAME.  You chose DIFFERENT.");
}

// Fills the staves before arranging the lists for playback, because arranging works in place on
// the drill's own members. It relies on userNotes, which isAnswerCorrect sets.
QWidget *TVChoComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    top->justified = TNotationJustification::SingleMiddle;
    bottom->justified = TNotationJustification::SingleMiddle;
    page->setScoreTwoIconsVisible(false);
    const QString firstName =
        firstChord ? firstChord->displayName(TChord::ClassicalName) : QString();

    if (questionType == TVChoComLevel::EnterChord) {
        page->setScoreTwoCaptions(chordsDiffer == 1
                                      ? tr("Played chords - %1 & %2").arg(firstName,
                                                                          secondChordName)
                                      : tr("Played chords - %1").arg(firstName),
                                  tr("Your answer"));
        // The top staff holds the first chord in bar 0 and the right second chord in bar 1, and
        // the student's chord stands alone below. The bar numbers given to the page further down
        // must match this order.
        TNotationPart *chords = top->addPart(-1);
        fillChordMeasure(*chords->insertMeasure(-1), firstNotes);
        fillChordMeasure(*chords->insertMeasure(-1), secondNotes);
        fillChordMeasure(*bottom->addPart(-1)->insertMeasure(-1), userNotes);
        for (QList<TMidiPlayNote> *notes : {&userNotes, &firstNotes, &secondNotes})
            arrangeNotes(*notes, melodic, true, noteDuration);
        // The page receives pointers to members of the drill, not to local lists that would end
        // with this call.
        page->setPlayEventLists(&userNotes, &firstNotes, &secondNotes);
        page->setQuestionNotationBar(top, 0);
        page->setCorrectAnswerNotationBar(top, 1);
        page->setUserAnswerNotationBar(bottom, 0);
        top->relayout();
        bottom->relayout();
        return page;
    }

    expandResultForm = false;
    // The chords are drawn as blocks even when they were played broken. Only after the scores are
    // filled are the lists put back into the question's rhythm for the play buttons.
    makeBlockChord(firstNotes);
    makeBlockChord(secondNotes);
    page->fillTwoScores(firstNotes, secondNotes, TKeySignature(), TClefTypeClass::ctNone,
                        TTimeSigClass::ts44);
    page->setScoreTwoCaptions(tr("First Chord - %1").arg(firstName),
                              tr("Second Chord - %1").arg(secondChordName));
    arrangeNotes(firstNotes, melodic, true, noteDuration);
    arrangeNotes(secondNotes, melodic, true, noteDuration);
    page->setPlayEventLists(nullptr, &firstNotes, &secondNotes);
    page->setQuestionNotation(top, -1);
    page->setCorrectAnswerNotation(bottom, -1);
    return page;
}

// Hands out copies of the MIDI file, so a later generation that clears questionSmf does not empty
// a question already given out. An assessor that is null or of another class is skipped, and the
// question is still filled.
bool TVChoComDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.instructions = questionText;
    question.instructions2 = instructions2;
    question.submitEnabled = true;
    question.replayEnabled = true;
    question.indicator1Label = tr("First chord");
    question.indicator2Label = tr("Second chord");
    question.indicatorsEnabled = false;
    question.playSMF = QSharedPointer<TSMF>::create(false);
    questionSmf.copyTo(*question.playSMF);

    const bool written = questionType == TVChoComLevel::EnterChord;
    auto *choCom = qobject_cast<TVChoComAssessor *>(assessor);
    if (choCom) {
        choCom->questionType = questionType;
        choCom->originalChordName =
            firstChord ? firstChord->displayName(TChord::ClassicalName) : QString();
        // The empty name tells the assessor of a written question that the chords were equal; a
        // same-or-different question gets the name in both cases.
        choCom->modifiedChordName = written && chordsDiffer == 0 ? QString() : secondChordName;
        choCom->questionDuration = noteDuration;
        choCom->questionMelodic = melodic;
        choCom->questionSMF.reset();
        if (written) {
            choCom->questionSMF = QSharedPointer<TSMF>::create(false);
            questionSmf.copyTo(*choCom->questionSMF);
        }
    }

    if (written) {
        question.clearLabel = tr("Clear My Answer");
        question.playAnswerLabel = tr("Play My Answer");
        auto staff = QSharedPointer<TNotationScore>::create(nullptr);
        staff->barRestsDraw = false;
        staff->timeSigDraw = false;
        staff->editOptions = writtenEditOptions;
        staff->justified = TNotationJustification::SingleMiddle;
        staff->setMouseMode(TNotationMouseMode::EditingChords, true);
        staff->clearSelection();
        staff->insertBar(-1);
        staff->insertBar(-1);
        TNotationPart *part = staff->addPart(-1);
        part->editable = true;
        TNotationMeasure *first = part->insertMeasure(-1);
        fillChordMeasure(*first, firstNotes);
        // The part is editable as a whole, so the given first chord is locked separately. The
        // count is tested because a voice without events has no event 0 to lock.
        if (TNotationVoice *voice = first->voice(0); voice->eventCount() > 0)
            voice->event(0)->editable = false;
        staff->relayout();
        question.notation = staff;
        if (choCom) {
            auto correct = QSharedPointer<TNotationScore>::create(nullptr);
            // The right answer is copied from the finished staff and gets the second chord only in
            // the copy. Writing it into the staff itself would show the student the solution.
            correct->assign(*staff, true, false, true);
            fillChordMeasure(*correct->part(0)->measure(1), secondNotes);
            choCom->notation = correct;
        }
        return true;
    }

    auto choices = QSharedPointer<Choices>::create();
    choices->fixed = 1;
    // The order matters: position 0 is Same and position 1 is Different, which lets chordsDiffer
    // serve unchanged as the index of the right choice.
    choices->list << tr("Same") << tr("Different");
    question.choices = choices;
    if (choCom) {
        choCom->choices = choices;
        choCom->choice = chordsDiffer;
        auto chords = QSharedPointer<TNotationScore>::create(nullptr);
        chords->timeSigDraw = false;
        chords->justified = TNotationJustification::SingleMiddle;
        chords->setMouseMode(TNotationMouseMode::EditingNotes, true);
        chords->insertBar(-1);
        // Each chord gets a part of its own, first chord in part 0 and second in part 1, so that
        // the assessor can leave one out and show the other alone.
        fillChordMeasure(*chords->addPart(-1)->insertMeasure(-1), firstNotes);
        fillChordMeasure(*chords->addPart(-1)->insertMeasure(-1), secondNotes);
        chords->relayout();
        choCom->notation = chords;
    }
    return true;
}
