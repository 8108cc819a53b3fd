/*
 * Fills the cached user list from the database, answers questions about it in memory, and writes
 * the students' CSV straight from a query of its own. A read picks one filter and uses it for the
 * user rows, the link tables and the key ranges, so that all parts cover the same users. The user
 * rows come first, because the rows of the later parts are matched by USER_NUM to records that
 * already exist. A single record can be refilled through the same path with a temporary list that
 * holds nothing.
 */
#include "data/session/userlist.h"

#include "core/base/csvline.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/session/userreadstatements.h"

#include <QFile>
#include <QSqlRecord>
#include <QTextCodec>
#include <QTextStream>

namespace {

// Takes the columns by position, so the order here must be that of the select list in
// TUserReadStatements::userRows. A column added to or moved in one place only would shift each
// value after it into the wrong field.
void readUserRow(const TSqlQuery &query, TUser &user)
{
    int i = 0;
    user.USER_NUM = query.valueIntAt(i++);
    user.EXTERNAL_ID = query.valueStringAt(i++);
    user.LOGIN_NAME = query.valueStringAt(i++);
    user.hasPassword = query.valueBoolAt(i++);
    user.USER_ACCESS = query.valueIntAt(i++);
    user.VOICETYPE = query.valueIntAt(i++);
    user.RANGE_CUSTOM = query.valueBoolAt(i++);
    user.RANGE_START = query.valueStringAt(i++);
    user.RANGE_FINISH = query.valueStringAt(i++);
    user.SHOW_CORRECT_FEEDBACK = query.valueBoolAt(i++);
    user.SHOW_WELCOME_SCREEN = query.valueBoolAt(i++);
    user.SHOW_FIRST_LOGIN_SCREEN = query.valueBoolAt(i++);
    user.SHOW_PRIVACY_POLICY = query.valueBoolAt(i++);
    user.CLASS_NUM = query.valueIntAt(i++);
    user.DRILL_OPTIONS_NUM = query.valueIntAt(i++);
    user.FIRST_NAME = query.valueStringAt(i++);
    user.LAST_NAME = query.valueStringAt(i++);
    user.ADDRESS1 = query.valueStringAt(i++);
    user.ADDRESS2 = query.valueStringAt(i++);
    user.TOWN = query.valueStringAt(i++);
    user.POSTCODE = query.valueStringAt(i++);
    user.STATE = query.valueStringAt(i++);
    user.COUNTRY = query.valueStringAt(i++);
    user.PHONE = query.valueStringAt(i++);
    user.FAX = query.valueStringAt(i++);
    user.EMAIL = query.valueStringAt(i++);
    user.BIRTHDATE = query.valueDateAt(i++);
    user.INSTRUMENT1 = query.valueIntAt(i++);
    user.INSTRUMENT2 = query.valueIntAt(i++);
    user.MUST_CHANGE_PASSWORD = query.valueBoolAt(i++);
    user.CRM_ENTITY_ID = query.valueIntAt(i++);
    user.SHOW_LICENSE = query.valueBoolAt(i++);
    user.FIRST_RESULT_TIME = query.valueDateTimeAt(i++);
    user.DISABLE_LOGIN = query.valueBoolAt(i++);
    user.DISABLE_LOGIN_CRM = query.valueBoolAt(i++);
    user.USE_INSTRUMENT_FOR_DRILLS = query.valueBoolAt(i++);
    user.LMS_ID = query.valueStringAt(i++);
    // The saved copies are what later changes are measured against: classMembershipChanged
    // compares CLASS_NUM with savedClassNum. The key range is not among these columns; read sets
    // it and its saved copy again when that part is asked for.
    user.savedClassNum = user.CLASS_NUM;
    user.savedInstrumentKeyRange = user.instrumentKeyRange;
    user.applicationsChanged = false;
}

// Compares by character code after folding case, not by the rules of a locale, so an accented
// letter such as é sorts after z.
bool caseInsensitiveLess(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

// The first condition that holds decides the filter: a class number outranks staffOnly, and both
// outrank single. To refill one record, classNum must therefore be 0 and staffOnly false, as
// readOne passes them.
bool TUserList::read(TTaskResult &result, const QSqlDatabase &database, int classNum,
                     bool staffOnly, int parts, TUser *single)
{
    // With the list emptied, a read without UserRows and without single finds no record for its
    // link rows and drops them. The other parts are of use only together with UserRows or for a
    // single record.
    clear();
    QString filter;
    if (classNum != 0)
        filter = QStringLiteral("u.class_num = %1").arg(classNum);
    else if (staffOnly)
        filter = QStringLiteral("u.user_access != %1").arg(TUser::Student);
    else if (single)
        filter = TUserReadStatements::singleUserFilter(single->USER_NUM);
    else
        filter = TUserReadStatements::everyUserFilter();

    TSqlQuery query(database);
    if (parts & UserRows) {
        if (!query.exec(result, TUserReadStatements::userRows(filter)))
            return false;
        bool found = false;
        while (query.next()) {
            // For a single record the row is written into the caller's object, which is not
            // appended; otherwise each row gets a new record that goes into the list.
            TUser *user = single ? single : new TUser;
            readUserRow(query, *user);
            if (!single)
                append(user);
            found = true;
        }
        // No row is an error only for a single record; a class without users or an empty table
        // gives an empty list and true.
        if (single && !found)
            return result.setError(tr("User not found"), TTaskResult::GeneralError, QString());
    }
    if ((parts & Applications)
        && !readLinkLists(result, query, TUserReadStatements::applicationTable,
                          TUserReadStatements::applicationColumn, filter, single,
                          &TUser::applications))
        return false;
    if ((parts & Classes)
        && !readLinkLists(result, query, TUserReadStatements::classTable,
                          TUserReadStatements::classColumn, filter, single, &TUser::classes))
        return false;
    if (parts & InstrumentKeyRange) {
        // The record may hold a range from an earlier read, and the loop below fills in only a
        // range that is 0.
        if (single)
            single->instrumentKeyRange = 0;
        if (!query.exec(result, TUserReadStatements::instrumentKeyRange(filter)))
            return false;
        TUser *user = nullptr;
        while (query.next()) {
            user = linkedUser(user, single, query.valueIntAt(0));
            // The first range other than 0 wins when a user has several rows. With rows (7, 3) and
            // (7, 5), user 7 gets 3 and the second row is passed over.
            if (user && user->instrumentKeyRange == 0) {
                user->instrumentKeyRange = query.valueIntAt(1);
                user->savedInstrumentKeyRange = user->instrumentKeyRange;
            }
        }
    }
    return true;
}

bool TUserList::readOne(TUser &user, int parts, TTaskResult &result,
                        const QSqlDatabase &database)
{
    // The list is made as one that does not own its records, and read leaves the caller's user out
    // of it, so the user outlives the list.
    TUserList list(false);
    return list.read(result, database, 0, false, parts, &user);
}

bool TUserList::readLinkLists(TTaskResult &result, TSqlQuery &query, const QString &table,
                              const QString &column, const QString &filter, TUser *single,
                              QList<int> TUser::*list) const
{
    // Only a single record can hold numbers from before, as the others were created in the same
    // read; without clearing, a second read would append each link again.
    if (single)
        (single->*list).clear();
    if (!query.exec(result, TUserReadStatements::linkList(table, column, filter)))
        return false;
    TUser *user = nullptr;
    while (query.next()) {
        // The previous match is handed back in, so that a run of rows for one user searches the
        // list once.
        user = linkedUser(user, single, query.valueIntAt(0));
        if (user)
            (user->*list).append(query.valueIntAt(1));
    }
    return true;
}

// Tries the cheap matches before the search through the whole list. During readOne the list is
// empty, so a number other than the single user's matches nothing and its row is skipped.
TUser *TUserList::linkedUser(TUser *previous, TUser *single, int userNum) const
{
    if (previous && previous->USER_NUM == userNum)
        return previous;
    if (single && single->USER_NUM == userNum)
        return single;
    return findUser(userNum);
}

TUser *TUserList::findUser(int userNum) const
{
    // An unknown number arrives at value as index -1; callers test the pointer for null before
    // using it.
    return value(indexOfUser(userNum));
}

int TUserList::indexOfUser(int userNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->USER_NUM == userNum)
            return i;
    }
    return -1;
}

// Returns a position in the list, not a USER_NUM. -1 means either that no other user has the name
// or that userNum itself is not in the list. Records marked deleted do not block their name.
int TUserList::findOtherUserNamed(int userNum) const
{
    const TUser *user = findUser(userNum);
    if (!user)
        return -1;
    for (int i = 0; i < count(); ++i) {
        const TUser *other = at(i);
        if (other != user && !other->deleted
            && other->LOGIN_NAME.compare(user->LOGIN_NAME, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TIntTextList TUserList::choices(bool loginOnly) const
{
    TIntTextList list(count());
    for (const TUser *user : *this)
        list << TIntText(user->USER_NUM, user->displayName(loginOnly, false));
    return list;
}

// Last name decides, then first name, then login name, each without regard to case. "smith, Ann"
// comes before "Smith, Bob" because the last names count as equal and the first names settle it.
void TUserList::sortByName()
{
    sort([](const TUser *a, const TUser *b) {
        if (a->LAST_NAME.compare(b->LAST_NAME, Qt::CaseInsensitive) != 0)
            return caseInsensitiveLess(a->LAST_NAME, b->LAST_NAME);
        if (a->FIRST_NAME.compare(b->FIRST_NAME, Qt::CaseInsensitive) != 0)
            return caseInsensitiveLess(a->FIRST_NAME, b->FIRST_NAME);
        return caseInsensitiveLess(a->LOGIN_NAME, b->LOGIN_NAME);
    });
}

void TUserList::sortByLoginName()
{
    sort([](const TUser *a, const TUser *b) {
        return caseInsensitiveLess(a->LOGIN_NAME, b->LOGIN_NAME);
    });
}

bool TUserList::classMembershipChanged() const
{
    for (const TUser *user : *this) {
        // New and deleted records do not count, only existing ones with a different main class or
        // a changed list of further classes.
        if (user->modified && !user->isNew && !user->deleted
            && (user->CLASS_NUM != user->savedClassNum || user->classesChanged))
            return true;
    }
    return false;
}

bool TUserList::hasStudentFor(int appNum) const
{
    for (const TUser *user : *this) {
        if (user->isStudent() && user->applications.contains(appNum))
            return true;
    }
    return false;
}

TUser *TUserList::findAdministrator(int appNum) const
{
    for (TUser *user : *this) {
        if (!user->deleted && user->USER_ACCESS == TUser::SystemAdministrator
            && user->applications.contains(appNum))
            return user;
    }
    return nullptr;
}

int TUserList::systemAdministratorCount(int appNum) const
{
    int administrators = 0;
    for (const TUser *user : *this) {
        if (!user->deleted && user->USER_ACCESS == TUser::SystemAdministrator
            && (appNum == -1 || user->applications.contains(appNum)))
            ++administrators;
    }
    return administrators;
}

void TUserList::removeClass(int classNum)
{
    for (TUser *user : *this)
        user->removeClass(classNum);
}

// These names serve both as the header line of the file and as the columns of the select, and
// TUserImport knows them as headers. Any mode other than fullExport gives the short form.
QStringList TUserList::exportColumns(int mode)
{
    QStringList header{QStringLiteral("LOGIN_NAME"), QStringLiteral("CLASS_NAME")};
    if (mode == fullExport)
        header << QStringLiteral("FIRST_NAME") << QStringLiteral("LAST_NAME")
               << QStringLiteral("EMAIL") << QStringLiteral("VOICE_NAME")
               << QStringLiteral("EXTERNAL_ID");
    return header;
}

QString TUserList::exportStatement(int mode)
{
    QString sql;
    if (mode == fullExport) {
        // The left joins keep students whose class, voice or personal data has no row; an inner
        // join would leave them out of the file.
        sql = QStringLiteral("select u.%2, c.%3, u.%4, u.%5, p.%6, v.%7, p.%8 from V_USER u "
                             "left join G_CLASS c on c.CLASS_NUM = u.CLASS_NUM left join G_VOICE "
                             "v on v.VOICE_CODE = u.VOICETYPE left join V_USER_PERSONAL p on "
                             "p.USER_NUM = u.USER_NUM where u.USER_ACCESS = %1 order by "
                             "u.LOGIN_NAME");
    } else {
        sql = QStringLiteral("select u.%2, c.%3 from V_USER u left join G_CLASS c on "
                             "c.CLASS_NUM = u.CLASS_NUM where u.USER_ACCESS = %1 order by "
                             "u.LOGIN_NAME");
    }
    // Each arg call fills the lowest marker left, so the student access level must go in first as
    // %1. The columns follow in the order of exportColumns: LOGIN_NAME becomes %2, CLASS_NAME %3
    // and, in the full export, EXTERNAL_ID %8. A new column needs its marker at the matching
    // place.
    sql = sql.arg(TUser::Student);
    for (const QString &column : exportColumns(mode))
        sql = sql.arg(column);
    return sql;
}

int TUserList::exportCsv(TTaskResult &result, const QSqlDatabase &database,
                         const QString &fileName, int mode)
{
    QFile file(fileName);
    // Without the Text flag a line ends in a plain \n on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.setError(tr("Unable to open file %1").arg(fileName), TTaskResult::GeneralError,
                        QString());
        return -1;
    }
    const QStringList header = exportColumns(mode);
    const QString sql = exportStatement(mode);
    TSqlQuery query(database);
    if (!query.exec(result, sql))
        return -1;
    QVector<int> positions;
    for (const QString &column : qAsConst(header))
        positions << query.record().indexOf(column);

    // UTF-8 whatever the locale, with the byte-order mark by which
    // spreadsheets know it.
    QTextStream stream(&file);
    // The codec and the byte-order mark must be set before the first write, since the mark goes
    // out ahead of the header.
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    stream.setGenerateByteOrderMark(true);
    stream << joinCsvLine(header) << '\n';
    int written = 0;
    while (query.next()) {
        QStringList fields;
        for (int position : qAsConst(positions))
            fields << spreadsheetCell(query.valueStringAt(position));
        stream << joinCsvLine(fields) << '\n';
        ++written;
    }
    // A full disk shows only when the buffers reach it.
    stream.flush();
    // The outcome of the flush is kept in a variable because the file is closed before its error
    // is looked at, which lets a failure in closing count as well.
    const bool flushed = stream.status() == QTextStream::Ok && file.flush();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError) {
        result.setError(tr("Unable to write file %1: %2").arg(fileName, file.errorString()),
                        TTaskResult::GeneralError, QString());
        return -1;
    }
    return written;
}

// False stands both for no such user and for a failed query; only result tells them apart.
bool userExistNumber(TTaskResult &result, const QSqlDatabase &database, int userNum)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select count(*) from V_USER gu WHERE gu.user_num "
                                              "= :user_number")))
        return false;
    query.bindInt(QStringLiteral("user_number"), userNum);
    if (!query.exec(result))
        return false;
    if (!query.next())
        return result.setDatabaseError(QStringLiteral("userExistNumber: Unable to do next"),
                                       QString());
    return query.valueIntAt(0) > 0;
}
