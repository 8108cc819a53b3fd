/*
 * Turns practice answers and commit records into checksummed text lines, appends them to one file
 * per user and database, and reads them back strictly. On the way out, encode joins the fields,
 * withChecksum seals them and appendLine writes the line. On the way in, read hands the whole file
 * to decode, which tests each line's checksum before decodeEntry or decodeCommit takes the fields
 * by position, so a change to either direction needs the same change in the other. A journal
 * object holds nothing but its path, and each call opens the file afresh. The order of lines
 * carries meaning, because a commit refers to the entries before it by their number.
 */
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
const char storingSuffix[] = ".storing";
const QByteArray entryMark = QByteArrayLiteral("P1");
const QByteArray commitMark = QByteArrayLiteral("C1");
// Stands for an empty list. An empty field would split at the commas into one empty number, which
// readCount refuses, and the whole entry would be lost with it.
const QByteArray noQuestions = QByteArrayLiteral("-");
// The mark, the user, level, syllabus, topic, day, five counts, the time,
// the moment answered and the questions, then the checksum.
constexpr int entryFields = 15;
// The mark, the user, the entries before and the number of rows, then each
// row's level, day, five counts and time, then the checksum.
constexpr int commitFields = 5;
// With commitFields this fixes a commit line's length: two rows make 5 + 2 * 8 = 21 fields.
constexpr int rowFields = 8;
// Bytes of the digest kept; as hex they take twice as many characters, 16.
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
    // The value is overwritten even when the field is refused, so callers use it only after true.
    bool ok = false;
    value = field.toInt(&ok);
    // A number above the int range, such as 2147483648, already fails in toInt. The signs are
    // tested apart because "+5" and "-0" would otherwise pass a minimum of 0.
    return ok && value >= minimum && !field.startsWith('+') && !field.startsWith('-');
}

// The folder's new or removed entry lasts through a power loss only once
// the folder itself is synced.
bool syncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail when the path names something other than a folder.
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

// A day as the line holds it: the ISO form alone.
bool readDate(const QByteArray &field, QDate &date)
{
    date = QDate::fromString(QString::fromLatin1(field), Qt::ISODate);
    // Writing the date back and comparing refuses any other spelling that the parser lets through.
    return date.isValid() && field == date.toString(Qt::ISODate).toLatin1();
}

bool hasChecksum(const QByteArray &line)
{
    // The checksum follows the last space and covers everything before that space. A line without
    // a space gives -1 and is refused, as is one whose only space comes first.
    const int checksumStart = line.lastIndexOf(' ');
    return checksumStart > 0 && line.mid(checksumStart + 1) == checksum(line.left(checksumStart));
}

QByteArray withChecksum(const QByteArrayList &fields)
{
    // Fields must hold no space or newline, since these part the fields and the lines. The newline
    // is added outside the checksum, so a last line that lost only its newline still reads as
    // whole.
    const QByteArray text = fields.join(' ');
    return text + ' ' + checksum(text) + '\n';
}

// entriesRead is the number of entries accepted above this line. A commit that claims more than
// these is refused, since its entriesBefore could not be matched to the list.
bool decodeCommit(const QList<QByteArray> &fields, int entriesRead,
                  TPracticeJournal::Commit &commit)
{
    // The size is tested first, so that fields 1 to 3 exist. Both the quotient and the remainder
    // must fit the stated number of rows: 22 fields leave 17, which is two rows and one field
    // over, and the line is refused.
    int rows = 0;
    if (fields.size() < commitFields || !readCount(fields[1], 1, commit.userNum)
        || !readCount(fields[2], 0, commit.entriesBefore) || commit.entriesBefore > entriesRead
        || !readCount(fields[3], 0, rows) || (fields.size() - commitFields) / rowFields != rows
        || (fields.size() - commitFields) % rowFields != 0)
        return false;
    commit.rows.clear();
    // Rows start at field 4, after the mark, user, entry count and row count, and the strict
    // comparison keeps the checksum out of the last row. With 21 fields the rows start at 4 and
    // 12, and the loop ends at 20.
    for (int first = commitFields - 1; first + rowFields < fields.size(); first += rowFields) {
        TPracticeJournal::RowTotals row;
        if (!readCount(fields[first], 1, row.levelDefNum)
            || !readDate(fields[first + 1], row.statsDate)
            || !readCount(fields[first + 2], 0, row.score.attempted)
            || !readCount(fields[first + 3], 0, row.score.correct)
            || !readCount(fields[first + 4], 0, row.score.complexExpected)
            || !readCount(fields[first + 5], 0, row.score.complexCorrect)
            || !readCount(fields[first + 6], 0, row.score.complexIncorrect)
            || !readCount(fields[first + 7], 0, row.elapsedMsecs))
            return false;
        commit.rows << row;
    }
    return true;
}

bool decodeEntry(const QList<QByteArray> &fields, TPracticeJournal::Entry &entry)
{
    // The exact size makes every fixed index below valid.
    if (fields.size() != entryFields)
        return false;
    // Read as an int, the range encode limits the time to, and then widened into the entry's
    // 64-bit field.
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
    if (!readDate(fields[5], entry.statsDate))
        return false;
    bool ok = false;
    const qint64 answeredMsecs = fields[12].toLongLong(&ok);
    entry.answeredAt = QDateTime::fromMSecsSinceEpoch(answeredMsecs);
    // The moment has no minimum, so one before 1970 is accepted. Comparing the number written back
    // refuses spellings such as "+5" or "007".
    if (!ok || !entry.answeredAt.isValid()
        || QByteArray::number(entry.answeredAt.toMSecsSinceEpoch()) != fields[12])
        return false;
    entry.questionNums.clear();
    if (fields[13] == noQuestions)
        return true;
    // "12,7" gives 12 and 7 in that order. One bad number, such as the empty one in "12,,7",
    // refuses the whole entry.
    for (const QByteArray &number : fields[13].split(',')) {
        int questionNum = 0;
        if (!readCount(number, 1, questionNum))
            return false;
        entry.questionNums << questionNum;
    }
    return true;
}
} // namespace

// An entry with a negative time, or one above the int range, does not equal its own copy read
// back, because encode limits the time.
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

// The store compares the database's rows with a commit's through this, so a difference in a single
// count means that the commit is not taken as done.
bool TPracticeJournal::RowTotals::operator==(const RowTotals &other) const
{
    return levelDefNum == other.levelDefNum && statsDate == other.statsDate
        && score.attempted == other.score.attempted && score.correct == other.score.correct
        && score.complexExpected == other.score.complexExpected
        && score.complexCorrect == other.score.complexCorrect
        && score.complexIncorrect == other.score.complexIncorrect
        && elapsedMsecs == other.elapsedMsecs;
}

bool TPracticeJournal::Commit::operator==(const Commit &other) const
{
    return userNum == other.userNum && entriesBefore == other.entriesBefore
        && rows == other.rows;
}

// Only works out the path; no file or folder is made until the first append. The school is put in
// capitals so that its spelling in the settings does not lead to a second file.
TPracticeJournal::TPracticeJournal(const QSqlDatabase &database, int userNum)
{
    // The service's port changes from run to run; its school and host do
    // not. A local database is its file.
    const QString where = database.driverName() == cloudDriverName
        ? QStringLiteral("cloud\n%1\n%2")
              .arg(database.hostName(), TProgramSettings::instance()->cloudSchool.toUpper())
        : QStringLiteral("local\n%1\n%2").arg(database.hostName(), database.databaseName());
    // The newlines keep the parts distinct: without them database "x1" with user 2 and database
    // "x" with user 12 would give the same text. The hash also makes a file name of fixed length,
    // free of characters a path could not hold.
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

// The suffix goes after the whole path, so "a.journal" becomes "a.journal.storing" in the same
// folder. Nothing is created or moved here; moveTo does that.
TPracticeJournal TPracticeJournal::storing() const
{
    return TPracticeJournal(m_path + QLatin1String(storingSuffix));
}

bool TPracticeJournal::append(TTaskResult &result, const Entry &entry) const
{
    return appendLine(result, encode(entry), false);
}

bool TPracticeJournal::append(TTaskResult &result, const Commit &commit) const
{
    return appendLine(result, encode(commit), true);
}

// A failure can still leave the line in the file, whole or in part. A part is refused by its
// checksum on reading, and a commit line whose commit never followed is tested against the
// database's rows before it counts.
bool TPracticeJournal::appendLine(TTaskResult &result, const QByteArray &line, bool synced) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // Asked before the file is opened, because opening it for appending creates it. The answer
    // decides on the permissions and on the sync of the folder.
    const bool isNew = !exists();
    // A line cut short at the end would take the new one with it.
    QByteArray text = line;
    QFile last(m_path);
    // The size test keeps the seek from going to -1 in an empty file.
    if (!isNew && last.open(QIODevice::ReadOnly) && last.size() > 0 && last.seek(last.size() - 1)
        && last.read(1) != "\n")
        text.prepend('\n');
    last.close();
    QFile file(m_path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::Append | QIODevice::WriteOnly)) {
        return result.setError(tr("Unable to keep the practice answer in %1").arg(m_path),
                               TTaskResult::GeneralError, file.errorString());
    }
    // The answers are the user's alone.
    if (isNew)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Written is enough for a program killed: the system holds the bytes.
    // The disk is synced at the commit line, which takes the answers before
    // it along, so that a journal that outlived its commit is known as such
    // after a power loss too.
    if (file.write(text) != text.size() || !file.flush()
        || (synced && (::fdatasync(file.handle()) != 0 || (isNew && !syncFolder(folder))))) {
        // Taken before close(), which clears it.
        const QString reason = file.errorString();
        file.close();
        return result.setError(tr("Unable to keep the practice answer in %1").arg(m_path),
                               TTaskResult::GeneralError, reason);
    }
    return true;
}

bool TPracticeJournal::read(TTaskResult &result, Contents &contents) const
{
    // Cleared first, so that a missing or unreadable file never leaves the caller with contents
    // from an earlier read.
    contents = Contents();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return result.setError(tr("Unable to read the kept practice answers in %1").arg(m_path),
                               TTaskResult::GeneralError, file.errorString());
    contents = decode(file.readAll());
    return true;
}

bool TPracticeJournal::remove(TTaskResult &result) const
{
    QFile file(m_path);
    // A file already gone is no error, but the folder is synced all the same, so a repeated call
    // can complete a removal whose sync failed. Without the sync the file could be back after a
    // power loss.
    if ((file.exists() && !file.remove()) || !syncFolder(QFileInfo(m_path).absolutePath()))
        return result.setError(tr("Unable to remove the kept practice answers in %1").arg(m_path),
                               TTaskResult::GeneralError, file.errorString());
    return true;
}

// This object keeps its old path. After a move exists() is false for it, and the next append
// starts a new file under the old name.
bool TPracticeJournal::moveTo(TTaskResult &result, const TPracticeJournal &target) const
{
    // The folder is not synced: the lines are, whichever name a power loss
    // leaves them, and the next new file or removal syncs the folder.
    if (target.exists() || !QFile::rename(m_path, target.path()))
        return result.setError(tr("Unable to move the kept practice answers in %1").arg(m_path),
                               TTaskResult::GeneralError, target.path());
    return true;
}

QByteArray TPracticeJournal::encode(const Entry &entry)
{
    QByteArrayList questions;
    for (int questionNum : entry.questionNums)
        questions << QByteArray::number(questionNum);
    // The order is the one decodeEntry reads by index. The time is brought into the range of an
    // int, so 3000000000 is written as 2147483647 and a negative time as 0. The other numbers are
    // written as they are and must already lie within the ranges decodeEntry accepts.
    return withChecksum(
        {entryMark, QByteArray::number(entry.userNum), QByteArray::number(entry.levelDefNum),
         QByteArray::number(entry.syllabusNum), QByteArray::number(entry.topicNum),
         entry.statsDate.toString(Qt::ISODate).toLatin1(),
         QByteArray::number(entry.score.attempted), QByteArray::number(entry.score.correct),
         QByteArray::number(entry.score.complexExpected),
         QByteArray::number(entry.score.complexCorrect),
         QByteArray::number(entry.score.complexIncorrect),
         QByteArray::number(qBound<qint64>(0, entry.elapsedMsecs, std::numeric_limits<int>::max())),
         QByteArray::number(entry.answeredAt.toMSecsSinceEpoch()),
         questions.isEmpty() ? noQuestions : questions.join(',')});
}

QByteArray TPracticeJournal::encode(const Commit &commit)
{
    // The number of rows goes ahead of them, so that decodeCommit can check it against the length
    // of the line.
    QByteArrayList fields{commitMark, QByteArray::number(commit.userNum),
                          QByteArray::number(commit.entriesBefore),
                          QByteArray::number(commit.rows.size())};
    for (const RowTotals &row : commit.rows) {
        fields << QByteArray::number(row.levelDefNum)
               << row.statsDate.toString(Qt::ISODate).toLatin1()
               << QByteArray::number(row.score.attempted) << QByteArray::number(row.score.correct)
               << QByteArray::number(row.score.complexExpected)
               << QByteArray::number(row.score.complexCorrect)
               << QByteArray::number(row.score.complexIncorrect)
               << QByteArray::number(row.elapsedMsecs);
    }
    return withChecksum(fields);
}

TPracticeJournal::Contents TPracticeJournal::decode(const QByteArray &bytes)
{
    Contents contents;
    for (const QByteArray &line : bytes.split('\n')) {
        // The newline that ends the file leaves an empty last piece, which is not counted as
        // refused.
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        // Made anew for each line, so that values a failed decode had filled in do not reach the
        // next one.
        Entry entry;
        Commit commit;
        // A line with a good checksum is still refused when its mark is unknown or a field is out
        // of range. Refused lines take no place among the entries, so a commit's entriesBefore
        // counts accepted entries and not lines of the file.
        if (!hasChecksum(line))
            ++contents.refused;
        else if (fields[0] == entryMark && decodeEntry(fields, entry))
            contents.entries << entry;
        else if (fields[0] == commitMark
                 && decodeCommit(fields, int(contents.entries.size()), commit))
            contents.commits << commit;
        else
            ++contents.refused;
    }
    return contents;
}
