#include "core/i18nsystem.h"
#include "data/content/lessonlist.h"
#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "data/topics/drill.h"
#include "data/topics/topic.h"
#include "drill/runners/lessonrunner.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/htmlobject.h"
#include "student/htmlobjecthandler.h"
#include "student/lessonviewer.h"
#include "student/lessonwidget.h"
#include "support/courserunnerfixture.h"
#include "support/notationelement.h"
#include "support/recordingmidioutput.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QToolButton>
#include <QTest>
#include <QTextBrowser>

#include <memory>

// The seed's own lessons of Interval Comparison, opened as a student opens
// them: the level chooser's Lessons button starts the lesson runner, whose
// viewer shows the first lesson from the language's lesson pack; a click on
// its first example, which a translated page takes from the English pack,
// plays the example's notes.
class TestSeededLessons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chooserOpensTheFirstLessonWhoseExamplePlays_data();
    void chooserOpensTheFirstLessonWhoseExamplePlays();
    void firstLessonOnScreen();

private:
    // Opens the lessons from the level chooser; the viewer, or null.
    TLessonViewer *openFromTheChooser();
    // The first notation example of the page shown, once visible.
    TNotation *firstExample(TLessonViewer *viewer) const;

    TMappedResourceFile m_pack;
    std::unique_ptr<CourseRunnerFixture> m_fixture;
    std::unique_ptr<TLessonRunner> m_runner;
    std::unique_ptr<TfrmLevelSyllabusChoose> m_chooser;
    QWidget m_parentWindow;
};

namespace {
TTestGlobal<SampleTopic> intervalComparison(__FILE__, 201, "V_INTCOM");
// The first example: C up to D, a major second.
const QList<int> majorSecond = {60, 62};
} // namespace

void TestSeededLessons::initTestCase()
{
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 QStringLiteral("Velmora")));
    const QString pack = resourcesFolder() + QStringLiteral("/lessons/lessons-en-US.rcc");
    QVERIFY2(m_pack.registerFile(pack), qPrintable(pack));
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestSeededLessons::init()
{
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalComparison);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(lessons().load(result, m_fixture->database()), qPrintable(result.fullText()));
    m_parentWindow.setGeometry(40, 40, 900, 120);
    m_parentWindow.show();
    m_runner = std::make_unique<TLessonRunner>(&m_fixture->drillFixture.session,
                                               &m_fixture->toolBar, &m_parentWindow);
}

void TestSeededLessons::cleanup()
{
    Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), false, QStringLiteral("Velmora"));
    TAudioSystem::instance()->stopAll();
    m_chooser.reset();
    m_runner.reset();
    m_fixture.reset();
    lessons().clear();
}

TLessonViewer *TestSeededLessons::openFromTheChooser()
{
    TDrill &drill = m_fixture->drillFixture.drill;
    drill.database = m_fixture->database();
    drill.setUser(m_fixture->drillFixture.session.currentUser());
    m_chooser = std::make_unique<TfrmLevelSyllabusChoose>(
        0, &drill, m_runner.get(), &m_fixture->drillFixture.session, &m_parentWindow);
    m_chooser->show();
    if (!QTest::qWaitForWindowExposed(m_chooser.get()) || !m_chooser->lessonsButton()->isEnabled())
        return nullptr;
    QTest::mouseClick(m_chooser->lessonsButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    TLessonViewer *viewer = m_runner->lessonViewer();
    return viewer && viewer->isVisible() ? viewer : nullptr;
}

TNotation *TestSeededLessons::firstExample(TLessonViewer *viewer) const
{
    for (const auto &record : viewer->lesson()->objectHandler()->objects()) {
        if (record->type == QLatin1String("notation"))
            return qobject_cast<TNotation *>(record->widget.data());
    }
    return nullptr;
}

void TestSeededLessons::chooserOpensTheFirstLessonWhoseExamplePlays_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << QStringLiteral("en_US")
                             << QStringLiteral("Interval Comparison: Larger or Smaller")
                             << QStringLiteral("Larger or smaller");
    // The German and French pages, their examples shared with the English one.
    QTest::newRow("German") << QStringLiteral("de_DE")
                            << QStringLiteral("Intervallvergleich: größer oder kleiner")
                            << QStringLiteral("Größer oder kleiner");
    QTest::newRow("French") << QStringLiteral("fr_FR")
                            << QStringLiteral(
                                   "Comparaison d'intervalles : plus grand ou plus petit")
                            << QStringLiteral("Plus grand ou plus petit");
}

void TestSeededLessons::chooserOpensTheFirstLessonWhoseExamplePlays()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QVERIFY(Ti18nSystem::instance()->setLanguage(language, true, QStringLiteral("Velmora")));
    lessons().retranslate();
    // The topic learnt its seeded lessons course with the topics' load.
    QCOMPARE(intervalComparison->lessonCourseNum, 900201);
    TLessonViewer *viewer = openFromTheChooser();
    QVERIFY(viewer);
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(viewer->windowTitle(), title);
    QVERIFY2(viewer->lesson()->browser()->toPlainText().startsWith(heading),
             qPrintable(viewer->lesson()->browser()->toPlainText().left(40)));
    TNotation *example = firstExample(viewer);
    QVERIFY(example);
    QTRY_VERIFY(example->isVisible());
    m_fixture->drillFixture.output->forget();
    QTest::mouseClick(example->widget(), Qt::LeftButton, Qt::NoModifier,
                      example->widget()->rect().center());
    QTRY_COMPARE(m_fixture->drillFixture.output->noteOnKeys(), majorSecond);
}

// The first lesson under a display server, for people to look at: the
// heading, the text and the examples are drawn.
void TestSeededLessons::firstLessonOnScreen()
{
    TLessonViewer *viewer = openFromTheChooser();
    QVERIFY(viewer);
    viewer->resize(900, 700);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    TNotation *example = firstExample(viewer);
    QVERIFY(example);
    QTRY_VERIFY(example->isVisible());
    const WidgetPicture picture(viewer, QStringLiteral("lessoncourse-201"));
    const QImage score = picture.part(example);
    QVERIFY(WidgetPicture::darkest(score) < 100);
    const QImage page = picture.part(viewer->lesson());
    QVERIFY(!WidgetPicture::inkBounds(page, page.pixelColor(0, 0)).isNull());
}

KORVEL_TEST_MAIN(TestSeededLessons)
#include "tst_seededlessons.moc"
