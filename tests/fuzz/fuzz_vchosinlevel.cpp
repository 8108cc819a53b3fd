// A chord-singing level row as a school's levels or a cloud answer may hold
// it, with one chord of the small catalogue in one context and one key,
// read under the classical or the jazz topic, checked, and, when it passes,
// asked questions that are marked against the chord's notes and against
// the chord with its top note left out. One row a line, fields separated
// by ";":
// START_KEYS;CHORD_UP;CHORD_DOWN;RANGE;RANGE_START;RANGE_FINISH;START_FIXED;
// STARTING_NOTE;CHORD_NUM;CHORD_CONTEXT_NUM;TONALITY;ACCIDENTALS;SHARPS

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosinlevel.h"
#include "topics/chords/vchosintopic.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"START_KEYS", "CHORD_UP", "CHORD_DOWN", "RANGE", "RANGE_START",
                           "RANGE_FINISH", "START_FIXED", "STARTING_NOTE"};
constexpr int kDetailFields = 5;
constexpr int kQuestions = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillSmallChordCatalogue();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size() + kDetailFields)
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVChoSinTopic &topic = size % 2 == 0 ? TVChoSinTopic::classical() : TVChoSinTopic::jazz();
    TVChoSinLevel level;
    level.setTopic(&topic);
    level.readColumns(*row);
    const QStringList details = values.mid(kColumns.size());
    // Reading drops a chord the catalogue lacks and a context it lacks.
    if (TChord *chord = level.chords.addChord(details.at(0).toInt())) {
        if (TChordContext *context =
                TChordCatalogue::instance()->chordContexts.findContext(details.at(1).toInt()))
            chord->addContext(context);
        chord->ensureContexts();
        fuzzCheck(!chord->contexts.isEmpty(), "every chord read has a context");
    }
    const TKey key(TTonalityClass::Type(details.at(2).toInt()), details.at(3).toInt(),
                   details.at(4).toInt() != 0);
    if (level.startKeys && key.isValid())
        level.keys.append(key);
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.startNoteRange.parseError.isEmpty() || !level.check().isEmpty())
        return 0;
    fuzzCheck(!level.chords.isEmpty() && level.chords.hasDirection(),
              "a valid level has a chord and a direction");

    TVChoSinDrill drill(&topic, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        if (!drill.generateQuestion().isEmpty()) {
            fuzzCheck(level.startKeys, "only a key can refuse a chord's context");
            continue;
        }
        fuzzCheck(level.chords.contains(drill.questionChord), "the chord asked is the level's");
        fuzzCheck(!drill.questionNotes.isEmpty(), "a chord has notes");
        fuzzCheck(drill.questionNoteCount == drill.questionNotes.count(),
                  "the note count is the notes'");
        fuzzCheck(drill.ascending ? level.chords.chordUp : level.chords.chordDown,
                  "the chord is sung in one of the level's directions");
        drill.sungNotes = drill.questionNotes;
        drill.sungNoteCount = drill.sungNotes.count();
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the chord's own notes are right");
        drill.sungNotes.removeLast();
        drill.sungNoteCount = drill.sungNotes.count();
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "a chord with a note left out is wrong");
    }
    return 0;
}
