/*
 * Checks the shared composer catalogue against a seeded database: load order, names, ages, choice
 * lists, and what a save writes or deletes. Qt Test runs init() before and cleanup() after each
 * test function, so a test starts with a new database and an emptied catalogue. The tests that
 * save first load the catalogue, then set fields and flags on its items, call save() with a query
 * and read the table back through plain SQL. A function ending in _data supplies the rows for the
 * test of the same name.
 */
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class TestComposerData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seedComposersByLastName();
    void displayName_data();
    void displayName();
    void age_data();
    void age();
    void equalNames();
    void boundValues();
    void saveAfterRollbackDeletesAgain();
    void failingLoadLeavesItEmpty();

private:
    // SeedDatabase::exec() returns an error text that is empty on success. The return inside
    // QCOMPARE leaves only this helper, so a failed statement is recorded while the calling test
    // runs on.
    void exec(const QString &sql) { QCOMPARE(m_seed->exec(sql), QString()); }

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestComposerData::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    // When a check in init() fails, Qt Test skips the test function, so the tests can use m_seed
    // without testing it.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestComposerData::cleanup()
{
    // composers() hands out one catalogue that outlives the test, so composers left in it would be
    // seen by the next one.
    composers().clear();
    m_seed.reset();
}

void TestComposerData::seedComposersByLastName()
{
    TComposerData &catalogue = composers();
    TTaskResult result;
    QVERIFY2(catalogue.load(result, m_seed->database()), qPrintable(result.fullText()));
    // A minimum count keeps the two loops below from passing on an empty or nearly empty
    // catalogue.
    QVERIFY(catalogue.count() >= 40);
    for (int i = 1; i < catalogue.count(); ++i) {
        const TComposerItem *a = catalogue.at(i - 1);
        const TComposerItem *b = catalogue.at(i);
        const int last = QString::compare(a->lastName, b->lastName, Qt::CaseInsensitive);
        // Neighbours are compared by last name without regard to case, and the first name decides
        // only on a tie. Equality is allowed there because two composers may share both names.
        QVERIFY2(last < 0 || (last == 0 && QString::compare(a->firstName, b->firstName,
                                                            Qt::CaseInsensitive) <= 0),
                 qPrintable(a->displayName(true) + " / " + b->displayName(true)));
    }
    for (const TComposerItem *composer : catalogue) {
        QVERIFY(!composer->EDITABLE);
        QVERIFY(composer->DATE_BIRTH.isValid());
        QVERIFY(composer->MUSIC_PERIOD > 0);
        QVERIFY(!composer->COUNTRY_BIRTH.isEmpty());
        // Loading assigns many fields, yet a freshly loaded composer must not count as changed.
        QVERIFY(!composer->isDirty());
    }
    // Both Bachs tie on the last name, so "Carl" before "Johann" puts this one first.
    QCOMPARE(catalogue.first()->displayName(true), QStringLiteral("Bach, Carl Philipp Emanuel"));
    const TComposerItem *bach = catalogue.findComposer(1);
    QCOMPARE(bach->displayName(false), QStringLiteral("Johann Sebastian Bach"));
    QCOMPARE(bach->DATE_DEATH, QDate(1750, 7, 28));
    QCOMPARE(bach->age(), 65);
    QCOMPARE(catalogue.composerName(1, true), QStringLiteral("Bach, Johann Sebastian"));
    // An unknown number gives an empty name instead of failing.
    QCOMPARE(catalogue.composerName(999, true), QString());

    // The first argument selects last name first, the second adds an entry numbered 0 at the
    // front. The list is therefore one longer than the catalogue, and the first real composer is
    // at index 1.
    const TIntTextList choices = catalogue.composerChoices(false, true);
    QCOMPARE(choices.count(), catalogue.count() + 1);
    QCOMPARE(choices.first(), TIntText(0, QStringLiteral("Not applicable")));
    // Choices are ordered by the text they show: with first names leading, Aaron Copland comes
    // before the Bachs.
    QCOMPARE(choices.at(1).text, QStringLiteral("Aaron Copland"));
    QCOMPARE(catalogue.composerChoices(true, false).first().text, QStringLiteral("Bach, Carl Philipp Emanuel"));
}

void TestComposerData::displayName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("lastFirst");
    QTest::addColumn<QString>("firstLast");
    QTest::newRow("both") << "Clara" << "Schumann" << "Schumann, Clara" << "Clara Schumann";
    // Without a first name neither form may keep a stray comma or space.
    QTest::newRow("no first name") << "" << "Anonymous" << "Anonymous" << "Anonymous";
}

void TestComposerData::displayName()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, lastFirst);
    QFETCH(QString, firstLast);
    TComposerItem composer;
    composer.firstName = first;
    composer.lastName = last;
    QCOMPARE(composer.displayName(true), lastFirst);
    QCOMPARE(composer.displayName(false), firstLast);
}

void TestComposerData::age_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("death");
    QTest::addColumn<int>("age");
    // An age is the number of days divided by 365, rounded down, not a count of birthdays. 2000 is
    // a leap year, so 1 January to 31 December is 365 days and already gives 1, while one day less
    // gives 0.
    QTest::newRow("365 days") << QDate(2000, 1, 1) << QDate(2000, 12, 31) << 1;
    QTest::newRow("364 days") << QDate(2000, 1, 1) << QDate(2000, 12, 30) << 0;
    QTest::newRow("leap year") << QDate(2000, 1, 1) << QDate(2001, 1, 1) << 1;
    QTest::newRow("no birth date") << QDate() << QDate(2001, 1, 1) << -1;
    // Without a death date the age runs to today: 3649 / 365 is just under 10, so 9.
    QTest::newRow("living") << QDate::currentDate().addDays(-3649) << QDate() << 9;
}

void TestComposerData::age()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, death);
    QFETCH(int, age);
    QCOMPARE(composerAge(birth, death), age);
    TComposerItem composer;
    composer.DATE_BIRTH = birth;
    composer.DATE_DEATH = death;
    // The member must agree with the free function for the same two dates, including -1 for a
    // missing birth date.
    QCOMPARE(composer.age(), age);
}

// Equal names put the higher number first in the catalogue and the lower
// first among the choices; number 0 names nobody.
void TestComposerData::equalNames()
{
    exec("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
         "VALUES (0, 'Nobody', 'Zero', 0)");
    // The two Strauss rows differ only in letter case, so they tie under the case-insensitive
    // order and only their numbers can separate them.
    exec("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
         "VALUES (500, 'Johann', 'strauss', 0)");
    exec("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
         "VALUES (501, 'johann', 'Strauss', 0)");
    TComposerData &catalogue = composers();
    TTaskResult result;
    QVERIFY(catalogue.load(result, m_seed->database()));
    const int index = catalogue.indexOf(catalogue.findComposer(501));
    QCOMPARE(catalogue.at(index + 1)->COMPOSER_NUM, 500);
    const TIntTextList choices = catalogue.composerChoices(true, false);
    QCOMPARE(choices.indexOfNumber(500) + 1, choices.indexOfNumber(501));
    QCOMPARE(catalogue.composerName(0, true), QString());
    // The row numbered 0 is loaded and can be found; only the lookup of its name treats 0 as
    // nobody.
    QVERIFY(catalogue.findComposer(0));
}

// An editable composer writes its shown names and NULL for an empty
// country; a built-in one its stored names.
void TestComposerData::boundValues()
{
    TComposerData &catalogue = composers();
    TTaskResult result;
    QVERIFY(catalogue.load(result, m_seed->database()));
    auto *own = new TComposerItem;
    own->isNew = true;
    own->COMPOSER_NUM = TComposerData::newComposerNumber(result, m_seed->database());
    // Numbers for composers added by the user start at 1000000, which also makes the new row sort
    // after number 1 in the query below.
    QVERIFY(own->COMPOSER_NUM >= 1000000);
    own->firstName = QStringLiteral("Ada");
    own->lastName = QStringLiteral("Teacher");
    catalogue.append(own);
    TComposerItem *bach = catalogue.findComposer(1);
    bach->firstName = QStringLiteral("Giovanni Sebastiano");
    // The flag is set by hand so that save() handles Bach at all; otherwise his unchanged row
    // would prove nothing about which name is written.
    bach->modified = true;
    TSqlQuery query(m_seed->database());
    QVERIFY2(catalogue.save(result, query), qPrintable(result.fullText()));
    // coalesce makes NULL visible: Ada's country reads "null" and her birth year -1, while her URL
    // is an empty string and not NULL. Bach keeps "Johann Sebastian" although his shown first name
    // was changed.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select NAME_FIRST, NAME_LAST, coalesce(COUNTRY_BIRTH, 'null'), "
                                      "coalesce(URL, 'null'), coalesce(MUSIC_PERIOD, -1), "
                                      "coalesce(extract(year from DATE_BIRTH), -1) from C_COMPOSER "
                                      "where COMPOSER_NUM in (1, %1) order by COMPOSER_NUM")
                           .arg(own->COMPOSER_NUM)),
             QStringList({"Johann Sebastian|Bach|Germany||3|1685", "Ada|Teacher|null||-1|-1"}));
}

// A deletion rolled back leaves the composer in the catalogue, still marked,
// so the next save deletes it again.
void TestComposerData::saveAfterRollbackDeletesAgain()
{
    exec("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST) "
         "VALUES (1000001, 'Ada', 'Teacher')");
    TComposerData &catalogue = composers();
    TTaskResult result;
    QVERIFY(catalogue.load(result, m_seed->database()));
    const int count = catalogue.count();
    catalogue.findComposer(1000001)->deleted = true;
    {
        TDbTransaction transaction(m_seed->database());
        // Declared after the transaction, the query is destroyed before it, so it is gone when the
        // uncommitted transaction rolls back at the end of the block.
        TSqlQuery query(m_seed->database());
        QVERIFY2(catalogue.save(result, query), qPrintable(result.fullText()));
    }
    QCOMPARE(catalogue.count(), count);
    QVERIFY(catalogue.findComposer(1000001)->deleted);
    QCOMPARE(queryColumn(m_seed->database(),
                         "select count(*) from C_COMPOSER where COMPOSER_NUM = 1000001"),
             QStringList{"1"});
    {
        TDbTransaction transaction(m_seed->database());
        TSqlQuery query(m_seed->database());
        QVERIFY2(catalogue.save(result, query), qPrintable(result.fullText()));
        // Even after a successful save the composer stays listed until the commit; dropping it
        // earlier would lose it from the catalogue on a rollback.
        QCOMPARE(catalogue.count(), count);
        QVERIFY(transaction.commit(result));
    }
    QCOMPARE(catalogue.count(), count - 1);
    QVERIFY(!catalogue.findComposer(1000001));
    QCOMPARE(queryColumn(m_seed->database(),
                         "select count(*) from C_COMPOSER where COMPOSER_NUM = 1000001"),
             QStringList{"0"});
}

void TestComposerData::failingLoadLeavesItEmpty()
{
    TComposerData &catalogue = composers();
    TTaskResult result;
    // The first load has to succeed and fill the catalogue, so that finding it empty later shows
    // the failed load discarded the old composers.
    QVERIFY(catalogue.load(result, m_seed->database()));
    exec("DROP TABLE C_COMPOSER");
    QVERIFY(!catalogue.load(result, m_seed->database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(catalogue.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestComposerData)
#include "tst_composerdata.moc"
