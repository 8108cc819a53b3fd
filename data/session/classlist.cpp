/*
 * Fills a list of classes from the database and answers lookups on it. A read runs the selects
 * built by readStatements: the class rows come first and then, with details, the levels, syllabi
 * and topics are attached to the class that rowClass finds for their row. Once the syllabi are in,
 * repairDefaultSyllabi corrects default syllabi and saves the classes it changed, so a read can
 * also write. The index lookups search from the start of the list and return -1 when nothing
 * matches.
 */
#include "data/session/classlist.h"

#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

void readClassRow(const TSqlQuery &query, TClass &schoolClass)
{
    const QSqlRecord row = query.record();
    auto column = [&row](const char *name) { return row.indexOf(QLatin1String(name)); };
    schoolClass.CLASS_NUM = query.valueIntAt(column("CLASS_NUM"));
    schoolClass.EXTERNAL_ID = query.valueStringAt(column("EXTERNAL_ID"));
    schoolClass.CLASS_NAME = query.valueStringAt(column("CLASS_NAME"));
    // Keeps the name as the table holds it, because retranslateName runs after this and CLASS_NAME
    // may then show a translated name.
    schoolClass.storedName = schoolClass.CLASS_NAME;
    schoolClass.USER_NUM = query.valueIntAt(column("USER_NUM"));
    schoolClass.RETRYWRONG = query.valueBoolAt(column("RETRYWRONG"));
    schoolClass.PERC_UP = query.valueIntAt(column("PERC_UP"));
    schoolClass.PERC_DOWN = query.valueIntAt(column("PERC_DOWN"));
    schoolClass.MIN_ATTEMPTED = query.valueIntAt(column("MIN_ATTEMPTED"));
    schoolClass.USE_PROFESSOR = query.valueBoolAt(column("USE_PROFESSOR"));
    schoolClass.USE_GENERAL = query.valueBoolAt(column("USE_GENERAL"));
    schoolClass.IGNORE_PROFESSOR = query.valueBoolAt(column("IGNORE_PROFESSOR"));
    schoolClass.SYLLABUS_NUM = query.valueIntAt(column("SYLLABUS_NUM"));
    schoolClass.SYLLABUS_CHANGE = query.valueBoolAt(column("SYLLABUS_CHANGE"));
    schoolClass.USE_KEYBOARD = query.valueBoolAt(column("USE_KEYBOARD"));
    schoolClass.USE_MIDI_KEYBOARD = query.valueBoolAt(column("USE_MIDI_KEYBOARD"));
    schoolClass.USE_GUITAR = query.valueBoolAt(column("USE_GUITAR"));
    schoolClass.USE_SOLFEGE = query.valueBoolAt(column("USE_SOLFEGE"));
    schoolClass.USE_METRO = query.valueBoolAt(column("USE_METRO"));
    schoolClass.USER_CHG_METRO = query.valueBoolAt(column("USER_CHG_METRO"));
    schoolClass.CAN_DELETE = query.valueBoolAt(column("CAN_DELETE"));
    schoolClass.HIDDEN = query.valueBoolAt(column("HIDDEN"));
}

} // namespace

QStringList TClassList::readStatements(const QList<int> &classNumbers, bool loadDetails)
{
    // The same condition serves all four tables, as each has a CLASS_NUM column. Numbers 3 and 7
    // limit every select to those two classes; an empty list gives no condition and so selects
    // every class.
    const QString filter =
        classNumbers.isEmpty()
            ? QString()
            : QStringLiteral("where class_num in (%1)")
                  .arg(intVectorToString(classNumbers.toVector()));
    QStringList statements{QStringLiteral("select * from G_CLASS ") + filter
                           + QStringLiteral(" order by upper(CLASS_NAME)")};
    // Only the ClassRows entry exists now, so the entries for the detail tables must not be asked
    // for; read returns before it would do so.
    if (!loadDetails)
        return statements;
    // The order of these selects must match the Statement enum, which is used to index them.
    // Sorting by CLASS_NUM keeps the rows of one class together, which lets rowClass reuse the
    // class of the row before.
    statements << QStringLiteral("select * from G_CLASSLEVELS ") + filter
                      + QStringLiteral(" order by CLASS_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM")
               << QStringLiteral("select * from G_CLASS_SYLLABUS ") + filter
                      + QStringLiteral(" order by CLASS_NUM, SYLLABUS_NUM")
               << QStringLiteral("select * from G_CLASSTOPIC ") + filter
                      + QStringLiteral(" order by CLASS_NUM, TOPIC_NUM");
    return statements;
}

bool TClassList::read(TTaskResult &result, const QSqlDatabase &database, bool loadDetails,
                      const QList<int> &classNumbers, TClass *into)
{
    // The list is emptied even when the row goes to into, and it stays empty when the first select
    // fails.
    clear();
    const QStringList statements = readStatements(classNumbers, loadDetails);
    TSqlQuery query(database);
    if (!query.exec(result, statements.at(ClassRows)))
        return false;
    while (query.next()) {
        if (into) {
            // readDetails only appends, so details left from an earlier read would otherwise be
            // doubled. If no row is selected, the loop does not run and into keeps its old
            // details.
            into->levels.clear();
            into->syllabi.clear();
            into->topics.clear();
            readClassRow(query, *into);
        } else {
            auto *schoolClass = new TClass;
            readClassRow(query, *schoolClass);
            append(schoolClass);
        }
    }
    // This translates and sorts the classes in the list; into is not one of them and needs its own
    // call.
    retranslate();
    if (into)
        into->retranslateName();
    if (!loadDetails)
        return true;
    if (!readDetails(result, query, statements, into))
        return false;
    sortByName();
    return true;
}

bool TClassList::readCopyOf(TTaskResult &result, const QSqlDatabase &database,
                           const TClass &source)
{
    // No select is sent here. The database is used only if the copy's default syllabus needs a
    // repair, and the result is then that of the save and commit.
    clear();
    auto *copy = new TClass;
    append(copy);
    copy->copyFrom(source);
    retranslate();
    return repairDefaultSyllabi(result, database, items());
}

bool TClassList::readDetails(TTaskResult &result, TSqlQuery &query,
                             const QStringList &statements, TClass *into)
{
    if (!query.exec(result, statements.at(LevelRows)))
        return false;
    // Starting from into lets rowClass match it by number, as a search of the list would not find
    // it. A row of another class would lose it for the rows that follow, so with into the selected
    // numbers must mean that class alone.
    TClass *schoolClass = into;
    while (query.next()) {
        schoolClass = rowClass(schoolClass, query.valueInt(QStringLiteral("CLASS_NUM")));
        // A row whose class was not read is skipped.
        if (schoolClass)
            schoolClass->levels.append(new TClassLevel(
                schoolClass->CLASS_NUM, query.valueInt(QStringLiteral("TOPIC_NUM")),
                query.valueInt(QStringLiteral("SYLLABUS_NUM")),
                query.valueInt(QStringLiteral("LEVEL_DEF_NUM"))));
    }

    if (!query.exec(result, statements.at(SyllabusRows)))
        return false;
    // The syllabi must be complete before the repair below, which would otherwise take a default
    // syllabus for missing and write the class back needlessly. The rows arrive in ascending order
    // of SYLLABUS_NUM, an order the repair keeps.
    schoolClass = into;
    while (query.next()) {
        schoolClass = rowClass(schoolClass, query.valueInt(QStringLiteral("CLASS_NUM")));
        if (schoolClass)
            schoolClass->syllabi.append(query.valueInt(QStringLiteral("SYLLABUS_NUM")));
    }
    // A class read into a record of the caller's is not in the list.
    if (!repairDefaultSyllabi(result, query.database(), into ? QList<TClass *>{into} : items()))
        return false;

    if (!query.exec(result, statements.at(TopicRows)))
        return false;
    schoolClass = into;
    while (query.next()) {
        schoolClass = rowClass(schoolClass, query.valueInt(QStringLiteral("CLASS_NUM")));
        if (!schoolClass)
            continue;
        auto *topic = new TClassTopic(schoolClass->CLASS_NUM,
                                      query.valueInt(QStringLiteral("TOPIC_NUM")));
        topic->PERC_UP = query.valueInt(QStringLiteral("PERC_UP"));
        topic->PERC_DOWN = query.valueInt(QStringLiteral("PERC_DOWN"));
        topic->MIN_ATTEMPTED = query.valueInt(QStringLiteral("MIN_ATTEMPTED"));
        topic->TOPIC_ACTIVE = query.valueBool(QStringLiteral("TOPIC_ACTIVE"));
        topic->TIME_ALLOWED = query.valueInt(QStringLiteral("TIME_ALLOWED"));
        topic->NUMRETRIES = query.valueInt(QStringLiteral("NUMRETRIES"));
        schoolClass->topics.append(topic);
    }
    return true;
}

// A class keeps its default syllabus among its syllabi; one without a
// default takes the built-in syllabus. Only a repaired class is written: a
// class marked modified by an edit not yet saved is not the read's to store.
bool TClassList::repairDefaultSyllabi(TTaskResult &result, const QSqlDatabase &database,
                                      const QList<TClass *> &classes)
{
    QList<TClass *> repaired;
    for (TClass *schoolClass : classes) {
        bool repair = false;
        if (schoolClass->SYLLABUS_NUM < 1) {
            schoolClass->SYLLABUS_NUM = TClass::defaultSyllabusNum;
            repair = true;
        }
        // Tested after the default is set, so that a default just filled in is added as well. A
        // class with default 4 and syllabi 2 and 7 ends with 2, 4 and 7; one with default 0 first
        // takes defaultSyllabusNum and then gets that number added if it is absent.
        if (!schoolClass->syllabi.contains(schoolClass->SYLLABUS_NUM)) {
            schoolClass->syllabi.append(schoolClass->SYLLABUS_NUM);
            std::sort(schoolClass->syllabi.begin(), schoolClass->syllabi.end());
            repair = true;
        }
        if (repair) {
            schoolClass->modified = true;
            repaired.append(schoolClass);
        }
    }
    // A read that finds nothing to repair opens no transaction and writes nothing.
    if (repaired.isEmpty())
        return true;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    for (TClass *schoolClass : repaired) {
        // The repaired classes share one transaction, and a failed save returns before the commit.
        // The classes in memory keep their repaired values and their modified mark from above even
        // then.
        if (!schoolClass->save(result, query))
            return false;
    }
    return transaction.commit(result);
}

TClass *TClassList::rowClass(TClass *previous, int classNum) const
{
    // Detail rows come grouped by class, so the list is searched only when the number changes or
    // the previous row had no class.
    if (previous && previous->CLASS_NUM == classNum)
        return previous;
    return findClass(classNum);
}

void TClassList::retranslate()
{
    // Names must be translated before the sort, which compares CLASS_NAME as shown. Sorting can
    // move classes, so an index taken before this call may point to another class afterwards.
    for (TClass *schoolClass : *this)
        schoolClass->retranslateName();
    sortByName();
}

void TClassList::sortByName()
{
    // The select orders by the stored names, so its order may not fit once a name is translated;
    // this sort goes by the shown names and ignores case.
    sort([](const TClass *a, const TClass *b) {
        return a->CLASS_NAME.compare(b->CLASS_NAME, Qt::CaseInsensitive) < 0;
    });
}

TClass *TClassList::findClass(int classNum) const
{
    return value(indexOfClass(classNum));
}

int TClassList::indexOfClass(int classNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->CLASS_NUM == classNum)
            return i;
    }
    return -1;
}

int TClassList::indexOfName(const QString &name) const
{
    // Classes marked deleted match here too, unlike in duplicateNameIndex.
    for (int i = 0; i < count(); ++i) {
        if (at(i)->CLASS_NAME.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TClassList::duplicateNameIndex(int classNum, const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const TClass *schoolClass = at(i);
        // Leaving out the class's own number lets it keep its name or change only the case of it,
        // and a deleted class does not block the reuse of its name.
        if (schoolClass->CLASS_NUM != classNum && !schoolClass->deleted
            && schoolClass->CLASS_NAME.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TIntTextList TClassList::classChoices(bool includeHidden) const
{
    TIntTextList choices(count());
    for (const TClass *schoolClass : *this) {
        if (includeHidden || !schoolClass->HIDDEN)
            choices << TIntText(schoolClass->CLASS_NUM, schoolClass->CLASS_NAME);
    }
    return choices;
}

QSet<int> TClassList::syllabusNumbersOf(const QList<int> &classNumbers) const
{
    QSet<int> numbers;
    for (int classNum : classNumbers) {
        // Numbers without a class in the list add nothing, and a syllabus shared by several
        // classes is counted once. Classes read without details have no syllabi to give.
        if (const TClass *schoolClass = findClass(classNum)) {
            for (int syllabusNum : schoolClass->syllabi)
                numbers.insert(syllabusNum);
        }
    }
    return numbers;
}
