/*
 * Makes and marks the questions of melodic dictation. generateQuestion draws a melody from the
 * level and keeps it in three forms that must agree: a note list, a notation part to mark against,
 * and a MIDI file to play. The student's notation arrives in answerPart, which isAnswerCorrect
 * compares with questionPart, and createResultWidget shows and plays both. Each new question
 * begins with resetQuestion, so nothing of the last melody or answer is carried over.
 */
#include "topics/melody/vmeldicdrill.h"

#include "data/settings/programsettings.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationcompare.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/generators/melody/melbar.h"
#include "theory/generators/melody/melody.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"
#include "topics/melody/vmeldiclevel.h"

#include <memory>

namespace {

constexpr int melDicNotesTrack = 1;
// Each chord or note of the key context lasts a minim.
constexpr int melDicContextDuration = Music::HalfNote;
const QString melDicStandardGrouping = QStringLiteral("S");

// False for a melody without bars or with an empty first bar, so only a rest in first place causes
// another draw.
bool startsWithRest(const TMel_Melody &melody)
{
    const TMel_Bar *first = melody.barAt(0);
    return first && !first->isEmpty() && first->at(0)->rest;
}

} // namespace

TVMelDicDrill::TVMelDicDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVMelDicLevel *TVMelDicDrill::melDicLevel() const
{
    return qobject_cast<TVMelDicLevel *>(currentTopicLevel());
}

void TVMelDicDrill::resetQuestion()
{
    studentPlayback = false;
    barCount = 0;
    clef = TClefTypeClass::ctNone;
    keySignature = TKeySignature();
    notes.clear();
    questionPart.clear();
    displayFirstNote = false;
    showKeySignature = false;
    questionSmf.clearEvents();
    tempo = defaultTempo;
    timeSignature = TTimeSigClass::ts44;
    answerPart.clear();
}

// Returns an empty string on success and otherwise the text of the problem. A generator error ends
// the search at once; only an opening rest leads to another attempt, and only when the first note
// is to be shown.
QString TVMelDicDrill::generateQuestion()
{
    const TVMelDicLevel *level = melDicLevel();
    resetQuestion();
    if (!level)
        return tr("There is no melodic dictation level to ask from.");
    const TLevelMelodyRhythm &settings = level->melodyRhythm;
    studentPlayback = settings.studentPlayback;
    displayFirstNote = settings.displayFirstNote;
    showKeySignature = settings.keySignatures.showKeySignature;

    // A shown first note must be a note: a melody opening on a rest is
    // drawn again, a bounded number of times.
    std::unique_ptr<TMel_Melody> melody;
    for (int attempt = 0; attempt < maxMelodyAttempts && !melody; ++attempt) {
        auto candidate = std::make_unique<TMel_Melody>();
        level->setupMelody(*candidate);
        const QString error = candidate->generate();
        if (!error.isEmpty())
            return error;
        if (!displayFirstNote || !startsWithRest(*candidate))
            melody = std::move(candidate);
    }
    if (!melody)
        return tr("Too many melody attempts");

    clef = melody->clef;
    timeSignature = melody->timeSig;
    barCount = melody->bars.size();
    melody->noteList(notes);
    // The file lies in the octaves the note list chose.
    melody->fitToClef = false;
    if (showKeySignature)
        keySignature = melody->outputKey.keySignature;
    // Simple and compound time have separate tempos in the level: 4/4 takes simpleTempo, 6/8 takes
    // compoundTempo. The choice is made before the file is built, because buildQuestionSmf reads
    // the tempo field.
    tempo = TTimeSigData::timeSigItem(timeSignature).compound ? settings.compoundTempo
                                                              : settings.simpleTempo;

    // Barred from the same note list and time signature the form later uses for the answer, so
    // that the two parts can be compared bar for bar.
    questionPart.setClefType(clef);
    questionPart.setKeySignature(keySignature);
    questionPart.setVoiceFromMusicEventsInTime(notes, timeSignature, 0,
                                               int(TNotationStemDirection::Either), true);
    buildQuestionSmf(*melody, settings.startingPitch.value);
    return QString();
}

// Fills the file with the melody first, then accents its beats, and only then merges the key
// context, so the accents are worked out before the context notes are in the file. It reads
// timeSignature and tempo, which must already be set for this question.
void TVMelDicDrill::buildQuestionSmf(TMel_Melody &melody, int startingPitch)
{
    // One count-in bar, and clicks over the melody's bars.
    melody.fillSmf(questionSmf, true, true, options.metronomeStart, options.metronomeBeat);
    questionSmf.accentBeats(melDicNotesTrack, TProgramSettings::instance()->midi_emph_mel,
                            timeSignature, melDicStandardGrouping);
    QList<TMidiPlayNote> context;
    appendKeyContext(context, melody.outputKey, startingPitch, true, melDicContextDuration);
    questionSmf.mergeNotes(context);
    questionSmf.setTempo(tempo);
}

QString TVMelDicDrill::answerText()
{
    return notesToMusicString(notes, false);
}

QString TVMelDicDrill::isAnswerCorrect()
{
    TNotationCompare compare;
    // Without a key signature any spelling of the right pitch will do.
    compare.soundingPitch = !showKeySignature;
    // The given first note is compared but neither counted nor tallied.
    compare.skipOne = displayFirstNote;
    const bool equal = answerPart.compareVoice(&questionPart, 0, compare);
    const int expected = compare.comparedTotal;
    // One note can be wrong in several ways, so the sum is capped at the notes compared and the
    // right count never goes below zero. With 8 compared, 2 wrong notes and 1 rhythm error give 3
    // incorrect and 5 right; 10 errors would count as 8 and leave 0 right.
    const int incorrect =
        qMin(compare.wrongNotes + compare.wrongEvents + compare.rhythmErrors, expected);
    setComplexScore(expected, incorrect, expected - incorrect);
    return equal ? QString() : tr("Incorrect.");
}

QWidget *TVMelDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showOneScorePage(timeSignature, 0, melDicStandardGrouping, melDicStandardGrouping);
    page->addScoreOnePartCopy(tr("Question"), &questionPart);
    page->addScoreOnePartCopy(tr("Your answer"), &answerPart);
    page->setPlayMetronomeVisible(true);
    QList<TMidiPlayNote> answerNotes;
    answerPart.voiceMusicEvents(answerNotes, 0);
    page->setPlaySmfs(nullptr, &questionSmf, nullptr, false);
    page->setPlayEventLists(&answerNotes, nullptr, nullptr);
    // The numbers are the parts in the order they were added above: 0 is the question and 1 the
    // answer. Adding them in another order would swap the two.
    page->setQuestionNotation(page->scoreOne(), 0);
    page->setUserAnswerNotation(page->scoreOne(), 1);
    page->scoreOne()->relayout();
    return page;
}
