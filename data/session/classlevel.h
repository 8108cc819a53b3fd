#ifndef DATA_SESSION_CLASSLEVEL_H
#define DATA_SESSION_CLASSLEVEL_H

#include "data/db/datarecord.h"

// The least level of a topic in a syllabus that a class's students start
// from, a row of G_CLASSLEVELS; level 0 is none, stored as NULL.
class TClassLevel : public TDataRecord
{
public:
    TClassLevel() = default;
    TClassLevel(int classNum, int topicNum, int syllabusNum, int levelDefNum)
        : CLASS_NUM(classNum), TOPIC_NUM(topicNum), SYLLABUS_NUM(syllabusNum),
          LEVEL_DEF_NUM(levelDefNum)
    {
    }

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int CLASS_NUM = 0;
    int TOPIC_NUM = 0;
    int SYLLABUS_NUM = 0;
    int LEVEL_DEF_NUM = 0;
};

#endif // DATA_SESSION_CLASSLEVEL_H
