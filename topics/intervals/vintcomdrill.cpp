/*
 * Builds an interval comparison question and judges the reply. generateQuestion clears the old
 * state, picks the starting notes, draws two intervals, works out the end notes, then words the
 * question and writes the music, each step relying on the fields filled by the one before. The
 * same fields later feed the answer check and the result page. Errors travel as texts: an empty
 * string means success, or a correct answer.
 */
#include "topics/intervals/vintcomdrill.h"

#include "core/base/random.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintcomlevel.h"

#include <algorithm>

namespace {

using Interval = TIntervalNameClass::Type;
using Name = TNoteNameClass;

// Replaces the quarter note as the length of a harmonic interval's starting note, so that it takes
// up no time before the end note.
constexpr int chordDuration = 0;
const QString callbackMarker = QStringLiteral("Z");

// The tritone is spelled and named as an augmented fourth.
Interval askedInterval(Interval interval)
{
    return interval == TIntervalNameClass::intTritone ? TIntervalNameClass::intAug4 : interval;
}

// Whatever is not ascending counts as down, harmonic entries included, so generateQuestion calls
// this for melodic entries only.
TDirectionClass::Type groupDirection(int group)
{
    return group == TLevelIntervalGroup::Ascending ? TDirectionClass::dirUp
                                                   : TDirectionClass::dirDown;
}

void makeSmf(TSMF &smf, const QList<TMidiPlayNote> &notes)
{
    smf.setTimeSig(TTimeSigClass::ts44);
    smf.setTempo(TVIntComDrill::questionTempo);
    smf.setNotes(notes, 0);
}

void fillResultScore(TNotation *score, const QList<TMidiPlayNote> &notes)
{
    // The page is shared by every question: start from an empty score.
    score->reset();
    // The meter is set for the layout but not drawn, as a lone interval has no rhythm to read.
    score->timeSigDraw = false;
    score->defaultTimeSignature = TTimeSigClass::ts44;
    score->justified = TNotationJustification::SingleMiddle;
    TNotationPart *part = score->addPart(-1);
    part->setVoiceFromMusicEvents(notes, score, 0, 0, true);
    score->relayout();
}

} // namespace

// Five black keys and F appear under two names, so a draw over the 18 names lands on C sharp or D
// flat twice as often as on D.
const std::array<TNoteName, 18> TVIntComDrill::startNoteNames{
    {Name::nnC, Name::nnCsh, Name::nnD, Name::nnDfl, Name::nnDsh, Name::nnE, Name::nnEfl,
     Name::nnEsh, Name::nnF, Name::nnFsh, Name::nnGfl, Name::nnG, Name::nnGsh, Name::nnAfl,
     Name::nnA, Name::nnAsh, Name::nnBfl, Name::nnB}};

const std::array<TNoteName, 7> TVIntComDrill::naturalStartNoteNames{
    {Name::nnC, Name::nnD, Name::nnE, Name::nnF, Name::nnG, Name::nnA, Name::nnB}};

TVIntComDrill::TVIntComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

// Runs before each draw as well, so a question that fails to generate leaves no notes, choices or
// message of the previous one in these fields.
void TVIntComDrill::resetQuestion()
{
    const TPitch middleC(Name::nnC, startOctave);
    startNote1 = middleC;
    endNote1 = middleC;
    interval1 = TIntervalNameClass::intNone;
    direction1 = TDirectionClass::dirUp;
    startNote2 = middleC;
    endNote2 = middleC;
    interval2 = TIntervalNameClass::intNone;
    direction2 = TDirectionClass::dirUp;
    notesBoth.clear();
    questionSMF.clearEvents();
    choices.clear();
    correctChoice = 0;
    correctMessage.clear();
    answer = TChoiceComparisonAnswer();
}

QString TVIntComDrill::generateQuestion()
{
    resetQuestion();
    const auto *level = qobject_cast<const TVIntComLevel *>(currentTopicLevel());
    if (!level)
        return tr("No intervals to choose from!");

    startNote1 = TPitch(level->STARTNOTE_NATURAL
                            ? naturalStartNoteNames.at(
                                size_t(randomInt(int(naturalStartNoteNames.size()))))
                            : startNoteNames.at(size_t(randomInt(int(startNoteNames.size())))),
                        startOctave);
    if (level->STARTNOTE_SAME) {
        startNote2 = startNote1;
    } else {
        // Stored data may hold any number: the notes stay an octave apart
        // at most.
        const int widest =
            qBound(1, level->STARTNOTE_INTERVAL, TVIntComLevel::maxStartNoteInterval);
        // With a stored distance of 0 the bound gives 1, with 20 it gives 12. The distance drawn
        // is thus a maximum in use, not a fixed gap: a setting of 7 allows anything from 1 to 7
        // semitones.
        const Interval distance = intervalFromSemitones(randomBetween(1, widest));
        const TDirectionClass::Type way =
            randomBool() ? TDirectionClass::dirUp : TDirectionClass::dirDown;
        startNote2 = pitchAtInterval(startNote1, distance, way);
    }

    TLevelIntervalItem first;
    TLevelIntervalItem second;
    const QString error = drawIntervals(*level, first, second);
    if (!error.isEmpty())
        return error;

    interval1 = askedInterval(first.interval);
    interval2 = askedInterval(second.interval);
    // The first entry alone decides how both intervals are played. Harmonic pairs keep the upward
    // direction set by resetQuestion, so their end notes lie above their starting notes.
    const bool harmonic = first.group == TLevelIntervalGroup::Harmonic;
    if (!harmonic) {
        direction1 = groupDirection(first.group);
        direction2 = groupDirection(second.group);
    }
    endNote1 = pitchAtInterval(startNote1, interval1, direction1);
    // Must come after interval2 and direction2 are set, which the respelling reads, and before
    // endNote2, which is built on the respelled name. With a shared start the step is skipped, so
    // both intervals keep the same spelling.
    if (!level->STARTNOTE_SAME)
        spellSecondStart();
    endNote2 = pitchAtInterval(startNote2, interval2, direction2);

    wordQuestion();
    writeMusic(harmonic);
    return QString();
}

void TVIntComDrill::spellSecondStart()
{
    // Moved from the first start by semitones, the second start would keep
    // that spelling's accidentals (D double sharp, C flat): it takes the
    // name on which its own interval reads most easily.
    QList<TMidiPlayNote> second;
    appendPitchNote(second, startNote2, Music::QuarterNote, 0);
    appendPitchNote(second, pitchAtInterval(startNote2, interval2, direction2), Music::HalfNote, 0);
    startNote2 = easiestStartSpelling(second, startNote2);
}

QString TVIntComDrill::drawIntervals(const TVIntComLevel &level, TLevelIntervalItem &first,
                                     TLevelIntervalItem &second) const
{
    first = level.intervals.randomEntry();
    if (first.interval == TIntervalNameClass::intNone)
        return tr("No intervals to choose from!");

    // A harmonic entry is never played as a melodic interval: after a
    // melodic first interval the second comes from the melodic entries.
    TLevelIntervalGroup candidates = level.intervals;
    // Only a melodic first interval narrows the list. The copy is filtered because the level
    // itself is const and serves later questions too.
    if (first.group != TLevelIntervalGroup::Harmonic) {
        candidates.entries.erase(
            std::remove_if(candidates.entries.begin(), candidates.entries.end(),
                           [](const TLevelIntervalItem &item) {
                               return item.group == TLevelIntervalGroup::Harmonic;
                           }),
            candidates.entries.end());
    }
    // Without EITHERUPDOWN the second interval has to come from the first one's group. With it, a
    // coin toss decides whether to look in the same group or in another.
    const bool sameGroup = level.EITHERUPDOWN ? randomBool() : true;
    second = candidates.randomOtherEntry(first, sameGroup);
    // If the side chosen by the toss has no other entry, the opposite side is tried before giving
    // up. A level with one ascending and one descending entry depends on this whenever the toss
    // says same group.
    if (second.interval == TIntervalNameClass::intNone && level.EITHERUPDOWN)
        second = candidates.randomOtherEntry(first, !sameGroup);
    if (second.interval == TIntervalNameClass::intNone)
        return tr("No second interval to choose from!");
    return QString();
}

void TVIntComDrill::wordQuestion()
{
    // Size is compared in semitones, so a perfect fifth (7) followed by a minor sixth (8) makes
    // the second larger. Equal sizes would be worded as second smaller, so the two drawn intervals
    // must differ in size.
    const bool secondLarger = intervalSemitones(interval1) < intervalSemitones(interval2);
    const QString firstCaption = tr("First Interval - %1");
    // QString::arg fills the lowest numbered placeholder present, so %2 works although a single
    // value is passed.
    const QString secondCaption = tr("Second Interval - %2");
    QString caption1 = firstCaption;
    QString caption2 = secondCaption;
    if (randomInt(2) == 0) {
        questionText = tr("Was the SECOND INTERVAL smaller or larger than the first?");
        choices = QStringList{tr("Second was Smaller"), tr("Second was Larger")};
        if (secondLarger) {
            correctMessage = tr("The second interval was larger than the first.");
            caption2 = tr("Second Interval - %2 - this is larger");
        } else {
            correctMessage = tr("The second interval was smaller than the first.");
            caption2 = tr("Second Interval - %2 - this is smaller");
        }
    } else {
        questionText = tr("Which interval was LARGER?");
        choices = QStringList{tr("First was Larger"), tr("Second was Larger")};
        if (secondLarger) {
            correctMessage = tr("The second interval was larger than the first.");
            caption2 = tr("Second Interval - %2 - this is larger");
        } else {
            correctMessage = tr("The first interval was larger than the second.");
            caption1 = tr("First Interval - %1 - this is larger");
        }
    }
    // One rule serves both wordings because label 1 is "Second was Larger" in each. Reordering
    // either choices list would break the check.
    correctChoice = secondLarger ? 1 : 0;
    intMessage1 = caption1.arg(intervalName(interval1));
    intMessage2 = caption2.arg(intervalName(interval2));
}

void TVIntComDrill::writeMusic(bool harmonic)
{
    const int startDuration = harmonic ? chordDuration : Music::QuarterNote;
    // A marker stands before and after the first interval, and one after the second. The second
    // part has no opening marker, as the closing one of the first already stands there when the
    // two are joined.
    const QString firstPart = callbackMarker + startNote1.musicString(startDuration)
        + endNote1.musicString(Music::HalfNote) + callbackMarker;
    const QString secondPart = startNote2.musicString(startDuration)
        + endNote2.musicString(Music::HalfNote) + callbackMarker;

    parseMusicString(notesBoth, firstPart + secondPart, false);
    makeSmf(questionSMF, notesBoth);
    // Each interval also gets its own notes and MIDI file, which the result page shows and plays
    // separately.
    parseMusicString(notesInt1, firstPart, false);
    makeSmf(questionSMFInt1, notesInt1);
    parseMusicString(notesInt2, secondPart, false);
    makeSmf(questionSMFInt2, notesInt2);
}

QString TVIntComDrill::answerText()
{
    return correctMessage;
}

QString TVIntComDrill::isAnswerCorrect()
{
    return answer.choice == correctChoice ? QString() : tr("Incorrect.");
}

QWidget *TVIntComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    page->setScoreTwoIconsVisible(false);
    // Turns the stored lists into chords for display, so from here on notesInt1 and notesInt2 no
    // longer hold the melodic form. notesBoth is left as it was.
    makeBlockChord(notesInt1);
    makeBlockChord(notesInt2);
    fillResultScore(page->scoreTwoTop(), notesInt1);
    fillResultScore(page->scoreTwoBottom(), notesInt2);
    page->setQuestionNotation(page->scoreTwoTop(), 0);
    page->setUserAnswerNotation(page->scoreTwoBottom(), 0);
    page->setScoreTwoCaptions(intMessage1, intMessage2);
    // The page receives the addresses of this drill's own MIDI files, so the drill has to stay
    // alive while the page can play them.
    page->setPlaySmfs(&questionSMFInt2, &questionSMFInt1, nullptr, false);
    return page;
}
