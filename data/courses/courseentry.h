#ifndef DATA_COURSES_COURSEENTRY_H
#define DATA_COURSES_COURSEENTRY_H

#include "data/courses/courseentrydrill.h"
#include "data/courses/courseentrytype.h"
#include "data/db/datarecord.h"

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QSqlDatabase>

#include <memory>

class TCourseEntryColumns;

// One step of a course or test: a row of G_COURSE_ENTRY. An entry of a
// drill type owns a drill part; a type change away from the drill types
// keeps the part, marked deleted, so that a change back restores it, and
// the next save of the entry removes its stored drill rows.
class TCourseEntry : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourseEntry)

public:
    // How an entry can end, by code.
    enum EndCode { UserQuit = 0, NotPassed = 1, Completed = 2, TestExpired = 3, EntryExpired = 4 };

    TCourseEntry() = default;
    TCourseEntry(const TCourseEntry &other);
    TCourseEntry &operator=(const TCourseEntry &) = delete;
    ~TCourseEntry() override;

    // A copy under another number, to be inserted with all its questions.
    static TCourseEntry *duplicate(const TCourseEntry &source, int entryNumber);

    int entryType() const { return m_entryType; }
    bool isDrill() const { return isDrillEntryType(m_entryType); }
    // The drill part of a drill type; null for the others.
    TCourseEntryDrill *drill() const;
    void setEntryType(int type);
    // A library drill, or a level drill whose level takes library questions.
    bool usesLibraryQuestions() const;

    QString check(const QSqlDatabase &database, bool requireQuestions) const;

    // The columns of the current row; with a drill part for the drill types,
    // whose values come from the row even where it has none.
    void readRow(const TSqlQuery &query, const TCourseEntryColumns &columns, int courseNum);

    static QString newEntryTitle();
    static int titleMaxLength(const QSqlDatabase &database);
    static int maxDisplayDescLength(const QSqlDatabase &database);
    // Empty outside the entry types and end codes.
    static QString typeName(int type);
    static QString endText(int code);
    // The skin colour of a type; the drill colour for types other than
    // lesson, test and display; invalid when the skin lacks the name.
    static QColor typeColour(int type);
    // The button image of a type; null outside the entry types.
    static QIcon typeIcon(int type);
    QColor colour() const { return typeColour(m_entryType); }
    QIcon icon() const { return typeIcon(m_entryType); }

    // Dirty as well when the drill part of a drill type is.
    bool isDirty() const override;
    // The row, then the drill part: written for a drill type, its stored
    // rows removed when the entry left the drill types.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int COURSE_NUM = 0;
    int ENTRY_NUM = 0;
    // As shown: translated when the list was read with translation.
    QString ENTRY_TITLE;
    // As read from the row.
    QString storedTitle;
    bool ENTRY_TITLE_IS_AUTO = true;
    int ENTRY_INDENT = 0;
    int TIME_LIMIT_SECS = 0;
    int WARNING_TIME_SECS = 60;
    int TIMER_ALERT_TYPE = 0;
    int LESSON_NUM = 0;
    bool LESSON_PLAYBACK_AUTO = false;
    int TEST_NUM = 0;
    bool TEST_PASS_REQUIRED = false;
    int TEST_PASS_PERCENTAGE = 50;
    bool TEST_USE_MAX_ATTEMPTS = false;
    int TEST_MAX_ATTEMPTS = 2;
    QString DISPLAY_DESC;
    // Results exist for the entry.
    bool hasResults = false;
    // Not stored: set when an entry is made or duplicated, copied with it;
    // the runners and editors clear and read it.
    bool freshEntry = true;

private:
    // The stored type of an entry that has just become a drill entry, after
    // its drill row.
    bool writeEntryType(TTaskResult &result, TSqlQuery &query) const;

    int m_entryType = DisplayEntry;
    // While the entry's row is written before its new drill row.
    bool m_writtenAsDisplay = false;
    std::unique_ptr<TCourseEntryDrill> m_drill;
};

#endif // DATA_COURSES_COURSEENTRY_H
