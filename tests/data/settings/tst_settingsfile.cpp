/*
 * Drives TProgramSettings against INI files placed in a temporary home and checks the outcome from
 * two sides: through the members after a read, and through a plain QSettings after a write. Input
 * files go through writeFile(), output is inspected through rawUserFile(), and a second settings
 * object usually proves that what was written can be read again. Both configuration folders are
 * deleted before each test function and data row, so a row starts without files. The instance
 * behind TProgramSettings::instance() and the application-wide network proxy live in the process
 * and are not reset by that, so tests that change them must allow for it.
 */
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDir>
#include <QNetworkProxy>
#include <QSettings>
#include <QTest>

// The settings file in an empty temporary home: what the first start writes,
// which file is read, the fixed cloud state, and every value's round trip.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again before each data row, while
    // initTestCase() and cleanupTestCase() run once around the whole set. A slot ending in _data
    // supplies the rows for the slot of the same name without that ending.
    void init();
    void cleanupTestCase();

    void firstStartWritesRowAndFile();
    void fileNeverLeavesTheCloudState();
    void userFileIsReadOnlyOnceCompleted();
    void readValues_data();
    void readValues();
    void cloudHostText_data();
    void cloudHostText();
    void cloudHostIsWrittenAsHost();
    void emptySchoolKeepsTheSchoolRead();
    void proxyRoundTrip();
    void proxyTypeNames_data();
    void proxyTypeNames();
    void applyProxy();
    void deviceVolumes();
    void deviceArraySizeIsBounded_data();
    void deviceArraySizeIsBounded();
    void cloudWriterFollowsItsSwitches_data();
    void cloudWriterFollowsItsSwitches();
    void scrambleKeysAreSettings();
    void siteSetsFirebirdAdminPassword();
    void drillInformationPasswordIsAHash_data();
    void drillInformationPasswordIsAHash();
    void sameConnectionSettings_data();
    void sameConnectionSettings();
    void unwritableFileReportsFailure();

private:
    // A settings object for the desktop application, made after the
    // folders of the current test exist.
    static TProgramSettings desktopSettings();
    // The two places the program looks for its file: the user's own copy below the configuration
    // home, and a copy shared by the users of the machine below the system configuration folder.
    // Both use the same file name.
    QString userFile() const;
    QString sharedFolder() const;
    void writeFile(const QString &path, const QString &text);
    QSettings *rawUserFile();

    // Must outlive the settings objects made by the tests, since the paths they read and write lie
    // inside it.
    TemporaryHome m_home;
    // Owns the object handed out by rawUserFile(). A pointer from an earlier call dangles after
    // the next call or after a reset.
    std::unique_ptr<QSettings> m_raw;
    // Before any time at which the program writes a file.
    QDateTime m_fileTime = QDateTime::currentDateTime().addDays(-1);
};

TProgramSettings TestSettingsFile::desktopSettings()
{
    // The application number is set before the object is handed out, so that a following readIni()
    // or writeIni() works for the desktop application. The tests use separate objects of this kind
    // to imitate separate program starts.
    TProgramSettings settings;
    settings.setApplication(1);
    return settings;
}

QString TestSettingsFile::userFile() const
{
    return m_home.configHome() + QStringLiteral("/Korvel Software/velmora5cloud.ini");
}

QString TestSettingsFile::sharedFolder() const
{
    return m_home.systemConfig() + QStringLiteral("/Korvel Software");
}

// The toolkit keeps what it read of a settings file and reads the file
// again only when its size or modification time has changed. Rows rewrite
// the same files faster than the file system's clock ticks, often with the
// same size, so each file written here gets a modification time of its own,
// as a file saved by a person would have.
void TestSettingsFile::writeFile(const QString &path, const QString &text)
{
    // The folder was removed by init(), so it has to be made again for each file. A failing check
    // in this helper returns from the helper only; the failure is still recorded for the running
    // test.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text.toUtf8()), qint64(text.toUtf8().size()));
    // The text must reach the disk before the time is set. A write still buffered at that point
    // would happen on closing and replace the chosen modification time with the current one.
    QVERIFY(file.flush());
    // Counting up by one second from a day ago gives two files written in a row different times,
    // even if their text has the same length, and still leaves them older than a file the program
    // writes now.
    m_fileTime = m_fileTime.addSecs(1);
    QVERIFY(file.setFileTime(m_fileTime, QFileDevice::FileModificationTime));
}

// The user's file as the toolkit reads it, without the program's reader.
QSettings *TestSettingsFile::rawUserFile()
{
    // A new object for each call, built before the previous one is released. Callers that look at
    // the file after another write call this again instead of keeping the old pointer.
    m_raw = std::make_unique<QSettings>(userFile(), QSettings::IniFormat);
    return m_raw.get();
}

void TestSettingsFile::initTestCase()
{
    // Without a temporary home the tests would have no folder of their own to work in, so nothing
    // else runs if this fails.
    QVERIFY(m_home.isValid());
    // The shared instance needs the same application number as the objects from desktopSettings(),
    // because two of the tests read and write through it.
    TProgramSettings::instance()->setApplication(1);
}

void TestSettingsFile::init()
{
    // The reader is released first, so that no QSettings of the previous test is still attached to
    // a file that is about to be deleted.
    m_raw.reset();
    // The folders themselves go, not just the files in them. A test that calls writeIni() without
    // writeFile() therefore also proves that the program creates the missing folder.
    QDir(m_home.configHome()).removeRecursively();
    QDir(m_home.systemConfig()).removeRecursively();
}

void TestSettingsFile::cleanupTestCase()
{
    // Released here as well, because init() does not run again after the last test.
    m_raw.reset();
    TProgramSettings::destroyInstances();
}

void TestSettingsFile::firstStartWritesRowAndFile()
{
    // The only test here that needs a database: it follows a complete first start, from reading
    // with no file present, through the settings row, to the first file written.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));

    // The start-up: the settings file, then this application's row.
    TProgramSettings &settings = *TProgramSettings::instance();
    // No file exists yet, so the members checked below hold their defaults. Reading must not
    // create the file; that is left to writeIni().
    settings.readIni();
    QVERIFY(!QFile::exists(userFile()));
    QVERIFY(settings.databaseCloud);
    QVERIFY(!settings.programRunOnce);
    QCOMPARE(settings.databasePort, 0);
    QCOMPARE(settings.delay_before_play_msecs, 1000);

    TTaskResult result;
    // Afterwards G_SETTINGS must hold exactly one row, that of application 1 with language en_US.
    // The second next() further down fails the test if another row is there.
    QVERIFY2(settings.readDatabaseSettings(result, seed.database()), qPrintable(result.fullText()));
    TSqlQuery query(seed.database());
    QVERIFY(query.exec(result, QStringLiteral("SELECT APP_NUM, LANG_CURRENT FROM G_SETTINGS")));
    QVERIFY(query.next());
    QCOMPARE(query.valueIntAt(0), 1);
    QCOMPARE(query.valueStringAt(1), QStringLiteral("en_US"));
    QVERIFY(!query.next());

    // Secrets the user typed in.
    settings.proxy.proxyUsername = QStringLiteral("proxyuser");
    settings.proxy.proxyPassword = QStringLiteral("Pr0xyPass");
    settings.databasePassword = QStringLiteral("dbsecret");
    QVERIFY(settings.writeIni());

    // All permission bits that belong to neither the owner nor the user bits. The file holds
    // scrambled passwords, so after masking with these nothing may remain.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFile::permissions(userFile());
    QVERIFY(permissions & QFileDevice::ReadOwner);
    QVERIFY(permissions & QFileDevice::WriteOwner);
    QCOMPARE(permissions & others, QFileDevice::Permissions());

    // QSettings lists keys as group/key. The three device arrays are empty at this point, so each
    // shows up with its size entry alone and without numbered entries.
    QStringList keys = rawUserFile()->allKeys();
    keys.sort();
    // Compared as a whole, so a key that is added to or dropped from the writer fails here. The
    // list is not sorted by the test: a new key has to be inserted at its place in the sort order.
    // Keys that are absent matter too, such as database/cloudHost, the sound keys and the keys a
    // site may set.
    QStringList expected{
        "database/cloudSchool", "database/cloudUserCanChangeSettings", "database/databaseCloud",
        "database/databaseLoginName", "database/databaseName", "database/databasePassword",
        "database/databasePort", "database/databaseRemote", "database/databaseServer",
        "database/proxyEnabled", "database/proxyHost", "database/proxyPassword",
        "database/proxyPort", "database/proxyType", "database/proxyUseAuth",
        "database/proxyUsername", "microphone/size", "midimastervolumes/size",
        "program/delay_after_stop_msecs", "program/delay_before_play_msecs",
        "program/ini_version", "program/mic_input", "program/mic_input_device",
        "program/midi_default_volume", "program/midi_emph_cho", "program/midi_emph_mel",
        "program/midi_emph_met", "program/midi_emph_rhy", "program/midi_gm_reset",
        "program/midi_input_device", "program/midi_output_device",
        "program/midi_output_for_tapping", "program/midi_output_latency_adjust",
        "program/midi_volume", "program/play_progress_update_interval",
        "program/play_sliding_scroll", "program/programRunOnce", "program/wave_auto_switch",
        "program/wave_extract_adjust_start_zero", "program/wave_output_device",
        "program/wave_play_fadeup_ms", "program/wave_play_fadeup_start",
        "soundoutputdevices/size"};
    QCOMPARE(keys, expected);

    // The bytes are searched directly, since a reader that asks for known keys would not notice a
    // secret stored under another name.
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char *secret : {"proxyuser", "Pr0xyPass", "dbsecret"})
        QVERIFY2(!text.contains(secret), secret);
    // The database password is not even kept in scrambled form: its key is there with an empty
    // value. The proxy password is kept, scrambled with proxyKey.
    QCOMPARE(rawUserFile()->value(QStringLiteral("database/databasePassword")).toString(),
             QString());
    QCOMPARE(rawUserFile()->value(QStringLiteral("database/proxyPassword")).toString(),
             scrambleToHex(QStringLiteral("Pr0xyPass"), settings.proxyKey));
}

void TestSettingsFile::fileNeverLeavesTheCloudState()
{
    // The file has to be scrambled with the key the program will use to read it, so it is taken
    // from a freshly built object.
    const QByteArray key = TProgramSettings().settingsKey;
    // The file claims a network database, the state the program must not take over. The port is
    // scrambled like the name: the digits 3051 are treated as text and become a number again after
    // reading.
    writeFile(userFile(),
              QStringLiteral("[program]\nprogramRunOnce=true\n"
                             "[database]\ndatabaseRemote=true\ndatabaseCloud=false\n"
                             "databaseName=%1\ndatabasePort=%2\n")
                  .arg(scrambleToHex(QStringLiteral("KORVEL5"), key),
                       scrambleToHex(QStringLiteral("3051"), key)));

    TProgramSettings settings = desktopSettings();
    // Set to something other than the expected result, so the checks below pass only if readIni()
    // itself sets both members.
    settings.SECURITY_LEVEL = 0;
    settings.USER_LOGIN_FRIENDLY = true;
    settings.readIni();
    QVERIFY(settings.databaseCloud);
    QVERIFY(!settings.databaseRemote);
    QCOMPARE(settings.SECURITY_LEVEL, 2);
    QVERIFY(!settings.USER_LOGIN_FRIENDLY);
    // The network values were read, but are not kept in the file.
    QCOMPARE(settings.databaseName, QStringLiteral("KORVEL5"));
    QCOMPARE(settings.databasePort, 3051);

    // The members now contradict the cloud state, and the writer must ignore them: the file gets
    // the fixed texts true and false whatever these two hold.
    settings.databaseCloud = false;
    settings.databaseRemote = true;
    QVERIFY(settings.writeIni());
    QSettings *raw = rawUserFile();
    QCOMPARE(raw->value(QStringLiteral("database/databaseCloud")).toString(),
             QStringLiteral("true"));
    QCOMPARE(raw->value(QStringLiteral("database/databaseRemote")).toString(),
             QStringLiteral("false"));
    // An absent key and an empty one both read as an empty text here. The list of keys in
    // firstStartWritesRowAndFile() shows that they are written, with no value.
    for (const char *key : {"databaseName", "databaseServer", "databaseLoginName",
                            "databasePassword", "databasePort"})
        QCOMPARE(raw->value(QStringLiteral("database/") + QLatin1String(key)).toString(),
                 QString());

    // A second start sees the emptied keys: the name KORVEL5 and the port 3051 are gone, and the
    // empty port reads as 0.
    TProgramSettings again = desktopSettings();
    again.readIni();
    QVERIFY(again.databaseCloud);
    QVERIFY(again.databaseName.isEmpty());
    QCOMPARE(again.databasePort, 0);
}

void TestSettingsFile::userFileIsReadOnlyOnceCompleted()
{
    // Both files name the same keys with different values, so each result shows which file it came
    // from: 1500 and SHARED from the shared copy, 700 and MINE from the user's.
    writeFile(sharedFolder() + QStringLiteral("/velmora5cloud.ini"),
              QStringLiteral("[program]\ndelay_before_play_msecs=1500\n"
                             "[database]\ncloudSchool=SHARED\n"));
    // Never completed: its values are ignored, its cloud keys are not.
    writeFile(userFile(), QStringLiteral("[program]\ndelay_before_play_msecs=700\n"
                                         "[database]\ncloudHost=h.example\ncloudSchool=MINE\n"));

    // The user's file has no programRunOnce key, which marks it as not completed. The delay
    // therefore comes from the shared copy, while school and host are still taken from the user's
    // file.
    TProgramSettings settings = desktopSettings();
    settings.readIni();
    QCOMPARE(settings.delay_before_play_msecs, 1500);
    QCOMPARE(settings.cloudSchool, QStringLiteral("MINE"));
    QCOMPARE(settings.cloudHostUrl, QStringLiteral("https://h.example/httpibase/"));

    // Written once, the user's file is read from then on, also while its
    // run-once flag is false.
    QVERIFY(settings.writeIni());
    QCOMPARE(rawUserFile()->value(QStringLiteral("program/programRunOnce")).toString(),
             QStringLiteral("false"));
    m_raw.reset();
    // The key is present with the value false, and 800 is read: the presence of programRunOnce
    // decides, not its value.
    writeFile(userFile(), QStringLiteral("[program]\nprogramRunOnce=false\n"
                                         "delay_before_play_msecs=800\n"));
    TProgramSettings again = desktopSettings();
    again.readIni();
    QCOMPARE(again.delay_before_play_msecs, 800);
    // The shared copy still says SHARED, but once the user's file is the one read, a school
    // missing there is empty and is not filled from the shared copy.
    QCOMPARE(again.cloudSchool, QString());
}

namespace {

// A member of the settings by the name of its key.
QVariant memberValue(const TProgramSettings &settings, const QString &name)
{
    // The data rows can carry only a name, so this chain maps it to the member. A new row with a
    // new name needs a branch here.
    if (name == QLatin1String("midi_volume"))
        return settings.midi_volume;
    if (name == QLatin1String("delay_before_play_msecs"))
        return settings.delay_before_play_msecs;
    if (name == QLatin1String("mic_input"))
        return settings.mic_input;
    if (name == QLatin1String("media_item_size_limit"))
        return settings.media_item_size_limit;
    if (name == QLatin1String("fluidsynth_gain"))
        return settings.fluidsynth_gain;
    if (name == QLatin1String("fluidsynth_period_size"))
        return settings.fluidsynth_period_size;
    if (name == QLatin1String("fluidsynth_periods"))
        return settings.fluidsynth_periods;
    // The key's value is checked through the device in use, which must follow what was read from
    // the file.
    if (name == QLatin1String("wave_output_device"))
        return settings.waveOutputDeviceInUse;
    if (name == QLatin1String("enable_audio_import"))
        return settings.currentCloudProgram.enable_audio_import;
    if (name == QLatin1String("proxyType"))
        return settings.proxy.proxyType;
    if (name == QLatin1String("proxyPort"))
        return settings.proxy.proxyPort;
    if (name == QLatin1String("databasePort"))
        return settings.databasePort;
    // Looks at the bit for the fade-up start instead of a member of its own, to show that
    // wave_play_fadeup_start is mirrored into soundFlags.
    if (name == QLatin1String("soundFlag4"))
        return settings.soundFlags.testBit(TProgramSettings::SoundFadeUpStart);
    if (name == QLatin1String("userSoundFlagsStored"))
        return settings.userSoundFlagsStored;
    if (name == QLatin1String("update_server_url"))
        return settings.update_server_url;
    if (name == QLatin1String("browser_content_url"))
        return settings.browser_content_url;
    if (name == QLatin1String("cloud_servers"))
        return settings.cloud_servers;
    // A misspelt name yields a text that matches no expected value and names the culprit in the
    // failure message. An invalid QVariant would turn into an empty text and could match by
    // accident.
    return QStringLiteral("unknown member ") + name;
}

} // namespace

void TestSettingsFile::readValues_data()
{
    // The lines may begin with a section header or be empty; an empty text means that the key is
    // missing and the default is expected.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("value");

    // The volume is limited at the top only: 500 and 121 both become 120, 120 stays, and -5 passes
    // unchanged.
    QTest::newRow("volume above 120") << "[program]\nmidi_volume=500" << "midi_volume"
                                      << QVariant(120);
    QTest::newRow("volume 121") << "[program]\nmidi_volume=121" << "midi_volume" << QVariant(120);
    QTest::newRow("volume 120") << "[program]\nmidi_volume=120" << "midi_volume" << QVariant(120);
    QTest::newRow("negative volume") << "[program]\nmidi_volume=-5" << "midi_volume"
                                     << QVariant(-5);
    QTest::newRow("volume missing") << "" << "midi_volume" << QVariant(100);
    // Text that is no number gives 0 and not the default of 1000, which applies only if the key is
    // missing.
    QTest::newRow("no number reads as 0") << "[program]\ndelay_before_play_msecs=abc"
                                          << "delay_before_play_msecs" << QVariant(0);
    // A flag is false for FALSE, 0 and an empty value. Other words count as true, even "no", as
    // the row after these shows.
    QTest::newRow("flag, FALSE") << "[program]\nmic_input=FALSE" << "mic_input" << QVariant(false);
    QTest::newRow("flag, 0") << "[program]\nmic_input=0" << "mic_input" << QVariant(false);
    QTest::newRow("flag, empty") << "[program]\nmic_input=" << "mic_input" << QVariant(false);
    QTest::newRow("flag, any other word") << "[program]\nmic_input=no" << "mic_input"
                                          << QVariant(true);
    // 4000000000 is larger than 2147483647, the largest signed 32-bit number, so this row fails if
    // the value passes through an int on its way.
    QTest::newRow("size limit") << "[program]\nmedia_item_size_limit=4000000000"
                                << "media_item_size_limit" << QVariant(4000000000u);
    // 0.25 has an exact binary form, so the float and the expected value give the same text.
    QTest::newRow("gain") << "[program]\nfluidsynth_gain=0.25" << "fluidsynth_gain"
                          << QVariant(0.25f);
    QTest::newRow("synthesizer periods by default") << "" << "fluidsynth_periods" << QVariant(2);
    QTest::newRow("synthesizer period size by default") << "" << "fluidsynth_period_size"
                                                        << QVariant(256);
    QTest::newRow("synthesizer periods") << "[program]\nfluidsynth_periods=4"
                                         << "fluidsynth_periods" << QVariant(4);
    QTest::newRow("synthesizer period size") << "[program]\nfluidsynth_period_size=128"
                                             << "fluidsynth_period_size" << QVariant(128);
    QTest::newRow("output device in use") << "[program]\nwave_output_device=Speakers"
                                          << "wave_output_device" << QVariant("Speakers");
    QTest::newRow("audio import") << "[program]\nenable_audio_import=true"
                                  << "enable_audio_import" << QVariant(true);
    QTest::newRow("fade-up mirrored") << "[program]\nwave_play_fadeup_start=true" << "soundFlag4"
                                      << QVariant(true);
    // The name is matched without regard to case, and a name that is not known, like SOCKS4 in the
    // next row, falls back to 0, which is HTTP.
    QTest::newRow("proxy type in lower case") << "[database]\nproxyType=socks5" << "proxyType"
                                              << QVariant(1);
    QTest::newRow("other proxy type") << "[database]\nproxyType=SOCKS4" << "proxyType"
                                      << QVariant(0);
    QTest::newRow("proxy port") << "[database]\nproxyPort=8080" << "proxyPort"
                                << QVariant(quint16(8080));
    QTest::newRow("empty network port") << "[database]\ndatabasePort=" << "databasePort"
                                        << QVariant(0);
    // The flag is about the key being there, not about its value: sound_startup=false still counts
    // as a stored set of user sounds.
    QTest::newRow("user sounds stored") << "[program]\nsound_startup=false"
                                        << "userSoundFlagsStored" << QVariant(true);
    QTest::newRow("user sounds absent") << "" << "userSoundFlagsStored" << QVariant(false);
    QTest::newRow("update server by default") << "" << "update_server_url"
                                              << QVariant("https://www.korvel-software.com/support/");
    QTest::newRow("update server of a site")
        << "[program]\nupdate_server_url=\"file:///srv/updates/\"" << "update_server_url"
        << QVariant("file:///srv/updates/");
    QTest::newRow("browser content of a site")
        << "[program]\nbrowser_content_url=http://127.0.0.1:8080/content/"
        << "browser_content_url" << QVariant("http://127.0.0.1:8080/content/");
    QTest::newRow("cloud servers by default") << "" << "cloud_servers"
                                              << QVariant("//127.0.0.1:8437/httpibase/");
    // The file contains a backslash and an n inside the quotes. QSettings turns that pair into a
    // real line break, which separates the two servers in the member.
    QTest::newRow("cloud servers of a site, one a line")
        << "[program]\ncloud_servers=\"//a.example/httpibase/\\n//127.0.0.1:9000/httpibase/\""
        << "cloud_servers" << QVariant("//a.example/httpibase/\n//127.0.0.1:9000/httpibase/");
}

void TestSettingsFile::readValues()
{
    QFETCH(QString, lines);
    QFETCH(QString, member);
    QFETCH(QVariant, value);

    // The run-once flag makes the user's file the one read.
    QString text = QStringLiteral("[program]\nprogramRunOnce=true\n");
    // The header and its line break are 10 characters. Cutting them off lets the row's keys
    // continue the [program] section opened above instead of opening it a second time. Lines that
    // start with [database] are appended whole and begin their own section.
    if (lines.startsWith(QLatin1String("[program]")))
        text += lines.mid(10);
    else
        text += lines;
    writeFile(userFile(), text + QLatin1Char('\n'));

    TProgramSettings settings = desktopSettings();
    // Starts as the opposite of the expected value, so the two rows about user sounds pass only if
    // reading sets the flag in both directions. Other rows do not look at it.
    settings.userSoundFlagsStored = !value.toBool();
    settings.readIni();
    const QVariant actual = memberValue(settings, member);
    // Compared as text because the types may differ between member and row, as with a port given
    // as quint16: both sides become 8080.
    QCOMPARE(actual.toString(), value.toString());
}

void TestSettingsFile::cloudHostText_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("hostAgain");

    // An empty host stays empty both ways and does not turn into an address made of scheme and
    // path alone.
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("bare host") << "h.example" << "https://h.example/httpibase/" << "h.example";
    // The scheme given is kept in the address, but the way back removes it, so the host text no
    // longer tells http from https.
    QTest::newRow("http keeps http") << "http://h.example" << "http://h.example/httpibase/"
                                     << "h.example";
    QTest::newRow("HTTP in capitals") << "HTTP://h.example" << "HTTP://h.example/httpibase/"
                                      << "HTTP://h.example";
    QTest::newRow("complete") << "https://h.example/httpibase/" << "https://h.example/httpibase/"
                              << "h.example";
    QTest::newRow("path in capitals") << "h.example/HTTPIBASE/"
                                      << "https://h.example/HTTPIBASE//httpibase/"
                                      << "h.example/HTTPIBASE/";
}

void TestSettingsFile::cloudHostText()
{
    QFETCH(QString, host);
    QFETCH(QString, url);
    QFETCH(QString, hostAgain);

    QCOMPARE(cloudHostToUrl(host), url);
    // Starts from the expected address and not from the result above, so the two directions are
    // checked independently of each other.
    QCOMPARE(cloudUrlToHost(url), hostAgain);
}

void TestSettingsFile::cloudHostIsWrittenAsHost()
{
    // The cloud keys are read although the file has no programRunOnce key; readCloudSettings()
    // does not depend on it.
    writeFile(userFile(), QStringLiteral("[database]\ncloudHost=http://h.example\n"));
    TProgramSettings settings = desktopSettings();
    settings.readCloudSettings();
    QCOMPARE(settings.cloudHostUrl, QStringLiteral("http://h.example/httpibase/"));
    QVERIFY(settings.writeCloudSettings(false));
    QCOMPARE(rawUserFile()->value(QStringLiteral("database/cloudHost")).toString(),
             QStringLiteral("h.example"));
    // Only the bare host was stored, so reading it again fills in the default scheme, and the http
    // address comes back as https.
    settings.readCloudSettings();
    QCOMPARE(settings.cloudHostUrl, QStringLiteral("https://h.example/httpibase/"));
}

void TestSettingsFile::emptySchoolKeepsTheSchoolRead()
{
    // An empty school in the user's file does not count as a choice. Compare
    // userFileIsReadOnlyOnceCompleted(), where the user's file names a school and that one wins
    // over the shared copy.
    writeFile(sharedFolder() + QStringLiteral("/velmora5cloud.ini"),
              QStringLiteral("[database]\ncloudSchool=SHARED\n"));
    writeFile(userFile(), QStringLiteral("[database]\ncloudSchool=\n"));
    TProgramSettings settings = desktopSettings();
    settings.readIni();
    QCOMPARE(settings.cloudSchool, QStringLiteral("SHARED"));
}

void TestSettingsFile::proxyRoundTrip()
{
    TProgramSettings settings = desktopSettings();
    settings.proxy.proxyEnabled = true;
    settings.proxy.proxyHost = QStringLiteral("proxy.example");
    settings.proxy.proxyPort = 3128;
    settings.proxy.proxyType = TProxySettings::Socks5;
    settings.proxy.proxyUseAuth = true;
    // Umlauts, a space and a sign in the texts, so that the round trip fails if scrambling or the
    // INI format loses characters outside plain ASCII.
    settings.proxy.proxyUsername = QStringLiteral("Jürgen");
    settings.proxy.proxyPassword = QStringLiteral("p@ss wörd");
    QVERIFY(settings.writeIni());

    QSettings *raw = rawUserFile();
    // The type is stored by name and not by number, in clear text, while the user name is
    // scrambled with proxyKey.
    QCOMPARE(raw->value(QStringLiteral("database/proxyType")).toString(), QStringLiteral("SOCKS5"));
    QCOMPARE(raw->value(QStringLiteral("database/proxyUsername")).toString(),
             scrambleToHex(QStringLiteral("Jürgen"), settings.proxyKey));

    TProgramSettings again = desktopSettings();
    again.readIni();
    // One comparison covers the proxy settings as a whole, and again was filled from the file
    // alone.
    QVERIFY(again.proxy == settings.proxy);

    // Type 7 has no name; it reads back as HTTP.
    again.proxy.proxyType = 7;
    QVERIFY(again.writeCloudSettings(false));
    QCOMPARE(rawUserFile()->value(QStringLiteral("database/proxyType")).toString(), QString());
    again.readIni();
    QCOMPARE(again.proxy.proxyType, int(TProxySettings::Http));

    // clear() has to lead back to the state of a newly built object, which the equality with
    // TProxySettings() expresses.
    TProxySettings cleared = settings.proxy;
    cleared.clear();
    QVERIFY(cleared == TProxySettings());
    QVERIFY(cleared != settings.proxy);
}

void TestSettingsFile::proxyTypeNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("SOCKS5") << "SOCKS5" << 1;
    QTest::newRow("socks5") << "socks5" << 1;
    QTest::newRow("HTTP") << "HTTP" << 0;
    QTest::newRow("other") << "FTP" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestSettingsFile::proxyTypeNames()
{
    QFETCH(QString, text);
    QFETCH(int, type);

    TProxySettings proxy;
    // 5 is neither of the two expected results, so an unknown or empty name passes only if
    // setTypeName() really assigns 0 and does not leave the old type alone.
    proxy.proxyType = 5;
    proxy.setTypeName(text);
    QCOMPARE(proxy.proxyType, type);
    // The way back gives the name in capitals, whatever case was read. Numbers on both sides of
    // the valid range, 2 and -1, have no name.
    QCOMPARE(TProxySettings::typeName(type), type == 1 ? QStringLiteral("SOCKS5")
                                                       : QStringLiteral("HTTP"));
    QVERIFY(TProxySettings::typeName(2).isEmpty());
    QVERIFY(TProxySettings::typeName(-1).isEmpty());
}

void TestSettingsFile::applyProxy()
{
    TProgramSettings settings;
    // User name and password are set, but proxyUseAuth is not. The empty user in the applied proxy
    // shows that credentials are passed on only when authentication is switched on.
    settings.proxy.proxyEnabled = true;
    settings.proxy.proxyHost = QStringLiteral("proxy.example");
    settings.proxy.proxyPort = 1080;
    settings.proxy.proxyType = TProxySettings::Socks5;
    settings.proxy.proxyUsername = QStringLiteral("user");
    settings.proxy.proxyPassword = QStringLiteral("secret");
    // Sets the proxy for the whole process, which is why the result is read back from
    // QNetworkProxy and not from the settings.
    settings.applyProxy();
    QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QCOMPARE(proxy.type(), QNetworkProxy::Socks5Proxy);
    QCOMPARE(proxy.hostName(), QStringLiteral("proxy.example"));
    QCOMPARE(proxy.port(), quint16(1080));
    QVERIFY(proxy.user().isEmpty());

    // The same object applied again: the new type and the credentials must replace the earlier
    // proxy completely.
    settings.proxy.proxyType = TProxySettings::Http;
    settings.proxy.proxyUseAuth = true;
    settings.applyProxy();
    proxy = QNetworkProxy::applicationProxy();
    QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
    QCOMPARE(proxy.user(), QStringLiteral("user"));
    QCOMPARE(proxy.password(), QStringLiteral("secret"));

    // Disabled: explicitly no proxy, so the earlier one is no longer used.
    settings.proxy.proxyEnabled = false;
    // Being the last step, this also leaves the process without a proxy for the tests that follow.
    settings.applyProxy();
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void TestSettingsFile::deviceVolumes()
{
    // The layout QSettings uses for arrays: a size, then entries numbered from 1, with a backslash
    // between number and key. USB appears twice, with 30 and then 45.
    writeFile(userFile(), QStringLiteral("[program]\nprogramRunOnce=true\n"
                                         "[microphone]\nsize=3\n1\\device=USB\n1\\volume=30\n"
                                         "2\\device=Built-in\n2\\volume=70\n"
                                         "3\\device=USB\n3\\volume=45\n"));
    TProgramSettings settings = desktopSettings();
    settings.readIni();
    // Volumes are kept by device name, so the three entries become two, and the later one for USB
    // wins with 45.
    QCOMPARE(settings.microphoneVolumes,
             TDeviceVolumes({{QStringLiteral("Built-in"), 70}, {QStringLiteral("USB"), 45}}));
    QVERIFY(settings.hasMicrophoneVolume(QStringLiteral("USB")));
    QVERIFY(settings.soundOutputVolumes.isEmpty());

    // One entry in each of the other two lists, so that the second read shows whether each list
    // goes to an array of its own.
    settings.soundOutputVolumes.insert(QStringLiteral("Speakers"), 90);
    settings.midiMasterVolumes.insert(QStringLiteral("Synth"), 100);
    QVERIFY(settings.writeIni());
    QSettings *raw = rawUserFile();
    // Written from the merged volumes and not in the order of the old file: Built-in now has index
    // 1 although USB stood there before, and the size drops from 3 to 2.
    QCOMPARE(raw->value(QStringLiteral("microphone/1/device")).toString(),
             QStringLiteral("Built-in"));
    QCOMPARE(raw->value(QStringLiteral("microphone/size")).toInt(), 2);

    TProgramSettings again = desktopSettings();
    again.readIni();
    QCOMPARE(again.microphoneVolumes, settings.microphoneVolumes);
    QCOMPARE(again.soundOutputVolumes, settings.soundOutputVolumes);
    QCOMPARE(again.midiMasterVolumes, settings.midiMasterVolumes);
}

void TestSettingsFile::deviceArraySizeIsBounded_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("start");
    // The user's file is read only with this key in it. The shared copy needs no such start,
    // because in its row there is no user's file.
    const QString runOnce = QStringLiteral("[program]\nprogramRunOnce=true\n");
    QTest::newRow("user's file") << userFile() << runOnce;
    QTest::newRow("shared file") << sharedFolder() + QStringLiteral("/velmora5cloud.ini")
                                 << QString();
}

void TestSettingsFile::deviceArraySizeIsBounded()
{
    QFETCH(QString, file);
    QFETCH(QString, start);
    // The size is the largest 32-bit int. A reader that trusted it would loop more than two
    // thousand million times, so the test also guards the time a start takes. The entry at the
    // last index shows whether reading went that far.
    writeFile(file, start + QStringLiteral("[microphone]\nsize=2147483647\n"
                                           "1\\device=USB\n1\\volume=30\n"
                                           "2147483647\\device=Last\n2147483647\\volume=5\n"));
    TProgramSettings settings = desktopSettings();
    settings.readIni();
    // The indexes read without an entry give the empty device, as always.
    QCOMPARE(settings.microphoneVolumes,
             TDeviceVolumes({{QString(), 0}, {QStringLiteral("USB"), 30}}));
}

void TestSettingsFile::cloudWriterFollowsItsSwitches_data()
{
    QTest::addColumn<bool>("userCanChange");
    QTest::addColumn<bool>("cloudCanChangeSounds");
    QTest::addColumn<bool>("withSounds");
    QTest::addColumn<QStringList>("keys");

    // Three groups of keys with different conditions: the host is written in each row, the cloud
    // group needs userCanChange, and the sounds need both cloudCanChangeSounds and withSounds.
    const QStringList sounds{"program/sound_closing", "program/sound_correct",
                             "program/sound_incorrect", "program/sound_startup"};
    const QStringList cloud{"database/cloudSchool",   "database/databaseCloud",
                            "database/proxyEnabled",  "database/proxyHost",
                            "database/proxyPassword", "database/proxyPort",
                            "database/proxyType",     "database/proxyUseAuth",
                            "database/proxyUsername"};
    const QStringList host{"database/cloudHost"};

    QTest::newRow("everything") << true << true << true << host + cloud + sounds;
    QTest::newRow("without sounds") << true << true << false << host + cloud;
    QTest::newRow("sounds not allowed") << true << false << true << host + cloud;
    // The sounds do not depend on userCanChange: they are written here although school and proxy
    // are held back.
    QTest::newRow("user may not change") << false << true << true << host + sounds;
    QTest::newRow("only the host") << false << false << true << host;
}

void TestSettingsFile::cloudWriterFollowsItsSwitches()
{
    QFETCH(bool, userCanChange);
    QFETCH(bool, cloudCanChangeSounds);
    QFETCH(bool, withSounds);
    QFETCH(QStringList, keys);

    TProgramSettings settings = desktopSettings();
    settings.cloudHostUrl = QStringLiteral("https://h.example/httpibase/");
    settings.cloudUserCanChangeSettings = userCanChange;
    settings.CLOUD_CAN_CHANGE_SOUNDS = cloudCanChangeSounds;
    QVERIFY(settings.writeCloudSettings(withSounds));
    // The writer also updates the flag in memory, so that it agrees with the file: true if the
    // sound keys were written, otherwise false.
    QCOMPARE(settings.userSoundFlagsStored, keys.contains("program/sound_startup"));

    // No file existed before the call, so the keys found are exactly those this one call wrote.
    // Both lists are sorted because the rows join their groups in another order.
    QStringList written = rawUserFile()->allKeys();
    written.sort();
    keys.sort();
    QCOMPARE(written, keys);

    // Without the sound keys the user's own set is not used.
    settings.userSoundFlagsStored = true;
    settings.readCloudSettings();
    QCOMPARE(settings.userSoundFlagsStored, keys.contains("program/sound_startup"));
}

void TestSettingsFile::scrambleKeysAreSettings()
{
    // The shared instance and not an object of the test's own, because the four key functions are
    // expected to return the keys it holds.
    TProgramSettings &settings = *TProgramSettings::instance();
    QCOMPARE(settingsScrambleKey(), settings.settingsKey);
    QCOMPARE(proxyScrambleKey(), settings.proxyKey);
    QCOMPARE(exchangeScrambleKey(), settings.exchangeKey);
    QCOMPARE(cloudScrambleKey(), settings.cloudKey);

    // A site may name its own keys; they are read, never written.
    const QByteArray siteKey("site-proxy-key");
    // The site's key stands in the file as plain text, and the user name is scrambled with it. The
    // name can be decoded only if proxy_key is taken over before the proxy values are read.
    writeFile(userFile(), QStringLiteral("[program]\nprogramRunOnce=true\nproxy_key=%1\n"
                                         "[database]\nproxyUsername=%2\n")
                              .arg(QString::fromLatin1(siteKey),
                                   scrambleToHex(QStringLiteral("anna"), siteKey)));
    settings.readIni();
    QCOMPARE(settings.proxyKey, siteKey);
    QCOMPARE(proxyScrambleKey(), siteKey);
    QCOMPARE(settings.proxy.proxyUsername, QStringLiteral("anna"));
    // Naming one key leaves the others at their built-in values.
    QCOMPARE(settings.settingsKey, TProgramSettings::defaults()->settingsKey);
    QVERIFY(settings.writeIni());
    QVERIFY(!rawUserFile()->contains(QStringLiteral("program/settings_key")));

    // With no file left, reading must return to the built-in key and not keep the site's key from
    // the previous read. This also puts the shared instance back for the tests that follow.
    m_raw.reset();
    QFile::remove(userFile());
    settings.readIni();
    QCOMPARE(settings.proxyKey, TProgramSettings::defaults()->proxyKey);

    // A key of the shared copy still holds once the user's own file, which
    // does not name it, is the one read.
    writeFile(sharedFolder() + QStringLiteral("/velmora5cloud.ini"),
              QStringLiteral("[program]\nproxy_key=%1\n[database]\nproxyUsername=%2\n")
                  .arg(QString::fromLatin1(siteKey),
                       scrambleToHex(QStringLiteral("bert"), siteKey)));
    TProgramSettings first = desktopSettings();
    first.readIni();
    QCOMPARE(first.proxy.proxyUsername, QStringLiteral("bert"));
    // Marks the user's file as completed before it is written, so that the next object reads that
    // file and not the shared copy.
    first.programRunOnce = true;
    QVERIFY(first.writeIni());
    TProgramSettings next = desktopSettings();
    next.readIni();
    // The user's file holds bert scrambled with the site's key but does not name the key. Without
    // the key from the shared copy the name could not be decoded.
    QCOMPARE(next.proxyKey, siteKey);
    QCOMPARE(next.proxy.proxyUsername, QStringLiteral("bert"));
}

// The administrator password of a local Firebird server is the built-in
// one unless the site names its own; the program never writes it.
void TestSettingsFile::siteSetsFirebirdAdminPassword()
{
    // There is no file yet, so this object holds the built-in values. Its settingsKey is also the
    // one needed below to scramble the site's password.
    TProgramSettings builtIn = desktopSettings();
    builtIn.readIni();
    QCOMPARE(builtIn.firebirdAdminPassword, QStringLiteral("quillbarn"));

    writeFile(sharedFolder() + QStringLiteral("/velmora5cloud.ini"),
              QStringLiteral("[database]\nfirebird_admin_password=%1\n")
                  .arg(scrambleToHex(QStringLiteral("s3rver"), builtIn.settingsKey)));
    TProgramSettings settings = desktopSettings();
    settings.readIni();
    QCOMPARE(settings.firebirdAdminPassword, QStringLiteral("s3rver"));
    settings.programRunOnce = true;
    QVERIFY(settings.writeIni());
    // Held in memory while the file is written, yet it must not end up in the user's copy.
    QVERIFY(!rawUserFile()->contains(QStringLiteral("database/firebird_admin_password")));

    // The completed user's file is now the one read, and the password still comes from the shared
    // copy, just as a site's proxy key does.
    TProgramSettings next = desktopSettings();
    next.readIni();
    QCOMPARE(next.firebirdAdminPassword, QStringLiteral("s3rver"));
}

// The password that shows a drill's correct answer is kept as an Argon2i
// hash, the built-in one's too, and compared trimmed and in its letter
// case; a site may name its own, and the program never writes it.
void TestSettingsFile::drillInformationPasswordIsAHash_data()
{
    QTest::addColumn<QString>("siteValue");
    QTest::addColumn<QString>("password");

    const QString builtIn = QStringLiteral("brasscorn2047");
    // An empty site value means that no shared file is written for this row, so the built-in
    // password applies.
    QTest::newRow("built in") << QString() << builtIn;
    // A site may give the password as plain text, which is hashed on reading, or as a finished
    // hash, which the next row uses. The second column is always the plain password to be tried.
    QTest::newRow("site password, hashed when read") << "Tuba-Quartet9" << "Tuba-Quartet9";
    QTest::newRow("site hash") << TUserPassword::hash(QStringLiteral("Oboe 4")) << "Oboe 4";
}

void TestSettingsFile::drillInformationPasswordIsAHash()
{
    QFETCH(QString, siteValue);
    QFETCH(QString, password);

    if (!siteValue.isEmpty())
        writeFile(sharedFolder() + QStringLiteral("/velmora5cloud.ini"),
                  QStringLiteral("[program]\ndrill_information_password=%1\n").arg(siteValue));
    TProgramSettings settings = desktopSettings();
    settings.readIni();
    // Holds for all three rows, so the member never contains the plain text, not even when the
    // site's file does.
    QVERIFY(TUserPassword::isHash(settings.drillInformationPasswordHash));
    QVERIFY(!settings.drillInformationPasswordHash.contains(password));
    // Blanks around the input are ignored, but the space inside "Oboe 4" belongs to the password.
    // Each password has small letters, so the version in capitals is a different text and must be
    // refused, and so must an empty input.
    QVERIFY(settings.drillInformationPasswordMatches(QStringLiteral("  ") + password + QStringLiteral(" ")));
    QVERIFY(!settings.drillInformationPasswordMatches(password.toUpper()));
    QVERIFY(!settings.drillInformationPasswordMatches(QString()));
    // Clearing the administration password, as the security form does,
    // leaves it alone.
    QVERIFY(settings.setAdminPassword(QString()));
    QVERIFY(settings.drillInformationPasswordMatches(password));

    settings.programRunOnce = true;
    QVERIFY(settings.writeIni());
    QVERIFY(!rawUserFile()->contains(QStringLiteral("program/drill_information_password")));
}

void TestSettingsFile::sameConnectionSettings_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("same");

    QTest::newRow("nothing") << "" << true;
    // The one change that does not count: a different cloud host still compares as the same
    // connection settings.
    QTest::newRow("cloud host only") << "host" << true;
    QTest::newRow("school") << "school" << false;
    QTest::newRow("proxy password") << "proxy" << false;
    QTest::newRow("network port") << "port" << false;
    QTest::newRow("user may change") << "userCanChange" << false;
}

void TestSettingsFile::sameConnectionSettings()
{
    QFETCH(QString, change);
    QFETCH(bool, same);

    const TProgramSettings settings;
    // A copy with at most one member changed, so the result can be put down to that member. The
    // empty name matches no branch and leaves the two equal.
    TProgramSettings other = settings;
    if (change == QLatin1String("host"))
        other.cloudHostUrl = QStringLiteral("https://elsewhere/httpibase/");
    else if (change == QLatin1String("school"))
        other.cloudSchool = QStringLiteral("OTHER");
    else if (change == QLatin1String("proxy"))
        other.proxy.proxyPassword = QStringLiteral("x");
    else if (change == QLatin1String("port"))
        other.databasePort = 1;
    else if (change == QLatin1String("userCanChange"))
        other.cloudUserCanChangeSettings = false;
    QCOMPARE(settings.sameConnectionSettings(other), same);
}

void TestSettingsFile::unwritableFileReportsFailure()
{
    // A folder where the file should be: it cannot be replaced.
    QVERIFY(QDir().mkpath(userFile()));
    TProgramSettings settings = desktopSettings();
    settings.midi_volume = 42;
    // Both writers must report the failure through their result, and the values in memory must
    // survive it, so that the user's changes are not lost.
    QVERIFY(!settings.writeIni());
    QVERIFY(!settings.writeCloudSettings(true));
    QCOMPARE(settings.midi_volume, 42);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included after it.
KORVEL_TEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
