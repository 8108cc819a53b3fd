#ifndef DATA_COURSES_COURSEENTRYLIST_H
#define DATA_COURSES_COURSEENTRYLIST_H

#include "data/courses/courseentry.h"
#include "data/db/datarecordlist.h"

// The entries of one course or test in entry-number order, read with their
// drill parts and library questions. Saving is the generic list save.
class TCourseEntryList : public TDataRecordList<TCourseEntry>
{
public:
    TCourseEntryList() : TDataRecordList<TCourseEntry>(false) {}

    // Also forgets which entries have results; the loaded flag stays.
    void clear() override;

    // Reads the course's entries into the list, which then owns them; with
    // translate the titles are shown translated.
    bool read(TTaskResult &result, TSqlQuery &query, int courseNumber, bool translate);
    // Marks the drill and test entries that have stored results; a lessons
    // course changes nothing.
    bool readEntriesWithResults(TTaskResult &result, TSqlQuery &query, int courseNumber,
                                int courseType);
    // The select readEntriesWithResults runs for a course or test, the
    // course bound as :COURSE_NUM.
    static QString entriesWithResultsStatement(int courseType);

    // The first entry with that number; -1 when none.
    int indexOfEntry(int entryNumber) const;
    int totalMarks() const;
    // Limits below 0 count as none.
    int totalTimeLimit() const;
    bool hasSelectedQuestions() const;

    bool isLoaded() const { return m_loaded; }
    bool hasResults() const { return m_hasResults; }

private:
    TCourseEntry *findEntry(int entryNumber) const;
    bool readQuestions(TTaskResult &result, TSqlQuery &query, int courseNumber);

    bool m_loaded = false;
    bool m_hasResults = false;
};

#endif // DATA_COURSES_COURSEENTRYLIST_H
