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
// written before the answer's feedback shows, so that a program killed
// keeps it; the disk is synced once a level, when its store writes the
// commit line. The practice writes its results to the database once, at a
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

    // A statistics row's totals: the key's level and day, the counts and
    // the time spent.
    struct RowTotals
    {
        int levelDefNum = 0;
        QDate statsDate;
        TDrillScore score;
        int elapsedMsecs = 0;

        bool operator==(const RowTotals &other) const;
    };

    // Written by a store just before its commit: the rows as that commit
    // leaves them, once they hold the file's first entriesBefore entries.
    // A later store that finds the rows so knows the commit was done,
    // though the program ended before the file was removed or the
    // service's answer to the commit was lost.
    struct Commit
    {
        int userNum = 0;
        int entriesBefore = 0;
        QList<RowTotals> rows;

        bool operator==(const Commit &other) const;
    };

    // What a file holds, in its order; a commit's entriesBefore counts the
    // entries read before it.
    struct Contents
    {
        QList<Entry> entries;
        QList<Commit> commits;
        // The lines left out as damaged.
        int refused = 0;
    };

    // The journal of the user's results in that database.
    TPracticeJournal(const QSqlDatabase &database, int userNum);
    explicit TPracticeJournal(const QString &path) : m_path(path) {}

    const QString &path() const { return m_path; }
    bool exists() const;
    // Where a level's answers wait while a store on another thread writes
    // them, so that the answers after them go to a file of their own.
    TPracticeJournal storing() const;

    // Adds the entry for the system to keep; adds the commit and waits
    // until the disk holds it with every entry before it.
    bool append(TTaskResult &result, const Entry &entry) const;
    bool append(TTaskResult &result, const Commit &commit) const;
    // What the file holds; a missing file holds nothing.
    bool read(TTaskResult &result, Contents &contents) const;
    // Removes the file, once the database holds its entries.
    bool remove(TTaskResult &result) const;
    // Gives the file the target's name; false when the target exists.
    bool moveTo(TTaskResult &result, const TPracticeJournal &target) const;

    static QByteArray encode(const Entry &entry);
    static QByteArray encode(const Commit &commit);
    // What a file's bytes hold; damaged lines are left out and counted.
    static Contents decode(const QByteArray &bytes);

private:
    bool appendLine(TTaskResult &result, const QByteArray &line, bool synced) const;

    QString m_path;
};

#endif // DATA_SESSION_PRACTICEJOURNAL_H
