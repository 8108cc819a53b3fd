#ifndef DATA_CONTENT_CONTENTQUESTIONLIST_H
#define DATA_CONTENT_CONTENTQUESTIONLIST_H

#include "data/content/contentquestion.h"
#include "data/db/ownedpointerlist.h"

// The questions of the content library. The process keeps one list, which
// the start-up data load fills; course entries take only the questions
// that it holds.
class TContentQuestionList : public TOwnedPointerList<TContentQuestion>
{
public:
    TContentQuestionList() = default;

    // The process-wide list of library questions.
    static TContentQuestionList *library();

    // The first question with that number; null when the list has none.
    TContentQuestion *findQuestion(int questionNum) const;
};

#endif // DATA_CONTENT_CONTENTQUESTIONLIST_H
