/*
 * Checks a two-part singing level and moves it to and from its database row. The line flags sit in
 * an array, so loops bind and read them one by one, while the chord count and the range go through
 * the column table that the base class handles.
 */
#include "topics/melody/vcousinlevel.h"

#include "core/base/flagarray.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

const char *const couSinQuestionColumnPattern = "QUESTION_%1";

// Columns count from 1 and lines from 0: TopLine (0) is QUESTION_1, BottomLine (1) is QUESTION_2.
QString couSinQuestionColumn(int line)
{
    return QString::fromLatin1(couSinQuestionColumnPattern).arg(line + 1);
}

} // namespace

QString TVCouSinLevel::check()
{
    if (countSetFlags(questionTypes, LineCount) == 0)
        return tr("You haven't selected to sing either the top or bottom line!");
    if (chordCount < minChords || chordCount > maxChords)
        return tr("You haven't selected the number of chords!");
    // The singer's own voice range is not tested: it is put in when the
    // level is read.
    if (startNoteRange.range.rangeType != TPitchRange::Custom)
        return QString();
    // The check changes the level: the span of 12 semitones has to be in the range before its
    // width is measured.
    setRangeSpan();
    return startNoteRange.checkRangeWidth();
}

const QVector<TTopicLevelColumn> &TVCouSinLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"NUM_CHORD", &TVCouSinLevel::chordCount},
        TTopicLevelColumn::pitchRange(),
    };
    return table;
}

void TVCouSinLevel::bindColumns(TSqlQuery &query)
{
    for (int line = 0; line < LineCount; ++line)
        query.bindBool(couSinQuestionColumn(line), questionTypes[line]);
    TTopicLevel::bindColumns(query);
}

void TVCouSinLevel::readColumns(TSqlQuery &query)
{
    for (int line = 0; line < LineCount; ++line)
        questionTypes[line] = query.valueBool(couSinQuestionColumn(line));
    TTopicLevel::readColumns(query);
}

void TVCouSinLevel::setRangeSpan()
{
    startNoteRange.semis = rangeSpan;
    startNoteRange.up = true;
    startNoteRange.down = false;
}
