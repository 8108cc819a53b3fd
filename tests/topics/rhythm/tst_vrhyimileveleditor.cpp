#include "core/base/taskresult.h"
#include "editors/panels/leveleditorrhythm.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/tapenums.h"
#include "topics/rhythm/vrhyimilevel.h"
#include "topics/rhythm/vrhyimileveleditor.h"
#include "topics/rhythm/vrhyimitopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int imitation = TVRhyImiTopic::topicNumber;
// Four bars with rests in three time signatures, tapped to half the
// shortest note.
constexpr int restsLevel = 22208;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The rhythm-imitation level editor: the rhythm panel on one tab with its
// accuracy control shown and its anacrusis control hidden.
class TestVRhyImiLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pageHoldsThePanelOnly();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void hiddenAnacrusisIsKept();
    void pictureOnScreen();

private:
    // The editor over the seeded level of that number, loaded.
    void open(int levelDefNum);

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    TVRhyImiLevel *m_level = nullptr;
};

void TestVRhyImiLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVRhyImiLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(imitation, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVRhyImiLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVRhyImiLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
}

void TestVRhyImiLevelEditor::pageHoldsThePanelOnly()
{
    open(restsLevel);
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVRhyImiEditForm"));
    QCOMPARE(m_editor->size(), QSize(744, 441));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(m_editor->widget(0)->objectName(), QStringLiteral("customPage"));
    const auto panels = m_editor->findChildren<TLevelEditorRhythm *>();
    QCOMPARE(panels.count(), 1);
    TLevelEditorRhythm *panel = panels.first();
    QCOMPARE(panel->objectName(), QStringLiteral("levelEditorRhythm"));
    QVERIFY(!panel->showAnacrusis());
    QVERIFY(panel->showAccuracy());
    QVERIFY(panel->showSyncopation());
    QVERIFY(panel->showPlay());
}

void TestVRhyImiLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM = %1").arg(imitation)),
             8);
}

// Loaded and stored back, every seeded level writes the rows it was read
// from, its accuracies included.
void TestVRhyImiLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    const QStringList before = m_fixture->storedRows(levelDefNum);
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    m_level->modified = m_level->detailsModified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// A stored anacrusis flag survives an edit although the page neither
// shows nor clears it; the accuracy, which the page shows, is stored as
// shown.
void TestVRhyImiLevelEditor::hiddenAnacrusisIsKept()
{
    open(restsLevel);
    QCOMPARE(m_level->rhythm.items.count(), 3);
    m_level->rhythm.items[1].anacrusis = true;
    m_level->rhythm.items[2].accuracy = TTapEnums::TRhyTap_DottedSemi;
    m_editor->loadLevel();
    m_editor->storeLevel();
    QCOMPARE(m_level->rhythm.items.count(), 3);
    QVERIFY(!m_level->rhythm.items.at(0).anacrusis);
    QVERIFY(m_level->rhythm.items.at(1).anacrusis);
    QVERIFY(!m_level->rhythm.items.at(2).anacrusis);
    QCOMPARE(m_level->rhythm.items.at(0).accuracy, int(TTapEnums::TRhyTap_HalfSmallest));
    QCOMPARE(m_level->rhythm.items.at(2).accuracy, int(TTapEnums::TRhyTap_DottedSemi));
}

// Under Xvfb: the page with the level of four bars with rests.
void TestVRhyImiLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(restsLevel);
    m_editor->adjustSize();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vrhyimileveleditor"));
    QVERIFY(!picture.image().isNull());
    auto *panel = m_editor->findChild<TLevelEditorRhythm *>();
    QVERIFY(panel->isVisible());
    QVERIFY(m_editor->rect().contains(QRect(panel->mapTo(m_editor.get(), QPoint()), panel->size())));
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("anacrusis"))->isHidden());
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("selectRhythmAccuracy"))->isHidden());
}

KORVEL_TEST_MAIN(TestVRhyImiLevelEditor)
#include "tst_vrhyimileveleditor.moc"
