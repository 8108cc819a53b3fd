#include "support/cloudschoolfile.h"

#include "core/base/taskresult.h"
#include "server/schoolconnection.h"
#include "data/settings/programsettings.h"
#include "support/queryrows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace {

const QString cloudSchoolConnection = QStringLiteral("cloud-school-file");

// Runs work on the open school, wherever it is; the connection is gone
// again afterwards, so that the service can open the file.
QString withCloudSchool(const QString &code, const std::function<QString(QSqlDatabase &)> &work)
{
    QString error;
    {
        TTaskResult result;
        TSchoolConnection connection;
        if (!connection.read(result, code))
            return result.message();
        QSqlDatabase db;
        // On a server as the database's administrator, which also makes
        // objects, as a school's upgrade does.
        connection.addSchoolConnection(db, cloudSchoolConnection, code, true);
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

QString CloudSchoolFile::exec(const QStringList &statements) const
{
    m_errorText = withCloudSchool(m_code, [&statements](QSqlDatabase &db) {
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
    m_errorText = withCloudSchool(m_code, [&sql, &found](QSqlDatabase &db) {
        // The query ends its transaction before the file is let go.
        QSqlQuery query(db);
        if (!query.exec(sql))
            return query.lastError().text();
        found = rowsOf(query);
        return QString();
    });
    return found;
}
