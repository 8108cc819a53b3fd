/*
 * Exports one course or one test as an XML document, together with the records it depends on. A
 * checking pass goes first and collects the numbers of custom dictionary entries; an output pass
 * then writes those entries, the syllabi, the tests and last the course's own rows. A test is
 * stored as a course, so both kinds take the same path and differ in root name and messages. The
 * passes share the exporter's single query, which is why lists of numbers are read to the end
 * before the next select is prepared. An EXmlError thrown on the way ends the export and comes
 * back as text, while an empty string means success.
 */
#include "exchange/xmlexport.h"

#include "exchange/xmlerror.h"

namespace {

const QString courseRoot = QStringLiteral("KorvelCourse");
const QString testRoot = QStringLiteral("KorvelTest");
// The entry type of a course entry that runs a test.
constexpr int exportTestEntryType = 2;

} // namespace

QString TXmlExport::exportCourse(const QSqlDatabase &database, int courseNum,
                                 const QString &fileName,
                                 QSharedPointer<TTopicManager> topicManager, QWidget *parent)
{
    TXmlExport exporter(database, std::move(topicManager), parent);
    return exporter.exportCourse(courseNum, fileName);
}

QString TXmlExport::exportTest(const QSqlDatabase &database, int testNum, const QString &fileName,
                               QSharedPointer<TTopicManager> topicManager, QWidget *parent)
{
    TXmlExport exporter(database, std::move(topicManager), parent);
    return exporter.exportTest(testNum, fileName);
}

QString TXmlExport::exportCourse(int courseNum, const QString &fileName)
{
    return exportCourseOrTest(courseNum, fileName, courseRoot, tr("Exporting course"),
                              tr("There was an error when exporting your course."));
}

QString TXmlExport::exportTest(int testNum, const QString &fileName)
{
    return exportCourseOrTest(testNum, fileName, testRoot, tr("Exporting test"),
                              tr("There was an error when exporting your test."));
}

QString TXmlExport::exportCourseOrTest(int courseNum, const QString &fileName,
                                       const QString &rootName, const QString &progress,
                                       const QString &heading)
{
    try {
        // The folder exports run this once per record on the same exporter, so each run has to
        // start by clearing the document.
        clearDocument();
        reportProgress(progress);
        // This has to run before OutputContentTables, which writes just the keys collected so far.
        // In the other order the custom chords and scales of this course would be missing from its
        // file.
        CheckCourse(courseNum);
        const QDomElement root = beginDocument(rootName);
        OutputContentTables(root);
        OutputCourse(root, courseNum, true);
        // With an empty file name the document is built and kept in memory, and the result is
        // still the empty string of success.
        if (!fileName.isEmpty())
            SaveEncrypted(fileName);
        return QString();
    } catch (const EXmlError &error) {
        return errorText(heading, error, fileName);
    }
}

// Unites the syllabi behind the course's own drills with those behind the drills of the tests it
// runs. If the course uses syllabi 5 and 9 and its test uses 9 and 12, the union gives 5, 9, 12,
// each once and in ascending order. Tests started from within a test are not followed.
QList<int> TXmlExport::GetCourseSyllabi(int courseNum)
{
    prepareOrThrow(QStringLiteral("select distinct L.SYLLABUS_NUM from G_COURSE_ENTRY_DRILL CED, "
                                  "G_LEVEL L where CED.COURSE_NUM = :COURSE_NUM_1 and "
                                  "L.LEVEL_DEF_NUM = CED.LEVEL_DEF_NUM union select distinct "
                                  "L.SYLLABUS_NUM from G_COURSE_ENTRY CE,  G_COURSE_ENTRY_DRILL "
                                  "TED, G_LEVEL L where CE.COURSE_NUM = :COURSE_NUM_2 and "
                                  "CE.ENTRY_TYPE = %1 and TED.COURSE_NUM = CE.TEST_NUM and "
                                  "L.LEVEL_DEF_NUM = TED.LEVEL_DEF_NUM order by 1")
                       .arg(exportTestEntryType),
                   tr("GetCourseSyllabi: Unable to prepare select"));
    // The two halves of the union have a placeholder each, and both must be bound to the same
    // course.
    m_query.bindInt(QStringLiteral(":COURSE_NUM_1"), courseNum);
    m_query.bindInt(QStringLiteral(":COURSE_NUM_2"), courseNum);
    return GetIntList(0);
}

// The join with G_COURSE drops entries whose test has no row of its own, and distinct returns a
// test once even if several entries run it.
QList<int> TXmlExport::GetCourseTests(int courseNum)
{
    prepareOrThrow(QStringLiteral("select distinct CE.TEST_NUM from G_COURSE_ENTRY CE,  G_COURSE T "
                                  "where CE.COURSE_NUM = :COURSE_NUM and CE.ENTRY_TYPE = %1 and "
                                  "T.COURSE_NUM = CE.TEST_NUM order by 1")
                       .arg(exportTestEntryType),
                   tr("GetCourseTests: Unable to prepare select"));
    m_query.bindInt(QStringLiteral(":COURSE_NUM"), courseNum);
    return GetIntList(0);
}

// Writes nothing; it only adds to the content keys. The syllabi already include those of the
// tests, but drill options belong to each course row, so the tests need their own chord check
// below.
void TXmlExport::CheckCourse(int courseNum)
{
    const QList<int> syllabi = GetCourseSyllabi(courseNum);
    for (const int syllabus : syllabi)
        CheckLevel(syllabus);
    const QString courseTable = QStringLiteral("G_COURSE");
    const QString courseKey = QStringLiteral("COURSE_NUM");
    CheckDrillOptionsChords(courseTable, courseKey, courseNum);
    const QList<int> tests = GetCourseTests(courseNum);
    for (const int test : tests)
        CheckDrillOptionsChords(courseTable, courseKey, test);
}

// Writes what the course refers to before the course itself. The recursive call passes false, so
// it goes one step deep and cannot loop; the tests' syllabi are not lost by this, since
// GetCourseSyllabi has already included them.
void TXmlExport::OutputCourse(QDomNode parent, int courseNum, bool withDependencies)
{
    if (withDependencies) {
        const QList<int> syllabi = GetCourseSyllabi(courseNum);
        for (const int syllabus : syllabi)
            OutputSyllabus(parent, syllabus, false);
        const QList<int> tests = GetCourseTests(courseNum);
        for (const int test : tests)
            OutputCourse(parent, test, false);
    }

    // The drill options belong to the course, which its entries share.
    prepareOrThrow(QStringLiteral("select DLO.* from G_DRILL_OPTIONS DLO, G_COURSE C where "
                                  "C.COURSE_NUM = :course_num and DLO.DRILL_OPTIONS_NUM = "
                                  "C.DRILL_OPTIONS_NUM"),
                   tr("OutputCourse: Unable to prepare select on G_DRILL_OPTIONS"));
    // The join finds no row when the course has no drill options. OutputQuery then returns a null
    // element, for which OutputDrillOptionsDetails does nothing.
    m_query.bindInt(QStringLiteral(":course_num"), courseNum);
    OutputDrillOptionsDetails(OutputQuery(parent, QStringLiteral("G_DRILL_OPTIONS")));

    prepareOrThrow(QStringLiteral("select * from G_COURSE where COURSE_NUM = :course_num"),
                   tr("OutputCourse: Unable to prepare select on G_COURSE"));
    m_query.bindInt(QStringLiteral(":course_num"), courseNum);
    // COURSE_NUM selects the row, and the returned element becomes the parent of the detail rows
    // below. Without it they would have nowhere to go, hence the return on null.
    const QDomElement course = OutputQuery(parent, QStringLiteral("G_COURSE"));
    if (course.isNull())
        return;
    reportProgress(tr("Exporting course %1").arg(course.attribute(QStringLiteral("COURSE_NAME"))));

    // One select per detail table. The SQL must keep the name :course_num, because the loop binds
    // it by that name, and the table name doubles as the element name.
    struct TCourseDetail
    {
        const char *sql;
        const char *table;
        const char *failure;
    };
    static const TCourseDetail details[] = {
        {"select * from G_COURSE_ENTRY where COURSE_NUM = :course_num order by ENTRY_NUM",
         "G_COURSE_ENTRY", QT_TR_NOOP("OutputCourse: Unable to prepare select on G_COURSE_ENTRY")},
        {"select * from G_COURSE_ENTRY_DRILL where COURSE_NUM = :course_num order by ENTRY_NUM",
         "G_COURSE_ENTRY_DRILL",
         QT_TR_NOOP("OutputCourse: Unable to prepare select on G_COURSE_ENTRY_DRILL")},
        {"select * from G_COURSE_TIMESLOT where COURSE_NUM = :course_num order by TIMESLOT_SEQ",
         "G_COURSE_TIMESLOT",
         QT_TR_NOOP("OutputCourse: Unable to prepare select on G_COURSE_TIMESLOT")},
        // The questions a library drill asks, built-in ones only.
        {"select * from G_COURSE_ENTRY_QUESTION where COURSE_NUM = :course_num order by "
         "ENTRY_NUM, QUESTION_SEQ_NUM",
         "G_COURSE_ENTRY_QUESTION",
         QT_TR_NOOP("OutputCourse: Unable to prepare select on G_COURSE_ENTRY_QUESTION")},
    };
    for (const TCourseDetail &detail : details) {
        // QT_TR_NOOP only marks the text for translation; tr() looks it up here, when the message
        // is needed.
        prepareOrThrow(QLatin1String(detail.sql), tr(detail.failure));
        m_query.bindInt(QStringLiteral(":course_num"), courseNum);
        // The rows go inside the course element, not beside it. A custom question number among
        // them makes OutputRow throw, which ends the export before the file is saved.
        OutputQuery(course, QLatin1String(detail.table));
    }
    // OutputDetailRows skips a table that the database lacks, whereas the selects in the list
    // above are prepared without such a test.
    OutputDetailRows(course, QStringLiteral("G_COURSE_COUNTRY"), QStringLiteral("COURSE_NUM"),
                     courseNum);
    // The course's own solfege syllables, as a syllabus carries its own.
    OutputDetailRows(course, QStringLiteral("G_DRILL_SOLFEGE"), QStringLiteral("DRILL_OPTIONS_NUM"),
                     course.attribute(QStringLiteral("DRILL_OPTIONS_NUM")).toInt());
}
