/*
 * Checks how Ti18nSystem loads, sorts, names and filters its language list, and what a combo box
 * then offers. One database, filled in initTestCase, serves the whole class: application 1 has
 * awkward codes (a case twin and an unknown one), application 2 has four ordinary ones. The list
 * lives in a singleton and outlasts each test, so every test loads the application it needs before
 * checking anything. The cloud program entry is shared in the same way and is reset by init.
 */
#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The languages an application offers, read from a real embedded database
// holding the two language tables.
class TestLanguageList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void readsTheApplicationsLanguages();
    void failedQueryKeepsTheList();
    void namesFollowTheInterfaceLanguage();
    void markAvailable_data();
    void markAvailable();
    void markAvailableWithoutCodesRemovesAddedItems();
    void comboOffers_data();
    void comboOffers();

private:
    QStringList codes() const;

    QTemporaryDir m_folder;
    // Created in initTestCase after the environment is set, not together with the test object;
    // cleanupTestCase deletes it.
    FirebirdTestDatabase *m_database = nullptr;
};

void TestLanguageList::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Set before the database and the singletons are used, so data paths that follow XDG_DATA_HOME
    // resolve inside the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
    m_database = new FirebirdTestDatabase;
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));

    QSqlQuery query(m_database->database());
    const QStringList statements = {
        "CREATE TABLE G_LANGUAGE (LANGUAGE_CODE VARCHAR(20) NOT NULL PRIMARY KEY, "
        "LANGUAGE_NAME VARCHAR(60))",
        "CREATE TABLE G_APPLICATION_LANGUAGE (APP_NUM INTEGER NOT NULL, "
        "LANGUAGE_CODE VARCHAR(20) NOT NULL, PRIMARY KEY (APP_NUM, LANGUAGE_CODE))",
        "INSERT INTO G_LANGUAGE VALUES ('en_US', 'English')",
        "INSERT INTO G_LANGUAGE VALUES ('fr_FR', 'French')",
        "INSERT INTO G_LANGUAGE VALUES ('de_DE', 'german')",
        "INSERT INTO G_LANGUAGE VALUES ('zh_CN', 'Chinese')",
        "INSERT INTO G_LANGUAGE VALUES ('ZH_CN', 'Chinese, upper-case code')",
        "INSERT INTO G_LANGUAGE VALUES ('es_ES', 'Spanish')",
    };
    for (const QString &statement : statements)
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    // Application 1 also lists a code that g_language does not know.
    for (const char *code : {"de_DE", "en_US", "fr_FR", "zh_CN", "ZH_CN", "xx_XX"})
        QVERIFY(query.exec(QStringLiteral("INSERT INTO G_APPLICATION_LANGUAGE VALUES (1, '%1')")
                               .arg(QLatin1String(code))));
    // Application 2 leaves out ZH_CN and xx_XX, so the markAvailable tests start from exactly four
    // codes, each known to G_LANGUAGE.
    for (const char *code : {"de_DE", "en_US", "fr_FR", "zh_CN"})
        QVERIFY(query.exec(QStringLiteral("INSERT INTO G_APPLICATION_LANGUAGE VALUES (2, '%1')")
                               .arg(QLatin1String(code))));
}

// Runs before every test and every data row. comboOffers writes allowedLanguages into the shared
// settings, and without this reset that list would carry over into the next row.
void TestLanguageList::init()
{
    TProgramSettings::instance()->currentCloudProgram = TCloudProgramEntry();
}

void TestLanguageList::cleanupTestCase()
{
    delete m_database;
    Ti18nSystem::destroyInstance();
    THelpSystem::destroyInstance();
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
QStringList TestLanguageList::codes() const
{
    QStringList result;
    for (const TLanguageItem &item : Ti18nSystem::instance()->languages())
        result << item.code;
    return result;
}

// The sort uses the displayed name, not the one from the database: "Deutsch" puts de_DE before
// "English", while its database name "german" would put it after "French".
void TestLanguageList::readsTheApplicationsLanguages()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    TTaskResult result;
    QVERIFY2(i18n->loadLanguages(result, m_database->database(), 1), qPrintable(result.message()));

    // Sorted by name, ignoring case; the program's own languages under
    // their own names.
    QCOMPARE(codes(), (QStringList{"zh_CN", "ZH_CN", "de_DE", "en_US", "fr_FR", "xx_XX"}));
    // A code without a G_LANGUAGE row is still listed. Its name is built from the code, and the
    // empty databaseName shows that the table had none.
    const TLanguageItem &unknown = i18n->languages().last();
    QCOMPARE(unknown.name, QStringLiteral("Language code xx_XX"));
    QVERIFY(unknown.databaseName.isEmpty());
    const TLanguageItem &german = i18n->languages().at(2);
    QCOMPARE(german.name, QStringLiteral("Deutsch"));
    QCOMPARE(german.databaseName, QStringLiteral("german"));
    QVERIFY(german.available);
}

void TestLanguageList::failedQueryKeepsTheList()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    TTaskResult result;
    QVERIFY(i18n->loadLanguages(result, m_database->database(), 2));
    const QStringList before = codes();

    FirebirdTestDatabase empty;
    QVERIFY(empty.isValid());
    // The second database has no tables, so the query fails. The list must keep application 2's
    // four codes, neither emptied nor partly replaced.
    QVERIFY(!i18n->loadLanguages(result, empty.database(), 1));
    QVERIFY(!result.isOk());
    QVERIFY(result.detail().contains(QStringLiteral("g_application_language")));
    QCOMPARE(codes(), before);
}

void TestLanguageList::namesFollowTheInterfaceLanguage()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    TTaskResult result;
    QVERIFY(i18n->loadLanguages(result, m_database->database(), 1));
    // en_IV gives texts with upper and lower case swapped, which makes translated names easy to
    // tell from fixed ones: "Chinese" becomes "cHINESE", "Deutsch" stays, and in "lANGUAGE CODE
    // xx_XX" the code itself is left alone.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_IV"), false, QStringLiteral("Velmora")));
    i18n->translateLanguageNames();
    QStringList names;
    for (const TLanguageItem &item : i18n->languages())
        names << item.name;
    QCOMPARE(names, (QStringList{"cHINESE", "cHINESE, UPPER-CASE CODE", "Deutsch", "English",
                                 QStringLiteral("Français"), "lANGUAGE CODE xx_XX"}));
    // Going back must give "Chinese" again, so names have to be rebuilt from their source and not
    // from the text shown last. It also returns the shared singleton to English for the tests that
    // follow.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, QStringLiteral("Velmora")));
    i18n->translateLanguageNames();
    QCOMPARE(i18n->languages().first().name, QStringLiteral("Chinese"));
}

// allowed is the input, codes the whole list expected afterwards, and available the part of it
// marked as available. An empty allowed list means no limit. "fr_fr" matches fr_FR and keeps the
// database's spelling; the unknown xx_YY is appended at the end.
void TestLanguageList::markAvailable_data()
{
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("available");

    const QStringList known{"zh_CN", "de_DE", "en_US", "fr_FR"};
    QTest::newRow("every language") << QStringList() << known << known;
    QTest::newRow("code in another case") << QStringList{"fr_fr"} << known
                                          << QStringList{"fr_FR"};
    QTest::newRow("code the database does not know")
        << QStringList{"xx_YY"} << QStringList{"zh_CN", "de_DE", "en_US", "fr_FR", "xx_YY"}
        << QStringList{"xx_YY"};
}

void TestLanguageList::markAvailable()
{
    QFETCH(QStringList, allowed);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, available);

    Ti18nSystem *i18n = Ti18nSystem::instance();
    TTaskResult result;
    QVERIFY(i18n->loadLanguages(result, m_database->database(), 2));
    i18n->markAvailable(allowed);
    // The fetched variable codes hides the method of the same name, hence this->.
    QCOMPARE(this->codes(), codes);
    QStringList availableCodes;
    for (const TLanguageItem &item : i18n->languages()) {
        if (item.available)
            availableCodes << item.code;
    }
    QCOMPARE(availableCodes, available);
    if (codes.contains(QStringLiteral("xx_YY")))
        QCOMPARE(i18n->languages().last().name, QStringLiteral("Language code xx_YY"));
}

void TestLanguageList::markAvailableWithoutCodesRemovesAddedItems()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    TTaskResult result;
    QVERIFY(i18n->loadLanguages(result, m_database->database(), 2));
    i18n->markAvailable({QStringLiteral("yy_YY"), QStringLiteral("de_DE")});
    // Four codes from the database plus yy_YY; de_DE was already there and is not added twice.
    QCOMPARE(i18n->languages().size(), 5);
    // An empty list undoes the earlier call: yy_YY goes, and the languages it had made unavailable
    // come back.
    i18n->markAvailable({});
    QCOMPARE(codes(), (QStringList{"zh_CN", "de_DE", "en_US", "fr_FR"}));
    for (const TLanguageItem &item : i18n->languages())
        QVERIFY(item.available);
}

// Without an allowed list just the exact code zh_CN is dropped and ZH_CN stays. With one, "zh_CN"
// lets both spellings in.
void TestLanguageList::comboOffers_data()
{
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("no allowed list: no Chinese")
        << QStringList() << QStringList{"ZH_CN", "de_DE", "en_US", "fr_FR", "xx_XX"};
    // Codes of a login compare without regard to case.
    QTest::newRow("login allows Chinese") << QStringList{"zh_CN", "fr_FR"}
                                          << QStringList{"zh_CN", "ZH_CN", "fr_FR"};
}

void TestLanguageList::comboOffers()
{
    QFETCH(QStringList, allowed);
    QFETCH(QStringList, offered);

    Ti18nSystem *i18n = Ti18nSystem::instance();
    TTaskResult result;
    QVERIFY(i18n->loadLanguages(result, m_database->database(), 1));
    TProgramSettings::instance()->currentCloudProgram.allowedLanguages = allowed;
    if (!allowed.isEmpty())
        i18n->markAvailable(allowed);

    QComboBox combo;
    // Filling must replace earlier items. This one has no item data, so if it stayed it would show
    // up as an extra empty string in data.
    combo.addItem(QStringLiteral("stale"));
    fillLanguageCombo(i18n->languages(), &combo);
    QStringList data;
    for (int i = 0; i < combo.count(); ++i)
        data << combo.itemData(i).toString();
    QCOMPARE(data, offered);
    // The item data holds the code and the item text the name. data was read in combo order, so an
    // index in it is also a combo index.
    QCOMPARE(combo.itemText(data.indexOf(QStringLiteral("fr_FR"))), QStringLiteral("Français"));
}

KORVEL_TEST_MAIN(TestLanguageList)
#include "tst_languagelist.moc"
