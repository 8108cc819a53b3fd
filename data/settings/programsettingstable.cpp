// This application's row of the settings table and the values derived from
// it.

#include "data/settings/programsettings.h"

#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"

#include <QLocale>

namespace {

const QString settingsTable = QStringLiteral("G_SETTINGS");
const QChar endlessPageMarker = QLatin1Char('~');

// Letter paper, US note-value names and US cadence names.
bool usesUsConventions()
{
    switch (QLocale::system().country()) {
    case QLocale::Canada:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TProgramSettings::readDatabaseSettings(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("SELECT * FROM G_SETTINGS "
                                              "WHERE G_SETTINGS.APP_NUM = :APP_NUM")))
        return false;
    query.bindInt(QStringLiteral("APP_NUM"), m_appNum);
    if (!query.exec(result))
        return false;
    if (query.next())
        readDatabaseRow(query);
    settingsModified = false;

    // A password scrambled by earlier versions becomes a hash at once.
    if (!ADMIN_PASSWORD_ENC.isEmpty() && !TUserPassword::isHash(ADMIN_PASSWORD_ENC))
        setAdminPassword(unscrambleFromHex(ADMIN_PASSWORD_ENC, settingsKey));

    if (LANG_CURRENT.isEmpty()) {
        LANG_CURRENT = QStringLiteral("en_US");
        settingsModified = true;
    }
    const QStringList &allowed = currentCloudProgram.allowedLanguages;
    if (currentCloudProgram.hasAllowedLanguages()
        && !allowed.contains(LANG_CURRENT, Qt::CaseInsensitive)) {
        LANG_CURRENT = allowed.first();
        settingsModified = true;
    }
    if (REPORT_PAPER.isEmpty()) {
        setReportPaper(usesUsConventions() ? QStringLiteral("Letter") : QStringLiteral("A4"));
        settingsModified = true;
    }
    if (LANG_RHYTHM == -1) {
        const bool us = usesUsConventions();
        LANG_RHYTHM = us ? 1 : 0;
        LANG_CADENCE = us ? 2 : 0;
        settingsModified = true;
    }

    return settingsModified ? writeDatabaseSettings(result, database) : true;
}

void TProgramSettings::readDatabaseRow(const TSqlQuery &query)
{
    SECURITY_LEVEL = query.valueInt(QStringLiteral("SECURITY_LEVEL"));
    ADMIN_PASSWORD_ENC = query.valueString(QStringLiteral("ADMIN_PASSWORD_ENC"));
    FORMS_ONLY_LOGIN_NAME = query.valueBool(QStringLiteral("FORMS_ONLY_LOGIN_NAME"));
    REPORT_PAPER = query.valueString(QStringLiteral("REPORT_PAPER"));
    REPORTS_ONLY_LOGIN_NAME = query.valueBool(QStringLiteral("REPORTS_ONLY_LOGIN_NAME"));
    USER_AUTO_NUM = query.valueInt(QStringLiteral("USER_AUTO_NUM"));
    USER_AUTO_PASSWORD_ENC = query.valueString(QStringLiteral("USER_AUTO_PASSWORD_ENC"));
    USER_AUTO_ENROL = query.valueBool(QStringLiteral("USER_AUTO_ENROL"));
    USER_CHANGE_DETAILS = query.valueBool(QStringLiteral("USER_CHANGE_DETAILS"));
    USER_CHANGE_DETAILS_CLASS = query.valueBool(QStringLiteral("USER_CHANGE_DETAILS_CLASS"));
    USER_SINGLE_VOICE = query.valueInt(QStringLiteral("USER_SINGLE_VOICE"));
    USER_SINGLE_SHOW_CORRECT = query.valueBool(QStringLiteral("USER_SINGLE_SHOW_CORRECT"));
    USER_LOGIN_FRIENDLY = query.valueBool(QStringLiteral("USER_LOGIN_FRIENDLY"));
    USER_CAN_CHANGE_NAME = query.valueBool(QStringLiteral("USER_CAN_CHANGE_NAME"));
    USER_CAN_CHANGE_EMAIL = query.valueBool(QStringLiteral("USER_CAN_CHANGE_EMAIL"));
    USER_CAN_CHANGE_INSTRUMENT = query.valueBool(QStringLiteral("USER_CAN_CHANGE_INSTRUMENT"));
    PWS_LENGTH = query.valueInt(QStringLiteral("PWS_LENGTH"));
    PWS_UPPERLOWER = query.valueBool(QStringLiteral("PWS_UPPERLOWER"));
    PWS_NUMBERS = query.valueBool(QStringLiteral("PWS_NUMBERS"));
    PWS_PUNCTUATION = query.valueBool(QStringLiteral("PWS_PUNCTUATION"));
    LANG_CURRENT = query.valueString(QStringLiteral("LANG_CURRENT"));
    LANG_RHYTHM = query.valueInt(QStringLiteral("LANG_RHYTHM"));
    LANG_CHOPRO = query.valueInt(QStringLiteral("LANG_CHOPRO")) != 0;
    LANG_GERMAN_NOTATION = query.valueBool(QStringLiteral("LANG_GERMAN_NOTATION"));
    LANG_CADENCE = query.valueInt(QStringLiteral("LANG_CADENCE"));
    soundFlags.setBit(0, query.valueBool(QStringLiteral("SOUND_STARTUP")));
    soundFlags.setBit(1, query.valueBool(QStringLiteral("SOUND_CLOSING")));
    soundFlags.setBit(2, query.valueBool(QStringLiteral("SOUND_CORRECT")));
    soundFlags.setBit(3, query.valueBool(QStringLiteral("SOUND_INCORRECT")));
    CLOUD_CAN_CHANGE_SOUNDS = query.valueBool(QStringLiteral("CLOUD_CAN_CHANGE_SOUNDS"));
    MIDI_OUTPUT = query.valueBool(QStringLiteral("MIDI_OUTPUT"));
    MIDI_INPUT = query.valueBool(QStringLiteral("MIDI_INPUT"));
    MIDI_THROUGH = query.valueBool(QStringLiteral("MIDI_THROUGH"));
    MIDI_STOP_UPON_INPUT = query.valueBool(QStringLiteral("MIDI_STOP_UPON_INPUT"));
    RESULTPICTURE = query.valueInt(QStringLiteral("RESULTPICTURE"));
    SCORE_DISPLAY = query.valueInt(QStringLiteral("SCORE_DISPLAY"));
    SCORE_RETRY_WRONG = query.valueBool(QStringLiteral("SCORE_RETRY_WRONG"));
    SCORE_CONTENT_PER_NOTE = query.valueBool(QStringLiteral("SCORE_CONTENT_PER_NOTE"));
}

bool TProgramSettings::writeDatabaseSettings(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepareInsert(result, settingsTable, true))
        return false;
    query.bindInt(QStringLiteral("APP_NUM"), m_appNum);
    query.bindInt(QStringLiteral("SECURITY_LEVEL"), SECURITY_LEVEL);
    query.bindString(QStringLiteral("ADMIN_PASSWORD_ENC"), ADMIN_PASSWORD_ENC);
    query.bindBool(QStringLiteral("FORMS_ONLY_LOGIN_NAME"), FORMS_ONLY_LOGIN_NAME);
    query.bindString(QStringLiteral("REPORT_PAPER"), REPORT_PAPER);
    query.bindBool(QStringLiteral("REPORTS_ONLY_LOGIN_NAME"), REPORTS_ONLY_LOGIN_NAME);
    query.bindInt(QStringLiteral("USER_AUTO_NUM"), USER_AUTO_NUM);
    query.bindString(QStringLiteral("USER_AUTO_PASSWORD_ENC"), USER_AUTO_PASSWORD_ENC);
    query.bindBool(QStringLiteral("USER_AUTO_ENROL"), USER_AUTO_ENROL);
    query.bindBool(QStringLiteral("USER_CHANGE_DETAILS"), USER_CHANGE_DETAILS);
    query.bindBool(QStringLiteral("USER_CHANGE_DETAILS_CLASS"), USER_CHANGE_DETAILS_CLASS);
    query.bindInt(QStringLiteral("USER_SINGLE_VOICE"), USER_SINGLE_VOICE);
    query.bindBool(QStringLiteral("USER_SINGLE_SHOW_CORRECT"), USER_SINGLE_SHOW_CORRECT);
    query.bindBool(QStringLiteral("USER_LOGIN_FRIENDLY"), USER_LOGIN_FRIENDLY);
    query.bindBool(QStringLiteral("USER_CAN_CHANGE_NAME"), USER_CAN_CHANGE_NAME);
    query.bindBool(QStringLiteral("USER_CAN_CHANGE_EMAIL"), USER_CAN_CHANGE_EMAIL);
    query.bindBool(QStringLiteral("USER_CAN_CHANGE_INSTRUMENT"), USER_CAN_CHANGE_INSTRUMENT);
    query.bindInt(QStringLiteral("PWS_LENGTH"), PWS_LENGTH);
    query.bindBool(QStringLiteral("PWS_UPPERLOWER"), PWS_UPPERLOWER);
    query.bindBool(QStringLiteral("PWS_NUMBERS"), PWS_NUMBERS);
    query.bindBool(QStringLiteral("PWS_PUNCTUATION"), PWS_PUNCTUATION);
    query.bindString(QStringLiteral("LANG_CURRENT"), LANG_CURRENT);
    query.bindInt(QStringLiteral("LANG_RHYTHM"), LANG_RHYTHM);
    query.bindInt(QStringLiteral("LANG_SCADEG"), 0);
    query.bindInt(QStringLiteral("LANG_CHOPRO"), LANG_CHOPRO ? 1 : 0);
    query.bindBool(QStringLiteral("LANG_GERMAN_NOTATION"), LANG_GERMAN_NOTATION);
    query.bindInt(QStringLiteral("LANG_CADENCE"), LANG_CADENCE);
    query.bindBool(QStringLiteral("SOUND_STARTUP"), soundFlags.testBit(0));
    query.bindBool(QStringLiteral("SOUND_CLOSING"), soundFlags.testBit(1));
    query.bindBool(QStringLiteral("SOUND_CORRECT"), soundFlags.testBit(2));
    query.bindBool(QStringLiteral("SOUND_INCORRECT"), soundFlags.testBit(3));
    query.bindBool(QStringLiteral("CLOUD_CAN_CHANGE_SOUNDS"), CLOUD_CAN_CHANGE_SOUNDS);
    query.bindBool(QStringLiteral("MIDI_OUTPUT"), MIDI_OUTPUT);
    query.bindBool(QStringLiteral("MIDI_INPUT"), MIDI_INPUT);
    query.bindBool(QStringLiteral("MIDI_THROUGH"), MIDI_THROUGH);
    query.bindBool(QStringLiteral("MIDI_STOP_UPON_INPUT"), MIDI_STOP_UPON_INPUT);
    query.bindInt(QStringLiteral("RESULTPICTURE"), RESULTPICTURE);
    query.bindInt(QStringLiteral("SCORE_DISPLAY"), SCORE_DISPLAY);
    query.bindBool(QStringLiteral("SCORE_RETRY_WRONG"), SCORE_RETRY_WRONG);
    query.bindBool(QStringLiteral("SCORE_CONTENT_PER_NOTE"), SCORE_CONTENT_PER_NOTE);
    if (!query.exec(result))
        return false;
    settingsModified = false;
    return true;
}

bool TProgramSettings::updateLanguageAndSound(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("update G_SETTINGS set LANG_CURRENT = :LANG_CURRENT, "
                                              "SOUND_STARTUP = :SOUND_STARTUP "
                                              "where APP_NUM = :APP_NUM")))
        return false;
    query.bindString(QStringLiteral("LANG_CURRENT"), LANG_CURRENT);
    query.bindBool(QStringLiteral("SOUND_STARTUP"), soundFlags.testBit(0));
    query.bindInt(QStringLiteral("APP_NUM"), m_appNum);
    return query.exec(result);
}

bool TProgramSettings::setAutoLoginPassword(TTaskResult &result, const QSqlDatabase &database,
                                            const QString &password)
{
    if (SECURITY_LEVEL != 3)
        return true;
    const QString scrambled = scrambleToHex(password, settingsKey);
    if (scrambled == USER_AUTO_PASSWORD_ENC)
        return true;
    USER_AUTO_PASSWORD_ENC = scrambled;
    return writeDatabaseSettings(result, database);
}

bool TProgramSettings::setSingleShowCorrect(TTaskResult &result, const QSqlDatabase &database,
                                            bool value)
{
    USER_SINGLE_SHOW_CORRECT = value;
    return writeDatabaseSettings(result, database);
}

bool TProgramSettings::setAdminPassword(const QString &password)
{
    const QString stored = password.isEmpty() ? QString() : TUserPassword::hash(password);
    if (!password.isEmpty() && stored.isEmpty())
        return false;
    ADMIN_PASSWORD_ENC = stored;
    settingsModified = true;
    return true;
}

bool TProgramSettings::adminPasswordMatches(const QString &password) const
{
    return TUserPassword::create()->matches(password, ADMIN_PASSWORD_ENC);
}

void TProgramSettings::setReportPaper(const QString &paper)
{
    if (reportPaperName() == paper)
        return;
    REPORT_PAPER = reportEndlessPage() ? paper + endlessPageMarker : paper;
    settingsModified = true;
}

QString TProgramSettings::reportPaperName() const
{
    return QString(REPORT_PAPER).remove(endlessPageMarker);
}

bool TProgramSettings::reportEndlessPage() const
{
    return REPORT_PAPER.contains(endlessPageMarker);
}

void TProgramSettings::setReportEndlessPage(bool endless)
{
    if (endless == reportEndlessPage())
        return;
    if (endless)
        REPORT_PAPER.append(endlessPageMarker);
    else
        REPORT_PAPER.remove(endlessPageMarker);
    settingsModified = true;
}

int TProgramSettings::reportPageSize() const
{
    return reportPaperName() == QLatin1String("A4") ? 0 : 2;
}

bool TProgramSettings::isGermanLanguageCode(const QString &code)
{
    return code == QLatin1String("de_DE");
}

bool TProgramSettings::isEnglishLanguageCode(const QString &code)
{
    return code.isEmpty() || code == QLatin1String("en_US");
}

TChoProSymbolStyle TProgramSettings::chordProgressionSymbolStyle() const
{
    TChoProSymbolStyle style;
    style.firstSymbolSet = !LANG_CHOPRO;
    return style;
}

bool TProgramSettings::loginWithoutLti() const
{
    return (SECURITY_LEVEL == 2 || SECURITY_LEVEL == 3) && !cloudHasLtiData;
}

void TProgramSettings::adaptEmphasisToMidiOutput(bool builtInSynthesizer)
{
    if (builtInSynthesizer) {
        midi_emph_met = 0;
        midi_emph_cho = -32;
    } else {
        midi_emph_met = defaults()->midi_emph_met;
        midi_emph_cho = defaults()->midi_emph_cho;
    }
}
