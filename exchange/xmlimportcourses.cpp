// A course or test of an exchange file: a built-in one recognised, any
// other written under a new key with its entries, drill rows, library
// drills' built-in questions and timeslots, a copy over one of the same
// name made or, when the teacher says so, put in its place; a copy that
// replaces nothing may be given to the Default Class. A built-in test,
// lesson, library question or time zone that this installation lacks
// refuses the course, naming the entry.
#include "exchange/xmlimportcourses.h"

#include "core/base/numberhelpers.h"
#include "data/courses/course.h"
#include "data/courses/courseentrytype.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlrowwriter.h"

#include <QSet>

namespace {

// COURSE_NUM is the key of the course row and also the column by which its entries, drill rows,
// timeslots and countries name their course, so this one constant serves the key mapping, the
// child rows and the lookup of held drill types.
const QString entryCourseColumn = QStringLiteral("COURSE_NUM");
const QString courseName = QStringLiteral("COURSE_NAME");
const QString courseNode = QStringLiteral("G_COURSE");
// The drill type whose entries move on by the assessment percentages.
constexpr int assessedDrillType = 2;

// PLAYS from the older REPLAYS: one play more than replays; a negative
// count (no limit) stays.
void convertReplays(QDomElement &drill, const QString &plays, const QString &replays)
{
    // A PLAYS value already in the file wins. Otherwise REPLAYS 2 gives PLAYS 3, a missing REPLAYS
    // reads as 0 and gives 1, and -1 stays -1.
    if (!drill.hasAttribute(plays)) {
        const int count = drill.attribute(replays, QStringLiteral("0")).toInt();
        drill.setAttribute(plays, QString::number(count >= 0 ? count + 1 : count));
    }
    // The old attribute goes in both cases, so the element handed to InsertRow carries only the
    // new one.
    drill.removeAttribute(replays);
}

// A built-in row an entry or timeslot names by its number alone: the
// number's table and key column, and what the refusal calls it.
struct BuiltInReference
{
    // The attribute of the entry or timeslot that holds the number. It differs from the key column
    // for TEST_NUM, which is looked up as COURSE_NUM because tests are rows of G_COURSE too.
    const char *column;
    const char *table;
    const char *key;
    // Source text marked for translation, so it has to pass through tr() when a message is built.
    const char *what;
};

// Whether the row exists here; false with the result set when the query
// fails. The table and key come from the constants above.
bool builtInRowExists(TSqlQuery &query, TTaskResult &result, const BuiltInReference &reference,
                      int number, bool &exists)
{
    // Table and column names can't be bound as parameters, so they are put into the statement's
    // text; the number from the file is bound.
    if (!query.prepare(result, QStringLiteral("select 1 from %1 where %2 = :number")
                                   .arg(QLatin1String(reference.table),
                                        QLatin1String(reference.key))))
        return false;
    query.bindInt(QStringLiteral(":number"), number);
    if (!query.exec(result))
        return false;
    // Written only when the query ran, so callers must look at the return value before they trust
    // it.
    exists = query.next();
    // Ends the select, because the callers pass the shared m_query, which the next reference
    // prepares again.
    query.finish();
    return true;
}

} // namespace

// Looks up each built-in number the element carries and throws at the first one without a row.
// InputCourseEntry calls it before the row is inserted and, for entries, after the references are
// mapped, so what is checked is the number that would be stored.
void TXmlImportCourses::RefuseMissingBuiltIn(const QDomElement &element)
{
    static const BuiltInReference references[] = {
        {"TEST_NUM", "G_COURSE", "COURSE_NUM", QT_TRANSLATE_NOOP("TXmlImport", "test")},
        {"LESSON_NUM", "G_LESSON", "LESSON_NUM", QT_TRANSLATE_NOOP("TXmlImport", "lesson")},
        {"QUESTION_NUM", "C_CONTENT_QUESTION", "QUESTION_NUM", QT_TRANSLATE_NOOP("TXmlImport", "library question")},
        {"TIME_ZONE_NUM", "G_TIME_ZONE", "TIME_ZONE_NUM", QT_TRANSLATE_NOOP("TXmlImport", "time zone")},
    };
    // The element must still hang under its course, whose name is wanted for the message.
    // ImportTest has run FixupName by then, so the name shown is the one the course is stored
    // under.
    const QString course = element.parentNode().toElement().attribute(courseName);
    const bool timeslot = element.nodeName() == QLatin1String("G_COURSE_TIMESLOT");
    const QString place = timeslot ? QStringLiteral("TIMESLOT_SEQ") : QStringLiteral("ENTRY_NUM");
    for (const BuiltInReference &reference : references) {
        const QString value = element.attribute(QLatin1String(reference.column));
        const int number = value.toInt();
        // A missing, empty, non-numeric or zero attribute names nothing and is passed over. A
        // number outside the built-in range is not this method's concern, since built-in numbers
        // are the ones that mean the same row in every installation.
        if (value.isEmpty() || number <= 0 || !isBuiltInNumber(number))
            continue;
        bool exists = false;
        // A failed query and a missing row are told apart: this error carries the database result,
        // while the refusal below has none to carry because the query succeeded.
        if (!builtInRowExists(m_query, m_result, reference, number, exists))
            throw EXmlError(tr("Unable to look up built-in %1 %2.")
                                .arg(tr(reference.what))
                                .arg(number),
                            m_result);
        if (!exists)
            throw EXmlError((timeslot ? tr("Timeslot %1 of '%2' names the built-in %3 %4, which "
                                           "this installation does not have.")
                                      : tr("Entry %1 of '%2' names the built-in %3 %4, which "
                                           "this installation does not have."))
                                .arg(element.attribute(place), course, tr(reference.what))
                                .arg(number));
    }
}

// The caller passes the owner's name because the column that holds it depends on the kind of
// element. Run it after the element's DRILL_OPTIONS_NUM is mapped: options that came with the file
// then have their final key, and only a number still in the built-in range is looked up.
void TXmlImportCourses::RefuseMissingBuiltInOptions(const QDomElement &element,
                                                    const QString &owner)
{
    static const BuiltInReference options{"DRILL_OPTIONS_NUM", "G_DRILL_OPTIONS",
                                          "DRILL_OPTIONS_NUM",
                                          QT_TRANSLATE_NOOP("TXmlImport", "drill options")};
    const int number = element.attribute(QLatin1String(options.column)).toInt();
    if (number <= 0 || !isBuiltInNumber(number))
        return;
    bool exists = false;
    if (!builtInRowExists(m_query, m_result, options, number, exists))
        throw EXmlError(tr("Unable to look up built-in %1 %2.").arg(tr(options.what)).arg(number),
                        m_result);
    if (!exists)
        throw EXmlError(tr("'%1' names the built-in drill options %2, which this installation "
                           "does not have.")
                            .arg(owner)
                            .arg(number));
}

// Works in a fixed order: recognise a built-in course, take a new key, settle the name and drill
// options, ask about a locked copy, write the course row and then its children, and only then
// offer to replace the course of the same name or to assign the Default Class. The questions at
// the end need the new course complete, since both act on its stored rows.
int TXmlImportCourses::ImportTest(const QDomNode &node)
{
    QDomElement element = node.toElement();
    const bool isTest = element.attribute(QStringLiteral("COURSE_TYPE"), QStringLiteral("-1")).toInt()
                        == TXmlImport::testCourseType;
    // True when the file's root is the one for this kind of item, so the course is what the file
    // is about and not something another item brought along. It decides whether an existing
    // built-in course is an error or is skipped, and whether the caller gets a key back.
    const bool ownFile =
        m_importer.rootName() == (isTest ? TXmlImport::testRoot : TXmlImport::courseRoot);
    const int fileKey = element.attribute(entryCourseColumn, QStringLiteral("0")).toInt();

    // A course with a built-in number is never written and gets no entry in courseMap. Entries
    // that name it keep its number, and RefuseMissingBuiltIn checks that number when the entry is
    // read.
    if (isBuiltInNumber(fileKey)) {
        const QString storedName =
            m_keys.KeyExists(element, entryCourseColumn, courseName, courseNode);
        // The number is filled in before the name although the text shows the name first. The name
        // goes in last, so a percent sign in it is not taken for a placeholder.
        if (ownFile && !storedName.isEmpty())
            throw EXmlError((isTest ? tr("A test already exists with name '%2' (id %1)")
                                    : tr("A course already exists with name '%2' (id %1)"))
                                .arg(fileKey)
                                .arg(storedName));
        m_importer.ReportProgress(
            tr("Skipping matching course %1").arg(element.attribute(courseName)));
        return TXmlImport::noKey;
    }

    // The key is taken and mapped before any child is read, because entries are translated through
    // courseMap. If the file's course 70001 becomes 80005, a later entry with TEST_NUM 70001 is
    // stored with 80005.
    const int newKey = m_rows.GetID(courseNode);
    m_keys.MapKey(element, entryCourseColumn, m_keys.courseMap, newKey);
    // Only the exact text "1" locks the course. IMPORTED then stores 1 for a locked copy and 0 for
    // any other, and the check on the existing course below reads the same column.
    const bool locked = element.attribute(QStringLiteral("LOCK_WHEN_IMPORTED"), QStringLiteral("0"))
                        == QLatin1String("1");
    element.setAttribute(QStringLiteral("IMPORTED"), locked ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
    // The existing course is searched for, and the name copied, before FixupName works on the
    // attribute. The questions and ReplaceCourse use the name as the file gave it, while the
    // progress text and the stored row use the attribute as FixupName left it.
    int twin = m_keys.FindName(element, entryCourseColumn, courseName);
    const QString name = element.attribute(courseName);
    m_keys.FixupName(element, courseName);
    TXmlImport::ClearZeroAttribute(element, QStringLiteral("APP_NUM"));
    TXmlImport::ClearZeroAttribute(element, QStringLiteral("LESSON_TOPIC_NUM"));
    // The course's drill options came before it under a key of their own;
    // a file's 0 for none is stored as NULL, which the options' key takes.
    TXmlImport::ClearZeroAttribute(element, QStringLiteral("DRILL_OPTIONS_NUM"));
    // The mapped key stays on the course element, where InputCourseEntry later reads it for the
    // G_DRILL_SOLFEGE rows. It therefore has to be in place before the children are walked.
    m_keys.FixupReference(element, QStringLiteral("DRILL_OPTIONS_NUM"), m_keys.drillOptionsMap,
                          true);
    RefuseMissingBuiltInOptions(element, element.attribute(courseName));
    if (twin) {
        const QString sql = QStringLiteral("select IMPORTED from G_COURSE where COURSE_NUM=%1")
                                .arg(twin);
        // A missing row counts as a failure too, since FindName has just returned this key. The
        // flag is read from m_query before anything else uses that query.
        if (!m_query.exec(m_result, sql) || !m_query.next())
            throw EXmlError(tr("Unable to read existing course imported flag %1.").arg(name),
                            m_result);
        // Asked only when a locked course meets a stored one with IMPORTED 0. A locked course over
        // a locked one, or an unlocked course over either, goes straight on to the replace
        // question further down.
        if (locked && !m_query.valueBoolAt(0)) {
            const QString question =
                isTest ? tr("You already have the original version of the test '%1' on your "
                            "system.  The version that you are importing would be locked.  You "
                            "can continue to import this test but you will import a copy, it "
                            "won't overwrite your original.\n\nDo you wish to continue the "
                            "import?")
                       : tr("You already have the original version of the course '%1' on your "
                            "system.  The version that you are importing would be locked.  You "
                            "can continue to import this course but you will import a copy, it "
                            "won't overwrite your original.\n\nDo you wish to continue the "
                            "import?");
            // Declining cancels the import at this point, before the course row or any of its
            // children has been written.
            if (!m_importer.AskQuestion(isTest ? tr("Import locked test?")
                                               : tr("Import locked course?"),
                                        question.arg(name), QMessageBox::No))
                m_importer.ThrowCancelled();
            // Zero means there is no course to replace. The replace question is then skipped, and
            // the stored course and the new copy both stay.
            twin = 0;
        }
    }
    m_importer.ReportProgress((isTest ? tr("Importing test %1") : tr("Importing course %1"))
                       .arg(element.attribute(courseName)));

    // Has to run before the loop below. That loop turns the ENTRY_TYPE of drill entries into
    // DisplayEntry, after which this check would find no drill entries, and it also raises the row
    // count from which the check works out its row numbers.
    refuseDrillEntriesWithoutDrill(node);
    // The course's rows are written in the import's transaction.
    m_rows.InsertRow(element, false);
    // Children are written in file order after the course row they refer to. A child that is not
    // an element, such as an XML comment, becomes a null element with an empty name, which
    // InputCourseEntry refuses as unexpected.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomElement entry = child.toElement();
        InputCourseEntry(entry, newKey);
    }

    // The name appears twice in the text, and a single arg() call fills both places because they
    // share the number 1.
    const QString replaceText =
        isTest ? tr("The test you are importing, '%1' is already present in your system.  If you "
                    "choose to replace it then we will transfer any existing results that are "
                    "linked to the new version of the test, where possible.  Any results that we "
                    "can't match will be LOST.\n\nThis process may take some time, depending on "
                    "the volume of results.\n\nDo you wish to replace your current '%1' test?")
               : tr("The course you are importing, '%1' is already present in your system.  If "
                    "you choose to replace it then we will transfer any existing results that "
                    "are linked to the new version of the course, where possible.  Any results "
                    "that we can't match will be LOST.\n\nThis process may take some time, "
                    "depending on the volume of results.\n\nDo you wish to replace your current "
                    "'%1' course?");
    // With no course of the same name the question is not asked at all. When the teacher declines,
    // the new course stays beside the old one and the Default Class is offered as for any new
    // course.
    if (twin
        && m_importer.AskQuestion(isTest ? tr("Replace existing test?")
                                         : tr("Replace existing course?"),
                                  replaceText.arg(name), QMessageBox::No)) {
        m_importer.ReportProgress(
            (isTest ? tr("Replacing test %1") : tr("Replacing course %1")).arg(name));
        ReplaceCourse(twin, newKey, name);
    } else {
        const QString assignText =
            isTest ? tr("Would you like to assign the imported test to the Default Class - "
                        "highly recommended!\n\n(if the test is not assigned to any classes, "
                        "then you won't be able to use it)")
                   : tr("Would you like to assign the imported course to the Default Class - "
                        "highly recommended!\n\n(if the course is not assigned to any classes, "
                        "then you won't be able to use it)");
        // The assignment uses the query's own connection, so it belongs to the same transaction as
        // the course rows. Answering no leaves the course unassigned and the import goes on; a
        // failed assignment throws.
        if (m_importer.AskQuestion(tr("Assign Default Class"), assignText, QMessageBox::Yes)
            && !TCourse::assignDefaultClass(m_result, newKey, m_query.database()))
            throw EXmlError(tr("Add Default Class to imported course '%1'").arg(name), m_result);
    }
    // A course that came along in another item's file is stored as well, but the caller gets
    // noKey, because the file is not named for it.
    return ownFile ? newKey : TXmlImport::noKey;
}

// Prepares one child of the course by its node name, then inserts it at the shared InsertRow
// below. The branches replace the file's keys with this database's keys and refuse what can't be
// carried over, so a new kind of child needs a branch of its own or it ends in the error.
void TXmlImportCourses::InputCourseEntry(QDomElement &element, int courseNum)
{
    const QString name = element.nodeName();
    if (name == QLatin1String("G_COURSE_ENTRY")) {
        element.setAttribute(entryCourseColumn, QString::number(courseNum));
        for (const QString &column : {QStringLiteral("LESSON_NUM"), QStringLiteral("TEST_NUM")}) {
            // No course stays empty; a built-in one keeps its number.
            TXmlImport::ClearZeroAttribute(element, column);
            m_keys.FixupReference(element, column, m_keys.courseMap, true);
        }
        // Follows the loop above on purpose: a file's 0 has been cleared by then, so a lesson or
        // test entry with 0 is refused just like one without the attribute.
        refuseEntryOfNothing(element);
        RefuseMissingBuiltIn(element);
        // Last of the entry's steps, because it changes ENTRY_TYPE, which refuseEntryOfNothing has
        // to read first, and needs the new course key that was set at the top of this branch.
        holdDrillType(element);
    } else if (name == QLatin1String("G_COURSE_ENTRY_DRILL")) {
        element.setAttribute(entryCourseColumn, QString::number(courseNum));
        // A library drill has no level, which its row leaves empty.
        const QString level = QStringLiteral("LEVEL_DEF_NUM");
        TXmlImport::ClearZeroAttribute(element, level);
        if (!element.attribute(level).isEmpty())
            m_keys.FixupReference(element, level, m_keys.levelMap, true);
        // Both attributes are dropped before InsertRow, so whatever the file says in them has no
        // effect on the drill row.
        element.removeAttribute(QStringLiteral("FIXED_LEVEL_DEF_NUM"));
        element.removeAttribute(QStringLiteral("DRILL_OPTIONS_NUM"));
        convertReplays(element, QStringLiteral("PLAYS"), QStringLiteral("REPLAYS"));
        convertReplays(element, QStringLiteral("PLAYS_2"), QStringLiteral("REPLAYS_2"));
        const QString assessed = QStringLiteral("USE_ASSESSMENT_PERCENTAGES");
        // The file's own value wins. Without one it is derived from DRILL_TYPE: 2 becomes 1, 0 and
        // 1 are taken as they are, and a missing type counts as 0. DRILL_TYPE can be removed only
        // after this.
        if (!element.hasAttribute(assessed)) {
            const int drillType =
                element.attribute(QStringLiteral("DRILL_TYPE"), QStringLiteral("0")).toInt();
            element.setAttribute(assessed,
                                 QString::number(drillType == assessedDrillType ? 1 : drillType));
        }
        element.removeAttribute(QStringLiteral("DRILL_TYPE"));
    } else if (name == QLatin1String("G_COURSE_TIMESLOT")
               || name == QLatin1String("G_COURSE_COUNTRY")) {
        element.setAttribute(entryCourseColumn, QString::number(courseNum));
        // A timeslot's TIME_ZONE_NUM is stored as the file gives it, with no mapping, so a
        // built-in zone has to exist here under the same number.
        RefuseMissingBuiltIn(element);
    } else if (name == QLatin1String("G_DRILL_SOLFEGE")) {
        // The course's own syllables, on its drill options as imported;
        // built-in drill options are not the course's to change.
        const QString options = QStringLiteral("DRILL_OPTIONS_NUM");
        // Read from the parent and not from the child, because ImportTest has replaced the
        // course's number with the key used in this database.
        const QString courseOptions = element.parentNode().toElement().attribute(options);
        if (courseOptions.isEmpty() || isBuiltInNumber(courseOptions.toInt()))
            throw EXmlError(tr("Unexpected course sub-node '%1'").arg(name));
        element.setAttribute(options, courseOptions);
    } else if (name == QLatin1String("G_COURSE_ENTRY_QUESTION")) {
        // A library drill's question travels by its number alone, which
        // names the same question only when it is built-in.
        if (!isBuiltInNumber(element.attribute(QStringLiteral("QUESTION_NUM")).toInt()))
            throw EXmlError(tr("The item that you are importing contains custom library "
                               "content or questions, which are not currently supported."));
        element.setAttribute(entryCourseColumn, QString::number(courseNum));
        RefuseMissingBuiltIn(element);
    } else {
        throw EXmlError(tr("Unexpected course sub-node '%1'").arg(name));
    }
    m_rows.InsertRow(element, false);
    // The entry takes its real type only now that its drill row exists. This relies on the entry
    // standing before its drill in the file, since the type is held when the entry is read.
    if (name == QLatin1String("G_COURSE_ENTRY_DRILL"))
        writeHeldDrillType(element);
    // No child of a course has a level below it that this code would write, so sub-nodes stop the
    // import instead of being dropped silently.
    if (element.hasChildNodes())
        throw EXmlError(tr("InputCourseEntry: Node '%1' has unexpected sub-nodes").arg(name));
}

// First half of a two-step write. An entry 3 of new course 80005 with a drill type is remembered
// under (80005, 3) and inserted as a display entry; writeHeldDrillType puts the type back once the
// drill row is stored. A type that is missing or not a number is left as it is.
void TXmlImportCourses::holdDrillType(QDomElement &entry)
{
    const QString typeColumn = QStringLiteral("ENTRY_TYPE");
    bool isNumber = false;
    const int type = entry.attribute(typeColumn).toInt(&isNumber);
    if (!isNumber || !isDrillEntryType(type))
        return;
    // The new course key is part of the hash key because the hash outlives a single course, and
    // entry numbers repeat from one course to the next.
    m_heldDrillTypes.insert({entry.attribute(entryCourseColumn).toInt(),
                             entry.attribute(QStringLiteral("ENTRY_NUM")).toInt()},
                            type);
    entry.setAttribute(typeColumn, QString::number(DisplayEntry));
}

// Finds the entry by the same pair that holdDrillType stored, so COURSE_NUM on the drill must
// already be the new key. Nothing is held for an entry whose type is not a drill type, and its row
// then stays as inserted.
void TXmlImportCourses::writeHeldDrillType(const QDomElement &drill)
{
    const QPair<int, int> key{drill.attribute(entryCourseColumn).toInt(),
                              drill.attribute(QStringLiteral("ENTRY_NUM")).toInt()};
    const auto held = m_heldDrillTypes.constFind(key);
    if (held == m_heldDrillTypes.constEnd())
        return;
    // A query of its own leaves m_query alone, while the shared connection keeps the update in the
    // import's transaction.
    TSqlQuery query(m_query.database());
    if (!query.prepare(m_result, QStringLiteral("update G_COURSE_ENTRY set ENTRY_TYPE = :type "
                                                "where COURSE_NUM = :course and ENTRY_NUM = "
                                                ":entry")))
        throw EXmlError(tr("Unable to prepare the type of entry %1").arg(key.second), m_result);
    query.bindInt(QStringLiteral("type"), held.value());
    query.bindInt(QStringLiteral("course"), key.first);
    query.bindInt(QStringLiteral("entry"), key.second);
    // Erasing makes the iterator invalid, so the type is bound first. A second drill row for the
    // same entry then finds nothing held and makes no further update.
    m_heldDrillTypes.erase(held);
    if (!query.exec(m_result))
        throw EXmlError(tr("Unable to store the type of entry %1").arg(key.second), m_result);
}

// A lesson entry shows a lesson and a test entry runs a test; one naming
// none would run nothing.
void TXmlImportCourses::refuseEntryOfNothing(const QDomElement &element) const
{
    // Entries of other types may leave both columns empty. Level and library drill entries are
    // checked in refuseDrillEntriesWithoutDrill instead.
    const int type = element.attribute(QStringLiteral("ENTRY_TYPE")).toInt();
    if (type != LessonEntry && type != TestEntry)
        return;
    const QString column = type == LessonEntry ? QStringLiteral("LESSON_NUM")
                                               : QStringLiteral("TEST_NUM");
    if (!element.attribute(column).isEmpty())
        return;
    const QString table = element.nodeName();
    throw EXmlError(m_rows.nextRowValueError(element, table, column, QString(),
                                             type == LessonEntry
                                                 ? tr("the number of the lesson the entry shows")
                                                 : tr("the number of the test the entry runs")));
}

// A level or library drill entry runs what its drill row says; one
// without that row would run nothing.
void TXmlImportCourses::refuseDrillEntriesWithoutDrill(const QDomNode &course) const
{
    const QString entryTable = QStringLiteral("G_COURSE_ENTRY");
    const QString drillTable = QStringLiteral("G_COURSE_ENTRY_DRILL");
    const QString entryColumn = QStringLiteral("ENTRY_NUM");
    // The entry numbers that have a drill are collected in a pass of their own, so the check does
    // not depend on where the drill elements stand. They are compared as text, so "3" and "03"
    // would count as different entries.
    QSet<QString> drilled;
    for (QDomElement child = course.firstChildElement(drillTable); !child.isNull();
         child = child.nextSiblingElement(drillTable))
        drilled.insert(child.attribute(entryColumn));
    // Entry rows of courses imported earlier are already counted here. With 12 written, the first
    // entry of this course is reported as row 13, the place it takes when it is inserted.
    int row = m_rows.rowsWritten(entryTable);
    for (QDomElement entry = course.firstChildElement(entryTable); !entry.isNull();
         entry = entry.nextSiblingElement(entryTable)) {
        ++row;
        // Without a type the column's default, a display entry.
        const int type =
            entry.attribute(QStringLiteral("ENTRY_TYPE"), QString::number(DisplayEntry)).toInt();
        if ((type == LevelDrillEntry || type == LibraryDrillEntry)
            && !drilled.contains(entry.attribute(entryColumn)))
            throw EXmlError(tr("%1 is a drill entry without its drill: a '%2' element of entry "
                               "%3 was expected.")
                                .arg(TXmlRowWriter::rowPlace(entry, entryTable, row), drillTable,
                                     entry.attribute(entryColumn)));
    }
}

// Both courses must be stored when this runs, as the procedure receives their keys. The name
// passed is the one from the file, taken before FixupName, which is also the name the old course
// was found by.
void TXmlImportCourses::ReplaceCourse(int oldKey, int newKey, const QString &name)
{
    // Part of the import's transaction, like every other write.
    TSqlQuery query(m_query.database());
    if (!query.prepare(m_result,
                       QStringLiteral("execute procedure PROC_REPLACE_COURSE(:oldID,:newID,:name)")))
        throw EXmlError(tr("ReplaceCourse: Unable to prepare replace course"), m_result);
    query.bindInt(QStringLiteral("oldID"), oldKey);
    query.bindInt(QStringLiteral("newID"), newKey);
    query.bindString(QStringLiteral("name"), name);
    if (!query.exec(m_result))
        throw EXmlError(tr("ReplaceCourse: Unable to execute replace course"), m_result);
}
