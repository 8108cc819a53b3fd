#include "student/lessonwidget.h"

#include "core/base/taskresult.h"
#include "notation/model/notationscore.h"
#include "support/notationscores.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/scalelist.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <memory>

// What a student waits for when a lesson page opens: a page of twenty
// object widgets, notation examples and catalogue panels over the seed's
// chords and scales, read, parsed and placed in the text.
class TestLessonWidgetBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openPageOfTwentyObjects();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    QTemporaryDir m_folder;
};

namespace {
constexpr int kNotations = 10;
const char *const kPanels[] = {"chord_info", "chord_info", "scale_info", "scale_info",
                               "term_info", "symbol_info", "concept_info", "play_blob",
                               "play_blob", "guitar_tab"};
} // namespace

void TestLessonWidgetBenchmark::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    QVERIFY(m_folder.isValid());

    TNotationScore score;
    fillNamedParts(score, 2, 2, QStringLiteral("L4C D E F"));
    QFile scoreFile(m_folder.filePath(QStringLiteral("example.ksml")));
    QVERIFY(scoreFile.open(QIODevice::WriteOnly));
    scoreFile.write(score.saveToBlob());
    scoreFile.close();

    QString html = QStringLiteral("<html><body><h1>Chords</h1>");
    for (int i = 0; i < kNotations; ++i)
        html += QStringLiteral("<p>Example %1:</p><p><object type=notation data=example.ksml "
                               "width=500 height=160></object></p>")
                    .arg(i + 1);
    for (const char *panel : kPanels)
        html += QStringLiteral("<p>Browse:</p><p><object type=\"%1\" width=480 height=260 "
                               "blobtype=form blobname=rondo></object></p>")
                    .arg(QLatin1String(panel));
    html += QStringLiteral("</body></html>");
    QFile page(m_folder.filePath(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(html.toUtf8());
}

void TestLessonWidgetBenchmark::openPageOfTwentyObjects()
{
    TLessonWidget widget(nullptr);
    widget.resize(800, 600);
    const QString source = QStringLiteral("file:///") + m_folder.filePath(QStringLiteral("page.html"));
    QBENCHMARK {
        widget.setSource(source);
        // The last page's widgets go as they would in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(widget.overlay()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
             kNotations + int(std::size(kPanels)));
}

KORVEL_TEST_MAIN(TestLessonWidgetBenchmark)
#include "tst_lessonwidgetbenchmark.moc"
