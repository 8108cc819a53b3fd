/*
 * Looks up page factories by integer key and checks the pages they create. Three factories at
 * namespace scope are registered under two keys before the tests run, and the tests reach them
 * through TAdminPageFactory::find. Qt Test runs the slots in the order of their declaration, which
 * matters here because the last one empties the registry that the others read.
 */
#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QTest>

// The page registry: creation by key, the last registration of a key
// winning, and the end of the registry with the first factory destroyed.
class TestAdminPageFactory : public QObject
{
    Q_OBJECT

private slots:
    void findAnswersTheLastRegistration_data();
    void findAnswersTheLastRegistration();
    void createdPageCarriesTheFactorysKey();
    // Last: it ends the registry of this process.
    void destroyedFactoryEndsTheRegistry();
};

namespace {

constexpr int twiceRegisteredKey = 990;
constexpr int onceRegisteredKey = 991;
constexpr int unregisteredKey = 989;

class TestPage : public TAdminPage
{
public:
    using TAdminPage::TAdminPage;
    void retranslate() override {}
    bool saveBeforeLeaving() override { return true; }
};

class TestFactory : public TAdminPageFactory
{
public:
    using TAdminPageFactory::TAdminPageFactory;
    // The page receives the key its factory was registered with, so the key given at registration
    // is the one the page later reports. The caller takes over the returned pointer.
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TestPage(adminKey, owner, parent);
    }
};

// Registered before the application starts, as the page classes are.
TTestGlobal<TestFactory> firstFactory(__FILE__, twiceRegisteredKey, QStringLiteral("first"),
                                      "First");
// Shares key 990 with firstFactory and is defined after it in the same file, so it is constructed
// later and find(990) has to answer "second".
TTestGlobal<TestFactory> secondFactory(__FILE__, twiceRegisteredKey, QStringLiteral("second"),
                                       "Second");
TTestGlobal<TestFactory> onlyFactory(__FILE__, onceRegisteredKey, QStringLiteral("only"),
                                     "Only\nOne");

} // namespace

void TestAdminPageFactory::findAnswersTheLastRegistration_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<QString>("id");
    QTest::newRow("registered twice") << twiceRegisteredKey << QStringLiteral("second");
    QTest::newRow("registered once") << onceRegisteredKey << QStringLiteral("only");
    // An empty id marks the row for which find must return null.
    QTest::newRow("not registered") << unregisteredKey << QString();
}

void TestAdminPageFactory::findAnswersTheLastRegistration()
{
    QFETCH(int, adminKey);
    QFETCH(QString, id);
    const TAdminPageFactory *factory = TAdminPageFactory::find(adminKey);
    if (id.isEmpty()) {
        QVERIFY(factory == nullptr);
        return;
    }
    QVERIFY(factory != nullptr);
    QCOMPARE(factory->id, id);
    QCOMPARE(factory->adminKey, adminKey);
}

void TestAdminPageFactory::createdPageCarriesTheFactorysKey()
{
    QObject session;
    QWidget parent;
    // Declared after session and parent so that it is destroyed first. In the other order the
    // parent widget would delete its child page and the unique_ptr would delete it again.
    std::unique_ptr<TAdminPage> page(
        TAdminPageFactory::find(onceRegisteredKey)->create(&session, &parent));
    QCOMPARE(page->adminKey(), onceRegisteredKey);
    QCOMPARE(page->owner(), &session);
    QCOMPARE(page->parentWidget(), &parent);
    QVERIFY(page->isExpandable());
    QCOMPARE(page->property("expandable").toBool(), true);
    QCOMPARE(page->currentTabIndex(), 0);
    QVERIFY(page->helpPath().isEmpty());
    QCOMPARE(QByteArray(TAdminPageFactory::find(onceRegisteredKey)->title),
             QByteArray("Only\nOne"));
}

void TestAdminPageFactory::destroyedFactoryEndsTheRegistry()
{
    {
        // The inner block destroys this factory at its closing brace. Afterwards key 991 is not
        // found either, although its own factory was not the one destroyed.
        TestFactory passing(unregisteredKey, QStringLiteral("passing"), "Passing");
        QCOMPARE(TAdminPageFactory::find(unregisteredKey), &passing);
    }
    QVERIFY(TAdminPageFactory::find(unregisteredKey) == nullptr);
    QVERIFY(TAdminPageFactory::find(onceRegisteredKey) == nullptr);

    // A factory made afterwards starts a new registry.
    TestFactory later(unregisteredKey, QStringLiteral("later"), "Later");
    QCOMPARE(TAdminPageFactory::find(unregisteredKey), &later);
}

KORVEL_TEST_MAIN(TestAdminPageFactory)
#include "tst_adminpagefactory.moc"
