/*
 * Generates a two-line progression, asks for one of its lines to be sung and compares the notes.
 * generateQuestion resets the state, draws the line, has generateProgression produce four-voice
 * harmony and takes voices 0 and 1 from it. progressionNotes holds both lines, expectedNotes just
 * the asked one; sungNotes is cleared here and must be filled before isAnswerCorrect reads it. The
 * result page reuses the three lists and the clef.
 */
#include "topics/melody/vcousindrill.h"

#include "core/base/flagarray.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/direction.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/melody/vcousinlevel.h"

namespace {

// The generator's voices the lines come from: 0 the bass, 1 the tenor.
constexpr int couSinLowerVoice = 0;
constexpr int couSinUpperVoice = 1;
// The alto stands this many note names above the bass and tenor's range,
// the soprano as many above the alto's.
constexpr int couSinVoiceStepsUp = 3;
constexpr int couSinStaffLines = 5;

// The range is passed by value, so the caller's stays as it was. Three steps take a bottom of C to
// F, counted by letter.
TPitchRange raisedByNoteNames(TPitchRange range, int steps)
{
    for (int step = 0; step < steps; ++step) {
        range.bottom.stepLetter(TDirectionClass::dirUp);
        range.top.stepLetter(TDirectionClass::dirUp);
    }
    return range;
}

} // namespace

TVCouSinDrill::TVCouSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVCouSinLevel *TVCouSinDrill::couSinLevel() const
{
    return qobject_cast<TVCouSinLevel *>(currentTopicLevel());
}

void TVCouSinDrill::resetQuestion()
{
    clef = TClefTypeClass::ctNone;
    progressionNotes.clear();
    instruction.clear();
    singLine = TVCouSinLevel::TopLine;
    sharps = false;
    expectedCount = 0;
    expectedNotes.clear();
    sungCount = 0;
    sungNotes.clear();
}

// Sets the generator up anew at each call, so a retry starts from the same settings. False means
// that the vocabulary was not found or that the generator failed.
bool TVCouSinDrill::generateProgression(THar_Generator &generator, const TVCouSinLevel &level)
{
    THar_Parameters parameters;
    parameters.advanced = false;
    parameters.anacrusis = false;
    parameters.aural = true;
    parameters.cadences = 1;
    parameters.lengthInBars = false;
    // The progression is generated longer than the question needs; generateQuestion uses only its
    // first chordCount chords.
    parameters.length = level.chordCount + extraChords;
    parameters.timeSig = TTimeSigClass::ts44;
    parameters.voiceLeading = true;
    generator.setParameters(parameters);

    // The bass and the tenor share the level's range.
    const TPitchRange low = level.startNoteRange.range;
    // The two upper voices are not asked for, but the generator is given a range for all four.
    // With a low bottom of C, the alto starts at F and the soprano at B.
    const TPitchRange alto = raisedByNoteNames(low, couSinVoiceStepsUp);
    const TPitchRange soprano = raisedByNoteNames(alto, couSinVoiceStepsUp);
    generator.setVoiceRanges(true, low, low, alto, soprano);
    generator.setVoiceRanges(false, low, low, alto, soprano);
    // The fixed key of C major is what lets the result page show its parts with an empty key
    // signature.
    generator.setKey(TKey::cMajor());
    const THar_DBVocab *vocabulary = findHarmonyVocab(vocabularyNumber);
    if (!vocabulary)
        return false;
    generator.setVocab(vocabulary, {});
    generator.setCadences({internalCadence}, {finalCadence});
    THar_ProgressLog log;
    log.enabled = true;
    return generator.generate(log);
}

QString TVCouSinDrill::generateQuestion()
{
    const TVCouSinLevel *level = couSinLevel();
    resetQuestion();
    const QString failure = tr("Unable to generate progression.");
    if (!level)
        return failure;
    // A negative result means that the level has neither line set.
    singLine = randomSetFlag(level->questionTypes, TVCouSinLevel::LineCount);
    if (singLine < 0)
        return tr("You haven't selected to sing either the top or bottom line!");

    // A narrow range leaves the voice-leading search few voicings: a failed
    // draw is tried again on a fresh random stream before giving up.
    THar_Generator generator;
    bool generated = false;
    for (int draw = 0; draw < mostGenerations && !generated; ++draw)
        generated = generateProgression(generator, *level);
    if (!generated)
        return failure;

    QList<TMidiPlayNote> upper;
    QList<TMidiPlayNote> lower;
    generator.voiceNotes(upper, couSinUpperVoice);
    generator.voiceNotes(lower, couSinLowerVoice);
    for (int chord = 0; chord < level->chordCount; ++chord) {
        // Each chord adds its upper note and then its lower one. The size checks cover a voice
        // with fewer notes than chordCount.
        if (chord < upper.size()) {
            TMidiPlayNote note = upper.at(chord);
            note.duration = Music::QuarterNote;
            note.dotted = 0;
            // Copied before the duration may become 0, so that the expected line keeps its quarter
            // notes.
            if (singLine == TVCouSinLevel::TopLine)
                expectedNotes.append(note);
            // Sounds with the lower note that follows.
            if (chord < lower.size())
                note.duration = 0;
            progressionNotes.append(note);
        }
        if (chord < lower.size()) {
            TMidiPlayNote note = lower.at(chord);
            note.duration = Music::QuarterNote;
            note.dotted = 0;
            if (singLine == TVCouSinLevel::BottomLine)
                expectedNotes.append(note);
            // Three chords thus give six notes here, with durations 0, quarter, 0, quarter and so
            // on, but only three in expectedNotes.
            progressionNotes.append(note);
        }
    }
    // Chosen from both lines together, since the question, the answer and the sung notes are all
    // shown in this clef.
    clef = chooseClefForNotes(progressionNotes, true, false, false, true);
    instruction = singLine == TVCouSinLevel::BottomLine
        ? tr("Sing the BOTTOM line of this progression.")
        : tr("Sing the TOP line of this progression.");
    expectedCount = expectedNotes.size();
    return QString();
}

QString TVCouSinDrill::answerText()
{
    return notesToMusicString(progressionNotes, false);
}

QString TVCouSinDrill::isAnswerCorrect()
{
    TMidiPlayComparePitch compare;
    const bool right = comparePitches(expectedNotes, sungNotes, compare);
    // The second figure is what remains after the right notes are taken off: with noteCount 4,
    // extraCount 1 and rightCount 3 it is 4 + 1 - 3 = 2.
    setComplexScore(compare.noteCount, compare.noteCount + compare.extraCount - compare.rightCount,
                    compare.rightCount);
    // An empty string stands for a right answer.
    return right ? QString() : QStringLiteral("Incorrect.");
}

QWidget *TVCouSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showOneScorePage(TTimeSigClass::tsNone, TClefTypeClass::ctNone, QStringLiteral("S"),
                           QStringLiteral("S"));
    const TKeySignature noAccidentals;
    // The order in which parts are added fixes the indexes used below: question 0, answer 1, and
    // the student's own notes 2, a part that exists only after a wrong answer.
    page->addScoreOnePart(tr("Question"), progressionNotes, clef, noAccidentals,
                          couSinStaffLines);
    page->addScoreOnePart(tr("Answer"), expectedNotes, clef, noAccidentals, couSinStaffLines);
    TNotation *score = page->scoreOne();
    page->setQuestionNotation(score, 0);
    page->setCorrectAnswerNotation(score, 1);
    if (!answerCorrect) {
        page->addScoreOnePart(tr("Your Answer"), sungNotes, clef, noAccidentals,
                              couSinStaffLines);
        page->setUserAnswerNotation(score, 2);
    }
    // Laid out once, after the last part has been added.
    score->relayout();
    page->setPlayEventLists(answerCorrect ? nullptr : &sungNotes, &progressionNotes,
                            &expectedNotes);
    page->setReplaySingingVisible(true);
    return page;
}
