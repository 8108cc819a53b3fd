#ifndef TOPICS_RHYTHM_VRHYELELEVEL_H
#define TOPICS_RHYTHM_VRHYELELEVEL_H

#include "data/topics/topiclevel.h"
#include "theory/catalogues/rhythmelementcodes.h"

// The settings of one rhythm-elements level (level table V_RHYELE): which
// of the one-beat rhythm elements may be asked (ELEMENT_0 to ELEMENT_50)
// and the playing tempo in crotchets a minute, used for simple and
// compound elements alike. The level has no detail tables.
class TVRhyEleLevel : public TTopicLevel
{
    Q_OBJECT

public:
    static constexpr int minElements = 2;
    static constexpr int defaultTempo = 60;

    TVRhyEleLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The element flags, then the column table.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    int selectedCount() const;

    bool elements[RhythmElementCount] = {};
    int simpleTempo = defaultTempo;
};

#endif // TOPICS_RHYTHM_VRHYELELEVEL_H
