/*
 * Finds questions in a list by number and turns selections of them into pairs of number and name.
 * The selecting methods walk the list once, drop what the application may not see, apply their own
 * test and append the pair that namePair builds, so the result keeps the list's order. Two differ:
 * questionChoices follows the order of the numbers it is given, and questionsMatching sorts its
 * result itself. The catalogue that library returns is shared by the whole process, so an edit to
 * one of its questions shows in the next list built.
 */
#include "data/content/contentquestionlist.h"

#include "data/content/contentquestiondata.h"

namespace {

TIntText namePair(const TContentQuestion *question)
{
    return TIntText(question->QUESTION_NUM, question->questionName);
}

} // namespace

TContentQuestionList *TContentQuestionList::library()
{
    return &TContentQuestionData::instance()->questions;
}

TContentQuestion *TContentQuestionList::findQuestion(int questionNum) const
{
    // A missing number gives index -1, which lies outside the list, and value then yields null
    // instead of failing as at would.
    return value(indexOfQuestion(questionNum));
}

int TContentQuestionList::indexOfQuestion(int questionNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->QUESTION_NUM == questionNum)
            return i;
    }
    return -1;
}

TIntTextList TContentQuestionList::questionChoices(const QList<int> &questionNums, int appNum,
                                                   bool described) const
{
    TIntTextList choices(questionNums.count());
    for (int questionNum : questionNums) {
        // Each number costs a walk through the list. Unknown and invisible numbers are left out,
        // so the result can be shorter than questionNums, and a number given twice appears twice.
        const TContentQuestion *question = findQuestion(questionNum);
        if (!question || !question->isVisibleToApp(appNum))
            continue;
        choices.append(described ? TIntText(questionNum, question->htmlDescription())
                                 : namePair(question));
    }
    return choices;
}

TIntTextList TContentQuestionList::questionList(int appNum) const
{
    TIntTextList list(count());
    for (const TContentQuestion *question : *this) {
        if (question->isVisibleToApp(appNum))
            list.append(namePair(question));
    }
    return list;
}

TIntTextList TContentQuestionList::questionsInCategories(const QList<int> &categoryNums,
                                                         int appNum) const
{
    TIntTextList list;
    for (const TContentQuestion *question : *this) {
        // A question without categories passes whatever categories are asked for, so that it
        // cannot vanish from a filtered list.
        if (question->isVisibleToApp(appNum)
            && (question->categories.isEmpty() || question->hasAnyCategory(categoryNums)))
            list.append(namePair(question));
    }
    return list;
}

TIntTextList TContentQuestionList::questionsUsingExtracts(const QSet<int> &extractNums,
                                                          int appNum) const
{
    TIntTextList list;
    for (const TContentQuestion *question : *this) {
        if (question->isVisibleToApp(appNum) && question->usesAnyExtract(extractNums))
            list.append(namePair(question));
    }
    return list;
}

TIntTextList TContentQuestionList::questionsMatching(const QString &text,
                                                     const QList<int> &excluded,
                                                     int appNum) const
{
    TIntTextList list;
    for (const TContentQuestion *question : *this) {
        if (question->isVisibleToApp(appNum) && !excluded.contains(question->QUESTION_NUM)
            && question->matchesText(text))
            list.append(namePair(question));
    }
    list.sortByName();
    return list;
}

int TContentQuestionList::findDuplicateName(int questionNum, const QString &name) const
{
    // Returns a position in the list, not a question number. Leaving out questionNum lets a
    // question keep its own name, while "Scales" and "scales" on two questions count as
    // duplicates.
    for (int i = 0; i < count(); ++i) {
        const TContentQuestion *question = at(i);
        if (question->QUESTION_NUM != questionNum && !question->deleted
            && question->questionName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TContentQuestionList::sortByName()
{
    // Must stay a strict "less than": names equal but for case compare as 0, so neither sorts
    // before the other, as a sort requires.
    sort([](const TContentQuestion *a, const TContentQuestion *b) {
        return a->questionName.compare(b->questionName, Qt::CaseInsensitive) < 0;
    });
}
