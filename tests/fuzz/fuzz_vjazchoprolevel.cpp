// A jazz chord-progression level as a cloud answer brings it: its
// V_JAZCHOPRO row and its L_JAZHARMONY_PROG rows, read for the level of the
// first row, bound back and checked. A level that passes its check asks
// questions over a small catalogue of a progression of four chords, one of
// two and a minor one: each either gives one of the drill's reasons (a
// name the catalogue lacks, no key or way to ask) or plays the backing of
// a listed progression, with five choices to pick from when it is to be
// picked, and is marked against the right answer and none.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "smalltimesigcatalogue.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/midifile/smf.h"
#include "topiclevelanswer.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "topics/jazz/vjazchoprolevel.h"

#include <QDomDocument>

namespace {

constexpr int kJazQuestions = 4;
constexpr int kJazChoices = TVJazChoProDrill::wrongChoices + 1;
// The catalogue's major triad, dominant and minor seventh.
constexpr int kJazMajor = 17;
constexpr int kJazDominant = 11;
constexpr int kJazMinorSeventh = 14;

// A backing of a bass and a piano note on each of its two tracks.
QByteArray jazBacking()
{
    TSMF file;
    QList<TMidiPlayNote> notes;
    for (const int channel : {2, 3}) {
        TMidiPlayNote note;
        note.channel = channel;
        note.noteName = TNoteNameClass::nnC;
        note.octave = channel == 2 ? 2 : 4;
        note.duration = 1;
        notes = {note};
        file.addNotes(notes, 0, channel == 2 ? 1 : 3, 0);
    }
    return file.writeBlob();
}

void jazAddProgression(const QString &name, bool major,
                       const QList<QPair<int, int>> &degreesAndChords)
{
    auto *progression = new TJazzProgression;
    progression->name = name;
    progression->midiData = jazBacking();
    progression->JAZCHOGROUP = 2;
    progression->key = major ? TKey::cMajor() : TKey::aMinor();
    for (const auto &degreeAndChord : degreesAndChords) {
        auto *chord = new TJazzChord;
        chord->root = TScaDeg(degreeAndChord.first, 0);
        chord->chord = TChordCatalogue::instance()->chords.findChord(degreeAndChord.second);
        progression->chords.append(chord);
    }
    jazzProgressions.append(progression);
}

void fillJazCatalogue()
{
    if (!jazzProgressions.isEmpty())
        return;
    fillSmallChordCatalogue();
    jazAddProgression(QStringLiteral("four.mid"), true,
                      {{2, kJazMinorSeventh}, {5, kJazDominant}, {1, kJazMajor}, {6, kJazMinorSeventh}});
    jazAddProgression(QStringLiteral("two.mid"), true, {{5, kJazDominant}, {1, kJazMajor}});
    jazAddProgression(QStringLiteral("minor.mid"), false,
                      {{4, kJazMinorSeventh}, {5, kJazDominant}, {1, kJazMinorSeventh}, {1, kJazMinorSeventh}});
}

void askJazQuestion(TVJazChoProDrill &drill, const TVJazChoProLevel &level)
{
    const QString error = drill.generateQuestion();
    if (!error.isEmpty()) {
        fuzzCheck(error.startsWith(QStringLiteral("Unable to find progression"))
                      || error.startsWith(QStringLiteral("We couldn't select")),
                  "a refused question gives its reason");
        return;
    }
    fuzzCheck(level.progressions.contains(drill.question.name, Qt::CaseInsensitive),
              "the progression is the level's");
    fuzzCheck(drill.rhythm.count() == drill.question.chords.count(), "a rhythm note a chord");
    if (drill.questionType == TVJazChoProDrill::ChooseProgression) {
        fuzzCheck(level.chooseProgression, "picking is the level's");
        fuzzCheck(drill.choices.count() == kJazChoices && drill.correctChoice >= 0
                      && drill.correctChoice < kJazChoices,
                  "a progression to pick has its choices");
        drill.chosen = drill.correctChoice;
    } else {
        fuzzCheck(level.enterChords, "entering is the level's");
        fuzzCheck(!drill.answer.isComplete(), "the answer starts empty but for a given chord");
        drill.answer.copyFrom(drill.question, false, false);
    }
    fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right answer is right");
    const TDrill::ComplexScore &score = drill.questionComplexScore;
    fuzzCheck(score.correct + score.incorrect == score.expected, "the counts add up");
    drill.chosen = -1;
    drill.resetAnswer();
    fuzzCheck(drill.isAnswerCorrect() == QStringLiteral("Incorrect."), "no answer is wrong");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    QStringList columns{"QUESTION_0", "QUESTION_1", "QUESTION_0_SHOWFIRST", "QUESTION_1_VARIATION",
                        "PROG_LENGTH", "MAJOR", "MINOR", "SLASH", "INSTRUMENT_PIANO",
                        "INSTRUMENT_BASS", "INSTRUMENT_DRUMS", "BASS_TWO", "BASS_WALK",
                        "SHOW_KEY_SIGNATURE", "STARTING_PITCH"};
    for (int i = 1; i <= TVJazChoProLevel::groupCount; ++i)
        columns << QStringLiteral("GROUP_%1").arg(i);
    for (int i = 0; i <= 7; ++i)
        columns << QStringLiteral("KEY_SHARP_%1").arg(i) << QStringLiteral("KEY_FLAT_%1").arg(i);
    if (!answerTableHasColumns(document, QStringLiteral("V_JAZCHOPRO"), columns)
        || !answerTableHasColumns(document, QStringLiteral("L_JAZHARMONY_PROG"), {"MIDIFILE"}))
        return 0;
    // The time signatures first: the SQL connection list they make must
    // outlive the application object, which is made after it.
    loadSmallTimeSigCatalogue();
    startFuzzApplication();
    fillJazCatalogue();
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVJazChoProLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery row;
    if (batch.selectTableRows(result, row, level.levelDefNum, QStringLiteral("V_JAZCHOPRO")) && row.next())
        level.readColumns(row);
    TTaskResult detailResult;
    const bool read = level.readDetails(detailResult, batch);
    fuzzCheck(read == detailResult.isOk(), "the reader's outcome is its result's");
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;

    TVJazChoProDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kJazQuestions; ++question)
        askJazQuestion(drill, level);
    return 0;
}
