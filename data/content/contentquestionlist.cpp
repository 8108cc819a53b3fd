#include "data/content/contentquestionlist.h"

#include "core/base/singleton.h"

namespace {

TSingleton<TContentQuestionList> contentLibraryHolder;

} // namespace

TContentQuestionList *TContentQuestionList::library()
{
    return contentLibraryHolder.instance();
}

TContentQuestion *TContentQuestionList::findQuestion(int questionNum) const
{
    for (TContentQuestion *question : *this) {
        if (question->QUESTION_NUM == questionNum)
            return question;
    }
    return nullptr;
}
