#ifndef DATA_CONTENT_QUESTIONEXTRACT_H
#define DATA_CONTENT_QUESTIONEXTRACT_H

#include "data/db/datarecord.h"

#include <QString>

// One media link of a library question or of one of its answer choices
// (a row of C_QUESTION_EXTRACT): the content extract used for one media
// usage. The question's own links carry choice number 0, a choice's links
// that choice's number.
class TQuestionExtract : public TDataRecord
{
public:
    TQuestionExtract() = default;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int QUESTION_NUM = 0;
    int EXTRACT_USAGE = 0;
    int CHOICE_SEQ_NUM = 0;
    // Written as NULL while 0.
    int EXTRACT_NUM = 0;
    // How the extract is used; for notation the selected parts and voices.
    QString OPTIONS;
};

#endif // DATA_CONTENT_QUESTIONEXTRACT_H
