/*
 * Inspects one seed database, opened in initTestCase() and shared by the cases until
 * cleanupTestCase(). Some cases compare the catalogue with fixed lists of tables, views and
 * procedures, some check the musical rows against the program's enums and against rules of theory,
 * and the rest write rows by plain SQL or through the record classes and read them back. Most
 * results come through column(), which turns a query into a list of texts. As the cases share
 * their data, they clear away rows that a later one would trip over, and numbers drawn from the
 * key sources stay used.
 */
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/daterangelist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/timesig.h"
#include "theory/tonality.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <memory>

// The seed database the build makes and the program extracts: its tables,
// key sources and built-in rows, checked for what the program reads and
// writes and for being musically right.
class TestSeedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tablesAndProcedures();
    void keySourcesCountFromOneMillion_data();
    void keySourcesCountFromOneMillion();
    void everyTableTakesTheGenericUpsert_data();
    void everyTableTakesTheGenericUpsert();
    void settingsTableHasTheColumnsOfTheSettingsRow();
    void newSettingsRowTakesTheBuiltInDefaults();
    void applicationsAndTheirLanguages();
    void tonalities();
    void timeSignatures_data();
    void timeSignatures();
    void commonTimesMatchTheirSignatures();
    void tempoRanges();
    void instrumentKnowledgeNamesAnswersFromZero();
    // Leaves its student behind in G_USER. The cases run in the order declared here, and
    // usersAndClassesSaveThroughTheirRecords() empties that table later.
    void referencesToNothingAreRefused_data();
    void referencesToNothingAreRefused();
    void entriesMoveAndGoWithTheirCourse();
    void usersAndClassesSaveThroughTheirRecords();
    void userRecordLeavesThePasswordAlone();
    void dateRangesSaveAndReadThroughTheirRecords();

private:
    // A query that fails gives its error text as the one value, so a comparison cannot pass by
    // accident, not even one that expects an empty list, and the test log shows the reason.
    QStringList column(const QString &sql);
    QSqlDatabase database() const;

    // Held by pointer so that the database can be made in initTestCase() and released in
    // cleanupTestCase(), and not together with the test object.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// The topics' level tables and the detail tables their levels keep rows in.
const QStringList levelTables{
    "V_ABSPIT", "V_ADVCHOPRO", "V_ADVPARDIC", "V_CAD", "V_CHOCOM", "V_CHOIMI", "V_CHOPRO",
    "V_CHOREC", "V_CHOSIN", "V_CLUCHO", "V_COUSIN", "V_FOR", "V_INTCOM", "V_INTIMI", "V_INTREC",
    "V_INTSIN", "V_JAZCHO", "V_JAZCHOIMI", "V_JAZCHOPRO", "V_JAZCHOSIN", "V_JAZFOR", "V_JAZSCA",
    "V_JAZSCASIN", "V_MELCOM", "V_MELDIC", "V_METREC", "V_MOD", "V_NOTREC", "V_PARDIC", "V_PITCOM",
    "V_PITDIC", "V_PITIMI", "V_PULTAP", "V_RHYCOM", "V_RHYDIC", "V_RHYELE", "V_RHYELEDIC",
    "V_RHYIMI", "V_RHYSTY", "V_SCA", "V_SCASIN", "V_SIGSIN", "V_TUN"};
// A table belongs in one of these lists only. allTables() joins them without removing duplicates,
// so a name listed twice would appear twice and no longer match the catalogue.
const QStringList detailTables{
    "L_CAD_NAME", "L_CAD_NUMBER", "L_CHORD", "L_CHORD_CONTEXT", "L_CONTENT_QUESTION",
    "L_CONTROLLER", "L_DURATION", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_FINAL",
    "L_HARMONY_CAD_INTERNAL", "L_HARMONY_CHORD", "L_HARMONY_VOCAB", "L_INSTRUMENT",
    "L_JAZHARMONY_PROG", "L_KEY", "L_MELODY_NOTESET", "L_MELODY_SCADEG", "L_MELODY_TONALITY",
    "L_RHYTHM_FRAGMENT", "L_RHYTHM_NOTE", "L_RHYTHM_TIME", "L_SCALE"};
const QStringList chordTables{
    "C_CHORD", "C_CHORD_CONTEXT", "C_CHORD_CONTEXT_L", "C_CHORD_JAZZ_EXTENSION", "C_CHORD_SYMBOL",
    "C_CHORD_USER", "C_CHORD_VOICING", "C_JAZCHOPRO_MIDI", "C_JAZCHOPRO_MIDI_CHORD"};
const QStringList choproTables{
    "C_CHOPRO_CHORD", "C_CHOPRO_CHORD_APPLIED", "C_CHOPRO_CHORD_CONS", "C_CHOPRO_CHORD_CONS_PURE",
    "C_CHOPRO_CHORD_EQUIV", "C_CHOPRO_CHORD_GROUP_PERC", "C_CHOPRO_NO_PAIR_MAJ",
    "C_CHOPRO_NO_PAIR_MIN", "C_CHOPRO_NO_REPEAT_WS", "C_CHOPRO_PHRASE",
    "C_CHOPRO_PHRASE_STANDALONE", "C_CHOPRO_SEQ", "C_CHOPRO_SEQ_L", "C_CHOPRO_SEQ_VOICE",
    "C_CHOPRO_VOCAB", "C_CHOPRO_VOCAB_CHORD"};
const QStringList scaleTables{"C_CHORDSCALE_RELATION", "C_SCALE", "C_SCALE_HOMEKEYS"};
const QStringList contentTables{"C_COMPOSER", "C_CONTENT_EXTRACT", "C_CONTENT_FILE",
                                "C_CONTENT_FILE_DATA", "C_ENSEMBLE", "C_MUSIC_GENRE",
                                "C_MUSIC_PERIOD", "G_CONTENT_OPTION", "G_LESSON"};
// The library questions with their choices, media links, categories and
// ratings.
const QStringList questionTables{"C_CONTENT_CATEGORY", "C_CONTENT_QUESTION", "C_CONTENT_RATING",
                                 "C_QUESTION_CATEGORY", "C_QUESTION_CHOICE", "C_QUESTION_EXTRACT",
                                 "C_QUESTION_RATING"};
const QStringList recordingTables{"C_CADENCE_MIDI_FILES", "C_DRUMMING", "C_DRUSTI_PATTERN",
                                  "C_MODULATION_MIDI", "C_POLRHY_PATTERN", "C_RHYTHMSTYLE",
                                  "C_SONG_FORM_MIDI"};
// The melody and rhythm material.
const QStringList melodyRhythmTables{"C_INTREC_MEL_INTERVALS", "C_MELODY_NOTESET",
                                     "C_MELODY_NOTESET_SCADEG", "C_MELODY_RHYTHM",
                                     "C_RHYTHM_FRAGMENT"};
const QStringList adminReportTables{"G_ADMIN", "G_ADMIN_MENU", "G_REPORT_TYPE", "G_REPORT_XML"};
// Every table, in name order.
QStringList allTables()
{
    // The order inside this list does not matter, since the whole is sorted below.
    QStringList tables{
        "C_CONCEPT", "C_INSTRUMENT", "C_INSTRUMENT_ANSWER", "C_INSTRUMENT_GROUP",
        "C_INSTRUMENT_WAVE",
        "C_INSTRUMENT_KEY_RANGE", "C_INSTRUMENT_KNOWLEDGE", "C_INSTRUMENT_QUESTION", "C_ORNAMENT",
        "C_SYMBOL", "C_TERM", "G_MIDI", "G_MIDIDRUM", "C_METER_TYPE", "C_TEMPO_RANGE",
        "C_TIME_SIG", "C_TIME_SIG_GROUPING", "C_TONALITY",
        "C_GUITAR_SYMBOL", "C_SOLFEGE",
        "D_ADVCHOPRO", "D_CAD", "D_CHOPRO", "D_DIACHO", "G_ACCESS", "G_APPLICATION",
        "G_APPLICATION_LANGUAGE", "G_CLASS", "G_CLASSLEVELS", "G_CLASSTOPIC", "G_CLASS_SYLLABUS",
        "G_COUNTRY", "G_COURSE", "G_COURSE_ATTEMPT_TIME", "G_COURSE_CLASS", "G_COURSE_COUNTRY",
        "G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_COURSE_ENTRY_QUESTION",
        "G_COURSE_TIMESLOT",
        "G_COURSE_RESULT", "G_COURSE_RESULT_QUESTION", "G_COURSE_USER", "G_DATE_RANGE",
        "G_DRILL_CHORD_SYMBOL", "G_DRILL_OPTIONS", "G_DRILL_SOLFEGE", "G_DRILL_TIME_SIG_GROUPING",
        "G_GROUPS", "G_LANGUAGE", "G_LESSON_STATS", "G_LEVEL", "G_LTI_RESULT", "G_LTI_TASK",
        "G_ORPHAN_LOG", "G_PROGRESS", "G_SCHOOL_MESSAGE", "G_SCHOOL_MESSAGE_APP", "G_USER_MESSAGE",
        "G_SESSION_TRANSACTION", "G_SETTINGS", "G_STATS", "G_STATS_QUESTION", "G_SYLLABUS", "G_SYLLABUS_COUNTRY",
        "G_TABLE_CLASS",
        "G_TIME_ZONE", "G_TIPS", "G_TOPICS", "G_TOPIC_GROUPS", "G_TOPIC_LINK",
        "G_TOPIC_LINK_TABLE", "G_USER", "G_USER_AGREEMENT", "G_USER_APP", "G_USER_CLASS",
        "G_USER_INSTRUMENT_KEY_RANGE", "G_USER_PASSWORD", "G_USER_PERSONAL", "G_VERSION", "G_VOICE", "L_INTERVAL", "L_TOPIC_TIPS"};
    tables << levelTables << detailTables << chordTables << choproTables << scaleTables
           << recordingTables << contentTables << questionTables << melodyRhythmTables
           << adminReportTables;
    // Sorts by character code, the order in which the catalogue queries are expected to return
    // their names. The underscore comes after the capital letters, so G_CLASSLEVELS stands before
    // G_CLASS_SYLLABUS.
    std::sort(tables.begin(), tables.end());
    return tables;
}

// Built while the program starts. Constants of one source file are initialised from top to bottom,
// so this one has to stay below the lists that allTables() reads.
const QStringList seedTables = allTables();

// The groups of a comma-separated grouping text.
QList<int> groupsOf(const QString &text)
{
    // "2,2" gives {2, 2}. A part that is not a number counts as 0, and an empty text gives the
    // single group 0, so the result has at least one element and bad text shows up as a wrong sum.
    QList<int> groups;
    for (const QString &part : text.split(QLatin1Char(',')))
        groups << part.toInt();
    return groups;
}

int sum(const QList<int> &values)
{
    int total = 0;
    for (int value : values)
        total += value;
    return total;
}

} // namespace

void TestSeedDatabase::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // When this fails, Qt Test skips the other cases, so they can use m_seed without checking it.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestSeedDatabase::cleanupTestCase()
{
    m_seed.reset();
}

QSqlDatabase TestSeedDatabase::database() const
{
    // A handle to the seed's connection, not a second connection: what is written through one
    // handle is seen through another.
    return m_seed->database();
}

// The first column of every row, as text.
QStringList TestSeedDatabase::column(const QString &sql)
{
    TSqlQuery query(database());
    TTaskResult result;
    if (!query.exec(result, sql))
        return {result.fullText()};
    QStringList values;
    // The first field of a row is kept and the rest are ignored. The trimming removes the blanks
    // with which Firebird pads catalogue names.
    while (query.next())
        values << query.valueStringAt(0).trimmed();
    return values;
}

void TestSeedDatabase::tablesAndProcedures()
{
    // The system flag leaves out Firebird's own tables, and a relation without view code is a
    // table. The comparison is exact, so a table added to the seed also has to be added to the
    // lists above, which gives it a row in the upsert test as well.
    QCOMPARE(column(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                   "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1")),
             seedTables);
    // The same query for relations that do have view code. Views are kept out of seedTables and so
    // are not put through the upsert test.
    QCOMPARE(column(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                   "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NOT NULL "
                                   "ORDER BY 1")),
             QStringList({"VIEW_CLASS_LEVELS", "VIEW_CLASS_SYLLABI", "VIEW_CLASS_TOPICS",
                          "VIEW_COURSE_ENTRIES", "VIEW_SYLLABUS", "VIEW_USERS_CLASSES",
                          "VIEW_USERS_DISTINCT_COURSES", "V_COURSE_ATTEMPT_TIME",
                          "V_COURSE_RESULT", "V_COURSE_RESULT_QUESTION", "V_COURSE_USER",
                          "V_LESSON_STATS", "V_LTI_RESULT", "V_PROGRESS", "V_SCHOOL_MESSAGE",
                          "V_STATS",
                          "V_STATS_QUESTION", "V_USER", "V_USER_AGREEMENT", "V_USER_APP",
                          "V_USER_CLASS", "V_USER_INSTRUMENT_KEY_RANGE", "V_USER_MESSAGE",
                          "V_USER_PERSONAL"}));
    // Later cases call some of these by name: COURSE_ENTRY_MOVEUP, COURSE_ENTRY_DELETE and
    // CHECK_REFERENCES. The ID_ procedures match the tables of keySourcesCountFromOneMillion().
    QCOMPARE(column(QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES "
                                   "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")),
             QStringList({"CHECK_REFERENCES", "CHECK_SESSION_RESULT_ROW", "CHECK_SESSION_USER_ROW",
                          "CLEARRES_COURSE", "CLEARRES_COURSESINGLE_USER",
                          "CLEARRES_COURSE_CLASS", "CLEARRES_COURSE_USER", "CLEARRES_PRAC",
                          "CLEARRES_PRAC_CLASS", "CLEARRES_PRAC_USER", "CLEARRES_TESTSINGLE_USER",
                          "CLEARRES_TEST_ALL", "CLEARRES_TEST_CLASS", "CLEARRES_TEST_USER",
                          "COURSE_ASSIGNMENT_ROWS", "COURSE_ENTRY_DELETE",
                          "COURSE_ENTRY_MOVEDOWN", "COURSE_ENTRY_MOVEUP", "FORMAT_NAME",
                          "ID_C_CHORD", "ID_C_CHORD_SYMBOL", "ID_C_CHORD_VOICING", "ID_C_COMPOSER",
                          "ID_C_CONCEPT", "ID_C_CONTENT_CATEGORY", "ID_C_CONTENT_EXTRACT",
                          "ID_C_CONTENT_FILE", "ID_C_CONTENT_QUESTION", "ID_C_SCALE", "ID_C_TERM",
                          "ID_G_CLASS", "ID_G_COURSE", "ID_G_COURSE_USER",
                          "ID_G_DATE_RANGE", "ID_G_LEVEL", "ID_G_SCHOOL_MESSAGE",
                          "ID_G_SYLLABUS", "ID_G_TOPICS",
                          "ID_G_USER", "LEVEL_MOVEDOWN", "LEVEL_MOVEUP", "LIST_SYLLABUSLEVELS",
                          "LIST_SYLLABUSLEVELS_ALL", "PROC_CLASS_COPY",
                          "PROC_CONTENT_QUESTION_COPY", "PROC_COURSE_COPY",
                          "PROC_COURSE_ENTRY_REMOVE", "PROC_COURSE_ENTRY_RENUMBER",
                          "PROC_COURSE_ENTRY_SWAP", "PROC_COURSE_VIEW", "PROC_DRILL_OPTIONS_COPY",
                          "PROC_DRILL_OPTIONS_RELEASE", "PROC_LEVEL_COPY",
                          "PROC_LEVEL_COPY_TO_SYLLABUS", "PROC_LEVEL_DELETE", "PROC_LEVEL_SWAP",
                          "PROC_LEVEL_TABLE_COPY",
                          "PROC_NEW_DRILL_OPTIONS",
                          "PROC_QUESTION_CHOICE_RENUMBER", "PROC_QUESTION_CHOICE_SWAP",
                          "PROC_REPLACE_COURSE", "PROC_REPLACE_SYLLABUS", "PROC_SYLLABUS_COPY",
                          "PROC_TEST_ENTRIES_VIEW", "PROC_TEST_VIEW", "PROC_TOPIC_LEVEL_COPY",
                          "REMEMBER_SESSION_TRANSACTION", "REP_INACTIVE_STUDENTS",
                          "RES_ASSIGNED_STUDENTS",
                          "RES_CLASS_ACTIVITY_BY_DATE", "RES_CLASS_ACTIVITY_SUMMARY",
                          "RES_COURSE_ATTEMPT_ENTRIES", "RES_COURSE_ATTEMPT_SCORES",
                          "RES_COURSE_CHOSEN_ATTEMPTS", "RES_COURSE_ENTRY", "RES_COURSE_OVERALL",
                          "RES_COURSE_STATUS", "RES_PRAC_DETAILED", "RES_PRAC_OVERALL",
                          "RES_PRAC_SYLLABUS", "RES_PRAC_TOPIC", "RES_PRAC_USER_SYLLABI",
                          "RES_REPORT_STUDENTS", "RES_TEST_ATTEMPT_ENTRIES",
                          "RES_TEST_ATTEMPT_SCORES", "RES_TEST_CHOSEN_ATTEMPTS", "RES_TEST_ENTRY",
                          "RES_TEST_OVERALL", "RES_TEST_STATUS", "RES_TEST_USER_PLACES",
                          "RES_USER_ACTIVITY_BY_DATE", "RES_USER_ACTIVITY_SUMMARY",
                          "RES_USER_LATEST_ACTIVITY", "SET_RESULT_UPKEEP", "STORED_PASSWORD",
                          "USER_NUMBER"}));
    // Exactly one version row is expected. The first number is written out here and has to follow
    // the seed, while the content version is taken from the program's constant, so the seed and
    // the program must agree on it.
    QCOMPARE(column(QStringLiteral("SELECT VERSION_NUM || '/' || CONTENT_VERSION_NUM FROM G_VERSION")),
             QStringList{QStringLiteral("114/%1").arg(bundledContentVersion)});
}

void TestSeedDatabase::keySourcesCountFromOneMillion_data()
{
    QTest::addColumn<QString>("table");
    // These are the twenty tables that have an ID_ procedure in the list of tablesAndProcedures().
    // A new key source needs an entry in both places.
    for (const char *table : {"G_USER", "G_CLASS", "G_DATE_RANGE", "G_TOPICS", "G_LEVEL",
                              "G_SYLLABUS", "C_CHORD", "C_CHORD_VOICING", "C_CHORD_SYMBOL",
                              "G_COURSE", "G_COURSE_USER", "G_SCHOOL_MESSAGE", "C_TERM",
                              "C_CONCEPT", "C_SCALE", "C_CONTENT_FILE", "C_CONTENT_EXTRACT",
                              "C_COMPOSER", "C_CONTENT_QUESTION", "C_CONTENT_CATEGORY"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestSeedDatabase::keySourcesCountFromOneMillion()
{
    QFETCH(QString, table);
    TTaskResult result;
    TSqlQuery query(database());
    // Tested with "at least", since other cases may already have drawn numbers from the same
    // source. Built-in rows such as course 900201 lie below one million, so a new row cannot take
    // the number of one of them.
    const int first = query.getTableKey(result, table);
    QVERIFY2(first >= 1000000, qPrintable(result.fullText()));
    // Two draws in a row must differ by exactly one, so asking for a key also uses it up.
    QCOMPARE(query.getTableKey(result, table), first + 1);
}

void TestSeedDatabase::everyTableTakesTheGenericUpsert_data()
{
    QTest::addColumn<QString>("table");
    for (const QString &table : seedTables) {
        // G_VERSION is the one table left out, so it is not required to have a primary key here.
        if (table != QLatin1String("G_VERSION"))
            QTest::newRow(qPrintable(table)) << table;
    }
}

// Written with "UPDATE OR INSERT", updated and deleted by primary key.
void TestSeedDatabase::everyTableTakesTheGenericUpsert()
{
    QFETCH(QString, table);
    // The key comes first because the upsert and the delete both find their row by it.
    QVERIFY(!schemaPrimaryIndex(database(), table).isEmpty());
    TTaskResult result;
    TSqlQuery query(database());
    // The statements are prepared and not run: the database checks them against the table, and no
    // row changes.
    QVERIFY2(query.prepareInsert(result, table, true), qPrintable(result.fullText()));
    QVERIFY2(query.prepareDelete(result, table), qPrintable(result.fullText()));
}

void TestSeedDatabase::settingsTableHasTheColumnsOfTheSettingsRow()
{
    // The order is part of the check, because the names are compared as lists. A column that is
    // added or moved in the table has to change here too.
    const QStringList columns{
        "APP_NUM", "SECURITY_LEVEL", "ADMIN_PASSWORD_ENC", "FORMS_ONLY_LOGIN_NAME", "REPORT_PAPER",
        "REPORTS_ONLY_LOGIN_NAME", "USER_AUTO_NUM", "USER_AUTO_PASSWORD_ENC", "USER_AUTO_ENROL",
        "USER_CHANGE_DETAILS", "USER_CHANGE_DETAILS_CLASS", "USER_SINGLE_VOICE",
        "USER_SINGLE_SHOW_CORRECT", "USER_LOGIN_FRIENDLY", "USER_CAN_CHANGE_NAME",
        "USER_CAN_CHANGE_EMAIL", "USER_CAN_CHANGE_INSTRUMENT", "PWS_LENGTH", "PWS_UPPERLOWER",
        "PWS_NUMBERS", "PWS_PUNCTUATION", "LANG_CURRENT", "LANG_RHYTHM", "LANG_SCADEG",
        "LANG_CHOPRO", "LANG_GERMAN_NOTATION", "LANG_CADENCE", "SOUND_STARTUP", "SOUND_CLOSING",
        "SOUND_CORRECT", "SOUND_INCORRECT", "CLOUD_CAN_CHANGE_SOUNDS", "MIDI_OUTPUT", "MIDI_INPUT",
        "MIDI_THROUGH", "MIDI_STOP_UPON_INPUT", "RESULTPICTURE", "SCORE_DISPLAY",
        "SCORE_RETRY_WRONG", "SCORE_CONTENT_PER_NOTE"};
    const QSqlRecord record = TSchemaCache::instance()->schemaFor(database())->record(
        QStringLiteral("G_SETTINGS"));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    QCOMPARE(names, columns);

    // Texts are texts and hold what is written into them; everything else
    // is a number (flags as small integers).
    for (int i = 0; i < record.count(); ++i) {
        // The rule is checked in both directions: a text column outside it fails just as a number
        // column inside it does. A new text column therefore has to end in _ENC or be named here.
        const bool text = names.at(i).endsWith(QLatin1String("_ENC"))
                          || names.at(i) == QLatin1String("REPORT_PAPER")
                          || names.at(i) == QLatin1String("LANG_CURRENT");
        QCOMPARE(record.field(i).type() == QVariant::String, text);
    }
    QCOMPARE(schemaColumnLength(database(), QStringLiteral("G_SETTINGS"),
                                QStringLiteral("ADMIN_PASSWORD_ENC")),
             255);
    // "Letter~" has 7 characters, so the column must hold at least 7.
    QVERIFY(schemaColumnLength(database(), QStringLiteral("G_SETTINGS"),
                               QStringLiteral("REPORT_PAPER"))
            >= int(qstrlen("Letter~")));
}

// A row that names only its application holds, column for column, what
// the program writes from the values it starts with.
void TestSeedDatabase::newSettingsRowTakesTheBuiltInDefaults()
{
    TTaskResult result;
    TSqlQuery query(database());
    // This row names its application and nothing more, so its other values come from the defaults
    // of the table. The row written below holds the values that a fresh TProgramSettings starts
    // with.
    QVERIFY(query.exec(result, QStringLiteral("INSERT INTO G_SETTINGS (APP_NUM) VALUES (4)")));
    TProgramSettings builtIn;
    builtIn.setApplication(3);
    QVERIFY2(builtIn.writeDatabaseSettings(result, database()), qPrintable(result.fullText()));

    // Sorted by application, the row saved by the program comes before the bare row of application
    // 4. The check for a third row shows that the table held nothing else.
    QVERIFY(query.exec(result, QStringLiteral("SELECT * FROM G_SETTINGS ORDER BY APP_NUM")));
    QVERIFY(query.next());
    const QSqlRecord written = query.record();
    QVERIFY(query.next());
    const QSqlRecord seeded = query.record();
    QVERIFY(!query.next());
    // Deleted before the comparisons, because a failed QCOMPARE leaves the function at once and
    // would keep both rows in the shared database. The two records already hold their values and
    // do not need the rows any more.
    QVERIFY(query.exec(result, QStringLiteral("DELETE FROM G_SETTINGS")));

    for (int i = 0; i < written.count(); ++i) {
        const QString name = written.fieldName(i);
        if (name == QLatin1String("APP_NUM"))
            continue;
        // The column name stands on both sides so that a failure tells which column differs.
        // Values are compared as text, so a null and an empty text count as equal.
        QCOMPARE(name + QLatin1Char('=') + seeded.value(name).toString(),
                 name + QLatin1Char('=') + written.value(i).toString());
    }
    // The equality above would also hold if both rows named the same paper, so this pins the
    // default down: no paper is set.
    QCOMPARE(seeded.value(QStringLiteral("REPORT_PAPER")).toString(), QString());
}

void TestSeedDatabase::applicationsAndTheirLanguages()
{
    QStringList expected;
    // The names come from the program, and the rows must match them from 0 to 4 with no further
    // application in the table.
    for (int app = 0; app <= 4; ++app)
        expected << QString::number(app) + QLatin1Char(' ') + TProgramSettings::appNameOf(app);
    QCOMPARE(column(QStringLiteral("SELECT APP_NUM || ' ' || APP_NAME FROM G_APPLICATION ORDER BY 1")),
             expected);

    // Every application offers English, German and French, each under its
    // own name.
    for (int app = 0; app <= 4; ++app) {
        TTaskResult result;
        Ti18nSystem *languages = Ti18nSystem::instance();
        // The language system is one object for the whole process, loaded again for each
        // application, so a load has to replace the languages of the one before for the list below
        // to match.
        QVERIFY2(languages->loadLanguages(result, database(), app), qPrintable(result.fullText()));
        QStringList items;
        for (const TLanguageItem &item : languages->languages())
            items << item.code + QLatin1Char(' ') + item.name;
        QCOMPARE(items, QStringList({"de_DE Deutsch", "en_US English",
                                     QStringLiteral("fr_FR Français")}));
    }
    // Drops the shared object so that the languages loaded from this database do not reach later
    // cases.
    Ti18nSystem::destroyInstance();
}

void TestSeedDatabase::tonalities()
{
    TTaskResult result;
    TSqlQuery query(database());
    QVERIFY(query.exec(result, QStringLiteral("SELECT * FROM C_TONALITY ORDER BY TONALITY_SEQUENCE")));
    const QMetaEnum tonality = QMetaEnum::fromType<TTonalityClass::Type>();
    // These are the tonalities whose third degree lies a minor third above the first. The
    // comparison with IS_MINOR below works both ways, so a tonality missing from this list must
    // not be marked as minor.
    const QStringList minorTonalities{"HarmonicMinor", "MelodicMinor", "MinorPentatonic",
                                      "Dorian", "Phrygian", "Locrian"};
    int expectedNumber = 1;
    while (query.next()) {
        const int number = query.valueInt(QStringLiteral("TONALITY_NUM"));
        // Rows are read by sequence, so the numbers must run 1, 2, 3 in that same order without
        // gaps.
        QCOMPARE(number, expectedNumber++);
        // The name is the enumerator's name in words: tonHarmonicMinor, "Harmonic Minor".
        const QString enumerator = QString::fromLatin1(tonality.valueToKey(number)).mid(3);
        const QString name = query.valueString(QStringLiteral("TONALITY_NAME"));
        // A number without an enumerator gives an empty name here and fails, so the table cannot
        // hold a tonality that the program does not know.
        QCOMPARE(QString(name).remove(QLatin1Char(' ')), enumerator);

        const int steps = query.valueInt(QStringLiteral("NUM_STEPS"));
        // A pentatonic scale has five steps and the others seven, so the valid degrees must read
        // "1,2,3,4,5" or go on to 7.
        QCOMPARE(steps, name.endsWith(QLatin1String("Pentatonic")) ? 5 : 7);
        QStringList degrees;
        for (int degree = 1; degree <= steps; ++degree)
            degrees << QString::number(degree);
        QCOMPARE(query.valueString(QStringLiteral("VALID_DEGREES")), degrees.join(QLatin1Char(',')));
        QCOMPARE(query.valueBool(QStringLiteral("IS_MINOR")), minorTonalities.contains(enumerator));
    }
    // After n rows expectedNumber is n + 1. The enum's count therefore includes the number 0,
    // which has no row in the table.
    QCOMPARE(expectedNumber, TTonalityClass::NUM_TONALITIES);
}

void TestSeedDatabase::timeSignatures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("beats");
    QTest::addColumn<int>("beatType");

    const QMetaEnum timeSig = QMetaEnum::fromType<TTimeSigClass::Type>();
    // The first group is greedy and gives back just enough digits for a beat type to remain:
    // "ts44" splits into 4 and 4, and a name such as "ts128" into 12 and 8.
    const QRegularExpression fraction(QStringLiteral("^ts(\\d+)(2|4|8|16)$"));
    for (int code = 0; code < TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const QString name = QString::fromLatin1(timeSig.valueToKey(code));
        // A name without digits keeps 4/4, which is what tsC means. tsCC gets its 2/2 below.
        int beats = 4;
        int beatType = 4;
        const QRegularExpressionMatch match = fraction.match(name);
        if (match.hasMatch()) {
            beats = match.captured(1).toInt();
            beatType = match.captured(2).toInt();
        } else if (code == TTimeSigClass::tsCC) {
            beats = 2;
            beatType = 2;
        }
        QTest::newRow(qPrintable(name)) << code << beats << beatType;
    }
}

// Every time signature the program offers: its beats and beat type as its
// name says, groupings that add up to the bar, beams that add up to the
// bar's beam units, one strength per beat with the downbeat strongest, and
// a meter type named after its pulses.
void TestSeedDatabase::timeSignatures()
{
    QFETCH(int, code);
    QFETCH(int, beats);
    QFETCH(int, beatType);

    TTaskResult result;
    TSqlQuery signature(database());
    // The inner join means that a signature whose meter type does not exist gives no row and fails
    // at next().
    QVERIFY(signature.exec(result, QStringLiteral(
                                       "SELECT ts.*, mt.METER_TYPE_NAME FROM C_TIME_SIG ts JOIN "
                                       "C_METER_TYPE mt ON mt.METER_TYPE_NUM = ts.METER_TYPE_NUM "
                                       "WHERE ts.CODE_TIME_SIG_NUM = %1")
                                       .arg(code)));
    QVERIFY(signature.next());
    // The row is found by its code and must carry the same value as its number, so either column
    // can serve to look it up.
    QCOMPARE(signature.valueInt(QStringLiteral("TIME_SIG_NUM")), code);
    QCOMPARE(signature.valueInt(QStringLiteral("BEAT_COUNT")), beats);
    QCOMPARE(signature.valueInt(QStringLiteral("BEAT_TYPE")), beatType);
    const QString meter = signature.valueString(QStringLiteral("METER_TYPE_NAME"));
    // A second row would mean that two signatures claim the same code.
    QVERIFY(!signature.next());

    // Beams are counted in eighths when the beat is a quarter or a half note, and in beats
    // otherwise. A bar of 3/4 has 3 * 2 = 6 units, 2/2 has 2 * 4 = 8 and 6/8 has 6 * 1 = 6.
    const int beamUnitsPerBeat = beatType == 4 ? 2 : beatType == 2 ? 4 : 1;
    TSqlQuery grouping(database());
    QVERIFY(grouping.exec(result, QStringLiteral("SELECT * FROM C_TIME_SIG_GROUPING WHERE "
                                                 "TIME_SIG_NUM = %1 ORDER BY DEFAULT_GROUPING DESC, "
                                                 "GROUPING_NUM")
                                      .arg(code)));
    int defaults = 0;
    QList<int> defaultGroups;
    QStringList groupings;
    while (grouping.next()) {
        const QString text = grouping.valueString(QStringLiteral("TIME_SIG_GROUPING"));
        QVERIFY2(!groupings.contains(text), "groupings differ");
        groupings << text;
        const QList<int> groups = groupsOf(text);
        // A signature of 5/8 may be grouped "3,2" or "2,3", but not "3,3". The beaming below is
        // held to the same rule in beam units.
        QCOMPARE(sum(groups), beats);
        QCOMPARE(sum(groupsOf(grouping.valueString(QStringLiteral("TIME_SIG_BEAMING")))),
                 beats * beamUnitsPerBeat);
        if (grouping.valueBool(QStringLiteral("DEFAULT_GROUPING"))) {
            // Counted and not just noted, since the check after the loop wants exactly one default
            // among the groupings.
            ++defaults;
            defaultGroups = groups;
        }

        const QString strengths = grouping.valueString(QStringLiteral("BEAT_STRENGTHS"));
        // One digit for each beat, where 1 is the strongest and 5 the weakest. The first beat has
        // to be 1.
        QVERIFY2(QRegularExpression(QStringLiteral("^1[1-5]*$")).match(strengths).hasMatch(),
                 qPrintable(strengths));
        // This and the sum of the groups checked above keep the positions used in the loop below
        // inside the text.
        QCOMPARE(strengths.size(), beats);
        // A group starts on a beat at least as strong as the beats inside it.
        int start = 0;
        for (int group : groups) {
            // Digits compare like numbers, and a larger one means a weaker beat. For "2,2" with
            // "1323", beat 2 has 3 against the 1 that starts its group, and beat 4 has 3 against
            // the 2 on beat 3.
            for (int beat = start + 1; beat < start + group; ++beat)
                QVERIFY2(strengths.at(beat) >= strengths.at(start), qPrintable(text + strengths));
            start += group;
        }
    }
    QCOMPARE(defaults, 1);

    // The list has a first element here: one default was found, and groupsOf() returns at least
    // one group.
    const bool equalGroups = std::all_of(defaultGroups.cbegin(), defaultGroups.cend(),
                                         [&](int group) { return group == defaultGroups.first(); });
    // Compound takes two or more groups of three, as in 6/8 grouped "3,3". A single group of
    // three, as in 3/8, counts as simple.
    const bool compound = defaultGroups.size() >= 2 && equalGroups && defaultGroups.first() == 3;
    // Unequal groups make a meter irregular when the beat is an eighth or shorter. A 5/4 grouped
    // "3,2" stays simple, a 5/8 grouped the same way does not.
    const bool irregular = !equalGroups && beatType >= 8;
    QCOMPARE(meter.startsWith(QLatin1String("Compound")), compound);
    QCOMPARE(meter.startsWith(QLatin1String("Irregular")), irregular);
    QCOMPARE(meter.startsWith(QLatin1String("Simple")), !compound && !irregular);
    // The conditions are joined first and then choose the count. 6/8 as "3,3" has 2 groups and is
    // duple, 3/4 counts its 3 beats and is triple, and a simple bar of more than 7 beats is again
    // counted by groups.
    const int pulses = compound || irregular || beats > 7 ? defaultGroups.size() : beats;
    // The position in the list is the number of pulses. Zero and six have no word and are left
    // blank so that the others keep their places.
    const QStringList pulseWords{QString(), "Single", "Duple", "Triple", "Quadruple",
                                 "Quintuple", QString(), "Septuple"};
    // Has to come before the lookup below, because at() does not accept a position past the end.
    QVERIFY(pulses < pulseWords.size());
    QVERIFY2(meter.endsWith(QLatin1Char(' ') + pulseWords.at(pulses)), qPrintable(meter));
}

void TestSeedDatabase::commonTimesMatchTheirSignatures()
{
    // Joins the fields of a grouping into one text in this order: number, groups, beaming,
    // strengths and default flag. Comparing such lists therefore also compares the number of
    // groupings and which one is the default.
    const QString groupings = QStringLiteral(
        "SELECT GROUPING_NUM || ' ' || TIME_SIG_GROUPING || ' ' || TIME_SIG_BEAMING || ' ' || "
        "BEAT_STRENGTHS || ' ' || DEFAULT_GROUPING FROM C_TIME_SIG_GROUPING WHERE TIME_SIG_NUM = "
        "%1 ORDER BY 1");
    // The C sign is another way to write 4/4 and the crossed C another way to write 2/2, so each
    // must offer the same groupings as its fraction.
    QCOMPARE(column(groupings.arg(int(TTimeSigClass::tsC))),
             column(groupings.arg(int(TTimeSigClass::ts44))));
    QCOMPARE(column(groupings.arg(int(TTimeSigClass::tsCC))),
             column(groupings.arg(int(TTimeSigClass::ts22))));
    // The built-in 4/4 that stands in for missing codes is the table's 4/4.
    QCOMPARE(column(groupings.arg(int(TTimeSigClass::ts44))).first(),
             QStringLiteral("1 2,2 4,4 1323 1"));
}

void TestSeedDatabase::tempoRanges()
{
    TTaskResult result;
    TSqlQuery query(database());
    QVERIFY(query.exec(result, QStringLiteral("SELECT * FROM C_TEMPO_RANGE ORDER BY TEMPO_RANGE_SEQUENCE")));
    // The value -1 means that no range has been read yet, so the first one is not compared with a
    // neighbour. After that a range must start one above the end of the last: with Moderato at
    // 86-97, the next begins at 98.
    int previousTo = -1;
    QStringList names;
    while (query.next()) {
        const int from = query.valueInt(QStringLiteral("TEMPO_RANGE_FROM"));
        const int to = query.valueInt(QStringLiteral("TEMPO_RANGE_TO"));
        // Checked before the end is remembered, so a range turned the wrong way round fails here
        // and not at its neighbour.
        QVERIFY(from > 0 && from <= to);
        // From the slowest to the fastest, without gaps or overlaps.
        if (previousTo >= 0)
            QCOMPARE(from, previousTo + 1);
        previousTo = to;
        names << query.valueString(QStringLiteral("TEMPO_RANGE_NAME"));
    }
    // The count and the two ends fix the length and direction of the list; the names in between
    // are not compared.
    QCOMPARE(names.size(), 17);
    QCOMPARE(names.first(), QStringLiteral("Larghissimo"));
    QCOMPARE(names.last(), QStringLiteral("Prestissimo"));
    // The built-in range the catalogue starts with is the table's.
    QCOMPARE(column(QStringLiteral("SELECT TEMPO_RANGE_NAME || ' ' || TEMPO_RANGE_SEQUENCE || ' ' "
                                   "|| TEMPO_RANGE_FROM || '-' || TEMPO_RANGE_TO FROM "
                                   "C_TEMPO_RANGE WHERE TEMPO_RANGE_NUM = 11")),
             QStringList{"Moderato 11 86-97"});
}

// The instrument questions number their answers from 1 without gaps, and
// a knowledge row names its answer by its 0-based position among them.
void TestSeedDatabase::instrumentKnowledgeNamesAnswersFromZero()
{
    // Lists the questions whose numbering is wrong, so an empty result is the good one. With a
    // lowest number of 1 and a highest equal to the count, distinct numbers must run from 1 to n.
    QCOMPARE(column(QStringLiteral("SELECT QUESTION_NUM FROM C_INSTRUMENT_ANSWER GROUP BY "
                                   "QUESTION_NUM HAVING MIN(ANSWER_NUM) <> 1 OR "
                                   "MAX(ANSWER_NUM) <> COUNT(*)")),
             QStringList());
    // A row that holds 0 means answer 1, hence the + 1. The query lists knowledge rows whose
    // answer does not exist, and none is expected.
    QCOMPARE(column(QStringLiteral("SELECT K.INSTRUMENT_NUM || ' ' || K.QUESTION_NUM FROM "
                                   "C_INSTRUMENT_KNOWLEDGE K WHERE NOT EXISTS (SELECT 1 FROM "
                                   "C_INSTRUMENT_ANSWER A WHERE A.QUESTION_NUM = K.QUESTION_NUM "
                                   "AND A.ANSWER_NUM = K.ANSWER_NUM + 1)")),
             QStringList());
    // The violin's strings: four, in fifths from G.
    QCOMPARE(column(QStringLiteral("SELECT A.ANSWER_TEXT FROM C_INSTRUMENT_KNOWLEDGE K JOIN "
                                   "C_INSTRUMENT_ANSWER A ON A.QUESTION_NUM = K.QUESTION_NUM AND "
                                   "A.ANSWER_NUM = K.ANSWER_NUM + 1 WHERE K.INSTRUMENT_NUM = 27 "
                                   "AND K.QUESTION_NUM >= 8 ORDER BY K.QUESTION_NUM")),
             (QStringList{"4", "In fifths (G D A E)"}));
}

void TestSeedDatabase::referencesToNothingAreRefused_data()
{
    // A row breaks one reference and names the key that must appear in the error. The other
    // numbers in it have to exist, or another key might refuse it first and the test would fail.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("key");
    // 1000992 is a student the test adds, 900201 a built-in lessons course
    // with four entries; nothing is numbered 1000990.
    QTest::newRow("entry of a missing course")
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM) VALUES (1000990, 1)"
        << "FK_G_COURSE_ENTRY_COURSE";
    // Number 99 is free in a course of four entries, so the insert cannot fail as a duplicate. In
    // the row after this one the same number serves as the entry that is missing.
    QTest::newRow("entry running a missing test")
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TEST_NUM) VALUES "
           "(900201, 99, 2, 1000990)"
        << "FK_G_COURSE_ENTRY_TEST";
    QTest::newRow("drill part of a missing entry")
        << "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM) VALUES (900201, 99)"
        << "FK_G_COURSE_ENTRY_DRILL_ENTRY";
    QTest::newRow("entry asking a missing question")
        << "INSERT INTO G_COURSE_ENTRY_QUESTION VALUES (900201, 1, 99, 1000990)"
        << "FK_G_COURSE_ENTRY_QUEST_QUEST";
    QTest::newRow("class link of a missing course")
        << "INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000990, 1)"
        << "FK_G_COURSE_CLASS_COURSE";
    QTest::newRow("attempt at a missing test")
        << "INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) VALUES (1000990, "
           "1000992, 1000990)"
        << "FK_G_COURSE_USER_TEST";
    QTest::newRow("level of a missing syllabus")
        << "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM) VALUES (1000990, "
           "1000990, 201)"
        << "FK_G_LEVEL_SYLLABUS";
    QTest::newRow("practice on a missing level")
        << "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (1000990, 1000992, "
           "CURRENT_DATE)"
        << "FK_G_STATS_LEVEL";
    QTest::newRow("progress in a missing syllabus")
        << "INSERT INTO G_PROGRESS (USER_NUM, TOPIC_NUM, SYLLABUS_NUM) VALUES (1000992, 201, "
           "1000990)"
        << "FK_G_PROGRESS_SYLLABUS";
    QTest::newRow("entry showing a missing lesson")
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES "
           "(900201, 99, 1, 1000990)"
        << "FK_G_COURSE_ENTRY_LESSON";
    QTest::newRow("drill of a missing level")
        << "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) VALUES "
           "(900201, 1, 1000990)"
        << "FK_G_COURSE_ENTRY_DRILL_LEVEL";
    // Class 1 comes with the seed. As the update is refused, its row stays as it was for the cases
    // that follow.
    QTest::newRow("class defaulting to a missing syllabus")
        << "UPDATE G_CLASS SET SYLLABUS_NUM = 1000990 WHERE CLASS_NUM = 1"
        << "FK_G_CLASS_DEFAULT_SYLLABUS";
    QTest::newRow("class using a missing syllabus")
        << "INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (1, 1000990)"
        << "FK_G_CLASS_SYLLABUS_SYLLABUS";
    QTest::newRow("class level of a missing level")
        << "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
           "(1, 201, 15, 1000990)"
        << "FK_G_CLASSLEVELS_LEVEL";
    QTest::newRow("class level of level 0")
        << "INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM) VALUES "
           "(1, 201, 15, 0)"
        << "FK_G_CLASSLEVELS_LEVEL";
    // Here 1000991 is the number of the new row itself, and 1000990 is the thing that does not
    // exist.
    QTest::newRow("course of missing drill options")
        << "INSERT INTO G_COURSE (COURSE_NUM, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES (1000991, "
           "'c', 1000990)"
        << "FK_G_COURSE_OPTIONS";
    QTest::newRow("course of drill options 0")
        << "INSERT INTO G_COURSE (COURSE_NUM, COURSE_NAME, DRILL_OPTIONS_NUM) VALUES (1000991, "
           "'c', 0)"
        << "FK_G_COURSE_OPTIONS";
    QTest::newRow("syllabus of missing drill options")
        << "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) VALUES "
           "(1000991, 's', 1000990)"
        << "FK_G_SYLLABUS_OPTIONS";
    QTest::newRow("syllabus of drill options 0")
        << "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) VALUES "
           "(1000991, 's', 0)"
        << "FK_G_SYLLABUS_OPTIONS";
    QTest::newRow("user of missing drill options")
        << "UPDATE G_USER SET DRILL_OPTIONS_NUM = 1000990 WHERE USER_NUM = 1000992"
        << "FK_G_USER_OPTIONS";
    QTest::newRow("user of drill options 0")
        << "UPDATE G_USER SET DRILL_OPTIONS_NUM = 0 WHERE USER_NUM = 1000992"
        << "FK_G_USER_OPTIONS";
    QTest::newRow("platform task of a missing course")
        << "INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) VALUES ('c', 1000990)"
        << "FK_G_LTI_TASK_COURSE";
    QTest::newRow("platform task of a missing level")
        << "INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, LEVEL_DEF_NUM) VALUES ('l', 1000990)"
        << "FK_G_LTI_TASK_LEVEL";
    QTest::newRow("level table row of a missing level")
        << "INSERT INTO V_INTCOM (LEVEL_DEF_NUM) VALUES (1000990)" << "FK_V_INTCOM_LEVEL";
    QTest::newRow("detail row of a missing level")
        << "INSERT INTO L_RHYTHM_NOTE (LEVEL_DEF_NUM, TIME_SIG_NUM, DURATION, DOTTED, REST) VALUES "
           "(1000990, 8, 4, 0, 0)"
        << "FK_L_RHYTHM_NOTE_LEVEL";
    QTest::newRow("library question of a missing level")
        << "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) VALUES "
           "(1000990, 1, 1)"
        << "FK_L_CONTENT_QUESTION_LEVEL";
    QTest::newRow("terminology of a missing level")
        << "INSERT INTO D_CAD (LEVEL_DEF_NUM, TERMINOLOGY) VALUES (1000990, 0)" << "FK_D_CAD_LEVEL";
    QTest::newRow("level asking a missing question")
        << "INSERT INTO L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) VALUES "
           "(20101, 99, 1000990)"
        << "FK_L_CONTENT_QUESTION_QUESTION";
    QTest::newRow("question showing a missing extract")
        << "INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
           "EXTRACT_NUM) VALUES (1, 99, 0, 1000990)"
        << "FK_C_QUESTION_EXTRACT_EXTRACT";
}

// A row that names a course, test, entry, lesson, level, syllabus,
// library question, extract or drill options that do not exist (0 among
// them, which once meant none) is refused by the key that guards it.
void TestSeedDatabase::referencesToNothingAreRefused()
{
    QFETCH(QString, row);
    QFETCH(QString, key);
    // Runs again for each row of data, so it has to accept a student who is already there.
    // Matching on the number updates that row where a plain insert would fail from the second run
    // on.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE OR INSERT INTO G_USER (USER_NUM, LOGIN_NAME) "
                                         "VALUES (1000992, 'PAT') MATCHING (USER_NUM)")),
             QString());
    // exec() returns the error text, which is empty on success. If the row were accepted, the text
    // would not contain the key and the check would fail.
    const QString error = m_seed->exec(row);
    QVERIFY2(error.contains(key), qPrintable(error));
    // Looks over the references of the database once more: the refused row must have left nothing
    // that points nowhere.
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM CHECK_REFERENCES")), QStringList{"0"});
}

// An entry's drill part and questions move with its number and go with
// their course, through the keys alone.
void TestSeedDatabase::entriesMoveAndGoWithTheirCourse()
{
    // The statements run in this order because each row needs the one it refers to: the course,
    // then its entries, then the drill part and the question of entry 2. The last one moves entry
    // 2 up to place 1.
    for (const char *row :
         {"INSERT INTO G_COURSE (COURSE_NUM, COURSE_NAME) VALUES (1000991, 'Moved')",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000991, 1, 3)",
          "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000991, 2, 4)",
          "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) VALUES (1000991, "
          "2, 7)",
          "INSERT INTO G_COURSE_ENTRY_QUESTION VALUES (1000991, 2, 1, 1)",
          "EXECUTE PROCEDURE COURSE_ENTRY_MOVEUP (1000991, 2)"})
        QCOMPARE(m_seed->exec(QLatin1String(row)), QString());
    // One line for an entry: number, type, drill questions and question number. The left joins
    // keep entries that have no parts, and COALESCE is needed because joining text with a null
    // gives null for the whole line.
    const QString parts = QStringLiteral(
        "SELECT e.ENTRY_NUM || ':' || e.ENTRY_TYPE || ':' || COALESCE(CAST(d.QUESTIONS AS "
        "VARCHAR(10)), '') || ':' || COALESCE(CAST(q.QUESTION_NUM AS VARCHAR(10)), '') FROM "
        "G_COURSE_ENTRY e LEFT JOIN G_COURSE_ENTRY_DRILL d ON "
        "d.COURSE_NUM = e.COURSE_NUM AND d.ENTRY_NUM = e.ENTRY_NUM LEFT JOIN "
        "G_COURSE_ENTRY_QUESTION q ON q.COURSE_NUM = e.COURSE_NUM AND q.ENTRY_NUM = e.ENTRY_NUM "
        "WHERE e.COURSE_NUM = 1000991 ORDER BY 1");
    // The former entry 2, of type 4 with 7 questions and question 1, is now entry 1 and has kept
    // its parts. The former entry 1, of type 3 without parts, has become entry 2.
    QCOMPARE(column(parts), (QStringList{"1:4:7:1", "2:3::"}));
    QCOMPARE(m_seed->exec(QStringLiteral("EXECUTE PROCEDURE COURSE_ENTRY_DELETE (1000991, 1)")),
             QString());
    // Deleting entry 1 took its parts with it, and the entry after it moved up from 2 to 1.
    QCOMPARE(column(parts), QStringList{"1:3::"});
    QCOMPARE(m_seed->exec(QStringLiteral("DELETE FROM G_COURSE WHERE COURSE_NUM = 1000991")),
             QString());
    // RDB$DATABASE is Firebird's table with a single row, used here to get one line out of three
    // counts. As counts are not negative, a sum of 0 means that each of them is 0.
    QCOMPARE(column(QStringLiteral(
                 "SELECT (SELECT COUNT(*) FROM G_COURSE_ENTRY WHERE COURSE_NUM = 1000991) + "
                 "(SELECT COUNT(*) FROM G_COURSE_ENTRY_DRILL WHERE COURSE_NUM = 1000991) + "
                 "(SELECT COUNT(*) FROM G_COURSE_ENTRY_QUESTION WHERE COURSE_NUM = 1000991) "
                 "FROM RDB$DATABASE")),
             QStringList{"0"});
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM CHECK_REFERENCES")), QStringList{"0"});
}

void TestSeedDatabase::usersAndClassesSaveThroughTheirRecords()
{
    TTaskResult result;
    {
        // The records are saved inside this transaction and committed before the block ends, so
        // the queries after it read stored data.
        TDbTransaction transaction(database());
        TSqlQuery query(database());
        TClass schoolClass;
        // The number is drawn before saving, because the user below has to name this class.
        schoolClass.CLASS_NUM = schoolClass.nextTableKey(result, query);
        QVERIFY(schoolClass.CLASS_NUM >= 1000000);
        schoolClass.CLASS_NAME = QStringLiteral("Choir");
        // Marks the record as one that has no row yet. The password test sets modified instead,
        // since its user is already stored.
        schoolClass.isNew = true;
        // A class names syllabi that exist: a second one beside the seed's.
        QVERIFY2(query.exec(result, QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, "
                                                   "SYLLABUS_NAME) VALUES (20, 'Second')")),
                 qPrintable(result.fullText()));
        // The first argument is the list of syllabi and the second the default among them. It must
        // give two link rows and a default of 20, which the query below reads as "20:15" and
        // "20:20".
        schoolClass.setSyllabi({15, 20}, 20);
        QVERIFY2(schoolClass.save(result, query), qPrintable(result.fullText()));

        TUser user;
        user.USER_NUM = user.nextTableKey(result, query);
        QVERIFY(user.USER_NUM >= 1000000);
        user.isNew = true;
        // The same pattern for a user: the list of classes, and the one that goes into the user's
        // own row.
        user.setClasses({schoolClass.CLASS_NUM}, schoolClass.CLASS_NUM);
        QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }
    // Class 1 belongs to the seed and is left out by the condition.
    QCOMPARE(column(QStringLiteral("SELECT c.SYLLABUS_NUM || ':' || cs.SYLLABUS_NUM FROM G_CLASS c "
                                   "JOIN G_CLASS_SYLLABUS cs ON cs.CLASS_NUM = c.CLASS_NUM "
                                   "WHERE c.CLASS_NUM > 1 ORDER BY 1")),
             QStringList({"20:15", "20:20"}));
    // Counts users whose own class is also among their links. The student left by the reference
    // test has no link and is not counted, so the answer is 1.
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM G_USER u JOIN G_USER_CLASS uc ON "
                                   "uc.USER_NUM = u.USER_NUM AND uc.CLASS_NUM = u.CLASS_NUM")),
             QStringList{"1"});

    // Deleting the rows takes their links with them.
    {
        TDbTransaction transaction(database());
        TSqlQuery query(database());
        // Without a condition this also removes the student left by
        // referencesToNothingAreRefused(). The classes are deleted from number 2 upwards, which
        // keeps the one that came with the seed.
        QVERIFY(query.exec(result, QStringLiteral("DELETE FROM G_USER")));
        QVERIFY(query.exec(result, QStringLiteral("DELETE FROM G_CLASS WHERE CLASS_NUM > 1")));
        QVERIFY(transaction.commit(result));
    }
    QCOMPARE(column(QStringLiteral("SELECT (SELECT COUNT(*) FROM G_USER_CLASS) + (SELECT COUNT(*) "
                                   "FROM G_CLASS_SYLLABUS WHERE CLASS_NUM > 1) FROM RDB$DATABASE")),
             QStringList{"0"});
}

// The generic update of a user's record never writes the password hash or
// the licence columns.
void TestSeedDatabase::userRecordLeavesThePasswordAlone()
{
    TTaskResult result;
    {
        TDbTransaction transaction(database());
        TSqlQuery query(database());
        // The hash is inserted through G_USER but read back from G_USER_PASSWORD at the end, so
        // the insert must also fill that table.
        QVERIFY(query.exec(result, QStringLiteral(
                                       "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, "
                                       "LICENSE_TIMESTAMP) VALUES (1000500, 'ADA', 'hash', "
                                       "'2024-05-01 10:00:00')")));
        // An update does not create a row, so the insert above must have made the personal row
        // too. Otherwise the address would be lost and the final comparison would fail.
        QVERIFY(query.exec(result, QStringLiteral("UPDATE G_USER_PERSONAL SET LICENSE_IP_ADDRESS "
                                                  "= '10.0.0.1' WHERE USER_NUM = 1000500")));
        // Filled by hand and not read from the database, so the record knows nothing of the hash
        // or the licence values. If save() wrote those columns, it would replace them with blanks.
        TUser user;
        user.USER_NUM = 1000500;
        user.LOGIN_NAME = QStringLiteral("ADA");
        user.LAST_NAME = QStringLiteral("Lovelace");
        user.modified = true;
        QVERIFY2(user.save(result, query), qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }
    // The new last name shows that the update took place, and the rest that it left the other
    // columns alone. Firebird turns a timestamp into text with four decimals, hence the ".0000".
    QCOMPARE(column(QStringLiteral("SELECT LOGIN_NAME || ' ' || LAST_NAME || ' ' || p.PASS_WORD || "
                                   "' ' || LICENSE_TIMESTAMP || ' ' || LICENSE_IP_ADDRESS FROM "
                                   "G_USER u JOIN G_USER_PASSWORD p ON p.USER_NUM = u.USER_NUM "
                                   "JOIN G_USER_PERSONAL a ON a.USER_NUM = u.USER_NUM")),
             QStringList({"ADA Lovelace hash 2024-05-01 10:00:00.0000 10.0.0.1"}));
    // The cases share the database, so the user is removed again; an empty error text means that
    // this worked.
    QVERIFY(m_seed->exec(QStringLiteral("DELETE FROM G_USER")).isEmpty());
}

void TestSeedDatabase::dateRangesSaveAndReadThroughTheirRecords()
{
    // The longest name is expected to be 60 characters, the limit an input field has to respect.
    QCOMPARE(TDateRange::nameMaxLength(database()), 60);
    TTaskResult result;
    {
        TDbTransaction transaction(database());
        TSqlQuery query(database());
        TDateRangeList ranges;
        // The names differ in the case of their first letter on purpose. By character code "Spring
        // term" would come first, as capitals precede small letters, while the list is expected to
        // ignore case and begin with "autumn term".
        for (const char *name : {"Spring term", "autumn term"}) {
            auto *range = new TDateRange;
            range->DATE_RANGE_NUM = range->nextTableKey(result, query);
            range->DATE_RANGE_NAME = QString::fromLatin1(name);
            range->DATE_FROM = QDate(2026, 1, 5);
            range->DATE_TO = QDate(2026, 3, 27);
            range->isNew = true;
            ranges.append(range);
        }
        // Saves both ranges in one call, inside the transaction that is committed next.
        QVERIFY2(ranges.save(result, query), qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }

    // A second list is used for reading, so the values compared below come from the database and
    // not from the objects just saved.
    TDateRangeList read;
    QVERIFY2(read.read(result, database()), qPrintable(result.fullText()));
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0)->DATE_RANGE_NAME, QStringLiteral("autumn term"));
    // A number drawn from the key source must be recognised as that of a stored range.
    QVERIFY(TDateRangeList::isStoredRange(read.at(0)->DATE_RANGE_NUM));
    QCOMPARE(read.at(1)->DATE_FROM, QDate(2026, 1, 5));
    QCOMPARE(read.at(1)->DATE_TO, QDate(2026, 3, 27));
    // The name is found by number, so it does not depend on the place the range has in the sorted
    // list.
    QCOMPARE(read.rangeName(read.at(1)->DATE_RANGE_NUM), QStringLiteral("Spring term"));
}

KORVEL_TEST_MAIN(TestSeedDatabase)
#include "tst_seeddatabase.moc"
