// A two-part singing level row as a school's levels or a cloud answer may
// hold it, read and checked, and its column table's values stored again
// read back the same. One row a line, fields separated by ";":
// QUESTION_1;QUESTION_2;NUM_CHORD;RANGE;RANGE_START;RANGE_FINISH

#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/melody/vcousinlevel.h"

#include <QStringList>

#include <memory>

namespace {

// The order matters twice: input fields are matched to it, and couSinRowValues must produce its
// fields in the same order.
const QStringList kCouSinColumns{"QUESTION_1", "QUESTION_2", "NUM_CHORD",
                                 "RANGE", "RANGE_START", "RANGE_FINISH"};

// The level's values as a row of its columns: the two line flags, then its
// column table's values.
QStringList couSinRowValues(const TVCouSinLevel &level)
{
    QStringList values;
    for (int line = 0; line < TVCouSinLevel::LineCount; ++line)
        values << (level.questionTypes[line] ? QStringLiteral("1") : QStringLiteral("0"));
    // One table entry may cover several row columns, its text joining them with a comma and a
    // space. A text such as "a, b, c" gives three fields, which is why the total is checked
    // against the column names later.
    for (const TTopicLevelColumn &column : level.columns())
        values += column.valueText(level).split(QStringLiteral(", "));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kCouSinColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kCouSinColumns, values);
    if (!row)
        return 0;

    TVCouSinLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    const QString problem = level.check();
    const bool lineAsked = level.questionTypes[TVCouSinLevel::TopLine]
        || level.questionTypes[TVCouSinLevel::BottomLine];
    const bool chordsInRange = level.chordCount >= TVCouSinLevel::minChords
        && level.chordCount <= TVCouSinLevel::maxChords;
    // The order of the two tests is part of the rule: a level with neither a line nor a valid
    // number of chords must report the missing line.
    if (!lineAsked)
        fuzzCheck(problem == QStringLiteral("You haven't selected to sing either the top or "
                                            "bottom line!"),
                  "a level without a line says so first");
    else if (!chordsInRange)
        fuzzCheck(problem == QStringLiteral("You haven't selected the number of chords!"),
                  "a level with too few or too many chords says so");
    const TPitchRange &range = level.startNoteRange.range;
    // Only custom ranges that parsed are measured. The bound is inclusive: for an octave, MIDI
    // notes 60 to 72 differ by exactly 12 and pass.
    if (problem.isEmpty() && range.rangeType == TPitchRange::Custom
        && level.startNoteRange.parseError.isEmpty())
        fuzzCheck(range.top.midiNumber() - range.bottom.midiNumber() >= TVCouSinLevel::rangeSpan,
                  "a custom range that passes holds an octave");
    // A range that did not parse has no value to store again, so the round trip is left out. A
    // level that merely fails check() still goes through it.
    if (!level.startNoteRange.parseError.isEmpty())
        return 0;

    const QStringList stored = couSinRowValues(level);
    fuzzCheck(stored.size() == kCouSinColumns.size(),
              "the stored row has every column");
    const std::unique_ptr<TSqlQuery> again = readLevelRow(kCouSinColumns, stored);
    fuzzCheck(again != nullptr, "the stored row reads");
    TVCouSinLevel reread;
    reread.readColumns(*again);
    fuzzCheck(reread.startNoteRange.parseError.isEmpty(), "the stored range parses");
    // The second writing is compared with the first and not with the input, which may spell a
    // value differently. A line flag, for one, is always written as 0 or 1.
    fuzzCheck(couSinRowValues(reread) == stored, "the stored row reads back the same");
    return 0;
}
