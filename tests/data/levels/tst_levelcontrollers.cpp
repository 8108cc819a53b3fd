/*
 * Exercises the four-way controller set of a level, from narrowing and editing to its stored row.
 * The cases spell a set as a string of letters, which controllersOf and lettersOf turn into
 * index-based flags and back, so that data rows and comparisons use one notation. The database
 * cases write a value, run a TTopicLevelBatch that was told of the level, and then read from that
 * batch; reading needs the executed batch. The MIDI setting lives in the shared TProgramSettings
 * instance, so cleanup restores it after each test.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/levels/levelcontrollers.h"
#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// The two queries on L_CONTROLLER rows and this constant must agree: controllerRowSql has 1000001
// written into its text, so a new number has to be put in both places.
const int levelNum = 1000001;
// A school's own topic: its levels keep library questions and controllers.
const int ownTopic = 1000001;
// The column order fixes how the expected row texts are read: default, disable flag, then piano,
// guitar, solfege and MIDI. A row "2|0|0|1|1|0" is therefore default 2, other entry not disabled,
// guitar and solfege on.
const QString controllerRowSql = QStringLiteral(
    "select DEFAULT_CONTROLLER, DISABLE_OTHER_ENTRY, PIANO_CONTROLLER, GUITAR_CONTROLLER, "
    "SOLFEGE_CONTROLLER, MIDI_IN_CONTROLLER from L_CONTROLLER where LEVEL_DEF_NUM = 1000001");
// The SQLite case builds its user file from nothing, so the table has to be created here. The
// primary key on the level means that a second write must replace the first row, as a plain second
// insert would fail.
const QString controllerTableSql = QStringLiteral(
    "CREATE TABLE L_CONTROLLER (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, "
    "DEFAULT_CONTROLLER INTEGER DEFAULT -1 NOT NULL, DISABLE_OTHER_ENTRY SMALLINT DEFAULT 0, "
    "PIANO_CONTROLLER SMALLINT DEFAULT 0, GUITAR_CONTROLLER SMALLINT DEFAULT 0, "
    "SOLFEGE_CONTROLLER SMALLINT DEFAULT 0, MIDI_IN_CONTROLLER SMALLINT DEFAULT 0)");

// Controllers as letters in index order: p piano, g guitar, s solfege, m MIDI.
const QString controllerLetters = QStringLiteral("pgsm");

// Flag i is set when the string holds the letter at position i of controllerLetters: "gs" sets
// flags 1 and 2. The default is stored as given, with -1 for none, and is not checked against the
// flags, which lets the tests start from a default that no longer fits.
TLevelControllers controllersOf(const QString &letters, int defaultController,
                                bool disableOtherEntry = false)
{
    TLevelControllers value;
    // The letters are indexed by this counter, so controllerLetters needs as many characters as
    // there are controllers.
    for (int i = 0; i < TLevelControllers::ControllerCount; ++i)
        value.enabled[i] = letters.contains(controllerLetters.at(i));
    value.defaultController = defaultController;
    value.disableOtherEntry = disableOtherEntry;
    return value;
}

// The letters come out in index order whatever order the set was spelled in. Expected values must
// follow "pgsm": a set made from "sg" would read back as "gs" and fail a comparison with its own
// spelling.
QString lettersOf(const TLevelControllers &value)
{
    QString letters;
    for (int i = 0; i < TLevelControllers::ControllerCount; ++i) {
        if (value.enabled[i])
            letters += controllerLetters.at(i);
    }
    return letters;
}

// Both allowed and forbidden controllers are set, so the outcome does not depend on what a new
// TClass permits to begin with. An empty string forbids the four of them.
void allowOnly(TClass &schoolClass, const QString &letters)
{
    for (int i = 0; i < TLevelControllers::ControllerCount; ++i)
        schoolClass.setUseController(i, letters.contains(controllerLetters.at(i)));
}

// Writes the value, reads it back through a batch of the level alone.
bool roundTrip(TTaskResult &result, const QSqlDatabase &database, const TLevelControllers &value,
               TLevelControllers &readBack)
{
    // A failed write ends the trip here, so the caller sees the write's message in the result and
    // not that of a later read.
    if (!value.write(result, database, levelNum))
        return false;
    TTopicLevelBatch batch(database);
    batch.addLevel(levelNum, ownTopic, QString());
    // The short circuit keeps the order: the level is read only from a batch that has executed.
    return batch.execute(result, false) && readBack.read(result, batch, levelNum);
}

} // namespace

// The answer controllers of a level: narrowing to the class and the MIDI
// setting, the default controller, and the L_CONTROLLER row on Firebird
// and SQLite.
class TestLevelControllers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void resolve_data();
    void resolve();
    void resolveClearsDisplayFlags();
    void otherEntryAllowed_data();
    void otherEntryAllowed();
    void setControllerMovesTheDefault();
    void roundTripOnFirebird_data();
    void roundTripOnFirebird();
    void roundTripOnSqlite();
    void readWithoutRowGivesDefaults();
    void readWithoutTableFails();
};

// Qt Test calls this after each test function and each data row, also after a failed one. Without
// it a row that turns the MIDI setting off would change what later tests see.
void TestLevelControllers::cleanup()
{
    TProgramSettings::instance()->MIDI_INPUT = true;
}

// The first five columns are the input: the level's letters and default, the letters the class
// allows, the MIDI setting and whether the level is fixed. The last three are the letters left,
// the default after narrowing and the text returned.
void TestLevelControllers::resolve_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("levelDefault");
    QTest::addColumn<QString>("classAllows");
    QTest::addColumn<bool>("midiSetting");
    QTest::addColumn<bool>("fixedLevel");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing enabled") << "" << 2 << "pgsm" << true << false << "" << -1 << "";
    // Turning the setting off drops index 3 from "pm". The default 3 is then no longer enabled and
    // moves to the first controller left, index 0.
    QTest::newRow("MIDI setting off") << "pm" << 3 << "pm" << false << false << "p" << 0
                                      << "keyboard";
    // The class allows nothing here, yet both controllers stay, because a fixed level is not
    // narrowed to the class. The next row shows that the MIDI setting still applies to it.
    QTest::newRow("fixed: class not asked") << "pm" << 3 << "" << true << true << "pm" << 3
                                            << "keyboard or your MIDI device";
    QTest::newRow("fixed: MIDI setting off") << "pm" << 3 << "" << false << true << "p" << 0
                                             << "keyboard";
    QTest::newRow("class without MIDI keyboard") << "pm" << 3 << "pgs" << true << false << "p"
                                                 << 0 << "keyboard";
    // With nothing left the default 0 cannot stand either and becomes -1, and the text is empty.
    QTest::newRow("class forbids all") << "pgsm" << 0 << "" << true << false << "" << -1 << "";
    // A default of -1 is filled in with the first enabled index, here 1 for guitar. In the next
    // row the default 2 is already enabled, so it is not moved to 1.
    QTest::newRow("no default yet") << "gs" << -1 << "pgsm" << true << false << "gs" << 1
                                    << "guitar or solfege ladder";
    QTest::newRow("default kept") << "gs" << 2 << "pgsm" << true << false << "gs" << 2
                                  << "guitar or solfege ladder";
    QTest::newRow("three left") << "pgs" << 0 << "pgsm" << true << false << "pgs" << 0
                                << "keyboard, guitar or solfege ladder";
    // The result is what level and class have in common. The class allows four controllers, but
    // the level's single "g" stays single.
    QTest::newRow("class never enables") << "g" << 1 << "pgsm" << true << false << "g" << 1
                                         << "guitar";
}

void TestLevelControllers::resolve()
{
    QFETCH(QString, level);
    QFETCH(int, levelDefault);
    QFETCH(QString, classAllows);
    QFETCH(bool, midiSetting);
    QFETCH(bool, fixedLevel);
    QFETCH(QString, left);
    QFETCH(int, expectedDefault);
    QFETCH(QString, text);
    TProgramSettings::instance()->MIDI_INPUT = midiSetting;
    TClass schoolClass;
    allowOnly(schoolClass, classAllows);
    // The disable flag is set in each case, so otherEntryAllowed below depends on nothing but
    // whether a controller is left.
    const TLevelControllers levelValue = controllersOf(level, levelDefault, true);

    TLevelControllers drill;
    QCOMPARE(drill.resolve(&schoolClass, levelValue, fixedLevel), text);
    QCOMPARE(lettersOf(drill), left);
    QCOMPARE(drill.defaultController, expectedDefault);
    QCOMPARE(drill.showControllers, !left.isEmpty());
    QCOMPARE(drill.otherEntryAllowed(), left.isEmpty());
    // The level's own value stays as it was.
    QCOMPARE(lettersOf(levelValue), level);
}

// The flags are set on both the target and the level's value beforehand. They must end up cleared,
// which rules out both keeping the old ones and copying the level's.
void TestLevelControllers::resolveClearsDisplayFlags()
{
    TLevelControllers drill;
    drill.inputEnabled = drill.sticky = true;
    TLevelControllers levelValue = controllersOf(QStringLiteral("s"), 2);
    levelValue.inputEnabled = levelValue.sticky = true;
    // A null class is accepted here because the level is passed as fixed and the class is not
    // consulted.
    QCOMPARE(drill.resolve(nullptr, levelValue, true), QStringLiteral("solfege ladder"));
    QVERIFY(!drill.inputEnabled && !drill.sticky);
    QVERIFY(drill.showControllers);
}

void TestLevelControllers::otherEntryAllowed_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<bool>("allowed");
    // The disable flag counts only while some controller is enabled. With none, other entry stays
    // allowed even though the flag is set.
    QTest::newRow("none enabled, disable set") << "" << true << true;
    QTest::newRow("one enabled, disable set") << "g" << true << false;
    QTest::newRow("one enabled, disable off") << "g" << false << true;
}

void TestLevelControllers::otherEntryAllowed()
{
    QFETCH(QString, letters);
    QFETCH(bool, disable);
    QFETCH(bool, allowed);
    QCOMPARE(controllersOf(letters, -1, disable).otherEntryAllowed(), allowed);
}

// Traces the default through the edits: enabling solfege leaves it at 0, switching piano off moves
// it to solfege at 2, and switching that off leaves -1, the same value firstEnabled gives for an
// empty set.
void TestLevelControllers::setControllerMovesTheDefault()
{
    TLevelControllers value = controllersOf(QStringLiteral("p"), 0);
    value.setController(TLevelControllers::Solfege, true);
    QCOMPARE(value.defaultController, 0);
    value.setController(TLevelControllers::Piano, false);
    QCOMPARE(value.defaultController, 2);
    QCOMPARE(value.enabledCount(), 1);
    value.setController(TLevelControllers::Solfege, false);
    QCOMPARE(value.defaultController, -1);
    QCOMPARE(value.firstEnabled(), -1);
}

void TestLevelControllers::roundTripOnFirebird_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<QString>("row");
    QTest::newRow("none") << "" << -1 << false << "-1|0|0|0|0|0";
    QTest::newRow("all, MIDI first") << "pgsm" << 3 << true << "3|1|1|1|1|1";
    QTest::newRow("guitar and solfege") << "gs" << 2 << false << "2|0|0|1|1|0";
}

void TestLevelControllers::roundTripOnFirebird()
{
    QFETCH(QString, letters);
    QFETCH(int, defaultController);
    QFETCH(bool, disable);
    QFETCH(QString, row);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The helper returns an error text, so comparing with an empty string is the check that the
    // insert worked.
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (%1, 201)")
                           .arg(levelNum)),
             QString());
    TTaskResult result;
    TLevelControllers readBack;
    // A first row is replaced, not doubled.
    QVERIFY2(controllersOf(QStringLiteral("p"), 0).write(result, seed.database(), levelNum),
             qPrintable(result.fullText()));
    QVERIFY2(roundTrip(result, seed.database(), controllersOf(letters, defaultController, disable),
                       readBack),
             qPrintable(result.fullText()));
    // Comparing with a list of exactly one row also proves that the row of the earlier "p" write
    // is gone.
    QCOMPARE(queryRows(seed.database(), controllerRowSql), QStringList{row});
    QCOMPARE(lettersOf(readBack), letters);
    QCOMPARE(readBack.defaultController, defaultController);
    QCOMPARE(readBack.disableOtherEntry, disable);
}

void TestLevelControllers::roundTripOnSqlite()
{
    SqliteTestFiles files;
    QVERIFY(files.isValid());
    QCOMPARE(SqliteTestFiles::create(files.dataFilePath(),
                                     {QStringLiteral("CREATE TABLE C_CONTENT (ID INTEGER)")}),
             QString());
    // A batch reads every level's library questions as well.
    QCOMPARE(SqliteTestFiles::create(
                 files.userFilePath(),
                 {controllerTableSql,
                  QStringLiteral("CREATE TABLE L_CONTENT_QUESTION (LEVEL_DEF_NUM INTEGER NOT NULL, "
                                 "QUESTION_SEQ_NUM INTEGER NOT NULL, QUESTION_NUM INTEGER NOT NULL, "
                                 "PRIMARY KEY (LEVEL_DEF_NUM, QUESTION_SEQ_NUM))")}),
             QString());
    // A named connection can be removed only once no QSqlDatabase object refers to it. The inner
    // block ends the life of db before removeDatabase is called below; moving the removal inside
    // would leave the connection in use.
    const QString name = QStringLiteral("levelcontrollers_sqlite");
    {
        QSqlDatabase db;
        TTaskResult result;
        QVERIFY2(TDatabase::addSqliteConnection(db, result, name, files.dataFilePath(),
                                                files.userFilePath()),
                 qPrintable(result.fullText()));
        QVERIFY2(controllersOf(QStringLiteral("pgsm"), 1, true).write(result, db, levelNum),
                 qPrintable(result.fullText()));
        TLevelControllers readBack;
        QVERIFY2(roundTrip(result, db, controllersOf(QStringLiteral("sm"), 3), readBack),
                 qPrintable(result.fullText()));
        // The first write had four controllers, default 1 and the disable flag. Nothing of it may
        // remain: the second gives default 3, flag 0, and just solfege and MIDI.
        QCOMPARE(queryRows(db, controllerRowSql), QStringList{"3|0|0|0|1|1"});
        QCOMPARE(lettersOf(readBack), QStringLiteral("sm"));
        QCOMPARE(readBack.defaultController, 3);
        QVERIFY(!readBack.disableOtherEntry);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void TestLevelControllers::readWithoutRowGivesDefaults()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTopicLevelBatch batch(seed.database());
    batch.addLevel(levelNum, ownTopic, QString());
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // The value starts out filled with other settings, so the defaults found below must have been
    // put there by the read and cannot be left over from construction.
    TLevelControllers value = controllersOf(QStringLiteral("pg"), 1, true);
    QVERIFY(value.read(result, batch, levelNum));
    QCOMPARE(lettersOf(value), QString());
    QCOMPARE(value.defaultController, -1);
    QVERIFY(!value.disableOtherEntry);
}

void TestLevelControllers::readWithoutTableFails()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Interval comparison levels keep no controllers.
    TTopicLevelBatch batch(seed.database());
    // For topic 201 the batch fetches no L_CONTROLLER result at all. That is an error with a
    // message, unlike a fetched table without a row for the level, which counts as a success with
    // defaults.
    batch.addLevel(levelNum, 201, QString());
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TLevelControllers value;
    QVERIFY(!value.read(result, batch, levelNum));
    QCOMPARE(result.message(), QStringLiteral("Table name L_CONTROLLER not found in results"));
}

KORVEL_TEST_GUILESS_MAIN(TestLevelControllers)
#include "tst_levelcontrollers.moc"
