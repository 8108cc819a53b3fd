/*
 * Loads the ornament catalogue, keeps it translated and sorted, and picks subsets from it for
 * questions. The catalogue holds the ornaments themselves, while the selecting methods fill
 * another list with pointers to the same objects. Such a selection must be filled again after
 * load, which replaces the ornaments. It shows new texts after a retranslation, since the objects
 * are shared, but keeps its own order.
 */
#include "theory/catalogues/ornamentlist.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

namespace {

// Fills out, not owning, with the ornaments that pass the test, in order.
template <class Test>
void fillOrnaments(const TOrnamentList &from, TOrnamentList &out, Test passes)
{
    // Emptied while the list still has its former ownership, so that ornaments it owned are
    // released before it stops owning. The list must be a different one from the source, which is
    // read only after this.
    out.clear();
    out.setOwns(false);
    for (TOrnament *ornament : from) {
        if (passes(*ornament))
            out.append(ornament);
    }
}

} // namespace

TOrnamentList &ornamentList()
{
    static TOrnamentList ornaments;
    return ornaments;
}

bool TOrnamentList::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_ORNAMENT ORDER BY UPPER(QUESTION_TEXT)")))
        return false;
    // The column positions are looked up once, so the loop reads by index instead of searching the
    // names for each row.
    const QSqlRecord record = query.record();
    const auto column = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int questionText = column("QUESTION_TEXT");
    const int number = column("ORNAMENT_NUM");
    const int description = column("ORN_DESC");
    const int group = column("ORNAMENT_GROUP");
    const int type = column("ORNAMENT_TYPE");
    const int useInType = column("USE_IN_TYPE_QUESTIONS");
    const int question = column("QUESTION");
    const int answer = column("ANSWER");
    const int questionAcc = column("QUESTION_ACC");
    const int answerAcc = column("ANSWER_ACC");
    const int answerTurn = column("ANSWER_TURN");
    while (query.next()) {
        auto *ornament = new TOrnament;
        ornament->untranslatedQuestion = query.valueStringAt(questionText);
        ornament->questionText = ornament->untranslatedQuestion;
        ornament->number = query.valueIntAt(number);
        ornament->untranslatedDescription = query.valueStringAt(description);
        ornament->description = ornament->untranslatedDescription;
        ornament->group = query.valueIntAt(group);
        ornament->type = query.valueIntAt(type);
        ornament->useInTypeQuestions = query.valueBoolAt(useInType);
        ornament->question = query.value(question).toByteArray();
        ornament->answer = query.value(answer).toByteArray();
        // A NULL column gives a null byte array, which the picture methods of TOrnament take as
        // the sign to use another form.
        ornament->questionAcc = query.value(questionAcc).toByteArray();
        ornament->answerAcc = query.value(answerAcc).toByteArray();
        ornament->answerTurn = query.value(answerTurn).toByteArray();
        append(ornament);
    }
    // Puts the translated texts in place of the stored ones, and their order in place of the
    // query's.
    retranslate();
    return true;
}

void TOrnamentList::retranslate()
{
    for (TOrnament *ornament : *this) {
        // Both texts are derived from the untranslated ones, so this can run again at each
        // language change.
        ornament->questionText = translateContentText(ccOrnamentQuestionText,
                                                      ornament->untranslatedQuestion);
        ornament->description = translateContentText(ccOrnamentDesc, ornament->untranslatedDescription);
    }
    // Has to follow the loop, because the order depends on the texts just translated.
    sortByQuestion();
}

void TOrnamentList::sortByQuestion()
{
    sort([](const TOrnament *a, const TOrnament *b) {
        return a->questionText.compare(b->questionText, Qt::CaseInsensitive) < 0;
    });
}

TOrnament *TOrnamentList::findOrnament(int number) const
{
    for (TOrnament *ornament : *this) {
        if (ornament->number == number)
            return ornament;
    }
    return nullptr;
}

TOrnament *TOrnamentList::findByType(int type) const
{
    // Several ornaments may share a type; the first in the present order is returned, so the
    // choice can change with the interface language.
    for (TOrnament *ornament : *this) {
        if (ornament->type == type)
            return ornament;
    }
    return nullptr;
}

QList<int> TOrnamentList::ornamentNumbers() const
{
    QList<int> numbers;
    for (const TOrnament *ornament : *this)
        numbers.append(ornament->number);
    return numbers;
}

void TOrnamentList::ornamentsByNumbers(TOrnamentList &out, const QList<int> &numbers) const
{
    // As in fillOrnaments, emptying comes before giving up ownership.
    out.clear();
    out.setOwns(false);
    for (int number : numbers) {
        // The result follows the order of the numbers, not that of the catalogue. An unknown
        // number is skipped, so the result can be shorter than the request, and a repeated number
        // adds its ornament again.
        if (TOrnament *ornament = findOrnament(number))
            out.append(ornament);
    }
}

void TOrnamentList::othersInGroup(TOrnamentList &out, int group, int number) const
{
    fillOrnaments(*this, out, [group, number](const TOrnament &ornament) {
        // The number leaves out the ornament being asked about; one that is not in the group
        // excludes nothing.
        return ornament.group == group && ornament.number != number;
    });
}

void TOrnamentList::outsideGroup(TOrnamentList &out, int group) const
{
    fillOrnaments(*this, out, [group](const TOrnament &ornament) { return ornament.group != group; });
}
