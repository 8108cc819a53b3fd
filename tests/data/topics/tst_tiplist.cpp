/*
 * Checks which practice tips TTipList offers once it has loaded them from a copy of the seed
 * database. Qt Test runs init and cleanup around every data row, so a row that inserts tips or
 * changes the rhythm setting leaves nothing behind for the next. The tests load a list for a
 * language and a case, then judge it by what it draws. Draws are random, so where several tips are
 * possible they are gathered into a set and the whole set is compared.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/tiplist.h"
#include "theory/duration.h"
#include "support/testregistry.h"
#include "support/seeddatabase.h"

#include <QSet>
#include <QTest>

#include <memory>

// Practice tips from a copy of the seed: a topic's tips in the asked
// language, the general ones, the cases the rows apply to and note values in
// the user's rhythm terminology.
class TestTipList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tipsOfTheTopicInTheAskedLanguage_data();
    void tipsOfTheTopicInTheAskedLanguage();
    void generalTipsJoinWhenAsked();
    void noteValuesFollowTheRhythmTerminology_data();
    void noteValuesFollowTheRhythmTerminology();
    void rowsApplyToTheirCaseOnly_data();
    void rowsApplyToTheirCaseOnly();
    void languageCodeIsAValueNotSql();

private:
    QSet<QString> drawTips(const TTipList &tips, int topicNum, bool includeGeneral);
    void addTopicTips(int topicTipNum, const QString &appNum, const QString &mobile,
                      const QString &haveCustom);

    // Owned by the fixture and replaced in init, so rows inserted by one test are gone in the
    // next.
    std::unique_ptr<SeedDatabase> m_seed;
    // A copy by value of the shared settings, taken before a test can change them.
    TProgramSettings m_savedSettings;
};

namespace {

// The text a draw returns when no tip fits; the tests use it to recognise an empty result.
const QString noTips = QStringLiteral("No tips available.");
const int scaleRecognition = 204;
const int rhythmicDictation = 221;
// A number without tips of its own in the seed, so a tip drawn for it is either a general one or
// one the test has inserted.
const int unknownTopic = 999;

} // namespace

void TestTipList::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_savedSettings = *TProgramSettings::instance();
}

void TestTipList::cleanup()
{
    // LANG_RHYTHM is changed on the shared instance, so without this step the terminology of one
    // row would carry over to later tests.
    TProgramSettings::setInstance(m_savedSettings);
    m_seed.reset();
}

// Enough draws to meet every tip of a small group many times over.
QSet<QString> TestTipList::drawTips(const TTipList &tips, int topicNum, bool includeGeneral)
{
    // The set drops repeats, so its size is the number of different tips met. With 15 tips drawn
    // alike, the chance that a given one is missed in 600 draws is (14/15)^600, about 1 in 10^18,
    // so comparing exact sets is dependable.
    QSet<QString> drawn;
    for (int i = 0; i < 600; ++i)
        drawn.insert(tips.randomTip(topicNum, includeGeneral));
    return drawn;
}

void TestTipList::tipsOfTheTopicInTheAskedLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tip");
    QTest::newRow("English") << "en_US"
                             << "Harmonic minor has a step and a half between degrees 6 and 7; "
                                "listen for that wide, exotic gap.";
    QTest::newRow("German") << "de_DE"
                            << "Harmonisches Moll hat zwischen der 6. und 7. Tonleiterstufe eine "
                               "übermäßige Sekunde; achten Sie auf diesen weiten, fremdartigen "
                               "Schritt.";
    QTest::newRow("French") << "fr_FR"
                            << "La gamme mineure harmonique comporte une seconde augmentée entre "
                               "les degrés 6 et 7 ; écoutez cet écart large et exotique.";
}

void TestTipList::tipsOfTheTopicInTheAskedLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, tip);
    TTipList tips;
    TTaskResult result;
    // The values false, 1, false ask for the desktop layout, application 1 and no own content. On
    // failure the text gathered in result becomes the message of the test.
    QVERIFY2(tips.load(result, m_seed->database(), false, 1, false, language),
             qPrintable(result.fullText()));
    const QSet<QString> drawn = drawTips(tips, scaleRecognition, false);
    // Exactly 3 also rules out extra tips: a general one, or the same tip in a second language,
    // would make the set larger.
    QCOMPARE(drawn.size(), 3);
    QVERIFY(drawn.contains(tip));
    QCOMPARE(tips.randomTip(unknownTopic, false), noTips);

    // After clear the fallback text comes back instead of a tip from the earlier load.
    tips.clear();
    QCOMPARE(tips.generalTip(), noTips);
}

// A topic's 3 tips and the 12 general ones are drawn alike; the general
// tips alone come without the topic's.
void TestTipList::generalTipsJoinWhenAsked()
{
    TTipList tips;
    TTaskResult result;
    QVERIFY2(tips.load(result, m_seed->database(), false, 1, false, QStringLiteral("en_US")),
             qPrintable(result.fullText()));
    const QSet<QString> topicTips = drawTips(tips, scaleRecognition, false);
    QSet<QString> generalTips;
    // Uses its own loop because drawTips goes through randomTip, while this collects what
    // generalTip returns without any topic.
    for (int i = 0; i < 600; ++i)
        generalTips.insert(tips.generalTip());
    QCOMPARE(generalTips.size(), 12);
    QVERIFY(!generalTips.intersects(topicTips));
    // The two sets share no tip, so the union holds 3 + 12 = 15 texts, and all of them must turn
    // up.
    QCOMPARE(drawTips(tips, scaleRecognition, true), topicTips + generalTips);
    // A topic without tips still gets the general ones when they are asked for.
    QCOMPARE(drawTips(tips, unknownTopic, true), generalTips);
}

void TestTipList::noteValuesFollowTheRhythmTerminology_data()
{
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QString>("tip");
    // The enum value is cast because the column is declared as int, and the type streamed into a
    // row must match its column.
    QTest::newRow("British") << int(TDuration::British)
                             << "In compound time the beat is a dotted crotchet, divided into three "
                                "quavers.";
    QTest::newRow("American") << int(TDuration::American)
                              << "In compound time the beat is a dotted quarter note, divided into "
                                 "three eighth notes.";
}

void TestTipList::noteValuesFollowTheRhythmTerminology()
{
    QFETCH(int, terminology);
    QFETCH(QString, tip);
    // Set before load, so the list is both filled and drawn from under the terminology of the row.
    TProgramSettings::instance()->LANG_RHYTHM = terminology;
    TTipList tips;
    TTaskResult result;
    QVERIFY2(tips.load(result, m_seed->database(), false, 1, false, QStringLiteral("en_US")),
             qPrintable(result.fullText()));
    const QSet<QString> drawn = drawTips(tips, rhythmicDictation, false);
    QCOMPARE(drawn.size(), 3);
    QVERIFY2(drawn.contains(tip), qPrintable(QStringList(drawn.values()).join(QLatin1Char('\n'))));
    // Checks all the drawn tips, not just the expected one, for a leftover "[[".
    for (const QString &text : drawn)
        QVERIFY(!text.contains(QLatin1String("[[")));
}

// The three conditions arrive as SQL text and are inserted without quotes, so "NULL" becomes a
// real null and "1" a number. exec returns an error text, which is empty on success.
void TestTipList::addTopicTips(int topicTipNum, const QString &appNum, const QString &mobile,
                               const QString &haveCustom)
{
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, "
                                         "TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) values "
                                         "(%1, %2, 20, %3, %4, %5)")
                              .arg(topicTipNum)
                              .arg(unknownTopic)
                              .arg(appNum, mobile, haveCustom)),
             QString());
}

// A NULL condition places no limit, and a value must match the case that is loaded. So "2" for the
// application excludes the tip, while the last row sets all three conditions to matching values
// and keeps it.
void TestTipList::rowsApplyToTheirCaseOnly_data()
{
    QTest::addColumn<QString>("appNum");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("haveCustom");
    QTest::addColumn<bool>("applies");
    QTest::newRow("every case") << "NULL" << "NULL" << "NULL" << true;
    QTest::newRow("this application") << "1" << "NULL" << "NULL" << true;
    QTest::newRow("another application") << "2" << "NULL" << "NULL" << false;
    QTest::newRow("desktop layout") << "NULL" << "0" << "NULL" << true;
    QTest::newRow("mobile layout") << "NULL" << "1" << "NULL" << false;
    QTest::newRow("own content") << "NULL" << "NULL" << "1" << false;
    QTest::newRow("no own content") << "1" << "0" << "0" << true;
}

// Loaded for application 1 on the desktop without own content.
void TestTipList::rowsApplyToTheirCaseOnly()
{
    QFETCH(QString, appNum);
    QFETCH(QString, mobile);
    QFETCH(QString, haveCustom);
    QFETCH(bool, applies);
    // The topic row and the tip text inserted next are tied together by tip group 20; both are
    // needed before anything can be drawn.
    addTopicTips(500, appNum, mobile, haveCustom);
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, "
                                         "TIP) values ('en_US', 20, 1, 'Our own tip.')")),
             QString());
    TTipList tips;
    TTaskResult result;
    QVERIFY2(tips.load(result, m_seed->database(), false, 1, false, QStringLiteral("en_US")),
             qPrintable(result.fullText()));
    // One draw is enough here: the inserted tip is the only candidate for this topic, and general
    // tips are not asked for.
    QCOMPARE(tips.randomTip(unknownTopic, false),
             applies ? QStringLiteral("Our own tip.") : noTips);
}

// A code that would widen the statement to every language finds none.
void TestTipList::languageCodeIsAValueNotSql()
{
    TTipList tips;
    TTaskResult result;
    // An unknown language is no error: load succeeds and the list stays empty. Placed between
    // quotes in the statement, this text would end the literal and add a condition that is true
    // for every row.
    QVERIFY2(tips.load(result, m_seed->database(), false, 1, false,
                       QStringLiteral("' or 1=1 or ''='")),
             qPrintable(result.fullText()));
    // General tips are included, so the fallback text shows that neither kind was loaded.
    QCOMPARE(tips.randomTip(scaleRecognition, true), noTips);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
KORVEL_TEST_GUILESS_MAIN(TestTipList)
#include "tst_tiplist.moc"
