#ifndef SERVER_DEMOSCHOOL_H
#define SERVER_DEMOSCHOOL_H

#include <QFileDevice>
#include <QMap>
#include <QString>
#include <QVector>

class TTaskResult;

// The demonstration school DEMO that a person tries the program on: made
// from the program's seed as init-school makes a school, with a student,
// a teacher and an administrator in the school's class, added as add-user
// adds a user, and the sample course and test imported when it is made. Their passwords are drawn once and kept in the service's
// demo-logins.txt, so that every later run prints and makes the same ones.
// A school of an earlier release is upgraded as the service upgrades one
// (TSchoolUpgrade); one the upgrade cannot bring on is made again with
// the same logins.
class TDemoSchool
{
public:
    static const QString code;
    static constexpr int passwordLength = 12;

    struct Login
    {
        QString loginName;
        int access = 0;
        // Empty when the user was there before and the file does not name
        // its password.
        QString password;
    };

    TDemoSchool() = delete;

    // The three logins, in the order they are printed.
    static QVector<Login> demoLogins();

    // Makes DEMO when it is missing or cannot be upgraded, and adds
    // the users it lacks, each with fixedPassword when that is not empty,
    // else with the kept or a new random password. A user already there
    // keeps its password. logins gets the three logins with the passwords
    // they were given.
    static bool init(TTaskResult &result, const QString &fixedPassword, QVector<Login> &logins);

    // A password of passwordLength characters from an alphabet without
    // look-alike characters, with at least one capital and one small
    // letter, one digit and one sign.
    static QString randomPassword();

    static QString loginsFile();
    // Login name to password from the file's text: one "LOGIN PASSWORD"
    // line each; any other line is passed over.
    static QMap<QString, QString> parseLogins(const QByteArray &text);

private:
    // The file's logins; empty when the file is missing.
    static QMap<QString, QString> readLogins();
    static bool writeLogins(const QVector<Login> &logins);
    // made tells whether the school was made (again) now.
    static bool ensureSchool(TTaskResult &result, bool &made);
};

#endif // SERVER_DEMOSCHOOL_H
