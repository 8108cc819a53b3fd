/*
 * Tests TProgramSettings piece by piece: names and paths, sounds, flags, copies and naming
 * preferences, mostly on a fresh local object. Some state outlives such an object and has to be
 * kept in order: the registered sound bundle, the application number behind TApplicationIdentity,
 * the environment and working directory, and the singleton. The bundle is registered before the
 * first test and taken away after the last. Tests that change the environment put it back, and the
 * last test begins by destroying the singleton an earlier one leaves.
 */
#include "core/base/applicationidentity.h"
#include "core/base/scrambler.h"
#include "data/settings/programsettings.h"
#include "support/resourcebundle.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDir>
#include <QResource>
#include <QSettings>
#include <QTest>

using S = TProgramSettings;

// The settings object: identity, paths in an empty temporary home, the
// answer and start sounds from a real resource bundle, the sound flags, and
// the values it gives the scrambler and the theory types.
class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void identity_data();
    void identity();
    void soundFileNames_data();
    void soundFileNames();
    void answerSoundsCountUpToTheFirstGap();
    void soundsFollowTheirFlags();
    void soundFlagSets_data();
    void soundFlagSets();
    void flagsFourAndFiveMirrorTheIniFlags();
    void pathsFollowTheXdgFolders();
    void sharedFolderIsTheFirstSystemFolderWithOne();
    void missingSharedFolderIsSkipped();
    void iniFileNameStaysOnceKnown();
    void copiesHoldEveryValue();
    void useLocalStockData_data();
    void useLocalStockData();
    void namingPreferences_data();
    void namingPreferences();
    void namingDefaultsAreTheSettingsDefaults();
    void scramblerAndTheoryReadTheSingleton();

private:
    TemporaryHome m_home;
    // Kept from initTestCase to cleanupTestCase, because a resource file is unregistered by the
    // same path it was registered with.
    QString m_bundle;
};

namespace {

// The name is part of the content, so a comparison of bytes tells which file was played. No sound
// is decoded here, so the files need not be real recordings.
QByteArray soundBytes(const QString &name)
{
    return "OggS " + name.toLatin1();
}

} // namespace

// The program's own sounds must go before the bundle comes, since both use the same resource paths
// and a right4 among them would close the gap the count is to stop at. A failure here keeps the
// tests from running.
void TestProgramSettings::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The program's own sounds step aside, so that the bundle's alone count.
    Q_CLEANUP_RESOURCE(sounds);
    // Right sounds 1 to 3 and 5 (4 is missing), wrong sound 1, the start
    // sound of the desktop application but not its finish sound.
    QMap<QString, QByteArray> files;
    for (const QString &name : {QStringLiteral("right1"), QStringLiteral("right2"),
                                QStringLiteral("right3"), QStringLiteral("right5"),
                                QStringLiteral("wrong1")})
        files.insert(QStringLiteral("wave/rightwrong/%1.ogg").arg(name), soundBytes(name));
    files.insert(QStringLiteral("wave/velmora/program_start.ogg"), soundBytes("start"));
    QString error;
    m_bundle = buildResourceBundle(m_home.path(), QStringLiteral("sounds.rcc"), files, &error);
    QVERIFY2(!m_bundle.isEmpty(), qPrintable(error));
    QVERIFY(QResource::registerResource(m_bundle));
}

// Undoes initTestCase in reverse: the bundle goes first, then the program's sounds return.
// Destroying the singleton here also covers a run in which the last test stopped before its own
// call.
void TestProgramSettings::cleanupTestCase()
{
    QResource::unregisterResource(m_bundle);
    Q_INIT_RESOURCE(sounds);
    TProgramSettings::destroyInstances();
}

void TestProgramSettings::identity_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("startSound");

    // Application 0 has a name of its own but shares the start sound of application 1. It is also
    // the one row with the admin flag.
    QTest::newRow("administration") << 0 << "KorvelAdmin" << true
                                    << ":/wave/velmora/program_start.ogg";
    QTest::newRow("desktop") << 1 << "Velmora" << false << ":/wave/velmora/program_start.ogg";
    QTest::newRow("sibling") << 2 << "Dravenix" << false << ":/wave/dravenix/program_start.ogg";
    QTest::newRow("web") << 4 << "WebApp" << false << ":/wave/webapp/program_start.ogg";
    // Numbers on both sides of the table give an empty name instead of an error. The empty name
    // leaves two slashes in a row in the sound's path.
    QTest::newRow("none") << -1 << "" << false << ":/wave//program_start.ogg";
    QTest::newRow("above the table") << 5 << "" << false << ":/wave//program_start.ogg";
}

// A new object has number -1 and no name. setApplication then writes the number to three places,
// the object, TApplicationIdentity and the current cloud program, and does so even for numbers
// without a name, such as 5.
void TestProgramSettings::identity()
{
    QFETCH(int, appNum);
    QFETCH(QString, name);
    QFETCH(bool, admin);
    QFETCH(QString, startSound);

    QCOMPARE(TProgramSettings::appNameOf(appNum), name);
    TProgramSettings settings;
    QCOMPARE(settings.appNum(), -1);
    QVERIFY(settings.appName().isEmpty());
    settings.setApplication(appNum);
    QCOMPARE(settings.appNum(), appNum);
    QCOMPARE(TApplicationIdentity::number(), appNum);
    QCOMPARE(settings.currentCloudProgram.programId, appNum);
    QCOMPARE(settings.appName(), name);
    QCOMPARE(settings.appNameLower(), name.toLower());
    QCOMPARE(settings.isAdminApp(), admin);
    QCOMPARE(settings.soundFileName(true, -1), startSound);
}

void TestProgramSettings::soundFileNames_data()
{
    QTest::addColumn<bool>("isRight");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");

    // Neither this sound nor right 23 is in the bundle: the function builds a path and does not
    // look whether the file exists. From the table, -1 stands for the start sound and -2 for the
    // finish sound, whatever isRight says.
    QTest::newRow("wrong 7") << false << 7 << ":/wave/rightwrong/wrong7.ogg";
    QTest::newRow("right 23") << true << 23 << ":/wave/rightwrong/right23.ogg";
    QTest::newRow("finish") << false << -2 << ":/wave/velmora/program_finish.ogg";
    QTest::newRow("start, whatever isRight") << true << -1 << ":/wave/velmora/program_start.ogg";
}

void TestProgramSettings::soundFileNames()
{
    QFETCH(bool, isRight);
    QFETCH(int, index);
    QFETCH(QString, path);

    TProgramSettings settings;
    settings.setApplication(1);
    QCOMPARE(settings.soundFileName(isRight, index), path);
}

void TestProgramSettings::answerSoundsCountUpToTheFirstGap()
{
    TProgramSettings settings;
    // The sounds are counted by setApplication, so the count is 0 before it. Afterwards right1 to
    // right3 are found, right4 is not, and the count stops at 3 without reaching right5.
    QCOMPARE(settings.rightSoundCount(), 0);
    settings.setApplication(1);
    QCOMPARE(settings.rightSoundCount(), 3);
    QCOMPARE(settings.wrongSoundCount(), 1);
}

void TestProgramSettings::soundsFollowTheirFlags()
{
    TProgramSettings settings;
    settings.setApplication(1);
    // Built-in: start, right and wrong sounds on, finish sound off.
    QCOMPARE(settings.startupSound(), soundBytes("start"));
    QVERIFY(settings.closingSound().isEmpty());
    // The bundle has one wrong sound, so this draw has a single possible result.
    QCOMPARE(settings.randomAnswerSound(false), soundBytes("wrong1"));

    const QList<QByteArray> rightSounds{soundBytes("right1"), soundBytes("right2"),
                                        soundBytes("right3")};
    QSet<QByteArray> played;
    // With even odds, the chance that 60 draws leave out one of three sounds is about 3 times
    // (2/3) to the 60th, less than one in ten billion. A smaller loop would make the check of
    // three different sounds fail now and then.
    for (int i = 0; i < 60; ++i) {
        const QByteArray sound = settings.randomAnswerSound(true);
        QVERIFY(rightSounds.contains(sound));
        played.insert(sound);
    }
    QCOMPARE(played.size(), 3);

    // Clearing the flag silences randomAnswerSound but not randomRightSoundForTest, which draws
    // without asking the flag.
    settings.soundFlags.clearBit(S::SoundCorrect);
    settings.soundFlags.setBit(S::SoundClosing);
    QVERIFY(settings.randomAnswerSound(true).isEmpty());
    QVERIFY(rightSounds.contains(settings.randomRightSoundForTest()));
    // The finish sound's flag is on, but its file is missing.
    QVERIFY(settings.closingSound().isEmpty());

    // Before the sounds are counted, a set flag gives nothing.
    TProgramSettings other;
    QVERIFY(other.soundFlag(S::SoundCorrect));
    QVERIFY(other.randomAnswerSound(true).isEmpty());
    QVERIFY(other.startupSound().isEmpty());
}

void TestProgramSettings::soundFlagSets_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("userAllowed");
    QTest::addColumn<bool>("cloudCanChange");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("changesUserSet");
    QTest::addColumn<bool>("readsUserSet");

    // Changes go to the user's set when cloud, userAllowed and cloudCanChange are all true.
    // Reading from it needs stored as well, so in the next row a change goes to the user's set
    // while the common set is still read.
    QTest::newRow("user may change, flags stored") << true << true << true << true << true << true;
    QTest::newRow("user may change, not stored yet")
        << true << true << true << false << true << false;
    QTest::newRow("user not allowed") << true << false << true << true << false << false;
    QTest::newRow("school forbids") << true << true << false << true << false << false;
    QTest::newRow("not cloud") << false << true << true << true << false << false;
}

void TestProgramSettings::soundFlagSets()
{
    QFETCH(bool, cloud);
    QFETCH(bool, userAllowed);
    QFETCH(bool, cloudCanChange);
    QFETCH(bool, stored);
    QFETCH(bool, changesUserSet);
    QFETCH(bool, readsUserSet);

    TProgramSettings settings;
    settings.databaseCloud = cloud;
    settings.setUserSoundsAllowed(userAllowed);
    settings.CLOUD_CAN_CHANGE_SOUNDS = cloudCanChange;
    settings.userSoundFlagsStored = stored;
    QCOMPARE(settings.userMayChangeSounds(), changesUserSet);
    QCOMPARE(settings.usesUserSoundFlags(), readsUserSet);

    // The startup flag is on in both sets at first. Clearing it in the user's set alone makes the
    // answer show which set is read.
    settings.userSoundFlags.clearBit(S::SoundStartup);
    QCOMPARE(settings.soundFlag(S::SoundStartup), !readsUserSet);

    // Setting the value an entry has changes nothing.
    settings.setSoundFlag(S::SoundClosing, false);
    QVERIFY(!settings.databaseSettingsChanged);

    // The closing flag is off in both sets until now, so afterwards exactly one holds it. The
    // change can be read back when writing and reading use the same set; for the row not stored
    // yet it goes to the user's set and soundFlag still gives false.
    settings.setSoundFlag(S::SoundClosing, true);
    QVERIFY(settings.databaseSettingsChanged);
    QCOMPARE(settings.userSoundFlags.testBit(S::SoundClosing), changesUserSet);
    QCOMPARE(settings.soundFlags.testBit(S::SoundClosing), !changesUserSet);
    QCOMPARE(settings.soundFlag(S::SoundClosing), changesUserSet == readsUserSet);
}

// These two flags live in wave_play_fadeup_start and wave_extract_adjust_start_zero. Their bits in
// the two sets are set first to show that soundFlag ignores them. Reading and writing through the
// flag functions both reach the fields, and a field changed directly is seen at once.
void TestProgramSettings::flagsFourAndFiveMirrorTheIniFlags()
{
    TProgramSettings settings;
    settings.databaseCloud = true;
    settings.setUserSoundsAllowed(true);
    settings.userSoundFlagsStored = true;
    settings.userSoundFlags.setBit(S::SoundFadeUpStart);
    settings.soundFlags.setBit(S::SoundExtractAdjustStartZero);
    QVERIFY(!settings.soundFlag(S::SoundFadeUpStart));
    QVERIFY(!settings.soundFlag(S::SoundExtractAdjustStartZero));

    settings.setSoundFlag(S::SoundFadeUpStart, true);
    QVERIFY(settings.wave_play_fadeup_start);
    QVERIFY(settings.soundFlag(S::SoundFadeUpStart));
    settings.wave_extract_adjust_start_zero = true;
    QVERIFY(settings.soundFlag(S::SoundExtractAdjustStartZero));
    settings.setSoundFlag(S::SoundExtractAdjustStartZero, false);
    QVERIFY(!settings.wave_extract_adjust_start_zero);
    QVERIFY(!settings.soundFlag(S::SoundExtractAdjustStartZero));
}

void TestProgramSettings::pathsFollowTheXdgFolders()
{
    TProgramSettings settings;
    settings.setApplication(1);
    const QString organization = QStringLiteral("/Korvel Software");
    QCOMPARE(TProgramSettings::dataDir(), m_home.dataHome() + organization);
    QCOMPARE(settings.userIniFilePath(),
             m_home.configHome() + organization + QStringLiteral("/velmora5cloud.ini"));
    // Starts as true, the opposite of the expected answer, so that the check below proves the call
    // has written it.
    bool perUser = true;
    QCOMPARE(TProgramSettings::localDatabaseDir(perUser),
             m_home.dataHome() + organization + QStringLiteral("/data5cloud"));
    QVERIFY(!perUser);
    QCOMPARE(TProgramSettings::localDatabaseFilePath(),
             m_home.dataHome() + organization + QStringLiteral("/data5cloud/korvel5.fdb"));
    QCOMPARE(TProgramSettings::cacheDir(), m_home.dataHome() + organization + QStringLiteral("/cache"));
    // Nothing is created by asking.
    QVERIFY(!QDir(m_home.dataHome()).exists());
    // Both checks hold only while no earlier test has created these folders. A test that writes
    // settings or data has to stand after this one or use another home.
    QVERIFY(!QDir(m_home.configHome()).exists());
}

void TestProgramSettings::sharedFolderIsTheFirstSystemFolderWithOne()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    const QString first = m_home.path() + QStringLiteral("/first");
    const QString second = m_home.path() + QStringLiteral("/second");
    QVERIFY(QDir().mkpath(second + QStringLiteral("/Korvel Software")));
    // The list is separated by colons and searched from the left. Just the second folder has the
    // organization's subfolder, so the first is passed over.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(first + QLatin1Char(':') + second));

    TProgramSettings settings;
    settings.setApplication(1);
    // The canonical path is expected because the temporary folder may be reached through a
    // symbolic link, and a plain comparison of paths would then fail.
    const QString shared = QDir(second + QStringLiteral("/Korvel Software")).canonicalPath();
    QCOMPARE(settings.sharedSettingsDir(), shared);
    QCOMPARE(settings.iniFilePath(), shared + QStringLiteral("/velmora5cloud.ini"));
    // The folder was made empty, so opening succeeds without an ini file in it.
    QVERIFY(settings.openSharedIni());

    qputenv("XDG_CONFIG_DIRS", saved);
    QVERIFY(QDir(second).removeRecursively());
}

void TestProgramSettings::missingSharedFolderIsSkipped()
{
    // A relative entry would name a folder of the working directory.
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    const QString working = QDir::currentPath();
    // The working directory must change before the next line, which creates the relative folder
    // inside it. That folder would be found if relative entries were accepted, so the empty
    // answers show that they are skipped. The absolute entry has no such subfolder either.
    QVERIFY(QDir::setCurrent(m_home.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("relative/Korvel Software")));
    qputenv("XDG_CONFIG_DIRS", "relative:" + QFile::encodeName(m_home.systemConfig()));

    TProgramSettings settings;
    settings.setApplication(1);
    QVERIFY(settings.sharedSettingsDir().isEmpty());
    QVERIFY(settings.iniFilePath().isEmpty());
    QVERIFY(!settings.openSharedIni());

    QVERIFY(QDir::setCurrent(working));
    qputenv("XDG_CONFIG_DIRS", saved);
}

void TestProgramSettings::iniFileNameStaysOnceKnown()
{
    TProgramSettings settings;
    settings.setApplication(1);
    // The first request fixes the name. After the change to application 2 the second request still
    // gives the name of application 1; the argument just decides whether the extension is added.
    QCOMPARE(settings.iniFileName(false), QStringLiteral("velmora5cloud"));
    settings.setApplication(2);
    QCOMPARE(settings.iniFileName(true), QStringLiteral("velmora5cloud.ini"));
    TProgramSettings unnamed;
    QCOMPARE(unnamed.iniFileName(true), QStringLiteral("velmora5cloud.ini"));
}

void TestProgramSettings::copiesHoldEveryValue()
{
    TProgramSettings settings;
    settings.setApplication(2);
    settings.midi_volume = 77;
    settings.proxy.proxyHost = QStringLiteral("proxy.example");
    settings.microphoneVolumes.insert(QStringLiteral("USB"), 40);
    settings.soundFlags.setBit(S::SoundClosing);
    settings.cloudPrograms.append(TCloudProgramEntry());

    TProgramSettings copy(settings);
    QCOMPARE(copy.appNum(), 2);
    QCOMPARE(copy.appName(), QStringLiteral("Dravenix"));
    QCOMPARE(copy.midi_volume, 77);
    QCOMPARE(copy.proxy.proxyHost, QStringLiteral("proxy.example"));
    QVERIFY(copy.hasMicrophoneVolume(QStringLiteral("USB")));
    // Microphone names are told apart by case.
    QVERIFY(!copy.hasMicrophoneVolume(QStringLiteral("usb")));
    QVERIFY(copy.soundFlags.testBit(S::SoundClosing));
    QCOMPARE(copy.cloudPrograms.size(), 1);

    // The singleton takes a copy and keeps it apart from the original.
    TProgramSettings::setInstance(settings);
    // Changed after setInstance, so a singleton sharing data with the original would show 5 here
    // and not 77. This singleton stays alive when the test ends.
    settings.midi_volume = 5;
    QCOMPARE(TProgramSettings::instance()->midi_volume, 77);
    QCOMPARE(TProgramSettings::instance()->appNum(), 2);
}

void TestProgramSettings::useLocalStockData_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("fromCloud");
    QTest::addColumn<bool>("local");

    // Stock data is local only in cloud mode, and there only while load_korvel_data_from_cloud is
    // off.
    QTest::newRow("cloud, built-in rows locally") << true << false << true;
    QTest::newRow("cloud, everything from the cloud") << true << true << false;
    QTest::newRow("no cloud") << false << false << false;
}

void TestProgramSettings::useLocalStockData()
{
    QFETCH(bool, cloud);
    QFETCH(bool, fromCloud);
    QFETCH(bool, local);

    TProgramSettings settings;
    settings.databaseCloud = cloud;
    settings.load_korvel_data_from_cloud = fromCloud;
    QCOMPARE(settings.useLocalStockData(), local);
}

void TestProgramSettings::namingPreferences_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<int>("rhythm");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("french");
    QTest::addColumn<bool>("hNotation");
    QTest::newRow("American") << "en_US" << false << 1 << true << false << false << false;
    // Without a language the names are English. The rhythm number is handed on unchanged,
    // including -1.
    QTest::newRow("no language") << "" << false << -1 << true << false << false << false;
    QTest::newRow("English with H") << "en_US" << true << 0 << true << false << false << true;
    QTest::newRow("German") << "de_DE" << true << 0 << false << true << false << true;
    // The box left clear: German still names B natural H.
    QTest::newRow("German, box clear") << "de_DE" << false << 0 << false << true << false
                                       << true;
    // For languages other than German the box alone decides on H, as this row and the next one
    // show with the same language.
    QTest::newRow("French with H") << "fr_FR" << true << 0 << false << false << true << true;
    QTest::newRow("French") << "fr_FR" << false << 0 << false << false << true << false;
}

void TestProgramSettings::namingPreferences()
{
    QFETCH(QString, language);
    QFETCH(bool, germanNotation);
    QFETCH(int, rhythm);
    QFETCH(bool, english);
    QFETCH(bool, german);
    QFETCH(bool, french);
    QFETCH(bool, hNotation);
    TProgramSettings settings;
    settings.LANG_CURRENT = language;
    settings.LANG_GERMAN_NOTATION = germanNotation;
    settings.LANG_RHYTHM = rhythm;
    const TNamingPreferences preferences = settings.namingPreferences();
    QCOMPARE(preferences.englishLanguage, english);
    QCOMPARE(preferences.germanLanguage, german);
    QCOMPARE(preferences.frenchLanguage, french);
    QCOMPARE(preferences.germanNotation, hNotation);
    QCOMPARE(preferences.durationNameStyle, rhythm);
}

// The theory types name alike before the settings exist and after.
void TestProgramSettings::namingDefaultsAreTheSettingsDefaults()
{
    // TNamingPreferences has to work while no settings object exists, so its own defaults and
    // those derived from new settings must agree. A default changed in one class needs the same
    // change in the other.
    const TNamingPreferences defaults;
    const TNamingPreferences fromSettings = TProgramSettings().namingPreferences();
    QCOMPARE(fromSettings.englishLanguage, defaults.englishLanguage);
    QCOMPARE(fromSettings.germanLanguage, defaults.germanLanguage);
    QCOMPARE(fromSettings.frenchLanguage, defaults.frenchLanguage);
    QCOMPARE(fromSettings.germanNotation, defaults.germanNotation);
    QCOMPARE(fromSettings.durationNameStyle, defaults.durationNameStyle);
}

// The scrambler's keys and the naming preferences come from the settings
// object while it exists, and are the built-in ones before and after.
void TestProgramSettings::scramblerAndTheoryReadTheSingleton()
{
    // Removes the singleton that copiesHoldEveryValue leaves behind; otherwise the first checks
    // would read its values instead of the built-in ones.
    TProgramSettings::destroyInstances();
    QCOMPARE(proxyScrambleKey(), builtInScrambleKey(TScrambleKeyUse::Proxy));
    QVERIFY(!TNamingPreferences::current().germanNotation);

    // After the destruction above, instance() makes a new object. The functions below take no
    // settings argument, so what they return shows that they read this singleton.
    TProgramSettings &settings = *TProgramSettings::instance();
    settings.proxyKey = QByteArrayLiteral("site proxy key");
    settings.cloudKey = QByteArrayLiteral("site cloud key");
    settings.LANG_GERMAN_NOTATION = true;
    settings.LANG_RHYTHM = 1;
    QCOMPARE(proxyScrambleKey(), QByteArrayLiteral("site proxy key"));
    QCOMPARE(cloudScrambleKey(), QByteArrayLiteral("site cloud key"));
    // No settings key was assigned, so this use keeps the built-in key while the two others have
    // changed. Each use has its own key.
    QCOMPARE(settingsScrambleKey(), builtInScrambleKey(TScrambleKeyUse::Settings));
    QVERIFY(TNamingPreferences::current().germanNotation);
    QCOMPARE(TNamingPreferences::current().durationNameStyle, 1);

    // The reference taken above is dead from here on. The keys and preferences must fall back to
    // the built-in values, with -1 as the rhythm style, and not keep what they read from the
    // destroyed object.
    TProgramSettings::destroyInstances();
    QCOMPARE(proxyScrambleKey(), builtInScrambleKey(TScrambleKeyUse::Proxy));
    QCOMPARE(cloudScrambleKey(), builtInScrambleKey(TScrambleKeyUse::Cloud));
    QVERIFY(!TNamingPreferences::current().germanNotation);
    QCOMPARE(TNamingPreferences::current().durationNameStyle, -1);
}

KORVEL_TEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
