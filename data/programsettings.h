#ifndef DATA_PROGRAMSETTINGS_H
#define DATA_PROGRAMSETTINGS_H

#include "cloud/cloudprogramentry.h"

#include <QString>

// The one process-wide settings object: which application the process runs
// as, and every configurable value of the program as plain members. Settings
// pages change the members directly and then ask it to save.
class TProgramSettings
{
public:
    TProgramSettings();
    TProgramSettings(const TProgramSettings &other) = default;
    TProgramSettings &operator=(const TProgramSettings &other) = default;

    static TProgramSettings *instance();
    static TProgramSettings *defaults();
    static void destroyInstances();
    static void setInstance(const TProgramSettings &settings);

    // Identity
    static QString appNameOf(int appNum);
    void setApplication(int appNum);
    int appNum() const { return m_appNum; }
    const QString &appName() const { return m_appName; }
    const QString &appNameLower() const { return m_appNameLower; }
    bool isAdminApp() const { return m_appNum == 0; }

    // Paths. The data folder is the user's writable data folder (the XDG
    // data folder on Linux) followed by the organization name; nothing here
    // creates a folder.
    static QString dataDir();
    // The folder of the local database file; perUser is always false.
    static QString localDatabaseDir(bool &perUser);
    static QString localDatabaseFilePath();

    // Cloud mode on, network database off, login required, no friendly login.
    void forceCloudValues();

    bool isGermanLanguage() const;
    bool isEnglishLanguage() const;
    bool germanNotation() const { return LANG_GERMAN_NOTATION; }

    // Run-time values
    bool settingsModified = false;
    bool serverLogin = false;

    // The embedded database's administrator password; the embedded engine
    // does not check it, a local server does.
    QString firebirdAdminPassword = QStringLiteral("quillbarn");

    // INI values
    bool databaseRemote = false;
    bool databaseCloud = false;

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

    // Cloud login values: this application's entry of the login answer
    TCloudProgramEntry currentCloudProgram;

private:
    int m_appNum = -1;
    QString m_appName;
    QString m_appNameLower;
};

#endif // DATA_PROGRAMSETTINGS_H
