#ifndef DATA_CONTENT_CONTENTQUESTIONLIST_H
#define DATA_CONTENT_CONTENTQUESTIONLIST_H

#include "core/base/inttextlist.h"
#include "data/content/contentquestion.h"
#include "data/db/datarecordlist.h"

#include <QList>
#include <QSet>
#include <QString>

// A list of library questions; the process-wide catalogue holds one,
// sorted by shown name. Look-ups are linear over the list's order, and the
// lists of (QUESTION_NUM, name) pairs hold only the questions that the
// application sees.
class TContentQuestionList : public TDataRecordList<TContentQuestion>
{
public:
    explicit TContentQuestionList(bool owns = true) : TDataRecordList<TContentQuestion>(owns) {}

    // The questions of the process-wide catalogue.
    static TContentQuestionList *library();

    // The first question with that number; null when the list has none.
    TContentQuestion *findQuestion(int questionNum) const;
    int indexOfQuestion(int questionNum) const;

    // One pair per number, in the given order, of the questions that exist
    // and are visible: the shown name, or with described the description.
    TIntTextList questionChoices(const QList<int> &questionNums, int appNum,
                                 bool described) const;
    TIntTextList questionList(int appNum) const;
    // The visible questions without categories or with one of these.
    TIntTextList questionsInCategories(const QList<int> &categoryNums, int appNum) const;
    // The visible questions that use one of the extracts (see
    // TContentQuestion::usesAnyExtract).
    TIntTextList questionsUsingExtracts(const QSet<int> &extractNums, int appNum) const;
    // The visible questions not excluded whose texts hold the text, sorted
    // by name.
    TIntTextList questionsMatching(const QString &text, const QList<int> &excluded,
                                   int appNum) const;
    // The first other question, not marked deleted, of that shown name
    // (case ignored); -1 when there is none.
    int findDuplicateName(int questionNum, const QString &name) const;
    // By shown name without regard to case.
    void sortByName();
};

#endif // DATA_CONTENT_CONTENTQUESTIONLIST_H
