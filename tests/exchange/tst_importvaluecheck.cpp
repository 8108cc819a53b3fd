#include "data/db/schemacache.h"
#include "exchange/importvaluecheck.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

// The whole-number columns of an exchange file's tables against the
// schema of a seed copy: every narrowed column takes each of its values
// (or the ends of a long range) and none just beside them, a text choice
// its texts alone, every flag 0 and 1 only, every choice column of those
// tables has its domain, every table of level settings is checked, and
// every value the seed holds passes.
class TestImportValueCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void narrowedColumnsTakeTheirValuesAlone();
    void flagsTakeZeroAndOne();
    void everyChoiceColumnIsNarrowed();
    void everyLevelTableIsChecked();
    void seedValuesPass();
    void choicesAreNamedInTheRefusal();

private:
    // The schema's column, invalid when the table or the column is unknown.
    QSqlField field(const QString &table, const QString &column) const;
    // The tables that narrowed columns or flags belong to.
    QStringList checkedTables() const;

    SeedDatabase m_seed;
};

namespace {

// Longer ranges are tried at their ends.
constexpr qint64 longestWalkedRange = 100;
// Firebird's type code of its small whole-number columns.
constexpr int smallintType = 7;

bool passes(const QSqlField &field, qint64 value)
{
    return TImportValueCheck::problem(field, 0, QString::number(value)).isEmpty();
}

bool passes(const QSqlField &field, const QString &text)
{
    return TImportValueCheck::problem(field, 0, text).isEmpty();
}

// The texts beside a choice: its last letter one step either way, its
// other case and the text doubled, where those are no choice themselves.
QStringList textsBeside(const QStringList &choices)
{
    QStringList beside;
    for (const QString &choice : choices) {
        QString before = choice;
        QString after = choice;
        before.back() = QChar(choice.back().unicode() - 1);
        after.back() = QChar(choice.back().unicode() + 1);
        for (const QString &text : {before, after, choice.toLower(), choice + choice}) {
            if (!choices.contains(text) && !beside.contains(text))
                beside << text;
        }
    }
    return beside;
}

} // namespace

void TestImportValueCheck::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
}

QSqlField TestImportValueCheck::field(const QString &table, const QString &column) const
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(m_seed.database());
    const TTableSchema *tableSchema = schema ? schema->table(table) : nullptr;
    if (!tableSchema)
        return QSqlField();
    const int position = tableSchema->columnPositions.value(column, -1);
    return position < 0 ? QSqlField() : tableSchema->record.field(position);
}

QStringList TestImportValueCheck::checkedTables() const
{
    QStringList tables = TImportValueCheck::flagTables();
    for (const TImportValueCheck::NarrowedColumn &narrowed : TImportValueCheck::narrowedColumns()) {
        if (!tables.contains(narrowed.table))
            tables << narrowed.table;
    }
    return tables;
}

void TestImportValueCheck::narrowedColumnsTakeTheirValuesAlone()
{
    for (const TImportValueCheck::NarrowedColumn &narrowed : TImportValueCheck::narrowedColumns()) {
        const QString name = narrowed.table + QLatin1Char('.') + narrowed.column;
        const QSqlField column = field(narrowed.table, narrowed.column);
        QVERIFY2(column.isValid(), qPrintable(name + QStringLiteral(" is not in the schema")));
        if (!narrowed.texts.isEmpty()) {
            QCOMPARE(column.type(), QVariant::String);
            for (const QString &text : narrowed.texts)
                QVERIFY2(passes(column, text), qPrintable(name + QStringLiteral(" refuses ") + text));
            for (const QString &text : textsBeside(narrowed.texts))
                QVERIFY2(!passes(column, text), qPrintable(name + QStringLiteral(" takes ") + text));
            continue;
        }
        QVERIFY2(column.type() != QVariant::String, qPrintable(name));
        QVector<qint64> allowed = narrowed.choices;
        if (allowed.isEmpty() && narrowed.maximum - narrowed.minimum <= longestWalkedRange) {
            for (qint64 value = narrowed.minimum; value <= narrowed.maximum; ++value)
                allowed << value;
        } else if (allowed.isEmpty()) {
            allowed << narrowed.minimum << narrowed.maximum;
        }
        for (const qint64 value : allowed)
            QVERIFY2(passes(column, value), qPrintable(name + QStringLiteral(" refuses ")
                                                       + QString::number(value)));
        // Just outside the range, and between the choices.
        QVector<qint64> refused{narrowed.minimum - 1, narrowed.maximum + 1};
        for (qint64 value = narrowed.minimum; !narrowed.choices.isEmpty() && value <= narrowed.maximum;
             ++value) {
            if (!narrowed.choices.contains(value))
                refused << value;
        }
        for (const qint64 value : refused)
            QVERIFY2(!passes(column, value), qPrintable(name + QStringLiteral(" takes ")
                                                        + QString::number(value)));
    }
}

void TestImportValueCheck::flagsTakeZeroAndOne()
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(m_seed.database());
    QVERIFY(schema);
    int flags = 0;
    for (const QString &table : TImportValueCheck::flagTables()) {
        const TTableSchema *tableSchema = schema->table(table);
        QVERIFY2(tableSchema, qPrintable(table));
        for (int i = 0; i < tableSchema->record.count(); ++i) {
            const QSqlField column = tableSchema->record.field(i);
            if (column.typeID() != smallintType)
                continue;
            const QString name = table + QLatin1Char('.') + column.name();
            ++flags;
            for (const qint64 value : {0, 1})
                QVERIFY2(passes(column, value), qPrintable(name));
            for (const qint64 value : {-1, 2, 32767})
                QVERIFY2(!passes(column, value), qPrintable(name));
        }
    }
    QVERIFY(flags > 50);
}

// A column named as a kind or type among the checked tables' is a choice
// whose values the check has to know.
void TestImportValueCheck::everyChoiceColumnIsNarrowed()
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(m_seed.database());
    QVERIFY(schema);
    QStringList unknown;
    int choices = 0;
    for (const QString &table : checkedTables()) {
        const TTableSchema *tableSchema = schema->table(table);
        QVERIFY2(tableSchema, qPrintable(table));
        for (int i = 0; i < tableSchema->record.count(); ++i) {
            const QSqlField column = tableSchema->record.field(i);
            if (!column.name().endsWith(QLatin1String("_TYPE")))
                continue;
            ++choices;
            const auto &narrowed = TImportValueCheck::narrowedColumns();
            if (std::none_of(narrowed.cbegin(), narrowed.cend(),
                             [&](const TImportValueCheck::NarrowedColumn &known) {
                                 return known.table == table && known.column == column.name();
                             }))
                unknown << table + QLatin1Char('.') + column.name();
        }
    }
    QCOMPARE(unknown, QStringList());
    QVERIFY(choices >= 6);
}

// A topic's new level table, or a new detail table, comes under the flags
// and is walked by the tests above.
void TestImportValueCheck::everyLevelTableIsChecked()
{
    const QStringList levelTables = queryRows(
        m_seed.database(),
        QStringLiteral("SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R "
                       "WHERE R.RDB$VIEW_BLR IS NULL AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 "
                       "AND (R.RDB$RELATION_NAME STARTING WITH 'L_' "
                       "OR R.RDB$RELATION_NAME STARTING WITH 'V_') "
                       "AND EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS F WHERE "
                       "F.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
                       "AND F.RDB$FIELD_NAME = 'LEVEL_DEF_NUM') ORDER BY 1"));
    QVERIFY(levelTables.size() > 60);
    QStringList unchecked;
    for (const QString &table : levelTables) {
        if (!TImportValueCheck::flagTables().contains(table))
            unchecked << table;
    }
    QCOMPARE(unchecked, QStringList());
}

// The shipped syllabus, its levels and drill options export and import
// again: a domain narrower than what the program writes would refuse them.
void TestImportValueCheck::seedValuesPass()
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(m_seed.database());
    QVERIFY(schema);
    int values = 0;
    for (const QString &table : checkedTables()) {
        QSqlQuery rows(m_seed.database());
        QVERIFY2(rows.exec(QStringLiteral("SELECT * FROM ") + table), qPrintable(table));
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            for (int i = 0; i < record.count(); ++i) {
                const QSqlField stored = record.field(i);
                const QSqlField column = field(table, stored.name());
                const QVariant::Type type = column.type();
                if (stored.isNull()
                    || (type != QVariant::Int && type != QVariant::LongLong
                        && type != QVariant::String))
                    continue;
                ++values;
                const QString text = stored.value().toString();
                QVERIFY2(passes(column, text),
                         qPrintable(table + QLatin1Char('.') + stored.name() + QStringLiteral(": ")
                                    + text));
            }
        }
    }
    QVERIFY(values > 10000);
}

void TestImportValueCheck::choicesAreNamedInTheRefusal()
{
    const QSqlField column = field(QStringLiteral("G_COURSE"),
                                   QStringLiteral("LTI_RESULT_ATTEMPT_TYPE"));
    QCOMPARE(TImportValueCheck::problem(column, 0, QStringLiteral("3")),
             QStringLiteral("one of 0, 2, 4, 5"));
    QCOMPARE(TImportValueCheck::problem(column, 0, QStringLiteral("6")),
             QStringLiteral("a whole number from 0 to 5"));
    const QSqlField flag = field(QStringLiteral("G_COURSE_ENTRY"),
                                 QStringLiteral("ENTRY_TITLE_IS_AUTO"));
    QCOMPARE(TImportValueCheck::problem(flag, 0, QStringLiteral("2")),
             QStringLiteral("a whole number from 0 to 1"));
    const QSqlField range = field(QStringLiteral("V_SCASIN"), QStringLiteral("RANGE"));
    QCOMPARE(TImportValueCheck::problem(range, 1, QStringLiteral("X")),
             QStringLiteral("one of U, D, V, C"));
    const QSqlField applied = field(QStringLiteral("L_HARMONY_APPCHORD"),
                                    QStringLiteral("APPLIED_CHORD"));
    QCOMPARE(TImportValueCheck::problem(applied, 0, QStringLiteral("14")),
             QStringLiteral("one of 13, 19, 30"));
}

KORVEL_TEST_MAIN(TestImportValueCheck)
#include "tst_importvaluecheck.moc"
