#ifndef DATA_SESSION_USERLIST_H
#define DATA_SESSION_USERLIST_H

#include "core/base/inttextlist.h"
#include "data/db/datarecordlist.h"
#include "data/session/user.h"

#include <QCoreApplication>
#include <QSqlDatabase>

class TSqlQuery;
class TTaskResult;

// The users of the school as the session caches them, read from G_USER,
// their personal data as the session may see it and the link tables, with
// the questions pages ask about them and the students' CSV export.
class TUserList : public TDataRecordList<TUser>
{
    Q_DECLARE_TR_FUNCTIONS(TUserList)

public:
    // The parts of a read.
    enum Part { UserRows = 1, Classes = 2, Applications = 4, InstrumentKeyRange = 16 };
    static constexpr int allParts = UserRows | Classes | Applications | InstrumentKeyRange;
    // The export's columns: all of them, or login and class only.
    static constexpr int fullExport = 1;

    explicit TUserList(bool owns = true) : TDataRecordList<TUser>(owns) {}

    // Refills the list with the users of a class (classNum not 0), the staff
    // or everyone; with single given only that record is refilled.
    bool read(TTaskResult &result, const QSqlDatabase &database, int classNum, bool staffOnly,
              int parts, TUser *single);
    // Reads the parts of the user whose USER_NUM the record holds; false
    // with "User not found" when the user rows are asked for and there is
    // no such user.
    static bool readOne(TUser &user, int parts, TTaskResult &result,
                        const QSqlDatabase &database);
    // Users have no translated texts.
    void retranslate() {}

    TUser *findUser(int userNum) const;
    int indexOfUser(int userNum) const;
    // Another user, not deleted, with the same login name in any case.
    int findOtherUserNamed(int userNum) const;
    TIntTextList choices(bool loginOnly) const;
    void sortByName();
    void sortByLoginName();
    bool classMembershipChanged() const;
    bool hasStudentFor(int appNum) const;
    TUser *findAdministrator(int appNum) const;
    // With appNum -1 whatever their applications.
    int systemAdministratorCount(int appNum) const;
    void removeClass(int classNum);

    // Writes every student to a CSV file in UTF-8 with a byte-order mark,
    // ordered by login name, a class or voice that is not on file left
    // empty; the number of students written, or -1 with the reason in
    // result.
    static int exportCsv(TTaskResult &result, const QSqlDatabase &database,
                         const QString &fileName, int mode);
    // The CSV file's columns in the mode, and the select exportCsv runs.
    static QStringList exportColumns(int mode);
    static QString exportStatement(int mode);

private:
    // The user of a link row: the one the previous row matched when the
    // number is the same, else the first with the number.
    // Fills one link list (applications, classes) of every user the filter
    // selects, or of single alone, from its link table.
    bool readLinkLists(TTaskResult &result, TSqlQuery &query, const QString &table,
                       const QString &column, const QString &filter, TUser *single,
                       QList<int> TUser::*list) const;
    TUser *linkedUser(TUser *previous, TUser *single, int userNum) const;
};

// Whether a user with the number is on file; a count without a row is an
// error of its own.
bool userExistNumber(TTaskResult &result, const QSqlDatabase &database, int userNum);

#endif // DATA_SESSION_USERLIST_H
