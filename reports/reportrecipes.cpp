/*
 * Describes as data how the SQL statement of each report type is put together and how its columns
 * are shown. One function fills the list of recipes from the shared column lists, headings,
 * clauses and orders; the list is built at the first request and then searched by type number.
 * TReportParams::prepareReport passes the recipe it finds to TReportBuilder, which fills the names
 * in braces with the request's values. Heading names have to be ones that
 * TReportParams::headingText knows, since any other gives an empty text.
 */
#include "reports/reportrecipes.h"

#include "core/base/contenttranslation.h"
#include "reports/reportparams.h"

namespace {

using When = TReportCondition;

// The 0/1 options of a test that its listings write as words.
const QStringList testFlagColumns{
    QStringLiteral("RESUME"),           QStringLiteral("TELLANSWER"),
    QStringLiteral("TEMPO_CHANGE"),     QStringLiteral("RESULTS_USER_VIEW"),
    QStringLiteral("RESULTS_SHOW_END"), QStringLiteral("HIDDEN")};

// Both syllabus recipes, types 6 and 21, use this list, so a column added here shows as words in
// both. HIDDEN is also among the hidden columns of both.
const QStringList syllabusFlagColumns{QStringLiteral("RHYTHM_US"), QStringLiteral("RHYTHM_UK"),
                                      QStringLiteral("RANDOM_INSTRUMENT"),
                                      QStringLiteral("HIDDEN")};

const QMap<QString, int> syllabusTranslations{
    {QStringLiteral("COPYRIGHT_MESSAGE"), ccSyllabusCopyright},
    {QStringLiteral("DRUM_NAME"), ccMidiDrumName},
    {QStringLiteral("INSTRUMENT_NAME"), ccMidiName},
    {QStringLiteral("METRONOME_BEAT_NAME"), ccMidiDrumName},
    {QStringLiteral("METRONOME_START_NAME"), ccMidiDrumName},
    {QStringLiteral("SYLLABUS_COUNTRY"), ccCountryName},
    {QStringLiteral("SYLLABUS_DESC"), ccSyllabusDesc},
    {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName}};

// The headings of the test results and of the practice results.
const QStringList testResultHeadings{
    QStringLiteral("loginName"),  QStringLiteral("testName"),         QStringLiteral("className"),
    QStringLiteral("testAttempt"), QStringLiteral("testResults"),     QStringLiteral("dateRange"),
    QStringLiteral("percentageCutoff"), QStringLiteral("percentageWarning")};
// All four practice reports show these headings; those narrowed by syllabus or topic append the
// matching names.
const QStringList practiceHeadings{QStringLiteral("dateRange"), QStringLiteral("loginName"),
                                   QStringLiteral("className"), QStringLiteral("percentageCutoff"),
                                   QStringLiteral("percentageWarning")};
// For the two practice reports, by topic and by level, whose statements take both a topic and a
// syllabus.
const QStringList topicHeadings{QStringLiteral("topicName"), QStringLiteral("syllabusName")};
// There is no date range or percentage among these, in line with the course result statements,
// which take neither dates nor a percentage.
const QStringList courseResultHeadings{QStringLiteral("loginName"), QStringLiteral("courseName"),
                                       QStringLiteral("className"),
                                       QStringLiteral("courseAttempt")};

// Record numbers that the activity summary and the latest activities hide. The recipes pass this
// list alone as their columns, and it lands in the hidden ones because those come first.
const QStringList activityKeyColumns{QStringLiteral("CLASS_NUM"),     QStringLiteral("USER_NUM"),
                                     QStringLiteral("SYLLABUS_NUM"),  QStringLiteral("TOPIC_NUM"),
                                     QStringLiteral("LEVEL_DEF_NUM"), QStringLiteral("COURSE_NUM")};

// The chosen class of the class listings.
const TReportClause oneClass{When::ClassChosen, QStringLiteral(" where (v.class_num = {class}) ")};
// Syllabus 3 is left out when every syllabus is listed; hidden ones always.
const TReportClause visibleSyllabi{When::Always, QStringLiteral(" and s.hidden = 0 ")};
// The leading space keeps the order apart from whatever clause comes before it. UPPER makes the
// sorting ignore case, so "alto" and "Alto" fall together. The view has to offer both class_name
// and topic_name, as those of the class levels and class topics do.
const QString classAndTopicOrder =
    QStringLiteral(" ORDER BY UPPER(class_name), UPPER(topic_name) ");

// The arguments that the four class and student activity statements have in common. They follow
// the class or student number, and the summary statements add two more after them. Their order is
// that of the procedures' parameters, so changing it here changes all four calls.
const QString activityArguments =
    QStringLiteral("{app}, {from}, {to}, {loginOnly}, {firstName}, {lastName}");

// Each entry is filled by position: type, sources, filters, order, headings, columns, date
// formats. The columns are positional too, beginning with the hidden ones and the yes/no ones and
// ending with the translations, so an empty list in between has to stay as a placeholder. For type
// 1 with class 12 chosen, the source is followed by " WHERE v.class_num = 12" and then the order;
// without a class the filter drops out and the order follows directly.
QVector<TReportRecipe> makeRecipes()
{
    // The order of the entries carries no meaning as long as each type occurs once, since the
    // search goes by type number and stops at the first match.
    QVector<TReportRecipe> recipes;
    // The users of each class; the password column shows five asterisks,
    // never a password.
    recipes.append(
        {TReportParams::ClassUsersReport,
         {{When::Always,
           QStringLiteral("SELECT v.USER_NUM, v.LOGIN_NAME, v.FIRST_NAME, v.LAST_NAME, v.EMAIL, "
                          "v.USER_ACCESS, v.CLASS_NAME, v.ACCESS_NAME, v.VOICE_NAME, "
                          "v.EXTERNAL_ID, (select full_name from format_name( '{loginOnly}', "
                          "v.first_name, v.last_name, v.login_name, {firstName}, {lastName} )) "
                          "as user_report_name,   trim('*****') as PASS_WORD  FROM "
                          "VIEW_USERS_CLASSES v")}},
         {{When::ClassChosen, QStringLiteral(" WHERE v.class_num = {class}")}},
         QStringLiteral(" ORDER BY UPPER(class_name), v.access_name, {nameOrder}"),
         {QStringLiteral("className"), QStringLiteral("LOGIN_ACCESS")},
         {{QStringLiteral("USER_NUM"), QStringLiteral("USER_ACCESS"), QStringLiteral("CLASS_NUM")},
          {},
          {},
          {{QStringLiteral("ACCESS_NAME"), ccAccessName},
           {QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("VOICE_NAME"), ccVoiceName}}}});
    // The source has no WHERE of its own, because oneClass brings one: class 12 gives "from
    // view_class_syllabi v where (v.class_num = 12)" and then the order. Without a class the view
    // is listed whole. A further filter starting with "and" would break the statement whenever no
    // class is chosen.
    recipes.append(
        {TReportParams::ClassSyllabiReport,
         {{When::Always, QStringLiteral("select {columns} from view_class_syllabi v ")}},
         {oneClass},
         QStringLiteral(" ORDER BY UPPER(class_name), UPPER(SYLLABUS_NAME_LIST) "),
         {QStringLiteral("className")},
         {{QStringLiteral("CLASS_NUM"), QStringLiteral("USER_NUM"), QStringLiteral("SYLLABUS_NUM"),
           QStringLiteral("SYLLABUS_NUM_LIST")},
          {QStringLiteral("RETRYWRONG"), QStringLiteral("USE_PROFESSOR"),
           QStringLiteral("USE_GENERAL"), QStringLiteral("IGNORE_PROFESSOR"),
           QStringLiteral("SYLLABUS_CHANGE"), QStringLiteral("USE_METRO"),
           QStringLiteral("USER_CHG_METRO"), QStringLiteral("USE_KEYBOARD"),
           QStringLiteral("USE_MIDI_KEYBOARD"), QStringLiteral("USE_GUITAR"),
           QStringLiteral("USE_SOLFEGE")},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName}}}});
    // Put together like the class syllabi, with the WHERE coming from oneClass. The order goes by
    // class and topic only, so the statement sets no order among the levels of one topic.
    recipes.append({TReportParams::ClassLevelsReport,
                    {{When::Always, QStringLiteral("select {columns} from view_class_levels v ")}},
                    {oneClass},
                    classAndTopicOrder,
                    {QStringLiteral("className")},
                    {{QStringLiteral("CLASS_NUM")},
                     {},
                     {},
                     {{QStringLiteral("CLASS_NAME"), ccClassName},
                      {QStringLiteral("LEVEL_NAME"), ccLevelName},
                      {QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright},
                      {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
                      {QStringLiteral("TOPIC_NAME"), ccTopicName}}}});
    // The same pattern and order as the class levels, with TOPIC_ACTIVE written as a word instead
    // of 0 or 1.
    recipes.append({TReportParams::ClassTopicsReport,
                    {{When::Always, QStringLiteral("select {columns} from view_class_topics v ")}},
                    {oneClass},
                    classAndTopicOrder,
                    {QStringLiteral("className")},
                    {{QStringLiteral("CLASS_NUM")},
                     {QStringLiteral("TOPIC_ACTIVE")},
                     {},
                     {{QStringLiteral("CLASS_NAME"), ccClassName},
                      {QStringLiteral("TOPIC_NAME"), ccTopicName}}}});
    // The first source whose condition holds is taken, so the one for a chosen syllabus has to
    // stand before the one that always applies; the other way round it would never be reached.
    // Both sources end inside a WHERE, since visibleSyllabi starts with "and". Syllabus 7 gives
    // "WHERE s.SYLLABUS_NUM = 7 and s.hidden = 0" and the order, so a hidden syllabus yields no
    // row even when it is the one chosen.
    recipes.append(
        {TReportParams::SyllabiReport,
         {{When::SyllabusChosen,
           QStringLiteral("SELECT {columns} FROM VIEW_SYLLABUS s WHERE s.SYLLABUS_NUM = "
                          "{syllabus}")},
          {When::Always,
           QStringLiteral("SELECT {columns} from VIEW_SYLLABUS s where (1 = 1) {syllabusList}")}},
         {visibleSyllabi},
         QStringLiteral(" ORDER BY UPPER(s.syllabus_name) "),
         {QStringLiteral("syllabusName")},
         {{QStringLiteral("SYLLABUS_NUM"), QStringLiteral("HIDDEN")},
          syllabusFlagColumns,
          {},
          syllabusTranslations}});
    // A copy, so the three level and topic columns added below do not reach the map of the
    // syllabus listing, which would otherwise share them. It grows from eight columns to eleven.
    QMap<QString, int> levelTranslations = syllabusTranslations;
    levelTranslations.insert(QStringLiteral("LEVEL_DESC"), ccLevelDesc);
    levelTranslations.insert(QStringLiteral("LEVEL_NAME"), ccLevelName);
    levelTranslations.insert(QStringLiteral("TOPIC_NAME"), ccTopicName);
    // Here the chosen syllabus is an argument of the procedure and not a condition, so "(1 = 1)"
    // is there only to give the "and" of visibleSyllabi a WHERE to follow. Sorting by
    // level_seq_num within a topic keeps the levels in their sequence instead of by name.
    recipes.append(
        {TReportParams::SyllabusLevelsReport,
         {{When::SyllabusChosen,
           QStringLiteral("SELECT {columns} FROM LIST_SYLLABUSLEVELS( {syllabus}, {app}) s where "
                          "(1 = 1)")},
          {When::Always, QStringLiteral("SELECT {columns} from LIST_SYLLABUSLEVELS_ALL( {app}) s "
                                     "where (1 = 1) {syllabusList}")}},
         {visibleSyllabi},
         QStringLiteral(" ORDER BY UPPER(s.syllabus_name), UPPER(s.topic_name), s.level_seq_num"),
         {QStringLiteral("syllabusName")},
         {{QStringLiteral("SYLLABUS_NUM"), QStringLiteral("HIDDEN")},
          syllabusFlagColumns,
          {QStringLiteral("LEVEL_DESC")},
          levelTranslations}});
    // The tests and courses with a row for each class and timeslot they are
    // given in.
    recipes.append(
        {TReportParams::TestsReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM PROC_TEST_VIEW(1) v WHERE (1 = 1)")}},
         {{When::TestChosen, QStringLiteral(" AND (v.test_num = {test})")},
          {When::Always, QStringLiteral("{testList:v}")}},
         QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), "
                        "v.sub_record_type, UPPER(v.class_name), v.timeslot_seq"),
         {QStringLiteral("testName")},
         {{QStringLiteral("TEST_NUM"), QStringLiteral("APP_NUM"), QStringLiteral("CLASS_NUM"),
           QStringLiteral("TEST_SORT_KEY"), QStringLiteral("SUB_RECORD_TYPE"),
           QStringLiteral("TIMESLOT_SEQ"), QStringLiteral("HIDDEN")},
          testFlagColumns,
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright},
           {QStringLiteral("TEST_NAME"), ccCourseName}}},
         TReportDateFormats::Timeslots});
    // The counterpart of the test listing. Because "WHERE (1 = 1)" is in the source, the filters
    // can begin with AND whether or not a course is chosen. The second filter applies in both
    // cases, so a chosen course still has to pass the course list. The letter after the colon is
    // the statement's alias, v here and c in the course status report. Sorting by sub_record_type
    // before class and timeslot keeps rows of one kind together within a course.
    recipes.append(
        {TReportParams::CoursesReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM PROC_COURSE_VIEW(1) v WHERE (1 = 1)")}},
         {{When::CourseChosen, QStringLiteral(" AND (v.course_num = {course})")},
          {When::Always, QStringLiteral("{courseList:v}")}},
         QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), "
                        "v.sub_record_type, UPPER(v.class_name), v.timeslot_seq"),
         {QStringLiteral("courseName")},
         {{QStringLiteral("COURSE_NUM"), QStringLiteral("APP_NUM"), QStringLiteral("CLASS_NUM"),
           QStringLiteral("COURSE_SORT_KEY"), QStringLiteral("SUB_RECORD_TYPE"),
           QStringLiteral("TIMESLOT_SEQ"), QStringLiteral("HIDDEN")},
          {QStringLiteral("RESUME"), QStringLiteral("RESULTS_USER_VIEW"),
           QStringLiteral("RESULTS_SHOW_END"), QStringLiteral("HIDDEN")},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright},
           {QStringLiteral("COURSE_NAME"), ccCourseName}}},
         TReportDateFormats::Timeslots});
    // The entries of the tests and courses, those a chosen student was
    // given only.
    recipes.append(
        {TReportParams::TestEntriesReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM PROC_TEST_ENTRIES_VIEW v WHERE (1 = 1)")}},
         {{When::TestChosen, QStringLiteral(" AND (v.test_num = {test})")},
          {When::Always, QStringLiteral("{testListOfUser:v}")}},
         QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), v.entry_num"),
         {QStringLiteral("testName")},
         {{QStringLiteral("TEST_NUM"), QStringLiteral("APP_NUM"), QStringLiteral("LEVEL_DEF_NUM"),
           QStringLiteral("TEST_SORT_KEY"), QStringLiteral("HIDDEN")},
          testFlagColumns,
          {},
          {{QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright},
           {QStringLiteral("LEVEL_NAME"), ccLevelName},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
           {QStringLiteral("TEST_NAME"), ccCourseName},
           {QStringLiteral("TOPIC_NAME"), ccTopicName}}}});
    // The counterpart of the test entries, with the list narrowed to the chosen student's courses
    // in the second filter. Sorting ends with entry_num, so the entries of a course keep their
    // numbered order and not that of their titles. TEST_NAME is translated as ccCourseName, the
    // kind used for course names, as it is in the other recipes that translate it.
    recipes.append(
        {TReportParams::CourseEntriesReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM VIEW_COURSE_ENTRIES v WHERE (1 = 1)")}},
         {{When::CourseChosen, QStringLiteral(" AND (v.course_num = {course})")},
          {When::Always, QStringLiteral("{courseListOfUser:v}")}},
         QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), v.entry_num"),
         {QStringLiteral("courseName")},
         {{QStringLiteral("COURSE_NUM"), QStringLiteral("APP_NUM"), QStringLiteral("ENTRY_TYPE"),
           QStringLiteral("TEST_NUM"), QStringLiteral("COURSE_SORT_KEY"), QStringLiteral("HIDDEN"),
           QStringLiteral("SYLLABUS_NUM")},
          testFlagColumns,
          {QStringLiteral("ENTRY_TITLE")},
          {{QStringLiteral("COPYRIGHT_MESSAGE"), ccCourseCopyright},
           {QStringLiteral("COURSE_NAME"), ccCourseName},
           {QStringLiteral("ENTRY_TITLE"), ccCourseEntryTitle},
           {QStringLiteral("ENTRY_TYPE_DESC"), ccCourseEntryTypeDesc},
           {QStringLiteral("LEVEL_NAME"), ccLevelName},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
           {QStringLiteral("TEST_NAME"), ccCourseName}}}});
    // The test results per entry, the tests the test lists may show only.
    recipes.append(
        {TReportParams::TestEntryResultsReport,
         {{When::Always,
           QStringLiteral("select {columns} from res_test_entry( {user}, {test}, {class}, "
                          "{testLatest}, {testCombined}, {testSingle}, {regular}, {courseTests}, "
                          "{app}, {course}, {courseEntry}, {from}, {to}, {loginOnly}, "
                          "{firstName}, {lastName}, {completedOnly}, {testBest}, {detailed}, "
                          "{percentage}, {testWorst}, {testQuery}, {testSwitch}, "
                          "{incompleteOfAll} ) v where 1 = 1")}},
         {{When::Always, QStringLiteral("{listed:v.test_num}")}},
         QString(),
         testResultHeadings + QStringList{QStringLiteral("courseName")},
         {{QStringLiteral("TEST_NUM"), QStringLiteral("COURSE_NUM"),
           QStringLiteral("COURSE_ENTRY_NUM"), QStringLiteral("COURSE_USER_NUM"),
           QStringLiteral("APP_NUM")},
          {},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("LEVEL_NAME"), ccLevelName},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
           {QStringLiteral("TEST_NAME"), ccCourseName},
           {QStringLiteral("TEST_COPYRIGHT"), ccCourseCopyright},
           {QStringLiteral("TOPIC_NAME"), ccTopicName}}},
         TReportDateFormats::EntryDateTimes});
    // Which students of the class attempted which tests.
    recipes.append(
        {TReportParams::TestStatusReport,
         {{When::Always,
           QStringLiteral("select {columns} from res_test_status ({app}, {test}, {class}, {from}, "
                          "{to}, {loginOnly}, {firstName}, {lastName}, {testQuery}) v")}},
         {{When::Always, QStringLiteral(" where 1 = 1 {testList:v}")}},
         QStringLiteral(" order by upper(class_name), upper(test_name), {nameOrder}"),
         {QStringLiteral("testName"), QStringLiteral("className"), QStringLiteral("dateRange")},
         {{QStringLiteral("TEST_NUM"), QStringLiteral("USER_NUM"), QStringLiteral("CLASS_NUM"),
           QStringLiteral("HIDDEN"), QStringLiteral("APP_NUM")},
          {QStringLiteral("ATTEMPTED"), QStringLiteral("HIDDEN")},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("TEST_NAME"), ccCourseName},
           {QStringLiteral("TEST_COPYRIGHT"), ccCourseCopyright}}}});
    // One statement serves the class layout (index 0) and the single-test
    // one (1).
    recipes.append(
        {TReportParams::TestOverallReport,
         {{When::Always,
           QStringLiteral("select {columns} from res_test_overall( {user}, {test}, {class}, "
                          "{testLatest}, {testAll}, {testCombined}, {testSingle}, {regular}, "
                          "{courseTests}, {app}, {from}, {to}, {loginOnly}, {firstName}, "
                          "{lastName}, {completedOnly}, {testBest}, {detailed}, {percentage}, "
                          "{testWorst}, {incompleteOfAll}, {notAttempted}, {testQuery}, "
                          "{testSwitch} ) v")}},
         {{When::Always, QStringLiteral(" where 1 = 1 {testList:v}")}},
         QString(),
         testResultHeadings,
         {{QStringLiteral("TEST_NUM"), QStringLiteral("USER_NUM"), QStringLiteral("CLASS_NUM"),
           QStringLiteral("COURSE_NUM"), QStringLiteral("COURSE_ENTRY_NUM"),
           QStringLiteral("COURSE_USER_NUM"), QStringLiteral("HIDDEN"), QStringLiteral("APP_NUM")},
          {QStringLiteral("HIDDEN")},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("COURSE_NAME"), ccCourseName},
           {QStringLiteral("TEST_NAME"), ccCourseName},
           {QStringLiteral("TEST_COPYRIGHT"), ccCourseCopyright}}},
         TReportDateFormats::ResultDates});
    // The alias is c, so the list filter names c.course_num; the two have to change together.
    // "where 1 = 1" lets both filters start with "and", and the second is added only while lessons
    // are hidden. That filter needs ENTRY_TYPE from the procedure although the column itself is
    // hidden in the report. The empty order adds no ORDER BY, so the statement leaves the order of
    // the rows to the procedure.
    recipes.append(
        {TReportParams::CourseEntryResultsReport,
         {{When::Always,
           QStringLiteral("select {columns} from res_course_entry( {user}, {course}, {class}, "
                          "{courseLatest}, {courseSingle}, {app}, {loginOnly}, {firstName}, "
                          "{lastName}, {testSwitch} ) c where 1 = 1")}},
         {{When::Always, QStringLiteral("{listed:c.course_num}")},
          {When::LessonsHidden, QStringLiteral(" and ENTRY_TYPE not in ({lessonEntryTypes}) ")}},
         QString(),
         courseResultHeadings,
         {{QStringLiteral("COURSE_NUM"), QStringLiteral("ENTRY_TYPE"), QStringLiteral("USER_NUM"),
           QStringLiteral("CLASS_NUM")},
          {},
          {QStringLiteral("ENTRY_TITLE")},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("COURSE_NAME"), ccCourseName},
           {QStringLiteral("COURSE_COPYRIGHT"), ccCourseCopyright},
           {QStringLiteral("ENTRY_TITLE"), ccCourseEntryTitle},
           {QStringLiteral("ENTRY_TYPE_DESC"), ccCourseEntryTypeDesc},
           {QStringLiteral("LEVEL_NAME"), ccLevelName},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
           {QStringLiteral("TEST_NAME"), ccCourseName}}}});
    // Which students of the class attempted which courses; the student
    // chosen plays no part.
    recipes.append(
        {TReportParams::CourseStatusReport,
         {{When::Always,
           QStringLiteral("select {columns} from res_course_status ({app}, {course}, {class}, "
                          "{loginOnly}, {firstName}, {lastName}) c")}},
         {{When::Always, QStringLiteral(" where 1 = 1 {courseList:c}")}},
         QStringLiteral(" order by upper(class_name), upper(course_name), {nameOrder}"),
         {QStringLiteral("courseName"), QStringLiteral("className")},
         {{QStringLiteral("COURSE_NUM"), QStringLiteral("USER_NUM"), QStringLiteral("CLASS_NUM"),
           QStringLiteral("HIDDEN")},
          {QStringLiteral("ATTEMPTED"), QStringLiteral("HIDDEN")},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("COURSE_NAME"), ccCourseName},
           {QStringLiteral("COURSE_COPYRIGHT"), ccCourseCopyright}}}});
    // Takes the same arguments as the course entry results except for the last one, {testSwitch},
    // and has no filter for lessons. COMPLETED is written as a word. As there, the alias in the
    // list filter has to match the c after the procedure.
    recipes.append(
        {TReportParams::CourseOverallReport,
         {{When::Always,
           QStringLiteral("select {columns} from res_course_overall( {user}, {course}, {class}, "
                          "{courseLatest}, {courseSingle}, {app}, {loginOnly}, {firstName}, "
                          "{lastName} ) c where 1 = 1")}},
         {{When::Always, QStringLiteral("{listed:c.course_num}")}},
         QString(),
         courseResultHeadings,
         {{QStringLiteral("COURSE_NUM"), QStringLiteral("USER_NUM"), QStringLiteral("CLASS_NUM")},
          {QStringLiteral("COMPLETED")},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("COURSE_NAME"), ccCourseName},
           {QStringLiteral("COURSE_COPYRIGHT"), ccCourseCopyright}}}});
    // The practice results per student, syllabus, topic and level.
    recipes.append(
        {TReportParams::PracticeOverallReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM RES_PRAC_OVERALL( {app}, {from}, {to}, {user}, "
                          "{class}, {loginOnly}, {firstName}, {lastName}, {percentage}, "
                          "{detailed} )")}},
         {},
         QString(),
         practiceHeadings,
         {{}, {}, {}, {{QStringLiteral("CLASS_NAME"), ccClassName}}}});
    // Adds {syllabus} after the class to the arguments of the overall practice report, and the
    // syllabus heading to match. The arguments go by position, so a value added to or taken from
    // one practice statement says nothing about the places in the others. The empty filters and
    // order leave the call as the whole statement.
    recipes.append(
        {TReportParams::PracticeSyllabusReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM RES_PRAC_SYLLABUS( {app}, {from}, {to}, {user}, "
                          "{class}, {syllabus}, {loginOnly}, {firstName}, {lastName}, "
                          "{percentage}, {detailed} )")}},
         {},
         QString(),
         practiceHeadings + QStringList{QStringLiteral("syllabusName")},
         {{},
          {},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName}}}});
    // The topic comes before the syllabus here, and {practiceSwitch} follows them; no other
    // practice statement takes that switch. The topic argument may also be
    // allTopicsWithoutResults, -2, which asks for topics without results as well. TOPIC_NUM is
    // hidden, while the topic's name is shown translated.
    recipes.append(
        {TReportParams::PracticeTopicReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM RES_PRAC_TOPIC( {app}, {from}, {to}, {user}, "
                          "{class}, {topic}, {syllabus}, {practiceSwitch}, {loginOnly}, "
                          "{firstName}, {lastName}, {percentage}, {detailed} )")}},
         {},
         QString(),
         practiceHeadings + topicHeadings,
         {{QStringLiteral("TOPIC_NUM")},
          {},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("TOPIC_NAME"), ccTopicName}}}});
    // Takes the arguments of the topic report without {practiceSwitch}, so the choice to leave out
    // topics without results is not passed on here. Its rows go down to the level, which is why
    // level, topic and syllabus names are all translated.
    recipes.append(
        {TReportParams::PracticeDetailedReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM RES_PRAC_DETAILED( {app}, {from}, {to}, {user}, "
                          "{class}, {topic}, {syllabus}, {loginOnly}, {firstName}, {lastName}, "
                          "{percentage}, {detailed} ) ")}},
         {},
         QString(),
         practiceHeadings + topicHeadings,
         {{QStringLiteral("SYLLABUS_NUM")},
          {},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("LEVEL_NAME"), ccLevelName},
           {QStringLiteral("SYLLABUS_COPYRIGHT"), ccSyllabusCopyright},
           {QStringLiteral("SYLLABUS_NAME"), ccSyllabusName},
           {QStringLiteral("TOPIC_NAME"), ccTopicName}}}});
    // The students of the class (of every class without one) without
    // results of the chosen kind in the date range, or who never logged in.
    recipes.append(
        {TReportParams::InactiveStudentsReport,
         {{When::Always,
           QStringLiteral("SELECT {columns} FROM REP_INACTIVE_STUDENTS( {app}, {from}, {to}, "
                          "{class}, {loginOnly}, {firstName}, {lastName}, {inactiveKind}, 0 )")}},
         {},
         QString(),
         {QStringLiteral("reportName"), QStringLiteral("dateRange"), QStringLiteral("className")},
         {{QStringLiteral("USER_NUM"), QStringLiteral("CLASS_NUM")},
          {},
          {},
          {{QStringLiteral("CLASS_NAME"), ccClassName},
           {QStringLiteral("VOICE_NAME"), ccVoiceName}}}});
    // The activity of a class, else of a student; with neither the
    // statement stays as it was.
    recipes.append(
        {TReportParams::ActivitySummaryReport,
         {{When::ClassChosen,
           QStringLiteral("SELECT {columns} FROM RES_CLASS_ACTIVITY_SUMMARY( {class}, ")
               + activityArguments + QStringLiteral(", {completedOnly}, {incompleteOfAll} )"),
           {QStringLiteral("className"), QStringLiteral("attempts")}},
          {When::UserChosen,
           QStringLiteral("SELECT {columns} FROM RES_USER_ACTIVITY_SUMMARY( {user}, ")
               + activityArguments + QStringLiteral(", {completedOnly}, {incompleteOfAll} )"),
           {QStringLiteral("loginName"), QStringLiteral("attempts")}}},
         {},
         QStringLiteral(" ORDER BY USER_REPORT_NAME, ACTIVITY_TYPE, LATEST_TIMESTAMP"),
         {QStringLiteral("dateRange")},
         {activityKeyColumns}});
    // The class source stands first, so with both a class and a student chosen the report is about
    // the class. Each source brings the one heading that fits it, className or loginName, while
    // dateRange applies to both. Unlike the summary, the call ends after the shared arguments, as
    // this report takes no completed or incomplete choice. No column is hidden or translated. Days
    // run from the latest back, within each student.
    recipes.append(
        {TReportParams::ActivityByDateReport,
         {{When::ClassChosen,
           QStringLiteral("SELECT {columns} FROM RES_CLASS_ACTIVITY_BY_DATE( {class}, ")
               + activityArguments + QStringLiteral(" )"),
           {QStringLiteral("className")}},
          {When::UserChosen,
           QStringLiteral("SELECT {columns} FROM RES_USER_ACTIVITY_BY_DATE( {user}, ")
               + activityArguments + QStringLiteral(" )"),
           {QStringLiteral("loginName")}}},
         {},
         QStringLiteral(" ORDER BY USER_REPORT_NAME ASC, STATS_DATE DESC, ACTIVITY_TYPE ASC"),
         {QStringLiteral("dateRange")},
         {}});
    // The student's latest activities: a grid of the Home page.
    recipes.append(
        {TReportParams::LatestActivityReport,
         {{When::Always, QStringLiteral("SELECT {columns} FROM RES_USER_LATEST_ACTIVITY( {user}, "
                                     "{app}, {latestCount} )")}},
         {},
         QStringLiteral(" ORDER BY STATS_DATE DESC, ACTIVITY_TYPE DESC"),
         {QStringLiteral("dateRange")},
         {activityKeyColumns}});
    // The result holds one recipe for each value of TReportParams::ReportType. Number 22 is not
    // among those values and has no recipe.
    return recipes;
}

} // namespace

// The list is built on the first call and then stays unchanged for the rest of the run, so
// references and pointers into it remain valid. That first call reads the constants above, so it
// has to come after this file's statics are set up, which rules out calling it while another
// file's statics are being initialised.
const QVector<TReportRecipe> &TReportRecipes::all()
{
    static const QVector<TReportRecipe> recipes = makeRecipes();
    return recipes;
}

// Goes through the list from the start, which is quick enough for two dozen entries looked up once
// per prepared report. The pointer leads into the shared list: callers neither delete it nor
// change what it points to.
const TReportRecipe *TReportRecipes::find(int type)
{
    for (const TReportRecipe &recipe : all()) {
        if (recipe.type == type)
            return &recipe;
    }
    // Null is an ordinary answer, for type 0 of a freshly reset request as for 22;
    // TReportParams::prepareReport then skips the builder.
    return nullptr;
}
