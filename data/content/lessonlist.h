#ifndef DATA_CONTENT_LESSONLIST_H
#define DATA_CONTENT_LESSONLIST_H

#include "core/base/inttextlist.h"
#include "data/content/lesson.h"
#include "data/db/ownedpointerlist.h"

#include <QSqlDatabase>

class TTaskResult;

// The lessons, sorted by their shown names.
class TLessonList : public TOwnedPointerList<TLesson>
{
public:
    using TOwnedPointerList::TOwnedPointerList;

    bool load(TTaskResult &result, const QSqlDatabase &database);
    void retranslate();
    TLesson *findLesson(int number) const;
    TIntTextList lessonChoices() const;
    TIntTextList visibleLessonChoices(bool usNames, bool includeHidden) const;
};

// The process-wide list; empty until the start-up data load reads it.
TLessonList &lessons();

#endif // DATA_CONTENT_LESSONLIST_H
