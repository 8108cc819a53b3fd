/*
 * Loads seeded levels into the modulation level editor, works its controls and compares the
 * outcome with the level object and the database rows. open() builds what each test stands on: a
 * fixture with the seeded level, and an editor tied to the fixture's drill, loaded and shown. From
 * there storeLevel() carries the state of the controls into the level, and the level's write()
 * carries it into the database. Controls are found by object name, so those names are part of what
 * the tests hold fixed.
 */
#include "core/base/taskresult.h"
#include "support/personinput.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/modulation/vmodlevel.h"
#include "topics/modulation/vmodleveleditor.h"
#include "topics/modulation/vmodtopic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVModTopic::topicNumber;
constexpr int firstLevel = 23701;

// box() looks the check boxes up by these strings, so they must match the object names on the page
// letter for letter.
const QStringList typeBoxNames{"maj_maj_sub", "maj_maj_dom", "maj_rel_min", "maj_min_sup", "min_min_dom",
                               "min_min_sub", "min_maj_ton", "min_rel_maj", "min_maj_nat"};

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The modulation level editor: the designed page, every seeded level
// loaded and stored unchanged, and "All" and "None" over the enabled type
// boxes only.
class TestVModLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pageHoldsTheDesignedControls();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void allAndNoneChangeOnlyEnabledTypes();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    // Searches the editor's whole tree of children, not only the direct ones. The name has to
    // exist, as callers use the result at once.
    QCheckBox *box(const QString &name) const { return m_editor->findChild<QCheckBox *>(name); }

    // Declared before the editor and therefore destroyed after it, the same order that cleanup()
    // keeps.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    TVModLevel *m_level = nullptr;
};

void TestVModLevelEditor::cleanup()
{
    // The editor goes first, because it was given the fixture's drill and works on a level that
    // the fixture supplied.
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVModLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVModLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    // Created without a parent, so the unique_ptr is the only owner.
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVModLevelEditor *>(m_editor.get()));
    // The editor gets its level by way of the drill, so setTopic() has to come before level() is
    // compared and loadLevel() fills the page.
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

// The first step: the type question, the dominant and the relative minor,
// one sharp and one flat.
void TestVModLevelEditor::pageHoldsTheDesignedControls()
{
    open(firstLevel);
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVModEditForm"));
    QCOMPARE(m_editor->count(), 1);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(m_editor->findChild<QGroupBox *>("ModulationGroup")->title(), QStringLiteral("Modulation Types"));
    QCOMPARE(m_editor->findChild<QLabel *>("labelKeySigAndOr")->text(), QStringLiteral("and"));
    QVERIFY(box("ask_modtype")->isChecked());
    QVERIFY(!box("ask_finalkey")->isChecked());
    QStringList checked;
    for (const QString &name : typeBoxNames) {
        if (box(name)->isChecked())
            checked << name;
    }
    // The parentheses keep the preprocessor from taking the comma inside the braces for one
    // between macro arguments. The order expected is that of typeBoxNames.
    QCOMPARE(checked, (QStringList{"maj_maj_dom", "maj_rel_min"}));
    QCOMPARE(box("min_maj_nat")->text(), QStringLiteral("Minor Tonic to Major Natural Leading Note"));
    QCOMPARE(m_editor->findChild<QSpinBox *>("num_sharps")->value(), 1);
    QCOMPARE(m_editor->findChild<QSpinBox *>("num_flats")->value(), 1);
    QCOMPARE(m_editor->findChild<QPushButton *>("btnModSelect")->property("style").toString(),
             QStringLiteral("btnBlank"));
}

void TestVModLevelEditor::seededLevelsStoreUnchanged_data()
{
    // This seed only serves to list the levels; each data row gets a fixture of its own in open().
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Asking for more than 0 rows keeps a filter that matches nothing from passing unnoticed.
    QVERIFY(addSyllabusLevelRows(seed.database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
            > 0);
}

// Loaded and stored back, every seeded level writes the row it was read
// from.
void TestVModLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    // Taken before anything is stored, and checked not to be empty, since two empty lists would
    // compare equal at the end.
    const QStringList before = m_fixture->storedRows(levelDefNum);
    QVERIFY(!before.isEmpty());
    m_editor->storeLevel();
    QCOMPARE(m_level->check(), QString());
    // Set by hand because nothing was edited: equal rows below should come from a real write, not
    // from one that took the level for unchanged.
    m_level->modified = true;
    TTaskResult result;
    QVERIFY2(m_level->write(result, m_fixture->seed.database(), m_fixture->topic->tableName()),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// A disabled type box keeps its check through "All" and "None", and the
// question kinds and key signatures stay as they were.
void TestVModLevelEditor::allAndNoneChangeOnlyEnabledTypes()
{
    open(firstLevel);
    // In this level maj_maj_dom is checked and min_min_dom is not. Disabling one of each tests
    // both directions: "All" may not check the second and "None" may not clear the first.
    box("maj_maj_dom")->setEnabled(false);
    box("min_min_dom")->setEnabled(false);
    auto *select = m_editor->findChild<QPushButton *>("btnModSelect");
    auto *clear = m_editor->findChild<QPushButton *>("btnModClear");
    QTest::mouseClick(select, Qt::LeftButton);
    for (const QString &name : typeBoxNames)
        QCOMPARE(box(name)->isChecked(), name != QLatin1String("min_min_dom"));
    QTest::mouseClick(clear, Qt::LeftButton);
    for (const QString &name : typeBoxNames)
        QCOMPARE(box(name)->isChecked(), name == QLatin1String("maj_maj_dom"));
    QVERIFY(box("ask_modtype")->isChecked());
    QVERIFY(!box("ask_finalkey")->isChecked());

    // A disabled box stores as unset.
    clickIndicator(box("maj_rel_min"));
    // Two boxes are checked now, maj_maj_dom disabled and maj_rel_min enabled. Only the enabled
    // one counts, so modulationCount() is 1 and check() asks for a second type.
    m_editor->storeLevel();
    QVERIFY(!m_level->flags[TLevelModulation::MajorTonicToMajorDominant]);
    QVERIFY(m_level->flags[TLevelModulation::MajorTonicToRelativeMinor]);
    QCOMPARE(m_level->modulationCount(), 1);
    QCOMPARE(m_level->check(), QStringLiteral("You must select at least two modulation types!"));
    QCOMPARE(m_level->sharps, 1);
    QCOMPARE(m_level->flats, 1);
}

// Under Xvfb: the page of the last step, every control whole within it.
void TestVModLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(23705);
    // Brings the window to its own size hint, so that the checks judge the size the layout asks
    // for.
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vmodleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (QAbstractButton *button : m_editor->findChildren<QAbstractButton *>()) {
        // Leaves out buttons that sit directly on the tab widget, outside its pages, and those
        // that are hidden. isVisibleTo() tells whether a button would show whenever the editor
        // does.
        if (button->parentWidget() == m_editor.get() || !button->isVisibleTo(m_editor.get()))
            continue;
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        QVERIFY2(m_editor->rect().contains(QRect(button->mapTo(m_editor.get(), QPoint()), button->size())),
                 qPrintable(button->objectName()));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    }
}

KORVEL_TEST_MAIN(TestVModLevelEditor)
#include "tst_vmodleveleditor.moc"
