#include "student/lessonwidget.h"

#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "support/referencecatalogues.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// What a student waits for when a lesson page opens: the reference page of
// chords from the en-US lesson pack, its twenty object widgets (notation
// examples and chord panels over the seed's catalogues) read, parsed and
// placed in the text, the last page's widgets deleted.
class TestLessonWidgetBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openTheChordReferencePage();

private:
    TMappedResourceFile m_pack;
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {
const QString chordPage = QStringLiteral("qrc:/lessons/en-US/reference/chords.html");
constexpr int kChordPageObjects = 20;
} // namespace

void TestLessonWidgetBenchmark::initTestCase()
{
    const QString pack = resourcesFolder() + QStringLiteral("/lessons/lessons-en-US.rcc");
    QVERIFY2(m_pack.registerFile(pack), qPrintable(pack));
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadReferenceCatalogues(m_seed->database()), QString());
}

void TestLessonWidgetBenchmark::openTheChordReferencePage()
{
    TLessonWidget widget(nullptr);
    widget.resize(800, 600);
    QBENCHMARK {
        widget.setSource(chordPage);
        // The last page's widgets go as they would in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(widget.overlay()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
             kChordPageObjects);
}

KORVEL_TEST_MAIN(TestLessonWidgetBenchmark)
#include "tst_lessonwidgetbenchmark.moc"
