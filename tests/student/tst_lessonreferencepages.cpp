#include "support/lessonpagecheck.h"
#include "support/testregistry.h"

#include <QDir>
#include <QTest>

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
    LessonPageCheck m_check;
};

namespace {
const QString referenceFolder = QStringLiteral(":/lessons/en-US/reference/");
} // namespace

void TestLessonReferencePages::initTestCase()
{
    QCOMPARE(m_check.open(), QString());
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
