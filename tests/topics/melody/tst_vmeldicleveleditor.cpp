#include "core/base/taskresult.h"
#include "editors/panels/leveleditormelody.h"
#include "editors/panels/leveleditormelodyrhythm.h"
#include "editors/selectors/selectclefs.h"
#include "editors/selectors/selectkeysigs.h"
#include "editors/selectors/selectstartingpitch.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/melody/vmeldiclevel.h"
#include "topics/melody/vmeldicleveleditor.h"
#include "topics/melody/vmeldictopic.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

constexpr int dictation = TVMelDicTopic::topicNumber;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The melodic-dictation level editor: its three tabs, the options of the
// General tab to and from the level, every seeded level stored back
// unchanged, and what it leaves alone.
class TestVMelDicLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void newLevel();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void checkBoxesAndStartingPitchReachTheLevel();
    void noStartingContextStoresNone();
    void pictureOnScreen();

private:
    // A fixture whose new level the editor shows.
    void open();
    template <class T>
    T *child(const char *name) const
    {
        return m_editor->findChild<T *>(QLatin1String(name));
    }
    TVMelDicLevel *level() const { return qobject_cast<TVMelDicLevel *>(m_editor->level()); }

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
};

void TestVMelDicLevelEditor::open()
{
    m_editor.reset();
    m_fixture = std::make_unique<TopicFixture>(dictation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVMelDicLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_fixture->level.get());
}

// The General, Notes and Rhythm tabs, General first; loading shows what the
// level holds, also where the form was built otherwise.
void TestVMelDicLevelEditor::newLevel()
{
    open();
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVMelDicEditForm"));
    QCOMPARE(m_editor->count(), 3);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("General"));
    QCOMPARE(m_editor->tabText(1), QStringLiteral("Notes"));
    QCOMPARE(m_editor->tabText(2), QStringLiteral("Rhythm"));
    QCOMPARE(m_editor->currentIndex(), 0);
    auto *clefs = child<TSelectClefs>("selectClefs");
    QVERIFY(clefs && clefs->altoClef() && clefs->tenorClef() && !clefs->verticalLayout());
    QCOMPARE(child<TSelectKeySigs>("selectKeySigs")->title(),
             QStringLiteral("Use key signatures with ... "));
    QVERIFY(child<TLevelEditorMelody>("levelEditorMelody"));
    QVERIFY(child<TLevelEditorMelodyRhythm>("levelEditorMelodyRhythm"));
    auto *playback = child<QCheckBox>("student_playback");
    QCOMPARE(playback->text(), QStringLiteral("Allow students to hear their answer"));
    QVERIFY(playback->isChecked());
    level()->melodyRhythm.studentPlayback = false;
    m_editor->loadLevel();
    QVERIFY(!playback->isChecked());
    QVERIFY(child<QCheckBox>("display_first_note")->isChecked());
    // A new level still needs its tonalities.
    m_editor->storeLevel();
    QCOMPARE(level()->check(),
             QStringLiteral("You must select at least one tonality for your melodies!"));
}

void TestVMelDicLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM = %1").arg(dictation)),
             9);
}

// Loaded and stored back, the level writes the rows it was read from, and
// the columns without a control on the page keep their values.
void TestVMelDicLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    m_editor.reset();
    m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(m_fixture);
    auto *seeded = qobject_cast<TVMelDicLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(seeded);
    const QStringList before = m_fixture->storedRows(levelDefNum);

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), seeded);
    m_editor->loadLevel();
    TLevelMelodyRhythm &part = seeded->melodyRhythm;
    part.displayFirstNote = !part.displayFirstNote;
    part.studentPlayback = !part.studentPlayback;
    part.startingPitch.value = 7;
    part.clefs.alto = !part.clefs.alto;
    part.keySignatures.sharps[3] = !part.keySignatures.sharps[3];
    part.melody.items.clear();
    part.numberOfBars = 0;
    part.simpleTempo = 0;
    m_editor->storeLevel();
    QCOMPARE(seeded->check(), QString());

    seeded->modified = true;
    seeded->detailsModified = true;
    TTaskResult result;
    QVERIFY2(seeded->write(result, m_fixture->seed.database(), QStringLiteral("V_MELDIC")),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// The two boxes and the starting context go to the level; the column the
// page has no control for, PLAY_FIRST_NOTE, keeps what the level held.
void TestVMelDicLevelEditor::checkBoxesAndStartingPitchReachTheLevel()
{
    open();
    level()->melodyRhythm.playFirstNote = false;
    m_editor->loadLevel();
    QTest::mouseClick(child<QCheckBox>("display_first_note"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("student_playback"), Qt::LeftButton);
    auto *startingPitch = child<TSelectStartingPitch>("selectStartingPitch");
    startingPitch->buttons()->button(2)->click();
    m_editor->storeLevel();
    const TLevelMelodyRhythm &part = level()->melodyRhythm;
    QVERIFY(!part.displayFirstNote);
    QVERIFY(!part.studentPlayback);
    QCOMPARE(part.startingPitch.value, 2);
    QVERIFY(!part.playFirstNote);
    startingPitch->buttons()->button(1)->click();
    m_editor->storeLevel();
    QCOMPARE(part.startingPitch.value, 1);
}

// A level whose starting context is none of the three shows no radio
// checked and stores none (-1) again.
void TestVMelDicLevelEditor::noStartingContextStoresNone()
{
    open();
    level()->melodyRhythm.startingPitch.value = -1;
    m_editor->loadLevel();
    QCOMPARE(child<TSelectStartingPitch>("selectStartingPitch")->buttons()->checkedId(), -1);
    level()->melodyRhythm.startingPitch.value = 1;
    m_editor->storeLevel();
    QCOMPARE(level()->melodyRhythm.startingPitch.value, -1);
}

// Under Xvfb: the General tab as the teacher sees it, its parts inside it,
// then the Notes and Rhythm tabs.
void TestVMelDicLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_editor.reset();
    m_fixture = TopicFixture::onSeededLevel(dictation, 23409);
    QVERIFY(m_fixture);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_editor->adjustSize();
    const QStringList tabs{"general", "notes", "rhythm"};
    const QList<QStringList> names{
        {"selectStartingPitch", "selectKeySigs", "selectClefs", "display_first_note",
         "student_playback"},
        {"levelEditorMelody"},
        {"levelEditorMelodyRhythm"}};
    for (int tab = 0; tab < tabs.size(); ++tab) {
        m_editor->setCurrentIndex(tab);
        const WidgetPicture picture(m_editor.get(),
                                    QStringLiteral("vmeldicleveleditor-") + tabs.at(tab));
        QVERIFY(!picture.image().isNull());
        const QRect page = m_editor->rect();
        for (const QString &name : names.at(tab)) {
            auto *widget = m_editor->findChild<QWidget *>(name);
            QVERIFY2(widget && widget->isVisible(), qPrintable(name));
            QVERIFY2(page.contains(QRect(widget->mapTo(m_editor.get(), QPoint()), widget->size())),
                     qPrintable(name));
        }
    }
}

KORVEL_TEST_MAIN(TestVMelDicLevelEditor)
#include "tst_vmeldicleveleditor.moc"
