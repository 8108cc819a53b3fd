#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "student/resultform.h"
#include "support/stylepatterns.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/rhythm/vrhystylevel.h"
#include "topics/rhythm/vrhystytopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVRhyStyTopic::topicNumber;
constexpr int tango = 11;
constexpr int waltz = 2;
constexpr int swing = 8;
constexpr int seededQuestions = 200;
constexpr int patternsPerStyle = 2;

QList<int> allStyles()
{
    QList<int> styles;
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style)
        styles << style;
    return styles;
}

} // namespace

// Rhythm-style questions over a seed copy whose style catalogue holds small
// patterns that tell their style by their key.
class TestVRhyStyDrill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void seededQuestionsPlayAStoredPatternOfALevelStyle();
    void generationFailures_data();
    void generationFailures();
    void marking_data();
    void marking();
    void answerTextNamesStyleAndFile();
    void resultPageShowsTheSentenceAndItsPlayButtons_data();
    void resultPageShowsTheSentenceAndItsPlayButtons();

private:
    // A fixture on a new level selecting the styles, with the patterns of
    // the listed styles in the catalogue.
    void open(const QList<int> &levelStyles, const QList<int> &patternStyles);

    std::unique_ptr<TopicFixture> m_fixture;
    TVRhyStyDrill *m_drill = nullptr;
    TVRhyStyLevel *m_level = nullptr;
};

void TestVRhyStyDrill::cleanup()
{
    m_fixture.reset();
    m_drill = nullptr;
    m_level = nullptr;
}

void TestVRhyStyDrill::open(const QList<int> &levelStyles, const QList<int> &patternStyles)
{
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QCOMPARE(replaceStylePatterns(m_fixture->seed, patternStyles, patternsPerStyle), QString());
    TTaskResult result;
    QVERIFY2(rhythmStyles().load(result, m_fixture->seed.database()), qPrintable(result.fullText()));
    m_drill = qobject_cast<TVRhyStyDrill *>(m_fixture->drill.get());
    m_level = qobject_cast<TVRhyStyLevel *>(m_fixture->level.get());
    QVERIFY(m_drill && m_level);
    for (const int style : levelStyles)
        m_level->styles[style] = true;
    seedRandom(quint32(levelStyles.count()));
}

// Every seeded level asks only its own styles, each of them in 200
// questions, and plays one of the drawn style's stored patterns, each of
// them in turn.
void TestVRhyStyDrill::seededQuestionsPlayAStoredPatternOfALevelStyle()
{
    open({}, allStyles());
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(m_fixture->seededLevels.count(), 6);
    for (const TLevel *row : m_fixture->seededLevels) {
        m_drill->setCurrentLevel(row->levelDefNum);
        const TVRhyStyLevel *level = m_drill->rhyStyLevel();
        QVERIFY(level);
        seedRandom(quint32(row->levelDefNum));
        QSet<int> asked;
        QSet<QString> files;
        for (int q = 0; q < seededQuestions; ++q) {
            QCOMPARE(m_drill->generateQuestion(), QString());
            const int style = m_drill->questionStyle;
            QVERIFY2(level->styles[style], qPrintable(QString::number(style)));
            QVERIFY(m_drill->questionSample);
            QCOMPARE(m_drill->questionSample->style, style);
            QCOMPARE(patternStyleOf(m_drill->questionSmf), style);
            asked << style;
            files << m_drill->questionSample->midiFileName;
        }
        int selected = 0;
        for (const bool on : level->styles)
            selected += on ? 1 : 0;
        QCOMPARE(asked.count(), selected);
        QCOMPARE(files.count(), selected * patternsPerStyle);
    }
}

void TestVRhyStyDrill::generationFailures_data()
{
    QTest::addColumn<QList<int>>("levelStyles");
    QTest::addColumn<QByteArray>("storedBytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no style selected")
        << QList<int>() << QByteArray() << QStringLiteral("TVRhyStyTopic::generateQuestion: No styles selected.");
    QTest::newRow("style without patterns")
        << QList<int>{swing} << QByteArray()
        << QStringLiteral("TVRhyStyTopic::generateQuestion: Style 8 hasn't any samples loaded.");
    QTest::newRow("unreadable pattern")
        << QList<int>{tango} << QByteArray("not a MIDI file")
        << QStringLiteral("Invalid MIDI header chunk - not MThd, or at least 6 bytes.");
}

// A level that bypassed its check or a broken catalogue row gives the
// reason at once, which the runner reports as a question error.
void TestVRhyStyDrill::generationFailures()
{
    QFETCH(QList<int>, levelStyles);
    QFETCH(QByteArray, storedBytes);
    QFETCH(QString, expected);
    open(levelStyles, {});
    if (!storedBytes.isEmpty()) {
        QCOMPARE(m_fixture->seed.exec(
                     QStringLiteral("INSERT INTO C_RHYTHMSTYLE (MIDIFILE_NAME, STYLE_TYPE, "
                                    "MIDIFILE_BLOB) VALUES ('broken.mid', %1, '%2')")
                         .arg(levelStyles.first())
                         .arg(QString::fromLatin1(storedBytes))),
                 QString());
        TTaskResult result;
        QVERIFY(rhythmStyles().load(result, m_fixture->seed.database()));
    }
    QCOMPARE(m_drill->generateQuestion(), expected);
}

void TestVRhyStyDrill::marking_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("answerPattern");
    QTest::newRow("right") << tango << QString() << -1;
    QTest::newRow("waltz for tango")
        << waltz << QStringLiteral("The style was Tango.  You selected Waltz.") << waltz;
    // Mambo has no pattern: its play button has nothing to play.
    QTest::newRow("style without patterns")
        << 16 << QStringLiteral("The style was Tango.  You selected Mambo.") << -1;
    QTest::newRow("nothing chosen") << -1 << QStringLiteral("Answer not selected.") << -1;
}

// The sentence names both styles; a wrong answer fetches a pattern of the
// chosen style for the result page.
void TestVRhyStyDrill::marking()
{
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(int, answerPattern);
    open({tango, waltz, 16}, {tango, waltz});
    m_level->styles[waltz] = false;
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->questionStyle, tango);
    m_drill->answerStyle = answer;
    QCOMPARE(m_drill->isAnswerCorrect(), expected);
    QCOMPARE(patternStyleOf(m_drill->answerSmf), answerPattern);
    // A new question forgets the answer's pattern.
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(patternStyleOf(m_drill->answerSmf), -1);
}

void TestVRhyStyDrill::answerTextNamesStyleAndFile()
{
    open({tango, waltz}, {tango});
    m_level->styles[waltz] = false;
    QCOMPARE(m_drill->generateQuestion(), QString());
    const QString file = m_drill->questionSample->midiFileName;
    QVERIFY(file.startsWith(QStringLiteral("11-")));
    QCOMPARE(m_drill->answerText(), QStringLiteral("Tango ") + file);
}

void TestVRhyStyDrill::resultPageShowsTheSentenceAndItsPlayButtons_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("right") << tango << QStringLiteral("The style was Tango");
    QTest::newRow("wrong") << waltz << QStringLiteral("The style was Tango.  You selected Waltz.");
}

void TestVRhyStyDrill::resultPageShowsTheSentenceAndItsPlayButtons()
{
    QFETCH(int, answer);
    QFETCH(QString, message);
    open({tango, waltz}, {tango, waltz});
    m_level->styles[waltz] = false;
    QCOMPARE(m_drill->generateQuestion(), QString());
    m_drill->answerStyle = answer;
    m_drill->assessAnswer();
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    QCOMPARE(page->messageText()->text(), message);
    QVERIFY(page->messageText()->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(page->messageText()->alignment().testFlag(Qt::AlignVCenter));
    QVERIFY(!page->playQuestionButton()->isHidden());
    QCOMPARE(page->playUserAnswerButton()->isHidden(), answer == tango);
    QVERIFY(page->playCorrectAnswerButton()->isHidden());
}

KORVEL_TEST_MAIN(TestVRhyStyDrill)
#include "tst_vrhystydrill.moc"
