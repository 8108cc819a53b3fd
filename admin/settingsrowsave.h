#ifndef ADMIN_SETTINGSROWSAVE_H
#define ADMIN_SETTINGSROWSAVE_H

class IMessageRoutines;
class QObject;

// Writes the application's settings row from the program settings in one
// transaction on the main database of the session (owner). A failure is
// shown through the messages with the database's reason and answers false;
// the settings in memory keep their values either way.
bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner);

#endif // ADMIN_SETTINGSROWSAVE_H
