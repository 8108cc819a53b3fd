/*
 * Looks up and edits media links by the pair of usage and choice number. The read methods build on
 * one another, from indexOf() through find() and extractNumber() to the content extract and its
 * file data. setExtract() keeps the flags that a later save goes by.
 */
#include "data/content/questionextractlist.h"

#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/content/mediausage.h"

#include <algorithm>

TQuestionExtract *TQuestionExtractList::find(int usage, int choiceNumber) const
{
    // The -1 for no match goes straight into value(), which has to answer with null because the
    // callers test for it.
    return value(indexOf(usage, choiceNumber));
}

int TQuestionExtractList::indexOf(int usage, int choiceNumber) const
{
    for (int i = 0; i < count(); ++i) {
        const TQuestionExtract *entry = at(i);
        if (entry->EXTRACT_USAGE == usage && entry->CHOICE_SEQ_NUM == choiceNumber)
            return i;
    }
    return -1;
}

int TQuestionExtractList::extractNumber(int usage, int choiceNumber) const
{
    const TQuestionExtract *entry = find(usage, choiceNumber);
    return entry ? entry->EXTRACT_NUM : 0;
}

TContentExtract *TQuestionExtractList::contentExtract(int usage, int choiceNumber) const
{
    const int extractNum = extractNumber(usage, choiceNumber);
    // Numbers of 0 or less are not looked up in the catalogue.
    return extractNum > 0 ? contentFiles().findExtract(extractNum) : nullptr;
}

QByteArray TQuestionExtractList::extractData(int usage, int choiceNumber,
                                             TTaskResult &result) const
{
    const TContentExtract *extract = contentExtract(usage, choiceNumber);
    return extract ? extract->fileData(result) : QByteArray();
}

int TQuestionExtractList::countUsage(int usage) const
{
    // Counts across all choice numbers and includes entries marked deleted.
    return int(std::count_if(begin(), end(), [usage](const TQuestionExtract *entry) {
        return entry->EXTRACT_USAGE == usage;
    }));
}

bool TQuestionExtractList::hasOwnUsage(int usage) const
{
    // The pointer turns into a bool; an entry marked deleted still gives true.
    return find(usage, 0);
}

void TQuestionExtractList::setExtract(int questionNum, int usage, int extractNum,
                                      int choiceNumber, const QString &options)
{
    TQuestionExtract *entry = find(usage, choiceNumber);
    if (usage != TMediaUsage::EntryDetails && extractNum == 0) {
        // The entry stays in the list with its flag set, so the look-ups go on finding it.
        if (entry)
            entry->deleted = true;
        return;
    }
    if (!entry) {
        entry = new TQuestionExtract;
        entry->QUESTION_NUM = questionNum;
        entry->EXTRACT_USAGE = usage;
        entry->CHOICE_SEQ_NUM = choiceNumber;
        entry->EXTRACT_NUM = extractNum;
        entry->OPTIONS = options;
        entry->isNew = true;
        append(entry);
        return;
    }
    // Setting an extract again brings back an entry that was marked deleted.
    entry->deleted = false;
    // A different extract takes the new options even when they are empty, since the old ones
    // described the previous extract.
    if (entry->EXTRACT_NUM != extractNum) {
        entry->EXTRACT_NUM = extractNum;
        entry->OPTIONS = options;
        entry->modified = true;
    }
    // For an unchanged extract, empty options mean leaving the present ones alone. After a change
    // above, the two are already equal and this does nothing.
    if (!options.isEmpty() && options != entry->OPTIONS) {
        entry->OPTIONS = options;
        entry->modified = true;
    }
}

void TQuestionExtractList::setChoiceNumber(int choiceNumber)
{
    for (TQuestionExtract *entry : *this)
        entry->CHOICE_SEQ_NUM = choiceNumber;
}

bool TQuestionExtractList::anyDirty() const
{
    return std::any_of(begin(), end(),
                       [](const TQuestionExtract *entry) { return entry->isDirty(); });
}
