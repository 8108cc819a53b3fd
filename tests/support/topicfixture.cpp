/*
 * Builds a working topic for a test: the constructor switches the program settings, loads
 * catalogues and a topic manager from a seed copy, and makes a level and a drill. A failing step
 * leaves its reason in m_errorText and ends construction early, so isValid() has to be checked
 * before the topic, level or drill is used. readSeededLevels() replaces the default level with
 * stored ones, and onPlantedLevel() runs the whole sequence in order. answerRightly() finds the
 * topic in a table of functions that copy the question's solution into the drill's answer fields.
 * The settings are shared by the process, and the destructor restores them.
 */
#include "support/topicfixture.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "drill/form/drillform.h"
#include "support/databasescripts.h"
#include "support/syllabuslevelrows.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/catalogues/songformdata.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "theory/catalogues/scalelist.h"
#include "theory/musicconstants.h"
#include "theory/notes/noteoperations.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/melody/melinterval.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/melody/melodyintervalloader.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/timesigdata.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcadtopic.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomtopic.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimitopic.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchorectopic.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosintopic.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vcluchotopic.h"
#include "topics/form/vfordrill.h"
#include "topics/form/vfortopic.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprotopic.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "topics/jazz/vjazchoprotopic.h"
#include "topics/jazz/vjazfordrill.h"
#include "topics/jazz/vjazfortopic.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomtopic.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimitopic.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrectopic.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsintopic.h"
#include "topics/melody/vcousindrill.h"
#include "topics/melody/vcousintopic.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomtopic.h"
#include "topics/melody/vmeldicdrill.h"
#include "topics/melody/vmeldictopic.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vscasintopic.h"
#include "topics/melody/vscatopic.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsintopic.h"
#include "topics/modulation/vmoddrill.h"
#include "topics/modulation/vmodtopic.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspittopic.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vnotrectopic.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomtopic.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/pitch/vpitdictopic.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimitopic.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtuntopic.h"
#include "topics/rhythm/vmetrecdrill.h"
#include "topics/rhythm/vmetrectopic.h"
#include "topics/rhythm/vpultaptopic.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomtopic.h"
#include "topics/rhythm/vrhydicdrill.h"
#include "topics/rhythm/vrhydictopic.h"
#include "topics/rhythm/vrhyeletopic.h"
#include "topics/rhythm/vrhyimidrill.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyeledictopic.h"
#include "topics/rhythm/vrhyimitopic.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/rhythm/vrhystytopic.h"

#include <algorithm>

namespace {

// The application whose topics and groups the manager loads: the desktop one.
constexpr int fixtureAppNum = 1;

// The generated chords and the four voices, by voice.
void storeChoProAnswer(TDrill &drill)
{
    // The two progression topics and the two part dictation topics share this function, so it
    // fills both the chord answers and the voice parts without asking which of them the question
    // wants.
    auto &progression = static_cast<TChoProDrill &>(drill);
    // Clearing first lets the function run again for a later question. A slot without a chord
    // still adds an entry, 0, so index i of chordAnswers stays slot i of the progression.
    progression.chordAnswers.clear();
    for (const THar_ChordSlot *slot : progression.chords)
        progression.chordAnswers.append(slot->chord ? slot->chord->chordNum : 0);
    // A new score replaces the one from an earlier answer. In the loop last() is the part just
    // appended, so the voices land in the score in voice order.
    progression.answerScore = TMidiPlayScore();
    for (int voice = 0; voice < THar_ChordSlot::VoiceCount; ++voice) {
        progression.answerScore.parts.append(TMidiPlayPart(1, 1, 1));
        progression.generator.voiceNotes(progression.answerScore.parts.last().notes, voice);
    }
}

// Each topic's right answer to the question in hand, stored as its form
// stores an answer.
struct RightAnswer
{
    // The key of the entry, compared with the topicNum of the registered topic.
    int topicNum;
    // The function downcasts with static_cast, which checks nothing at run time. The number beside
    // it must therefore belong to a topic whose drill really is of that class; a wrong pairing is
    // undefined behaviour, not an error message.
    void (*store)(TDrill &drill);
};

// answerRightly() searches this from the front and stops at the first entry with the topic's
// number. Topics that share a drill class, such as classical and jazz chord recognition, need an
// entry each because the number is the key. The lambdas capture nothing, which is what lets them
// convert to the plain function pointer in RightAnswer.
const RightAnswer rightAnswers[] = {
    {TVIntComTopic::number,
     [](TDrill &drill) {
         auto &comparison = static_cast<TVIntComDrill &>(drill);
         comparison.answer.choice = comparison.correctChoice;
     }},
    {TVIntRecTopic::topicNumber,
     [](TDrill &drill) {
         auto &recognition = static_cast<TVIntRecDrill &>(drill);
         recognition.answer.choice = recognition.questionInterval;
     }},
    {TVIntSinTopic::number,
     [](TDrill &drill) {
         auto &singing = static_cast<TVIntSinDrill &>(drill);
         // The count is a field of its own beside the notes, so the two have to be set together.
         // The other sung answers below follow the same pattern under their own field names.
         singing.answerNotes = singing.expectedNotes;
         singing.sungCount = singing.expectedCount;
     }},
    {TVIntImiTopic::topicNumber,
     [](TDrill &drill) {
         auto &imitation = static_cast<TVIntImiDrill &>(drill);
         imitation.answerNotes = imitation.expectedNotes;
         imitation.sungCount = imitation.expectedCount;
     }},
    {TVChoRecTopic::classicalTopicNumber,
     [](TDrill &drill) {
         auto &recognition = static_cast<TVChoRecDrill &>(drill);
         recognition.answer.choice = recognition.correctIndex;
     }},
    {TVChoRecTopic::jazzTopicNumber,
     [](TDrill &drill) {
         auto &recognition = static_cast<TVChoRecDrill &>(drill);
         recognition.answer.choice = recognition.correctIndex;
     }},
    {TVCluChoTopic::topicNumber,
     [](TDrill &drill) {
         // The starting note in bar 0, then every chord in its own bar.
         auto &cluster = static_cast<TVCluChoDrill &>(drill);
         // Bars written for an earlier question must go first, since that question may have had
         // more chords than this one.
         cluster.answerPart.clear();
         // The bound is inclusive because bar 0 holds the starting note. With a chordCount of 4
         // the loop fills bars 0 to 4, five bars in all.
         for (int bar = 0; bar <= cluster.chordCount; ++bar) {
             // The list is new for each bar, so the range from 0 to size() - 1 below covers the
             // notes of this bar alone.
             QList<TMidiPlayNote> chord;
             appendChordPitches(chord, cluster.expectedChord(bar), Music::WholeNote);
             cluster.answerPart.measure(bar)->setVoiceFromMusicEvents(
                 chord, 0, chord.size() - 1, 0, int(TNotationStemDirection::Either));
         }
     }},
    {TVChoImiTopic::classicalTopicNumber,
     [](TDrill &drill) {
         auto &imitation = static_cast<TVChoImiDrill &>(drill);
         imitation.sungNotes = imitation.questionNotes;
         imitation.sungNoteCount = imitation.questionNoteCount;
     }},
    {TVChoImiTopic::jazzTopicNumber,
     [](TDrill &drill) {
         auto &imitation = static_cast<TVChoImiDrill &>(drill);
         imitation.sungNotes = imitation.questionNotes;
         imitation.sungNoteCount = imitation.questionNoteCount;
     }},
    {TVChoSinTopic::classicalTopicNumber,
     [](TDrill &drill) {
         auto &singing = static_cast<TVChoSinDrill &>(drill);
         singing.sungNotes = singing.questionNotes;
         singing.sungNoteCount = singing.questionNoteCount;
     }},
    {TVChoSinTopic::jazzTopicNumber,
     [](TDrill &drill) {
         auto &singing = static_cast<TVChoSinDrill &>(drill);
         singing.sungNotes = singing.questionNotes;
         singing.sungNoteCount = singing.questionNoteCount;
     }},
    {TVChoComTopic::topicNumber,
     [](TDrill &drill) {
         // The right choice, or the second chord written as it sounded.
         auto &comparison = static_cast<TVChoComDrill &>(drill);
         // Both kinds of answer are stored, so the entry need not look at which one the question
         // asks for.
         comparison.answer.choice = comparison.chordsDiffer;
         comparison.answer.notes = comparison.secondNotes;
     }},
    {TVRhyDicTopic::topicNumber,
     [](TDrill &drill) {
         auto &dictation = static_cast<TVRhyDicDrill &>(drill);
         // The answer is built from the question's notes under the question's own time signature,
         // so the entry needs no part of the question's to copy.
         dictation.answerPart.setVoiceFromMusicEventsInTime(
             dictation.questionNotes, dictation.timeSig, 0, int(TNotationStemDirection::Either),
             true);
     }},
    {TVRhyEleTopic::topicNumber,
     [](TDrill &drill) {
         auto &elements = static_cast<TVRhyEleDrill &>(drill);
         elements.answerElement = elements.questionElement;
     }},
    {TVRhyComTopic::topicNumber,
     [](TDrill &drill) {
         auto &comparison = static_cast<TVRhyComDrill &>(drill);
         // The choice is set for every question type; the part written below depends on the type.
         comparison.answer.sameOrDifferent = comparison.rhythmsDiffer;
         if (comparison.questionType == TVRhyComLevel::Highlight) {
             // The marking has to come before the copy, because answerPart takes firstPart as it
             // stands at that moment. The melody comparison further down keeps the same order.
             comparison.highlightChangedNotes();
             comparison.answerPart.assign(comparison.firstPart, true, false, true);
         } else {
             // Every type other than Highlight gets the second rhythm as its written answer, even
             // where the choice alone would do.
             comparison.answerPart.assign(comparison.secondPart, true, false, true);
         }
     }},
    {TVMetRecTopic::topicNumber,
     [](TDrill &drill) {
         auto &metre = static_cast<TVMetRecDrill &>(drill);
         metre.answerTimeSig = metre.timeSig;
     }},
    {TVPulTapTopic::topicNumber,
     [](TDrill &drill) {
         // A tap on every pulse.
         auto &pulses = static_cast<TVPulTapDrill &>(drill);
         // The loop variable is a copy, so clearing its question flag leaves expectedTaps as it
         // was. qAsConst keeps the loop from detaching the shared Qt container.
         for (TTapItem tap : qAsConst(pulses.tapping.expectedTaps)) {
             tap.question = false;
             // The taps are added to what is already recorded, so recordedTaps has to be empty
             // beforehand for the answer to hold one tap a pulse.
             pulses.tapping.recordedTaps.append(tap);
         }
     }},
    {TVRhyImiTopic::topicNumber,
     [](TDrill &drill) {
         // Every note tapped on time.
         auto &imitation = static_cast<TVRhyImiDrill &>(drill);
         // The whole list is assigned, so earlier taps are replaced and the expected ones keep
         // their flags, unlike the pulse tapping above.
         imitation.tapping.recordedTaps = imitation.tapping.expectedTaps;
     }},
    {TVRhyEleDicTopic::topicNumber,
     [](TDrill &drill) {
         auto &dictation = static_cast<TVRhyEleDicDrill &>(drill);
         dictation.answerElements = dictation.questionElements;
     }},
    {TVRhyStyTopic::topicNumber,
     [](TDrill &drill) {
         auto &styles = static_cast<TVRhyStyDrill &>(drill);
         styles.answerStyle = styles.questionStyle;
     }},
    {TVScaTopic::classicalTopicNumber,
     [](TDrill &drill) {
         auto &recognition = static_cast<TVScaDrill &>(drill);
         recognition.answer.choice = recognition.correctIndex;
     }},
    {TVScaTopic::jazzTopicNumber,
     [](TDrill &drill) {
         auto &recognition = static_cast<TVScaDrill &>(drill);
         recognition.answer.choice = recognition.correctIndex;
     }},
    {TVScaSinTopic::classicalTopicNumber,
     [](TDrill &drill) {
         auto &singing = static_cast<TVScaSinDrill &>(drill);
         singing.sungNotes = singing.questionNotes;
         singing.sungCount = singing.questionNoteCount;
     }},
    {TVScaSinTopic::jazzTopicNumber,
     [](TDrill &drill) {
         auto &singing = static_cast<TVScaSinDrill &>(drill);
         singing.sungNotes = singing.questionNotes;
         singing.sungCount = singing.questionNoteCount;
     }},
    {TVPitComTopic::topicNumber,
     [](TDrill &drill) {
         auto &comparison = static_cast<TVPitComDrill &>(drill);
         comparison.userAnswer = comparison.correctAnswer;
     }},
    {TVAbsPitTopic::topicNumber,
     [](TDrill &drill) {
         // The notes heard, or the note named for a recall question.
         auto &absolute = static_cast<TVAbsPitDrill &>(drill);
         absolute.answerNotes = absolute.questionNotes;
     }},
    {TVMelDicTopic::topicNumber,
     [](TDrill &drill) {
         auto &dictation = static_cast<TVMelDicDrill &>(drill);
         dictation.answerPart.setVoiceFromMusicEventsInTime(
             dictation.notes, dictation.timeSignature, 0, int(TNotationStemDirection::Either),
             true);
     }},
    {TVMelComTopic::topicNumber,
     [](TDrill &drill) {
         // The right choice, the changed notes highlighted, or the second
         // melody written out.
         auto &comparison = static_cast<TVMelComDrill &>(drill);
         // In the stored choice 1 means that the melodies differ and 0 that they are the same.
         comparison.answer.sameOrDifferent = comparison.melodiesDiffer ? 1 : 0;
         if (comparison.questionType == TVMelComLevel::Highlight) {
             comparison.highlightChangedNotes();
             comparison.answerPart.assign(comparison.firstPart, true, false, true);
         } else {
             comparison.answerPart.assign(comparison.alteredPart, true, false, true);
         }
     }},
    {TVPitImiTopic::topicNumber,
     [](TDrill &drill) {
         auto &imitation = static_cast<TVPitImiDrill &>(drill);
         imitation.answerNote = imitation.midiNote;
     }},
    {TVNotRecTopic::topicNumber,
     [](TDrill &drill) {
         auto &recognition = static_cast<TVNotRecDrill &>(drill);
         recognition.answerNote = recognition.targetNote;
     }},
    {TVPitDicTopic::topicNumber,
     [](TDrill &drill) {
         // The question's pitches, one a bar, as the staff holds them.
         auto &dictation = static_cast<TVPitDicDrill &>(drill);
         dictation.answerPart.assign(dictation.questionPart, true, true, true);
         // The answer has two fields, the staff and the degrees, and both are filled whatever the
         // question asks.
         dictation.answerDegrees = dictation.questionDegrees;
     }},
    {TVTunTopic::topicNumber,
     [](TDrill &drill) {
         // The exact correction, or the question's own direction.
         auto &tuning = static_cast<TVTunDrill &>(drill);
         // The amount and the direction are both stored, so the entry does not test which kind of
         // tuning question is in hand.
         tuning.answerCents = tuning.correctCents;
         tuning.answerSelected = true;
         tuning.answerSharp = tuning.questionSharp;
     }},
    {TVSigSinTopic::topicNumber,
     [](TDrill &drill) {
         auto &sightSinging = static_cast<TVSigSinDrill &>(drill);
         sightSinging.answerNotes = sightSinging.melodyNotes;
     }},
    {TVCouSinTopic::topicNumber,
     [](TDrill &drill) {
         auto &twoPart = static_cast<TVCouSinDrill &>(drill);
         twoPart.sungNotes = twoPart.expectedNotes;
         twoPart.sungCount = twoPart.expectedCount;
     }},
    {TChoProTopic::chordProgressionNumber, storeChoProAnswer},
    {TChoProTopic::advancedChordProgressionNumber, storeChoProAnswer},
    {TChoProTopic::partDictationNumber, storeChoProAnswer},
    {TChoProTopic::advancedPartDictationNumber, storeChoProAnswer},
    {TVCadTopic::topicNumber,
     [](TDrill &drill) {
         auto &cadences = static_cast<TVCadDrill &>(drill);
         // A question carries two solutions, and each goes to its own answer field.
         cadences.firstAnswer = cadences.firstCorrect;
         cadences.secondAnswer = cadences.secondCorrect;
     }},
    {TVJazChoProTopic::topicNumber,
     [](TDrill &drill) {
         auto &jazz = static_cast<TVJazChoProDrill &>(drill);
         // The choice and the written answer are separate fields; the second is copied from the
         // question itself.
         jazz.chosen = jazz.correctChoice;
         jazz.answer.copyFrom(jazz.question, false, false);
     }},
    {TVJazForTopic::topicNumber,
     [](TDrill &drill) {
         auto &forms = static_cast<TVJazForDrill &>(drill);
         forms.chosen = forms.correct;
     }},
    {TVModTopic::topicNumber,
     [](TDrill &drill) {
         auto &modulation = static_cast<TVModDrill &>(drill);
         modulation.chosenIndex = modulation.correctIndex;
     }},
    {TVForTopic::topicNumber,
     [](TDrill &drill) {
         auto &form = static_cast<TVForDrill &>(drill);
         form.chosenChoice = form.correctChoice;
     }},
};

// The catalogues the drills' generators read, as the program loads them
// after login: the time signatures, the chords, the scales, the MIDI drums
// with their tap sounds, the rhythm fragments, the rhythm style recordings,
// the cadence pieces, the song-form extracts, the melody material, the
// harmony data and the jazz progressions.
// Empty on success, else the failure.
QString loadGeneratorData(const QSqlDatabase &database)
{
    TTaskResult result;
    // The chain stops at the first loader that returns false, so result describes that failure and
    // the loaders after it do not run.
    if (!TTimeSigData::load(result, database)
        || !TChordCatalogue::instance()->load(result, database)
        || !TScaleList::instance()->load(result, database)
        || !loadMidiDrums(midiDrums(), result, database)
        || !loadRhythmFragments(rhythmFragments(), result, database)
        || !rhythmStyles().load(result, database)
        || !loadCadenceMidiFiles(cadenceMidiFiles(), result, database)
        || !loadJazzProgressions(jazzProgressions, result, database)
        || !loadSongForms(songForms(), result, database))
        return result.fullText();
    // Both melody loaders are passed this variable; its value is not used here.
    int count = 0;
    const QStringList errors = loadMelodyData(database, count);
    if (!errors.isEmpty())
        return errors.join(QLatin1Char('\n'));
    const QString intervalError = loadMelodyIntervals(melodicIntervals(), database, count);
    if (!intervalError.isEmpty())
        return intervalError;
    // Harmony problems are judged by this list alone. Joining an empty list gives an empty text,
    // which is the success value of this function.
    QStringList harmonyErrors;
    loadHarmonyData(THarData::instance(), database, harmonyErrors);
    return harmonyErrors.join(QLatin1Char('\n'));
}

} // namespace

// The settings are copied in the initializer list, before the body changes them, so savedSettings
// holds what the program had when the fixture was made.
TopicFixture::TopicFixture(int topicNum) : savedSettings(*TProgramSettings::instance())
{
    // Levels come from the local file, not the cloud.
    TProgramSettings::instance()->setApplication(fixtureAppNum);
    TProgramSettings::instance()->databaseCloud = false;
    // A return from here on still leaves a fully constructed object, so its destructor runs and
    // restores the settings. The level and the drill stay null on each return before they are
    // made.
    if (!seed.isValid()) {
        m_errorText = seed.errorText();
        return;
    }
    // Once a process: the catalogues outlive the copy they came from.
    static const QString generatorDataError = loadGeneratorData(seed.database());
    // The static text keeps the outcome of the first load. If that load failed, every later
    // fixture in the process reports the same text without trying again.
    if (!generatorDataError.isEmpty()) {
        m_errorText = generatorDataError;
        return;
    }
    TTaskResult result;
    // Unlike the catalogues, the manager is a member, so each fixture loads its own from its own
    // copy of the database.
    if (!manager.load(result, seed.database(), fixtureAppNum, false)) {
        m_errorText = result.fullText();
        return;
    }
    // This is a borrowed pointer taken out of a shared one, so the fixture must not delete it. An
    // unknown number shows up as null.
    topic = manager.registeredTopic(topicNum).data();
    if (!topic) {
        m_errorText = QStringLiteral("Topic %1 is not registered.").arg(topicNum);
        return;
    }
    // The raw pointers the manager returns pass into the fixture's ownership here. Both are made
    // before the check, so a single message covers either one being null.
    level.reset(manager.createLevel(topicNum));
    drill.reset(manager.createDrill(topicNum, nullptr));
    if (!level || !drill) {
        m_errorText = QStringLiteral("Topic %1 makes no level or no drill.").arg(topicNum);
        return;
    }
    // The level gets its defaults and the drill its database before the two are joined, so
    // setTopicLevel() works on a finished level. The drill receives a plain pointer; the fixture
    // goes on owning the level, which must outlive the drill's use of it.
    level->setDefaults(topic);
    drill->database = seed.database();
    drill->setTopicLevel(level.get(), {});
}

TopicFixture::~TopicFixture()
{
    // The form stands on the drill, so it goes first. The drill refers to the level, the level
    // rows and the database, so it goes while these still exist; they are destroyed after this
    // body, in reverse order of declaration. The settings come back once the form and the drill no
    // longer need the fixture's own.
    m_form.reset();
    drill.reset();
    TProgramSettings::setInstance(savedSettings);
}

QList<int> TopicFixture::registeredTopicNumbers()
{
    // Reads the static registry, so a caller needs no fixture object to go through the topics.
    QList<int> numbers;
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry())
        numbers << registered->topicNum;
    return numbers;
}

bool TopicFixture::readSeededLevels(TTaskResult &result)
{
    // The drill returns to the fixture's own level before the old rows are dropped. This matters
    // on a second call, when the drill still holds topic levels that were read from those rows.
    drill->setTopicLevel(level.get(), {});
    seededLevels.clear();
    // The order of this query becomes the order of seededLevels, and so the order in which the
    // drill receives the levels.
    const QStringList rows = queryRows(
        seed.database(), QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 "
                                        "and TOPIC_NUM = %2 order by LEVEL_SEQ_NUM")
                             .arg(kDefaultSyllabus)
                             .arg(topic->topicNum));
    // The query selects a single column, so the text of a row is taken to be the level number
    // alone and toInt() reads it directly.
    for (const QString &row : rows) {
        // The unique_ptr frees the level if read() fails; release() hands it to seededLevels on
        // success. After a failure the list holds the rows read so far, and the drill has not been
        // given them.
        auto seeded = std::make_unique<TLevel>();
        if (!seeded->read(result, seed.database(), row.toInt(), false))
            return false;
        seededLevels.append(seeded.release());
    }
    // The drill gets the complete list first, because readTopicLevel() then reads the topic's own
    // data for all of its levels together.
    drill->setLevels(seededLevels);
    return drill->readTopicLevel(result, seed.database());
}

std::unique_ptr<TopicFixture> TopicFixture::onSeededLevel(int topicNum, int levelDefNum)
{
    // With no statements the planting loop runs zero times, so both factories share one path.
    return onPlantedLevel(topicNum, levelDefNum, {});
}

std::unique_ptr<TopicFixture> TopicFixture::onPlantedLevel(int topicNum, int levelDefNum,
                                                           const QStringList &statements)
{
    // A null return from any step below destroys this fixture, which also puts the program
    // settings back.
    auto fixture = std::make_unique<TopicFixture>(topicNum);
    if (!fixture->isValid()) {
        qWarning("%s", qPrintable(fixture->errorText()));
        return nullptr;
    }
    // The statements run in the order given and stop at the first error, so a row that others
    // refer to has to come first. They must run before readSeededLevels(), which would otherwise
    // miss the new levels. The catalogues and the manager were loaded in the constructor, so rows
    // added to their tables come too late for them. The changes stay in this fixture's copy.
    for (const QString &statement : statements) {
        const QString error = fixture->seed.exec(statement);
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
    }
    TTaskResult result;
    if (!fixture->readSeededLevels(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    // The levels have to be in the drill before one of them can be made current by its number.
    fixture->drill->setCurrentLevel(levelDefNum);
    return fixture;
}

TTopicLevel *TopicFixture::seededLevel(int levelDefNum) const
{
    // The drill has these levels once readSeededLevels() has succeeded. The pointer returned stays
    // the drill's, so a caller must neither delete it nor keep it beyond the drill.
    for (TTopicLevel *topicLevel : drill->topicLevels) {
        if (topicLevel->levelDefNum == levelDefNum)
            return topicLevel;
    }
    return nullptr;
}

TDrillForm *TopicFixture::form()
{
    // A null result is not remembered: where the manager makes no form, each call asks it again.
    // The form is created without a parent, which leaves m_form as its only owner.
    if (!m_form)
        m_form.reset(manager.createDrillForm(drill.get(), nullptr));
    return m_form.get();
}

bool TopicFixture::answerRightly()
{
    // The solution is copied from the question the drill holds now, so this has to be called after
    // each new question. For a modulation drill with a correctIndex of 2, chosenIndex becomes 2
    // and the result is true. Without a matching entry the drill is left untouched.
    for (const RightAnswer &answer : rightAnswers) {
        if (answer.topicNum == topic->topicNum) {
            answer.store(*drill);
            return true;
        }
    }
    return false;
}

QStringList TopicFixture::storedRows(int levelDefNum) const
{
    // The topic's level table comes first and its detail tables follow, an order the result keeps.
    QStringList tables{topic->databaseName};
    TTopicLevelBatch::appendTopicTables(topic->topicNum, tables);
    QStringList rows;
    for (const QString &table : tables) {
        QStringList tableRows = queryRows(
            seed.database(),
            QStringLiteral("select * from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(levelDefNum));
        // The query sets no order, so the rows are sorted to make two calls comparable. Sorting is
        // done within a table: rows "7 b" and "7 a" of a table T come out as "T: 7 a", "T: 7 b".
        // The prefix keeps equal rows of different tables apart. A level with no stored rows gives
        // an empty list.
        std::sort(tableRows.begin(), tableRows.end());
        for (const QString &row : tableRows)
            rows << table + QStringLiteral(": ") + row;
    }
    return rows;
}
