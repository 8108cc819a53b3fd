#ifndef ADMIN_DICTIONARIES_RATEDQUESTIONEDITOR_H
#define ADMIN_DICTIONARIES_RATEDQUESTIONEDITOR_H

#include "admin/dictionaries/dictionaryeditor.h"

#include <QList>
#include <QString>

// What the concept and term editors share over their question banks: the
// bank's entries are listed by number, named by their question and saved
// as one record list. List is the bank (with a static instance()), Item
// its record (number, question, editable and the record flags).
template <class List, class Item>
class TRatedQuestionEditor : public TDictionaryEditor
{
public:
    using TDictionaryEditor::TDictionaryEditor;

protected:
    static List &bank() { return *List::instance(); }
    static Item *findItem(int number) { return bank().findByNumber(number); }

    QList<int> listedNumbers() const override
    {
        QList<int> numbers;
        for (const Item *item : bank()) {
            if (!item->deleted)
                numbers.append(item->number);
        }
        return numbers;
    }

    bool isEntryEditable(int number) const override
    {
        const Item *item = findItem(number);
        return item && item->editable;
    }

    QString entryName(int number) const override
    {
        const Item *item = findItem(number);
        return item ? item->question : QString();
    }

    void markEntryDeleted(int number) override
    {
        if (Item *item = findItem(number))
            item->deleted = true;
    }

    bool isCatalogueDirty() const override
    {
        for (const Item *item : bank()) {
            if (item->isDirty())
                return true;
        }
        return false;
    }

    bool saveCatalogue(TTaskResult &result, TSqlQuery &query) override
    {
        return bank().save(result, query);
    }

    bool reloadCatalogue(TTaskResult &result) override { return bank().load(result, m_database); }

    // The check's text, else the duplicate text when another entry asks the
    // same question; empty when the entry may be stored.
    static QString problemOf(Item *item, const QString &duplicateText)
    {
        const QString problem = item->check();
        if (!problem.isEmpty())
            return problem;
        return bank().findDuplicateQuestion(bank().indexOf(item)) >= 0 ? duplicateText : QString();
    }
};

#endif // ADMIN_DICTIONARIES_RATEDQUESTIONEDITOR_H
