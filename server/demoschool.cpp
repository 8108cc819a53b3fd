#include "server/demoschool.h"

#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "server/demoschoolcontent.h"
#include "server/schoolconfig.h"
#include "server/schoolregistry.h"
#include "server/schoolsetup.h"
#include "server/schoolupgrade.h"
#include "server/servicepaths.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString demoLoginsFileName = QStringLiteral("demo-logins.txt");
const QString demoFirstName = QStringLiteral("Demo");

struct DemoUser
{
    const char *loginName;
    int access;
    const char *lastName;
};

const DemoUser demoUsers[] = {
    {"STUDENT", TUser::Student, "Student"},
    {"TEACHER", TUser::Teacher, "Teacher"},
    {"ADMIN", TUser::SystemAdministrator, "Administrator"},
};

// Without 0/O, 1/l/I and the signs a shell or a form field treats apart.
const QString demoCapitals = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");
const QString demoSmallLetters = QStringLiteral("abcdefghijkmnpqrstuvwxyz");
const QString demoDigits = QStringLiteral("23456789");
const QString demoSigns = QStringLiteral("#%+-=@");

QChar demoPick(const QString &alphabet)
{
    return alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size()))));
}

} // namespace

const QString TDemoSchool::code = QStringLiteral("DEMO");

QVector<TDemoSchool::Login> TDemoSchool::demoLogins()
{
    QVector<Login> logins;
    for (const DemoUser &user : demoUsers)
        logins.append({QString::fromLatin1(user.loginName), user.access, QString()});
    return logins;
}

QString TDemoSchool::loginsFile()
{
    return TServicePaths::serviceFolder() + QLatin1Char('/') + demoLoginsFileName;
}

QString TDemoSchool::randomPassword()
{
    const QString classes[] = {demoCapitals, demoSmallLetters, demoDigits, demoSigns};
    const QString all = demoCapitals + demoSmallLetters + demoDigits + demoSigns;
    QString password;
    for (const QString &alphabet : classes)
        password += demoPick(alphabet);
    while (password.size() < passwordLength)
        password += demoPick(all);
    // The required characters go to random places.
    std::shuffle(password.begin(), password.end(), *QRandomGenerator::system());
    return password;
}

QMap<QString, QString> TDemoSchool::parseLogins(const QByteArray &text)
{
    QMap<QString, QString> passwords;
    for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        // Any run of blanks (tabs too) separates the two fields, so neither
        // can hold one, and a line of one name and a blank holds no login.
        const QStringList fields = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() == 2)
            passwords.insert(fields.at(0), fields.at(1));
    }
    return passwords;
}

QMap<QString, QString> TDemoSchool::readLogins()
{
    QFile file(loginsFile());
    if (!file.open(QIODevice::ReadOnly))
        return QMap<QString, QString>();
    return parseLogins(file.readAll());
}

bool TDemoSchool::writeLogins(const QVector<Login> &logins)
{
    if (!TServicePaths::makePrivateFolder(TServicePaths::serviceFolder()))
        return false;
    QSaveFile file(loginsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.setPermissions(TServicePaths::filePermissions);
    for (const Login &login : logins) {
        if (!login.password.isEmpty())
            file.write((login.loginName + QLatin1Char(' ') + login.password + QLatin1Char('\n'))
                           .toUtf8());
    }
    return file.commit();
}

bool TDemoSchool::ensureSchool(TTaskResult &result, bool &made)
{
    made = false;
    if (TSchoolRegistry::exists(code)) {
        const QByteArray seedDigest = TSchoolSetup::programSeedDigest(result);
        if (seedDigest.isEmpty())
            return false;
        // A school the upgrade cannot bring on is made again.
        TTaskResult upgrade;
        bool upgraded = false;
        if (TSchoolUpgrade::upgrade(upgrade, code, seedDigest, upgraded))
            return true;
    }
    made = TSchoolSetup::initSchool(result, code, QString(), TSchoolRegistry::exists(code));
    return made;
}

bool TDemoSchool::init(TTaskResult &result, const QString &fixedPassword, QVector<Login> &logins)
{
    bool made = false;
    if (!ensureSchool(result, made))
        return false;
    if (made && !TDemoSchoolContent::import(result, code, QDate::currentDate())) {
        // The next run makes the school again rather than keep it without them.
        TSchoolConfig config;
        config.read(TServicePaths::schoolSettings(code));
        config.seedDigest.clear();
        config.write(TServicePaths::schoolSettings(code));
        return false;
    }
    const QMap<QString, QString> kept = readLogins();
    logins = demoLogins();
    for (int i = 0; i < logins.size(); ++i) {
        Login &login = logins[i];
        const bool present = TSchoolSetup::hasUser(result, code, login.loginName);
        if (!result.isOk())
            return false;
        if (present) {
            login.password = kept.value(login.loginName);
            continue;
        }
        login.password = !fixedPassword.isEmpty() ? fixedPassword
                                                  : kept.value(login.loginName, randomPassword());
        TUser user;
        user.LOGIN_NAME = login.loginName;
        user.USER_ACCESS = login.access;
        user.FIRST_NAME = demoFirstName;
        user.LAST_NAME = QString::fromLatin1(demoUsers[i].lastName);
        // A first login goes straight to the main window.
        user.SHOW_LICENSE = false;
        user.SHOW_PRIVACY_POLICY = false;
        user.MUST_CHANGE_PASSWORD = false;
        if (!TSchoolSetup::addUser(result, code, user, login.password))
            return false;
    }
    if (!writeLogins(logins))
        return result.setError(QStringLiteral("Cannot write %1.").arg(demoLoginsFileName),
                               TTaskResult::GeneralError, QString());
    return true;
}
