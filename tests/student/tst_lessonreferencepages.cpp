#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "support/lessonpagecheck.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

// The reference section of the en-US and de-DE lesson packs as the build
// packs them: every page passes the lesson page check (its objects ones the
// viewer places, naming what the seed holds; its scores and pictures packed,
// a German page's taken from the English pack).
class TestLessonReferencePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsAreOnesTheViewerPlaces_data();
    void objectsAreOnesTheViewerPlaces();

private:
    LessonPageCheck m_check;
    TMappedResourceFile m_germanPack;
};

namespace {
const QStringList referenceFolders = {QStringLiteral(":/lessons/en-US/reference/"),
                                      QStringLiteral(":/lessons/de-DE/reference/")};
} // namespace

void TestLessonReferencePages::initTestCase()
{
    QCOMPARE(m_check.open(), QString());
    QVERIFY(m_germanPack.registerFile(resourcesFolder()
                                      + QStringLiteral("/lessons/lessons-de-DE.rcc")));
}

void TestLessonReferencePages::objectsAreOnesTheViewerPlaces_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &folder : referenceFolders) {
        const QStringList pages =
            QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        QVERIFY2(pages.contains(QStringLiteral("index.html")), qPrintable(folder));
        for (const QString &page : pages)
            QTest::newRow(qPrintable(folder + page)) << folder + page;
    }
}

void TestLessonReferencePages::objectsAreOnesTheViewerPlaces()
{
    QFETCH(QString, page);
    const QStringList faults = m_check.faults(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestLessonReferencePages)
#include "tst_lessonreferencepages.moc"
