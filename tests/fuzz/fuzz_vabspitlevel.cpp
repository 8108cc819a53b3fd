// An absolute-pitch level row as a school's levels or a cloud answer may
// hold it, read, bound for writing and checked, and, when it passes, asked
// questions over the small chord catalogue: every note lies in the range
// and within MIDI, roots keep to the allowed pitch classes, and the notes
// asked are marked right while a note more is wrong. One row a line,
// fields separated by ";" in the order of kColumns.

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspitlevel.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{
    "QUESTION_ONEPITCH", "QUESTION_TWOPITCH", "QUESTION_CHORD",   "QUESTION_RECALL",
    "PITCH_C",           "PITCH_CSH",         "PITCH_D",          "PITCH_DSH",
    "PITCH_E",           "PITCH_F",           "PITCH_FSH",        "PITCH_G",
    "PITCH_GSH",         "PITCH_A",           "PITCH_ASH",        "PITCH_B",
    "CHORD_MAJOR",       "CHORD_MINOR",       "CHORD_AUG",        "CHORD_DIM",
    "CHORD_DOM7",        "ANSWERBY_CHOICE",   "ANSWERBY_KEYBOARD", "ALLOW_MIDI",
    "ALLOW_SINEWAVES",   "MIN_INTERVAL",      "USE_PIANO_ONLY",   "TUNING_A",
    "RANGE",             "RANGE_START",       "RANGE_FINISH"};
constexpr int kQuestions = 6;
constexpr int kHighestMidi = 127;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillSmallChordCatalogue();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVAbsPitLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    // As a read level: a vocal range takes a voice's range.
    level.setVoiceRange(TPitchRange(1));
    if (!level.startNoteRange.parseError.isEmpty() || !level.check().isEmpty())
        return 0;
    fuzzCheck(level.startNoteRange.range.rangeType != TPitchRange::Custom
                  || level.startNoteRange.up,
              "a checked custom range is prepared upward");

    TVAbsPitDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    const int bottom = level.startNoteRange.range.bottom.midiNumber();
    const int top = level.startNoteRange.range.top.midiNumber();
    for (int question = 0; question < kQuestions; ++question) {
        if (!drill.generateQuestion().isEmpty())
            continue;
        fuzzCheck(level.questionTypes[drill.questionType], "the question is of the level's types");
        fuzzCheck(!drill.questionNotes.isEmpty(), "a question has notes");
        for (const TMidiPlayNote &note : qAsConst(drill.questionNotes)) {
            fuzzCheck(note.noteNum >= bottom && note.noteNum <= top
                          && note.noteNum <= kHighestMidi,
                      "every note lies in the range and within MIDI");
        }
        fuzzCheck(level.allowedPitches.pitchClasses.at(
                      size_t(drill.questionNotes.first().noteNum % 12)),
                  "the lowest note is of an allowed pitch class");
        fuzzCheck(!drill.useSineWave || drill.questionNotes.first().noteNum >= 48,
                  "a sine tone is never below C4");
        drill.answerNotes = drill.questionNotes;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the notes asked are right");
        drill.answerNotes.append(drill.questionNotes.first());
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "a note more is wrong");
    }
    return 0;
}
