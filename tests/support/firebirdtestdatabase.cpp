/*
 * Gives a test its own empty Firebird database file, opened as a named Qt SQL connection. The
 * first fixture in the process creates a template through the Firebird client API, with the
 * engine's environment set beforehand, and switches off its forced writes; it and later fixtures
 * copy that file into their own folder. The environment, template and any error in making it are
 * shared by the process, while folder and connection belong to the object.
 */
#include "support/firebirdtestdatabase.h"

#include "core/base/childsignal.h"

#include <QDir>
#include <QSqlError>

#include <ibase.h>

namespace {

// fb_interpret writes one message and moves the vector pointer on to the next, returning 0 at the
// end; the messages are joined by line breaks.
QString statusText(const ISC_STATUS *status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS *vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromUtf8(buffer);
    }
    return text;
}

} // namespace

QString FirebirdTestDatabase::uniqueConnectionName()
{
    static int count = 0;
    return QStringLiteral("test%1").arg(++count);
}

namespace {

QTemporaryDir &engineFolder()
{
    // Made at the first call and removed when the process's statics go, so the template stays
    // available to later fixtures.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/korvel-fb-XXXXXX"));
    return folder;
}

} // namespace

// Must run before the engine is first used, which is why createDatabaseFile() calls it first. The
// variables apply to the whole process.
void FirebirdTestDatabase::prepareEnvironment()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    const QByteArray path = QFile::encodeName(engineFolder().path());
    qputenv("FIREBIRD_TMP", path);
    qputenv("FIREBIRD_LOCK", path);
}

QString FirebirdTestDatabase::copyOfEmptyDatabase(const QString &path)
{
    // Creating a database takes the engine a fifth of a second; copying a
    // file made once per process takes next to nothing.
    static const QString emptyFile = engineFolder().filePath(QStringLiteral("empty.fdb"));
    // Runs once. A failure is remembered, so later calls return the same error without another
    // attempt. Both steps detach before they succeed, so the template is not held open by them
    // when it is copied.
    static const QString creationError = [] {
        const QString error = createDatabaseFile(emptyFile);
        return error.isEmpty() ? switchOffForcedWrites(emptyFile) : error;
    }();
    if (!creationError.isEmpty())
        return creationError;
    if (!QFile::copy(emptyFile, path))
        return QStringLiteral("Cannot copy %1 to %2").arg(emptyFile, path);
    return QString();
}

QString FirebirdTestDatabase::switchOffForcedWrites(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    // After the version byte an entry is a tag, a length and that many bytes: the user name has
    // length 6 for SYSDBA, the write mode length 1 with value 0 for off. The mode is stored in the
    // database file, so the copies inherit it.
    const char parameters[] = {isc_dpb_version1,
                               isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A',
                               isc_dpb_force_write, 1, 0};
    ISC_STATUS_ARRAY status = {};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, file.constData(), &db, short(sizeof parameters),
                            parameters))
        return statusText(status);
    if (isc_detach_database(status, &db))
        return statusText(status);
    return QString();
}

QString FirebirdTestDatabase::createDatabaseFile(const QString &path)
{
    prepareEnvironment();
    QString quoted = path;
    // Doubles quotes for the SQL literal: a folder named o'x is written o''x.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    const QByteArray sql = QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 16384 "
                                          "DEFAULT CHARACTER SET UTF8")
                               .arg(quoted)
                               .toUtf8();
    ISC_STATUS_ARRAY status = {};
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;
    // CREATE DATABASE needs no attachment beforehand; it fills the null db handle with one to the
    // new database, which must be detached below.
    if (isc_dsql_execute_immediate(status, &db, &transaction, 0, sql.constData(), SQL_DIALECT_V6,
                                   nullptr)) {
        return statusText(status);
    }
    if (isc_detach_database(status, &db))
        return statusText(status);
    return QString();
}

FirebirdTestDatabase::FirebirdTestDatabase(const QString &connectionName)
    : m_folder(QDir::tempPath() + QStringLiteral("/korvel-db-XXXXXX")),
      m_connectionName(connectionName)
{
    // As the program does before it attaches a database.
    moveChildSignalOffThisThread();
    if (!m_folder.isValid()) {
        m_errorText = QStringLiteral("Cannot create a temporary folder");
        return;
    }
    m_errorText = copyOfEmptyDatabase(filePath());
    if (!m_errorText.isEmpty())
        return;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(filePath());
    db.setUserName(QStringLiteral("SYSDBA"));
    if (!db.open())
        m_errorText = db.lastError().text();
}

// The inner block makes the local handle go before removeDatabase(), which warns about a
// connection still in use otherwise. The folder, a member, is deleted after this body, once the
// file is closed.
FirebirdTestDatabase::~FirebirdTestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase FirebirdTestDatabase::database() const
{
    // False means the connection is not opened here; if the constructor stopped before adding it,
    // the result is an invalid database.
    return QSqlDatabase::database(m_connectionName, false);
}

QString FirebirdTestDatabase::filePath() const
{
    return m_folder.filePath(QStringLiteral("test.fdb"));
}
