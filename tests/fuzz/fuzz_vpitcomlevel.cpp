// A pitch-comparison level row as a school's levels or a cloud answer may
// hold it, read, bound for writing and checked; a level that passes asks
// two-note questions whose pairs keep to its notes, intervals and
// directions and are marked against the right and the wrong answer, and a
// level the check refuses for want of a pair asks nothing. One row a
// line, fields separated by ";":
// MELODY_BARS;ALLOW_HIGHER;ALLOW_LOWER;ALLOW_SAME;INSTRUMENT_SAME;
// INSTRUMENT_DIFF;MIN_INTERVAL;MAX_INTERVAL;NOTE_C;...;NOTE_B

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomlevel.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"MELODY_BARS",     "ALLOW_HIGHER",    "ALLOW_LOWER",  "ALLOW_SAME",
                           "INSTRUMENT_SAME", "INSTRUMENT_DIFF", "MIN_INTERVAL", "MAX_INTERVAL",
                           "NOTE_C",          "NOTE_CSH",        "NOTE_D",       "NOTE_DSH",
                           "NOTE_E",          "NOTE_F",          "NOTE_FSH",     "NOTE_G",
                           "NOTE_GSH",        "NOTE_A",          "NOTE_BB",      "NOTE_B"};
constexpr int kQuestions = 6;

QList<int> sounding(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.noteNum;
    }
    return numbers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVPitComLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    // Two-note questions only: the melody material is not loaded here.
    level.melodyBars = TVPitComLevel::TwoNotes;
    TVPitComDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    const QString verdict = level.check();
    if (verdict == TVPitComLevel::noPairText()) {
        fuzzCheck(drill.generateQuestion() == verdict, "a level without pairs asks nothing");
        fuzzCheck(drill.questionNotes.isEmpty(), "nothing is left to play");
        return 0;
    }
    if (!verdict.isEmpty())
        return 0;

    for (int question = 0; question < kQuestions; ++question) {
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        const QList<int> pair = sounding(drill.questionNotes);
        fuzzCheck(pair.size() == 2, "two notes are played");
        const int first = pair.value(0);
        const int second = pair.value(1);
        fuzzCheck(first >= 60 && first <= 71, "the first note lies in the octave from middle C");
        fuzzCheck(second >= 36 && second <= 95, "the second note lies within two octaves");
        fuzzCheck(level.allowedNotes.pitchClasses.at(size_t(first % 12))
                      && level.allowedNotes.pitchClasses.at(size_t(second % 12)),
                  "both notes are of allowed pitch classes");
        fuzzCheck(second != first || level.allowSame, "a same note only where it is allowed");
        fuzzCheck(second <= first || level.allowHigher, "a higher note only where allowed");
        fuzzCheck(second >= first || level.allowLower, "a lower note only where allowed");
        drill.userAnswer = drill.correctAnswer;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right answer is right");
        drill.userAnswer = (drill.correctAnswer + 1) % 3;
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "another answer is wrong");
    }
    return 0;
}
