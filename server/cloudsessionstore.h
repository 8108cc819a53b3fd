#ifndef SERVER_CLOUDSESSIONSTORE_H
#define SERVER_CLOUDSESSIONSTORE_H

#include "server/cloudsession.h"
#include "server/cloudsessionfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <functional>
#include <memory>

class TSharedSessions;
class TTaskResult;

// The live sessions: in memory, and in the service's sessions file once
// the store keeps one, so that a restart ends none of them. The sessions of
// a school on a Firebird server are kept in its database there once the
// store shares them: each request then reads its session's row, so that a
// session opened, used or ended by another service serving the school is
// the same here. Identifiers and media keys are 128 random bits of the
// system's generator; the files hold only their SHA-256. A session unused
// for eight hours ends.
class TCloudSessionStore
{
    Q_DISABLE_COPY(TCloudSessionStore)

public:
    static constexpr qint64 idleLimitSecs = 8 * 60 * 60;
    // A session's use reaches its file at most once in this time, so that
    // a request seldom waits for a write; a session read back after a
    // restart may therefore end up to this much early.
    static constexpr qint64 storedUseIntervalSecs = 60;

    using Clock = std::function<QDateTime()>;

    // The clock tells the current time; without one, the system's.
    explicit TCloudSessionStore(Clock clock = Clock());
    ~TCloudSessionStore();

    // Keeps the sessions in the database file at path too, made when
    // missing, and takes in the live sessions it holds; its expired rows
    // go. False with the error in the result: the sessions are then kept in
    // memory only.
    bool keepInFile(TTaskResult &result, const QString &path);
    // Keeps the sessions of the schools on servers there (not owned).
    void shareSessions(TSharedSessions *shared) { m_shared = shared; }

    // A new session opened in memory, whose row is yet to be kept.
    struct Opened
    {
        TCloudSession session;
        // Where its row goes; null for none.
        TCloudSessionFile *file = nullptr;
        TCloudSessionFile::Row row;
        // Whether the file's idle rows go first: at most once a minute,
        // however many log in.
        bool sweep = false;
    };

    // A new session for the user, in memory and in its file; its
    // identifier is unique in the store. launchedLink: the
    // learning-platform link of a launched session.
    TCloudSession open(int userNum, const QString &school, int programId,
                       const QString &launchedLink = QString());
    // open in two steps, so that a login writes its row without the lock
    // that every request takes: reserve under that lock, then keep, from
    // any thread, after it (the file has a lock of its own). The session is
    // live from reserve on.
    Opened reserve(int userNum, const QString &school, int programId,
                   const QString &launchedLink = QString());
    void keep(const Opened &opened) const;
    // True, and the session's idle time starts again, when the request's
    // header names a live session; an idle one ends here.
    bool touch(const QString &sessionId, int userNum, const QString &school, int programId);
    // The live session of that identifier, school and program, whatever user
    // number the request names; its idle time starts again. Null when there
    // is none; an idle one ends here.
    TCloudSession *live(const QString &sessionId, const QString &school, int programId);
    // Ends the session the header names (identifier, user, school and
    // program), with its media key, in memory and in the file; false when
    // it names none.
    bool close(const QString &sessionId, int userNum, const QString &school, int programId);
    // The live session whose media key this is, or null; its idle time
    // does not start again, and an idle one ends here.
    const TCloudSession *byMediaKey(const QString &mediaKey);
    int count() const { return m_sessions.size(); }
    // The failed password checks of the school's user since the time, for
    // a school whose sessions are on its server, where every service of
    // the school counts them; false for another school, or a server that
    // does not answer, whose failures only this service counts.
    bool loginFailuresSince(const QString &school, const QString &loginName,
                            const QDateTime &since, int &count);
    bool addLoginFailure(const QString &school, const QString &loginName, const QDateTime &at,
                         const QDateTime &forgetBefore);
    // The hexadecimal SHA-256 by which the files know a session's
    // identifier or media key.
    static QByteArray digest(const QString &text);

private:
    struct Entry
    {
        // A session read back from the file knows its identifier and media
        // key only once a request names them.
        TCloudSession session;
        QByteArray mediaKeyDigest;
        // The last use that the file holds: never a minute or more behind
        // the session's.
        QDateTime storedUse;
    };
    using Entries = QHash<QByteArray, Entry>;

    QDateTime now() const;
    // Where the school's sessions are kept: its server (shared set; null
    // while the server does not answer), or the service's own file (null
    // when it keeps none).
    TCloudSessionFile *fileOf(const QString &school, bool &shared);
    // The work on the school's server's file, false (the failure warned of)
    // when it fails or the school's sessions are not there.
    bool onSharedFile(const QString &school,
                      const std::function<bool(TCloudSessionFile &, TTaskResult &)> &work);
    // The session of that digest as its school's server holds it: the
    // entry made or brought up to date from the row, or removed when the
    // row is gone; the memory entry alone for a school kept here.
    Entries::iterator current(const QByteArray &idDigest, const QString &school);
    Entries::iterator takeRow(const TCloudSessionFile::Row &row);
    static QString newId();
    bool isIdle(const Entry &entry, const QDateTime &current) const;
    // Removes the session from memory and file.
    void end(Entries::iterator entry);
    // Ends every idle session in memory.
    void endIdle(const QDateTime &current);
    // Whether the file's idle rows are to go now; notes the time when so.
    bool sweepDue(const TCloudSessionFile *file, const QDateTime &current);
    void storeUse(const QByteArray &idDigest, Entry &entry);
    void warn(const TTaskResult &result) const;

    Clock m_clock;
    std::unique_ptr<TCloudSessionFile> m_file;
    TSharedSessions *m_shared = nullptr;
    // By the digest of the session's identifier.
    Entries m_sessions;
    // Digest of a media key to that of its session's identifier.
    QHash<QByteArray, QByteArray> m_mediaKeys;
    // When each file's idle rows last went.
    QHash<const TCloudSessionFile *, QDateTime> m_swept;
};

#endif // SERVER_CLOUDSESSIONSTORE_H
