#ifndef THEORY_CATALOGUES_RATEDQUESTIONLIST_H
#define THEORY_CATALOGUES_RATEDQUESTIONLIST_H

#include "data/db/datarecordlist.h"

#include <QList>

// What the term and concept banks share: look-ups by number and by question
// text, the sort by question and selections by number. T has a number, a
// question text and the record's deleted flag.
template <class T>
class TRatedQuestionList : public TDataRecordList<T>
{
public:
    using TDataRecordList<T>::TDataRecordList;

    // The first question with that number; null when none.
    T *findByNumber(int number) const
    {
        for (T *item : *this) {
            if (item->number == number)
                return item;
        }
        return nullptr;
    }

    // The first other question, not deleted, whose text equals the one at
    // position ignoring case; -1 when none.
    int findDuplicateQuestion(int position) const
    {
        const T *item = this->value(position);
        if (!item)
            return -1;
        for (int i = 0; i < this->count(); ++i) {
            const T *other = this->at(i);
            if (i != position && !other->deleted
                && other->question.compare(item->question, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    void sortByQuestion()
    {
        this->sort([](const T *a, const T *b) {
            return a->question.compare(b->question, Qt::CaseInsensitive) < 0;
        });
    }

    QList<int> numbers() const
    {
        QList<int> result;
        for (const T *item : *this)
            result.append(item->number);
        return result;
    }

    // Fills out, which does not own them, with the questions of those
    // numbers in their order; numbers without a question add nothing.
    void byNumbers(TRatedQuestionList &out, const QList<int> &numbers) const
    {
        out.clear();
        out.setOwns(false);
        for (int number : numbers) {
            if (T *item = findByNumber(number))
                out.append(item);
        }
    }
};

#endif // THEORY_CATALOGUES_RATEDQUESTIONLIST_H
