// The harmony panel as a teacher meets it: building the panel and loading
// the largest advanced harmony level of the default syllabus into it (goal:
// under 100 ms), and switching from one tonality to the other, which stores
// the shown one and fills the chords and cadences of the next (goal: under
// 20 ms). Read the figures from a release build, offscreen:
//   QT_QPA_PLATFORM=offscreen build-release/tests/bench_leveleditorharmony

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/levelharmonytonality.h"
#include "editors/panels/leveleditorharmony.h"
#include "support/harmonylevel.h"
#include "support/seeddatabase.h"
#include "support/seededharmony.h"
#include "support/syllabuslevelrows.h"
#include "theory/pitchrange.h"
#include "widgets/checkboxlist.h"

#include <QTest>

#include <memory>

namespace {

// The chords the chord-progression editor offers in the advanced topics.
const QList<int> advancedChords{34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73, 74, 77,
                                79, 80, 82, 83, 85, 86, 88, 89, 90, 92, 93, 94, 66,
                                68, 67, 61, 42, 100, 101, 102, 63, 65, 64, 58};

QString levelTableOf(int topic)
{
    return topic == TLevelHarmony::advancedChordProgressionTopic ? QStringLiteral("V_ADVCHOPRO")
                                                                 : QStringLiteral("V_ADVPARDIC");
}

// The numbers a level's tonalities hold, all lists together.
int numberCount(const TLevelHarmony &harmony)
{
    int count = 0;
    for (const TLevelHarmonyTonality *record : harmony.tonalities()) {
        count += record->chords.size() + record->vocabGroups.size()
                 + record->internalCadences.size() + record->finalCadences.size();
        for (const QList<int> &applied : record->appliedChords)
            count += applied.size();
    }
    return count;
}

} // namespace

class BenchLevelEditorHarmony : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructAndLoad();
    void switchTonality();

private:
    std::unique_ptr<SeededHarmony> m_harmony;
    std::unique_ptr<HarmonyLevel> m_level;
};

void BenchLevelEditorHarmony::initTestCase()
{
    m_harmony = std::make_unique<SeededHarmony>();
    QCOMPARE(m_harmony->errorText(), QString());
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QList<QPair<int, int>> levels = syllabusLevels(
        seed.database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM in (219, 248)"));
    QVERIFY(!levels.isEmpty());
    for (const auto &row : levels) {
        auto level = std::make_unique<HarmonyLevel>(row.second);
        level->levelDefNum = row.first;
        const QString table = levelTableOf(row.second);
        TTaskResult result;
        TTopicLevelBatch batch(seed.database());
        batch.addLevel(level->levelDefNum, level->topicNum, table);
        QVERIFY2(batch.execute(result, false)
                     && level->read(result, batch, table, TPitchRange(0)),
                 qPrintable(result.fullText()));
        if (!m_level || numberCount(level->part) > numberCount(m_level->part))
            m_level = std::move(level);
    }
    QCOMPARE(m_level->part.tonalities().size(), 2);
    qInfo("Level %d: %d numbers", m_level->levelDefNum, numberCount(m_level->part));
}

void BenchLevelEditorHarmony::constructAndLoad()
{
    QBENCHMARK {
        TLevelEditorHarmony panel;
        panel.setShowVocab(false);
        panel.loadHarmony(m_level->part, advancedChords, m_level->topicNum);
    }
}

void BenchLevelEditorHarmony::switchTonality()
{
    TLevelEditorHarmony panel;
    panel.setShowVocab(false);
    panel.loadHarmony(m_level->part, advancedChords, m_level->topicNum);
    panel.setInternalCadencesEnabled(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *tonalities = panel.findChild<TCheckBoxList *>(QStringLiteral("tonalities"));
    int row = tonalities->currentRow();
    QBENCHMARK {
        row = 1 - row;
        tonalities->setCurrentRow(row);
    }
    TLevelHarmony stored;
    panel.storeHarmony(stored);
    QCOMPARE(stored.tonalities().size(), 2);
}

QTEST_MAIN(BenchLevelEditorHarmony)
#include "bench_leveleditorharmony.moc"
