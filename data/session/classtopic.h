#ifndef DATA_SESSION_CLASSTOPIC_H
#define DATA_SESSION_CLASSTOPIC_H

#include "data/db/datarecord.h"

// A class's rules for one topic, a row of G_CLASSTOPIC. A topic without a
// row follows the defaults.
class TClassTopic : public TDataRecord
{
public:
    static constexpr int defaultPercUp = 80;
    static constexpr int defaultPercDown = 30;
    static constexpr int defaultMinAttempted = 15;
    static constexpr int defaultNumRetries = 1;

    TClassTopic() = default;
    TClassTopic(int classNum, int topicNum) : CLASS_NUM(classNum), TOPIC_NUM(topicNum) {}

    // Holds exactly the defaults.
    bool isDefault() const;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int CLASS_NUM = 0;
    int TOPIC_NUM = 0;
    int PERC_UP = defaultPercUp;
    int PERC_DOWN = defaultPercDown;
    int MIN_ATTEMPTED = defaultMinAttempted;
    bool TOPIC_ACTIVE = true;
    int TIME_ALLOWED = 0;
    int NUMRETRIES = defaultNumRetries;
};

#endif // DATA_SESSION_CLASSTOPIC_H
