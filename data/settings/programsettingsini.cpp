// The settings file: the per-user INI file, and its shared copy that is read
// while the user's own file has never been completed.

#include "data/settings/programsettings.h"

#include "core/base/scrambler.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString runOnceKey = QStringLiteral("program/programRunOnce");
const QString cloudSslKey = QStringLiteral("database/cloudV2UseSSL");
const QString cloudHostKey = QStringLiteral("database/cloudHost");
const QString databaseCloudKey = QStringLiteral("database/databaseCloud");
const QString cloudSchoolKey = QStringLiteral("database/cloudSchool");
const QString microphoneArray = QStringLiteral("microphone");
const QString soundOutputArray = QStringLiteral("soundoutputdevices");
const QString midiMasterArray = QStringLiteral("midimastervolumes");

// Entries 0 to 3 of the user's own sound set.
const QStringList userSoundKeys{QStringLiteral("program/sound_startup"),
                                QStringLiteral("program/sound_closing"),
                                QStringLiteral("program/sound_correct"),
                                QStringLiteral("program/sound_incorrect")};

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
    bool flag(const QString &key, bool defaultValue) const
    {
        return value(key, defaultValue).toBool();
    }
    int number(const QString &key, int defaultValue) const
    {
        return value(key, defaultValue).toInt();
    }
    QString text(const QString &key, const QString &defaultValue) const
    {
        return value(key, defaultValue).toString();
    }
    QString unscrambled(const QString &key, const QByteArray &scrambleKey) const
    {
        return unscrambleFromHex(text(key, QString()), scrambleKey);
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
        const QString value = file->value(key).toString();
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

    programRunOnce = ini.flag(runOnceKey, d.programRunOnce);
    ini_version = ini.text(QStringLiteral("program/ini_version"), d.ini_version);
    include_cloud_only_languages = ini.flag(QStringLiteral("program/include_cloud_only_languages"),
                                            d.include_cloud_only_languages);
    currentCloudProgram.enable_audio_import =
        ini.flag(QStringLiteral("program/enable_audio_import"), false);
    load_korvel_data_from_cloud = ini.flag(QStringLiteral("program/load_korvel_data_from_cloud"),
                                           d.load_korvel_data_from_cloud);
    media_allow_editing_with_questions = ini.flag(
        QStringLiteral("program/media_allow_editing_with_questions"),
        d.media_allow_editing_with_questions);
    media_item_size_limit = ini.value(QStringLiteral("program/media_item_size_limit"),
                                      d.media_item_size_limit)
                                .toUInt();
    media_item_size_warning_limit = ini.value(
                                           QStringLiteral("program/media_item_size_warning_limit"),
                                           d.media_item_size_warning_limit)
                                        .toUInt();
    delay_before_play_msecs = ini.number(QStringLiteral("program/delay_before_play_msecs"),
                                         d.delay_before_play_msecs);
    delay_after_stop_msecs = ini.number(QStringLiteral("program/delay_after_stop_msecs"),
                                        d.delay_after_stop_msecs);
    play_progress_update_interval = ini.number(
        QStringLiteral("program/play_progress_update_interval"), d.play_progress_update_interval);
    play_sliding_scroll = ini.flag(QStringLiteral("program/play_sliding_scroll"),
                                   d.play_sliding_scroll);
    midi_gm_reset = ini.flag(QStringLiteral("program/midi_gm_reset"), d.midi_gm_reset);
    midi_output_device = ini.text(QStringLiteral("program/midi_output_device"),
                                  d.midi_output_device);
    midi_input_device = ini.text(QStringLiteral("program/midi_input_device"),
                                 d.midi_input_device);
    mic_input_device = ini.text(QStringLiteral("program/mic_input_device"), d.mic_input_device);
    mic_input = ini.flag(QStringLiteral("program/mic_input"), d.mic_input);
    midi_output_for_tapping = ini.flag(QStringLiteral("program/midi_output_for_tapping"),
                                       d.midi_output_for_tapping);
    midi_output_latency_adjust = ini.number(QStringLiteral("program/midi_output_latency_adjust"),
                                            d.midi_output_latency_adjust);
    wave_auto_switch = ini.flag(QStringLiteral("program/wave_auto_switch"), d.wave_auto_switch);
    wave_output_device = ini.text(QStringLiteral("program/wave_output_device"),
                                  d.wave_output_device);
    waveOutputDeviceInUse = wave_output_device;
    sound_font_filename = ini.text(QStringLiteral("program/sound_font_filename"),
                                   d.sound_font_filename);
    fluidsynth_gain = ini.value(QStringLiteral("program/fluidsynth_gain"), d.fluidsynth_gain)
                          .toFloat();
    fluidsynth_reverb = ini.flag(QStringLiteral("program/fluidsynth_reverb"),
                                 d.fluidsynth_reverb);
    fluidsynth_chorus = ini.flag(QStringLiteral("program/fluidsynth_chorus"),
                                 d.fluidsynth_chorus);
    fluidsynth_load_fonts = ini.flag(QStringLiteral("program/fluidsynth_load_fonts"),
                                     d.fluidsynth_load_fonts);
    midi_emph_rhy = ini.number(QStringLiteral("program/midi_emph_rhy"), d.midi_emph_rhy);
    midi_emph_met = ini.number(QStringLiteral("program/midi_emph_met"), d.midi_emph_met);
    midi_emph_cho = ini.number(QStringLiteral("program/midi_emph_cho"), d.midi_emph_cho);
    midi_emph_mel = ini.number(QStringLiteral("program/midi_emph_mel"), d.midi_emph_mel);
    midi_volume = ini.number(QStringLiteral("program/midi_volume"), d.midi_volume);
    midi_default_volume = ini.number(QStringLiteral("program/midi_default_volume"),
                                     d.midi_default_volume);
    midi_mac_dls_synth = ini.flag(QStringLiteral("program/midi_mac_dls_synth"),
                                  d.midi_mac_dls_synth);
    midi_mac_dls_volume_decibels = ini.number(
        QStringLiteral("program/midi_mac_dls_volume_decibels"), d.midi_mac_dls_volume_decibels);
    if (midi_volume > 120)
        midi_volume = 120;
    wave_play_fadeup_start = ini.flag(QStringLiteral("program/wave_play_fadeup_start"),
                                      d.wave_play_fadeup_start);
    wave_play_fadeup_ms = ini.number(QStringLiteral("program/wave_play_fadeup_ms"),
                                     d.wave_play_fadeup_ms);
    wave_extract_adjust_start_zero = ini.flag(
        QStringLiteral("program/wave_extract_adjust_start_zero"),
        d.wave_extract_adjust_start_zero);
    soundFlags.setBit(4, wave_play_fadeup_start);
    soundFlags.setBit(5, wave_extract_adjust_start_zero);

    databaseRemote = ini.flag(QStringLiteral("database/databaseRemote"), d.databaseRemote);
    databaseName = ini.unscrambled(QStringLiteral("database/databaseName"), settingsKey);
    databaseServer = ini.unscrambled(QStringLiteral("database/databaseServer"), settingsKey);
    databaseLoginName = ini.unscrambled(QStringLiteral("database/databaseLoginName"),
                                        settingsKey);
    databasePassword = ini.unscrambled(QStringLiteral("database/databasePassword"), settingsKey);
    databasePort = ini.unscrambled(QStringLiteral("database/databasePort"), settingsKey).toInt();
    databaseCloud = ini.flag(databaseCloudKey, d.databaseCloud);
    cloudSchool = ini.text(cloudSchoolKey, d.cloudSchool);
    cloudV2UseSSL = ini.flag(cloudSslKey, d.cloudV2UseSSL);
    cloudUserCanChangeSettings = ini.flag(QStringLiteral("database/cloudUserCanChangeSettings"),
                                          d.cloudUserCanChangeSettings);
    cloudProxyHideDetails = ini.flag(QStringLiteral("database/cloudProxyHideDetails"),
                                     d.cloudProxyHideDetails);
    showPopupIfCloudReconnecting = ini.flag(
        QStringLiteral("database/showPopupIfCloudReconnecting"), d.showPopupIfCloudReconnecting);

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

        userSoundFlagsStored = user->contains(userSoundKeys.first());
        if (userSoundFlagsStored) {
            for (int i = 0; i < userSoundKeys.size(); ++i)
                userSoundFlags.setBit(i, user->value(userSoundKeys.at(i), soundFlags.testBit(i))
                                             .toBool());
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

    ini->setValue(runOnceKey, programRunOnce);
    ini->setValue(QStringLiteral("program/ini_version"), ini_version);
    ini->setValue(QStringLiteral("program/delay_before_play_msecs"), delay_before_play_msecs);
    ini->setValue(QStringLiteral("program/delay_after_stop_msecs"), delay_after_stop_msecs);
    ini->setValue(QStringLiteral("program/play_progress_update_interval"),
                  play_progress_update_interval);
    ini->setValue(QStringLiteral("program/play_sliding_scroll"), play_sliding_scroll);
    ini->setValue(QStringLiteral("program/midi_gm_reset"), midi_gm_reset);
    ini->setValue(QStringLiteral("program/midi_output_device"), midi_output_device);
    ini->setValue(QStringLiteral("program/midi_input_device"), midi_input_device);
    ini->setValue(QStringLiteral("program/mic_input_device"), mic_input_device);
    ini->setValue(QStringLiteral("program/mic_input"), mic_input);
    ini->setValue(QStringLiteral("program/midi_output_for_tapping"), midi_output_for_tapping);
    ini->setValue(QStringLiteral("program/midi_output_latency_adjust"),
                  midi_output_latency_adjust);
    ini->setValue(QStringLiteral("program/wave_auto_switch"), wave_auto_switch);
    ini->setValue(QStringLiteral("program/wave_output_device"), wave_output_device);
    ini->setValue(QStringLiteral("program/midi_emph_rhy"), midi_emph_rhy);
    ini->setValue(QStringLiteral("program/midi_emph_met"), midi_emph_met);
    ini->setValue(QStringLiteral("program/midi_emph_cho"), midi_emph_cho);
    ini->setValue(QStringLiteral("program/midi_emph_mel"), midi_emph_mel);
    ini->setValue(QStringLiteral("program/midi_volume"), midi_volume);
    ini->setValue(QStringLiteral("program/midi_default_volume"), midi_default_volume);
    ini->setValue(QStringLiteral("program/wave_play_fadeup_start"), wave_play_fadeup_start);
    ini->setValue(QStringLiteral("program/wave_play_fadeup_ms"), wave_play_fadeup_ms);
    ini->setValue(QStringLiteral("program/wave_extract_adjust_start_zero"),
                  wave_extract_adjust_start_zero);
    ini->setValue(QStringLiteral("database/databaseRemote"), databaseRemote);

    // The network values are kept only while the network database is used.
    const auto network = [this](const QString &value) {
        return databaseRemote ? scrambleToHex(value, settingsKey) : QString();
    };
    ini->setValue(QStringLiteral("database/databaseName"), network(databaseName));
    ini->setValue(QStringLiteral("database/databaseServer"), network(databaseServer));
    ini->setValue(QStringLiteral("database/databaseLoginName"), network(databaseLoginName));
    ini->setValue(QStringLiteral("database/databasePassword"), network(databasePassword));
    ini->setValue(QStringLiteral("database/databasePort"),
                  network(QString::number(databasePort)));

    ini->setValue(databaseCloudKey, databaseCloud);
    ini->setValue(cloudSchoolKey, cloudSchool);
    ini->setValue(QStringLiteral("database/cloudUserCanChangeSettings"),
                  cloudUserCanChangeSettings);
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
        for (int i = 0; i < userSoundKeys.size(); ++i)
            ini->setValue(userSoundKeys.at(i), userSoundFlags.testBit(i));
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

bool TProgramSettings::hasMicrophoneSettings(const QString &device) const
{
    return microphoneVolumes.contains(device);
}
