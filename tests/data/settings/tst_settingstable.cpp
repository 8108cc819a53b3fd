/*
 * Exercises TProgramSettings against a real G_SETTINGS table: creating and correcting a row on
 * read, keeping other sessions' changes on write, refusing a conflicting save and recovering after
 * a rollback. One connection, opened in initTestCase, serves the whole run, and init empties the
 * table in between, so no test may count on a row left by another. Database tests check the
 * outcome through row(), which queries the table directly, or through a second object that reads
 * it afresh. The paper, language and password rules that need no database are checked on plain
 * objects.
 */
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"
#include "data/settings/programsettings.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

// This application's settings row on a copy of the seed database. The test
// runs with a United States locale (see main), so a new row takes Letter
// paper and the US names.
class TestSettingsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Qt Test runs the slots in the order they are declared here. A slot with a partner of the
    // same name ending in _data runs once for each row that partner adds.
    void missingRowIsCreated();
    void rowRoundTrip();
    void languageFollowsTheAllowedLanguages_data();
    void languageFollowsTheAllowedLanguages();
    void scaleDegreeNamesAreAlwaysWrittenAsZero();
    void languageAndSoundUpdateBindsTheCode();
    void autoLoginPassword();
    void singleShowCorrectIsWritten();
    void scrambledAdminPasswordBecomesAHash();
    void adminPassword();
    void failuresKeepTheValues();
    void twoSessionsKeepEachOthersChanges();
    void columnChangedElsewhereIsNotWrittenOver();
    void rolledBackWriteIsWrittenAgain();
    void reportPaper_data();
    void reportPaper();
    void languageCodes_data();
    void languageCodes();
    void derivedValues();

private:
    QStringList row(int appNum);
    void exec(const QString &sql);

    std::unique_ptr<SeedDatabase> m_seed;
    // Declared after m_seed so that it is destroyed first: this handle to the seed's connection is
    // gone before the SeedDatabase itself goes.
    QSqlDatabase m_db;
};

namespace {

// Every value the row holds, as text, in the table's order.
QStringList rowValues(const TProgramSettings &s)
{
    QStringList values;
    // As text, bool, number and string settings fit in one list, and a failed QCOMPARE names the
    // index of the first difference. A setting left out here escapes the check in rowRoundTrip, so
    // a new column belongs in this list too.
    for (const QVariant &value :
         QVariantList{s.SECURITY_LEVEL, s.ADMIN_PASSWORD_ENC, s.FORMS_ONLY_LOGIN_NAME,
                      s.REPORT_PAPER, s.REPORTS_ONLY_LOGIN_NAME, s.USER_AUTO_NUM,
                      s.USER_AUTO_PASSWORD_ENC, s.USER_AUTO_ENROL, s.USER_CHANGE_DETAILS,
                      s.USER_CHANGE_DETAILS_CLASS, s.USER_SINGLE_VOICE, s.USER_SINGLE_SHOW_CORRECT,
                      s.USER_LOGIN_FRIENDLY, s.USER_CAN_CHANGE_NAME, s.USER_CAN_CHANGE_EMAIL,
                      s.USER_CAN_CHANGE_INSTRUMENT, s.PWS_LENGTH, s.PWS_UPPERLOWER, s.PWS_NUMBERS,
                      s.PWS_PUNCTUATION, s.LANG_CURRENT, s.LANG_RHYTHM, s.LANG_CHOPRO,
                      s.LANG_GERMAN_NOTATION, s.LANG_CADENCE,
                      s.soundFlags.testBit(TProgramSettings::SoundStartup),
                      s.soundFlags.testBit(TProgramSettings::SoundClosing),
                      s.soundFlags.testBit(TProgramSettings::SoundCorrect),
                      s.soundFlags.testBit(TProgramSettings::SoundIncorrect),
                      s.CLOUD_CAN_CHANGE_SOUNDS, s.MIDI_OUTPUT, s.MIDI_INPUT, s.MIDI_THROUGH,
                      s.MIDI_STOP_UPON_INPUT, s.RESULTPICTURE, s.SCORE_DISPLAY,
                      s.SCORE_RETRY_WRONG, s.SCORE_CONTENT_PER_NOTE})
        values << value.toString();
    return values;
}

// The application number has to be set before the first read or write, because it decides which
// APP_NUM row the object works on.
TProgramSettings settingsFor(int appNum)
{
    TProgramSettings settings;
    settings.setApplication(appNum);
    return settings;
}

} // namespace

// When a check here fails, Qt Test runs none of the test functions. The locale comes first because
// the Letter, en_US and LANG_* values expected of a new row hold only under it.
void TestSettingsTable::initTestCase()
{
    QCOMPARE(QLocale::system().country(), QLocale::UnitedStates);
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_db = m_seed->database();
}

// Runs before each test function and also before each data row of one, so a test starts with no
// row for either application. The first read then creates one unless the test inserts its own.
void TestSettingsTable::init()
{
    exec(QStringLiteral("DELETE FROM G_SETTINGS"));
}

// A failed statement ends only this helper, since QVERIFY2 returns from the function it stands in.
// The calling test is marked as failed but goes on with its next line.
void TestSettingsTable::exec(const QString &sql)
{
    TTaskResult result;
    TSqlQuery query(m_db);
    QVERIFY2(query.exec(result, sql), qPrintable(result.fullText()));
}

// Chosen columns of the application's row; empty when there is none.
QStringList TestSettingsTable::row(int appNum)
{
    TTaskResult result;
    TSqlQuery query(m_db);
    // The tests pick these columns by position, from 0 for REPORT_PAPER through 3 for LANG_CURRENT
    // and 5 for LANG_SCADEG to 8 for USER_SINGLE_SHOW_CORRECT. A further column goes at the end,
    // and the loop bound of 9 below has to grow with it.
    query.prepare(result, QStringLiteral("SELECT REPORT_PAPER, LANG_RHYTHM, LANG_CADENCE, "
                                         "LANG_CURRENT, SOUND_STARTUP, LANG_SCADEG, "
                                         "USER_AUTO_PASSWORD_ENC, ADMIN_PASSWORD_ENC, "
                                         "USER_SINGLE_SHOW_CORRECT "
                                         "FROM G_SETTINGS WHERE APP_NUM = :a"));
    query.bindInt(QStringLiteral("a"), appNum);
    // An error comes back as a list with its text as the one element. A check for a missing row
    // then fails instead of taking the error for an empty result.
    if (!query.exec(result))
        return {result.fullText()};
    if (!query.next())
        return {};
    QStringList values;
    for (int i = 0; i < 9; ++i)
        values << query.valueStringAt(i);
    return values;
}

void TestSettingsTable::missingRowIsCreated()
{
    TProgramSettings settings = settingsFor(1);
    // Emptied so that the en_US expected below has to come from the read and not from a value the
    // constructor may have set.
    settings.LANG_CURRENT.clear();
    TTaskResult result;
    QVERIFY2(settings.readDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    QVERIFY(!settings.databaseSettingsChanged);
    QCOMPARE(settings.REPORT_PAPER, QStringLiteral("Letter"));
    QCOMPARE(settings.LANG_RHYTHM, 1);
    QCOMPARE(settings.LANG_CADENCE, 2);
    QCOMPARE(settings.LANG_CURRENT, QStringLiteral("en_US"));
    // Asks the table itself, which shows that the new values were stored and not just set on the
    // object.
    QCOMPARE(row(1).mid(0, 4), QStringList({"Letter", "1", "2", "en_US"}));
    QVERIFY(row(2).isEmpty());

    // Read again: nothing to correct, nothing written.
    exec(QStringLiteral("UPDATE G_SETTINGS SET SCORE_DISPLAY = 1 WHERE APP_NUM = 1"));
    // The 1 was put there by plain SQL, so a read that laid its own values over an existing row
    // would lose it.
    TProgramSettings again = settingsFor(1);
    QVERIFY(again.readDatabaseSettings(result, m_db));
    QCOMPARE(again.SCORE_DISPLAY, 1);
    QVERIFY(!again.databaseSettingsChanged);
}

void TestSettingsTable::rowRoundTrip()
{
    // No read comes first: init has removed the rows, so the write below has to insert one.
    TProgramSettings settings = settingsFor(2);
    settings.SECURITY_LEVEL = 3;
    settings.ADMIN_PASSWORD_ENC = TUserPassword::hash(QStringLiteral("admin"));
    settings.FORMS_ONLY_LOGIN_NAME = true;
    settings.REPORT_PAPER = QStringLiteral("A4~");
    settings.REPORTS_ONLY_LOGIN_NAME = true;
    settings.USER_AUTO_NUM = 1000007;
    // The two passwords are kept in different forms. The administrator's is a hash, which can only
    // be checked against, while this one is scrambled with the settings key and can be turned back
    // into text, as autoLoginPassword shows.
    settings.USER_AUTO_PASSWORD_ENC = scrambleToHex(QStringLiteral("pw"), settings.settingsKey);
    settings.USER_AUTO_ENROL = false;
    settings.USER_CHANGE_DETAILS = false;
    settings.USER_CHANGE_DETAILS_CLASS = false;
    settings.USER_SINGLE_VOICE = 0;
    settings.USER_SINGLE_SHOW_CORRECT = false;
    settings.USER_LOGIN_FRIENDLY = true;
    settings.USER_CAN_CHANGE_NAME = false;
    settings.USER_CAN_CHANGE_EMAIL = false;
    settings.USER_CAN_CHANGE_INSTRUMENT = false;
    settings.PWS_LENGTH = 12;
    settings.PWS_UPPERLOWER = true;
    settings.PWS_NUMBERS = true;
    settings.PWS_PUNCTUATION = true;
    settings.LANG_CURRENT = QStringLiteral("fr_FR");
    settings.LANG_RHYTHM = 0;
    settings.LANG_CHOPRO = true;
    settings.LANG_GERMAN_NOTATION = true;
    settings.LANG_CADENCE = 1;
    // The end position of fill is exclusive, hence the + 1 to include SoundIncorrect. Clearing
    // comes before setBit, so that SoundClosing is the one sound left on.
    settings.soundFlags.fill(false, TProgramSettings::SoundStartup,
                             TProgramSettings::SoundIncorrect + 1);
    settings.soundFlags.setBit(TProgramSettings::SoundClosing);
    settings.CLOUD_CAN_CHANGE_SOUNDS = false;
    settings.MIDI_OUTPUT = false;
    settings.MIDI_INPUT = false;
    settings.MIDI_THROUGH = false;
    settings.MIDI_STOP_UPON_INPUT = true;
    settings.RESULTPICTURE = 2;
    settings.SCORE_DISPLAY = 0;
    settings.SCORE_RETRY_WRONG = true;
    settings.SCORE_CONTENT_PER_NOTE = false;
    // Assigning fields directly does not raise this flag. It is raised by hand so that the check
    // after the write can show it being lowered.
    settings.databaseSettingsChanged = true;

    TTaskResult result;
    QVERIFY2(settings.writeDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    QVERIFY(!settings.databaseSettingsChanged);

    TProgramSettings read = settingsFor(2);
    QVERIFY2(read.readDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    QCOMPARE(rowValues(read), rowValues(settings));
    QVERIFY(!read.databaseSettingsChanged);
    // The other application's row is its own.
    QVERIFY(row(1).isEmpty());

    // Writing again replaces the row.
    read.PWS_LENGTH = 6;
    // The flag is still false here, as only the field was assigned, and yet the 6 must be stored:
    // the write does not depend on databaseSettingsChanged.
    QVERIFY(read.writeDatabaseSettings(result, m_db));
    TProgramSettings third = settingsFor(2);
    QVERIFY(third.readDatabaseSettings(result, m_db));
    QCOMPARE(third.PWS_LENGTH, 6);
}

void TestSettingsTable::languageFollowsTheAllowedLanguages_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("language");

    // de_DE is not on the list, so the read replaces it with en_US, which is.
    QTest::newRow("not allowed") << "de_DE" << "en_US,fr_FR" << "en_US";
    // DE_de matches in spite of its letter case and the blank after the comma. The stored spelling
    // de_DE is kept, not the one from the list.
    QTest::newRow("allowed in another letter case") << "de_DE" << "fr_FR, DE_de" << "de_DE";
    QTest::newRow("no list") << "de_DE" << "" << "de_DE";
    QTest::newRow("empty stored, not allowed") << "" << "fr_FR" << "fr_FR";
}

// Reads twice with one object: the first read creates the row, the UPDATE plants the stored code,
// and the second read applies the list set in between.
void TestSettingsTable::languageFollowsTheAllowedLanguages()
{
    QFETCH(QString, stored);
    QFETCH(QString, allowed);
    QFETCH(QString, language);

    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    QVERIFY(settings.readDatabaseSettings(result, m_db));
    TSqlQuery query(m_db);
    // Needs no WHERE, since application 1's row is the only one in the table.
    QVERIFY(query.prepare(result, QStringLiteral("UPDATE G_SETTINGS SET LANG_CURRENT = :l")));
    query.bindString(QStringLiteral("l"), stored);
    QVERIFY(query.exec(result));

    settings.currentCloudProgram.setAllowedLanguages(allowed);
    QVERIFY(settings.readDatabaseSettings(result, m_db));
    QCOMPARE(settings.LANG_CURRENT, language);
    // No write is called in this test, so a corrected code in the table shows that the read itself
    // stored it.
    QCOMPARE(row(1).at(3), language);
}

void TestSettingsTable::scaleDegreeNamesAreAlwaysWrittenAsZero()
{
    exec(QStringLiteral("INSERT INTO G_SETTINGS (APP_NUM, LANG_SCADEG, REPORT_PAPER, "
                        "LANG_RHYTHM) VALUES (1, 5, 'A4', 0)"));
    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    QVERIFY(settings.readDatabaseSettings(result, m_db));
    // The 5 is still there after the read, which shows that reading this row wrote nothing back to
    // the column. The write then turns it into 0 although the test changed no setting.
    QCOMPARE(row(1).at(5), QStringLiteral("5"));
    QVERIFY(settings.writeDatabaseSettings(result, m_db));
    QCOMPARE(row(1).at(5), QStringLiteral("0"));
}

void TestSettingsTable::languageAndSoundUpdateBindsTheCode()
{
    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    // Without a row nothing is created.
    QVERIFY(settings.updateLanguageAndSound(result, m_db));
    QVERIFY(row(1).isEmpty());

    QVERIFY(settings.readDatabaseSettings(result, m_db));
    const QStringList before = row(1);
    // The quotes in this value would end an SQL literal and set PWS_LENGTH as well if the code
    // were pasted into the statement. Bound as a parameter, the whole text lands in LANG_CURRENT.
    settings.LANG_CURRENT = QStringLiteral("x', PWS_LENGTH = '1");
    settings.soundFlags.clearBit(TProgramSettings::SoundStartup);
    // Changed on the object but expected to stay out of the row, because this update covers
    // language and sounds only.
    settings.REPORT_PAPER = QStringLiteral("A4");
    QVERIFY2(settings.updateLanguageAndSound(result, m_db), qPrintable(result.fullText()));
    // Starting from the row as it was before, only positions 3 and 4 are replaced, so a change to
    // one of the other seven columns fails the comparison.
    QStringList expected = before;
    expected[3] = settings.LANG_CURRENT;
    expected[4] = QStringLiteral("0");
    QCOMPARE(row(1), expected);
}

void TestSettingsTable::autoLoginPassword()
{
    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    QVERIFY(settings.readDatabaseSettings(result, m_db));

    // At level 2 the call succeeds but keeps no password; at level 3 below, the same call stores
    // it.
    settings.SECURITY_LEVEL = 2;
    QVERIFY(settings.updateAutoLoginPassword(result, m_db, QStringLiteral("pw")));
    QVERIFY(settings.USER_AUTO_PASSWORD_ENC.isEmpty());

    settings.SECURITY_LEVEL = 3;
    QVERIFY(settings.updateAutoLoginPassword(result, m_db, QStringLiteral("pw")));
    // Scrambling has to give the same text for the same password and key. This comparison relies
    // on it, and so does the last call below, which must recognise the password as unchanged.
    const QString scrambled = scrambleToHex(QStringLiteral("pw"), settings.settingsKey);
    QCOMPARE(settings.USER_AUTO_PASSWORD_ENC, scrambled);
    QCOMPARE(row(1).at(6), scrambled);
    QCOMPARE(unscrambleFromHex(row(1).at(6), settingsScrambleKey()), QStringLiteral("pw"));

    // Unchanged: the row is not written, so a pending change stays pending.
    settings.databaseSettingsChanged = true;
    QVERIFY(settings.updateAutoLoginPassword(result, m_db, QStringLiteral("pw")));
    // A successful write lowers this flag, so finding it still raised is the proof that no write
    // took place.
    QVERIFY(settings.databaseSettingsChanged);
}

void TestSettingsTable::singleShowCorrectIsWritten()
{
    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    QVERIFY(settings.readDatabaseSettings(result, m_db));
    // The setter stores the value by itself; no writeDatabaseSettings follows before the column is
    // checked.
    QVERIFY(settings.setSingleShowCorrect(result, m_db, false));
    QCOMPARE(row(1).at(8), QStringLiteral("0"));
}

void TestSettingsTable::scrambledAdminPasswordBecomesAHash()
{
    // The row starts with the password in its scrambled form. Reading it has to replace that with
    // a hash, both on the object and in the table, while the password itself goes on working.
    const QString scrambled = scrambleToHex(QStringLiteral("Teacher!"),
                                            TProgramSettings().settingsKey);
    exec(QStringLiteral("INSERT INTO G_SETTINGS (APP_NUM, ADMIN_PASSWORD_ENC, REPORT_PAPER, "
                        "LANG_RHYTHM) VALUES (1, '%1', 'A4', 0)")
             .arg(scrambled));
    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    QVERIFY(settings.readDatabaseSettings(result, m_db));
    QVERIFY(TUserPassword::isHash(settings.ADMIN_PASSWORD_ENC));
    QCOMPARE(row(1).at(7), settings.ADMIN_PASSWORD_ENC);
    QVERIFY(settings.adminPasswordMatches(QStringLiteral("Teacher!")));
    // The change to a hash must not loosen the comparison: letter case still counts.
    QVERIFY(!settings.adminPasswordMatches(QStringLiteral("TEACHER!")));
}

void TestSettingsTable::adminPassword()
{
    TProgramSettings settings;
    // With no administrator password set nothing matches, not even an empty entry. The same must
    // hold again after the password is removed at the end.
    QVERIFY(!settings.adminPasswordMatches(QString()));
    QVERIFY(settings.setAdminPassword(QStringLiteral("Secret 1")));
    QVERIFY(settings.databaseSettingsChanged);
    // This prefix marks the encoded Argon2i form, which carries its own parameters and salt. A
    // password is therefore checked with adminPasswordMatches, not by comparing two hashes.
    QVERIFY(settings.ADMIN_PASSWORD_ENC.startsWith(QLatin1String("$argon2i$")));
    QVERIFY(!settings.ADMIN_PASSWORD_ENC.contains(QLatin1String("Secret")));
    QVERIFY(settings.adminPasswordMatches(QStringLiteral("Secret 1")));
    QVERIFY(!settings.adminPasswordMatches(QStringLiteral("SECRET 1")));
    // An empty password clears the field instead of storing a hash of empty text.
    QVERIFY(settings.setAdminPassword(QString()));
    QVERIFY(settings.ADMIN_PASSWORD_ENC.isEmpty());
    QVERIFY(!settings.adminPasswordMatches(QString()));
}

void TestSettingsTable::failuresKeepTheValues()
{
    // A database without the settings table.
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TProgramSettings settings = settingsFor(1);
    TTaskResult result;
    QVERIFY(!settings.readDatabaseSettings(result, empty.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(settings.REPORT_PAPER.isEmpty());
    // The paper is still empty and LANG_RHYTHM still -1, so a failed read has not put the defaults
    // of a new row, Letter and 1, on the object.
    QCOMPARE(settings.LANG_RHYTHM, -1);

    settings.databaseSettingsChanged = true;
    // Drops the error of the failed read, so that the result starts clean for the write.
    result.clear();
    QVERIFY(!settings.writeDatabaseSettings(result, empty.database()));
    // The flag has to survive a failed write; otherwise the unsaved change would count as stored.
    QVERIFY(settings.databaseSettingsChanged);
}

// Two administrators who read the row and change different settings: both
// changes stay, and each writes only its own.
void TestSettingsTable::twoSessionsKeepEachOthersChanges()
{
    TTaskResult result;
    TProgramSettings first = settingsFor(1);
    QVERIFY2(first.readDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    TProgramSettings second = settingsFor(1);
    // Both objects have to read before either writes, so that each starts from the same row. They
    // share one connection and differ only in what they remember of it.
    QVERIFY2(second.readDatabaseSettings(result, m_db), qPrintable(result.fullText()));

    first.PWS_LENGTH = 11;
    QVERIFY2(first.writeDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    second.setReportPaper(QStringLiteral("A4"));
    second.LANG_CHOPRO = true;
    // This object still holds the old PWS_LENGTH. Writing its whole row would put that back over
    // the 11, so only the paper and LANG_CHOPRO may be written.
    QVERIFY2(second.writeDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    // Nothing changed since: nothing to write, nothing refused.
    QVERIFY2(first.writeDatabaseSettings(result, m_db), qPrintable(result.fullText()));

    TProgramSettings read = settingsFor(1);
    QVERIFY(read.readDatabaseSettings(result, m_db));
    QCOMPARE(read.PWS_LENGTH, 11);
    QCOMPARE(read.REPORT_PAPER, QStringLiteral("A4"));
    QVERIFY(read.LANG_CHOPRO);
}

// A setting both change: the second save would undo the first's, so it is
// refused with its message and writes nothing, its other changes neither.
void TestSettingsTable::columnChangedElsewhereIsNotWrittenOver()
{
    TTaskResult result;
    TProgramSettings first = settingsFor(1);
    QVERIFY(first.readDatabaseSettings(result, m_db));
    TProgramSettings second = settingsFor(1);
    QVERIFY(second.readDatabaseSettings(result, m_db));

    first.PWS_LENGTH = 11;
    QVERIFY(first.writeDatabaseSettings(result, m_db));
    // Both sessions read the same length. The row now holds 11, which is neither what this session
    // read nor the 4 it wants to write, and that makes it a conflict.
    second.PWS_LENGTH = 4;
    second.LANG_CHOPRO = true;
    QVERIFY(!second.writeDatabaseSettings(result, m_db));
    QCOMPARE(result.message(),
             QStringLiteral("Another administrator changed some of these settings after you "
                            "opened them, so your changes were not saved. Saving again replaces "
                            "their changes with yours."));
    QVERIFY(result.detail().contains(QStringLiteral("PWS_LENGTH")));
    // LANG_CHOPRO was changed by this session alone, so it is not named as a conflict, although it
    // is held back with the rest.
    QVERIFY(!result.detail().contains(QStringLiteral("LANG_CHOPRO")));

    TProgramSettings read = settingsFor(1);
    QVERIFY(read.readDatabaseSettings(result, m_db));
    QCOMPARE(read.PWS_LENGTH, 11);
    QVERIFY(!read.LANG_CHOPRO);
    // The refused settings now hold the other's values, and a second save,
    // made knowing of them, is written.
    QCOMPARE(second.PWS_LENGTH, 11);
    QVERIFY(!second.LANG_CHOPRO);
    // The refusal left this object with 11 as the value it knows, so the change from 11 to 4 no
    // longer meets a foreign value.
    second.PWS_LENGTH = 4;
    QVERIFY2(second.writeDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    QVERIFY(read.readDatabaseSettings(result, m_db));
    QCOMPARE(read.PWS_LENGTH, 4);
}

// A write whose transaction went back leaves the row as it was read: the
// next write writes the change again instead of finding nothing changed or
// taking its own value for another session's.
void TestSettingsTable::rolledBackWriteIsWrittenAgain()
{
    TTaskResult result;
    TProgramSettings settings = settingsFor(1);
    QVERIFY(settings.readDatabaseSettings(result, m_db));
    settings.PWS_LENGTH = 9;
    {
        // The guard needs a block of its own, because the rollback happens in its destructor and
        // must be over before the settings are told about it.
        TDbTransaction transaction(m_db);
        QVERIFY(settings.writeDatabaseSettings(result, m_db));
        // Left without its commit, the guard rolls the write back.
    }
    // The write itself succeeded, so the object took the 9 as stored. The object does not notice
    // the rollback by itself; this call makes the change pending again.
    settings.databaseWriteRolledBack();
    QVERIFY(settings.databaseSettingsChanged);
    QVERIFY2(settings.writeDatabaseSettings(result, m_db), qPrintable(result.fullText()));
    TProgramSettings read = settingsFor(1);
    QVERIFY(read.readDatabaseSettings(result, m_db));
    QCOMPARE(read.PWS_LENGTH, 9);
}

void TestSettingsTable::reportPaper_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("endless");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("pageSize");

    // endless: -1 leaves it, 0 and 1 set it.
    QTest::newRow("paper changed, marker kept") << "A4~" << "Letter" << -1 << "Letter~" << true << 2;
    // Choosing the paper already set leaves the text alone and does not raise
    // databaseSettingsChanged.
    QTest::newRow("same paper") << "A4~" << "A4" << -1 << "A4~" << false << 0;
    QTest::newRow("marker added") << "A4" << "A4" << 1 << "A4~" << true << 0;
    QTest::newRow("marker already there") << "Letter~" << "Letter" << 1 << "Letter~" << false << 2;
    // The stored text carries two markers. Removing just one would leave A4~, which still counts
    // as endless.
    QTest::newRow("every marker removed") << "A4~~" << "A4" << 0 << "A4" << true << 0;
    QTest::newRow("lower-case a4 is Letter") << "" << "a4" << -1 << "a4" << true << 2;
}

void TestSettingsTable::reportPaper()
{
    QFETCH(QString, stored);
    QFETCH(QString, paper);
    QFETCH(int, endless);
    QFETCH(QString, result);
    QFETCH(bool, modified);
    QFETCH(int, pageSize);

    // A new object has its changed flag down, so the flag checked below can only come from the two
    // setters.
    TProgramSettings settings;
    settings.REPORT_PAPER = stored;
    settings.setReportPaper(paper);
    // The paper is set before the marker, so the marker is added to or taken from the new name.
    if (endless >= 0)
        settings.setReportEndlessPage(endless == 1);
    QCOMPARE(settings.REPORT_PAPER, result);
    QCOMPARE(settings.databaseSettingsChanged, modified);
    // paperName gives the name without the marker: for a stored Letter~ it returns Letter.
    QCOMPARE(settings.paperName(), paper);
    QCOMPARE(settings.isEndlessPage(), result.contains(QLatin1Char('~')));
    // The size is 0 for A4 with or without the marker and 2 for Letter. The name is compared with
    // regard to letter case, so a4 gives 2 as well.
    QCOMPARE(settings.reportPageSize(), pageSize);
}

void TestSettingsTable::languageCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("english");

    QTest::newRow("German") << "de_DE" << true << false;
    // The code has to match exactly: de_de is not taken for German.
    QTest::newRow("German, other case") << "de_de" << false << false;
    QTest::newRow("English") << "en_US" << false << true;
    QTest::newRow("none") << "" << false << true;
    // English here means en_US and not each code that starts with en.
    QTest::newRow("British") << "en_GB" << false << false;
}

void TestSettingsTable::languageCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, german);
    QFETCH(bool, english);

    QCOMPARE(TProgramSettings::isGermanLanguageCode(code), german);
    QCOMPARE(TProgramSettings::isEnglishLanguageCode(code), english);
    // The member functions have to agree with the static ones for the same code in LANG_CURRENT.
    TProgramSettings settings;
    settings.LANG_CURRENT = code;
    QCOMPARE(settings.isGermanLanguage(), german);
    QCOMPARE(settings.isEnglishLanguage(), english);
}

void TestSettingsTable::derivedValues()
{
    TProgramSettings settings;
    QVERIFY(settings.chordProgressionSymbolStyle().firstSymbolSet);
    settings.LANG_CHOPRO = true;
    const TChoProSymbolStyle style = settings.chordProgressionSymbolStyle();
    QVERIFY(!style.firstSymbolSet);
    QCOMPARE(style.descriptionForm, 0);
    QCOMPARE(style.symbolForm, 0);

    QVERIFY(settings.loginWithoutLti());
    settings.cloudHasLtiData = true;
    QVERIFY(!settings.loginWithoutLti());
    // Taken back before the level changes, so that the next refusal comes from level 0 alone.
    settings.cloudHasLtiData = false;
    settings.SECURITY_LEVEL = 0;
    QVERIFY(!settings.loginWithoutLti());

    // Both values are 32 lower with true than with false, so the distance between them stays 32
    // either way.
    settings.adaptEmphasisToMidiOutput(true);
    QCOMPARE(settings.midi_emph_met, 0);
    QCOMPARE(settings.midi_emph_cho, -32);
    settings.adaptEmphasisToMidiOutput(false);
    QCOMPARE(settings.midi_emph_met, 32);
    QCOMPARE(settings.midi_emph_cho, 0);
    TProgramSettings::destroyInstances();
}

// The environment has to be set before anything in Qt asks for the system locale, so it comes
// ahead of the application object. initTestCase checks that it took effect.
static int runTest(int argc, char *argv[])
{
    // The locale decides the paper and the names of a new row.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication application(argc, argv);
    // Created after the application object and so destroyed before it, which releases the database
    // handle while the application still exists.
    TestSettingsTable test;
    // qExec returns 0 when no test failed, and that becomes the result of the run.
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_settingstable.moc"
