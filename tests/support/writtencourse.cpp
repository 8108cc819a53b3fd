/*
 * Saves a new course record and its entries in one transaction. The constructor fills in the basic
 * fields, the caller may then change the record and the list of entries, and write derives the
 * stored texts, change flags and sequence numbers just before it saves.
 */
#include "support/writtencourse.h"

#include "core/base/taskresult.h"
#include "data/courses/courseentry.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

WrittenCourse::WrittenCourse(int number, int type, const QString &name)
{
    course.isNew = true;
    course.COURSE_NUM = number;
    course.COURSE_TYPE = type;
    course.APP_NUM = 1;
    course.COURSE_NAME = name;
    course.COURSE_DESC = QStringLiteral("About %1").arg(name);
}

bool WrittenCourse::write(TTaskResult &result, const QSqlDatabase &database)
{
    // Derived here and not in the constructor, so that a name or text the caller changed in
    // between is the one copied.
    course.SORT_KEY = course.COURSE_NAME;
    course.courseNameStored = course.COURSE_NAME;
    course.courseDescStored = course.COURSE_DESC;
    course.groupNameStored = course.GROUP_NAME;
    course.copyrightMessageStored = course.COPYRIGHT_MESSAGE;
    course.classLinksModified = !course.classNums.isEmpty();
    course.timeslotsModified = !course.timeslots.isEmpty();
    for (int i = 0; i < course.timeslots.size(); ++i) {
        // Numbers set by the caller are overwritten: timeslots count from 1 in list order.
        course.timeslots[i].COURSE_NUM = course.COURSE_NUM;
        course.timeslots[i].TIMESLOT_SEQ = i + 1;
    }
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The course goes first, and a failed save returns before the commit.
    if (!course.save(result, query))
        return false;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &wanted = entries.at(i);
        TCourseEntry entry;
        entry.isNew = true;
        entry.setEntryType(wanted.type);
        entry.COURSE_NUM = course.COURSE_NUM;
        entry.ENTRY_NUM = i + 1;
        entry.ENTRY_TITLE = QStringLiteral("Entry %1").arg(i + 1);
        entry.ENTRY_TITLE_IS_AUTO = false;
        entry.TIME_LIMIT_SECS = wanted.limitSecs;
        entry.WARNING_TIME_SECS = wanted.warningSecs;
        entry.TIMER_ALERT_TYPE = wanted.alertType;
        entry.TEST_NUM = wanted.testNum;
        entry.DISPLAY_DESC = QStringLiteral("<p>%1</p>").arg(entry.ENTRY_TITLE);
        // Null for an entry without a drill. The drill repeats its entry's key, so the third entry
        // and its drill both carry ENTRY_NUM 3.
        if (TCourseEntryDrill *drill = entry.drill()) {
            drill->isNew = true;
            drill->COURSE_NUM = course.COURSE_NUM;
            drill->ENTRY_NUM = entry.ENTRY_NUM;
            drill->LEVEL_DEF_NUM = drillLevel;
        }
        if (!entry.save(result, query))
            return false;
    }
    return transaction.commit(result);
}
