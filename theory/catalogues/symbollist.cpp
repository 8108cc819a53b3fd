/*
 * Reads the symbol questions from C_SYMBOL into heap objects held by the list, and finds them
 * again by number. Each symbol keeps its stored texts beside the shown ones; load ends in
 * retranslate, which works from the stored texts and then sorts, so the language can change
 * without another read. Other lists can be filled with pointers to the same objects.
 */
#include "theory/catalogues/symbollist.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

TSymbolList &symbolList()
{
    static TSymbolList symbols;
    return symbols;
}

bool TSymbolList::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    // This order does not last: retranslate sorts again by the translated text.
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_SYMBOL ORDER BY UPPER(QUESTION_TEXT)")))
        return false;
    const QSqlRecord record = query.record();
    // The statement selects every column, so positions are looked up by name, once before the
    // loop.
    const int number = record.indexOf(QStringLiteral("SYMBOL_NUM"));
    const int questionText = record.indexOf(QStringLiteral("QUESTION_TEXT"));
    const int category = record.indexOf(QStringLiteral("CATEGORY"));
    const int editable = record.indexOf(QStringLiteral("EDITABLE"));
    const int picture = record.indexOf(QStringLiteral("QUESTION"));
    std::array<int, TRatedAnswers::AnswerCount> answerColumns{};
    std::array<int, TRatedAnswers::AnswerCount> ratingColumns{};
    for (size_t i = 0; i < answerColumns.size(); ++i) {
        // The columns count from 1 and i from 0, so i = 0 finds ANSWER_1 and RATING_1.
        answerColumns[i] = record.indexOf(QStringLiteral("ANSWER_%1").arg(i + 1));
        ratingColumns[i] = record.indexOf(QStringLiteral("RATING_%1").arg(i + 1));
    }
    while (query.next()) {
        auto *symbol = new TSymbol;
        symbol->number = query.valueIntAt(number);
        symbol->category = query.valueIntAt(category);
        symbol->untranslatedQuestion = query.valueStringAt(questionText);
        // The shown text starts as the stored one; retranslate replaces it below.
        symbol->questionText = symbol->untranslatedQuestion;
        symbol->editable = query.valueIntAt(editable) != 0;
        symbol->pictureData = query.value(picture).toByteArray();
        for (size_t i = 0; i < answerColumns.size(); ++i) {
            symbol->answers[i] = query.valueStringAt(answerColumns.at(i));
            symbol->untranslatedAnswers[i] = symbol->answers.at(i);
            symbol->ratings[i] = query.valueIntAt(ratingColumns.at(i));
        }
        append(symbol);
    }
    retranslate();
    return true;
}

void TSymbolList::retranslate()
{
    for (TSymbol *symbol : *this) {
        symbol->questionText = translateContentText(ccSymbolQuestionText, symbol->untranslatedQuestion);
        for (size_t i = 0; i < symbol->answers.size(); ++i)
            symbol->answers[i] = translateContentText(ccSymbolAnswer, symbol->untranslatedAnswers.at(i));
    }
    // New texts mean a new alphabetical order, so the sort has to come after the loop.
    sortByQuestion();
}

TSymbol *TSymbolList::findSymbol(int number) const
{
    // A linear search; with duplicate numbers the first in the current order wins.
    for (TSymbol *symbol : *this) {
        if (symbol->number == number)
            return symbol;
    }
    return nullptr;
}

void TSymbolList::sortByQuestion()
{
    sort([](const TSymbol *a, const TSymbol *b) {
        return a->questionText.compare(b->questionText, Qt::CaseInsensitive) < 0;
    });
}

QList<int> TSymbolList::symbolNumbers() const
{
    QList<int> numbers;
    for (const TSymbol *symbol : *this)
        numbers.append(symbol->number);
    return numbers;
}

void TSymbolList::symbolsByNumbers(TSymbolList &out, const QList<int> &numbers) const
{
    out.clear();
    // Ownership is dropped before the first append, because the symbols still belong to this list.
    // The out list must be a different one: clearing this list would leave nothing to find.
    out.setOwns(false);
    for (int number : numbers) {
        // Unknown numbers are skipped, so out can be shorter than numbers; order and repeats are
        // kept.
        if (TSymbol *symbol = findSymbol(number))
            out.append(symbol);
    }
}
