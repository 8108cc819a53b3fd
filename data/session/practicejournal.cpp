#include "data/session/practicejournal.h"

#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <fcntl.h>
#include <unistd.h>

#include <limits>

namespace {
const char journalFolderName[] = "practice-journal";
const char journalSuffix[] = ".journal";
const QByteArray entryMark = QByteArrayLiteral("P1");
const QByteArray noQuestions = QByteArrayLiteral("-");
// The mark, the user, level, syllabus, topic, day, five counts, the time,
// the moment answered and the questions, then the checksum.
constexpr int entryFields = 15;
constexpr int checksumBytes = 8;

QByteArray checksum(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256)
        .left(checksumBytes)
        .toHex();
}

// A count as the line holds it: digits alone, within 0 and the largest int.
bool readCount(const QByteArray &field, int minimum, int &value)
{
    bool ok = false;
    value = field.toInt(&ok);
    return ok && value >= minimum && !field.startsWith('+') && !field.startsWith('-');
}

// The folder's new or removed entry lasts through a power loss only once
// the folder itself is synced.
bool syncFolder(const QString &folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool decodeEntry(const QByteArray &line, TPracticeJournal::Entry &entry)
{
    const int checksumStart = line.lastIndexOf(' ');
    if (checksumStart <= 0 || line.mid(checksumStart + 1) != checksum(line.left(checksumStart)))
        return false;
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != entryFields || fields[0] != entryMark)
        return false;
    int elapsed = 0;
    if (!readCount(fields[1], 1, entry.userNum) || !readCount(fields[2], 1, entry.levelDefNum)
        || !readCount(fields[3], 0, entry.syllabusNum) || !readCount(fields[4], 1, entry.topicNum)
        || !readCount(fields[6], 0, entry.score.attempted)
        || !readCount(fields[7], 0, entry.score.correct)
        || !readCount(fields[8], 0, entry.score.complexExpected)
        || !readCount(fields[9], 0, entry.score.complexCorrect)
        || !readCount(fields[10], 0, entry.score.complexIncorrect)
        || !readCount(fields[11], 0, elapsed))
        return false;
    entry.elapsedMsecs = elapsed;
    entry.statsDate = QDate::fromString(QString::fromLatin1(fields[5]), Qt::ISODate);
    if (!entry.statsDate.isValid() || fields[5] != entry.statsDate.toString(Qt::ISODate).toLatin1())
        return false;
    bool ok = false;
    const qint64 answeredMsecs = fields[12].toLongLong(&ok);
    entry.answeredAt = QDateTime::fromMSecsSinceEpoch(answeredMsecs);
    if (!ok || !entry.answeredAt.isValid()
        || QByteArray::number(entry.answeredAt.toMSecsSinceEpoch()) != fields[12])
        return false;
    entry.questionNums.clear();
    if (fields[13] == noQuestions)
        return true;
    for (const QByteArray &number : fields[13].split(',')) {
        int questionNum = 0;
        if (!readCount(number, 1, questionNum))
            return false;
        entry.questionNums << questionNum;
    }
    return true;
}
} // namespace

bool TPracticeJournal::Entry::operator==(const Entry &other) const
{
    return userNum == other.userNum && levelDefNum == other.levelDefNum
        && syllabusNum == other.syllabusNum && topicNum == other.topicNum
        && statsDate == other.statsDate && score.attempted == other.score.attempted
        && score.correct == other.score.correct
        && score.complexExpected == other.score.complexExpected
        && score.complexCorrect == other.score.complexCorrect
        && score.complexIncorrect == other.score.complexIncorrect
        && elapsedMsecs == other.elapsedMsecs && answeredAt == other.answeredAt
        && questionNums == other.questionNums;
}

TPracticeJournal::TPracticeJournal(const QSqlDatabase &database, int userNum)
{
    // The service's port changes from run to run; its school and host do
    // not. A local database is its file.
    const QString where = database.driverName() == cloudDriverName
        ? QStringLiteral("cloud\n%1\n%2")
              .arg(database.hostName(), TProgramSettings::instance()->cloudSchool.toUpper())
        : QStringLiteral("local\n%1\n%2").arg(database.hostName(), database.databaseName());
    const QByteArray name =
        QCryptographicHash::hash((where + QLatin1Char('\n') + QString::number(userNum)).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    m_path = TProgramSettings::dataDir() + QLatin1Char('/') + QLatin1String(journalFolderName)
        + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String(journalSuffix);
}

bool TPracticeJournal::exists() const
{
    return QFileInfo::exists(m_path);
}

bool TPracticeJournal::append(TTaskResult &result, const Entry &entry) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    const bool isNew = !exists();
    QFile file(m_path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::Append | QIODevice::WriteOnly)) {
        return result.setError(tr("Unable to keep the practice answer in %1").arg(m_path),
                               TTaskResult::GeneralError, file.errorString());
    }
    // The answers are the user's alone.
    if (isNew)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray line = encode(entry);
    if (file.write(line) != line.size() || !file.flush() || ::fdatasync(file.handle()) != 0
        || (isNew && !syncFolder(folder))) {
        const QString reason = file.errorString();
        file.close();
        return result.setError(tr("Unable to keep the practice answer in %1").arg(m_path),
                               TTaskResult::GeneralError, reason);
    }
    return true;
}

bool TPracticeJournal::read(TTaskResult &result, QList<Entry> &entries, int &refused) const
{
    entries.clear();
    refused = 0;
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return result.setError(tr("Unable to read the kept practice answers in %1").arg(m_path),
                               TTaskResult::GeneralError, file.errorString());
    entries = decode(file.readAll(), refused);
    return true;
}

bool TPracticeJournal::remove(TTaskResult &result) const
{
    QFile file(m_path);
    if ((file.exists() && !file.remove()) || !syncFolder(QFileInfo(m_path).absolutePath()))
        return result.setError(tr("Unable to remove the kept practice answers in %1").arg(m_path),
                               TTaskResult::GeneralError, file.errorString());
    return true;
}

QByteArray TPracticeJournal::encode(const Entry &entry)
{
    QByteArrayList questions;
    for (int questionNum : entry.questionNums)
        questions << QByteArray::number(questionNum);
    const QByteArrayList fields{
        entryMark,
        QByteArray::number(entry.userNum),
        QByteArray::number(entry.levelDefNum),
        QByteArray::number(entry.syllabusNum),
        QByteArray::number(entry.topicNum),
        entry.statsDate.toString(Qt::ISODate).toLatin1(),
        QByteArray::number(entry.score.attempted),
        QByteArray::number(entry.score.correct),
        QByteArray::number(entry.score.complexExpected),
        QByteArray::number(entry.score.complexCorrect),
        QByteArray::number(entry.score.complexIncorrect),
        QByteArray::number(qBound<qint64>(0, entry.elapsedMsecs, std::numeric_limits<int>::max())),
        QByteArray::number(entry.answeredAt.toMSecsSinceEpoch()),
        questions.isEmpty() ? noQuestions : questions.join(',')};
    const QByteArray text = fields.join(' ');
    return text + ' ' + checksum(text) + '\n';
}

QList<TPracticeJournal::Entry> TPracticeJournal::decode(const QByteArray &bytes, int &refused)
{
    QList<Entry> entries;
    refused = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        Entry entry;
        if (decodeEntry(line, entry))
            entries << entry;
        else
            ++refused;
    }
    return entries;
}
