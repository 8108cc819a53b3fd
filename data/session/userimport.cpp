/*
 * Turns a CSV file of students into user rows, classes and application links in the database.
 * readFile loads the lines and parseHeader maps the first one to column kinds; both have to run
 * before import, which reads each further line through that column map. import then fills the
 * length limits, parses the lines into Line values, drops login names already in use and stores
 * the rest in one transaction. The counters and column map are members, so an object carries state
 * from one step to the next.
 */
#include "data/session/userimport.h"

#include "core/base/csvline.h"
#include "core/base/filehelpers.h"
#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"

#include <QSet>
#include <QtConcurrent>

namespace {

// Indexed by column kind in both directions, by columnOf and columnName, so the order has to match
// the kinds of TUserImport. A new kind needs its header at the same position.
const char *const columnHeaders[TUserImport::columnKindCount] = {
    "LOGIN_NAME", "PASSWORD", "CLASS", "FIRST_NAME", "LAST_NAME",
    "EMAIL",      "VOICE",    "VELMORA", "DRAVENIX", "EXTERNAL_ID"};

// Values stored in upper case; the password, the class and the names keep
// theirs.
bool isUpperCased(int kind)
{
    return kind != TUserImport::Password && kind != TUserImport::ClassName
        && kind != TUserImport::FirstName && kind != TUserImport::LastName;
}

// Runs on worker threads, so it works from the line alone and touches no member of the importer.
QString passwordHashOf(const TUserImport::Line &line)
{
    return TDatabase::assignedPasswordHash(line.texts[TUserImport::Password]);
}

} // namespace

// One entry per column kind, where 0 means no limit. Until fillMaxLengths has run, parseLine
// therefore accepts values of any length.
TUserImport::TUserImport() : maxLengths(columnKindCount, 0) {}

namespace {

constexpr QChar byteOrderMark(0xFEFF);

} // namespace

bool TUserImport::readFile(TTaskResult &result, const QString &fileName)
{
    const QString error = readUtf8File(fileName, lines, true);
    if (!error.isEmpty())
        return result.setError(error, TTaskResult::GeneralError, fileName);
    if (lines.isEmpty())
        return result.setError(tr("The file is empty"), TTaskResult::GeneralError, fileName);
    // A spreadsheet saved twice over can write its byte-order mark twice;
    // the reader drops the first, and the rest are no part of a header.
    QString &header = lines.first();
    int marks = 0;
    while (marks < header.size() && header.at(marks) == byteOrderMark)
        ++marks;
    // A mark left in place would stick to the first column name, and columnOf would not find it.
    header.remove(0, marks);
    return true;
}

QString TUserImport::parseHeader()
{
    columns.clear();
    if (lines.isEmpty())
        return tr("File is empty.");
    QString message;
    for (const QString &field : splitCsvLine(lines.first())) {
        const int kind = columnOf(field);
        // An unknown header is kept as -1, so that the columns stay in step with the fields of the
        // line. The loop goes on to the end, but only the first unknown name is reported.
        columns << kind;
        if (kind < 0 && message.isEmpty())
            message = tr("Unknown column header '%1'.").arg(field);
    }
    if (!message.isEmpty())
        return message;
    if (!columns.contains(LoginName))
        return tr("You must include the column header %1.").arg(columnName(LoginName));
    if (!columns.contains(Password))
        return tr("You must include the column header %1.").arg(columnName(Password));
    return QString();
}

QStringList TUserImport::headerLabels() const
{
    QStringList names;
    for (int kind : columns)
        names << columnName(kind);
    return names;
}

int TUserImport::columnOf(const QString &header)
{
    // Headers match in any letter case: "login_name" is found as LOGIN_NAME.
    const QString upper = header.toUpper();
    for (int kind = 0; kind < columnKindCount; ++kind) {
        if (upper == QLatin1String(columnHeaders[kind]))
            return kind;
    }
    // The student export names these two columns after their tables'
    // columns; its file reads back once passwords are added.
    if (upper == QLatin1String("CLASS_NAME"))
        return ClassName;
    if (upper == QLatin1String("VOICE_NAME"))
        return Voice;
    return -1;
}

QString TUserImport::columnName(int kind)
{
    // Covers the -1 that parseHeader stores for an unknown header, so headerLabels can still name
    // every column of a refused header.
    if (kind < 0 || kind >= columnKindCount)
        return QStringLiteral("?");
    return QLatin1String(columnHeaders[kind]);
}

bool TUserImport::isCloudOnlyColumn(int kind)
{
    return kind == Email || kind == ThisApplication || kind == SiblingApplication;
}

void TUserImport::fillMaxLengths(const QSqlDatabase &database)
{
    // The kinds not set below, the voice and the two applications, keep 0 and are not checked for
    // length.
    maxLengths.fill(0, columnKindCount);
    maxLengths[LoginName] = TUser::loginNameMaxLength(database);
    maxLengths[Password] = TUser::passwordMaxLength;
    maxLengths[ClassName] = TClass::nameMaxLength(database);
    maxLengths[FirstName] = TUser::firstNameMaxLength(database);
    maxLengths[LastName] = TUser::lastNameMaxLength(database);
    maxLengths[Email] = TUser::emailMaxLength(database);
    maxLengths[ExternalId] = TUser::externalIdMaxLength(database);
}

void TUserImport::parseLines(QList<Line> &parsed, QList<LineProblem> &problems,
                             const TProgramSettings &settings) const
{
    parsed.clear();
    problems.clear();
    for (int i = 1; i < lines.count(); ++i) {
        const QString text = lines.at(i).trimmed();
        if (text.isEmpty())
            continue;
        Line line;
        const QString message = parseLine(i + 1, text, settings, line);
        if (message.isEmpty())
            parsed << line;
        else
            problems << LineProblem{i + 1, message};
    }
}

QString TUserImport::parseLine(int lineNumber, const QString &text,
                               const TProgramSettings &settings, Line &line) const
{
    // The count has to match exactly, because the loop below pairs fields with columns by
    // position. With three columns, a line of two fields is refused even when the missing one is
    // optional.
    const QStringList fields = splitCsvLine(text);
    if (fields.count() != columns.count())
        return tr("Line %1:  Expected %2 columns, found %3.")
            .arg(lineNumber)
            .arg(columns.count())
            .arg(fields.count());

    line.lineNumber = lineNumber;
    // These defaults hold only when the file lacks the column. When it is there, its cell decides,
    // even an empty one.
    line.thisApplication = defaultVelmora;
    line.siblingApplication = defaultDravenix;
    for (int i = 0; i < columns.count(); ++i) {
        const int kind = columns.at(i);
        if (kind < 0 || kind >= columnKindCount)
            continue;
        const QString field = valueOfSpreadsheetCell(fields.at(i).trimmed());
        if (kind == ThisApplication)
            line.thisApplication = textToBool(field);
        else if (kind == SiblingApplication)
            line.siblingApplication = textToBool(field);
        else
            line.texts[kind] = isUpperCased(kind) ? field.toUpper() : field;
        // The length is measured on the converted cell, the text that will be stored. The message
        // fills its places in one call, so a percent sign in the field is not taken for another
        // placeholder.
        const int limit = maxLengths.value(kind);
        if (limit >= 1 && field.length() > limit)
            return tr("Line %1:  %2 \"%5\" length %3 is longer than the maximum allowed %4.")
                .arg(QString::number(lineNumber), columnName(kind),
                     QString::number(field.length()), QString::number(limit), field);
    }

    // Checked after the loop because the columns may come in any order.
    const QString &login = line.texts[LoginName];
    const QString &password = line.texts[Password];
    if (login.isEmpty() || password.isEmpty())
        return tr("Line %1:  %2 or %3 value is empty.")
            .arg(QString::number(lineNumber), columnName(LoginName), columnName(Password));
    const QString problems = TUser::passwordProblems(password, settings);
    if (!problems.isEmpty())
        return tr("Line %1:  the password for %2 is not strong enough: %3")
            .arg(QString::number(lineNumber), login, problems);
    return QString();
}

// Every line is checked before the first student is written, and the
// students are written in one transaction: a file is imported whole (but
// for the refused lines when they are to be left out) or not at all. The passwords are hashed on worker threads while the users are
// written in file order here.
bool TUserImport::import(TTaskResult &result, const QSqlDatabase &database,
                         const Progress &progress)
{
    fillMaxLengths(database);
    // Reset here so that a second import with the same object does not add to the first one's
    // counts.
    ignoredCount = 0;
    insertedCount = 0;
    refusedCount = 0;
    if (lines.count() < 2)
        return true;

    QList<Line> students;
    QList<LineProblem> problems;
    parseLines(students, problems, *TProgramSettings::instance());
    if (!problems.isEmpty() && !skipRefusedLines) {
        // Several lines' messages stand one to a line.
        QStringList messages;
        for (const LineProblem &problem : qAsConst(problems))
            messages << problem.message.trimmed();
        return result.setError(problems.count() == 1 ? problems.first().message
                                                     : messages.join(QLatin1Char('\n')),
                               TTaskResult::GeneralError, QString());
    }
    refusedCount = problems.count();
    // Has to come before the hashing, since hashes are matched to students by index and a later
    // removal would shift them.
    if (!dropDuplicates(result, database, students))
        return false;

    // The cloud service keeps the passwords: they go there as given.
    const bool hashHere = !TDatabase::isCloud(database);
    QFuture<QString> hashes;
    // Results keep the order of the students, so result i belongs to student i however the threads
    // finish.
    if (hashHere)
        hashes = QtConcurrent::mapped(students, passwordHashOf);
    TDbTransaction transaction(database);
    for (int i = 0; i < students.count(); ++i) {
        if (progress)
            progress(i, students.count());
        // resultAt waits until the hash for this student is ready, so writing can start while
        // later passwords are still being hashed. In cloud mode the empty string tells storeLine
        // to pass the password on as given.
        if (!storeLine(result, database, students.at(i),
                       hashHere ? hashes.resultAt(i) : QString())) {
            // The remaining hashes are of no use once a student fails. Those not started are
            // dropped and the running ones are waited for, so no worker outlives the import.
            hashes.cancel();
            hashes.waitForFinished();
            return false;
        }
    }
    if (!transaction.commit(result))
        return false;
    // Set only after the commit, so a failed import reports 0 inserted. With three students,
    // progress runs 0, 1, 2 of 3 while writing and 3 of 3 here.
    insertedCount = students.count();
    if (progress)
        progress(students.count(), students.count());
    return true;
}

bool TUserImport::dropDuplicates(TTaskResult &result, const QSqlDatabase &database,
                                 QList<Line> &students)
{
    // Login names are held in upper case; a name taken by an earlier line of
    // the file is a duplicate too.
    QSet<QString> taken;
    for (auto line = students.begin(); line != students.end();) {
        const QString &login = line->texts[LoginName];
        // A separate result tells a failed query from a name that is free; without it, a database
        // error would let the line through as new.
        TTaskResult check;
        const bool exists = TUser::loginNameExists(check, database, login, 0);
        if (!check.isOk())
            return result.assign(check);
        if (exists || taken.contains(login)) {
            ++ignoredCount;
            // erase returns the next line, so the iterator moves on only for lines that are kept.
            // "anna" and "Anna" both arrive as ANNA, and the second is counted as ignored.
            line = students.erase(line);
            continue;
        }
        taken.insert(login);
        ++line;
    }
    return true;
}

bool TUserImport::storeLine(TTaskResult &result, const QSqlDatabase &database, const Line &line,
                            const QString &passwordHash)
{
    TUser user;
    user.LOGIN_NAME = line.texts[LoginName];
    user.FIRST_NAME = line.texts[FirstName];
    user.LAST_NAME = line.texts[LastName];
    user.EMAIL = line.texts[Email];
    user.EXTERNAL_ID = line.texts[ExternalId];
    const QString &className = line.texts[ClassName];
    const int classIndex = className.isEmpty() ? -1 : knownClasses.indexOfName(className);
    // A blank or unknown class name puts the student in the default class instead of refusing the
    // line.
    user.CLASS_NUM = classIndex < 0 ? defaultClass : knownClasses.at(classIndex).value;
    user.classes = {user.CLASS_NUM};
    // The links are written by the save only when marked as changed, so this flag and the one for
    // the applications have to be set for a new user.
    user.classesChanged = true;
    user.VOICETYPE =
        TUser::voiceTypeChoices(true).numberOf(line.texts[Voice], TUser::Soprano);
    user.MUST_CHANGE_PASSWORD = mustChangePassword;
    user.USE_INSTRUMENT_FOR_DRILLS = useInstrumentForDrills;
    if (line.thisApplication)
        user.applications << TUser::ThisApplication;
    if (line.siblingApplication)
        user.applications << TUser::SiblingApplication;
    user.applicationsChanged = true;
    if (passwordHash.isEmpty())
        user.newPassword = line.texts[Password];

    // Drawn for each student in turn, after the previous one was saved. A number below 1 counts as
    // failure and ends the whole import.
    user.USER_NUM = TUser::newUserNumber(result, database);
    if (user.USER_NUM < 1)
        return false;
    user.isNew = true;
    TSqlQuery query(database);
    if (!user.save(result, query))
        return false;
    // The hash is stored under the user's number, so it has to follow the save that creates the
    // row. Both happen inside the caller's transaction, so a failure here undoes the user as well.
    return passwordHash.isEmpty()
           || TDatabase::storeAssignedPasswordHash(result, database, user.USER_NUM, passwordHash,
                                                   mustChangePassword);
}
