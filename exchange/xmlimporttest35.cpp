// A test of release 3.5 (G_TEST with its entries and classes) imported as
// a test of today: a G_COURSE row of the test kind, one course entry per
// test entry (a level drill with its drill row, or a display entry when it
// has no level) and one class link per test class. Always a new test; an
// entry naming a level this installation lacks refuses it.
#include "exchange/xmlimportcourses.h"

#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlrowwriter.h"

namespace {

const QString test35CourseColumn = QStringLiteral("COURSE_NUM");
const QString entryKey = QStringLiteral("ENTRY_NUM");
const QString test35LevelColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString levelDrillEntry = QStringLiteral("0");
const QString displayEntry = QStringLiteral("3");

} // namespace

// Builds the new course row in memory, stores it, then hands each child of the test to
// InputTestEntry35 with the new key. The order matters: the entry and class rows carry that key in
// COURSE_NUM, so the course row has to be stored before them.
int TXmlImportCourses::ImportTest35(const QDomNode &node)
{
    QDomElement test = node.toElement();
    const int newKey = m_rows.GetID(QStringLiteral("G_COURSE"));
    // The element is created in the test's document but never attached to its tree, so the loop
    // over the test's children does not meet it. A created element also has no source line, so a
    // refused course row is reported by row number alone.
    QDomElement course = test.ownerDocument().createElement(QStringLiteral("G_COURSE"));
    const QString testName = test.attribute(QStringLiteral("TEST_NAME"));
    course.setAttribute(test35CourseColumn, QString::number(newKey));
    course.setAttribute(QStringLiteral("COURSE_NAME"), testName);
    course.setAttribute(QStringLiteral("COURSE_DESC"), testName);
    course.setAttribute(QStringLiteral("COURSE_TYPE"), QStringLiteral("1"));
    // These five columns have the same name in both layouts. An attribute the test lacks reads as
    // an empty string and is still set, so the course row names all five.
    for (const char *column : {"APP_NUM", "CAN_DELETE", "RESUME", "RETAKE", "TIME_LIMIT"})
        course.setAttribute(QLatin1String(column), test.attribute(QLatin1String(column)));
    course.setAttribute(QStringLiteral("TEST_TELLANSWER"), test.attribute(QStringLiteral("TELLANSWER")));
    course.setAttribute(QStringLiteral("TEST_TEMPO_CHANGE"),
                        test.attribute(QStringLiteral("TEMPO_CHANGE")));
    m_keys.FixupName(course, QStringLiteral("COURSE_NAME"));
    // The name is read back from the course after FixupName, not from the test, so the message
    // shows the name the row is stored under.
    m_importer.ReportProgress(
        tr("Importing 3.5 test %1").arg(course.attribute(QStringLiteral("COURSE_NAME"))));
    m_rows.InsertRow(course, false);
    // TransferTestResults35 later reads this map to find the course that stands for an old test.
    m_keys.MapKey(test, QStringLiteral("TEST_NUM"), m_keys.test35Map, newKey);
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // A child that is not an element, such as a comment, becomes a null element with an empty
        // name, and InputTestEntry35 refuses it as an unexpected sub-node.
        QDomElement entry = child.toElement();
        InputTestEntry35(entry, newKey);
    }
    return newKey;
}

void TXmlImportCourses::InputTestEntry35(QDomElement &element, int courseNum)
{
    const QString name = element.nodeName();
    if (element.hasChildNodes())
        throw EXmlError(tr("InputTestEntry35: Node '%1' has unexpected sub-nodes").arg(name));
    if (name == QLatin1String("G_TESTCLASS")) {
        m_keys.FixupReference(element, QStringLiteral("CLASS_NUM"), m_keys.classMap, true);
        QDomElement link = element.ownerDocument().createElement(QStringLiteral("G_COURSE_CLASS"));
        link.setAttribute(test35CourseColumn, QString::number(courseNum));
        // Read only after FixupReference has worked on the element, so the link gets the class
        // number as that call left it.
        link.setAttribute(QStringLiteral("CLASS_NUM"), element.attribute(QStringLiteral("CLASS_NUM")));
        m_rows.InsertRow(link, false);
        return;
    }
    if (name != QLatin1String("G_TESTENTRIES"))
        throw EXmlError(tr("Unexpected 3.5 test sub-node '%1'").arg(name));

    // Stays 0 unless FixupReference sets it. Anything below 1 means an entry without a level,
    // which becomes a display entry further down.
    int level = 0;
    m_keys.FixupReference(element, test35LevelColumn, m_keys.levelMap, false, &level);
    // The join needs both rows, so a level whose topic is absent counts as not found, just like an
    // absent level. The select also runs for an entry without a level.
    if (!m_query.prepare(m_result,
                         QStringLiteral("select L.level_name, T.topic_name from G_LEVEL L,  "
                                        "G_TOPICS T where L.LEVEL_DEF_NUM = :DEFNUM and "
                                        "T.TOPIC_NUM = L.TOPIC_NUM")))
        throw EXmlError(tr("InputTestEntry35: Unable to prepare select"), m_result);
    m_query.bindInt(QStringLiteral("DEFNUM"), level);
    if (!m_query.exec(m_result))
        throw EXmlError(tr("InputTestEntry35: Unable to execute select"), m_result);
    const QString entryNum = element.attribute(entryKey);
    const QString questions = element.attribute(QStringLiteral("QUESTIONS"));
    const bool levelFound = m_query.next();
    // A drill on a level this installation lacks could never be run: the
    // test is refused, as a course naming a missing built-in row is.
    if (level >= 1 && !levelFound)
        throw EXmlError(tr("Entry %1 of '%2' names the level %3, which this installation "
                           "does not have.")
                            .arg(entryNum, element.parentNode().toElement().attribute(
                                               QStringLiteral("TEST_NAME")))
                            .arg(level));
    // With topic 'Intervals', level 'Step 2' and 20 questions the title is 'Intervals: Step 2,
    // 20'. The three texts are filled in by one call, so a percent sign within a name is not taken
    // for a placeholder.
    const QString title = levelFound
                              ? QStringLiteral("%1: %2, %3").arg(m_query.valueStringAt(1),
                                                                 m_query.valueStringAt(0), questions)
                              : tr("Entry %1").arg(entryNum);

    QDomElement entry = element.ownerDocument().createElement(QStringLiteral("G_COURSE_ENTRY"));
    entry.setAttribute(test35CourseColumn, QString::number(courseNum));
    entry.setAttribute(entryKey, entryNum);
    entry.setAttribute(QStringLiteral("ENTRY_TITLE"), title);
    if (level < 1) {
        entry.setAttribute(QStringLiteral("ENTRY_TYPE"), displayEntry);
        entry.setAttribute(QStringLiteral("DISPLAY_DESC"), title);
    } else {
        entry.setAttribute(QStringLiteral("ENTRY_TYPE"), levelDrillEntry);
        // Called before the entry is stored; its counterpart writeHeldDrillType runs once the
        // drill row is in.
        holdDrillType(entry);
    }
    m_rows.InsertRow(entry, false);
    if (level < 1)
        return;
    // The drill row repeats the COURSE_NUM and ENTRY_NUM of the entry just stored, which ties the
    // two together. Its level is the number the select above found in G_LEVEL.
    QDomElement drill =
        element.ownerDocument().createElement(QStringLiteral("G_COURSE_ENTRY_DRILL"));
    drill.setAttribute(test35CourseColumn, QString::number(courseNum));
    drill.setAttribute(entryKey, entryNum);
    drill.setAttribute(test35LevelColumn, QString::number(level));
    drill.setAttribute(QStringLiteral("QUESTIONS"), questions);
    // The drill row keeps the 3.5 replay counts as they are in its pair of
    // play counts.
    drill.setAttribute(QStringLiteral("PLAYS"), element.attribute(QStringLiteral("REPLAYS")));
    drill.setAttribute(QStringLiteral("PLAYS_2"), element.attribute(QStringLiteral("REPLAYS2")));
    m_rows.InsertRow(drill, false);
    writeHeldDrillType(drill);
}
