#ifndef DATA_CONTENT_QUESTIONEXTRACTLIST_H
#define DATA_CONTENT_QUESTIONEXTRACTLIST_H

#include "data/content/questionextract.h"
#include "data/db/datarecordlist.h"

#include <QByteArray>
#include <QString>

class TContentExtract;
class TTaskResult;

// The media links of a question or of one answer choice. Look-ups take
// the first entry of a usage and choice number in list order.
class TQuestionExtractList : public TDataRecordList<TQuestionExtract>
{
public:
    explicit TQuestionExtractList(bool owns = true) : TDataRecordList<TQuestionExtract>(owns) {}

    using TDataRecordList<TQuestionExtract>::indexOf;

    TQuestionExtract *find(int usage, int choiceNumber) const;
    int indexOf(int usage, int choiceNumber) const;
    // EXTRACT_NUM of the entry; 0 without one.
    int extractNumber(int usage, int choiceNumber) const;
    // The content extract behind the entry; null without an entry, for an
    // entry naming no extract, or when the catalogue lacks it.
    TContentExtract *contentExtract(int usage, int choiceNumber) const;
    // The bytes of its content file; empty, with the result untouched, when
    // no content extract is behind the entry.
    QByteArray extractData(int usage, int choiceNumber, TTaskResult &result) const;
    int countUsage(int usage) const;
    // An entry of that usage belongs to the question itself (choice 0).
    bool hasOwnUsage(int usage) const;

    // Sets, changes or removes the link of a usage. Extract 0 removes it
    // (marks it deleted), except for the details notation of a
    // notation-entry question, which may name no extract.
    void setExtract(int questionNum, int usage, int extractNum, int choiceNumber,
                    const QString &options);
    // Gives every entry the choice number.
    void setChoiceNumber(int choiceNumber);
    bool anyDirty() const;
};

#endif // DATA_CONTENT_QUESTIONEXTRACTLIST_H
