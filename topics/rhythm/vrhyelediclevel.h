#ifndef TOPICS_RHYTHM_VRHYELEDICLEVEL_H
#define TOPICS_RHYTHM_VRHYELEDICLEVEL_H

#include "data/topics/topiclevel.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/timesig.h"

#include <QList>

// The settings of one rhythm-element-dictation level (level table
// V_RHYELEDIC): the one-beat elements a question may use, its bar count,
// a tempo for simple and one for compound time, and the time signatures
// (detail table L_RHYTHM_TIME).
class TVRhyEleDicLevel : public TTopicLevel
{
    Q_OBJECT

public:
    static constexpr int defaultBars = 1;
    // The most bars the level editor offers; the check refuses more.
    static constexpr int maximumBars = 4;
    static constexpr int defaultSimpleTempo = 60;
    static constexpr int defaultCompoundTempo = 40;

    TVRhyEleDicLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The selected elements of simple time, or of compound time, ascending.
    QList<int> selectedElements(bool simple) const;

    bool elements[RhythmElementCount] = {};
    int numberOfBars = defaultBars;
    int simpleTempo = defaultSimpleTempo;
    int compoundTempo = defaultCompoundTempo;
    QList<TTimeSigClass::Type> timeSigs;
};

#endif // TOPICS_RHYTHM_VRHYELEDICLEVEL_H
