#include "server/demoschoolcontent.h"

#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseexchangeimport.h"
#include "data/db/dbtransaction.h"
#include "server/cloudschool.h"
#include "server/schoolsetup.h"

#include <QFile>

namespace {

const QString demoTimeslotNode = QStringLiteral("G_COURSE_TIMESLOT");
// TIMESLOT_TYPE of a range of dates, START_DATE to END_DATE.
const QString demoDateRangeType = QStringLiteral("1");

} // namespace

// The files are compiled into the service's static library, whose
// resources register only when asked to.
static void registerDemoSchoolResources()
{
    Q_INIT_RESOURCE(demoschool);
}

const QString TDemoSchoolContent::courseFile = QStringLiteral(":/demo/sample-course.xml");
const QString TDemoSchoolContent::testFile = QStringLiteral(":/demo/sample-test.xml");

QStringList TDemoSchoolContent::files()
{
    return {testFile, courseFile};
}

QDomDocument TDemoSchoolContent::document(TTaskResult &result, const QString &fileName,
                                          const QDate &today)
{
    registerDemoSchoolResources();
    QFile file(fileName);
    QDomDocument document;
    QString parseError;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, &parseError)) {
        result.setError(QStringLiteral("Cannot read the demo school's %1. %2")
                            .arg(fileName, parseError),
                        TTaskResult::GeneralError, QString());
        return QDomDocument();
    }
    const QDomNodeList timeslots = document.elementsByTagName(demoTimeslotNode);
    for (int i = 0; i < timeslots.count(); ++i) {
        QDomElement timeslot = timeslots.at(i).toElement();
        timeslot.setAttribute(QStringLiteral("TIMESLOT_TYPE"), demoDateRangeType);
        timeslot.setAttribute(QStringLiteral("START_DATE"), today.toString(Qt::ISODate));
        timeslot.setAttribute(QStringLiteral("END_DATE"),
                              today.addYears(openYears).toString(Qt::ISODate));
    }
    return document;
}

bool TDemoSchoolContent::import(TTaskResult &result, const QString &code, const QDate &today)
{
    TCloudSchool school(code);
    if (!school.open(result))
        return false;
    const QSqlDatabase database = school.database();
    for (const QString &fileName : files()) {
        const QDomDocument content = document(result, fileName, today);
        if (content.isNull())
            return false;
        const int courseNum = TCourseExchangeImport::importDocument(result, database, content);
        if (courseNum <= 0)
            return false;
        TDbTransaction transaction(database);
        if (!TCourse::assignClass(result, courseNum, TSchoolSetup::schoolClassNum, database)
            || !transaction.commit(result))
            return false;
    }
    return true;
}
