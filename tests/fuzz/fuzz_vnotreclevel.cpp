// A note-recognition level row as a school's levels or a cloud answer may
// hold it, read and asked questions whether or not it passes its check:
// every level either gives a reason at once or makes a chord in its range
// of the level's kinds, which is marked against the note to sing, that
// note an octave away and no note at all. A level that passes with a
// custom range of notes with a pitch always makes its questions. One row a
// line, fields separated by ";":
// QUESTION_1;QUESTION_2;QUESTION_1_TOP_NOTE;QUESTION_1_BOTTOM_NOTE;
// MAJOR_ROOT;MAJOR_1ST;MAJOR_2ND;MINOR_ROOT;MINOR_1ST;MINOR_2ND;
// QUESTION_2_TOP_NOTE;QUESTION_2_MIDDLE_NOTE;QUESTION_2_BOTTOM_NOTE;
// QUESTION_2_TONIC_NOTE;RANGE;RANGE_START;RANGE_FINISH;VOICE (0 bass to
// 3 soprano, for a vocal range)

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclist.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrectopic.h"
#include "theory/musicconstants.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{
    "QUESTION_1",          "QUESTION_2",          "QUESTION_1_TOP_NOTE",
    "QUESTION_1_BOTTOM_NOTE", "MAJOR_ROOT",       "MAJOR_1ST",
    "MAJOR_2ND",           "MINOR_ROOT",          "MINOR_1ST",
    "MINOR_2ND",           "QUESTION_2_TOP_NOTE", "QUESTION_2_MIDDLE_NOTE",
    "QUESTION_2_BOTTOM_NOTE", "QUESTION_2_TONIC_NOTE", "RANGE",
    "RANGE_START",         "RANGE_FINISH"};
constexpr int kDetailFields = 1;
constexpr int kQuestions = 6;
constexpr int kHighestMidi = 127;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size() + kDetailFields)
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVNotRecLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    TProgramSettings::instance()->USER_SINGLE_VOICE = values.at(kColumns.size()).toInt();
    const QSharedPointer<TTopic> topic =
        findTopic(TRegisteredTopic::registry(), TVNotRecTopic::topicNumber);
    TVNotRecDrill drill(dynamic_cast<TRegisteredTopic *>(topic.data()), nullptr);
    level.setVoiceRange(drill.userVoiceRange());
    const bool passes = level.startNoteRange.parseError.isEmpty() && level.check().isEmpty();
    const int low = level.startNoteRange.range.bottom.midiNumber();
    const int high = level.startNoteRange.range.top.midiNumber();
    // A range within the notes a chord may have.
    const bool custom = level.startNoteRange.range.rangeType == TPitchRange::Custom
        && low >= TVNotRecDrill::lowestNote && high <= TVNotRecDrill::highestNote;

    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        if (!drill.generateQuestion().isEmpty()) {
            fuzzCheck(!passes || !custom, "a valid level with its own range makes questions");
            fuzzCheck(drill.questionNotes.isEmpty(), "a refused question plays nothing");
            continue;
        }
        const QList<TMidiPlayNote> &chord = drill.questionNotes;
        fuzzCheck(chord.size() == 2 || chord.size() == 3, "a chord has two or three notes");
        fuzzCheck(level.questionTypes[chord.size() - 2], "the chord is of the level's sizes");
        for (const TMidiPlayNote &note : chord)
            fuzzCheck(note.noteNum >= qMax(low, int(TVNotRecDrill::lowestNote))
                          && note.noteNum <= qMin(high, int(TVNotRecDrill::highestNote)),
                      "the chord lies in the range, on notes with a pitch");
        fuzzCheck(drill.targetIndex >= 0 && drill.targetIndex < chord.size(),
                  "the note to sing is the chord's");
        const TMidiPlayNote target = drill.targetNote;
        drill.answerNote = target;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the note to sing is right");
        drill.answerNote = TMidiPlayNote();
        fuzzCheck(drill.isAnswerCorrect() == QStringLiteral("Answer not selected."),
                  "no note is not selected");
        fuzzCheck(drill.answerNotes.isEmpty(), "no note shows nothing");
        if (target.noteNum + Music::SemitonesPerOctave > kHighestMidi)
            continue;
        drill.answerNote = target;
        drill.answerNote.setPitch(target.noteName, target.octave + 1);
        fuzzCheck(drill.isAnswerCorrect().startsWith(
                      QStringLiteral("You sang the correct note, but in the wrong octave!")),
                  "the note an octave up is in the wrong octave");
    }
    return 0;
}
