/*
 * Issues, checks and ends login sessions. m_sessions maps the digest of an identifier to its
 * entry, and m_mediaKeys maps the digest of a media key to that identifier's digest, so both must
 * change together. For a school with a shared file, current compares the entry with its row there
 * at each check; other schools are answered from memory, with the service's own file, if there is
 * one, as a copy for the next start. A login goes through reserve, which fills the maps, and then
 * keep, which writes the row. Nothing here takes a lock, so calls that use the maps must not
 * overlap.
 */
#include "server/cloudsessionstore.h"

#include "core/base/taskresult.h"
#include "server/cloudsessionfile.h"
#include "server/sharedsessions.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

TCloudSessionStore::TCloudSessionStore(Clock clock)
    : m_clock(std::move(clock))
{
}

TCloudSessionStore::~TCloudSessionStore() = default;

bool TCloudSessionStore::keepInFile(TTaskResult &result, const QString &path)
{
    auto file = std::make_unique<TCloudSessionFile>(path);
    QVector<TCloudSessionFile::Row> rows;
    if (!file->open(result) || !file->readLive(result, now().addSecs(-idleLimitSecs), rows))
        return false;
    // Taken over only after both opening and reading succeeded, so a failure leaves the store
    // without this file.
    m_file = std::move(file);
    for (const TCloudSessionFile::Row &row : qAsConst(rows)) {
        // The file holds digests only, so the identifier and the media key stay empty until a
        // request brings them: live and close fill in the first, byMediaKey the second.
        Entry &entry = m_sessions[row.idDigest];
        entry.session.userNum = row.userNum;
        entry.session.school = row.school;
        entry.session.programId = row.programId;
        entry.session.launchedLink = row.launchedLink;
        entry.session.lastUsed = row.lastUsed;
        entry.mediaKeyDigest = row.mediaKeyDigest;
        // Row and memory agree at this point; storeUse measures from here when the next write is
        // due.
        entry.storedUse = row.lastUsed;
        m_mediaKeys.insert(row.mediaKeyDigest, row.idDigest);
    }
    return true;
}

TCloudSession TCloudSessionStore::open(int userNum, const QString &school, int programId,
                                       const QString &launchedLink)
{
    const Opened opened = reserve(userNum, school, programId, launchedLink);
    keep(opened);
    return opened.session;
}

// Only prepares the row. Until keep has written it, a shared file does not know the session, and
// current would drop it as ended by another service; so keep has to come before the session's
// first request.
TCloudSessionStore::Opened TCloudSessionStore::reserve(int userNum, const QString &school,
                                                       int programId,
                                                       const QString &launchedLink)
{
    const QDateTime current = now();
    endIdle(current);
    QString id;
    QByteArray idDigest;
    // Drawn again while the digest is taken, since a repeated one would overwrite another user's
    // entry.
    do {
        id = newId();
        idDigest = digest(id);
    } while (m_sessions.contains(idDigest));
    QString mediaKey;
    QByteArray mediaKeyDigest;
    do {
        mediaKey = newId();
        mediaKeyDigest = digest(mediaKey);
    } while (m_mediaKeys.contains(mediaKeyDigest));
    Entry &entry = m_sessions[idDigest];
    TCloudSession &session = entry.session;
    session.id = id;
    session.mediaKey = mediaKey;
    m_mediaKeys.insert(mediaKeyDigest, idDigest);
    session.userNum = userNum;
    session.school = school;
    session.programId = programId;
    session.launchedLink = launchedLink;
    session.lastUsed = current;
    entry.mediaKeyDigest = mediaKeyDigest;
    // The same time goes into the row, so the first update of the use is due a full interval
    // later.
    entry.storedUse = current;

    Opened opened;
    opened.session = session;
    bool shared = false;
    opened.file = fileOf(school, shared);
    if (opened.file) {
        // Asking also marks the sweep as done, so keep has to carry it out when this is true.
        opened.sweep = sweepDue(opened.file, current);
        TCloudSessionFile::Row &row = opened.row;
        row.idDigest = idDigest;
        row.mediaKeyDigest = mediaKeyDigest;
        row.userNum = userNum;
        row.school = school;
        row.programId = programId;
        row.launchedLink = launchedLink;
        row.lastUsed = current;
    }
    return opened;
}

// Works from opened alone and touches neither map. A failed write is logged, and the caller is not
// told.
void TCloudSessionStore::keep(const Opened &opened) const
{
    if (!opened.file)
        return;
    TTaskResult result;
    // A row's use is less than a minute behind its session's: a row that
    // old belongs to an idle session.
    if (opened.sweep
        && !opened.file->removeIdle(result, opened.row.lastUsed.addSecs(-idleLimitSecs
                                                                        - storedUseIntervalSecs)))
        warn(result);
    // Tried even when the sweep before it failed.
    if (!opened.file->insert(result, opened.row))
        warn(result);
}

bool TCloudSessionStore::touch(const QString &sessionId, int userNum, const QString &school,
                               int programId)
{
    const TCloudSession *session = live(sessionId, school, programId);
    return session && session->userNum == userNum;
}

// Finds a session by identifier, school and program and renews its use; null when it is unknown,
// idle or of another program. The pointer leads into m_sessions and is good only while the entry
// stays there.
TCloudSession *TCloudSessionStore::live(const QString &sessionId, const QString &school,
                                        int programId)
{
    const QByteArray idDigest = digest(sessionId);
    const auto found = this->current(idDigest, school);
    if (found == m_sessions.end())
        return nullptr;
    const QDateTime current = now();
    if (isIdle(*found, current)) {
        end(found);
        return nullptr;
    }
    TCloudSession &session = found->session;
    session.id = sessionId;
    // The session's own user number is passed in, so that part always agrees; comparing the user
    // is left to touch.
    if (!session.matches(sessionId, session.userNum, school, programId))
        return nullptr;
    session.lastUsed = current;
    storeUse(idDigest, *found);
    return &session;
}

// Idleness is not tested, so a session past its limit can still be closed and gives true.
bool TCloudSessionStore::close(const QString &sessionId, int userNum, const QString &school,
                               int programId)
{
    const auto found = current(digest(sessionId), school);
    if (found == m_sessions.end())
        return false;
    // The digest matched: a session read back from the file learns its
    // identifier here.
    found->session.id = sessionId;
    if (!found->session.matches(sessionId, userNum, school, programId))
        return false;
    end(found);
    return true;
}

const TCloudSession *TCloudSessionStore::byMediaKey(const QString &mediaKey)
{
    const QByteArray keyDigest = digest(mediaKey);
    Entries::iterator found = m_sessions.end();
    const auto key = m_mediaKeys.constFind(keyDigest);
    if (key != m_mediaKeys.cend()) {
        // A copy, because current may change m_mediaKeys while key still points into it.
        const QByteArray idDigest = key.value();
        const auto known = m_sessions.constFind(idDigest);
        // A key whose session is gone leads nowhere, so the link is dropped.
        if (known == m_sessions.cend()) {
            m_mediaKeys.erase(key);
            return nullptr;
        }
        found = current(idDigest, known->session.school);
    } else if (m_shared) {
        // A session another service opened for a school on a server.
        TTaskResult result;
        // A media key does not tell its school, so the shared files are asked in turn until one
        // has the row.
        const QList<TCloudSessionFile *> files = m_shared->all(result);
        for (TCloudSessionFile *file : files) {
            TCloudSessionFile::Row row;
            bool exists = false;
            if (!file->readByMediaKey(result, keyDigest, row, exists))
                break;
            if (exists) {
                found = takeRow(row);
                break;
            }
        }
        if (!result.isOk())
            warn(result);
    }
    if (found == m_sessions.end())
        return nullptr;
    // lastUsed is read but not renewed: looking up a media key does not by itself prolong the
    // session.
    if (isIdle(*found, now())) {
        end(found);
        return nullptr;
    }
    found->session.mediaKey = mediaKey;
    return &found->session;
}

// Has three outcomes: shared with a file; shared with null, when looking up the school's file
// failed; and not shared, with the service's own file, which is null when none is kept.
TCloudSessionFile *TCloudSessionStore::fileOf(const QString &school, bool &shared)
{
    shared = false;
    if (m_shared) {
        TTaskResult result;
        TCloudSessionFile *file = m_shared->forSchool(result, school);
        if (!result.isOk())
            warn(result);
        // A failed lookup still counts as shared, so that a school on a server never has its rows
        // sent to the service's own file.
        if (file || !result.isOk()) {
            shared = true;
            return file;
        }
    }
    return m_file.get();
}

// Brings the entry in line with the shared file: a row there creates or refreshes it, a missing
// row removes it. Callers must test the result against m_sessions.end() before using it.
TCloudSessionStore::Entries::iterator TCloudSessionStore::current(const QByteArray &idDigest,
                                                                 const QString &school)
{
    const auto found = m_sessions.find(idDigest);
    bool shared = false;
    TCloudSessionFile *file = fileOf(school, shared);
    // A school kept here, or a server that does not answer: what this
    // service knows.
    if (!shared || !file)
        return found;
    TTaskResult result;
    TCloudSessionFile::Row row;
    bool exists = false;
    if (!file->readById(result, idDigest, row, exists)) {
        warn(result);
        return found;
    }
    if (exists)
        return takeRow(row);
    // Ended by another service.
    if (found != m_sessions.end()) {
        m_mediaKeys.remove(found->mediaKeyDigest);
        m_sessions.erase(found);
    }
    return m_sessions.end();
}

TCloudSessionStore::Entries::iterator TCloudSessionStore::takeRow(
    const TCloudSessionFile::Row &row)
{
    // Makes the entry when it is unknown here. Its times are then invalid, which the tests below
    // treat as older than the row's.
    Entry &entry = m_sessions[row.idDigest];
    TCloudSession &session = entry.session;
    session.userNum = row.userNum;
    session.school = row.school;
    session.programId = row.programId;
    session.launchedLink = row.launchedLink;
    // Another service's use reaches the row a minute late at most.
    if (!session.lastUsed.isValid() || session.lastUsed < row.lastUsed)
        session.lastUsed = row.lastUsed;
    // Like lastUsed, this only moves forward: with 12:00:00 here, a row at 12:01:10 gives
    // 12:01:10, while a row at 11:59:00 changes nothing.
    if (!entry.storedUse.isValid() || entry.storedUse < row.lastUsed)
        entry.storedUse = row.lastUsed;
    // A new entry has an empty digest, which differs from the row's, so its key is linked here as
    // well.
    if (entry.mediaKeyDigest != row.mediaKeyDigest) {
        m_mediaKeys.remove(entry.mediaKeyDigest);
        entry.mediaKeyDigest = row.mediaKeyDigest;
        m_mediaKeys.insert(row.mediaKeyDigest, row.idDigest);
    }
    return m_sessions.find(row.idDigest);
}

QDateTime TCloudSessionStore::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

QString TCloudSessionStore::newId()
{
    // Four words of 32 bits from the system's generator are 16 bytes, written as 32 hexadecimal
    // digits.
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), int(words.size()));
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), int(sizeof(words))).toHex());
}

bool TCloudSessionStore::loginFailuresSince(const QString &school, const QString &loginName,
                                            const QDateTime &since, int &count)
{
    return onSharedFile(school, [&](TCloudSessionFile &file, TTaskResult &result) {
        // Upper case comes before the digest, so "teacher" and "Teacher" are one login.
        // addLoginFailure must fold the name the same way, or its failures would not be counted.
        return file.countFailures(result, school, digest(loginName.toUpper()), since, count);
    });
}

bool TCloudSessionStore::addLoginFailure(const QString &school, const QString &loginName,
                                         const QDateTime &at, const QDateTime &forgetBefore)
{
    return onSharedFile(school, [&](TCloudSessionFile &file, TTaskResult &result) {
        return file.addFailure(result, school, digest(loginName.toUpper()), at, forgetBefore);
    });
}

// False means the work was not done: the school has no shared file, its lookup failed, or the work
// itself failed. The service's own file is not used instead.
bool TCloudSessionStore::onSharedFile(
    const QString &school, const std::function<bool(TCloudSessionFile &, TTaskResult &)> &work)
{
    bool shared = false;
    TCloudSessionFile *file = fileOf(school, shared);
    if (!shared || !file)
        return false;
    TTaskResult result;
    if (work(*file, result))
        return true;
    warn(result);
    return false;
}

QByteArray TCloudSessionStore::digest(const QString &text)
{
    // The 32 bytes of the hash become 64 hexadecimal digits, the width of the digest columns in
    // the sessions' table.
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool TCloudSessionStore::isIdle(const Entry &entry, const QDateTime &current) const
{
    // Reaching the limit exactly is already idle. A last use later than current gives a negative
    // number and is not.
    return entry.session.lastUsed.secsTo(current) >= idleLimitSecs;
}

void TCloudSessionStore::end(Entries::iterator entry)
{
    bool shared = false;
    // The row goes first, since its key and school are read from the entry that erase destroys.
    // The iterator must not be used after this method.
    if (TCloudSessionFile *file = fileOf(entry->session.school, shared)) {
        TTaskResult result;
        if (!file->remove(result, entry.key()))
            warn(result);
    }
    m_mediaKeys.remove(entry->mediaKeyDigest);
    m_sessions.erase(entry);
}

// Clears memory only; the rows are left to the sweep in keep. A session dropped here that another
// service still uses comes back from its row through takeRow.
void TCloudSessionStore::endIdle(const QDateTime &current)
{
    for (auto entry = m_sessions.begin(); entry != m_sessions.end();) {
        if (isIdle(*entry, current)) {
            m_mediaKeys.remove(entry->mediaKeyDigest);
            entry = m_sessions.erase(entry);
        } else {
            ++entry;
        }
    }
}

bool TCloudSessionStore::sweepDue(const TCloudSessionFile *file, const QDateTime &current)
{
    // A file asked about for the first time gets an invalid time here, which makes its sweep due
    // at once.
    QDateTime &swept = m_swept[file];
    if (swept.isValid() && swept.secsTo(current) < storedUseIntervalSecs)
        return false;
    swept = current;
    return true;
}

// Writes the use only when it is at least an interval ahead of the stored one, so that frequent
// requests do not each cost an update.
void TCloudSessionStore::storeUse(const QByteArray &idDigest, Entry &entry)
{
    if (entry.storedUse.secsTo(entry.session.lastUsed) < storedUseIntervalSecs)
        return;
    bool shared = false;
    TCloudSessionFile *file = fileOf(entry.session.school, shared);
    if (!file)
        return;
    TTaskResult result;
    // storedUse moves only after a successful write; after a failed one the next use tries again.
    if (file->setLastUsed(result, idDigest, entry.session.lastUsed))
        entry.storedUse = entry.session.lastUsed;
    else
        warn(result);
}

void TCloudSessionStore::warn(const TTaskResult &result) const
{
    qWarning("Sessions' store: %s", qPrintable(result.fullText()));
}
