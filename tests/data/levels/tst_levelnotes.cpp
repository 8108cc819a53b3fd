#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelnotes.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlRecord>
#include <QTest>

#include <memory>

namespace {

const int noteLevel = 1000001;

const QStringList pitchSet = {"PITCH_C",   "PITCH_CSH", "PITCH_D", "PITCH_DSH",
                              "PITCH_E",   "PITCH_F",   "PITCH_FSH", "PITCH_G",
                              "PITCH_GSH", "PITCH_A",   "PITCH_ASH", "PITCH_B"};
const QStringList noteSet = {"NOTE_C",   "NOTE_CSH", "NOTE_D", "NOTE_DSH", "NOTE_E", "NOTE_F",
                             "NOTE_FSH", "NOTE_G",   "NOTE_GSH", "NOTE_A", "NOTE_BB", "NOTE_B"};

// The values of the columns of one level, "|" between them.
QString columnValues(const QSqlDatabase &database, const QString &table,
                     const QStringList &columns)
{
    return queryRows(database, QStringLiteral("select %1 from %2 where LEVEL_DEF_NUM = %3")
                                   .arg(columns.join(QLatin1Char(',')), table)
                                   .arg(noteLevel))
        .join(QLatin1Char('/'));
}

} // namespace

// The pitch-class columns of a level, read under the pitch names of the
// absolute pitch levels and bound under the note names of the pitch
// comparison levels, on a copy of the seed.
class TestLevelNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newValueSelectsNothing();
    void pitchSetToNoteSet_data();
    void pitchSetToNoteSet();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelNotes::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(noteLevel), QString());
}

void TestLevelNotes::newValueSelectsNothing()
{
    const TLevelNotes notes;
    QCOMPARE(notes.count(), 0);
    QVERIFY(std::none_of(notes.pitchClasses.begin(), notes.pitchClasses.end(),
                         [](bool on) { return on; }));
}

void TestLevelNotes::pitchSetToNoteSet_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("none") << QList<int>();
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        QTest::newRow(qPrintable(pitchSet.at(pitchClass))) << QList<int>({pitchClass});
    QTest::newRow("A sharp and B, not C") << QList<int>({10, 11});
    QTest::newRow("all twelve") << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

void TestLevelNotes::pitchSetToNoteSet()
{
    QFETCH(QList<int>, selected);
    const QSqlDatabase database = m_seed->database();
    QStringList values;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        values << QString::number(selected.contains(pitchClass) ? 1 : 0);
    for (const QString &sql :
         {QStringLiteral("delete from V_ABSPIT where LEVEL_DEF_NUM = %1").arg(noteLevel),
          QStringLiteral("delete from V_PITCOM where LEVEL_DEF_NUM = %1").arg(noteLevel),
          QStringLiteral("insert into V_ABSPIT (LEVEL_DEF_NUM, %1) values (%2, %3)")
              .arg(pitchSet.join(QLatin1Char(',')))
              .arg(noteLevel)
              .arg(values.join(QLatin1Char(','))),
          QStringLiteral("insert into V_PITCOM (LEVEL_DEF_NUM) values (%1)").arg(noteLevel)})
        QCOMPARE(m_seed->exec(sql), QString());

    TTaskResult result;
    TSqlQuery read(database);
    QVERIFY(read.exec(result,
                      QStringLiteral("select * from V_ABSPIT where LEVEL_DEF_NUM = %1").arg(noteLevel)));
    QVERIFY(read.next());
    TLevelNotes notes;
    notes.readColumns(read, true);
    read.finish();
    QCOMPARE(notes.count(), selected.count());
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        QCOMPARE(notes.pitchClasses[pitchClass], selected.contains(pitchClass));

    QStringList otherColumns;
    const QSqlRecord record = database.record(QStringLiteral("V_PITCOM"));
    for (int i = 0; i < record.count(); ++i) {
        if (!noteSet.contains(record.fieldName(i)))
            otherColumns << record.fieldName(i);
    }
    TSqlQuery update(database);
    QVERIFY2(update.prepareUpdate(result, QStringLiteral("V_PITCOM"), otherColumns),
             qPrintable(result.fullText()));
    update.bindInt(QStringLiteral("LEVEL_DEF_NUM"), noteLevel);
    notes.bindColumns(update, false);
    QVERIFY2(update.exec(result), qPrintable(result.fullText()));
    QCOMPARE(columnValues(database, QStringLiteral("V_PITCOM"), noteSet),
             values.join(QLatin1Char('|')));
}

KORVEL_TEST_MAIN(TestLevelNotes)
#include "tst_levelnotes.moc"
