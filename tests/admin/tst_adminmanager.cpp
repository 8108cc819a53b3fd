/*
 * Checks the catalogue that reads help addresses from G_ADMIN and menu entries from G_ADMIN_MENU,
 * and links the entries to form registrations by their form id. The catalogue is a single shared
 * instance, so a fresh one with the same three registrations is made before each test. Tests load
 * it from a seed database, often after changing the tables by SQL, and compare the resulting tree
 * with plain queries or known rows. Several load twice to see what a second or failing load keeps.
 */
#include "admin/adminmanager.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QSqlQuery>
#include <QTest>

// The administration catalogue on copies of the seed: the help pages, the
// two-level menu of each application with its links to the form
// registrations, and what a failing or repeated load leaves.
class TestAdminManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void firstRegistrationOfAKeyWins();
    void seedMenuMirrorsTheApplicationsRows_data();
    void seedMenuMirrorsTheApplicationsRows();
    void helpUrlFillsTheTabIndex_data();
    void helpUrlFillsTheTabIndex();
    void menuKeepsTwoLevels();
    void helpTableIsReadOncePerRun();
    void failingHelpQueryLeavesTheMenu();
    void failingMenuQueryEmptiesTheMenu();
    void retranslateCaptionsFollowsTheLanguage();
};

namespace {

class TestRegistration : public TRegisteredAdmin
{
public:
    using TRegisteredAdmin::TRegisteredAdmin;
    // The tests compare registrations by address and build no form, so there is nothing to create.
    TAdminForm *create(int, QObject *, QWidget *, int) override { return nullptr; }
};

// Registered before the application starts, as the form classes are.
TTestGlobal<TestRegistration> securityForm(__FILE__, 11, 3);
TTestGlobal<TestRegistration> chordEditor(__FILE__, 51, 2);
// Shares key 51 with chordEditor and has the smaller second number, 1 against 2. The earlier one
// is still expected to win, so order decides and not that number.
TTestGlobal<TestRegistration> secondChordEditor(__FILE__, 51, 1);

// A catalogue as a run starts with it: empty, with the registrations.
TAdminManager *freshCatalogue()
{
    // Pointers to the old catalogue or its menu entries are invalid from here on; callers have to
    // use the returned one.
    TAdminManager::destroyInstance();
    TAdminManager *manager = TAdminManager::instance();
    // A new instance knows nothing of registrations made with the old one, so they are added
    // again, with chordEditor ahead of its duplicate.
    for (TRegisteredAdmin *registration : {&*securityForm, &*chordEditor, &*secondChordEditor})
        manager->addRegistration(registration);
    return manager;
}

// Gives the ids of the matching rows as text such as "10,20", in ascending order. The condition is
// pasted in as SQL. A query that fails yields no rows and thus an empty text, so callers that
// expect rows must check for that.
QString menuRows(const QSqlDatabase &database, int appNum, const QString &condition)
{
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT MENU_ID FROM G_ADMIN_MENU WHERE APP_NUM = %1 AND %2 "
                              "ORDER BY MENU_ID")
                   .arg(appNum)
                   .arg(condition));
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    return ids.join(',');
}

// Writes the ids in the same form as menuRows but in the order of the list, so comparing the two
// checks the sorting as well. An entry without children matches a query without rows.
QString ids(const TOwnedPointerList<TAdminMenuItem> &items)
{
    QStringList list;
    for (const TAdminMenuItem *item : items)
        list << QString::number(item->menuId);
    return list.join(',');
}

// The context is named after the table and column, and the source is the caption as stored in the
// database. A lookup finds a translation only if both agree exactly.
const QByteArray germanCaptions = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_admin_menu.caption</name>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
</context>
</TS>
)";

} // namespace

// Runs before each data row too, so neither menu nor help pages carry over from an earlier load.
void TestAdminManager::init()
{
    freshCatalogue();
}

// The init function only clears away what the preceding test left, so the last catalogue is
// dropped here.
void TestAdminManager::cleanupTestCase()
{
    TAdminManager::destroyInstance();
}

void TestAdminManager::firstRegistrationOfAKeyWins()
{
    // The static registrations made the catalogue before the test ran.
    TAdminManager *manager = TAdminManager::instance();
    // Three were added, but the second one for key 51 is not kept.
    QCOMPARE(manager->registrations().size(), 2);
    QCOMPARE(manager->registration(51), &*chordEditor);
    QCOMPARE(manager->registration(11), &*securityForm);
    QVERIFY(manager->registration(10) == nullptr);
}

void TestAdminManager::seedMenuMirrorsTheApplicationsRows_data()
{
    QTest::addColumn<int>("appNum");
    QTest::newRow("administration") << 0;
    QTest::newRow("this product") << 1;
}

void TestAdminManager::seedMenuMirrorsTheApplicationsRows()
{
    QFETCH(int, appNum);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY2(manager->load(result, seed.database(), appNum), qPrintable(result.fullText()));

    const QString topLevel = menuRows(seed.database(), appNum, "PARENT_ID = 0");
    // Without this check two empty texts would compare as equal and the test would prove nothing.
    QVERIFY(!topLevel.isEmpty());
    QCOMPARE(ids(manager->menu()), topLevel);
    for (const TAdminMenuItem *item : manager->menu()) {
        QCOMPARE(item->appNum, appNum);
        QCOMPARE(item->parentId, 0);
        QCOMPARE(ids(item->children),
                 menuRows(seed.database(), appNum, QStringLiteral("PARENT_ID = %1").arg(item->menuId)));
        for (const TAdminMenuItem *child : item->children) {
            QCOMPARE(child->parentId, item->menuId);
            // The tree ends at the second level.
            QVERIFY(child->children.isEmpty());
            QVERIFY(!child->caption.isEmpty());
            // An entry whose form id has no registration compares null with null, so this holds
            // for pages without a form too.
            QCOMPARE(child->registration, manager->registration(child->adminFormId));
        }
    }
    // The security entry links to its form; the users page has no form.
    bool securityLinked = false;
    for (const TAdminMenuItem *item : manager->menu()) {
        for (const TAdminMenuItem *child : item->children) {
            if (child->adminFormId == 11)
                securityLinked = child->registration == &*securityForm;
            if (child->adminFormId == 10)
                QVERIFY(child->registration == nullptr);
        }
    }
    // Starts as false, so the test also fails if the menu has no entry for form 11 at all.
    QVERIFY(securityLinked);
}

void TestAdminManager::helpUrlFillsTheTabIndex_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("expected");

    // The index takes the place of %1: 12 turns "#tab%1" into "#tab12".
    QTest::newRow("two digits") << "admin/security.html#tab%1" << 12 << "admin/security.html#tab12";
    QTest::newRow("zero") << "admin/security.html#tab%1" << 0 << "admin/security.html#tab0";
    // Without a marker the index is dropped and the address stays as stored.
    QTest::newRow("no place marker") << "admin/users.html" << 3 << "admin/users.html";
}

void TestAdminManager::helpUrlFillsTheTabIndex()
{
    QFETCH(QString, stored);
    QFETCH(int, tabIndex);
    QFETCH(QString, expected);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // One arg() call does not look for markers in the text it inserts, so the %1 inside the stored
    // address reaches the table unchanged.
    QCOMPARE(seed.exec(QStringLiteral("UPDATE G_ADMIN SET HELP_URL = '%1' WHERE ADMIN_FORM_ID = 11")
                           .arg(stored)),
             QString());
    // Makes sure that 999 is an unknown form, for which an empty address is expected below.
    QCOMPARE(seed.exec("DELETE FROM G_ADMIN WHERE ADMIN_FORM_ID = 999"), QString());
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY(manager->load(result, seed.database(), 1));
    QCOMPARE(manager->helpUrl(11, tabIndex), expected);
    QCOMPARE(manager->helpUrl(999, tabIndex), QString());
}

void TestAdminManager::menuKeepsTwoLevels()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Rows the key would refuse: two top-level entries with one number.
    QCOMPARE(seed.exec("ALTER TABLE G_ADMIN_MENU DROP CONSTRAINT PK_G_ADMIN_MENU"), QString());
    // Each arg() fills the lowest marker left, so the calls follow the column order. Only the
    // caption is quoted, which lets the text NULL become a real null in the parent and form
    // columns. The tab index is null in every row.
    const QString insert = QStringLiteral("INSERT INTO G_ADMIN_MENU (APP_NUM, MENU_ID, PARENT_ID, CAPTION, "
                                          "ADMIN_FORM_ID, FORM_TAB_INDEX) VALUES (5, %1, %2, '%3', %4, NULL)");
    // Parent 0 or null makes a top-level entry, and row 11 belongs under 10. Row 12 names a child
    // as its parent and row 13 a number that does not exist, so neither may appear in the lists
    // checked below.
    for (const QString &row : {insert.arg(10).arg(0).arg("First").arg(11),
                               insert.arg(10).arg(0).arg("Second").arg(0),
                               insert.arg(20).arg("NULL").arg("No parent").arg("NULL"),
                               insert.arg(11).arg(10).arg("Child").arg(51),
                               insert.arg(12).arg(11).arg("Grandchild").arg(0),
                               insert.arg(13).arg(99).arg("Orphan").arg(0)}) {
        QCOMPARE(seed.exec(row), QString());
    }
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY2(manager->load(result, seed.database(), 5), qPrintable(result.fullText()));

    // The null parent sorts first; the database orders the two tens as it
    // likes, and the child goes to whichever comes first.
    QCOMPARE(ids(manager->menu()), QStringLiteral("20,10,10"));
    const TAdminMenuItem *noParent = manager->menu().at(0);
    QCOMPARE(noParent->storedCaption, QStringLiteral("No parent"));
    // Null columns are read as 0, both here and for the child's tab index further down.
    QCOMPARE(noParent->parentId, 0);
    QCOMPARE(noParent->adminFormId, 0);
    const TAdminMenuItem *first = manager->menu().at(1);
    QCOMPARE(first->children.size(), 1);
    QCOMPARE(first->children.at(0)->storedCaption, QStringLiteral("Child"));
    // Form 51 has two registrations, and the link goes to the first of them.
    QCOMPARE(first->children.at(0)->registration, &*chordEditor);
    QCOMPARE(first->children.at(0)->formTabIndex, 0);
    // Either of the two tens may come first. The one called "First" has form 11 and its
    // registration, the other has form 0 and therefore none.
    QCOMPARE(first->registration, first->storedCaption == "First" ? &*securityForm : nullptr);
    // The child is attached to one of the two tens, not to both.
    QVERIFY(manager->menu().at(2)->children.isEmpty());
}

void TestAdminManager::helpTableIsReadOncePerRun()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY(manager->load(result, seed.database(), 1));
    const int entries = manager->helpEntries().size();
    QVERIFY(entries > 0);
    // Remembered so that it can be compared after the table has been emptied.
    const QString users = manager->helpUrl(10, 0);

    // A later load rebuilds the menu but keeps the help it read.
    QCOMPARE(seed.exec("DELETE FROM G_ADMIN"), QString());
    QVERIFY(manager->load(result, seed.database(), 0));
    QCOMPARE(manager->helpEntries().size(), entries);
    QCOMPARE(manager->helpUrl(10, 0), users);
    // Shows that the second load did rebuild the menu, now for application 0, while the help
    // stayed.
    QCOMPARE(manager->menu().first()->appNum, 0);

    // An empty table is read again by the next load.
    manager = freshCatalogue();
    // G_ADMIN is still empty from the deletion above. That is no error: the load succeeds and
    // simply holds no help.
    QVERIFY2(manager->load(result, seed.database(), 1), qPrintable(result.fullText()));
    QVERIFY(manager->helpEntries().isEmpty());
    QCOMPARE(seed.exec("INSERT INTO G_ADMIN (ADMIN_FORM_ID, HELP_URL) VALUES (10, 'people.html')"),
             QString());
    // The same catalogue is loaded again without a reset. As it held no help entries, it has to
    // query the table once more and find the new row.
    QVERIFY(manager->load(result, seed.database(), 1));
    QCOMPARE(manager->helpUrl(10, 0), QStringLiteral("people.html"));
}

void TestAdminManager::failingHelpQueryLeavesTheMenu()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    // The help has to be empty at first. Had entries been read, the next load would not query
    // G_ADMIN and would never notice that the table is gone.
    QCOMPARE(seed.exec("DELETE FROM G_ADMIN"), QString());
    QVERIFY(manager->load(result, seed.database(), 1));
    const QString menu = ids(manager->menu());
    QCOMPARE(seed.exec("DROP TABLE G_ADMIN"), QString());
    // Asks for application 0 while the menu of application 1 is loaded. The help is queried before
    // the menu is touched, so the failure leaves the old entries in place.
    QVERIFY(!manager->load(result, seed.database(), 0));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(ids(manager->menu()), menu);
}

void TestAdminManager::failingMenuQueryEmptiesTheMenu()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY(manager->load(result, seed.database(), 1));
    // Only a menu that was filled before can show that the failure emptied it.
    QVERIFY(!manager->menu().isEmpty());
    QCOMPARE(seed.exec("DROP TABLE G_ADMIN_MENU"), QString());
    // The help is already held from the first load, so this one gets as far as the menu query.
    // Unlike a failure in the help, this failure does not keep the old menu.
    QVERIFY(!manager->load(result, seed.database(), 1));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(manager->menu().isEmpty());
}

void TestAdminManager::retranslateCaptionsFollowsTheLanguage()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY(manager->load(result, seed.database(), 1));
    // The entries are looked up once and read again after each change of language, so
    // retranslating has to alter the captions in place and not rebuild the tree.
    const TAdminMenuItem *people = manager->menu().first();
    QCOMPARE(people->caption, QStringLiteral("People"));
    const TAdminMenuItem *users = people->children.first();
    QCOMPARE(users->caption, QStringLiteral("Users"));
    {
        // The translation is installed only for this block; leaving the block removes it again.
        InstalledTranslation german(germanCaptions);
        QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
        manager->retranslateCaptions();
        QCOMPARE(people->caption, QStringLiteral("Personen"));
        QCOMPARE(users->caption, QStringLiteral("Benutzer"));
        // The stored caption stays the key for later lookups. If it were overwritten with
        // "Benutzer", the next language would find no match.
        QCOMPARE(users->storedCaption, QStringLiteral("Users"));
    }
    // With no translation installed the caption returns to the stored text.
    manager->retranslateCaptions();
    QCOMPARE(people->caption, QStringLiteral("People"));
}

// The catalogue is tested without any window, so an application without a user interface is
// enough.
KORVEL_TEST_GUILESS_MAIN(TestAdminManager)

#include "tst_adminmanager.moc"
