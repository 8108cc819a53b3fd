/*
 * Checks that the form level editor carries a level between its check boxes and the database
 * without altering what was not clicked. open() takes a seeded level from the fixture, lets the
 * topic make the editor, gives it the drill and loads the level. The tests then compare or click
 * the boxes, call storeLevel(), and look at the level object or at its stored rows. Fixture,
 * editor and level are shared through the members, and the level is the fixture's own object, so a
 * store shows in m_level at once.
 */
#include "core/base/taskresult.h"
#include "support/personinput.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/form/vforlevel.h"
#include "topics/form/vforleveleditor.h"
#include "topics/form/vfortopic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVForTopic::topicNumber;

// Kept in the order of the level's forms array, since the position is the link between the two:
// entry 2, form_rondo, belongs to forms[2].
const QStringList formBoxNames{"form_binary", "form_ternary", "form_rondo", "form_aaba", "form_theme"};

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The form level editor: every seeded level loaded and stored unchanged,
// clicks stored into the level, and the page under Xvfb.
class TestVForLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void clicksReachTheLevel();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    QCheckBox *box(const QString &name) const { return m_editor->findChild<QCheckBox *>(name); }

    // Declared before the editor because members are destroyed in reverse order, and the editor
    // works on this fixture's drill and level.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    TVForLevel *m_level = nullptr;
};

void TestVForLevelEditor::cleanup()
{
    // The editor goes first, while the drill and the level it was given still exist.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVForLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVForLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVForLevelEditor *>(m_editor.get()));
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVForEditForm"));
    // loadLevel() takes no argument, so the drill has to be handed over before it.
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    // Clicks and measurements need a window that is really up, so this waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestVForLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // At least one row is required, since a seed without levels would leave the test nothing to
    // compare.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
            > 0);
}

void TestVForLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    for (size_t form = 0; form < m_level->forms.size(); ++form)
        QCOMPARE(box(formBoxNames.at(int(form)))->isChecked(), m_level->forms[form]);
    QCOMPARE(box("instrument_diff")->isChecked(), m_level->instrumentDiff);
    QCOMPARE(box("instrument_same")->isChecked(), m_level->instrumentSame);
    // Read before anything is stored, as the reference for the rows written below.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Marked as changed by hand, since no click altered the level. The write must then reproduce
    // the same rows.
    m_level->modified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// The first step with rondo added and one sound allowed, by clicks; a
// level left with one form fails its check.
void TestVForLevelEditor::clicksReachTheLevel()
{
    open(23901);
    // The level starts with binary and ternary and with different sounds, so these two clicks make
    // three forms and allow both kinds of sound.
    clickIndicator(box("form_rondo"));
    clickIndicator(box("instrument_same"));
    m_editor->storeLevel();
    QCOMPARE(m_level->forms, (std::array<bool, TVForLevel::FormCount>{{true, true, true, false, false}}));
    QVERIFY(m_level->instrumentDiff && m_level->instrumentSame);
    // A click on a ticked box clears it, which leaves rondo alone. storeLevel() passes even that
    // on to the level, and check() is what refuses it.
    clickIndicator(box("form_binary"));
    clickIndicator(box("form_ternary"));
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QStringLiteral("You must select at least two forms!"));
}

void TestVForLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(23905);
    // Brings the page to its own size hint, so the boxes are measured at its natural size.
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vforleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (QCheckBox *button : m_editor->findChildren<QCheckBox *>()) {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        QVERIFY(m_editor->rect().contains(QRect(button->mapTo(m_editor.get(), QPoint()), button->size())));
        // A box narrower than its hint would cut off its label, and the object name in the message
        // tells which one it was.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    }
}

KORVEL_TEST_MAIN(TestVForLevelEditor)
#include "tst_vforleveleditor.moc"
