#include "support/sqlitetestfiles.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

SqliteTestFiles::SqliteTestFiles() : m_folder(QDir::tempPath() + QStringLiteral("/korvel-sqlite-XXXXXX"))
{
}

QString SqliteTestFiles::create(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("sqlite-create-") + path;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            for (const QString &statement : statements) {
                if (!query.exec(statement)) {
                    error = statement + QLatin1Char('\n') + query.lastError().text();
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}
