/*
 * Feeds made-up login answers and browser content to TProgramSettings and checks what the object
 * holds and answers afterwards. The login tests pass a TCloudLoginInfo to setCloudLoginInfo, which
 * copies its fields and picks the current program by application number. The browser tests run
 * from tables: one loads JSON over values set beforehand, the other sets the flags directly and
 * asks the questions derived from them. Each test works on settings of its own, so their order
 * does not matter.
 */
#include "cloud/cloudlogininfo.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QTest>

// What the settings keep of a cloud login answer, and the browser content.
class TestCloudLogin : public QObject
{
    Q_OBJECT

private slots:
    void loginAnswerIsStored();
    void firstEntryOfThisApplicationIsCurrent();
    void missingEntryResetsLanguagesAndRights();
    void findCloudProgramEntry();
    // Qt Test finds this table by its name and runs browserContent once for each row. The types in
    // QFETCH must be exactly those of the columns, or the test aborts.
    void browserContent_data();
    void browserContent();
    void browserQuestions_data();
    void browserQuestions();
    void mediaLimits();
};

namespace {

TCloudProgramEntry entry(int programId, const QString &languages, bool customSyllabi)
{
    TCloudProgramEntry program;
    program.programId = programId;
    program.setAllowedLanguages(languages);
    program.custom_syllabi = customSyllabi;
    return program;
}

TProgramSettings desktopSettings()
{
    // The number is set before a login answer is stored, because setCloudLoginInfo chooses the
    // current program by it.
    TProgramSettings settings;
    settings.setApplication(1);
    return settings;
}

} // namespace

void TestCloudLogin::loginAnswerIsStored()
{
    TCloudLoginInfo info;
    info.host = QStringLiteral("https://eu.example/httpibase/");
    info.loginName = QStringLiteral("anna");
    info.password = QStringLiteral("apple");
    info.school = QStringLiteral("SCHOOL");
    info.userNum = 1000001;
    info.sessionId = QStringLiteral("s-42");
    // The entry of application 1 stands second on purpose of the check below: it must be found by
    // its number, not by its place. Its language text becomes a list of two, en_US and de_DE.
    info.programs = {entry(2, QStringLiteral("fr_FR"), true),
                     entry(1, QStringLiteral("en_US,de_DE"), false)};
    info.downloadUrls = QStringList{QStringLiteral("https://d1.example/"),
                                    QStringLiteral("https://d2.example/")};
    info.hasLtiData = true;
    info.ltiData = QStringLiteral("<lti resource_link_id=\"r7\" custom_lms_name=\"Platform\"/>");
    info.mediaItemSizeLimit = 5000;
    info.mediaItemSizeWarningLimit = 1000;
    info.browserEnabled = true;
    info.lmsLaunchChooser = true;

    TProgramSettings settings = desktopSettings();
    settings.cloudSchool = QStringLiteral("TYPED");
    settings.setCloudLoginInfo(info);
    QCOMPARE(settings.cloudHostUrl, info.host);
    QCOMPARE(settings.cloudLoginName, QStringLiteral("anna"));
    QCOMPARE(settings.cloudPassword, QStringLiteral("apple"));
    // A school already in the settings stays, although the answer brings another; the host, login
    // name and password are taken from the answer.
    QCOMPARE(settings.cloudSchool, QStringLiteral("TYPED"));
    QCOMPARE(settings.cloudUserNum, 1000001);
    QCOMPARE(settings.cloudSessionId, QStringLiteral("s-42"));
    QCOMPARE(settings.cloudPrograms.size(), 2);
    QCOMPARE(settings.mediaServerUrls, info.downloadUrls);
    QVERIFY(settings.cloudHasLtiData);
    QVERIFY(settings.cloudLtiLaunch.isValid());
    QCOMPARE(settings.cloudLtiLaunch.resourceLinkId(), QStringLiteral("r7"));
    QCOMPARE(settings.cloudLtiLaunch.lmsName(), QStringLiteral("Platform"));
    QCOMPARE(settings.cloudMediaSizeLimit, 5000);
    QCOMPARE(settings.cloudMediaSizeWarningLimit, 1000);
    QVERIFY(settings.cloudBrowserEnabled);
    QVERIFY(settings.cloudLaunchChooser);
    QCOMPARE(settings.currentCloudProgram.programId, 1);
    QCOMPARE(settings.currentCloudProgram.allowedLanguages, QStringList({"en_US", "de_DE"}));
    QVERIFY(!settings.currentCloudProgram.custom_syllabi);

    // A login without LTI data marks the launch invalid.
    const TCloudLoginInfo plain;
    // The second answer goes into the same object, so the launch read from the first must not
    // linger. A default answer has no LTI data and carries -2 as its user number.
    settings.setCloudLoginInfo(plain);
    QVERIFY(!settings.cloudHasLtiData);
    QVERIFY(!settings.cloudLtiLaunch.isValid());
    QCOMPARE(settings.cloudUserNum, -2);
}

void TestCloudLogin::firstEntryOfThisApplicationIsCurrent()
{
    TCloudLoginInfo info;
    // Both entries have number 1. The first one wins whole: its de_DE is not joined with fr_FR,
    // and its custom_syllabi stays true.
    info.programs = {entry(1, QStringLiteral("de_DE"), true), entry(1, QStringLiteral("fr_FR"), false)};
    TProgramSettings settings = desktopSettings();
    settings.setCloudLoginInfo(info);
    QCOMPARE(settings.currentCloudProgram.allowedLanguages, QStringList({"de_DE"}));
    QVERIFY(settings.currentCloudProgram.custom_syllabi);
}

void TestCloudLogin::missingEntryResetsLanguagesAndRights()
{
    TProgramSettings settings = desktopSettings();
    settings.currentCloudProgram.enable_audio_import = true;
    TCloudLoginInfo first;
    // The first login gives a language list and turns custom_syllabi off, so that the second,
    // which brings just program 2, has something to reset. Afterwards the number is -1, the list
    // is gone and custom_syllabi is on again.
    first.programs = {entry(1, QStringLiteral("de_DE"), false)};
    settings.setCloudLoginInfo(first);
    QVERIFY(settings.currentCloudProgram.hasAllowedLanguages());

    TCloudLoginInfo second;
    second.programs = {entry(2, QStringLiteral("fr_FR"), false)};
    settings.setCloudLoginInfo(second);
    QCOMPARE(settings.currentCloudProgram.programId, -1);
    QVERIFY(!settings.currentCloudProgram.hasAllowedLanguages());
    QVERIFY(settings.currentCloudProgram.custom_syllabi);
    QVERIFY(settings.currentCloudProgram.show_help);
    // The settings file's switch is no right of the answer.
    QVERIFY(settings.currentCloudProgram.enable_audio_import);
}

void TestCloudLogin::findCloudProgramEntry()
{
    TProgramSettings settings = desktopSettings();
    settings.cloudPrograms = {entry(2, QStringLiteral("fr_FR"), false)};
    // Filled with values that neither call should leave behind. The hit overwrites them, and the
    // failed search for 3 sets the number to -1 instead of keeping the 2 found before.
    TCloudProgramEntry found = entry(9, QStringLiteral("xx"), true);
    QVERIFY(settings.findCloudProgramEntry(2, found));
    QCOMPARE(found.programId, 2);
    QCOMPARE(found.allowedLanguages, QStringList({"fr_FR"}));
    QVERIFY(!settings.findCloudProgramEntry(3, found));
    QCOMPARE(found.programId, -1);
}

void TestCloudLogin::browserContent_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("library");
    QTest::addColumn<QList<int>>("topics");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detailEnd");

    // The topic browserContent sets before loading. Rows that fail expect it back, together with
    // library true, since a failed load must leave the old content alone. Rows that succeed
    // replace both, so an empty object clears them.
    const QList<int> before{99};
    QTest::newRow("empty object") << QByteArray("{}") << true << false << QList<int>() << ""
                                  << "";
    QTest::newRow("library and topics") << QByteArray(R"({"library":true,"topics":[3,5,3]})")
                                        << true << true << QList<int>{3, 5} << "" << "";
    // Wrong types are no error. The text "yes" counts as false and the text "7" as 0, without
    // being converted, while the number 9 is kept.
    QTest::newRow("wrong types") << QByteArray(R"({"library":"yes","topics":["7",9]})") << true
                                 << false << QList<int>{0, 9} << "" << "";
    QTest::newRow("array") << QByteArray("[1,2]") << false << true << before
                           << "Browser content is not an object." << "";
    // The text breaks off after its 11 characters, so the offset is its end. The detail closes
    // with a blank line and the text itself.
    QTest::newRow("not JSON") << QByteArray(R"({"library":)") << false << true << before
                              << "Error loading browser content at offset 11."
                              << "\n\n{\"library\":";
    // The length 7 is given because a plain literal would end at the zero byte. The parser sees
    // all seven bytes, yet the quoted text in the detail stops before the zero, at {x.
    QTest::newRow("text up to a zero byte") << QByteArray("{x\0tail", 7) << false << true
                                            << before
                                            << "Error loading browser content at offset 2."
                                            << "\n\n{x";
}

void TestCloudLogin::browserContent()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(bool, library);
    QFETCH(QList<int>, topics);
    QFETCH(QString, message);
    QFETCH(QString, detailEnd);

    TProgramSettings settings;
    settings.browserLibrary = true;
    settings.browserTopicSet = {99};
    TTaskResult result;
    QCOMPARE(settings.loadBrowserContent(result, json), ok);
    QCOMPARE(settings.browserLibrary, library);
    QCOMPARE(settings.browserTopicSet, QSet<int>(topics.begin(), topics.end()));
    QCOMPARE(result.code(), int(ok ? TTaskResult::NoError : TTaskResult::GeneralError));
    QCOMPARE(result.message(), message);
    if (detailEnd.isEmpty()) {
        QVERIFY(result.detail().isEmpty());
    } else {
        // The parse error's text comes first.
        QVERIFY2(result.detail().endsWith(detailEnd), qPrintable(result.detail()));
        // The part before the ending is Qt's own wording, so just its presence is checked.
        QVERIFY(result.detail().length() > detailEnd.length());
    }
}

void TestCloudLogin::browserQuestions_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("topics");
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("lti");
    QTest::addColumn<bool>("chooser");
    // active, empty, ltiData, showsChooser, libraryAvailable, topics given,
    // platform available, browser as the default platform
    QTest::addColumn<QList<bool>>("answers");

    // All other inputs are on, yet without the cloud none of them counts; the library alone is
    // available.
    QTest::newRow("not cloud")
        << false << true << true << true << true << true
        << QList<bool>{false, false, false, false, true, false, false, false};
    // With the browser off, the library is available even though browserLibrary is false, and the
    // topics that are set are not given out.
    QTest::newRow("browser off")
        << true << false << true << false << false << false
        << QList<bool>{false, false, false, false, true, false, false, false};
    QTest::newRow("nothing offered")
        << true << true << false << false << false << false
        << QList<bool>{false, true, false, false, false, false, true, false};
    // Without LTI data the chooser is shown although its flag is off. The flag decides only once
    // there is LTI data, as the next two rows show.
    QTest::newRow("topics, no LTI")
        << true << true << true << false << false << false
        << QList<bool>{true, false, false, true, false, true, true, false};
    // LTI data without a chooser makes the browser the default platform and the platform
    // unavailable. With the chooser, in the next row, the browser stays the default but the
    // platform is available again.
    QTest::newRow("library, LTI without chooser")
        << true << true << false << true << true << false
        << QList<bool>{true, false, true, false, true, false, false, true};
    QTest::newRow("topics, LTI with chooser")
        << true << true << true << false << true << true
        << QList<bool>{true, false, true, true, false, true, true, true};
}

void TestCloudLogin::browserQuestions()
{
    QFETCH(bool, cloud);
    QFETCH(bool, enabled);
    QFETCH(bool, topics);
    QFETCH(bool, library);
    QFETCH(bool, lti);
    QFETCH(bool, chooser);
    QFETCH(QList<bool>, answers);

    TProgramSettings settings;
    settings.databaseCloud = cloud;
    settings.cloudBrowserEnabled = enabled;
    if (topics)
        settings.browserTopicSet = {4, 8};
    settings.browserLibrary = library;
    settings.cloudHasLtiData = lti;
    settings.cloudLaunchChooser = chooser;

    QCOMPARE(settings.cloudMode(), cloud);
    QCOMPARE(settings.notCloudMode(), !cloud);
    QCOMPARE(settings.browserModeActive(), answers.at(0));
    QCOMPARE(settings.browserContentEmpty(), answers.at(1));
    QCOMPARE(settings.wantsBrowserContent(), answers.at(1));
    QCOMPARE(settings.browserLtiData(), answers.at(2));
    QCOMPARE(settings.browserShowsLaunchChooser(), answers.at(3));
    QCOMPARE(settings.libraryAvailable(), answers.at(4));
    const QSet<int> offered = answers.at(5) ? QSet<int>{4, 8} : QSet<int>();
    QCOMPARE(settings.browserTopics(), offered);
    QCOMPARE(settings.browserPlatformAvailable(), answers.at(6));
    QCOMPARE(settings.defaultTargetPlatform(), answers.at(7) ? 1 : 0);
    // This follows the LTI flag alone. In the row without the cloud it is true while
    // browserLtiData is false.
    QCOMPARE(settings.ltiLaunched(), lti);
}

void TestCloudLogin::mediaLimits()
{
    TProgramSettings settings;
    settings.cloudMediaSizeLimit = 300;
    settings.cloudMediaSizeWarningLimit = 100;
    QCOMPARE(settings.mediaItemSizeLimit(), 300u);
    QCOMPARE(settings.mediaItemSizeWarningLimit(), 100u);
    // The settings start in cloud mode, so the values 300 and 100 applied above. Outside the cloud
    // they remain stored but fixed limits take their place.
    settings.databaseCloud = false;
    QCOMPARE(settings.mediaItemSizeLimit(), 10240u);
    QCOMPARE(settings.mediaItemSizeWarningLimit(), 2048u);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudLogin)
#include "tst_cloudlogin.moc"
