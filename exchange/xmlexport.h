#ifndef EXCHANGE_XMLEXPORT_H
#define EXCHANGE_XMLEXPORT_H

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QDomDocument>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class EXmlError;
class QDir;
class QWidget;
class TLongRunningTask;
class TTopicManager;

// Writes syllabi, courses and tests, with every row they depend on, as one
// exchange document that another installation imports: one element per
// database row, dictionary rows ahead of the syllabi, syllabi ahead of the
// tests and courses that use them. One exporter serves one export call; it
// reads only. With a parent window the shared progress form shows the
// export's steps and its Cancel ends the export at the next database read.
//
// Every step throws EXmlError; the entry points catch it and return the
// text the page shows, empty on success.
class TXmlExport : public QObject
{
    Q_OBJECT

public:
    TXmlExport(const QSqlDatabase &database, QSharedPointer<TTopicManager> topicManager,
               QWidget *parent);
    ~TXmlExport() override;

    static QString exportSyllabus(const QSqlDatabase &database, int syllabusNum,
                                  const QString &fileName,
                                  QSharedPointer<TTopicManager> topicManager, QWidget *parent);
    static QString exportCourse(const QSqlDatabase &database, int courseNum,
                                const QString &fileName,
                                QSharedPointer<TTopicManager> topicManager, QWidget *parent);
    static QString exportTest(const QSqlDatabase &database, int testNum, const QString &fileName,
                              QSharedPointer<TTopicManager> topicManager, QWidget *parent);
    // Every course (tests too), syllabus or test of the database, each into
    // its own file of the folder, which is made when missing. A record that
    // fails is passed over.
    static QString exportCourses(const QSqlDatabase &database, const QString &folder,
                                 QSharedPointer<TTopicManager> topicManager, QWidget *parent);
    static QString exportSyllabi(const QSqlDatabase &database, const QString &folder,
                                 QSharedPointer<TTopicManager> topicManager, QWidget *parent);
    static QString exportTests(const QSqlDatabase &database, const QString &folder,
                               QSharedPointer<TTopicManager> topicManager, QWidget *parent);
    // Each login name that more than one user has, followed by a line feed.
    static QString checkDuplicateLoginNames(const QSqlDatabase &database);
    // Every table whose rows a syllabus, course or test file carries, the
    // level tables of the topics aside (their topics name them).
    static QStringList exportedTables();
    // The document as UTF-8 XML text, indented one blank a level, each
    // element's attributes in its table's column order (by name where the
    // schema does not know the element): the same rows give the same bytes.
    static QByteArray documentBytes(const QDomDocument &document, const QSqlDatabase &database);

    // An empty file name builds the document without writing a file.
    QString exportSyllabus(int syllabusNum, const QString &fileName);
    QString exportCourse(int courseNum, const QString &fileName);
    QString exportTest(int testNum, const QString &fileName);

    // The transfer of a school's own data to another database:
    // loadContentTables starts the document, loadTests and loadSyllabi35
    // add the release 3.5 tests and the syllabi to it; the call given the
    // file name writes it.
    QString loadContentTables(const QString &fileName);
    QString loadTests(const QString &fileName);
    QString loadSyllabi35(const QString &fileName);

    // The document in the scrambled form every export writes, or as plain
    // XML. The new file replaces an existing one only once it is complete.
    void SaveEncrypted(const QString &fileName);
    void SaveText(const QString &fileName);

    const QDomDocument &document() const { return m_document; }

    // Hides the progress form and lets the task go.
    void endProgress();

signals:
    void exportMessage(const QString &text);

private slots:
    void cancelSlot();

private:
    // Envelope.
    void checkCancelled();
    void reportProgress(const QString &text);
    // Every export entry starts from an empty document and key list.
    void clearDocument();
    QDomElement beginDocument(const QString &rootName);
    void prepareOrThrow(const QString &sql, const QString &failure);
    void writeFile(const QString &fileName, const QByteArray &bytes, const QString &openFailure,
                   const QString &writeFailure);
    // The entry's heading, a blank line and the error; a named file's name
    // on a line of its own after it.
    static QString errorText(const QString &heading, const EXmlError &error,
                             const QString &fileName = QString());

    // Rows and the dictionary rows the exported levels use.
    QDomElement OutputRow(QDomNode parent, const QString &name);
    QDomElement OutputQuery(QDomNode parent, const QString &name);
    QList<int> GetIntList(int column);
    void AddContentKey(const QString &column, int number);
    void CheckContentTable(int syllabusNum, const QString &table, const QString &column);
    void CheckLevel(int syllabusNum);
    void OutputContentTables(QDomNode parent);
    // The rows of the table whose key column holds the key, in primary-key
    // order, as children of the parent; nothing when the schema lacks the
    // table.
    void OutputDetailRows(QDomNode parent, const QString &table, const QString &keyColumn,
                          int key);
    // The chord symbols and beat groupings of the drill options written.
    void OutputDrillOptionsDetails(QDomElement options);
    // The custom chords whose symbols the drill options of the owner (a
    // G_SYLLABUS or G_COURSE row) enable.
    void CheckDrillOptionsChords(const QString &ownerTable, const QString &ownerKey, int key);

    // Syllabi.
    void OutputSyllabus(QDomNode parent, int syllabusNum, bool forceDetails);
    void LevelSubTable(QDomNode parent, int syllabusNum, const QString &table);
    void OutputTopicLevel(QDomNode parent, int syllabusNum, int topicNum, QStringList &linkTables);
    QList<int> GetSyllabusTopics(int syllabusNum);

    // Courses and tests.
    QList<int> GetCourseSyllabi(int courseNum);
    QList<int> GetCourseTests(int courseNum);
    void CheckCourse(int courseNum);
    void OutputCourse(QDomNode parent, int courseNum, bool withDependencies);
    QString exportCourseOrTest(int courseNum, const QString &fileName, const QString &rootName,
                               const QString &progress, const QString &heading);

    // Release 3.5 tests and the bulk exports.
    void OutputTest35(QDomNode parent, int testNum);
    QList<int> GetSyllabi35();
    void exportCourses(const QDir &folder);
    void exportSyllabi(const QDir &folder);
    void exportTests(const QDir &folder);

    bool m_cancelled = false;
    QStringList m_contentKeys;
    TSqlQuery m_query;
    int m_databaseVersion = -1;
    std::unique_ptr<TLongRunningTask> m_task;
    TTaskResult m_lastResult;
    QSharedPointer<TTopicManager> m_topicManager;
    QDomDocument m_document;
};

#endif // EXCHANGE_XMLEXPORT_H
