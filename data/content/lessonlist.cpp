/*
 * Loads the lessons from the database, translates and sorts them, and offers them as number and
 * text choices. Each lesson keeps its stored texts beside the shown ones, so a change of language
 * needs retranslate but no new query. Loading ends in that same method, which therefore fixes the
 * order that the choice lists follow.
 */
#include "data/content/lessonlist.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

bool TLessonList::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Emptied before the query, so a failed load leaves an empty list rather than the old lessons.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result,
                    QStringLiteral("select * from g_lesson g order by upper(g.lesson_name)")))
        return false;
    // Column positions are looked up once by name, as "select *" promises no fixed order.
    const QSqlRecord record = query.record();
    const int number = record.indexOf(QStringLiteral("LESSON_NUM"));
    const int name = record.indexOf(QStringLiteral("LESSON_NAME"));
    const int desc = record.indexOf(QStringLiteral("LESSON_DESC"));
    const int fileName = record.indexOf(QStringLiteral("LESSON_FILENAME"));
    const int hidden = record.indexOf(QStringLiteral("HIDDEN"));
    while (query.next()) {
        auto *lesson = new TLesson;
        lesson->LESSON_NUM = query.valueIntAt(number);
        lesson->storedName = query.valueStringAt(name);
        lesson->name = lesson->storedName;
        lesson->storedDescription = query.valueStringAt(desc);
        lesson->description = lesson->storedDescription;
        lesson->LESSON_FILENAME = query.valueStringAt(fileName);
        lesson->HIDDEN = query.valueBoolAt(hidden);
        append(lesson);
    }
    retranslate();
    return true;
}

// Translates from the stored texts, not the shown ones, so it can be repeated for one language
// after another. The names decide the order, so sorting has to follow translating; with case
// ignored "alto" comes before "Bass".
void TLessonList::retranslate()
{
    for (TLesson *lesson : *this) {
        lesson->name = translateContentText(ccLessonName, lesson->storedName);
        lesson->description = translateContentText(ccLessonDesc, lesson->storedDescription);
    }
    sort([](const TLesson *a, const TLesson *b) {
        return QString::compare(a->name, b->name, Qt::CaseInsensitive) < 0;
    });
}

// Searches from the front and returns null for an unknown number, which callers have to check.
TLesson *TLessonList::findLesson(int number) const
{
    for (TLesson *lesson : *this) {
        if (lesson->LESSON_NUM == number)
            return lesson;
    }
    return nullptr;
}

TIntTextList TLessonList::lessonChoices() const
{
    TIntTextList choices(count());
    for (const TLesson *lesson : *this)
        choices.append(TIntText(lesson->LESSON_NUM, lesson->name));
    return choices;
}

// Leaves out hidden lessons unless asked for them. The order is that of the translated names
// before their duration markup is worded.
TIntTextList TLessonList::visibleLessonChoices(bool usNames, bool includeHidden) const
{
    TIntTextList choices(count());
    for (const TLesson *lesson : *this) {
        if (includeHidden || !lesson->HIDDEN)
            choices.append(TIntText(lesson->LESSON_NUM, lesson->displayName(usNames)));
    }
    return choices;
}

TLessonList &lessons()
{
    static TLessonList list;
    return list;
}
