// The editing operations of a library question: those that write at once
// in their own transaction, and those that change only memory until the
// question's next save.

#include "data/content/contentquestion.h"

#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

// The new number is drawn first and the stored procedure then fills it from sourceNum. A
// non-positive number from newQuestionNumber is handed back as it came, and a failed copy returns
// -1, so callers test for a result above 0. The copy exists only in the database afterwards: the
// caller has to read targetNum to have it in memory.
int TContentQuestion::copyQuestion(int sourceNum, TTaskResult &result,
                                   const QSqlDatabase &database)
{
    const int targetNum = newQuestionNumber(result, database);
    if (targetNum <= 0)
        return targetNum;
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("execute procedure PROC_CONTENT_QUESTION_COPY(%1,%2)")
                                .arg(sourceNum)
                                .arg(targetNum)))
        return -1;
    return targetNum;
}

// Choice numbers count from 1 and both are checked before the database is touched. Memory follows
// only after the commit, so on a failure the list still has its old order.
bool TContentQuestion::swapChoices(int choice1, int choice2, TTaskResult &result,
                                   const QSqlDatabase &database)
{
    if (choice1 < 1 || choice1 > choices.count())
        return result.setError(
            QStringLiteral("ContentQuestion.swapChoices: Invalid choice 1 = %1").arg(choice1),
            TTaskResult::GeneralError, QString());
    if (choice2 < 1 || choice2 > choices.count())
        return result.setError(
            QStringLiteral("ContentQuestion.swapChoices: Invalid choice 2 = %1").arg(choice2),
            TTaskResult::GeneralError, QString());

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("execute procedure PROC_QUESTION_CHOICE_SWAP(%1,%2,%3)")
                                .arg(QUESTION_NUM)
                                .arg(choice1)
                                .arg(choice2))
        || !transaction.commit(result))
        return false;

    // Numbers are positions plus one: swapping choices 1 and 3 exchanges indexes 0 and 2, and each
    // moved choice then takes the number of its new place.
    choices.swapItemsAt(choice1 - 1, choice2 - 1);
    renumberChoiceAt(choice1 - 1);
    renumberChoiceAt(choice2 - 1);
    return true;
}

bool TContentQuestion::deleteChoice(int choiceNumber, TTaskResult &result,
                                    const QSqlDatabase &database)
{
    if (choiceNumber < 1 || choiceNumber > choices.count())
        return result.setError(
            QStringLiteral("ContentQuestion.deleteChoice: Invalid choice = %1").arg(choiceNumber),
            TTaskResult::GeneralError, QString());

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("delete from C_QUESTION_CHOICE where question_num = "
                                              ":question_num and choice_seq_num = "
                                              ":choice_seq_num")))
        return false;
    query.bindInt(QStringLiteral("question_num"), QUESTION_NUM);
    query.bindInt(QStringLiteral("choice_seq_num"), choiceNumber);
    if (!query.exec(result) || !transaction.commit(result))
        return false;

    // The database has closed the gap the same way.
    choices.removeAt(choiceNumber - 1);
    // Only the choices behind the gap move up: after deleting 2 of 4, indexes 1 and 2 hold the
    // former 3 and 4, which become 2 and 3.
    for (int i = choiceNumber - 1; i < choices.count(); ++i)
        renumberChoiceAt(i);
    return true;
}

void TContentQuestion::renumberChoiceAt(int index)
{
    choices.at(index)->setChoiceNumber(index + 1);
}

TQuestionChoice *TContentQuestion::copyChoice(int index)
{
    auto *copy = new TQuestionChoice(*choices.at(index));
    // Numbered before it is appended, while the list does not yet count the copy.
    copy->setChoiceNumber(nextChoiceNumber());
    const QString prefix = tr("Copy of ");
    // An empty text stays empty, and copying a copy does not stack a second prefix.
    if (!copy->choiceText.isEmpty() && !copy->choiceText.startsWith(prefix, Qt::CaseInsensitive))
        copy->choiceText.prepend(prefix);
    // Copying the right answer must not give the question another correct choice.
    copy->IS_CORRECT_ANSWER = false;
    copy->isNew = true;
    for (TQuestionExtract *entry : copy->extracts)
        entry->isNew = true;
    choices.append(copy);
    return copy;
}

// Changes memory only. choiceNumber must be 1 or more, as it is used as an index plus one. A
// choice is marked modified only when a value really differs, so setting the same values again
// leaves the mark as it was.
void TContentQuestion::setChoice(int choiceNumber, const QString &text, bool isCorrect)
{
    // Fills up to the wanted number: with 2 choices and choiceNumber 4, blanks 3 and 4 are added
    // and only 4 gets the text; 3 stays blank.
    while (choices.count() < choiceNumber) {
        auto *blank = new TQuestionChoice;
        blank->isNew = true;
        blank->question = this;
        blank->QUESTION_NUM = QUESTION_NUM;
        blank->CHOICE_SEQ_NUM = choices.count() + 1;
        choices.append(blank);
    }
    TQuestionChoice *choice = choices.at(choiceNumber - 1);
    // Setting a choice that was marked deleted brings it back.
    choice->deleted = false;
    if (choice->CHOICE_SEQ_NUM != choiceNumber) {
        choice->CHOICE_SEQ_NUM = choiceNumber;
        choice->modified = true;
    }
    if (choice->choiceText != text) {
        choice->choiceText = text;
        choice->modified = true;
    }
    if (choice->IS_CORRECT_ANSWER != isCorrect) {
        choice->IS_CORRECT_ANSWER = isCorrect;
        choice->modified = true;
    }
}

void TContentQuestion::setExtract(int usage, int extractNum, int choiceNumber,
                                  const QString &options)
{
    // Choice number 0 stands for the question's own media links. Any other number must be that of
    // an existing choice, since no blank ones are added here.
    TQuestionExtractList &list = choiceNumber == 0 ? extracts
                                                   : choices.at(choiceNumber - 1)->extracts;
    list.setExtract(QUESTION_NUM, usage, extractNum, choiceNumber, options);
}
