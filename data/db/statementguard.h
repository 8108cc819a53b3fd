#ifndef DATA_DB_STATEMENTGUARD_H
#define DATA_DB_STATEMENTGUARD_H

#include <QString>

class TFbStatement;

// The guard that every statement of an upgrade package passes before it
// runs. It looks the statement's object up in the engine's catalogue, so
// that a statement creating, adding, dropping or altering an object runs
// only when the object is missing or present as the statement needs; and it
// turns inserts and procedure definitions into the engine's forms that
// succeed whether or not the row or procedure exists. A package can thus
// run again, or on a database that holds part of its changes.
//
// "SET INSERT ONLY" and "SET INSERT UPDATE" switch the rewriting of inserts
// off and on; they never reach the engine. Object names are bound into the
// catalogue queries, never written into their text. Failures of a catalogue
// query are thrown as TFbError.
//
// Returns true when the statement, possibly rewritten, is to be executed.
bool guardUpgradeStatement(TFbStatement &catalogue, QString &statement, bool &insertOrUpdate);

// True when the database has a table or view of that name, as the
// catalogue keeps it (unquoted names in capitals). Thrown as above.
bool relationExists(TFbStatement &catalogue, const QString &name);

#endif // DATA_DB_STATEMENTGUARD_H
