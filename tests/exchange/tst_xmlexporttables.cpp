#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlexport.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QHash>
#include <QSet>
#include <QTest>

// Every table whose rows name a syllabus, a course or test, a chord or
// drill options travels in the exchange files or is left out on purpose:
// a table added later fails here until it is one or the other.
class TestXmlExportTables : public QObject
{
    Q_OBJECT

private slots:
    void everyReferringTableIsExportedOrLeftOut();
};

namespace {

// The rows that own what an exchange file carries.
const QStringList ownerTables{"G_SYLLABUS", "G_COURSE", "C_CHORD", "C_CHORD_SYMBOL",
                              "G_DRILL_OPTIONS"};
// The columns that name those rows in tables without a foreign key.
const QStringList ownerColumns{"SYLLABUS_NUM", "COURSE_NUM", "TEST_NUM", "CHORD_NUM",
                               "DRILL_OPTIONS_NUM"};

// The tables that refer to an owner and stay behind, and why.
const QHash<QString, QString> leftOutTables{
    {"G_CLASS", "a class's default syllabus: classes stay with their school"},
    {"G_CLASS_SYLLABUS", "the syllabi a class may use: classes stay with their school"},
    {"G_CLASSLEVELS", "a class's levels: classes stay with their school"},
    {"G_COURSE_CLASS", "the classes of a course: the import offers the Default Class"},
    {"G_PROGRESS", "results stay with their users"},
    {"G_COURSE_USER", "attempts stay with their users"},
    {"G_LTI_TASK", "learning-platform links stay with their school"},
    {"G_USER", "a user's own drill options stay with the user"},
    {"G_TOPIC_GROUPS", "built-in drill options of the topic groups"},
    {"G_REPORT_XML", "built-in report layouts"},
    {"G_TABLE_CLASS", "the rights catalogue names columns, not rows"},
    {"C_CHOPRO_CHORD", "the built-in harmony data, on built-in chords"},
    {"C_CHOPRO_CHORD_APPLIED", "the built-in harmony data, on built-in chords"},
    {"C_CHOPRO_CHORD_CONS", "the built-in harmony data, on built-in chords"},
    {"C_CHOPRO_CHORD_CONS_PURE", "the built-in harmony data, on built-in chords"},
    {"C_CHOPRO_CHORD_GROUP_PERC", "the built-in harmony data, on built-in chords"},
    {"C_CHOPRO_SEQ_L", "the built-in harmony data, on built-in chords"},
    {"C_CHOPRO_VOCAB_CHORD", "the built-in harmony data, on built-in chords"},
    {"C_JAZCHOPRO_MIDI_CHORD", "the built-in jazz recordings, on built-in chords"},
};

QSet<QString> rowsOf(const QSqlDatabase &database, const QString &sql)
{
    QSet<QString> rows;
    for (const QString &row : queryRows(database, sql))
        rows.insert(row.trimmed());
    return rows;
}

} // namespace

void TestXmlExportTables::everyReferringTableIsExportedOrLeftOut()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();
    const QString ownerList = QStringLiteral("'") + ownerTables.join(QStringLiteral("','"))
                              + QStringLiteral("'");

    // Declared references first, then columns named as the owners' keys.
    QSet<QString> referring = rowsOf(
        database,
        QStringLiteral("select trim(fk.RDB$RELATION_NAME) from RDB$RELATION_CONSTRAINTS fk join "
                       "RDB$REF_CONSTRAINTS ref on ref.RDB$CONSTRAINT_NAME = "
                       "fk.RDB$CONSTRAINT_NAME join RDB$RELATION_CONSTRAINTS pk on "
                       "pk.RDB$CONSTRAINT_NAME = ref.RDB$CONST_NAME_UQ where "
                       "fk.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' and trim(pk.RDB$RELATION_NAME) in "
                       "(%1)")
            .arg(ownerList));
    QVERIFY(referring.contains(QStringLiteral("C_CHORD_VOICING")));
    referring.unite(rowsOf(
        database,
        QStringLiteral("select trim(f.RDB$RELATION_NAME) from RDB$RELATION_FIELDS f join "
                       "RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME where "
                       "coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null and "
                       "trim(f.RDB$FIELD_NAME) in ('%1')")
            .arg(ownerColumns.join(QStringLiteral("','")))));
    QVERIFY(referring.contains(QStringLiteral("G_COURSE_TIMESLOT")));

    // A level's own tables travel with it through its topic.
    const QSet<QString> topicTables =
        rowsOf(database, QStringLiteral("select upper(trim(LINK_TABLE_NAME)) from "
                                        "G_TOPIC_LINK_TABLE union select upper(trim("
                                        "DATABASE_NAME)) from G_TOPICS where DATABASE_NAME > ''"));
    QSet<QString> exported;
    for (const QString &table : TXmlExport::exportedTables())
        exported.insert(table);

    QStringList unaccounted;
    for (const QString &table : qAsConst(referring)) {
        if (!ownerTables.contains(table) && !exported.contains(table)
            && !topicTables.contains(table) && !leftOutTables.contains(table))
            unaccounted << table;
    }
    unaccounted.sort();
    QCOMPARE(unaccounted, QStringList());

    // The lists name tables that exist, and none twice over.
    const QSet<QString> tables =
        rowsOf(database, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where "
                                        "coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    for (const QString &table : exported + QSet<QString>(leftOutTables.keyBegin(),
                                                          leftOutTables.keyEnd())) {
        QVERIFY2(tables.contains(table), qPrintable(table));
        QVERIFY2(!(exported.contains(table) && leftOutTables.contains(table)), qPrintable(table));
    }
}

KORVEL_TEST_MAIN(TestXmlExportTables)
#include "tst_xmlexporttables.moc"
