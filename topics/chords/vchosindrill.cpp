/*
 * Makes, marks and reports chord-singing questions. generateQuestion picks a chord and a context,
 * lists the notes in singing order, then moves them in place into a key or onto a starting note.
 * The drill form fills sungNotes, which isAnswerCorrect compares with questionNotes. Marking also
 * writes answerCaption, so it has to run before createResultWidget, which shows that caption.
 */
#include "topics/chords/vchosindrill.h"

#include "core/base/random.h"
#include "data/topics/registeredtopic.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/keylist.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchosinlevel.h"

namespace {

// The result page plays the notes one by one, a rest, then the chord.
constexpr int choSinBrokenThenBlock = 2;
constexpr int choSinAllParts = -1;

// The first of the chord's catalogue contexts.
TChordContext *choSinFirstCatalogueContext(const TChord &chord)
{
    // A chord without contexts gives null, which generateQuestion reports as a failure.
    return chord.links.isEmpty() ? nullptr : chord.links.first().context;
}

} // namespace

TVChoSinDrill::TVChoSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVChoSinLevel *TVChoSinDrill::choSinLevel() const
{
    return qobject_cast<TVChoSinLevel *>(currentTopicLevel());
}

void TVChoSinDrill::resetQuestion()
{
    // Without a topic the names are classical.
    terminology = topic && topic->topicNum == jazzTopicNumber ? TChord::JazzName
                                                              : TChord::ClassicalName;
    chordTitle.clear();
    questionChord = nullptr;
    questionContext = nullptr;
    ascending = true;
    questionKey = TKey::cMajor();
    playStyle = 0;
    startPitch = TPitch(TNoteNameClass::nnNone, 0);
    questionNoteCount = 0;
    questionNotes.clear();
    questionPlayNotes.clear();
    sungNoteCount = 0;
    sungNotes.clear();
}

// Returns an empty string on success, otherwise the reason for the failure. Fields set before a
// failure keep their values: when no key fits, questionChord is already chosen.
QString TVChoSinDrill::generateQuestion()
{
    TVChoSinLevel *level = choSinLevel();
    // Comes before the level test, so a failure leaves nothing of the previous question.
    resetQuestion();
    const QString noChord = tr("TVChoSinDrill::generateQuestion: No chords to select from.");
    if (!level)
        return noChord;
    questionChord = level->chords.randomChord();
    if (!questionChord)
        return noChord;
    // Keys mode draws one of the chord's contexts, whose tonality and degree then place the chord.
    // A start on a note does not use the context for placing, yet a chord without one is still
    // refused below.
    questionContext = level->startKeys ? questionChord->randomContext()
                                       : choSinFirstCatalogueContext(*questionChord);
    const QString chordName = questionChord->displayName(terminology);
    if (!questionContext)
        return tr("TVChoSinDrill::generateQuestion: Unable to choose a chord context for %1.")
            .arg(chordName);

    ascending = level->chords.randomUpward();
    playStyle = arpeggioStyle;
    const QString titleName = chordName + QStringLiteral(": ");
    chordTitle = (ascending ? tr("%1 ASCENDING") : tr("%1 DESCENDING")).arg(titleName);
    questionNotes = questionChord->noteList(false, true, ascending);

    // Must come before showSolfege is read from the resolved controllers.
    controllers.resolve(schoolClass.data(), level->controllers, fixedLevel);
    // Refreshes the semitone span that octaveSpan is worked out from.
    level->updateRangeSpan();
    showSolfege = controllers.enabled[TLevelControllers::Solfege];
    // Rounds up to whole octaves: 12 semitones give (12 + 11) / 12 = 1, and 13 give 24 / 12 = 2.
    const int octaveSpan = (level->startNoteRange.semis + Music::SemitonesPerOctave - 1)
                           / Music::SemitonesPerOctave;

    if (level->startKeys) {
        const QString error = placeInKey(*level, octaveSpan);
        if (!error.isEmpty())
            return error;
    } else {
        placeOnStart(*level, octaveSpan);
    }
    questionNoteCount = questionNotes.size();
    // Built after the placement, which changes the pitches, so that the notes played match those
    // expected.
    questionPlayNotes = chordPlayNotes(questionNotes, playStyle);
    return QString();
}

QString TVChoSinDrill::placeInKey(const TVChoSinLevel &level, int octaveSpan)
{
    // The key must have the tonality of the context; tonNone means that the level has no such key.
    questionKey =
        randomKeyFromList(level.keys, TTonalityClass::Type(questionContext->TONALITY));
    if (questionKey.keyTonality == TTonalityClass::tonNone)
        return tr("TVChoSinDrill.generateQuestion: Unable to choose a key");
    // The degree fixes the notes within the key, and only then are they fitted to the singer's
    // range. The starting pitch and the syllables are taken from the fitted notes.
    transposeNotesToKeyDegree(questionNotes, questionKey, questionContext->degree);
    const TPitchRange voice = userVoiceRange();
    fitNotesToRange(questionNotes, voice.bottom, voice.top);
    // first() needs a note, so an empty list ends here, without counting as a failure.
    if (questionNotes.isEmpty())
        return QString();
    startPitch = questionNotes.first().pitch();
    options.syllables.setKey(questionKey, startPitch, ascending, noteSpanOctaves(questionNotes),
                             octaveSpan, questionContext->degree);
    return QString();
}

void TVChoSinDrill::placeOnStart(const TVChoSinLevel &level, int octaveSpan)
{
    TPitch start = level.startNoteRange.startingPitch(noteSpanSemitones(questionNotes),
                                                      ascending, randomBool(), false);
    // A fixed starting note keeps its own spelling; only a drawn one may be respelled to make the
    // chord easier to write.
    if (!level.startNoteRange.hasFixedStart())
        start = easiestStartSpelling(questionNotes, start);
    // No key is chosen on this path, so the solfege takes its do from the transposition, and
    // questionKey stays at the C major set by resetQuestion.
    const TNoteName doNote = transposeNotesToStart(questionNotes, start);
    if (!questionNotes.isEmpty())
        startPitch = questionNotes.first().pitch();
    options.syllables.setDo(doNote, startPitch, ascending, noteSpanOctaves(questionNotes),
                            octaveSpan);
}

QString TVChoSinDrill::answerText()
{
    return notesToMusicString(questionNotes, false);
}

QString TVChoSinDrill::isAnswerCorrect()
{
    answerCaption = tr("Your answer");
    TMidiPlayComparePitch inOrder;
    const bool right = comparePitches(questionNotes, sungNotes, inOrder);
    // The second figure adds missed and extra notes: for a chord of three with two right and one
    // extra it is 3 + 1 - 2 = 2.
    setComplexScore(questionNotes.size(),
                    questionNotes.size() + inOrder.extraCount - inOrder.rightCount,
                    inOrder.rightCount);
    if (right)
        return QString();

    // Explanations are tried from the mildest: right order in another octave, right notes in
    // another order, then both faults together. If none fits, the plain caption stays. The
    // returned text is the same in each case.
    if (inOrder.isRightButOctave()) {
        answerCaption = tr("Your answer - %1").arg(inOrder.octaveErrorText());
    } else {
        // The second comparison gets a fresh record, so the counts of the first do not mix with
        // it.
        TMidiPlayComparePitch anyOrder;
        if (compareChordPitches(questionNotes, sungNotes, anyOrder))
            answerCaption = tr("Your answer - the notes were in the wrong order.");
        else if (anyOrder.isRightButOctave())
            answerCaption = tr("Your answer - %1. %2")
                                .arg(anyOrder.octaveErrorText(),
                                     tr("You also sang the notes in the wrong order."));
    }
    return tr("Incorrect.");
}

QWidget *TVChoSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    // Both answers are drawn as block chords, whatever order they were sung in.
    page->fillTwoScores(asBlockChord(questionNotes), asBlockChord(sungNotes), TKeySignature(),
                        TClefTypeClass::ctNone, TTimeSigClass::ts44);
    if (showSolfege) {
        for (TNotation *score : {page->scoreTwoTop(), page->scoreTwoBottom()}) {
            // A score may have no part, so the count is tested before part(0) is used.
            if (score->partCount() > 0)
                score->part(0)->solfege = options.syllables;
            score->relayout();
        }
    }
    const QString chordName = questionChord ? questionChord->displayName(terminology) : QString();
    page->setScoreTwoCaptions(tr("Correct Answer - %1").arg(chordName), answerCaption);
    // A right answer would only repeat the upper score, so the lower one is hidden.
    page->setScoreTwoBottomVisible(!answerCorrect);

    const QList<TMidiPlayNote> answerPlay = chordPlayNotes(sungNotes, choSinBrokenThenBlock);
    const QList<TMidiPlayNote> questionPlay = chordPlayNotes(questionNotes, choSinBrokenThenBlock);
    // The singer's list goes first here, while fillTwoScores takes the correct chord first.
    page->setPlayEventLists(&answerPlay, &questionPlay, nullptr);
    page->setQuestionNotation(page->scoreTwoTop(), choSinAllParts);
    page->setUserAnswerNotation(page->scoreTwoBottom(), choSinAllParts);
    page->setReplaySingingVisible(true);
    return page;
}
