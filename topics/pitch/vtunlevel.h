#ifndef TOPICS_PITCH_VTUNLEVEL_H
#define TOPICS_PITCH_VTUNLEVEL_H

#include "data/topics/topiclevel.h"

#include <QString>

// The settings of one tuning level (level table V_TUN): which of the two
// questions are asked (is the second note sharp or flat, or tune it), the
// intervals played (unison, perfect fourth, perfect fifth, octave), how far
// the second note is put out of tune and how far a tuned answer may lie
// from the exact correction, both in cents.
class TVTunLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { SharpOrFlat = 0, TuneInterval = 1, QuestionTypeCount = 2 };
    enum Interval { Unison = 0, Fourth = 1, Fifth = 2, Octave = 3, IntervalCount = 4 };

    // The level editor keeps the mistuning within these cents and the
    // answer variation from the least up to the mistuning.
    static constexpr int leastVariation = 1;
    static constexpr int mostTuningVariation = 40;
    static constexpr int defaultTuningVariation = 25;
    static constexpr int defaultAnswerVariation = 10;
    static constexpr int newLevelTuningVariation = 40;

    TVTunLevel();

    QString check() override;
    // The sharp-or-flat question and the unison are always offered; the
    // other flags stay as they were.
    void setDefaults(TRegisteredTopic *topic) override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The question and interval flags, then the column table.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // The interval's notes as a music string: the lower note C5 on channel
    // 1, the upper one on channel 2, each alone for a half note and then
    // both together, with a callback marker before each of the three and
    // one at the end. Only 0 to 3 are intervals.
    static QString intervalMusicString(int interval);

    bool questionTypes[QuestionTypeCount] = {true, false};
    bool intervals[IntervalCount] = {true, false, false, false};
    int tuningVariation = defaultTuningVariation;
    int answerVariation = defaultAnswerVariation;
};

#endif // TOPICS_PITCH_VTUNLEVEL_H
