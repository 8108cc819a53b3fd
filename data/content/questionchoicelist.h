#ifndef DATA_CONTENT_QUESTIONCHOICELIST_H
#define DATA_CONTENT_QUESTIONCHOICELIST_H

#include "data/content/questionchoice.h"
#include "data/db/datarecordlist.h"

#include <QCoreApplication>
#include <QString>

// The answer choices of a library question, in CHOICE_SEQ_NUM order.
class TQuestionChoiceList : public TDataRecordList<TQuestionChoice>
{
    Q_DECLARE_TR_FUNCTIONS(TQuestionChoiceList)

public:
    explicit TQuestionChoiceList(bool owns = true) : TDataRecordList<TQuestionChoice>(owns) {}

    // The multiple-choice validation: empty when the choices are numbered
    // 1, 2, 3 ..., each has what the choices' media kind needs, and at
    // least one but not every one of at least two choices is correct.
    QString check(int choiceExtractType) const;
    bool anyDirty() const;
};

#endif // DATA_CONTENT_QUESTIONCHOICELIST_H
