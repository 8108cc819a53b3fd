/*
 * Creates a Firebird database, runs scripts on it and upgrades its schema and content, through a
 * session separate from the toolkit's connection. The entry points store their parameters in
 * members and call runEntryPoint, which closes the toolkit's connection and calls run. From those
 * members runSession picks one job: creation, a single script, one content step or a plan of
 * schema and content steps. A step runs a task list in one transaction. An empty string means
 * success, and the first message stops the work.
 */
#include "data/db/dbupgrade.h"

#include "core/base/filehelpers.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbblob.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "data/db/programinfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <exception>
#include <typeinfo>

namespace {

const QString createScript = QStringLiteral("create");

// Schema packages exist for the targets 50 to 73 and from 100 on.
bool hasSchemaPackage(int version)
{
    return (version >= 50 && version <= 73) || version >= 100;
}

} // namespace

TDBUpgrade::TDBUpgrade() = default;

TDBUpgrade::~TDBUpgrade()
{
    releaseSession();
}

// The toolkit's connection stays closed afterwards, also on success, because no reopening is
// requested. The script name "create" makes a new database instead of running a file.
QString TDBUpgrade::db_execute(const QSqlDatabase &database, const QString &script)
{
    m_scriptFile = script;
    return runEntryPoint(database, false, tr("db_execute: "));
}

// The job is chosen by members that are not set here: the single content step is reached only
// while m_scriptFile is empty and m_toVersion is below 1.
QString TDBUpgrade::update_content(const QSqlDatabase &database, int contentVersion)
{
    m_contentVersion = contentVersion;
    return runEntryPoint(database, true, tr("update_content: "));
}

// A contentLimit above 0 caps the content versions that are run; 0 or less sets no cap. The value
// -1 also leaves out the content packages of the final schema version.
QString TDBUpgrade::DBUpgrade(const QSqlDatabase &database, int fromVersion, int toVersion,
                              int contentVersion, int contentLimit)
{
    m_fromVersion = fromVersion;
    m_toVersion = toVersion;
    m_contentVersion = contentVersion;
    m_contentLimit = contentLimit;
    return runEntryPoint(database, true, tr("DBUpgrade: "));
}

QString TDBUpgrade::runEntryPoint(const QSqlDatabase &database, bool reopen, const QString &prefix)
{
    // The session works on the file while the toolkit's connection is closed.
    m_database = database;
    // Copies of a QSqlDatabase share one connection, so this closes the caller's connection too.
    m_database.close();
    QString result = run();
    // Reopening is tried after a failed run as well, and its own error is added to the first one
    // instead of replacing it.
    if (reopen)
        result = reopenDatabase(result);
    if (!result.isEmpty())
        result.prepend(prefix);
    return result;
}

QString TDBUpgrade::reopenDatabase(QString result)
{
    if (!m_database.open()) {
        if (!result.isEmpty())
            result += QLatin1Char('\n');
        result += tr("Unable to reopen database");
    }
    return result;
}

// Exceptions from the session end here as report text, so runEntryPoint still gets to reopen the
// connection. A thrown text literal needs its own handler because it is not a std::exception.
QString TDBUpgrade::run()
{
    QString report;
    try {
        report = runSession();
    } catch (const TFbError &error) {
        report = error.text() + QLatin1Char('\n')
                 + (error.isEngineError() ? tr("Engine Code : %2.").arg(error.engineCode())
                                          : tr("Not an engine error."));
    } catch (const std::exception &error) {
        report = QString::fromLatin1(error.what()) + QLatin1Char('\n')
                 + tr("A std::exception '%2' has occured.")
                       .arg(QString::fromLatin1(typeid(error).name()));
    } catch (const char *text) {
        report = tr("An error occurred - message was:\n") + QString::fromLatin1(text);
    } catch (...) {
        report = tr("An unknown system exception occured.");
    }

    if (!report.isEmpty() && m_lineNumber >= 1) {
        // The engine numbers the lines of a statement from 1; the report
        // names the line of the script.
        QString position;
        const QLatin1String marker(" line ");
        const int at = report.lastIndexOf(marker);
        if (at >= 0) {
            const int start = at + marker.size();
            const int comma = report.indexOf(QLatin1Char(','), start);
            bool isNumber = false;
            const int line = comma < 0 ? 0 : report.mid(start, comma - start).toInt(&isNumber);
            if (isNumber && line > 1)
                position = QLatin1Char(':') + QString::number(m_lineNumber + line - 1);
        }
        report += QLatin1Char('\n')
                  + tr("At %2%3 (statement starting on line %1).")
                        .arg(QString::number(m_lineNumber), m_scriptFile, position);
    }

    // The toolkit's connection is reopened on the same file next: nothing of
    // the session may stay attached.
    releaseSession();
    return report;
}

// The order matters: the statement was built on the transaction and the database, and the
// transaction on the database, so the dependent object goes first. Resetting an empty pointer does
// nothing, so the destructor may call this again after run.
void TDBUpgrade::releaseSession()
{
    m_ibStatement.reset();
    m_ibTransaction.reset();
    m_ibDatabase.reset();
}

QString TDBUpgrade::runSession()
{
    QCoreApplication::processEvents();
    QString user = m_database.userName();
    QString password = m_database.password();
    if (user.isEmpty()) {
        user = firebirdAdminUser;
        password = TDatabase::firebirdAdminPassword();
    }
    // A connection that works in a role (a school's administrator on its
    // server) upgrades in that role.
    static const QRegularExpression roleOption(
        QStringLiteral("ISC_DPB_SQL_ROLE_NAME=([^;]+)"), QRegularExpression::CaseInsensitiveOption);
    // From "A=1;ISC_DPB_SQL_ROLE_NAME=EDITOR;B=2" this takes EDITOR, stopping at the semicolon.
    // Without the option the role is empty.
    const QString role = roleOption.match(m_database.connectOptions()).captured(1).trimmed();
    m_ibDatabase = std::make_unique<TFbDatabase>(m_database.hostName(), m_database.databaseName(),
                                                 user, password, role);

    // Creation comes before connect because there is no database to attach to yet.
    if (m_scriptFile.compare(createScript, Qt::CaseInsensitive) == 0) {
        m_ibDatabase->create(4096, QStringLiteral("UTF8"), 3);
        return QString();
    }

    m_ibDatabase->connect();
    makeTransaction();

    QString result;
    // A single script gets its transaction here, whereas the steps below have theirs started and
    // ended by runTaskList.
    if (!m_scriptFile.isEmpty()) {
        if (!m_ibTransaction->isStarted())
            m_ibTransaction->start();
        result = runScript(false);
        if (result.isEmpty())
            m_ibTransaction->commit();
        else
            m_ibTransaction->rollback();
    } else if (m_toVersion < 1) {
        result = runContentStep();
    } else {
        result = runPlan();
    }
    m_ibDatabase->disconnect();
    return result;
}

void TDBUpgrade::makeTransaction()
{
    // The old statement refers to the transaction that the next line replaces, so it has to go
    // first.
    m_ibStatement.reset();
    m_ibTransaction = std::make_unique<TFbTransaction>(*m_ibDatabase);
    m_ibStatement = std::make_unique<TFbStatement>(*m_ibDatabase, *m_ibTransaction);
}

// Completes the content of the starting version first, then raises the schema one version at a
// time, running the content packages of a new version before the next schema step.
QString TDBUpgrade::runPlan()
{
    const QByteArray catalogue = readFileBytes(QStringLiteral(":/database/versions.xml"));
    if (catalogue.isEmpty())
        return tr("versions.xml missing in database upgrade.");
    if (!parseProgramInfo(programInfoDocument, catalogue))
        return tr("versions.xml invalid in database upgrade.");

    QString result;
    if (m_fromVersion > 100) {
        if (m_contentVersion <= 0)
            return tr("Content version not specified for database upgrade.");
        int minimum = 0;
        int maximum = 0;
        // A maximum of 0 means that the range has no upper end; the content loop is then skipped.
        if (!dbVersionContentRange(programInfoDocument, m_fromVersion, minimum, maximum)
            || m_contentVersion < minimum || (maximum != 0 && m_contentVersion > maximum)) {
            return tr("Content version %1 specified for database upgrade does not match the "
                      "range of %2 to %3 for database version %4.")
                .arg(m_contentVersion)
                .arg(minimum)
                .arg(maximum)
                .arg(m_fromVersion);
        }
        if (maximum > 0 && !(m_fromVersion == m_toVersion && m_contentLimit == -1))
            result = runContentLoop(maximum);
    }

    // From 112 to 114 this runs the targets 113 and 114. An error in the content loop above keeps
    // it from starting.
    for (int version = m_fromVersion; version < m_toVersion && result.isEmpty(); ++version) {
        const int target = version + 1;
        // Targets without a package are passed over, so an upgrade from 73 goes on to 100
        // directly.
        if (!hasSchemaPackage(target))
            continue;
        result = runSchemaStep(target);
        if (!result.isEmpty() || target < 101)
            continue;
        int minimum = 0;
        int maximum = 0;
        if (!dbVersionContentRange(programInfoDocument, target, minimum, maximum))
            return tr("Unable to get content version for upgrade version %1.").arg(target);
        if (maximum > 0 && !(target == m_toVersion && m_contentLimit == -1)) {
            // Content restarts at the new version's own minimum. The loop counts up before it runs
            // a package, so a range of 11400 to 11403 runs 11401, 11402 and 11403.
            m_contentVersion = minimum;
            result = runContentLoop(maximum);
        }
    }
    return result;
}

// Stops at the lower of maximum and a positive limit: from 11410 with maximum 11422 and limit
// 11415 it ends at 11415. m_contentVersion advances past numbers without a package too.
QString TDBUpgrade::runContentLoop(int maximum)
{
    QString result;
    while (result.isEmpty() && m_contentVersion < maximum
           && (m_contentLimit <= 0 || m_contentVersion < m_contentLimit)) {
        ++m_contentVersion;
        // A content version without an address has no package.
        if (!contentUpdateUrl(programInfoDocument, m_contentVersion).isEmpty())
            result = runContentStep();
    }
    return result;
}

QString TDBUpgrade::runSchemaStep(int version)
{
    m_blobFolder = QStringLiteral(":/upgrade_%1/blobs/").arg(version);
    // QString::arg replaces both occurrences of %1, so version 114 gives
    // ":/upgrade_114/upgrade/114/".
    m_upgradeFolder = QStringLiteral(":/upgrade_%1/upgrade/%1/").arg(version);
    return runTaskList();
}

QString TDBUpgrade::runContentStep()
{
    m_blobFolder = QStringLiteral(":/content_%1/blobs/").arg(m_contentVersion);
    m_upgradeFolder = QStringLiteral(":/content_%1/upgrade_content/%1/").arg(m_contentVersion);
    return runTaskList();
}

// The whole list is one transaction, so an error in a later task also undoes the earlier ones. An
// exception skips the ending below and leaves the transaction to releaseSession.
QString TDBUpgrade::runTaskList()
{
    QCoreApplication::processEvents();
    QFile file(m_upgradeFolder + upgradeTaskFileName);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Cannot open task xml file %1").arg(file.fileName());
    if (!m_tasksDocument.setContent(&file, false))
        return tr("Cannot parse task xml file %1").arg(file.fileName());
    const QDomElement root = m_tasksDocument.documentElement();
    if (!root.hasChildNodes())
        return tr("Task xml file %1 is empty").arg(file.fileName());

    // Started only after the task file has been read, so the early returns above leave no new
    // transaction open.
    if (!m_ibTransaction->isStarted())
        m_ibTransaction->start();

    QString result;
    for (QDomNode node = root.firstChild(); !node.isNull() && result.isEmpty();
         node = node.nextSibling()) {
        QCoreApplication::processEvents();
        m_currentTask = node.toElement();
        // Comments and text between the tasks are nodes but not elements, and are skipped.
        if (m_currentTask.isNull())
            continue;
        const QString task = m_currentTask.tagName();
        if (task == QLatin1String("sql")) {
            // The member is set, not a local, because run names m_scriptFile when it reports an
            // error.
            m_scriptFile = m_upgradeFolder + m_currentTask.attribute(QStringLiteral("resource"));
            result = runScript(true);
        } else if (task == QLatin1String("blob")) {
            result = runBlobTask();
        } else if (task == QLatin1String("intervals")) {
            result = runIntervalsTask();
        }
    }

    if (result.isEmpty())
        m_ibTransaction->commit();
    else
        m_ibTransaction->rollback();
    return result;
}

// Prepares one UPDATE and executes it for each item. Table and column names from the task file go
// into the text, since only values can be bound.
QString TDBUpgrade::runBlobTask()
{
    const QString table = m_currentTask.attribute(QStringLiteral("table"));
    const QString key1Field = m_currentTask.attribute(QStringLiteral("key1_field"));
    const QString key2Field = m_currentTask.attribute(QStringLiteral("key2_field"));
    const QString blobField = m_currentTask.attribute(QStringLiteral("blob_field"));
    const QString languageCode = m_currentTask.attribute(QStringLiteral("lang_code"));

    // The language code is bound like the keys, never written into the text.
    m_statementText = QStringLiteral("UPDATE %1 t SET t.%2 = ? WHERE t.%3 = ?")
                          .arg(table, blobField, key1Field);
    if (!key2Field.isEmpty())
        m_statementText += QStringLiteral(" AND t.%1 = ?").arg(key2Field);
    if (!languageCode.isEmpty())
        m_statementText += QLatin1String(" AND t.language_code = ?");
    m_ibStatement->prepare(m_statementText);

    // A key of any type other than "string" is bound as an integer, and toInt gives 0 for text
    // that is not a number.
    const auto setKey = [this](int parameter, const QString &value, const QString &type) {
        if (type == QLatin1String("string"))
            m_ibStatement->setString(parameter, value);
        else
            m_ibStatement->setInt(parameter, value.toInt());
    };

    for (QDomNode node = m_currentTask.firstChild(); !node.isNull(); node = node.nextSibling()) {
        QCoreApplication::processEvents();
        const QDomElement item = node.toElement();
        if (item.isNull() || item.tagName() != QLatin1String("item"))
            continue;
        QFile file(m_blobFolder + item.attribute(QStringLiteral("resource")));
        // Items already written are undone, because the returned message makes runTaskList roll
        // back.
        if (!file.open(QIODevice::ReadOnly))
            return tr("Couldn't find resource %1").arg(file.fileName());
        const QByteArray data = file.readAll();
        file.close();

        // The content is stored as a blob first, in the transaction of the update, and the row is
        // then given a reference to it. The blob must be closed before it is bound.
        TFbBlob blob(*m_ibDatabase, *m_ibTransaction);
        blob.create();
        blob.write(data);
        blob.close();
        m_ibStatement->setBlob(1, blob);
        // Parameter 1 is the blob, so keys start at 2. The numbers follow the order of the
        // conditions: with a second key the language code is 4, without one it is 3.
        int parameter = 2;
        setKey(parameter++, item.attribute(QStringLiteral("key1_value")),
               item.attribute(QStringLiteral("key1_type")));
        if (!key2Field.isEmpty())
            setKey(parameter++, item.attribute(QStringLiteral("key2_value")),
                   item.attribute(QStringLiteral("key2_type")));
        if (!languageCode.isEmpty())
            m_ibStatement->setString(parameter, languageCode);
        m_ibStatement->execute();
    }
    return QString();
}
