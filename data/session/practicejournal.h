#ifndef DATA_SESSION_PRACTICEJOURNAL_H
#define DATA_SESSION_PRACTICEJOURNAL_H

#include "data/topics/drillscore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QSqlDatabase;
class TTaskResult;

// The practice answers of one user in one database that the database does
// not hold yet: a file of the user's data folder, one line an answer,
// appended and flushed to the disk before the answer's feedback shows. A
// few bytes synced cost the disk far less than the engine's page writes of
// a commit, so the practice writes its results to the database once, at a
// level's end, and then removes the file; a program ended before that
// leaves the file, which the next store or the next login writes. Results
// through the cloud service are kept on this computer too, by school and
// host. A line that is cut short or damaged is refused alone: each carries
// a checksum.
class TPracticeJournal
{
    Q_DECLARE_TR_FUNCTIONS(TPracticeJournal)

public:
    // What one store of a level adds: the counts, the time since the last
    // store, and the library questions asked since then.
    struct Entry
    {
        int userNum = 0;
        int levelDefNum = 0;
        int syllabusNum = 0;
        int topicNum = 0;
        QDate statsDate;
        TDrillScore score;
        qint64 elapsedMsecs = 0;
        QDateTime answeredAt;
        QList<int> questionNums;

        bool operator==(const Entry &other) const;
    };

    // The journal of the user's results in that database.
    TPracticeJournal(const QSqlDatabase &database, int userNum);
    explicit TPracticeJournal(const QString &path) : m_path(path) {}

    const QString &path() const { return m_path; }
    bool exists() const;

    // Adds the entry and waits until the disk holds it.
    bool append(TTaskResult &result, const Entry &entry) const;
    // The entries the file holds; a missing file holds none. refused counts
    // the lines left out as damaged.
    bool read(TTaskResult &result, QList<Entry> &entries, int &refused) const;
    // Removes the file, once the database holds its entries.
    bool remove(TTaskResult &result) const;

    static QByteArray encode(const Entry &entry);
    // The entries of a file's bytes, in their order; damaged lines are left
    // out and counted in refused.
    static QList<Entry> decode(const QByteArray &bytes, int &refused);

private:
    QString m_path;
};

#endif // DATA_SESSION_PRACTICEJOURNAL_H
