#ifndef ADMIN_LIBRARY_SAVENOTATIONCONTENTFILE_H
#define ADMIN_LIBRARY_SAVENOTATIONCONTENTFILE_H

#include <QByteArray>

class QObject;
class QWidget;
class TContentFile;
class TTaskResult;

// Stores a compressed notation blob as the content of a library file: a
// file without a name is named "notation editor.korml", it becomes a
// notation file of the blob's size, its record is saved and committed on
// the session's database and the bytes go to the process-wide content
// store (the record again when the store gave it a new UUID). owner is the
// application session. messageParent and keepDetails serve the media
// library's own follow-up (the file's properties and its details); this
// step leaves the extract's details alone. False with the reason in
// result.
bool saveNotationContentFile(TTaskResult &result, QObject *owner, QWidget *messageParent,
                             const QByteArray &blob, TContentFile *file, bool keepDetails);

#endif // ADMIN_LIBRARY_SAVENOTATIONCONTENTFILE_H
