#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topiclevelcolumn.h"
#include "drill/form/drillform.h"
#include "editors/leveleditor.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

// What every registered topic promises, one row per topic of the registry
// on a fresh copy of the seed: its factories make their objects, the
// levels of the default syllabus read in one batch and pass their check, a
// level written and read back is unchanged, a question of each level is
// marked right when answered rightly, and the level editor stores what it
// loads. A new family's topics join the rows by registering.
class TestTopicContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void factoriesMakeTheirObjects_data();
    void factoriesMakeTheirObjects();
    void seededLevelsReadInOneBatchAndPass_data();
    void seededLevelsReadInOneBatchAndPass();
    void writtenLevelReadsBackUnchanged_data();
    void writtenLevelReadsBackUnchanged();
    void rightAnswerIsMarkedRight_data();
    void rightAnswerIsMarkedRight();
    void editorStoresWhatItLoads_data();
    void editorStoresWhatItLoads();

private:
    TemporaryHome m_home;
};

namespace {

// Topics whose factory makes no level editor: none yet.
const QSet<int> topicsWithoutEditor;

// Questions asked of each seeded level.
constexpr int questionsPerLevel = 4;

// The class of each registered topic by its number, as the rows are named;
// a class that serves several numbers gets the number after its name.
QHash<int, QString> topicRowNames()
{
    QHash<int, QString> names;
    QHash<QString, int> uses;
    for (const QSharedPointer<TTopic> &topic : TRegisteredTopic::registry()) {
        const TTopic &registered = *topic;
        int status = 0;
        char *demangled =
            abi::__cxa_demangle(typeid(registered).name(), nullptr, nullptr, &status);
        names.insert(topic->topicNum, status == 0 ? QString::fromLatin1(demangled)
                                                  : QString::fromLatin1(typeid(registered).name()));
        std::free(demangled);
        ++uses[names.value(topic->topicNum)];
    }
    for (auto name = names.begin(); name != names.end(); ++name)
        if (uses.value(name.value()) > 1)
            name.value() += QStringLiteral(" %1").arg(name.key());
    return names;
}

QByteArray topicRowName(int topicNum)
{
    static const QHash<int, QString> names = topicRowNames();
    return names.value(topicNum, QString::number(topicNum)).toLatin1();
}

void addTopicRows()
{
    QTest::addColumn<int>("topicNum");
    for (const int topicNum : TopicFixture::registeredTopicNumbers())
        QTest::newRow(topicRowName(topicNum).constData()) << topicNum;
}

// The level's values in its column table, "name=value" each.
QStringList columnTexts(const TTopicLevel &level)
{
    QStringList texts;
    for (const TTopicLevelColumn &column : level.columns())
        texts << column.name() + QLatin1Char('=') + column.valueText(level);
    return texts;
}

// The levels of the drill that fail their check, "number: reason" each.
QStringList failedLevels(const TDrill &drill)
{
    QStringList failures;
    for (TTopicLevel *level : drill.topicLevels) {
        QString reason = level->errorText();
        if (reason.isEmpty())
            reason = level->check();
        if (!reason.isEmpty())
            failures << QStringLiteral("%1: %2").arg(level->levelDefNum).arg(reason);
    }
    return failures;
}

} // namespace

void TestTopicContract::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(!TopicFixture::registeredTopicNumbers().isEmpty());
}

void TestTopicContract::factoriesMakeTheirObjects_data()
{
    addTopicRows();
}

void TestTopicContract::factoriesMakeTheirObjects()
{
    QFETCH(int, topicNum);
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // Registered under the level table that the seed names for the topic.
    QCOMPARE(fixture.topic->registeredTable, fixture.topic->databaseName);
    QVERIFY(fixture.level);
    QCOMPARE(fixture.level->topicNum, topicNum);
    QVERIFY(fixture.drill);
    QCOMPARE(fixture.drill->topic, fixture.topic);
    QVERIFY(fixture.form());
    // Every form that plays its question can say that it cannot be heard.
    QVERIFY2(fixture.form()->noSoundNotice(), "no notice for a machine without sound");
    const std::unique_ptr<TLevelEditor> editor(fixture.topic->createLevelEditor(nullptr));
    QCOMPARE(editor == nullptr, topicsWithoutEditor.contains(topicNum));
}

void TestTopicContract::seededLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QStringList>("failures");
    for (const int topicNum : TopicFixture::registeredTopicNumbers())
        QTest::newRow(topicRowName(topicNum).constData()) << topicNum << QString()
                                                          << QStringList();
    // The check catches a level that breaks its topic's rules: different
    // starting notes with no distance between them.
    QTest::newRow((topicRowName(201) + " with a planted invalid level").constData())
        << 201
        << "update V_INTCOM set STARTNOTE_SAME = 0, STARTNOTE_INTERVAL = 0 "
           "where LEVEL_DEF_NUM = 20102"
        << QStringList{"20102: You must select a maximum distance apart!"};
}

void TestTopicContract::seededLevelsReadInOneBatchAndPass()
{
    QFETCH(int, topicNum);
    QFETCH(QString, plant);
    QFETCH(QStringList, failures);
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    if (!plant.isEmpty()) {
        const QString error = fixture.seed.exec(plant);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QVERIFY(!fixture.drill->topicLevels.isEmpty());
    QCOMPARE(fixture.drill->topicLevels.count(), fixture.seededLevels.count());
    QCOMPARE(failedLevels(*fixture.drill), failures);
}

void TestTopicContract::writtenLevelReadsBackUnchanged_data()
{
    addTopicRows();
}

void TestTopicContract::writtenLevelReadsBackUnchanged()
{
    QFETCH(int, topicNum);
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));

    QList<QStringList> written;
    QList<QStringList> stored;
    for (TTopicLevel *level : fixture.drill->topicLevels) {
        level->modified = true;
        level->detailsModified = true;
        QVERIFY2(level->write(result, fixture.seed.database(), fixture.topic->databaseName),
                 qPrintable(result.fullText()));
        QVERIFY(!level->isDirty());
        written << columnTexts(*level);
        stored << fixture.storedRows(level->levelDefNum);
    }

    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(fixture.drill->topicLevels.count(), written.count());
    for (int i = 0; i < written.count(); ++i) {
        TTopicLevel *level = fixture.drill->topicLevels.at(i);
        QCOMPARE(columnTexts(*level), written.at(i));
        // Writing what was read stores the same rows again.
        level->modified = true;
        level->detailsModified = true;
        QVERIFY2(level->write(result, fixture.seed.database(), fixture.topic->databaseName),
                 qPrintable(result.fullText()));
        QCOMPARE(fixture.storedRows(level->levelDefNum), stored.at(i));
    }
}

void TestTopicContract::rightAnswerIsMarkedRight_data()
{
    addTopicRows();
}

void TestTopicContract::rightAnswerIsMarkedRight()
{
    QFETCH(int, topicNum);
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    for (const TLevel *seeded : fixture.seededLevels) {
        fixture.drill->setCurrentLevel(seeded->levelDefNum);
        seedRandom(quint32(seeded->levelDefNum));
        for (int question = 0; question < questionsPerLevel; ++question) {
            const QString where = QStringLiteral("level %1, question %2")
                                      .arg(seeded->levelDefNum)
                                      .arg(question + 1);
            const QString failure = fixture.drill->generateQuestion();
            QVERIFY2(failure.isEmpty(), qPrintable(where + QStringLiteral(": ") + failure));
            QVERIFY2(fixture.answerRightly(), "the fixture knows no right answer of the topic");
            const QString marking = fixture.drill->isAnswerCorrect();
            QVERIFY2(marking.isEmpty(), qPrintable(where + QStringLiteral(": ") + marking));
        }
    }
}

void TestTopicContract::editorStoresWhatItLoads_data()
{
    addTopicRows();
}

// Storing may complete what a level leaves open (an editor writes every
// control), so the round trip starts from a stored level: loading and
// storing it again changes nothing, in memory or in the rows it writes.
void TestTopicContract::editorStoresWhatItLoads()
{
    QFETCH(int, topicNum);
    if (topicsWithoutEditor.contains(topicNum))
        QSKIP("the topic has no level editor");
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    const std::unique_ptr<TLevelEditor> editor(fixture.topic->createLevelEditor(nullptr));
    QVERIFY(editor);

    for (const TLevel *seeded : fixture.seededLevels) {
        fixture.drill->setCurrentLevel(seeded->levelDefNum);
        TTopicLevel *level = fixture.drill->currentTopicLevel();
        QVERIFY(level);
        editor->setTopic(fixture.drill.get());
        QCOMPARE(editor->level(), level);
        QList<QStringList> columns;
        QList<QStringList> rows;
        for (int pass = 0; pass < 2; ++pass) {
            editor->loadLevel();
            editor->storeLevel();
            QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
            level->modified = true;
            level->detailsModified = true;
            QVERIFY2(level->write(result, fixture.seed.database(), fixture.topic->databaseName),
                     qPrintable(result.fullText()));
            columns << columnTexts(*level);
            rows << fixture.storedRows(level->levelDefNum);
        }
        QCOMPARE(columns.last(), columns.first());
        QCOMPARE(rows.last(), rows.first());
    }
}

KORVEL_TEST_MAIN(TestTopicContract)
#include "tst_topiccontract.moc"
