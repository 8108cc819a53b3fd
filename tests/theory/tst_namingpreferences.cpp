#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/namingpreferences.h"
#include "theory/notename.h"

#include <QTest>

namespace {

TNamingPreferences g_rowPreferences;

TNamingPreferences rowPreferences()
{
    return g_rowPreferences;
}

} // namespace

// Note names and duration names follow the installed naming preferences;
// with none installed they read as with the defaults.
class TestNamingPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesFollowThePreferences_data();
    void namesFollowThePreferences();

private:
    TNamingPreferences::Provider m_settingsProvider = nullptr;
};

void TestNamingPreferences::init()
{
    m_settingsProvider = TNamingPreferences::install(nullptr);
}

void TestNamingPreferences::cleanup()
{
    TNamingPreferences::install(m_settingsProvider);
}

void TestNamingPreferences::namesFollowThePreferences_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("crotchet");
    QTest::newRow("none installed") << false << false << true << true << 1 << "B Sharp"
                                    << "crotchet";
    QTest::newRow("defaults") << true << true << false << false << -1 << "B Sharp"
                              << "crotchet";
    QTest::newRow("American") << true << true << false << false << 1 << "B Sharp"
                              << "quarter note";
    QTest::newRow("American, not English") << true << false << false << false << 1
                                           << "B Sharp" << "crotchet";
    QTest::newRow("German notation") << true << true << false << true << 0 << "H Sharp"
                                     << "crotchet";
    QTest::newRow("German language") << true << false << true << false << 0 << "B#"
                                      << "crotchet";
}

void TestNamingPreferences::namesFollowThePreferences()
{
    QFETCH(bool, installed);
    QFETCH(bool, english);
    QFETCH(bool, german);
    QFETCH(bool, germanNotation);
    QFETCH(int, style);
    QFETCH(QString, note);
    QFETCH(QString, crotchet);
    g_rowPreferences.englishLanguage = english;
    g_rowPreferences.germanLanguage = german;
    g_rowPreferences.germanNotation = germanNotation;
    g_rowPreferences.durationNameStyle = style;
    if (installed)
        QVERIFY(!TNamingPreferences::install(rowPreferences));

    QCOMPARE(noteNameLongText(TNoteNameClass::nnBsh, false), note);
    QCOMPARE(TDuration(4, 0, false).name(TDuration::settingsNameStyle()), crotchet);
}

KORVEL_TEST_GUILESS_MAIN(TestNamingPreferences)
#include "tst_namingpreferences.moc"
