#ifndef ADMIN_SETTINGSROWSAVE_H
#define ADMIN_SETTINGSROWSAVE_H

#include <QString>

class IMessageRoutines;
class QObject;

// The application's settings row is the school's: only administrators write
// it (the cloud service refuses everyone else). Whether the session (owner)
// may, by its current user's access where users log in.
bool mayWriteSettingsRow(QObject *owner);

// Writes the application's settings row from the program settings in one
// transaction on the main database of the session (owner), when its user
// may (mayWriteSettingsRow); for any other user nothing is written and the
// answer is true, the settings in memory keeping the choices for this run.
// A failure is shown through the messages with the database's reason and
// answers false; the settings in memory keep their values either way.
bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner);
// The same with the form's own texts for a failed write and a failed
// commit, and the caption of their boxes (the owner window's title when
// empty).
bool saveSettingsRow(const IMessageRoutines &messages, QObject *owner, const QString &saveFailure,
                     const QString &commitFailure, const QString &caption = QString());
// Writes the row whoever the user is; for a form that asked
// mayWriteSettingsRow before it changed what the answer depends on.
bool writeSettingsRow(const IMessageRoutines &messages, QObject *owner, const QString &saveFailure,
                      const QString &commitFailure, const QString &caption = QString());

#endif // ADMIN_SETTINGSROWSAVE_H
