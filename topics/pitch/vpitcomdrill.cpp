#include "topics/pitch/vpitcomdrill.h"

#include "core/base/random.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/generators/melody/melody.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/pitch.h"
#include "topics/pitch/vpitcomlevel.h"

namespace {

// The melody of a melody question: rhythm level 3, steps up to a fifth,
// the note set of generated melodies.
constexpr int pitComMelodyRhythmLevel = 3;
constexpr int pitComMelodyNoteSet = TMel_Melody::GeneratedRhythmNoteSet;
// MELODY_BARS 1, 2 and 3 ask melodies of these bars.
constexpr int pitComMelodyBars[] = {2, 4, 8};
// The last note, moved to the second pitch, is reached by no wider leap
// than an octave, which would give the answer away: of up to this many
// melodies the first that keeps it, else the one with the smallest leap.
constexpr int pitComMelodyDraws = 50;
constexpr int pitComWidestLastLeap = Music::SemitonesPerOctave;

// The leap into the last note once it sounds the pitch.
int lastLeapTo(const QList<TMidiPlayNote> &notes, int pitch)
{
    for (int i = notes.size() - 2; i >= 0; --i) {
        if (notes.at(i).isPitched())
            return qAbs(pitch - notes.at(i).noteNum);
    }
    return 0;
}

int barsOf(int melodyBars)
{
    return melodyBars >= TVPitComLevel::Melody2Bars && melodyBars <= TVPitComLevel::Melody8Bars
        ? pitComMelodyBars[melodyBars - TVPitComLevel::Melody2Bars]
        : 0;
}

} // namespace

TVPitComDrill::TVPitComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}

TVPitComLevel *TVPitComDrill::pitComLevel() const
{
    return qobject_cast<TVPitComLevel *>(currentTopicLevel());
}

void TVPitComDrill::resetQuestion()
{
    bars = 0;
    clef = TClefTypeClass::ctTreble;
    instrument1 = 0;
    instrument2 = 0;
    keySignature = TKeySignature();
    questionNotes.clear();
    instructions.clear();
    questionSMF.clearEvents();
    tempo = questionTempo;
    timeSig = TTimeSigClass::ts44;
    correctAnswer = Same;
    userAnswer = Same;
}

QString TVPitComDrill::generateQuestion()
{
    const TVPitComLevel *level = pitComLevel();
    const bool useSharps = randomBool();
    resetQuestion();
    if (!level)
        return TVPitComLevel::noPairText();
    bars = barsOf(level->melodyBars);

    int first = 0;
    int second = 0;
    level->choosePitchPair(first, second, false);
    // A level that bypassed its check may offer no pair: nothing is asked,
    // rather than MIDI note 0 twice.
    if (first == 0)
        return TVPitComLevel::noPairText();
    if (level->allowSame && randomPercent(extraSamePercent))
        second = first;
    correctAnswer = second == first ? Same : second < first ? Lower : Higher;
    instrument1 = instrument;

    if (bars == 0) {
        writeTwoNotes(*level, first, second, useSharps);
    } else {
        const QString error = writeMelody(first, second, useSharps);
        if (!error.isEmpty())
            return error;
    }

    clef = chooseClefForNotes(questionNotes, true, false, false, true);
    questionSMF.setTimeSig(timeSig);
    questionSMF.setTempo(tempo);
    questionSMF.setNotes(questionNotes, 0);
    return QString();
}

void TVPitComDrill::writeTwoNotes(const TVPitComLevel &level, int first, int second,
                                  bool useSharps)
{
    if (!level.sameInstrument)
        instrument2 = otherGmInstrument(instrument1);
    else if (level.differentInstrument)
        instrument2 = randomBool() ? instrument1 : otherGmInstrument(instrument1);
    else
        instrument2 = instrument1;

    // A marker before each note and after the second lights the form's
    // indicators while each note sounds.
    parseMusicString(questionNotes,
                     QStringLiteral("Z X1O5L2N%1 Z X2O5L2N%2 Z").arg(first).arg(second),
                     useSharps);
    instructions = tr("Compare these two notes.");
    answerTitle = tr("The second note was ...");
    switch (correctAnswer) {
    case Same: correctText = tr("The second note was the SAME as the first."); break;
    case Higher: correctText = tr("The second note was HIGHER than the first."); break;
    default: correctText = tr("The second note was LOWER than the first."); break;
    }
    expandResultForm = false;
}

QString TVPitComDrill::writeMelody(int first, int second, bool useSharps)
{
    instrument2 = instrument1;
    TPitch start;
    start.setFromMidi(first, useSharps);
    int narrowest = pitComWidestLastLeap + 1;
    for (int draw = 0; draw < pitComMelodyDraws && narrowest > pitComWidestLastLeap; ++draw) {
        TMel_Melody melody;
        melody.timeSig = timeSig;
        melody.outputKey = randomBool() ? TKey::cMajor() : TKey::aMinor();
        melody.clef = TClefTypeClass::ctTreble;
        melody.rhythmLevel = pitComMelodyRhythmLevel;
        melody.barCount = bars;
        melody.maxInterval = TIntervalNameClass::intPer5;
        melody.rests = false;
        melody.noteSetNumber = pitComMelodyNoteSet;
        const QString error = melody.generate();
        if (!error.isEmpty())
            return error;
        QList<TMidiPlayNote> notes;
        melody.noteList(notes);
        // The melody keeps its shape with its first note on the first
        // pitch, and ends on the second.
        const TKeySignature key = transposeScaleToStart(notes, start);
        const int leap = lastLeapTo(notes, second);
        if (draw == 0 || leap < narrowest) {
            narrowest = leap;
            questionNotes = notes;
            keySignature = key;
        }
    }
    if (!questionNotes.isEmpty())
        questionNotes.last().setNoteNumber(second, keySignature.sharps);

    instructions = tr("Compare the first and last notes of the melody.");
    answerTitle = tr("The last note of the melody was ...");
    switch (correctAnswer) {
    case Same: correctText = tr("The last note was the SAME as the first."); break;
    case Higher: correctText = tr("The last note was HIGHER than the first."); break;
    default: correctText = tr("The last note was LOWER than the first."); break;
    }
    // The result dialog is enlarged to show the melody.
    expandResultForm = true;
    return QString();
}

QString TVPitComDrill::answerText()
{
    return correctText;
}

QString TVPitComDrill::isAnswerCorrect()
{
    return userAnswer == correctAnswer ? QString() : correctText;
}

QWidget *TVPitComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    TNotation *score = page->scoreTwoTop();
    score->justified = TNotationJustification::Multi;
    TNotationPart *part = score->addPart(-1);
    score->showAllAccidentals = bars == 0;
    part->setClefType(clef);
    part->setVoiceFromMusicEvents(questionNotes, score, 0, int(TNotationStemDirection::Either),
                                  true);
    part->keySigDraw = true;
    part->setKeySignature(keySignature);
    score->relayout();
    page->setPlaySmfs(nullptr, &questionSMF, nullptr, false);
    page->setQuestionNotation(score, -1);
    page->setScoreTwoCaptions(correctText, QString());
    page->setScoreTwoIconsVisible(false);
    page->setScoreTwoBottomVisible(false);
    return page;
}
