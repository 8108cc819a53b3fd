#ifndef TESTS_SUPPORT_ROLESESSION_H
#define TESTS_SUPPORT_ROLESESSION_H

#include <QString>
#include <QVariant>

#include <memory>

class RoleSchool;
class TAppSession;

class QSqlDatabase;

// A cloud connection of that name to the role school for one of its users,
// added in database and opened; false with the reason in database's error.
bool openRoleConnection(QSqlDatabase &database, const RoleSchool &school,
                        const QString &connectionName, const QString &loginName,
                        const QString &password);
// The same for the school's student, anna.
bool openStudentConnection(QSqlDatabase &database, const RoleSchool &school,
                           const QString &connectionName);
// The program's main connection to a role school, opened for one of its
// users: a session with the classes and users read and that user logged
// in; null (with a warning) when a step fails. The connection before is
// closed first.
std::unique_ptr<TAppSession> roleSession(const RoleSchool &school, const QString &loginName,
                                         const QString &password, int userNum);
// The same for a user of the school by role: "student" (anna), "teacher"
// (tess) or any other text for the administrator (adam).
std::unique_ptr<TAppSession> roleSession(const RoleSchool &school, const QString &who);
// Closes and removes the main connection, when there is one.
void closeRoleSession();
// The first value of the first row the select answers on a connection of
// its own for that user of the school; invalid, with a warning, when it
// answers none or fails.
QVariant roleUserValue(const RoleSchool &school, const QString &loginName,
                       const QString &password, const QString &select);

#endif // TESTS_SUPPORT_ROLESESSION_H
