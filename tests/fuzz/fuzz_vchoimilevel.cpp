// A chord-imitation level row as a school's levels or a cloud answer may
// hold it, with one chord of the small catalogue in one context and one
// key, read under the classical or the jazz topic, checked, and, when it
// passes, asked questions that are marked against the chord's notes and
// against the chord with its last note left out. One row a line, fields
// separated by ";":
// AS_MELODY_UP;AS_MELODY_DOWN;AS_CHORD;DISPLAYNAME;START_KEYS;CHORD_UP;
// CHORD_DOWN;RANGE;RANGE_START;RANGE_FINISH;START_FIXED;STARTING_NOTE;
// CHORD_NUM;CHORD_CONTEXT_NUM;TONALITY;ACCIDENTALS;SHARPS

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimilevel.h"
#include "topics/chords/vchoimitopic.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"AS_MELODY_UP", "AS_MELODY_DOWN", "AS_CHORD",    "DISPLAYNAME",
                           "START_KEYS",   "CHORD_UP",       "CHORD_DOWN",  "RANGE",
                           "RANGE_START",  "RANGE_FINISH",   "START_FIXED", "STARTING_NOTE"};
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

    TVChoImiTopic &topic = size % 2 == 0 ? TVChoImiTopic::classical() : TVChoImiTopic::jazz();
    TVChoImiLevel level;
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
    fuzzCheck(!level.chords.isEmpty(), "a valid level has a chord");

    TVChoImiDrill drill(&topic, nullptr);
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
        fuzzCheck(drill.melodic ? level.asMelodyUp || level.asMelodyDown : level.asChord,
                  "the chord is played in one of the level's styles");
        drill.sungNotes = drill.questionNotes;
        drill.sungNoteCount = drill.sungNotes.count();
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the chord's own notes are right");
        if (!drill.questionNotes.constLast().isPitched()
            || drill.questionNotes.constLast().pitch().midiNumber() <= 0)
            continue;
        drill.sungNotes.removeLast();
        drill.sungNoteCount = drill.sungNotes.count();
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "a chord with a note left out is wrong");
    }
    return 0;
}
