#ifndef DATA_DB_DATABASECONSTANTS_H
#define DATA_DB_DATABASECONSTANTS_H

#include <QString>

// Names of connections, drivers, options, files and folders shared by every
// part that opens, names or tests a connection. Constants at namespace scope
// have internal linkage, so each source file holds its own copy.

// Connection names
const QString mainConnectionName = QStringLiteral("korvel5");
const QString localConnectionName = QStringLiteral("korvel5local");
const QString testConnectionName = QStringLiteral("korvel5test");

// Driver names
const QString firebirdDriverName = QStringLiteral("QIBASE");
const QString cloudDriverName = QStringLiteral("HTTPIBASE");
const QString sqliteDriverName = QStringLiteral("QSQLITE");

// Connect options of the cloud driver
const QString cloudSslOption = QStringLiteral("USE_SSL");
const QString cloudTokenOption = QStringLiteral("USE_TOKEN");

// Defaults offered by the network settings form
const QString defaultNetworkDatabaseName = QStringLiteral("KORVEL5");
const QString defaultNetworkLoginName = QStringLiteral("KORVELSOFTWARE");

// The embedded database and its upgrade log in as this user; the password
// is a program setting (TProgramSettings::firebirdAdminPassword).
const QString firebirdAdminUser = QStringLiteral("SYSDBA");

const QString localServerHostName = QStringLiteral("localhost");
const QString localDatabaseFileName = QStringLiteral("korvel5.fdb");
const QString upgradeTaskFileName = QStringLiteral("tasks.xml");
// The schema version this program works with.
constexpr int programSchemaVersion = 114;
// The content version of the seed database: the content packages of the
// database bundle bring a database of the program's schema up to it.
constexpr int bundledContentVersion = 11422;

// Environment variables of the embedded engine
const char *const firebirdRootVariable = "FIREBIRD";
// The engine's message file, present in every engine tree.
const QString firebirdMessageFile = QStringLiteral("firebird.msg");
const char *const firebirdTmpVariable = "FIREBIRD_TMP";
const char *const firebirdLockVariable = "FIREBIRD_LOCK";

const QString sqliteDataFileName = QStringLiteral("database:korvel5_data.db");
const QString sqliteUserFileName = QStringLiteral("korvel4_sqlite_user.db");
const QString databaseResourceBundle = QStringLiteral("database:database.rcc");
const QString localDataFolderName = QStringLiteral("data5cloud");

#endif // DATA_DB_DATABASECONSTANTS_H
