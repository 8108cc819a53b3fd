/*
 * Opens the scoring page on a fresh seeded database for each test, clicks its options, closes it
 * and compares the settings row with an expected string. Three states are in play: the settings
 * singleton in memory, the row in the database and the controls in the window. init() brings the
 * first two into agreement, and tests then make them differ on purpose. close() is the step that
 * saves, and its return value tells whether the window gave way.
 */
#include "admin/adminformgeneric.h"
#include "core/base/taskresult.h"
#include "admin/scoringsystemsettings.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/seededsession.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

// The scoring settings page in its window on a copy of the seed: clicks
// change the settings, and closing the window writes the settings row
// once, only when something changed.
class TestScoringSystemSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingStoresTheClickedOptions_data();
    void closingStoresTheClickedOptions();
    void unknownDisplayShowsNoChoice();
    void failedWriteKeepsTheWindowOnce();

private:
    // Gives null when the window is not exposed in time, so callers verify the pointer before
    // using it.
    std::unique_ptr<TAdminFormGeneric> openForm(QObject *owner);

    // The page writes into the shared singleton, so cleanup() puts this copy back after each test.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

constexpr int scoringKey = 14;

// Joins display, retry and notes into one string: "0 1 0" means display 0, retries on, notes off.
const QString storedOptions = QStringLiteral(
    "select SCORE_DISPLAY || ' ' || SCORE_RETRY_WRONG || ' ' || SCORE_CONTENT_PER_NOTE "
    "from G_SETTINGS where APP_NUM = 1");

// A click on the button's indicator: a click beside a short text misses it.
void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

QString storedScoring(const SeededSession &seed)
{
    return seed.value(storedOptions).toString();
}

} // namespace

void TestScoringSystemSettings::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    // Copied after setApplication(), so that what cleanup() restores still belongs to application
    // 1.
    m_savedSettings = *TProgramSettings::instance();
}

void TestScoringSystemSettings::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_seed->setCurrentAccess(TUser::Administrator);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->SCORE_DISPLAY = 0;
    settings->SCORE_RETRY_WRONG = true;
    settings->SCORE_CONTENT_PER_NOTE = false;
    TTaskResult result;
    // Writes the known values to the row as well, so the page starts with nothing to save.
    QVERIFY(settings->writeDatabaseSettings(result, m_seed->main().database()));
    QCOMPARE(storedScoring(*m_seed), QStringLiteral("0 1 0"));
}

void TestScoringSystemSettings::cleanup()
{
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

std::unique_ptr<TAdminFormGeneric> TestScoringSystemSettings::openForm(QObject *owner)
{
    QWidget *noParent = nullptr;
    std::unique_ptr<TAdminFormGeneric> form(createScoringSettingsForm(scoringKey, owner, noParent));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestScoringSystemSettings::closingStoresTheClickedOptions_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("refusedOnce");
    QTest::addColumn<QString>("stored");
    // The 9 comes from the update made while the form is open. With no clicks the form must not
    // write, so it survives.
    QTest::newRow("nothing changed") << QStringList() << false << QStringLiteral("9 1 0");
    // The display the other administrator changed too.
    QTest::newRow("display only")
        << QStringList{QStringLiteral("rbScoreDisplayQuestionQtyDetailedFull")} << true
        << QStringLiteral("2 1 0");
    // Retries go from 1 to 0 and notes from 0 to 1, but display stays 9: columns the form did not
    // change are left alone.
    QTest::newRow("retries and notes")
        << QStringList{QStringLiteral("score_retry_wrong"),
                       QStringLiteral("score_content_per_note")}
        << false << QStringLiteral("9 0 1");
    // The second click brings back the opening value, so this counts as no change at all.
    QTest::newRow("changed back")
        << QStringList{QStringLiteral("score_retry_wrong"), QStringLiteral("score_retry_wrong")}
        << false << QStringLiteral("9 1 0");
}

void TestScoringSystemSettings::closingStoresTheClickedOptions()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, refusedOnce);
    QFETCH(QString, stored);
    TMessageBoxRecorder boxes;
    std::unique_ptr<TAdminFormGeneric> form = openForm(&m_seed->session());
    QVERIFY(form);
    QCOMPARE(form->caption(), QStringLiteral("Scoring"));
    QCOMPARE(form->adminKey(), scoringKey);
    // Display 0 from init() selects this button, the starting point for the clicks.
    QVERIFY(form->findChild<QRadioButton *>(QStringLiteral("rbScoreDisplayQuestion"))->isChecked());
    for (const QString &name : clicks)
        clickButton(form->findChild<QAbstractButton *>(name));

    // Another administrator's change while the form is open: a save writes
    // only what the form changed, and refuses once to write over this.
    QVERIFY(m_seed->main().exec(QStringLiteral("update G_SETTINGS set SCORE_DISPLAY = 9 "
                                               "where APP_NUM = 1")).isEmpty());
    if (refusedOnce) {
        QVERIFY(!form->close());
        QCOMPARE(boxes.count(), 1);
        // Text and detail are joined because the sentence may stand in either.
        const QString said = boxes.last().text + QLatin1Char('\n') + boxes.last().detail;
        QVERIFY2(said.contains(QStringLiteral(
                     "Another administrator changed some of these settings")),
                 qPrintable(said));
        // The refused save must leave the whole row as it was, without a partial write.
        QCOMPARE(storedScoring(*m_seed), QStringLiteral("9 1 0"));
    }
    // Saved again, knowing of the other's change.
    QVERIFY(form->close());
    // The second close must not ask or complain again.
    QCOMPARE(boxes.count(), refusedOnce ? 1 : 0);
    QCOMPARE(storedScoring(*m_seed), stored);
}

void TestScoringSystemSettings::unknownDisplayShowsNoChoice()
{
    // Set in memory only; the row still holds 0 from init(). No radio button stands for 5.
    TProgramSettings::instance()->SCORE_DISPLAY = 5;
    std::unique_ptr<TAdminFormGeneric> form = openForm(&m_seed->session());
    QVERIFY(form);
    for (QRadioButton *button : form->findChildren<QRadioButton *>())
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    QVERIFY(form->close());
    // With no button checked, closing stores -1 in place of the 5, in the row and in memory alike.
    QCOMPARE(storedScoring(*m_seed), QStringLiteral("-1 1 0"));
    QCOMPARE(TProgramSettings::instance()->SCORE_DISPLAY, -1);
}

void TestScoringSystemSettings::failedWriteKeepsTheWindowOnce()
{
    // A session without databases cannot write the row.
    TAppSession unconnected(true);
    setSessionAccess(unconnected, TUser::Administrator);
    TMessageBoxRecorder boxes;
    std::unique_ptr<TAdminFormGeneric> form = openForm(&unconnected);
    QVERIFY(form);
    clickButton(form->findChild<QCheckBox *>(QStringLiteral("score_content_per_note")));

    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save options details."));
    // The clicked value is already in memory although the write failed. The second close therefore
    // finds no difference, does not try again and lets the window go.
    QVERIFY(TProgramSettings::instance()->SCORE_CONTENT_PER_NOTE);

    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 1);
}

KORVEL_TEST_MAIN(TestScoringSystemSettings)
#include "tst_scoringsystemsettings.moc"
