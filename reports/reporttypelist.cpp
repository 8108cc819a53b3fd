/*
 * Loads the catalogue of report types into one shared list and translates its texts. The query
 * gives one row per stored definition, and load folds neighbouring rows with the same number into
 * one type. Each type keeps its source texts beside the shown ones, so retranslate can run again
 * at any time without a new query.
 */
#include "reports/reporttypelist.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

namespace {

// Values are read by position, so this order must match the SELECT list below.
enum ReportTypeColumn : int {
    colTypeNum,
    colTitle,
    colDescription,
    colGroup,
    colSelectClasses,
    colSelectUsers,
    colSelectTests,
    colSelectSyllabus,
    colSelectTopics,
    colSelectDates,
    colSelectCourses,
    colSelectPercentage,
    colIndex,
    colLanguage,
    colXml
};

// The language condition means a type without an en_US definition yields no row. Sorting by type
// number before index keeps a type's rows together, which load relies on.
const char *const reportTypesSql =
    "SELECT   rt.report_type_num, rt.report_title, rt.report_desc, rt.report_group, "
    "rt.select_classes,  rt.select_users, rt.select_tests, rt.select_syllabus, "
    "rt.select_topics, rt.select_dates,  rt.select_courses, rt.select_percentage,  "
    "rx.report_type_index, rx.language_code, rx.report_xml "
    "FROM  g_report_type rt left join g_report_xml rx on rt.report_type_num = rx.report_type_num "
    "WHERE rx.language_code = 'en_US' "
    "ORDER BY  rt.sort_key, upper(rt.report_title), rt.report_type_num, rx.report_type_index, "
    "rx.language_code";

// The stored definition is text up to the first zero byte.
QString definitionText(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

} // namespace

TReportTypeList &reportTypeList()
{
    // Created on the first call and shared by every caller.
    static TReportTypeList types;
    return types;
}

bool TReportTypeList::load(TTaskResult &result, const QSqlDatabase &database)
{
    // The list is emptied before the query runs, so a failed load leaves it empty.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QLatin1String(reportTypesSql)))
        return false;
    int previousNumber = -1;
    TReportType *type = nullptr;
    while (query.next()) {
        const int number = query.valueIntAt(colTypeNum);
        // Rows numbered 3, 3, 5 make two types, the first with two definitions. The null test
        // starts a type on the first row whatever its number is.
        if (type == nullptr || number != previousNumber) {
            type = new TReportType;
            type->number = number;
            type->sourceTitle = query.valueStringAt(colTitle);
            type->title = type->sourceTitle;
            type->sourceDescription = query.valueStringAt(colDescription);
            type->description = type->sourceDescription;
            type->group = query.valueIntAt(colGroup);
            type->selectClasses = query.valueIntAt(colSelectClasses) != 0;
            type->selectUsers = query.valueIntAt(colSelectUsers) != 0;
            type->selectTests = query.valueIntAt(colSelectTests) != 0;
            type->selectSyllabus = query.valueIntAt(colSelectSyllabus) != 0;
            type->selectTopics = query.valueIntAt(colSelectTopics) != 0;
            type->selectDates = query.valueIntAt(colSelectDates) != 0;
            type->selectCourses = query.valueIntAt(colSelectCourses) != 0;
            type->selectPercentage = query.valueIntAt(colSelectPercentage) != 0;
            // The list holds the pointer, so definitions added after this still reach the listed
            // type.
            append(type);
            previousNumber = number;
        }
        TReportXml definition;
        definition.reportTypeNum = number;
        definition.index = query.valueIntAt(colIndex);
        definition.languageCode = query.valueStringAt(colLanguage);
        definition.xml = definitionText(query.value(colXml).toByteArray());
        type->definitions.append(definition);
    }
    retranslate();
    return true;
}

void TReportTypeList::retranslate()
{
    for (TReportType *type : *this) {
        // Translation starts from the source text, never from the shown one, so repeated calls do
        // not translate a translation.
        type->title = translateContentText(ccReportTitle, type->sourceTitle);
        type->description = translateContentText(ccReportDesc, type->sourceDescription);
    }
}

// A linear search that gives null for an unknown number.
TReportType *TReportTypeList::find(int number) const
{
    for (TReportType *type : *this) {
        if (type->number == number)
            return type;
    }
    return nullptr;
}
