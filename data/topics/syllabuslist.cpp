/*
 * Fills the list of syllabi from the database with a few queries that each cover the whole
 * selection, then answers lookups and choices from memory. The syllabus rows are read first,
 * because drill options, levels and countries are attached by number to syllabi already in the
 * list, and rows whose number is not found there are skipped. The SQL comes from shared statement
 * builders, so the lists of statements handed out match the text that the reads run. Levels can be
 * read at once or left pending on each syllabus with the connection they must come from.
 */
#include "data/topics/syllabuslist.h"

#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlfilters.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/drilloptionscolumns.h"
#include "data/topics/level.h"
#include "data/topics/levelcolumns.h"
#include "data/topics/topicmanager.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// Application identities that see every syllabus: administration and all
// topics. They and the web application read the groups of application 0.
const int adminAppNum = 0;
const int allTopicsAppNum = 3;
const int webAppNum = 4;

// The syllabus of the list with that number, remembering the last match:
// the rows of a query come grouped by syllabus.
class TSyllabusFinder
{
public:
    explicit TSyllabusFinder(const TSyllabusList &list) : m_list(list) {}

    TSyllabus *find(int syllabusNum)
    {
        // Rows numbered 5, 5, 5, 8 cost two searches of the list instead of four. A number without
        // a match leaves the pointer null, so its next row searches again.
        if (!m_last || m_last->syllabusNum != syllabusNum)
            m_last = m_list.findSyllabus(syllabusNum);
        return m_last;
    }

private:
    // Held by reference, and the remembered match is a plain pointer into the list, so a finder
    // must not outlive the list or the removal of a syllabus from it.
    const TSyllabusList &m_list;
    TSyllabus *m_last = nullptr;
};

// Runs one query of the syllabi's drill-option rows and hands each row to
// the drill options of the syllabus it names, its columns located once.
template <typename Columns>
bool readDrillOptionRows(TTaskResult &result, TSqlQuery &query, const QString &sql,
                         const TSyllabusList &list,
                         void (TDrillOptions::*readRow)(const TSqlQuery &, const Columns &))
{
    // The columns can only be located after the query has run, as the record describes its result.
    // Columns is deduced from the member function passed in, which ties each reader to its own
    // column set.
    if (!query.exec(result, sql))
        return false;
    Columns columns;
    columns.locate(query.record());
    const int syllabusColumn = query.record().indexOf(QStringLiteral("SYLLABUS_NUM"));
    TSyllabusFinder owner(list);
    while (query.next()) {
        // The statement may return more syllabi than the list holds, since its range is not
        // limited by kind; those rows are passed over.
        if (TSyllabus *syllabus = owner.find(query.valueIntAt(syllabusColumn)))
            (syllabus->drillOptions.*readRow)(query, columns);
    }
    return true;
}

// The engine driver ends a procedure's own transaction only when its query
// goes, so the copy is visible to other queries once this returns.
bool runSyllabusCopy(TTaskResult &result, const QSqlDatabase &database, int syllabusNum,
                     int newNum)
{
    TSqlQuery query(database);
    return query.exec(result, QStringLiteral("execute procedure PROC_SYLLABUS_COPY(%1,%2)")
                                  .arg(syllabusNum)
                                  .arg(newNum));
}

} // namespace

// Builds the condition on the syllabus number that is spliced into every statement here, with a
// space at both ends so that the pieces join without further care. A number of 0 means no
// restriction to one syllabus. For example, the joiner "where" with number 12, syllabus 3 included
// and all kinds gives " where (s.SYLLABUS_NUM = 12) ". The column is fixed to the alias s, which
// each statement must give to G_SYLLABUS.
QString TSyllabusList::syllabusListFilter(const QString &joiner, bool includeSyllabus3, int kind,
                                          int syllabusNum)
{
    const QString column = QStringLiteral("s.SYLLABUS_NUM");
    QStringList conditions;
    if (syllabusNum != 0)
        conditions << QStringLiteral("(%1 = %2)").arg(column).arg(syllabusNum);
    if (!includeSyllabus3)
        conditions << QStringLiteral("(%1 <> %2)").arg(column).arg(ExcludedSyllabusNum);
    if (kind == BuiltInSyllabi)
        conditions << builtInNumberFilter(column).trimmed();
    else if (kind == OwnSyllabi)
        conditions << customNumberFilter(column).trimmed();
    // Without conditions the joiner has to go too, or the statement would end in a bare "where" or
    // "and".
    if (conditions.isEmpty())
        return QString();
    const QString lead = joiner.isEmpty() ? QStringLiteral(" ")
                                          : QLatin1Char(' ') + joiner + QLatin1Char(' ');
    return lead + conditions.join(QStringLiteral(" and ")) + QLatin1Char(' ');
}

// Replaces the content of the list. With local stock data the built-in syllabi come from the local
// connection and the school's own from the given one; otherwise one read fetches both. After a
// failure the list keeps the rows read up to then.
bool TSyllabusList::reload(TTaskResult &result, const QSqlDatabase &database,
                           const QSharedPointer<TTopicManager> &manager, bool includeSyllabus3,
                           LevelRead levels)
{
    clear();
    setOwns(true);
    bool ok;
    if (TProgramSettings::instance()->useLocalStockData()) {
        // The false stops Qt from opening the connection here, so it must be open already.
        const QSqlDatabase local = QSqlDatabase::database(localConnectionName, false);
        // The built-in syllabi must be in the list before the second read: the first skips their
        // drill options, and the second reads the options of both kinds from the given database
        // and attaches them to either.
        ok = read(result, local, manager, includeSyllabus3, BuiltInSyllabi, 0, levels)
            && read(result, database, manager, includeSyllabus3, OwnSyllabi, 0, levels);
        // Two reads leave two separately ordered runs, so they are merged by name. A single read
        // keeps the order of its statement, which puts the sort key before the name.
        if (ok)
            sortByName();
    } else {
        ok = read(result, database, manager, includeSyllabus3, AllSyllabi, 0, levels);
    }
    translate();
    return ok;
}

// Appends to the list without clearing it, which lets reload call it twice. A syllabusNum of 0
// reads all syllabi of the kind asked for.
bool TSyllabusList::read(TTaskResult &result, const QSqlDatabase &database,
                         const QSharedPointer<TTopicManager> &manager, bool includeSyllabus3,
                         int which, int syllabusNum, LevelRead levels)
{
    // Deliberately not narrowed by kind: a read of the own syllabi also brings the drill options
    // of built-in ones that an earlier read put in the list.
    const QString anyRange =
        syllabusListFilter(QStringLiteral("and"), includeSyllabus3, AllSyllabi, syllabusNum);
    // Countries are only consulted for built-in syllabi, so only theirs are read.
    const QString builtInRange =
        syllabusListFilter(QStringLiteral("and"), includeSyllabus3, BuiltInSyllabi, syllabusNum);
    // Marks where this read starts. If 40 syllabi are in the list already and 3 are added, only
    // indexes 40 to 42 are given this connection for their levels; the first 40 keep the one they
    // were read from.
    const int first = count();
    // The reads share one transaction, as the engine writes the end of every
    // transaction to disk; inside a transaction the caller opened, they run
    // in that one.
    TDbTransaction transaction(database);
    // The order matters: rows first, then what hangs on them. The chain stops at the first
    // failure, leaving that error in result.
    const bool ok = readSyllabusRows(result, database,
                            syllabusListFilter(QStringLiteral("where"), includeSyllabus3, which,
                                                syllabusNum))
        && (which == BuiltInSyllabi || readDrillOptions(result, database, anyRange))
        && (levels == LevelsWhenNeeded
            || readLevels(result, database, manager,
                          syllabusListFilter(QStringLiteral("and"), includeSyllabus3, which,
                                             syllabusNum)))
        && (which == OwnSyllabi || readCountries(result, database, builtInRange));
    // The connection is passed on by name, so it must still be registered under that name when the
    // levels are first needed.
    if (ok && levels == LevelsWhenNeeded) {
        for (int i = first; i < count(); ++i)
            at(i)->setPendingLevels(database.connectionName(), manager);
    }
    // Commits only a transaction begun here; one opened by the caller stays open for the caller to
    // end. A failed commit makes the whole read fail.
    return ok && (!transaction.hasBegun() || transaction.commit(result));
}

// The statements reload runs on the database passed to it. With local stock data those are the
// ones for the own syllabi; what runs on the local connection is not listed.
QStringList TSyllabusList::reloadStatements(bool includeSyllabus3, LevelRead levels)
{
    return readStatements(includeSyllabus3,
                          TProgramSettings::instance()->useLocalStockData() ? OwnSyllabi
                                                                            : AllSyllabi,
                          0, levels);
}

// Mirrors read step by step, with the same ranges, conditions and order, and has to change
// together with it. For own syllabi with levels left for later, that is the syllabus rows and the
// four drill-option statements, five in all.
QStringList TSyllabusList::readStatements(bool includeSyllabus3, int which, int syllabusNum,
                                          LevelRead levels)
{
    const QString anyRange =
        syllabusListFilter(QStringLiteral("and"), includeSyllabus3, AllSyllabi, syllabusNum);
    QStringList statements{syllabusRowsStatement(syllabusListFilter(
        QStringLiteral("where"), includeSyllabus3, which, syllabusNum))};
    if (which != BuiltInSyllabi)
        statements << drillOptionStatements(anyRange);
    if (levels == LevelsNow)
        statements << levelsStatement(
            syllabusListFilter(QStringLiteral("and"), includeSyllabus3, which, syllabusNum));
    if (which != OwnSyllabi)
        statements << countriesStatement(syllabusListFilter(QStringLiteral("and"), includeSyllabus3,
                                                            BuiltInSyllabi, syllabusNum));
    return statements;
}

// Syllabus 3 is not excluded, as the number alone decides. The number must not be 0, which would
// drop the restriction and select the levels of every syllabus.
QString TSyllabusList::levelsOfStatement(int syllabusNum)
{
    return levelsStatement(syllabusListFilter(QStringLiteral("and"), true, AllSyllabi, syllabusNum));
}

// Reads levels into one syllabus, which need not be in any list: the owner function handed to
// readLevelRows knows just this one and turns down every other number.
bool TSyllabusList::readLevelsOf(TTaskResult &result, const QSqlDatabase &database,
                                 const QSharedPointer<TTopicManager> &manager,
                                 TSyllabus &syllabus)
{
    const int number = syllabus.syllabusNum;
    return readLevelRows(result, database, manager, levelsOfStatement(number),
                         [&syllabus, number](int syllabusNum) -> TSyllabus * {
                             return syllabusNum == number ? &syllabus : nullptr;
                         });
}

QString TSyllabusList::syllabusRowsStatement(const QString &where)
{
    return QStringLiteral("select s.* from G_SYLLABUS s") + where
           + QStringLiteral(" order by upper(s.SORT_KEY), upper(s.SYLLABUS_NAME)");
}

// The position of each statement is fixed, as readDrillOptions picks the reader for its rows by
// index. All are ordered by syllabus number first, so that the finder can reuse its last match.
QStringList TSyllabusList::drillOptionStatements(const QString &where)
{
    return {QStringLiteral("select s.SYLLABUS_NUM, gdo.* from G_SYLLABUS s, "
                           "G_DRILL_OPTIONS gdo where gdo.DRILL_OPTIONS_NUM = "
                           "s.DRILL_OPTIONS_NUM")
                + where + QStringLiteral(" order by SYLLABUS_NUM"),
            QStringLiteral("select s.SYLLABUS_NUM, gss.* from G_SYLLABUS s, "
                           "G_DRILL_SOLFEGE gss where gss.DRILL_OPTIONS_NUM = "
                           "s.DRILL_OPTIONS_NUM")
                + where + QStringLiteral(" order by s.SYLLABUS_NUM, gss.SYLLABLES_MOVABLE"),
            QStringLiteral("select s.SYLLABUS_NUM, cs.* from G_SYLLABUS s, "
                           "G_DRILL_CHORD_SYMBOL cs where "
                           "cs.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM")
                + where + QStringLiteral(" order by s.SYLLABUS_NUM, cs.SYMBOL_NUM"),
            QStringLiteral("select s.SYLLABUS_NUM, tg.* from G_SYLLABUS s, "
                           "G_DRILL_TIME_SIG_GROUPING tg where "
                           "tg.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM")
                + where
                + QStringLiteral(" order by s.SYLLABUS_NUM, tg.TIME_SIG_NUM, tg.GROUPING_NUM")};
}

// Selects the levels that belong to no user, limited to topics in a group of the running
// application. The join can return a level more than once, when its topic is in several groups.
// Ordering by LEVEL_SEQ_NUM within a topic is what puts the levels in sequence, since they are
// appended as they arrive.
QString TSyllabusList::levelsStatement(const QString &where)
{
    int appNum = TProgramSettings::instance()->appNum();
    // Applications 3 and 4 are looked up as 0; any other uses its own number.
    if (appNum == allTopicsAppNum || appNum == webAppNum)
        appNum = adminAppNum;
    return QStringLiteral("select L.* from G_SYLLABUS S, G_LEVEL L,  "
                          "G_TOPIC_GROUPS TG where L.SYLLABUS_NUM = "
                          "S.SYLLABUS_NUM and L.USER_NUM is null and "
                          "TG.TOPIC_NUM = L.TOPIC_NUM and TG.APP_NUM = ")
           + QString::number(appNum) + where
           + QStringLiteral(" order by L.SYLLABUS_NUM, L.TOPIC_NUM, L.LEVEL_SEQ_NUM");
}

// The two columns are read by position in readCountries, so their order here must stay.
QString TSyllabusList::countriesStatement(const QString &where)
{
    return QStringLiteral("select s.SYLLABUS_NUM, sc.COUNTRY from G_SYLLABUS "
                          "s, G_SYLLABUS_COUNTRY sc where sc.SYLLABUS_NUM = "
                          "s.SYLLABUS_NUM")
           + where + QStringLiteral(" order by s.SYLLABUS_NUM, sc.COUNTRY");
}

// Appends one syllabus for each row, holding the row's own columns only; drill options, levels and
// countries are left to the later reads.
bool TSyllabusList::readSyllabusRows(TTaskResult &result, const QSqlDatabase &database,
                                     const QString &where)
{
    TSqlQuery query(database);
    if (!query.exec(result, syllabusRowsStatement(where)))
        return false;
    const QSqlRecord record = query.record();
    // Columns are found by name once, before the loop, because "s.*" promises no particular order.
    const auto column = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int num = column("SYLLABUS_NUM");
    const int name = column("SYLLABUS_NAME");
    const int country = column("SYLLABUS_COUNTRY");
    const int desc = column("SYLLABUS_DESC");
    const int editable = column("EDITABLE");
    const int allowTerminology = column("ALLOW_TERMINOLOGY_CHANGE");
    const int enableUsers = column("ENABLE_USERS");
    const int enableAdmin = column("ENABLE_ADMIN");
    const int copyright = column("COPYRIGHT_MESSAGE");
    const int allowSolfege = column("ALLOW_SOLFEGE_CHANGE");
    const int imported = column("IMPORTED");
    const int lock = column("LOCK_WHEN_IMPORTED");
    const int translateTexts = column("TRANSLATE");
    const int createdBy = column("CREATED_BY");
    const int hidden = column("HIDDEN");
    const int optionsNum = column("DRILL_OPTIONS_NUM");
    const int sortKey = column("SORT_KEY");
    const int deprecated = column("IS_DEPRECATED");
    while (query.next()) {
        auto *syllabus = new TSyllabus;
        syllabus->syllabusNum = query.valueIntAt(num);
        // The shown text and the stored one start out equal; only after all fields are set does
        // translate run, so it can rely on the number and the translation flag.
        syllabus->syllabusName = syllabus->syllabusNameStored = query.valueStringAt(name);
        syllabus->syllabusCountry = query.valueStringAt(country);
        syllabus->syllabusDesc = syllabus->syllabusDescStored = query.valueStringAt(desc);
        syllabus->editable = query.valueBoolAt(editable);
        syllabus->allowTerminologyChange = query.valueBoolAt(allowTerminology);
        syllabus->enableUsers = query.valueBoolAt(enableUsers);
        syllabus->enableAdmin = query.valueBoolAt(enableAdmin);
        syllabus->copyrightMessage = syllabus->copyrightMessageStored =
            query.valueStringAt(copyright);
        syllabus->allowSolfegeChange = query.valueBoolAt(allowSolfege);
        syllabus->imported = query.valueBoolAt(imported);
        syllabus->lockWhenImported = query.valueBoolAt(lock);
        syllabus->translateTexts = query.valueBoolAt(translateTexts);
        syllabus->createdBy = query.valueIntAt(createdBy);
        syllabus->hidden = query.valueBoolAt(hidden);
        // Only the number of the drill options is known from this row; their values arrive with
        // readDrillOptions.
        syllabus->drillOptions.number = query.valueIntAt(optionsNum);
        syllabus->sortKey = query.valueStringAt(sortKey);
        syllabus->isDeprecated = query.valueBoolAt(deprecated);
        syllabus->translate();
        append(syllabus);
    }
    return true;
}

bool TSyllabusList::readDrillOptions(TTaskResult &result, const QSqlDatabase &database,
                                     const QString &where)
{
    // One query object serves the four statements in turn, each run replacing the previous result,
    // and the first failure skips the rest.
    const QStringList statements = drillOptionStatements(where);
    TSqlQuery query(database);
    return readDrillOptionRows(result, query, statements.at(0), *this, &TDrillOptions::readRow)
           && readDrillOptionRows(result, query, statements.at(1), *this,
                                  &TDrillOptions::readSolfegeRow)
           && readDrillOptionRows(result, query, statements.at(2), *this,
                                  &TDrillOptions::readChordSymbolRow)
           && readDrillOptionRows(result, query, statements.at(3), *this,
                                  &TDrillOptions::readGroupingRow);
}

bool TSyllabusList::readLevels(TTaskResult &result, const QSqlDatabase &database,
                               const QSharedPointer<TTopicManager> &manager,
                               const QString &where)
{
    // The finder is shared by all rows through the reference captured below, so its last match
    // carries over from row to row.
    TSyllabusFinder owner(*this);
    return readLevelRows(result, database, manager, levelsStatement(where),
                         [&owner](int syllabusNum) { return owner.find(syllabusNum); });
}

// Common to reading the levels of a whole list and of a single syllabus; the owner function
// decides where a row goes, and null from it skips the row.
bool TSyllabusList::readLevelRows(TTaskResult &result, const QSqlDatabase &database,
                                  const QSharedPointer<TTopicManager> &manager,
                                  const QString &statement,
                                  const std::function<TSyllabus *(int)> &owner)
{
    TSqlQuery query(database);
    if (!query.exec(result, statement))
        return false;
    const TLevelColumns columns(query.record());
    while (query.next()) {
        TSyllabus *syllabus = owner(query.valueIntAt(columns.syllabusNum));
        if (!syllabus)
            continue;
        // Creates the topic's list when its first level arrives. Topics the manager does not know
        // give null, and their levels are left out.
        TSyllabusTopic *topic =
            syllabus->topicLevels(query.valueIntAt(columns.topicNum), manager);
        if (!topic)
            continue;
        // A topic in two groups of the application yields its levels twice.
        TLevel *level = topic->find(query.valueIntAt(columns.levelDefNum));
        // If level 7 of a topic comes twice, the first row appends it and the second finds it and
        // reads the same values into it again, so the list holds it once.
        if (!level) {
            level = new TLevel;
            topic->append(level);
        }
        level->readRow(query, columns, false);
    }
    return true;
}

// Appends to the countries already present, so reading the same syllabi twice without clearing the
// list would double them.
bool TSyllabusList::readCountries(TTaskResult &result, const QSqlDatabase &database,
                                  const QString &where)
{
    TSqlQuery query(database);
    if (!query.exec(result, countriesStatement(where)))
        return false;
    TSyllabusFinder owner(*this);
    while (query.next())
        if (TSyllabus *syllabus = owner.find(query.valueIntAt(0)))
            syllabus->countries.append(query.valueStringAt(1));
    return true;
}

void TSyllabusList::translate()
{
    for (TSyllabus *syllabus : *this)
        syllabus->translate();
}

// Searches from the front and returns the first match, or null. Syllabi marked as deleted are
// found too, unlike in indexOfName. The pointer stays the property of the list.
TSyllabus *TSyllabusList::findSyllabus(int syllabusNum) const
{
    for (TSyllabus *syllabus : *this)
        if (syllabus->syllabusNum == syllabusNum)
            return syllabus;
    return nullptr;
}

// An unknown number gives a null string, not an error.
QString TSyllabusList::syllabusName(int syllabusNum) const
{
    const TSyllabus *syllabus = findSyllabus(syllabusNum);
    return syllabus ? syllabus->syllabusName : QString();
}

QString TSyllabusList::copyrightMessage(int syllabusNum) const
{
    const TSyllabus *syllabus = findSyllabus(syllabusNum);
    return syllabus ? syllabus->copyrightMessage : QString();
}

// Reorders by the name as currently translated, ignoring case. The syllabi are taken out rather
// than copied, so pointers to them stay valid while their indexes change. The order of equal names
// is not defined, as std::sort is not stable.
void TSyllabusList::sortByName()
{
    QList<TSyllabus *> syllabi;
    while (!isEmpty())
        syllabi.append(takeAt(0));
    std::sort(syllabi.begin(), syllabi.end(), [](const TSyllabus *a, const TSyllabus *b) {
        return a->syllabusName.compare(b->syllabusName, Qt::CaseInsensitive) < 0;
    });
    for (TSyllabus *syllabus : syllabi)
        append(syllabus);
}

// Finds another syllabus that already has this name, or returns -1. The syllabus with the given
// number is left out, so changing its own name from "Jazz" to "jazz" is no clash, while a
// different one called "JAZZ" is. Names of deleted syllabi are free again.
int TSyllabusList::indexOfName(int syllabusNum, const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const TSyllabus *syllabus = at(i);
        if (syllabus->syllabusNum != syllabusNum && !syllabus->deleted
            && syllabus->syllabusName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TSyllabusList::newSyllabusNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("G_SYLLABUS"));
}

// Copies inside the database by a stored procedure, then reads the new syllabus back and adds it
// to this list. Returns its number, or 0 or less on failure with the reason in result, in which
// case this list is unchanged.
int TSyllabusList::copySyllabus(TTaskResult &result, const QSqlDatabase &database,
                                const QSharedPointer<TTopicManager> &manager, int syllabusNum)
{
    const int newNum = newSyllabusNumber(result, database);
    if (newNum <= 0)
        return newNum;
    if (!runSyllabusCopy(result, database, syllabusNum, newNum))
        return 0;

    // Read into a list of its own, so that a failed or empty read leaves nothing behind in this
    // one.
    TSyllabusList copy;
    // A read that succeeds without finding exactly one syllabus counts as an error as well. Both
    // kinds of failure then meet in the check below and get the same outer message.
    if (copy.read(result, database, manager, false, OwnSyllabi, newNum) && copy.count() != 1)
        result.setError(tr("Syllabus %1 is not on file.").arg(newNum), TTaskResult::GeneralError,
                        QString());
    if (!result.isOk()) {
        result.wrap(tr("Unable to read copied syllabus %1.").arg(newNum));
        return 0;
    }
    // Taken out of the temporary list before that goes out of scope, so that only this list holds
    // the syllabus.
    append(copy.takeAt(0));
    sortByName();
    return newNum;
}

// Decides whether a syllabus may be chosen. A null country means any country, and a topicNum of 0
// or less any topic. Country, hidden and translation tests apply to built-in syllabi only; own
// ones depend on the kind asked for and the custom_syllabi permission.
bool TSyllabusList::isOffered(const TSyllabus &syllabus, const QString *country, int which,
                              int topicNum, bool skipUntranslated) const
{
    const int appNum = TProgramSettings::instance()->appNum();
    if (isBuiltInNumber(syllabus.syllabusNum)) {
        // Hidden syllabi remain visible to applications 0 and 3.
        if (appNum != adminAppNum && appNum != allTopicsAppNum && syllabus.hidden)
            return false;
        if (skipUntranslated && syllabus.nameUntranslated)
            return false;
        if (which == OwnSyllabi)
            return false;
        if (country && !syllabus.countries.contains(*country))
            return false;
    } else {
        // The school's own syllabi: only where asked for and granted.
        if (which == BuiltInSyllabi
            || !TProgramSettings::instance()->currentCloudProgram.custom_syllabi)
            return false;
    }
    // Tested last because looking for a topic makes a syllabus read its pending levels; syllabi
    // ruled out above, and calls without a topic, are spared that query.
    return topicNum <= 0 || syllabus.findTopic(topicNum);
}

// Keeps the order of the list. The number and the current name are paired, so the result has to be
// built again after a translation.
QList<TIntText> TSyllabusList::offered(const QString *country, int which, int topicNum,
                                       bool skipUntranslated) const
{
    QList<TIntText> out;
    for (const TSyllabus *syllabus : *this)
        if (isOffered(*syllabus, country, which, topicNum, skipUntranslated))
            out.append(TIntText(syllabus->syllabusNum, syllabus->syllabusName));
    return out;
}

QList<TIntText> TSyllabusList::availableSyllabi(const QString &country, int which, int topicNum,
                                                bool skipUntranslated) const
{
    return offered(&country, which, topicNum, skipUntranslated);
}

QList<TIntText> TSyllabusList::allSyllabusChoices(int which, bool skipUntranslated) const
{
    // No country and no topic are asked for, so pending levels stay unread, but hidden syllabi and
    // the custom_syllabi permission still count.
    return offered(nullptr, which, 0, skipUntranslated);
}

// The own syllabi other than the given one; built-in ones are never a target. Empty when the
// program does not include custom syllabi.
QList<TIntText> TSyllabusList::copyTargets(int syllabusNum) const
{
    QList<TIntText> out;
    if (!TProgramSettings::instance()->currentCloudProgram.custom_syllabi)
        return out;
    for (const TSyllabus *syllabus : *this)
        if (!isBuiltInNumber(syllabus->syllabusNum) && syllabus->syllabusNum != syllabusNum)
            out.append(TIntText(syllabus->syllabusNum, syllabus->syllabusName));
    return out;
}

// Names the first syllabus in list order that has levels for the topic, or returns a null string.
// A topicNum of 0 or less accepts levels of any topic. Pending levels are read along the way, for
// each syllabus up to the match.
QString TSyllabusList::syllabusUsingTopic(int topicNum) const
{
    for (const TSyllabus *syllabus : *this) {
        QList<TSyllabusTopic *> lists;
        syllabus->collectTopicLists(lists, topicNum);
        // A topic can have a list without levels, which does not count as use.
        for (const TSyllabusTopic *list : lists)
            if (!list->isEmpty())
                return syllabus->syllabusName;
    }
    return QString();
}

// Holds an entry for every syllabus, 1 for US rhythm names and 0 otherwise, so a missing key means
// an unknown syllabus.
void TSyllabusList::rhythmNamesBySyllabus(QMap<int, int> &out) const
{
    out.clear();
    for (const TSyllabus *syllabus : *this)
        out.insert(syllabus->syllabusNum, syllabus->drillOptions.rhythmUS() ? 1 : 0);
}

// Replaces the content of out with the numbers, in list order.
void TSyllabusList::translatedSyllabusNumbers(QList<int> &out) const
{
    out.clear();
    for (const TSyllabus *syllabus : *this)
        if (syllabus->translatesTexts())
            out.append(syllabus->syllabusNum);
}
