#ifndef DATA_SESSION_USERREADSTATEMENTS_H
#define DATA_SESSION_USERREADSTATEMENTS_H

#include <QString>
#include <QStringList>

// The selects that read users, as the user list and the user send them:
// the rows, link lists and key ranges of the users a filter on V_USER u
// selects, and a user's progress. A read ahead of them sends the same
// texts, so that the readers find their answers.
class TUserReadStatements
{
public:
    // The link tables the users' applications and classes are read from.
    static const QString applicationTable;
    static const QString applicationColumn;
    static const QString classTable;
    static const QString classColumn;

    static QString singleUserFilter(int userNum);
    // The filter of a read of every user.
    static QString everyUserFilter();
    static QString userRows(const QString &filter);
    static QString linkList(const QString &table, const QString &column, const QString &filter);
    static QString instrumentKeyRange(const QString &filter);
    static QString progress(int userNum);
    // What TUserList::read sends for the filter and the parts (its Part
    // flags).
    static QStringList read(const QString &filter, int parts);
    // What TUserList::readOne sends for the user and the parts, and
    // TUser::loadProgress after it.
    static QStringList readOneWithProgress(int userNum, int parts);
};

#endif // DATA_SESSION_USERREADSTATEMENTS_H
