/*
 * Keeps an answer choice and its media links together as one record. save() writes the row through
 * the base class and then passes changed links to the extract list, while bindValues() supplies
 * the columns. The look-ups hand CHOICE_SEQ_NUM to that list, so the number on the choice and on
 * its links has to agree. Whether the owning question is read-only decides which text is shown and
 * which is written.
 */
#include "data/content/questionchoice.h"

#include "core/base/contenttranslation.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/db/sqlquery.h"

TQuestionChoice::TQuestionChoice(const TQuestionChoice &other)
    : TDataRecord(other),
      QUESTION_NUM(other.QUESTION_NUM),
      CHOICE_SEQ_NUM(other.CHOICE_SEQ_NUM),
      choiceText(other.choiceText),
      storedChoiceText(other.storedChoiceText),
      IS_CORRECT_ANSWER(other.IS_CORRECT_ANSWER),
      CONTENT_NUM(other.CONTENT_NUM),
      RESULT_PLAY_TYPE(other.RESULT_PLAY_TYPE),
      RESULT_SHOW_TYPE(other.RESULT_SHOW_TYPE),
      extracts(other.extracts.owns()),
      question(other.question)
{
    // The new list starts empty with the source's ownership mode. Shared links are the same
    // objects in both choices, so renumbering one choice's links renumbers the other's as well.
    for (TQuestionExtract *entry : other.extracts)
        extracts.append(other.extracts.owns() ? new TQuestionExtract(*entry) : entry);
}

bool TQuestionChoice::isDirty() const
{
    return TDataRecord::isDirty() || extracts.anyDirty();
}

bool TQuestionChoice::save(TTaskResult &result, TSqlQuery &query)
{
    // Taken before the base save, so the test below rests on the state the choice had on entry.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    // The database removes the links of a deleted choice.
    if (wasDeleted || !extracts.anyDirty())
        return true;
    // Links follow their row; if the row fails, they are not attempted and stay as they are.
    return extracts.save(result, query);
}

QString TQuestionChoice::keyText() const
{
    return QStringLiteral("%1,%2").arg(QUESTION_NUM).arg(CHOICE_SEQ_NUM);
}

QString TQuestionChoice::tableName() const
{
    return QStringLiteral("C_QUESTION_CHOICE");
}

void TQuestionChoice::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("QUESTION_NUM"), QUESTION_NUM);
    query.bindInt(QStringLiteral("CHOICE_SEQ_NUM"), CHOICE_SEQ_NUM);
    if (keyOnly)
        return;
    // For a read-only question choiceText may hold a translation, so the stored text is written
    // back instead; otherwise the translation would replace the original in the database.
    query.bindString(QStringLiteral("CHOICE_TEXT"), isReadOnly() ? storedChoiceText : choiceText);
    query.bindBool(QStringLiteral("IS_CORRECT_ANSWER"), IS_CORRECT_ANSWER);
    query.bindInt(QStringLiteral("CONTENT_NUM"), CONTENT_NUM, true, 0);
    query.bindInt(QStringLiteral("RESULT_PLAY_TYPE"), RESULT_PLAY_TYPE);
    query.bindInt(QStringLiteral("RESULT_SHOW_TYPE"), RESULT_SHOW_TYPE);
}

bool TQuestionChoice::isReadOnly() const
{
    // A choice without a question counts as editable.
    return question && question->isReadOnly();
}

void TQuestionChoice::translateTexts()
{
    if (isReadOnly())
        choiceText = translateContentText(ccQuestionChoiceText, storedChoiceText);
}

// Tests the one Choice usage that matches the kind; links with a Result usage play no part.
QString TQuestionChoice::check(int choiceExtractType) const
{
    switch (choiceExtractType) {
    case TMediaUsage::AnyKind:
        if (choiceText.isEmpty())
            return tr("Please enter some text for choice number %1.").arg(CHOICE_SEQ_NUM);
        return QString();
    case TMediaUsage::Audio:
        if (!hasLinkFor(TMediaUsage::ChoiceAudio))
            return tr("Please choose an audio extract for choice number %1.").arg(CHOICE_SEQ_NUM);
        return QString();
    case TMediaUsage::Image:
        if (!hasLinkFor(TMediaUsage::ChoiceImage))
            return tr("Please choose an image for choice number %1.").arg(CHOICE_SEQ_NUM);
        return QString();
    case TMediaUsage::Notation:
        if (!hasLinkFor(TMediaUsage::ChoiceNotation))
            return tr("Please choose a notation piece for choice number %1.").arg(CHOICE_SEQ_NUM);
        return QString();
    case TMediaUsage::Midi:
        if (!hasLinkFor(TMediaUsage::ChoiceMidi))
            return tr("Please choose a MIDI extract for choice number %1.").arg(CHOICE_SEQ_NUM);
        return QString();
    // A kind outside 0 to 4 sets no requirement, so the choice passes.
    default:
        return QString();
    }
}

bool TQuestionChoice::hasLinkFor(int usage) const
{
    // A link marked deleted stays in the list until the save, but is gone.
    const TQuestionExtract *entry = questionExtract(usage);
    return entry && !entry->deleted;
}

TQuestionExtract *TQuestionChoice::questionExtract(int usage) const
{
    return extracts.find(usage, CHOICE_SEQ_NUM);
}

int TQuestionChoice::extractNumber(int usage) const
{
    // Unlike hasLinkFor(), this also reports the number of a link marked deleted.
    const TQuestionExtract *entry = questionExtract(usage);
    return entry ? entry->EXTRACT_NUM : 0;
}

TContentExtract *TQuestionChoice::extract(int usage) const
{
    return extracts.contentExtract(usage, CHOICE_SEQ_NUM);
}

QByteArray TQuestionChoice::extractData(int usage, TTaskResult &result) const
{
    return extracts.extractData(usage, CHOICE_SEQ_NUM, result);
}

void TQuestionChoice::setChoiceNumber(int choiceNumber)
{
    // Both are changed together, since a link left with the old number would no longer be found by
    // questionExtract().
    CHOICE_SEQ_NUM = choiceNumber;
    extracts.setChoiceNumber(choiceNumber);
}
