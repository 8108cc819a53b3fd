/*
 * Checks which content file store is selected for the cloud and for a school database, and that
 * clearing the library cache removes only the files that belong to it. A test first writes the
 * mode to the shared settings and then selects the store, since the selection depends on that
 * setting. The temporary home lasts for all tests, while cleanup() removes the selected store
 * after each data row.
 */
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/contentstoreselection.h"
#include "data/content/deriveddatacache.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/settings/programsettings.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QTest>

#include <memory>

namespace {

bool touch(const QString &path)
{
    // QFile creates no folders, so this fails when the cache folder does not exist yet.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestContentStoreSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void selection_data();
    void selection();
    void clearingKeepsOtherFiles_data();
    void clearingKeepsOtherFiles();

private:
    std::unique_ptr<TemporaryHome> m_home;
    // Never opened; the tests only compare its address with the one the store returns.
    QSqlDatabase m_database;
};

void TestContentStoreSelection::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
}

void TestContentStoreSelection::cleanup()
{
    delete contentFileStore();
    // The global pointer still holds the deleted store and must be reset before the next
    // selection.
    setContentFileStore(nullptr);
}

void TestContentStoreSelection::selection_data()
{
    QTest::addColumn<bool>("cloudMode");
    QTest::newRow("cloud mode") << true;
    QTest::newRow("school database") << false;
}

void TestContentStoreSelection::selection()
{
    QFETCH(bool, cloudMode);
    TProgramSettings::instance()->databaseCloud = cloudMode;
    selectContentFileStore(&m_database);
    // QPointer becomes null when the store is destroyed, which is how the end of this test sees
    // the deletion.
    QPointer<TContentFileStore> first = contentFileStore();
    QVERIFY(first);
    QCOMPARE(first->database(), &m_database);
    QCOMPARE(first->parent(), QCoreApplication::instance());
    QCOMPARE(qobject_cast<TCloudContentFileStore *>(first) != nullptr, cloudMode);
    QCOMPARE(qobject_cast<TLocalHybridContentFileStore *>(first) != nullptr, !cloudMode);

    selectContentFileStore(&m_database);
    QVERIFY(contentFileStore() != first);
    // The replaced store is only scheduled for deletion, so code still holding it can finish.
    QVERIFY(first);
    // No event loop runs here, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
}

void TestContentStoreSelection::clearingKeepsOtherFiles_data()
{
    QTest::addColumn<bool>("cloudMode");
    QTest::newRow("cloud store") << true;
    QTest::newRow("hybrid store") << false;
}

void TestContentStoreSelection::clearingKeepsOtherFiles()
{
    QFETCH(bool, cloudMode);
    TProgramSettings::instance()->databaseCloud = cloudMode;
    selectContentFileStore(&m_database);
    QDir media(TProgramSettings::cacheDir() + QStringLiteral("/media"));
    QDir &derived = *derivedDataCacheDir();
    QVERIFY(touch(media.filePath(QStringLiteral("{a}.item"))));
    QVERIFY(touch(media.filePath(QStringLiteral("keep.txt"))));
    QVERIFY(touch(derived.filePath(QStringLiteral("a.waveenv"))));
    QVERIFY(touch(derived.filePath(QStringLiteral("a.other"))));
    // Clearing the files must leave this cache of hashes in memory alone.
    TContentFileStore::contentHashCache().insert(QUuid::createUuid(), QStringLiteral("kept"));

    clearLibraryCache();
    QCOMPARE(media.entryList(QDir::Files), QStringList({QStringLiteral("keep.txt")}));
    QCOMPARE(derived.entryList(QDir::Files), QStringList({QStringLiteral("a.other")}));
    QCOMPARE(TContentFileStore::contentHashCache().count(), 1);
    // Home and hash cache outlive the row. With the hash left in place, the second row would count
    // two entries instead of one.
    QVERIFY(media.remove(QStringLiteral("keep.txt")));
    QVERIFY(derived.remove(QStringLiteral("a.other")));
    TContentFileStore::contentHashCache().clear();
}

KORVEL_TEST_GUILESS_MAIN(TestContentStoreSelection)
#include "tst_contentstoreselection.moc"
