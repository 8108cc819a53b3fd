#include "core/base/taskresult.h"
#include "editors/panels/leveleditormelody.h"
#include "editors/panels/leveleditormelodyrhythm.h"
#include "editors/selectors/selectclefs.h"
#include "editors/selectors/selectkeysigs.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmelcomleveleditor.h"
#include "topics/melody/vmelcomtopic.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int comparison = TVMelComTopic::topicNumber;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The level's own columns as "hsn d n i": the question types, the display
// flag, the alterations and the largest change.
QString columnsText(const TVMelComLevel &level)
{
    QString text;
    for (const bool flag : level.questionTypes)
        text += flag ? '1' : '0';
    return text + QStringLiteral(" %1 %2 %3")
                      .arg(level.displayNumberAlterations ? 1 : 0)
                      .arg(level.numAlterations)
                      .arg(level.maxInterval);
}

} // namespace

// The melody-comparison level editor: its three tabs, the question types,
// the largest change and the alterations to and from the level, every
// seeded level stored back unchanged, and what it leaves alone.
class TestVMelComLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void newLevel();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void largestChangeByItsName();
    void alterationsStopAtTen();
    void pictureOnScreen();

private:
    // A fixture whose new level the editor shows.
    void open();
    template <class T>
    T *child(const char *name) const
    {
        return m_editor->findChild<T *>(QLatin1String(name));
    }
    TVMelComLevel *level() const { return qobject_cast<TVMelComLevel *>(m_editor->level()); }

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
};

void TestVMelComLevelEditor::open()
{
    m_editor.reset();
    m_fixture = std::make_unique<TopicFixture>(comparison);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVMelComLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_fixture->level.get());
    m_editor->loadLevel();
}

void TestVMelComLevelEditor::newLevel()
{
    open();
    QCOMPARE(m_editor->objectName(), QStringLiteral("TVMelComEditForm"));
    QCOMPARE(m_editor->count(), 3);
    QCOMPARE(m_editor->tabText(0), QStringLiteral("General"));
    QCOMPARE(m_editor->tabText(1), QStringLiteral("Notes"));
    QCOMPARE(m_editor->tabText(2), QStringLiteral("Rhythm"));
    QCOMPARE(m_editor->currentIndex(), 0);
    for (const char *name : {"qtypeHighlight", "qtypeSameOrDiff", "qtypeNotate"}) {
        auto *box = child<QCheckBox>(name);
        QVERIFY2(box && !box->isChecked(), name);
    }
    QVERIFY(child<QCheckBox>("cbDisplayNumberAlterations")->isChecked());
    QCOMPARE(child<QSpinBox>("numAlterations")->value(), 1);
    auto *clefs = child<TSelectClefs>("selectClefs");
    QVERIFY(clefs && clefs->altoClef() && clefs->tenorClef() && !clefs->verticalLayout());
    QVERIFY(child<TSelectKeySigs>("selectKeySigs"));
    QVERIFY(child<TLevelEditorMelody>("levelEditorMelody"));
    QVERIFY(child<TLevelEditorMelodyRhythm>("levelEditorMelodyRhythm"));
    // The new level still needs a question type.
    m_editor->storeLevel();
    QCOMPARE(level()->check(), QStringLiteral("You must select at least one question type!"));
}

void TestVMelComLevelEditor::seededLevelsStoreUnchanged_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus,
                                  QStringLiteral("TOPIC_NUM = %1").arg(comparison)),
             7);
}

// Loaded and stored back, the level writes the rows it was read from;
// STARTING_PITCH, DISPLAY_FIRST_NOTE, PLAY_FIRST_NOTE and STUDENT_PLAYBACK,
// which have no control here, keep what the level held.
void TestVMelComLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    m_editor.reset();
    m_fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(m_fixture);
    auto *seeded = qobject_cast<TVMelComLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(seeded);
    const QString columns = columnsText(*seeded);
    const QStringList before = m_fixture->storedRows(levelDefNum);

    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), seeded);
    m_editor->loadLevel();
    for (bool &flag : seeded->questionTypes)
        flag = !flag;
    seeded->numAlterations = 0;
    seeded->maxInterval = 1;
    seeded->displayNumberAlterations = !seeded->displayNumberAlterations;
    TLevelMelodyRhythm &part = seeded->melodyRhythm;
    part.clefs.bass = !part.clefs.bass;
    part.keySignatures.showKeySignature = !part.keySignatures.showKeySignature;
    part.melody.items.clear();
    part.numberOfBars = 0;
    m_editor->storeLevel();
    QCOMPARE(columnsText(*seeded), columns);
    QCOMPARE(seeded->check(), QString());

    seeded->modified = true;
    seeded->detailsModified = true;
    TTaskResult result;
    QVERIFY2(seeded->write(result, m_fixture->seed.database(), QStringLiteral("V_MELCOM")),
             qPrintable(result.fullText()));
    QCOMPARE(m_fixture->storedRows(levelDefNum), before);
}

// The thirteen items of the largest change, an item per semitone: a level
// of 7 shows "Perfect 5th", and choosing "Octave" stores 12.
void TestVMelComLevelEditor::largestChangeByItsName()
{
    open();
    auto *maxInterval = child<TComboBox>("maxInterval");
    QCOMPARE(maxInterval->count(), 13);
    QCOMPARE(maxInterval->itemText(0), QStringLiteral("Unison"));
    QCOMPARE(maxInterval->itemText(6), QStringLiteral("tritone"));
    QCOMPARE(maxInterval->currentText(), QStringLiteral("Perfect 5th"));
    maxInterval->setCurrentIndex(maxInterval->findText(QStringLiteral("Octave")));
    m_editor->storeLevel();
    QCOMPARE(level()->maxInterval, 12);
    // A language change rebuilds the items and keeps the choice.
    m_editor->retranslate();
    QCOMPARE(maxInterval->count(), 13);
    QCOMPARE(maxInterval->currentText(), QStringLiteral("Octave"));
}

// The alterations go from none to ten and no further, by typing or by the
// arrow key.
void TestVMelComLevelEditor::alterationsStopAtTen()
{
    open();
    auto *alterations = child<QSpinBox>("numAlterations");
    QCOMPARE(alterations->minimum(), 0);
    QCOMPARE(alterations->maximum(), 10);
    alterations->selectAll();
    QTest::keyClicks(alterations, QStringLiteral("12"));
    QTest::keyClick(alterations, Qt::Key_Enter);
    QVERIFY(alterations->value() <= 10);
    alterations->setValue(10);
    QTest::keyClick(alterations, Qt::Key_Up);
    QCOMPARE(alterations->value(), 10);
    m_editor->storeLevel();
    QCOMPARE(level()->numAlterations, 10);
}

// Under Xvfb: the General tab as the teacher sees it, its parts inside it,
// then the Notes and Rhythm tabs.
void TestVMelComLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    m_editor.reset();
    m_fixture = TopicFixture::onSeededLevel(comparison, 24707);
    QVERIFY(m_fixture);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    m_editor->setTopic(m_fixture->drill.get());
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    m_editor->adjustSize();
    const QStringList tabs{"general", "notes", "rhythm"};
    const QList<QStringList> names{
        {"qtypeHighlight", "qtypeSameOrDiff", "qtypeNotate", "selectClefs", "maxInterval",
         "selectKeySigs", "label", "numAlterations", "cbDisplayNumberAlterations"},
        {"levelEditorMelody"},
        {"levelEditorMelodyRhythm"}};
    for (int tab = 0; tab < tabs.size(); ++tab) {
        m_editor->setCurrentIndex(tab);
        const WidgetPicture picture(m_editor.get(),
                                    QStringLiteral("vmelcomleveleditor-") + tabs.at(tab));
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

KORVEL_TEST_MAIN(TestVMelComLevelEditor)
#include "tst_vmelcomleveleditor.moc"
