/*
 * Exercises the cadence level without opening a window, from its rules and vocabularies to the
 * rows it stores. The table-driven tests build a level of their own for each data row, or call the
 * static text functions, so no row depends on another. Throughout, a cadence is an index into the
 * names of a terminology or into the chord numbers, and that index is what the lists hold and the
 * database keeps. The storage test edits a seeded level, compares the raw rows it wrote, then
 * reads the level again.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/cadence/vcadtopic.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int cadences = TVCadTopic::topicNumber;

// A level that passes: two names in the UK terminology, bare cadences in
// major keys.
void makeValid(TVCadLevel &level)
{
    // Each setting meets a rule of check(): a kind switched on, two entries in its list, a way of
    // playing and a tonality. A rule added to check() must be met here too, or the valid row
    // fails.
    level.cadenceNames = true;
    level.nameList = {0, 1};
    level.playModes[TVCadLevel::PlayOne] = true;
    level.major = true;
}

// The choices as "value text" each.
QStringList choiceTexts(const TIntTextList &choices)
{
    QStringList texts;
    // Value and text share one string, so a single list comparison catches a wrong order, value or
    // name. The number goes in first because its digits cannot bring in a place marker for the
    // second arg to fill.
    for (const TIntText &choice : choices)
        texts << QStringLiteral("%1 %2").arg(choice.value).arg(choice.text);
    return texts;
}

} // namespace

// The cadence level: its registration, its check in the order of its
// rules, the vocabularies and the answer choices they give, and the rows
// a write stores.
class TestVCadLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    void check_data();
    void check();
    void cadenceTexts_data();
    void cadenceTexts();
    void cadenceChoices_data();
    void cadenceChoices();
    void writtenListsReadBack();
};

void TestVCadLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(cadences));
    TVCadTopic &topic = TVCadTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_CAD"));
    QCOMPARE(topic.featureMask(), 1);
    QCOMPARE(topic.featureLevel(), 0);
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    auto *cadLevel = qobject_cast<TVCadLevel *>(level.get());
    QVERIFY(cadLevel);
    // A new custom level asks nothing until a teacher sets it up.
    cadLevel->setDefaults(&topic);
    // The message is that of the first rule, so it proves that setDefaults leaves both names and
    // numbers off; it says nothing about the play modes or keys.
    QCOMPARE(cadLevel->check(),
             QStringLiteral("You must select to use either cadence names or chord numbers!"));
}

void TestVCadLevel::check_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("valid") << "" << "";
    // Both kinds off fails first whatever else is set.
    QTest::newRow("neither kind") << "no names"
                                  << "You must select to use either cadence names or chord numbers!";
    // One name fails even with a well-filled number list.
    QTest::newRow("one name, numbers well filled")
        << "one name"
        << "You must select at least two types of cadences in the Cadence Names list.";
    // Two names stay on in this row: each kind in use needs two entries of its own, and a full
    // names list does not make up for a short numbers list.
    QTest::newRow("one number") << "one number"
                                << "You must select at least two types of cadences in the Chord "
                                   "Numbers list.";
    QTest::newRow("no play mode") << "no play mode"
                                  << "You must select at least one method of playing your cadences!";
    QTest::newRow("no tonality") << "no tonality"
                                 << "You haven't selected either major or minor keys!";
    QTest::newRow("numbers alone") << "numbers alone" << "";
}

void TestVCadLevel::check()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    TVCadLevel level;
    makeValid(level);
    if (change == QLatin1String("no names")) {
        // This leaves neither kind on because makeValid never switches numbers on; the row counts
        // on a new level having them off.
        level.cadenceNames = false;
        level.playModes = {};
        level.major = false;
    } else if (change == QLatin1String("one name")) {
        level.nameList = {2};
        level.cadenceNums = true;
        // One name and three numbers make four cadences in all, so a check of the sum would pass;
        // the expected message demands that the names be counted alone.
        level.numberList = {0, 1, 2};
    } else if (change == QLatin1String("one number")) {
        level.cadenceNums = true;
        level.numberList = {7};
    } else if (change == QLatin1String("no play mode")) {
        level.playModes = {};
    } else if (change == QLatin1String("no tonality")) {
        level.major = false;
    } else if (change == QLatin1String("numbers alone")) {
        // The names list does not count while names are off.
        level.cadenceNames = false;
        level.nameList.clear();
        level.cadenceNums = true;
        level.numberList = {6, 7};
    }
    QCOMPARE(level.check(), message);
}

void TestVCadLevel::cadenceTexts_data()
{
    // An index has meaning only with its terminology: 2 is "Imperfect" under 0, "Plagal" under 1
    // and "Half" under 2. Reordering a vocabulary would change what stored lists ask.
    QTest::addColumn<bool>("useNames");
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("UK names") << true << 0
                              << QStringList{"Perfect", "Plagal", "Imperfect", "Interrupted"};
    QTest::newRow("perfect authentic names")
        << true << 1
        << QStringList{"Perfect Authentic", "Imperfect Authentic", "Plagal", "Half", "Deceptive"};
    QTest::newRow("authentic names") << true << 2
                                     << QStringList{"Authentic", "Plagal", "Half", "Deceptive"};
    // A stored terminology outside 0 to 2 reads the authentic names.
    QTest::newRow("terminology 5") << true << 5
                                   << QStringList{"Authentic", "Plagal", "Half", "Deceptive"};
    QTest::newRow("chord numbers, any terminology")
        << false << 1
        << QStringList{"V - I", "IV - I", "V - VI", "I - V", "II - V", "IV - V", "VI - V",
                       "IV6 - V"};
}

void TestVCadLevel::cadenceTexts()
{
    QFETCH(bool, useNames);
    QFETCH(int, terminology);
    QFETCH(QStringList, texts);
    // Starts with an entry to show that cadenceTexts appends to the list it is given, whereas
    // cadenceChoices replaces the contents.
    QStringList out{QStringLiteral("kept")};
    TVCadLevel::cadenceTexts(out, useNames, terminology);
    QCOMPARE(out, QStringList{QStringLiteral("kept")} + texts);
    for (int index = 0; index < texts.count(); ++index)
        QCOMPARE(TVCadLevel::cadenceText(index, useNames, terminology), texts.at(index));
    // An index a stored list may hold past the vocabulary has no text.
    QCOMPARE(TVCadLevel::cadenceText(texts.count(), useNames, terminology), QString());
    QCOMPARE(TVCadLevel::cadenceText(-1, useNames, terminology), QString());
}

void TestVCadLevel::cadenceChoices_data()
{
    // The value is a cadence index, the position its place in the finished list, and the two part
    // as soon as the list has gaps. For the chord numbers, {5, 2} joined by the finals 0 and 1
    // gives 0, 1, 2, 5, so value 5 stands at position 3.
    QTest::addColumn<bool>("useNames");
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<bool>("includeFinal");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("position");

    // The three final names of the perfect-authentic terminology join.
    QTest::newRow("perfect authentic finals")
        << true << 1 << QList<int>{3, 4} << true << 2
        << QStringList{"0 Perfect Authentic", "1 Imperfect Authentic", "2 Plagal", "3 Half",
                       "4 Deceptive"}
        << 2;
    // V - VI is there only because the level asks it.
    QTest::newRow("chord numbers with finals")
        << false << 2 << QList<int>{5, 2} << true << 5
        << QStringList{"0 V - I", "1 IV - I", "2 V - VI", "5 IV - V"} << 3;
    // Index order, whatever order the teacher checked them in.
    QTest::newRow("first cadence, no finals")
        << true << 0 << QList<int>{3, 2, 0} << false << 3
        << QStringList{"0 Perfect", "2 Imperfect", "3 Interrupted"} << 2;
    // Both finals are in the level's list already, and joining them must not offer either one
    // twice.
    QTest::newRow("finals already there") << true << 0 << QList<int>{1, 0} << true << 0
                                          << QStringList{"0 Perfect", "1 Plagal"} << 0;
    // A value the level does not ask gives -1, yet the choices are still built in full.
    QTest::newRow("value absent") << false << 0 << QList<int>{6, 7} << false << 0
                                  << QStringList{"6 VI - V", "7 IV6 - V"} << -1;
}

void TestVCadLevel::cadenceChoices()
{
    QFETCH(bool, useNames);
    QFETCH(int, terminology);
    QFETCH(QList<int>, list);
    QFETCH(bool, includeFinal);
    QFETCH(int, value);
    QFETCH(QStringList, choices);
    QFETCH(int, position);
    TVCadLevel level;
    // Neither cadenceNames nor cadenceNums is set on this level: the useNames argument alone
    // decides which list cadenceChoices reads.
    level.terminology = terminology;
    // The other vocabulary's list plays no part.
    (useNames ? level.nameList : level.numberList) = list;
    (useNames ? level.numberList : level.nameList) = {0, 1, 2, 3};
    TIntTextList out{{99, QStringLiteral("old")}};
    QCOMPARE(level.cadenceChoices(out, value, useNames, includeFinal), position);
    QCOMPARE(choiceTexts(out), choices);
}

// Both lists go to their detail tables, the play flags and the
// terminology to their columns, and all read back.
void TestVCadLevel::writtenListsReadBack()
{
    TopicFixture fixture(cadences);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    const int levelDefNum = fixture.seededLevels.first()->levelDefNum;
    auto *level = qobject_cast<TVCadLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // Names and major keys are not set in this test, so the V_CAD row expected below relies on the
    // first seeded level having both on.
    level->cadenceNums = true;
    level->terminology = TVCadLevel::TermUSPerfectAuthentic;
    level->nameList = {4, 0};
    level->numberList = {7, 3, 5};
    level->playModes = {false, true, true};
    level->minor = true;
    // Plain assignments to the fields raise no flag, so the test raises both itself before it
    // expects write() to store the level's row and its detail lists.
    level->modified = true;
    level->detailsModified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_CAD")),
             qPrintable(result.fullText()));
    // Raw rows are compared before anything is read back, since a write and a read with matching
    // mistakes would cancel out. The single 0 is the first play mode, switched off above.
    QCOMPARE(fixture.storedRows(levelDefNum),
             (QStringList{QStringLiteral("V_CAD: %1|1|1|1|1|1|0|1|1").arg(levelDefNum),
                          QStringLiteral("L_CAD_NAME: %1|0").arg(levelDefNum),
                          QStringLiteral("L_CAD_NAME: %1|4").arg(levelDefNum),
                          QStringLiteral("L_CAD_NUMBER: %1|3").arg(levelDefNum),
                          QStringLiteral("L_CAD_NUMBER: %1|5").arg(levelDefNum),
                          QStringLiteral("L_CAD_NUMBER: %1|7").arg(levelDefNum)}));
    // Read back, each list as a set of the level's cadences.
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    level = qobject_cast<TVCadLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(QSet<int>(level->nameList.cbegin(), level->nameList.cend()), QSet<int>({0, 4}));
    QCOMPARE(QSet<int>(level->numberList.cbegin(), level->numberList.cend()), QSet<int>({3, 5, 7}));
    QCOMPARE(level->terminology, int(TVCadLevel::TermUSPerfectAuthentic));
    QCOMPARE(level->playModes, (std::array<bool, 3>{false, true, true}));
}

// No test here builds a widget, so an application without a GUI is enough; one that opened the
// form or the editor would need KORVEL_TEST_MAIN.
KORVEL_TEST_GUILESS_MAIN(TestVCadLevel)
#include "tst_vcadlevel.moc"
