#include "support/cloudschoolfile.h"

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"
#include "support/queryrows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace {

const QString cloudSchoolConnection = QStringLiteral("cloud-school-file");

// Runs work on the open file; the connection is gone again afterwards,
// so that the service can open the file.
QString withCloudSchool(const QString &path, const std::function<QString(QSqlDatabase &)> &work)
{
    QString error;
    {
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, cloudSchoolConnection, QString(), path,
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        if (db.open()) {
            error = work(db);
            db.close();
        } else {
            error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(cloudSchoolConnection);
    return error;
}

} // namespace

CloudSchoolFile::CloudSchoolFile(const QString &code) : m_code(code) {}

QString CloudSchoolFile::path() const
{
    return TProgramSettings::dataDir() + QStringLiteral("/cloud-service/schools/") + m_code
           + QStringLiteral("/school.fdb");
}

QString CloudSchoolFile::exec(const QStringList &statements) const
{
    m_errorText = withCloudSchool(path(), [&statements](QSqlDatabase &db) {
        for (const QString &sql : statements) {
            db.transaction();
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                const QString error = sql + QStringLiteral(": ") + query.lastError().text();
                query.finish();
                db.rollback();
                return error;
            }
            query.finish();
            if (!db.commit())
                return db.lastError().text();
        }
        return QString();
    });
    return m_errorText;
}

QStringList CloudSchoolFile::rows(const QString &sql) const
{
    QStringList found;
    m_errorText = withCloudSchool(path(), [&sql, &found](QSqlDatabase &db) {
        // The query ends its transaction before the file is let go.
        QSqlQuery query(db);
        if (!query.exec(sql))
            return query.lastError().text();
        found = rowsOf(query);
        return QString();
    });
    return found;
}
