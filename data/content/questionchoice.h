#ifndef DATA_CONTENT_QUESTIONCHOICE_H
#define DATA_CONTENT_QUESTIONCHOICE_H

#include "data/content/questionextractlist.h"
#include "data/db/datarecord.h"

#include <QCoreApplication>
#include <QString>

class TContentExtract;
class TContentQuestion;

// One answer choice of a multiple-choice library question (a row of
// C_QUESTION_CHOICE) with its own media links. Choices are numbered 1, 2,
// 3 ... in their question; each link of the choice carries its number.
class TQuestionChoice : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TQuestionChoice)

public:
    TQuestionChoice() = default;
    // A copy with the record flags, numbers, texts and question; the media
    // links are copied one by one when the source owns them, else shared.
    TQuestionChoice(const TQuestionChoice &other);
    TQuestionChoice &operator=(const TQuestionChoice &) = delete;

    // Dirty as well when a media link is.
    bool isDirty() const override;
    // The row, then (unless the choice was deleted) the changed links.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // The question may not be edited.
    bool isReadOnly() const;
    // A built-in choice shows its text in the user's language.
    void translateTexts();
    // Empty when the choice has what a question whose choices are of that
    // media kind (CHOICE_EXTRACT_TYPE) needs, else what is missing. A link
    // marked deleted does not count.
    QString check(int choiceExtractType) const;

    // The first link of that usage carrying this choice's number; null
    // without one.
    TQuestionExtract *questionExtract(int usage) const;
    int extractNumber(int usage) const;
    // The content extract behind that link, and the bytes of its file;
    // null or empty (the result untouched) when there is none.
    TContentExtract *extract(int usage) const;
    QByteArray extractData(int usage, TTaskResult &result) const;
    // Gives the choice and every one of its links the number.
    void setChoiceNumber(int choiceNumber);

    int QUESTION_NUM = 0;
    int CHOICE_SEQ_NUM = 0;
    // The text shown: a translation for a built-in question.
    QString choiceText;
    // CHOICE_TEXT as stored.
    QString storedChoiceText;
    bool IS_CORRECT_ANSWER = false;
    // Written as NULL while 0.
    int CONTENT_NUM = 0;
    int RESULT_PLAY_TYPE = 0;
    int RESULT_SHOW_TYPE = 0;
    TQuestionExtractList extracts;
    // The owning question; not owned.
    TContentQuestion *question = nullptr;

private:
    bool hasLinkFor(int usage) const;
};

#endif // DATA_CONTENT_QUESTIONCHOICE_H
