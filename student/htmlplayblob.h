#ifndef STUDENT_HTMLPLAYBLOB_H
#define STUDENT_HTMLPLAYBLOB_H

#include "student/playcontrols.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

// The play button of a lesson page: it names a recording kept in one of the
// reference tables (blobtype "cadence", "drumming", "form", "jazchopro",
// "modulation" or "rhythmstyle" with a file name or code in blobname) or an
// extract of the content library (blobtype "library", its number in
// blobname), and fetches it afresh each time Play is pressed. A name that
// finds nothing plays nothing, without a message.
class HtmlPlayBlob : public TPlayControls
{
    Q_OBJECT
    Q_PROPERTY(QString blobname READ blobName WRITE setBlobName)
    Q_PROPERTY(QString blobtype READ blobType WRITE setBlobType)

public:
    explicit HtmlPlayBlob(QWidget *parent = nullptr);

    QString blobName() const { return m_blobName; }
    void setBlobName(const QString &name) { m_blobName = name; }
    QString blobType() const { return m_blobType; }
    void setBlobType(const QString &type) { m_blobType = type; }

    // The standard MIDI file a recording of the reference tables plays as
    // (a cadence's notation turned into sound, a jazz backing of two
    // arrangements with its walking bass and drums); empty when the type
    // names no such table or the name finds nothing that plays.
    static QByteArray recordingSound(const QSqlDatabase &database, const QString &blobType,
                                     const QString &blobName);

private slots:
    void playClickedSlot();

private:
    void fetchLibraryExtract();
    void fetchRecording();

    QString m_blobName;
    QString m_blobType;
    QSqlDatabase m_database;
};

#endif // STUDENT_HTMLPLAYBLOB_H
