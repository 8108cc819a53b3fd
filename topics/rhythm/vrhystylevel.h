#ifndef TOPICS_RHYTHM_VRHYSTYLEVEL_H
#define TOPICS_RHYTHM_VRHYSTYLEVEL_H

#include "data/topics/topiclevel.h"
#include "theory/catalogues/rhythmstyledata.h"

// The settings of one rhythm-styles level (level table V_RHYSTY): which of
// the 17 accompaniment styles its questions may play, one flag column per
// style, numbered as the style catalogue numbers them.
class TVRhyStyLevel : public TTopicLevel
{
    Q_OBJECT

public:
    static constexpr int styleCount = TRhythmStyleData::StyleCount;
    // A question is told apart from at least one other style.
    static constexpr int minimumStyles = 2;

    TVRhyStyLevel() = default;

    // The column of the style's flag; null outside the styles.
    static const char *styleColumn(int style);

    QString check() override;
    // Every flag as 0 or 1, never NULL.
    void bindColumns(TSqlQuery &query) override;
    // Any non-zero value selects its style.
    void readColumns(TSqlQuery &query) override;

    bool styles[styleCount] = {};
};

#endif // TOPICS_RHYTHM_VRHYSTYLEVEL_H
