#ifndef DATA_LEVELS_LEVELSTARTNOTERANGE_H
#define DATA_LEVELS_LEVELSTARTNOTERANGE_H

#include "theory/startnoterange.h"

#include <QCoreApplication>
#include <QString>

class TSqlQuery;

// The note range and fixed starting note that every topic level holds: a
// start-note range that also keeps the text of the last failure to read
// its columns (RANGE, RANGE_START, RANGE_FINISH, START_FIXED,
// STARTING_NOTE). A new one has the default range (Vocal), no fixed start
// and no error.
//
// A Default or Unused range has the ends of the topic's default range, set
// with setTopicRange, and C4 to C6 where the topic gives none; a Vocal
// range has none until the level applies the user's voice range.
class TLevelStartNoteRange : public TStartNoteRange
{
    Q_DECLARE_TR_FUNCTIONS(TLevelStartNoteRange)

public:
    TLevelStartNoteRange() = default;

    // Takes the topic's default range as the range and, when both its ends
    // are notes, as the ends of a Default range.
    void setTopicRange(const TPitchRange &topicRange);

    // The range, then the fixed start only when the range read without error.
    void readColumns(TSqlQuery &query);
    void readRange(TSqlQuery &query);
    void readStart(TSqlQuery &query);
    void bindColumns(TSqlQuery &query) const;
    void bindRange(TSqlQuery &query) const;
    void bindStart(TSqlQuery &query) const;

    // The first note of a question spanning span semitones upward or
    // downward: the fixed starting note, else a random note of the range
    // that leaves room for the span (TPitchRange::randomPitch), so the whole
    // question stays in the range; a range narrower than the span starts on
    // its bottom (upward) or top (downward). With natural the random note
    // is a natural one where the range holds one that leaves that room
    // (TPitchRange::randomNaturalPitch); a fixed starting note stays as set.
    TPitch startingPitch(int span, bool upward, bool sharps, bool natural) const;

    // Empty when the stored range and starting note were read without error.
    QString parseError;

private:
    TPitch m_defaultBottom = defaultBottom();
    TPitch m_defaultTop = defaultTop();
};

#endif // DATA_LEVELS_LEVELSTARTNOTERANGE_H
