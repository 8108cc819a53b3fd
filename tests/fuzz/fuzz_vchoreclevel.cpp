// A chord-recognition level as a cloud answer brings it: the V_CHOREC row
// and the L_CHORD, L_CHORD_CONTEXT, L_CONTROLLER and L_KEY rows of a
// topic-levels answer, read for the level of the first row under the
// classical or the jazz topic over the small catalogue, checked, and, when
// it passes, asked questions that are then marked.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorectopic.h"

#include <QDomDocument>

namespace {

// The same name serves the column check and the row query below, so the table that is checked is
// the table that is read.
const QString levelTable = QStringLiteral("V_CHOREC");
constexpr int questions = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The catalogue has to hold its chords before the level's details are read, since the chords
    // kept are looked up in it further down.
    fillSmallChordCatalogue();
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    // The tests run in order and stop at the first table that lacks a column. An answer that fails
    // any of them is skipped without a failure, so everything after this point may count on the
    // named columns of all five tables.
    if (!answerTableHasColumns(document, levelTable,
                               {QStringLiteral("CHORD_STYLE"), QStringLiteral("USE_VOICED"),
                                QStringLiteral("START_KEYS"), QStringLiteral("START_FIXED"),
                                QStringLiteral("STARTING_NOTE"), QStringLiteral("CHORD_UP"),
                                QStringLiteral("CHORD_DOWN")})
        || !answerTableHasColumns(document, QStringLiteral("L_CHORD"),
                                  {QStringLiteral("CHORD_NUM")})
        || !answerTableHasColumns(document, QStringLiteral("L_CHORD_CONTEXT"),
                                  {QStringLiteral("CHORD_NUM"),
                                   QStringLiteral("CHORD_CONTEXT_NUM")})
        || !answerTableHasColumns(
            document, QStringLiteral("L_CONTROLLER"),
            {QStringLiteral("DEFAULT_CONTROLLER"), QStringLiteral("DISABLE_OTHER_ENTRY"),
             QStringLiteral("PIANO_CONTROLLER"), QStringLiteral("GUITAR_CONTROLLER"),
             QStringLiteral("SOLFEGE_CONTROLLER"), QStringLiteral("MIDI_IN_CONTROLLER")})
        || !answerTableHasColumns(document, QStringLiteral("L_KEY"),
                                  {QStringLiteral("TONALITY"), QStringLiteral("ACCIDENTALS"),
                                   QStringLiteral("SHARPS")}))
        return 0;
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    // Both topics read the row; only the jazz one keeps the voicing flag.
    TVChoRecTopic &topic = size % 2 == 0 ? TVChoRecTopic::classical() : TVChoRecTopic::jazz();
    TVChoRecLevel level;
    // The topic has to be set before the row is read, because what becomes of the voicing flag
    // depends on it. The topic follows the input's length: 300 bytes give the classical one, 301
    // the jazz one.
    level.setTopic(&topic);
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery query;
    // The query stands before its first row until next() succeeds, so the columns are read only
    // after it. When there is no row the level keeps the values it was built with, and the checks
    // below still have to hold for it.
    if (batch.selectTableRows(result, query, level.levelDefNum, levelTable) && query.next())
        level.readColumns(query);
    fuzzCheck(&topic == &TVChoRecTopic::jazz() || !level.useVoiced,
              "the classical topic never plays voicings");
    // Anything the row query left in the result is wiped, so that the comparison after readDetails
    // judges the detail reader alone.
    result.clear();
    const bool ok = level.readDetails(result, batch);
    fuzzCheck(ok == result.isOk(), "the level's detail reader's outcome is its result's");
    // This holds one way only: a level in keys mode may still have no key.
    fuzzCheck(level.startKeys || level.keys.isEmpty(), "keys are read only in keys mode");
    for (const TKey &key : level.keys)
        fuzzCheck(key.isValid(), "every key read is a key");
    for (const TChord *chord : level.chords) {
        // The lookup goes by number, because the level's list and the catalogue need not share the
        // same chord object.
        fuzzCheck(TChordCatalogue::instance()->chords.findChord(chord->CHORD_NUM) != nullptr,
                  "every chord read is in the catalogue");
        fuzzCheck(!chord->contexts.isEmpty(), "every chord read has a context");
    }
    const QString problem = level.check();
    // Also one way only: one chord must bring a problem, while a level with two or more may still
    // be refused for another reason.
    fuzzCheck(level.chords.count() >= 2 || !problem.isEmpty(), "fewer than two chords are refused");
    if (!ok || !problem.isEmpty())
        return 0;

    // Seeding from the input's length makes a failing input ask the same questions each time it is
    // replayed.
    seedRandom(quint32(size));
    TVChoRecDrill drill(&topic, nullptr);
    drill.setTopicLevel(&level, {});
    for (int i = 0; i < questions; ++i) {
        // A refused question is no failure here, but it uses up one of the four turns.
        if (!drill.generateQuestion().isEmpty())
            continue;
        // value() returns a default entry for an index outside the list, so a bad correctIndex
        // shows up as a failed check and not as a read past the end.
        fuzzCheck(drill.chordChoices.value(drill.correctIndex) == drill.questionChord,
                  "the chord asked is among the choices");
        fuzzCheck(level.chords.contains(drill.questionChord), "the chord asked is the level's");
        fuzzCheck(!drill.questionNotes.isEmpty(), "a chord has notes");
        fuzzCheck(drill.questionNoteCount == drill.questionNotes.count(),
                  "the note count is the notes'");
        // No choice has index -1, so this first verdict has to come from the notes copied in next.
        drill.answer.choice = -1;
        drill.answer.notes = drill.questionNotes;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the chord's own notes are right");
        // The argument is one more than the number of choices, 5 for four of them, so that an
        // index naming no choice can be marked too.
        drill.answer.choice = randomInt(drill.chordChoices.count() + 1);
        // Comparing the two booleans tests both directions at once. The answer still holds the
        // chord's right notes, so a wrong choice must be refused in spite of them.
        fuzzCheck(drill.isAnswerCorrect().isEmpty() == (drill.answer.choice == drill.correctIndex),
                  "only the right choice is right");
    }
    return 0;
}
