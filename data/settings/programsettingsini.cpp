// The settings file: the per-user INI file, and its shared copy that is read
// while the user's own file has never been completed.

#include "data/settings/programsettings.h"

#include "core/base/scrambler.h"
#include "data/db/userpassword.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <type_traits>
#include <variant>

namespace {

using Settings = TProgramSettings;

const QString runOnceKey = QStringLiteral("program/programRunOnce");
const QString audioImportKey = QStringLiteral("program/enable_audio_import");
const QString cloudSslKey = QStringLiteral("database/cloudV2UseSSL");
const QString cloudHostKey = QStringLiteral("database/cloudHost");
const QString databaseCloudKey = QStringLiteral("database/databaseCloud");
const QString cloudSchoolKey = QStringLiteral("database/cloudSchool");
const QString microphoneArray = QStringLiteral("microphone");
const QString soundOutputArray = QStringLiteral("soundoutputdevices");
const QString midiMasterArray = QStringLiteral("midimastervolumes");

// How the program treats a value of the settings file.
enum class IniUse {
    ReadWrite,
    // Set by a site: read, never written.
    ReadOnly,
    // A value of the network database: scrambled with the settings key, and
    // written empty while the network database is not used.
    Network
};

using IniMember = std::variant<bool Settings::*, int Settings::*, quint32 Settings::*,
                               float Settings::*, QString Settings::*>;

struct IniValue
{
    QString key;
    IniMember member;
    IniUse use;
};

// Every value of the settings file that a member holds as it is; its
// default is the member's value in the defaults instance.
const IniValue iniValues[] = {
    {runOnceKey, &Settings::programRunOnce, IniUse::ReadWrite},
    {QStringLiteral("program/ini_version"), &Settings::ini_version, IniUse::ReadWrite},
    {QStringLiteral("program/include_cloud_only_languages"),
     &Settings::include_cloud_only_languages, IniUse::ReadOnly},
    {QStringLiteral("program/load_korvel_data_from_cloud"), &Settings::load_korvel_data_from_cloud,
     IniUse::ReadOnly},
    {QStringLiteral("program/media_allow_editing_with_questions"),
     &Settings::media_allow_editing_with_questions, IniUse::ReadOnly},
    {QStringLiteral("program/media_item_size_limit"), &Settings::media_item_size_limit,
     IniUse::ReadOnly},
    {QStringLiteral("program/media_item_size_warning_limit"),
     &Settings::media_item_size_warning_limit, IniUse::ReadOnly},
    {QStringLiteral("program/media_server_locators"), &Settings::media_server_locators,
     IniUse::ReadOnly},
    {QStringLiteral("program/update_server_url"), &Settings::update_server_url, IniUse::ReadOnly},
    {QStringLiteral("program/download_url"), &Settings::download_url, IniUse::ReadOnly},
    {QStringLiteral("program/contact_url"), &Settings::contact_url, IniUse::ReadOnly},
    {QStringLiteral("program/support_url"), &Settings::support_url, IniUse::ReadOnly},
    {QStringLiteral("program/browser_content_url"), &Settings::browser_content_url,
     IniUse::ReadOnly},
    {QStringLiteral("program/cloud_servers"), &Settings::cloud_servers, IniUse::ReadOnly},
    {QStringLiteral("program/delay_before_play_msecs"), &Settings::delay_before_play_msecs,
     IniUse::ReadWrite},
    {QStringLiteral("program/delay_after_stop_msecs"), &Settings::delay_after_stop_msecs,
     IniUse::ReadWrite},
    {QStringLiteral("program/play_progress_update_interval"),
     &Settings::play_progress_update_interval, IniUse::ReadWrite},
    {QStringLiteral("program/play_sliding_scroll"), &Settings::play_sliding_scroll,
     IniUse::ReadWrite},
    {QStringLiteral("program/midi_gm_reset"), &Settings::midi_gm_reset, IniUse::ReadWrite},
    {QStringLiteral("program/midi_output_device"), &Settings::midi_output_device,
     IniUse::ReadWrite},
    {QStringLiteral("program/midi_input_device"), &Settings::midi_input_device,
     IniUse::ReadWrite},
    {QStringLiteral("program/mic_input_device"), &Settings::mic_input_device, IniUse::ReadWrite},
    {QStringLiteral("program/mic_input"), &Settings::mic_input, IniUse::ReadWrite},
    {QStringLiteral("program/midi_output_for_tapping"), &Settings::midi_output_for_tapping,
     IniUse::ReadWrite},
    {QStringLiteral("program/midi_output_latency_adjust"), &Settings::midi_output_latency_adjust,
     IniUse::ReadWrite},
    {QStringLiteral("program/wave_auto_switch"), &Settings::wave_auto_switch, IniUse::ReadWrite},
    {QStringLiteral("program/wave_output_device"), &Settings::wave_output_device,
     IniUse::ReadWrite},
    {QStringLiteral("program/sound_font_filename"), &Settings::sound_font_filename,
     IniUse::ReadOnly},
    {QStringLiteral("program/fluidsynth_gain"), &Settings::fluidsynth_gain, IniUse::ReadOnly},
    {QStringLiteral("program/fluidsynth_reverb"), &Settings::fluidsynth_reverb, IniUse::ReadOnly},
    {QStringLiteral("program/fluidsynth_chorus"), &Settings::fluidsynth_chorus, IniUse::ReadOnly},
    {QStringLiteral("program/fluidsynth_load_fonts"), &Settings::fluidsynth_load_fonts,
     IniUse::ReadOnly},
    {QStringLiteral("program/fluidsynth_period_size"), &Settings::fluidsynth_period_size,
     IniUse::ReadOnly},
    {QStringLiteral("program/fluidsynth_periods"), &Settings::fluidsynth_periods,
     IniUse::ReadOnly},
    {QStringLiteral("program/midi_emph_rhy"), &Settings::midi_emph_rhy, IniUse::ReadWrite},
    {QStringLiteral("program/midi_emph_met"), &Settings::midi_emph_met, IniUse::ReadWrite},
    {QStringLiteral("program/midi_emph_cho"), &Settings::midi_emph_cho, IniUse::ReadWrite},
    {QStringLiteral("program/midi_emph_mel"), &Settings::midi_emph_mel, IniUse::ReadWrite},
    {QStringLiteral("program/midi_volume"), &Settings::midi_volume, IniUse::ReadWrite},
    {QStringLiteral("program/midi_default_volume"), &Settings::midi_default_volume,
     IniUse::ReadWrite},
    {QStringLiteral("program/midi_mac_dls_synth"), &Settings::midi_mac_dls_synth,
     IniUse::ReadOnly},
    {QStringLiteral("program/midi_mac_dls_volume_decibels"),
     &Settings::midi_mac_dls_volume_decibels, IniUse::ReadOnly},
    {QStringLiteral("program/wave_play_fadeup_start"), &Settings::wave_play_fadeup_start,
     IniUse::ReadWrite},
    {QStringLiteral("program/wave_play_fadeup_ms"), &Settings::wave_play_fadeup_ms,
     IniUse::ReadWrite},
    {QStringLiteral("program/wave_extract_adjust_start_zero"),
     &Settings::wave_extract_adjust_start_zero, IniUse::ReadWrite},
    {QStringLiteral("database/databaseRemote"), &Settings::databaseRemote, IniUse::ReadWrite},
    {QStringLiteral("database/databaseName"), &Settings::databaseName, IniUse::Network},
    {QStringLiteral("database/databaseServer"), &Settings::databaseServer, IniUse::Network},
    {QStringLiteral("database/databaseLoginName"), &Settings::databaseLoginName, IniUse::Network},
    {QStringLiteral("database/databasePassword"), &Settings::databasePassword, IniUse::Network},
    {QStringLiteral("database/databasePort"), &Settings::databasePort, IniUse::Network},
    {databaseCloudKey, &Settings::databaseCloud, IniUse::ReadWrite},
    {cloudSchoolKey, &Settings::cloudSchool, IniUse::ReadWrite},
    {cloudSslKey, &Settings::cloudV2UseSSL, IniUse::ReadOnly},
    {QStringLiteral("database/cloudCertificateAuthority"), &Settings::cloudCertificateAuthority,
     IniUse::ReadOnly},
    {QStringLiteral("database/cloudUserCanChangeSettings"), &Settings::cloudUserCanChangeSettings,
     IniUse::ReadWrite},
    {QStringLiteral("database/cloudProxyHideDetails"), &Settings::cloudProxyHideDetails,
     IniUse::ReadOnly},
    {QStringLiteral("database/showPopupIfCloudReconnecting"),
     &Settings::showPopupIfCloudReconnecting, IniUse::ReadOnly},
};

struct UserSoundKey
{
    QString key;
    Settings::SoundFlag flag;
};

// The user's own sound set: the first four sound flags.
const UserSoundKey userSoundKeys[] = {
    {QStringLiteral("program/sound_startup"), Settings::SoundStartup},
    {QStringLiteral("program/sound_closing"), Settings::SoundClosing},
    {QStringLiteral("program/sound_correct"), Settings::SoundCorrect},
    {QStringLiteral("program/sound_incorrect"), Settings::SoundIncorrect},
};

// A network value as the member's type; the port is the only number.
template <class T>
T fromNetworkText(const QString &text)
{
    if constexpr (std::is_same_v<T, int>)
        return text.toInt();
    else
        return QVariant(text).value<T>();
}

// Reads the chosen file, or gives every default when there is none.
class IniReader
{
public:
    explicit IniReader(QSettings *settings) : m_settings(settings) {}

    QSettings *settings() const { return m_settings; }

    QVariant value(const QString &key, const QVariant &defaultValue) const
    {
        return m_settings ? m_settings->value(key, defaultValue) : defaultValue;
    }
    QString unscrambled(const QString &key, const QByteArray &scrambleKey) const
    {
        return unscrambleFromHex(value(key, QString()).toString(), scrambleKey);
    }

private:
    QSettings *m_settings;
};

// A value that a site names and the program never writes: the user's file
// first, then the shared copy; empty when neither names it. The shared
// copy's value must also hold once the user's file is the one read;
// otherwise the values written with a site's scrambler key could no longer
// be read.
QString siteValue(const QSettings *user, const QSettings *shared, const QString &key)
{
    for (const QSettings *file : {user, shared}) {
        if (!file)
            continue;
        // An unquoted value with commas reads as a list (a password hash
        // names its costs so).
        const QVariant raw = file->value(key);
        const QString value = raw.type() == QVariant::StringList
                                  ? raw.toStringList().join(QLatin1Char(','))
                                  : raw.toString();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QByteArray siteScrambleKey(const QSettings *user, const QSettings *shared, const QString &key,
                           const QByteArray &defaultKey)
{
    const QString value = siteValue(user, shared, key);
    return value.isEmpty() ? defaultKey : value.toUtf8();
}

bool finishIniWrite(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

void TProgramSettings::readIni()
{
    const TProgramSettings &d = *defaults();
    std::unique_ptr<QSettings> user = openUserIni();
    std::unique_ptr<QSettings> shared = openSharedIni();
    const bool userFileCompleted = QFile::exists(userIniFilePath()) && user->contains(runOnceKey);
    const IniReader ini(userFileCompleted ? user.get() : shared.get());

    settingsKey = siteScrambleKey(user.get(), shared.get(),
                                  QStringLiteral("program/settings_key"), d.settingsKey);
    proxyKey = siteScrambleKey(user.get(), shared.get(), QStringLiteral("program/proxy_key"),
                               d.proxyKey);
    exchangeKey = siteScrambleKey(user.get(), shared.get(),
                                  QStringLiteral("program/exchange_key"), d.exchangeKey);
    cloudKey = siteScrambleKey(user.get(), shared.get(), QStringLiteral("program/cloud_key"),
                               d.cloudKey);
    // Scrambled with the settings key, like the network database's login.
    const QString adminPassword = siteValue(user.get(), shared.get(),
                                            QStringLiteral("database/firebird_admin_password"));
    firebirdAdminPassword = adminPassword.isEmpty()
            ? d.firebirdAdminPassword
            : unscrambleFromHex(adminPassword, settingsKey);
    const QString drillPassword = siteValue(user.get(), shared.get(),
                                            QStringLiteral("program/drill_information_password"));
    if (drillPassword.isEmpty())
        drillInformationPasswordHash = d.drillInformationPasswordHash;
    else if (TUserPassword::isHash(drillPassword))
        drillInformationPasswordHash = drillPassword;
    else
        drillInformationPasswordHash = TUserPassword::hash(drillPassword);

    for (const IniValue &entry : iniValues) {
        std::visit(
            [&](auto member) {
                using Value = std::decay_t<decltype(this->*member)>;
                if (entry.use == IniUse::Network) {
                    const QString text = ini.unscrambled(entry.key, settingsKey);
                    this->*member = fromNetworkText<Value>(text);
                } else {
                    this->*member = ini.value(entry.key, d.*member).template value<Value>();
                }
            },
            entry.member);
    }
    currentCloudProgram.enable_audio_import = ini.value(audioImportKey, false).toBool();
    waveOutputDeviceInUse = wave_output_device;
    if (midi_volume > 120)
        midi_volume = 120;
    soundFlags.setBit(SoundFadeUpStart, wave_play_fadeup_start);
    soundFlags.setBit(SoundExtractAdjustStartZero, wave_extract_adjust_start_zero);

    if (QSettings *file = ini.settings()) {
        proxy.readIni(*file, proxyKey);
        readDeviceVolumes(*file, microphoneArray, microphoneVolumes);
        readDeviceVolumes(*file, soundOutputArray, soundOutputVolumes);
        readDeviceVolumes(*file, midiMasterArray, midiMasterVolumes);
    } else {
        proxy.clear();
        microphoneVolumes.clear();
        soundOutputVolumes.clear();
        midiMasterVolumes.clear();
    }

    user.reset();
    shared.reset();
    readCloudSettings();
    forceCloudValues();
}

void TProgramSettings::readCloudSettings()
{
    std::unique_ptr<QSettings> user = openUserIni();
    if (QFile::exists(userIniFilePath())) {
        if (user->contains(cloudSslKey))
            cloudV2UseSSL = user->value(cloudSslKey, defaults()->cloudV2UseSSL).toBool();
        cloudHostUrl = cloudHostToUrl(user->value(cloudHostKey).toString());

        if (cloudUserCanChangeSettings) {
            databaseCloud = user->value(databaseCloudKey, false).toBool();
            const QString school = user->value(cloudSchoolKey).toString();
            if (!school.isEmpty())
                cloudSchool = school;
            proxy.readIni(*user, proxyKey);
        }

        userSoundFlagsStored = user->contains(userSoundKeys[0].key);
        if (userSoundFlagsStored) {
            for (const auto &sound : userSoundKeys) {
                userSoundFlags.setBit(sound.flag,
                                      user->value(sound.key, soundFlags.testBit(sound.flag))
                                          .toBool());
            }
        }
    }
    user.reset();
    forceCloudValues();
}

// The user's file holds secrets (scrambled, not encrypted), so it is made
// readable by its owner only before anything is written into it; the
// toolkit's safe writing keeps the permissions of the file it replaces.
std::unique_ptr<QSettings> TProgramSettings::openUserIniForWriting() const
{
    std::unique_ptr<QSettings> settings = openUserIni();
    const QString path = userIniFilePath();
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    if (QFileInfo(path).isFile())
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return settings;
}

bool TProgramSettings::writeIni()
{
    forceCloudValues();
    std::unique_ptr<QSettings> ini = openUserIniForWriting();

    for (const IniValue &entry : iniValues) {
        std::visit(
            [&](auto member) {
                const QVariant value = QVariant::fromValue(this->*member);
                if (entry.use == IniUse::ReadWrite)
                    ini->setValue(entry.key, value);
                else if (entry.use == IniUse::Network)
                    ini->setValue(entry.key, databaseRemote
                                                 ? scrambleToHex(value.toString(), settingsKey)
                                                 : QString());
            },
            entry.member);
    }
    proxy.writeIni(*ini, proxyKey);
    writeDeviceVolumes(*ini, microphoneArray, microphoneVolumes);
    writeDeviceVolumes(*ini, soundOutputArray, soundOutputVolumes);
    writeDeviceVolumes(*ini, midiMasterArray, midiMasterVolumes);

    return finishIniWrite(*ini);
}

bool TProgramSettings::writeCloudSettings(bool withSounds)
{
    forceCloudValues();
    std::unique_ptr<QSettings> ini = openUserIniForWriting();

    ini->setValue(cloudHostKey, cloudUrlToHost(cloudHostUrl));
    if (cloudUserCanChangeSettings) {
        ini->setValue(databaseCloudKey, databaseCloud);
        ini->setValue(cloudSchoolKey, cloudSchool);
        proxy.writeIni(*ini, proxyKey);
    }
    if (CLOUD_CAN_CHANGE_SOUNDS && withSounds) {
        for (const auto &sound : userSoundKeys)
            ini->setValue(sound.key, userSoundFlags.testBit(sound.flag));
        userSoundFlagsStored = true;
    }

    return finishIniWrite(*ini);
}

bool TProgramSettings::sameConnectionSettings(const TProgramSettings &other) const
{
    return databaseRemote == other.databaseRemote && databaseName == other.databaseName
           && databaseServer == other.databaseServer
           && databaseLoginName == other.databaseLoginName
           && databasePassword == other.databasePassword && databasePort == other.databasePort
           && databaseCloud == other.databaseCloud && proxy == other.proxy
           && cloudSchool == other.cloudSchool
           && cloudUserCanChangeSettings == other.cloudUserCanChangeSettings;
}

bool TProgramSettings::hasMicrophoneVolume(const QString &device) const
{
    return microphoneVolumes.contains(device);
}
