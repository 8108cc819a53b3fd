#ifndef ADMIN_SETTINGSROWSAVE_H
#define ADMIN_SETTINGSROWSAVE_H

class IMessageRoutines;
class QObject;
class QString;

// Writes the application's settings row from the program settings in one
// transaction on the main database of the session (owner). A failure is
// shown through the messages with the database's reason and answers false;
// the settings in memory keep their values either way.
bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner);
// The same with the form's own texts for a failed write and a failed commit.
bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner, const QString &saveFailure,
                     const QString &commitFailure);

#endif // ADMIN_SETTINGSROWSAVE_H
