#ifndef TOPICS_RHYTHM_VRHYCOMLEVEL_H
#define TOPICS_RHYTHM_VRHYCOMLEVEL_H

#include "data/levels/levelrhythm.h"
#include "data/topics/topiclevel.h"

// The settings of one rhythm-comparison level (level table V_RHYCOM): the
// question types (highlight the changed notes, say whether two rhythms are
// the same, or correct a copy of the first rhythm), how many bars a
// different second rhythm alters and whether the instructions say so, and
// the rhythm content (L_RHYTHM_TIME, L_RHYTHM_NOTE, L_RHYTHM_FRAGMENT).
class TVRhyComLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { Highlight = 0, SameOrDifferent = 1, Notate = 2, QuestionTypeCount = 3 };

    TVRhyComLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The question types, then the column table.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The bars a different second rhythm alters: a stored 0 alters one, so
    // that "different" always sounds different.
    int alterationsForDifferent() const;

    TLevelRhythm rhythm;
    bool questionTypes[QuestionTypeCount] = {false, false, false};
    bool displayNumberAlterations = true;
    int numAlterations = 1;
};

#endif // TOPICS_RHYTHM_VRHYCOMLEVEL_H
