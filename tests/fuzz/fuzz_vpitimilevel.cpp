// A pitch-imitation level row as a school's levels or a cloud answer may
// hold it, read, checked, and, when it passes, asked questions in the
// window of a voice that are marked against the note itself, the note an
// octave up and the note a semitone up. One row a line, fields separated
// by ";":
// NOTE_C;NOTE_CSH;NOTE_D;NOTE_DSH;NOTE_E;NOTE_F;NOTE_FSH;NOTE_G;NOTE_GSH;
// NOTE_A;NOTE_BB;NOTE_B;DISPLAYNOTE;OCTAVES;DISPLAYSTAFF;VOCALRANGE;
// INSTRUMENT;VOICE (0 bass to 3 soprano)

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclist.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimitopic.h"
#include "theory/musicconstants.h"

#include <QStringList>

#include <memory>

namespace {

// The order is that of the fields in the input line, which are matched to these names by position.
// The voice is not a column: it follows as field 17, counting from 0, so a line needs exactly 18
// fields.
const QStringList kColumns{"NOTE_C",   "NOTE_CSH",    "NOTE_D",       "NOTE_DSH",   "NOTE_E",
                           "NOTE_F",   "NOTE_FSH",    "NOTE_G",       "NOTE_GSH",   "NOTE_A",
                           "NOTE_BB",  "NOTE_B",      "DISPLAYNOTE",  "OCTAVES",    "DISPLAYSTAFF",
                           "VOCALRANGE", "INSTRUMENT"};
constexpr int kDetailFields = 1;
constexpr int kQuestions = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size() + kDetailFields)
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVPitImiLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    // Binding comes before the check so that levels the check refuses are bound as well. The bound
    // values are not compared with anything.
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;
    fuzzCheck(level.notes.count() > 0, "a valid level allows a note");

    // The settings object is shared by the whole process and keeps the value of the previous
    // input, so the voice is set before the drill is made. Text that is not a number gives 0, a
    // bass.
    TProgramSettings::instance()->USER_SINGLE_VOICE = values.at(kColumns.size()).toInt();
    // The named pointer keeps the topic alive while the drill, declared later and so destroyed
    // first, holds only a raw pointer to it.
    const QSharedPointer<TTopic> topic =
        findTopic(TRegisteredTopic::registry(), TVPitImiTopic::topicNumber);
    TVPitImiDrill drill(dynamic_cast<TRegisteredTopic *>(topic.data()), nullptr);
    drill.setTopicLevel(&level, {});
    // Seeding from the input's size makes the questions repeat when the same input is run again.
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        // Passing the check does not promise a question, so a refusal is accepted here as long as
        // no notes are left over.
        if (!drill.generateQuestion().isEmpty()) {
            fuzzCheck(drill.questionNotes.isEmpty(), "a refused question plays nothing");
            continue;
        }
        const int note = drill.midiNote;
        fuzzCheck(note >= drill.lowNote && note <= drill.highNote, "the note lies in the window");
        fuzzCheck(note >= TVPitImiDrill::lowestNote && note <= TVPitImiDrill::highestNote,
                  "the window stays within E3 to A6");
        // The remainder is the pitch class counted from C: note 64 gives 64 % 12 = 4, which is E.
        fuzzCheck(level.notes.pitchClasses.at(note % Music::SemitonesPerOctave), "the note is of the level's");
        fuzzCheck(drill.questionNotes.size() == 1 && drill.questionNotes.first().noteNum == note,
                  "the question is its one note");
        // An instrument of 0 or less names none, so the drill's choice is then left unchecked.
        fuzzCheck(level.instrument <= 0 || drill.instrument == level.instrument,
                  "the level's instrument plays it");
        drill.answerNote = note;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the note itself is right");
        drill.answerNote = note + Music::SemitonesPerOctave;
        // Comparing the two truth values tests both directions: the octave must be accepted when
        // octaves count and refused when they do not.
        fuzzCheck(drill.isAnswerCorrect().isEmpty() == level.octaves,
                  "the note an octave up is right only when octaves count");
        // A semitone is not a whole octave, so this answer must fail whatever the octaves setting
        // is.
        drill.answerNote = note + 1;
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "another note is wrong");
    }
    return 0;
}
