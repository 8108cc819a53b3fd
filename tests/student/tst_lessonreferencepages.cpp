#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "support/lessonpagecheck.h"
#include "support/notationelement.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

#include <memory>

// The reference section of the en-US lesson pack as the build packs it:
// every page passes the lesson page check (its objects ones the viewer
// places, naming what the seed holds; its scores and pictures packed).
class TestLessonReferencePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsAreOnesTheViewerPlaces_data();
    void objectsAreOnesTheViewerPlaces();

private:
    TMappedResourceFile m_pack;
    std::unique_ptr<SeedDatabase> m_seed;
    LessonPageCheck m_check;
};

namespace {
const QString referenceFolder = QStringLiteral(":/lessons/en-US/reference/");
} // namespace

void TestLessonReferencePages::initTestCase()
{
    const QString pack = resourcesFolder() + QStringLiteral("/lessons/lessons-en-US.rcc");
    QVERIFY2(m_pack.registerFile(pack), qPrintable(pack));
    QCOMPARE(loadTimeSigCatalogue(), QString());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_check.load(m_seed->database()), QString());
}

void TestLessonReferencePages::objectsAreOnesTheViewerPlaces_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = QDir(referenceFolder).entryList({QStringLiteral("*.html")},
                                                               QDir::Files, QDir::Name);
    QVERIFY2(pages.contains(QStringLiteral("index.html")), qPrintable(pages.join(' ')));
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

void TestLessonReferencePages::objectsAreOnesTheViewerPlaces()
{
    QFETCH(QString, page);
    const QStringList faults = m_check.faults(referenceFolder + page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestLessonReferencePages)
#include "tst_lessonreferencepages.moc"
