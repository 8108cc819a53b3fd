#ifndef DATA_SETTINGS_PROGRAMSETTINGS_H
#define DATA_SETTINGS_PROGRAMSETTINGS_H

#include "cloud/cloudprogramentry.h"
#include "cloud/ltilaunchinfo.h"
#include "core/base/applicationidentity.h"
#include "core/base/scrambler.h"
#include "data/settings/inivalues.h"
#include "data/settings/proxysettings.h"
#include "theory/choprosymbolstyle.h"
#include "theory/namingpreferences.h"

#include <QBitArray>
#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QSettings;
class TCloudLoginInfo;
class TSqlQuery;
class TTaskResult;

// The one process-wide settings object: which application the process runs
// as, where its files are, and every configurable value of the program as
// plain members: the values of the settings file, of this application's
// settings-table row, of the last cloud login, and a few that the session
// and the start-up store while running. Settings pages change the members
// directly and then ask it to save. It is a plain value: copies hold every
// value.
//
// Members are named by their key in the settings file or their column in
// the settings table.
class TProgramSettings
{
    Q_DECLARE_TR_FUNCTIONS(TProgramSettings)

public:
    TProgramSettings();
    TProgramSettings(const TProgramSettings &other) = default;
    TProgramSettings &operator=(const TProgramSettings &other) = default;

    static TProgramSettings *instance();
    static TProgramSettings *defaults();
    static void destroyInstances();
    static void setInstance(const TProgramSettings &settings);

    // Identity

    // The application table is TApplicationIdentity's.
    static QString appNameOf(int appNum);
    // Also makes appNum the process's application identity and counts the
    // numbered answer sounds.
    void setApplication(int appNum);
    int appNum() const { return m_appNum; }
    const QString &appName() const { return m_appName; }
    const QString &appNameLower() const { return m_appNameLower; }
    bool isAdminApp() const { return m_appNum == TApplicationIdentity::adminApplication; }

    // Paths. Nothing here creates a folder, except openUserIni the folder of
    // the per-user settings file.

    // The user's writable data folder (the XDG data folder) followed by the
    // organization name.
    static QString dataDir();
    // The organization's folder in the first XDG system configuration folder
    // that has one; empty when none has.
    const QString &sharedSettingsDir() const { return m_sharedSettingsDir; }
    // Lower-case application name, major version and "cloud"; fixed for the
    // process once an application has been set.
    QString iniFileName(bool withExtension) const;
    // The settings file that is read and written, in the user's XDG
    // configuration folder.
    QString userIniFilePath() const;
    // The shared copy, read while the user's file was never completed;
    // empty when there is no shared settings folder.
    QString iniFilePath() const;
    std::unique_ptr<QSettings> openUserIni() const;
    // Null when there is no shared settings folder.
    std::unique_ptr<QSettings> openSharedIni() const;
    // The folder of the local database file; perUser is always false.
    static QString localDatabaseDir(bool &perUser);
    static QString localDatabaseFilePath();
    static QString cacheDir();

    // Built-in rows come from the local database while the rest comes from
    // the cloud.
    bool useLocalStockData() const;

    // Cloud mode on, network database off, login required, no friendly login.
    void forceCloudValues();

    // Sounds

    // The entries of the sound flags: the start, finish, right and wrong
    // sounds, then two playback switches of the settings file.
    enum SoundFlag : int {
        SoundStartup = 0,
        SoundClosing = 1,
        SoundCorrect = 2,
        SoundIncorrect = 3,
        SoundFadeUpStart = 4,
        SoundExtractAdjustStartZero = 5,
        SoundFlagCount = 6
    };

    // Index -1 the start sound, -2 the finish sound, else answer sound index.
    QString soundFileName(bool isRight, int index) const;
    int rightSoundCount() const { return m_rightSoundCount; }
    int wrongSoundCount() const { return m_wrongSoundCount; }
    bool soundFlag(int index) const;
    void setSoundFlag(int index, bool value);
    bool userMayChangeSounds() const;
    bool usesUserSoundFlags() const;
    void setUserSoundsAllowed(bool allowed) { userSoundsAllowed = allowed; }
    QByteArray startupSound() const;
    QByteArray closingSound() const;
    // One of the sounds for a right (correct) or wrong answer, chosen at
    // random; empty while that kind's flag is off or none is configured.
    QByteArray randomAnswerSound(bool correct) const;
    QByteArray randomRightSoundForTest() const;

    // The settings file

    void readIni();
    void readCloudSettings();
    bool writeIni();
    bool writeCloudSettings(bool withSounds);
    bool sameConnectionSettings(const TProgramSettings &other) const;
    // The microphone array holds an input volume for the device, named
    // exactly (letter case counts).
    bool hasMicrophoneVolume(const QString &device) const;

    // The settings table

    bool readDatabaseSettings(TTaskResult &result, const QSqlDatabase &database);
    // Writes the columns changed since the row was last read or written
    // (the whole row where none was read), so that two administrators who
    // change different settings keep both. A column another session changed
    // since then is not written over: the write is refused, nothing written,
    // and the result names the settings.
    bool writeDatabaseSettings(TTaskResult &result, const QSqlDatabase &database);
    // The transaction of the last write was rolled back: the row is again as
    // it was read, and the next write writes the changes once more.
    void databaseWriteRolledBack();
    bool updateLanguageAndSound(TTaskResult &result, const QSqlDatabase &database);
    bool updateAutoLoginPassword(TTaskResult &result, const QSqlDatabase &database,
                              const QString &password);
    bool setSingleShowCorrect(TTaskResult &result, const QSqlDatabase &database, bool value);
    // The administration password is kept as a salted hash; an empty one
    // means none. False, with the old value kept, when hashing failed.
    bool setAdminPassword(const QString &password);
    bool adminPasswordMatches(const QString &password) const;
    // The password that shows a drill's correct answer: the entry, trimmed,
    // against the stored hash, in its letter case.
    bool drillInformationPasswordMatches(const QString &entered) const;

    void setReportPaper(const QString &paper);
    QString paperName() const;
    bool isEndlessPage() const;
    void setReportEndlessPage(bool endless);
    // The toolkit's page size number: 0 for A4, 2 for Letter.
    int reportPageSize() const;

    bool isGermanLanguage() const { return isGermanLanguageCode(LANG_CURRENT); }
    static bool isGermanLanguageCode(const QString &code);
    bool isEnglishLanguage() const { return isEnglishLanguageCode(LANG_CURRENT); }
    static bool isEnglishLanguageCode(const QString &code);
    bool isFrenchLanguage() const { return isFrenchLanguageCode(LANG_CURRENT); }
    static bool isFrenchLanguageCode(const QString &code);
    // German names B natural H whatever the box says: a German reader takes
    // "B" for B flat. Elsewhere the school's choice holds.
    bool germanNotation() const { return LANG_GERMAN_NOTATION || isGermanLanguage(); }
    // The values the theory types name notes and durations by.
    TNamingPreferences namingPreferences() const;
    TChoProSymbolStyle chordProgressionSymbolStyle() const;
    bool loginWithoutLti() const;
    // Whether the program was started from a learning-platform launch, and
    // that launch's parameters.
    bool ltiLaunched() const { return cloudHasLtiData; }
    const TLtiLaunchInfo &ltiLaunchInfo() const { return cloudLtiLaunch; }
    // Whether the program offers help pages at all: not in Chinese, and not
    // when a cloud login's program entry withholds them.
    bool helpAllowed() const;
    // Whether forms and pages show their help button (btnHelp): help is
    // allowed and the help collection is installed.
    bool showHelp() const { return helpCollectionInstalled && helpAllowed(); }
    void adaptEmphasisToMidiOutput(bool builtInSynthesizer);

    // Cloud login values

    void setCloudLoginInfo(const TCloudLoginInfo &info);
    bool findCloudProgramEntry(int programId, TCloudProgramEntry &entry) const;
    bool loadBrowserContent(TTaskResult &result, const QByteArray &json);
    bool cloudMode() const { return databaseCloud; }
    bool notCloudMode() const { return !databaseCloud; }
    quint32 mediaItemSizeLimit() const;
    quint32 mediaItemSizeWarningLimit() const;
    bool browserModeActive() const;
    bool browserContentEmpty() const;
    // Whether the cloud start-up fetches the browser content: the cloud
    // offers it and none is held yet.
    bool wantsBrowserContent() const { return browserContentEmpty(); }
    // The browser content file in the content folder.
    QString browserContentFileUrl() const;
    bool browserLtiData() const;
    bool browserShowsLaunchChooser() const;
    bool libraryAvailable() const;
    // Whether tests may be marked for the browser version: the cloud login
    // offers it and, under a learning-platform launch, lets the platform
    // choose between the two versions.
    bool browserPlatformAvailable() const;
    // TARGET_PLATFORM of a new course or test: the browser (1) when the
    // cloud login offers it and the program was started from a
    // learning-platform launch, else the desktop (0).
    int defaultTargetPlatform() const;
    QSet<int> browserTopics() const;
    void applyProxy() const;

    // Run-time values
    bool databaseSettingsChanged = false;
    bool serverLogin = false;
    int localDatabaseVersion = 0;
    int localContentVersion = 0;
    QString defaultMicInputDevice;
    QString waveOutputDeviceInUse;
    bool userSoundsAllowed = false;
    bool userSoundFlagsStored = false;
    // Set by the help system when it chooses its collection file.
    bool helpCollectionInstalled = false;

    // The embedded database's administrator password; the embedded engine
    // does not check it, a local server does. A site sets its own, scrambled
    // with the settings key, as database/firebird_admin_password in the
    // settings file or its shared copy; the program never writes it.
    QString firebirdAdminPassword = QStringLiteral("quillbarn");

    // The Argon2i hash of the password that shows a drill's correct answer
    // (the built-in one unless a site names its own as
    // "program/drill_information_password" in the settings file or its
    // shared copy, as a hash or as a password that is hashed when read; the
    // program never writes it). Kept apart from ADMIN_PASSWORD_ENC, which
    // the security form clears.
    QString drillInformationPasswordHash = QStringLiteral(
        "$argon2i$v=19$m=16384,t=3,p=4$cEdLM3NybjY3dFByVTVRQg$"
        "xHBuQH/aTwMHt/pxV4LLUd8RUknqHEpazXHTPlceKeM");

    // Keys of the value scrambler, which reads them from the settings object
    // once it exists (core/base/scrambler.h). The user's settings file or
    // its shared copy may name others ("program/settings_key" and so on);
    // they are never written.
    QByteArray settingsKey = builtInScrambleKey(TScrambleKeyUse::Settings);
    QByteArray proxyKey = builtInScrambleKey(TScrambleKeyUse::Proxy);
    QByteArray exchangeKey = builtInScrambleKey(TScrambleKeyUse::Exchange);
    QByteArray cloudKey = builtInScrambleKey(TScrambleKeyUse::Cloud);

    // Values of the settings file: "program/..."
    bool programRunOnce = false;
    QString ini_version;
    bool include_cloud_only_languages = false;
    bool load_korvel_data_from_cloud = false;
    bool media_allow_editing_with_questions = false;
    quint32 media_item_size_limit = 10240;
    quint32 media_item_size_warning_limit = 2048;
    int delay_before_play_msecs = 1000;
    int delay_after_stop_msecs = 200;
    int play_progress_update_interval = 30;
    bool play_sliding_scroll = false;
    bool midi_gm_reset = true;
    QString midi_output_device;
    QString midi_input_device;
    QString mic_input_device;
    bool mic_input = true;
    bool midi_output_for_tapping = false;
    int midi_output_latency_adjust = 0;
    bool wave_auto_switch = true;
    QString wave_output_device;
    QString sound_font_filename;
    float fluidsynth_gain = 1.0f;
    bool fluidsynth_reverb = false;
    bool fluidsynth_chorus = false;
    bool fluidsynth_load_fonts = true;
    // The built-in synthesizer's device buffer: periods of that many frames.
    int fluidsynth_period_size = 256;
    int fluidsynth_periods = 2;
    int midi_emph_rhy = 40;
    int midi_emph_met = 32;
    int midi_emph_cho = 0;
    int midi_emph_mel = 30;
    int midi_volume = 100;
    int midi_default_volume = 100;
    bool midi_mac_dls_synth = false;
    int midi_mac_dls_volume_decibels = 10;
    bool wave_play_fadeup_start = false;
    int wave_play_fadeup_ms = 100;
    bool wave_extract_adjust_start_zero = false;
    // The media-server locators' addresses, one a line; none by default.
    QString media_server_locators;
    // The maker's addresses, a site may point them elsewhere: the update
    // server's support folder (with the version catalogue), the download
    // page, the contact page, the support pages and the folder of the
    // browser content. Folder addresses end in "/".
    QString update_server_url = QStringLiteral("https://www.korvel-software.com/support/");
    QString download_url = QStringLiteral("https://www.korvel-software.com/download/");
    QString contact_url = QStringLiteral("https://www.korvel-software.com/contact/");
    QString support_url = QStringLiteral("https://www.korvel-software.com/support/");
    QString browser_content_url = QStringLiteral("https://content.korvel-software.com/");
    // The cloud servers a login walks in order when none is stored, one
    // address a line; by default the local cloud service.
    QString cloud_servers = QStringLiteral("//127.0.0.1:8437/httpibase/");

    // Values of the settings file: "database/..."
    bool databaseRemote = false;
    QString databaseName;
    QString databaseServer;
    QString databaseLoginName;
    QString databasePassword;
    int databasePort = 3050;
    bool databaseCloud = false;
    // "database/cloudHost" in its URL form.
    QString cloudHostUrl;
    QString cloudSchool;
    bool cloudV2UseSSL = true;
    // A PEM file of the certificate authorities, beside the system's, that
    // the cloud server's certificate may be signed by: a school's own.
    QString cloudCertificateAuthority;
    bool cloudUserCanChangeSettings = true;
    bool cloudProxyHideDetails = false;
    bool showPopupIfCloudReconnecting = false;
    TProxySettings proxy;

    // Device arrays of the settings file
    TDeviceVolumes microphoneVolumes;
    TDeviceVolumes soundOutputVolumes;
    TDeviceVolumes midiMasterVolumes;

    // Sound flags, indexed by SoundFlag: the last two mirror
    // wave_play_fadeup_start and wave_extract_adjust_start_zero.
    // soundFlags is the settings table's set, userSoundFlags the user's own.
    QBitArray soundFlags;
    QBitArray userSoundFlags;

    // Values of this application's settings-table row
    int SECURITY_LEVEL = 0;
    QString ADMIN_PASSWORD_ENC;
    bool FORMS_ONLY_LOGIN_NAME = false;
    QString REPORT_PAPER;
    bool REPORTS_ONLY_LOGIN_NAME = false;
    int USER_AUTO_NUM = 0;
    QString USER_AUTO_PASSWORD_ENC;
    bool USER_AUTO_ENROL = true;
    bool USER_CHANGE_DETAILS = true;
    bool USER_CHANGE_DETAILS_CLASS = true;
    int USER_SINGLE_VOICE = 3;
    bool USER_SINGLE_SHOW_CORRECT = true;
    bool USER_LOGIN_FRIENDLY = true;
    bool USER_CAN_CHANGE_NAME = true;
    bool USER_CAN_CHANGE_EMAIL = true;
    bool USER_CAN_CHANGE_INSTRUMENT = true;
    int PWS_LENGTH = 8;
    bool PWS_UPPERLOWER = false;
    bool PWS_NUMBERS = false;
    bool PWS_PUNCTUATION = false;
    QString LANG_CURRENT = QStringLiteral("en_US");
    int LANG_RHYTHM = -1;
    bool LANG_CHOPRO = false;
    bool LANG_GERMAN_NOTATION = false;
    int LANG_CADENCE = 0;
    bool CLOUD_CAN_CHANGE_SOUNDS = true;
    bool MIDI_OUTPUT = true;
    bool MIDI_INPUT = true;
    bool MIDI_THROUGH = true;
    bool MIDI_STOP_UPON_INPUT = false;
    int RESULTPICTURE = 1;
    int SCORE_DISPLAY = 2;
    bool SCORE_RETRY_WRONG = false;
    bool SCORE_CONTENT_PER_NOTE = true;

    // Cloud login values
    int cloudUserNum = -2;
    QString cloudLoginName;
    QString cloudPassword;
    QString cloudSessionId;
    // The content version of the cloud database at login.
    int cloudContentVersion = 0;
    // The media servers' download address templates, "%1" standing for an
    // item's braced UUID: from the cloud login, else from the locators.
    QStringList mediaServerUrls;
    int cloudMediaSizeLimit = 0;
    int cloudMediaSizeWarningLimit = 0;
    bool cloudBrowserEnabled = false;
    bool cloudLaunchChooser = false;
    bool cloudHasLtiData = false;
    TLtiLaunchInfo cloudLtiLaunch;
    QVector<TCloudProgramEntry> cloudPrograms;
    // This application's entry of the login answer; program -1 when the
    // answer had none.
    TCloudProgramEntry currentCloudProgram;
    bool browserLibrary = false;
    QSet<int> browserTopicSet;

private:
    // The cloud login offers the browser version of tests.
    bool browserPlatformOffered() const;
    void initSharedSettingsDir();
    int countAnswerSounds(bool isRight) const;
    QByteArray soundBytes(bool isRight, int index) const;
    QByteArray randomSoundOf(bool isRight) const;
    std::unique_ptr<QSettings> openUserIniForWriting() const;
    void readDatabaseRow(const TSqlQuery &query, const QSqlDatabase &database);
    // The value of each column of the row, as written.
    QVariantMap databaseRowValues() const;
    bool writeWholeDatabaseRow(TTaskResult &result, const QSqlDatabase &database);
    bool writeChangedDatabaseColumns(TTaskResult &result, const QSqlDatabase &database,
                                     const QStringList &changed);

    int m_appNum = TApplicationIdentity::noApplication;
    QString m_appName;
    QString m_appNameLower;
    int m_rightSoundCount = 0;
    int m_wrongSoundCount = 0;
    QString m_sharedSettingsDir;
    // The row's columns as a database held them when this object last read
    // or wrote them; no values while no row is known. A row written to
    // another database than this one's (by connection and database name) is
    // written whole.
    struct StoredRow
    {
        QVariantMap values;
        QString database;
    };
    StoredRow m_storedRow;
    // The snapshot before the last write, back if its transaction is rolled
    // back.
    StoredRow m_storedRowBeforeWrite;
};

#endif // DATA_SETTINGS_PROGRAMSETTINGS_H
