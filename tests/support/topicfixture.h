#ifndef TESTS_SUPPORT_TOPICFIXTURE_H
#define TESTS_SUPPORT_TOPICFIXTURE_H

#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/levellist.h"
#include "data/topics/topicmanager.h"
#include "support/seeddatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TDrillForm;
class TTaskResult;
class TTopicLevel;

// What a test of one topic of the program stands on: a copy of the seed
// database (a fresh embedded Firebird file), the catalogues the drills'
// generators read (loaded once a process), a topic manager loaded from it,
// the registered topic of the number, a new level of the topic with its
// defaults, a drill of the topic on the copy over that level, and, once
// asked for, the topic's drill form over the drill. The program settings
// are those of the desktop application on a local file while it lives.
class TopicFixture
{
    Q_DISABLE_COPY(TopicFixture)

public:
    explicit TopicFixture(int topicNum);
    ~TopicFixture();

    // The numbers of the registered topics, in registration order.
    static QList<int> registeredTopicNumbers();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }

    // The topic's levels of the default syllabus in sequence, read into
    // the drill in one batch as a practice reads them; the drill owns the
    // topic levels, the fixture the level rows. Planted rows read as they
    // are: a level that fails its check still reads.
    bool readSeededLevels(TTaskResult &result);
    // A fixture of the topic whose drill holds the default syllabus's
    // levels, read as readSeededLevels reads them, with the level of the
    // number current (the first when none has it); null, with the reason
    // given as a warning, when they cannot be read.
    static std::unique_ptr<TopicFixture> onSeededLevel(int topicNum, int levelDefNum);
    // The same after the statements have added rows to the copy, such as a
    // level of a test's own in the default syllabus.
    static std::unique_ptr<TopicFixture> onPlantedLevel(int topicNum, int levelDefNum,
                                                        const QStringList &statements);
    // The drill's topic level of the level number; null for none.
    TTopicLevel *seededLevel(int levelDefNum) const;
    // The topic's form over the drill, made on the first call; null when
    // the topic makes none.
    TDrillForm *form();

    // Stores in the drill the right answer to the question in hand, as the
    // topic's form would; false for a topic whose answer the fixture does
    // not know (a new family adds its own here).
    bool answerRightly();

    // The stored rows of the level in the topic's level table and detail
    // tables, "table: values" sorted, for comparing what a write stored.
    QStringList storedRows(int levelDefNum) const;

    TProgramSettings savedSettings;
    SeedDatabase seed;
    TTopicManager manager;
    TRegisteredTopic *topic = nullptr;
    TLevelList seededLevels;
    std::unique_ptr<TTopicLevel> level;
    std::unique_ptr<TDrill> drill;

private:
    std::unique_ptr<TDrillForm> m_form;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_TOPICFIXTURE_H
