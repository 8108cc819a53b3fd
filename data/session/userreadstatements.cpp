/*
 * Builds the SQL texts that read users and the data tied to them, without sending anything. A
 * filter from singleUserFilter or everyUserFilter is a condition on the alias u; read hands it to
 * the builder of each part asked for and collects the texts in a fixed order. readOneWithProgress
 * puts the progress select after them.
 */
#include "data/session/userreadstatements.h"

#include "data/session/userlist.h"

namespace {

// The columns the reader selects, in the order it takes them: the user's
// row (u) and its personal data as the session may see it (p).
const QStringList userColumns{
    QStringLiteral("u.USER_NUM"), QStringLiteral("p.EXTERNAL_ID"), QStringLiteral("u.LOGIN_NAME"),
    QStringLiteral("USER_HAS_PASSWORD(u.USER_NUM) AS HAVE_PASSWORD"),
    QStringLiteral("u.USER_ACCESS"), QStringLiteral("u.VOICETYPE"),
    QStringLiteral("u.RANGE_CUSTOM"), QStringLiteral("u.RANGE_START"),
    QStringLiteral("u.RANGE_FINISH"), QStringLiteral("u.SHOW_CORRECT_FEEDBACK"),
    QStringLiteral("u.SHOW_WELCOME_SCREEN"), QStringLiteral("u.SHOW_FIRST_LOGIN_SCREEN"),
    QStringLiteral("u.SHOW_PRIVACY_POLICY"), QStringLiteral("u.CLASS_NUM"),
    QStringLiteral("u.DRILL_OPTIONS_NUM"), QStringLiteral("u.FIRST_NAME"),
    QStringLiteral("u.LAST_NAME"), QStringLiteral("p.ADDRESS1"), QStringLiteral("p.ADDRESS2"),
    QStringLiteral("p.TOWN"), QStringLiteral("p.POSTCODE"), QStringLiteral("p.STATE"),
    QStringLiteral("p.COUNTRY"), QStringLiteral("p.PHONE"), QStringLiteral("p.FAX"),
    QStringLiteral("p.EMAIL"), QStringLiteral("p.BIRTHDATE"), QStringLiteral("u.INSTRUMENT1"),
    QStringLiteral("u.INSTRUMENT2"), QStringLiteral("u.MUST_CHANGE_PASSWORD"),
    QStringLiteral("p.CRM_ENTITY_ID"), QStringLiteral("u.SHOW_LICENSE"),
    QStringLiteral("u.FIRST_RESULT_TIME"), QStringLiteral("u.DISABLE_LOGIN"),
    QStringLiteral("u.DISABLE_LOGIN_CRM"), QStringLiteral("u.USE_INSTRUMENT_FOR_DRILLS"),
    QStringLiteral("p.LMS_ID")};

} // namespace

const QString TUserReadStatements::applicationTable = QStringLiteral("V_USER_APP");
const QString TUserReadStatements::applicationColumn = QStringLiteral("app_num");
const QString TUserReadStatements::classTable = QStringLiteral("V_USER_CLASS");
const QString TUserReadStatements::classColumn = QStringLiteral("class_num");

// For user 42 this gives "u.user_num = 42", which resolves in a select that names V_USER as u.
QString TUserReadStatements::singleUserFilter(int userNum)
{
    return QStringLiteral("u.user_num = %1").arg(userNum);
}

QString TUserReadStatements::userRows(const QString &filter)
{
    // The left join keeps a user without a row in V_USER_PERSONAL, with null in the p columns.
    // Both texts go into one arg call, so a "%1" inside the filter would not be taken for a
    // placeholder.
    return QStringLiteral("select %1 from V_USER u left join V_USER_PERSONAL p on p.USER_NUM = "
                          "u.USER_NUM where %2 order by upper(u.LOGIN_NAME)")
        .arg(userColumns.join(QLatin1Char(',')), filter);
}

QString TUserReadStatements::linkList(const QString &table, const QString &column,
                                      const QString &filter)
{
    // V_USER is joined just so that the filter can refer to u. A filter with an outer "or" needs
    // its own brackets, because "and" binds tighter and the join condition would no longer hold
    // for the second half.
    return QStringLiteral("select l.user_num, l.%2 from %1 l, V_USER u where u.user_num = "
                          "l.user_num and %3 order by l.user_num, l.%2")
        .arg(table, column, filter);
}

QString TUserReadStatements::instrumentKeyRange(const QString &filter)
{
    return QStringLiteral("select uc.user_num,  uc.instrument_key_range_num from "
                          "V_USER_INSTRUMENT_KEY_RANGE uc, V_USER u where u.user_num = "
                          "uc.user_num and %1 order by uc.user_num, uc.instrument_key_range_num")
        .arg(filter);
}

QString TUserReadStatements::progress(int userNum)
{
    // Takes a number instead of a filter, as this select has no alias u.
    return QStringLiteral("select * from V_PROGRESS where user_num = %1").arg(userNum);
}

QString TUserReadStatements::everyUserFilter()
{
    // The filter lands directly after "where" or "and", so an empty text would break the
    // statement; this condition fits both places.
    return QStringLiteral("1 = 1");
}

QStringList TUserReadStatements::read(const QString &filter, int parts)
{
    QStringList statements;
    // The parts are bits: UserRows with Classes gives two texts, the rows first, and no known bit
    // gives an empty list.
    if (parts & TUserList::UserRows)
        statements << userRows(filter);
    if (parts & TUserList::Applications)
        statements << linkList(applicationTable, applicationColumn, filter);
    if (parts & TUserList::Classes)
        statements << linkList(classTable, classColumn, filter);
    if (parts & TUserList::InstrumentKeyRange)
        statements << instrumentKeyRange(filter);
    return statements;
}

QStringList TUserReadStatements::readOneWithProgress(int userNum, int parts)
{
    return read(singleUserFilter(userNum), parts) << progress(userNum);
}
