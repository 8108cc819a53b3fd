// The settings object itself: its instances, identity, paths and sounds.

#include "data/settings/programsettings.h"

#include "core/base/applicationidentity.h"
#include "core/base/filehelpers.h"
#include "core/base/programversion.h"
#include "core/base/random.h"
#include "core/base/singleton.h"
#include "data/db/databaseconstants.h"
#include "theory/midifile/smfsettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Holds the object in use. Code here that must not bring it into being asks exists() first.
TSingleton<TProgramSettings> programSettings;
// The never-loaded instance that holds the built-in default of every value.
TSingleton<TProgramSettings> defaultSettings;

// Negative, so that neither can collide with an answer sound, whose numbers start at 1.
const int startSoundIndex = -1;
const int finishSoundIndex = -2;

// The organization's folder inside the given base folder.
QString organizationFolder(const QString &base)
{
    return base + QLatin1Char('/') + QCoreApplication::organizationName();
}

// The scrambler and the theory types read their values from the settings
// object once it exists, and the built-in defaults before.
const TProgramSettings *existingSettings()
{
    // Goes to the singleton directly: TProgramSettings::instance() would create the settings as a
    // side effect of a mere lookup.
    return programSettings.exists() ? programSettings.instance() : nullptr;
}

QByteArray scrambleKeyOfSettings(TScrambleKeyUse use)
{
    // Looked up at each call, so a key that the settings file replaces takes effect from the next
    // call on.
    const TProgramSettings *settings = existingSettings();
    if (!settings)
        return builtInScrambleKey(use);
    switch (use) {
    case TScrambleKeyUse::Settings:
        return settings->settingsKey;
    case TScrambleKeyUse::Proxy:
        return settings->proxyKey;
    case TScrambleKeyUse::Exchange:
        return settings->exchangeKey;
    case TScrambleKeyUse::Cloud:
        return settings->cloudKey;
    }
    // Reached when the value matches none of the cases; the switch has no default label.
    return builtInScrambleKey(use);
}

TNamingPreferences namingPreferencesOfSettings()
{
    const TProgramSettings *settings = existingSettings();
    return settings ? settings->namingPreferences() : TNamingPreferences();
}

TSMFSettings smfSettingsOfSettings()
{
    // Starts from the defaults of TSMFSettings, which stand unchanged while no settings object
    // exists.
    TSMFSettings values;
    if (const TProgramSettings *settings = existingSettings()) {
        values.midiVolume = settings->midi_volume;
        values.metronomeAccent = settings->midi_emph_met;
        values.chordAccent = settings->midi_emph_cho;
    }
    return values;
}

void installSettingsProviders()
{
    // Functions are handed over, not values, so this can run before any settings object has been
    // made.
    installScrambleKeyProvider(scrambleKeyOfSettings);
    TNamingPreferences::install(namingPreferencesOfSettings);
    TSMFSettings::install(smfSettingsOfSettings);
}

} // namespace

// Qt runs this function when the QCoreApplication object is constructed.
Q_COREAPP_STARTUP_FUNCTION(installSettingsProviders)

TProgramSettings::TProgramSettings()
    : soundFlags(SoundFlagCount)
{
    // The bits start out cleared, so the closing sound and the two playback switches are off by
    // default. The user's own set begins as a copy of these flags.
    soundFlags.setBit(SoundStartup);
    soundFlags.setBit(SoundCorrect);
    soundFlags.setBit(SoundIncorrect);
    userSoundFlags = soundFlags;
    // Needs the organization name: an object constructed before it is set keeps an empty shared
    // folder, because the search is made just here.
    initSharedSettingsDir();
    forceCloudValues();
}

TProgramSettings *TProgramSettings::instance()
{
    // The first call also creates the defaults object. Later calls skip this block and return the
    // existing object.
    if (!programSettings.exists()) {
        programSettings.instance();
        defaults();
    }
    return programSettings.instance();
}

TProgramSettings *TProgramSettings::defaults()
{
    return defaultSettings.instance();
}

void TProgramSettings::destroyInstances()
{
    programSettings.destroy();
    defaultSettings.destroy();
}

void TProgramSettings::setInstance(const TProgramSettings &settings)
{
    programSettings.assign(settings);
}

QString TProgramSettings::appNameOf(int appNum)
{
    return TApplicationIdentity::nameOf(appNum);
}

void TProgramSettings::setApplication(int appNum)
{
    // The application identity belongs to the whole process, while the names and counts below
    // belong to this object. iniFileName and the start and finish sounds use the lower-case name,
    // so this call has to come before them.
    TApplicationIdentity::setNumber(appNum);
    m_appNum = appNum;
    currentCloudProgram.programId = appNum;
    m_appName = appNameOf(appNum);
    m_appNameLower = m_appName.toLower();
    // Counted once here, so that picking a random sound needs no search for files. Until then both
    // counts are 0 and no answer sound is returned.
    m_rightSoundCount = countAnswerSounds(true);
    m_wrongSoundCount = countAnswerSounds(false);
}

TNamingPreferences TProgramSettings::namingPreferences() const
{
    TNamingPreferences preferences;
    preferences.englishLanguage = isEnglishLanguage();
    preferences.germanLanguage = isGermanLanguage();
    preferences.frenchLanguage = isFrenchLanguage();
    // The method is used instead of LANG_GERMAN_NOTATION, so German as the language turns the
    // notation on even when that member is false.
    preferences.germanNotation = germanNotation();
    preferences.durationNameStyle = LANG_RHYTHM;
    return preferences;
}

// Paths

void TProgramSettings::initSharedSettingsDir()
{
    // Cleared first, so that each way out without a match leaves the path empty, which iniFilePath
    // and openSharedIni take as "no shared folder".
    m_sharedSettingsDir.clear();
    if (QCoreApplication::organizationName().isEmpty())
        return;
    // The system folders follow the user's own folder in the list; a relative
    // entry would name a folder of the working directory and is skipped.
    const QString userFolder = QStandardPaths::writableLocation(
        QStandardPaths::GenericConfigLocation);
    const QStringList folders = QStandardPaths::standardLocations(
        QStandardPaths::GenericConfigLocation);
    for (const QString &folder : folders) {
        if (folder == userFolder || QDir::isRelativePath(folder))
            continue;
        const QDir shared(organizationFolder(folder));
        if (shared.exists()) {
            // The first folder that has the organization's subfolder wins, and later ones are not
            // looked at. canonicalPath resolves symbolic links.
            m_sharedSettingsDir = shared.canonicalPath();
            return;
        }
    }
}

QString TProgramSettings::dataDir()
{
    // The path holds no application name, so applications of the same organization share this
    // folder.
    return organizationFolder(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString TProgramSettings::iniFileName(bool withExtension) const
{
    // Kept once known, so the file does not move when the application does.
    static QString kept;
    // The static name is shared by all objects of the class, copies and defaults included. With
    // the lower-case name "app" and major version 5 it becomes "app5cloud". A name built before an
    // application is set is returned but not kept, so a later call can still build the full one.
    QString name = kept;
    if (name.isEmpty()) {
        name = m_appNameLower + QString::number(TProgramVersion::instance()->versionNumbers()[0])
               + QStringLiteral("cloud");
        if (!m_appNameLower.isEmpty())
            kept = name;
    }
    return withExtension ? name + QStringLiteral(".ini") : name;
}

QString TProgramSettings::userIniFilePath() const
{
    return organizationFolder(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
           + QLatin1Char('/') + iniFileName(true);
}

QString TProgramSettings::iniFilePath() const
{
    // Without this check the file name would be resolved against an empty folder path, which QDir
    // takes as the working directory.
    if (m_sharedSettingsDir.isEmpty())
        return QString();
    return QDir(m_sharedSettingsDir).absoluteFilePath(iniFileName(true));
}

std::unique_ptr<QSettings> TProgramSettings::openUserIni() const
{
    const QString path = userIniFilePath();
    // The folder has to exist before QSettings can write the file into it.
    ensureDirectoryOfFile(path);
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // With fallbacks off, a key missing from this file yields the caller's default and not a value
    // from another settings location. The caller owns the object, and its destruction writes
    // pending changes.
    settings->setFallbacksEnabled(false);
    return settings;
}

std::unique_ptr<QSettings> TProgramSettings::openSharedIni() const
{
    const QString path = iniFilePath();
    // Callers have to test for null before they read.
    if (path.isEmpty())
        return nullptr;
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->setFallbacksEnabled(false);
    return settings;
}

QString TProgramSettings::localDatabaseDir(bool &perUser)
{
    perUser = false;
    return dataDir() + QLatin1Char('/') + localDataFolderName;
}

QString TProgramSettings::localDatabaseFilePath()
{
    bool perUser = false;
    return localDatabaseDir(perUser) + QLatin1Char('/') + localDatabaseFileName;
}

QString TProgramSettings::cacheDir()
{
    return dataDir() + QStringLiteral("/cache");
}

bool TProgramSettings::useLocalStockData() const
{
    // True for a newly constructed object: the constructor forces databaseCloud on, and
    // load_korvel_data_from_cloud starts as false.
    return databaseCloud && !load_korvel_data_from_cloud;
}

void TProgramSettings::forceCloudValues()
{
    // Overrides the members' initial values: SECURITY_LEVEL goes from 0 to 2 and
    // USER_LOGIN_FRIENDLY from true to false. With databaseCloud off, userMayChangeSounds and
    // useLocalStockData would both return false.
    databaseCloud = true;
    databaseRemote = false;
    SECURITY_LEVEL = 2;
    USER_LOGIN_FRIENDLY = false;
}

// Sounds

QString TProgramSettings::soundFileName(bool isRight, int index) const
{
    // For these two indexes isRight has no effect. The ":/" paths name Qt resources built into the
    // program.
    if (index == startSoundIndex || index == finishSoundIndex) {
        const QString folder = isAdminApp() ? QStringLiteral("velmora") : m_appNameLower;
        return QStringLiteral(":/wave/") + folder
               + (index == startSoundIndex ? QStringLiteral("/program_start.ogg")
                                           : QStringLiteral("/program_finish.ogg"));
    }
    // The brackets make arg apply to whichever name was chosen: isRight with index 3 gives
    // ":/wave/rightwrong/right3.ogg".
    return QStringLiteral(":/wave/rightwrong")
           + (isRight ? QStringLiteral("/right%1.ogg") : QStringLiteral("/wrong%1.ogg"))
                 .arg(index);
}

// The answer sounds are numbered from 1; the first gap ends them.
int TProgramSettings::countAnswerSounds(bool isRight) const
{
    int count = 0;
    // With right1, right2 and right4 present the result is 2. Numbers 1 to count therefore all
    // have a file, which randomSoundOf relies on.
    while (QFile::exists(soundFileName(isRight, count + 1)))
        ++count;
    return count;
}

bool TProgramSettings::userMayChangeSounds() const
{
    // Three consents are needed: cloud mode, the permission set through setUserSoundsAllowed, and
    // the settings-table column.
    return databaseCloud && userSoundsAllowed && CLOUD_CAN_CHANGE_SOUNDS;
}

bool TProgramSettings::usesUserSoundFlags() const
{
    return userMayChangeSounds() && userSoundFlagsStored;
}

bool TProgramSettings::soundFlag(int index) const
{
    // The two playback switches are answered from their own members, so a value assigned directly
    // to a member counts even if its bit differs.
    if (index == SoundExtractAdjustStartZero)
        return wave_extract_adjust_start_zero;
    if (index == SoundFadeUpStart)
        return wave_play_fadeup_start;
    const QBitArray &flags = usesUserSoundFlags() ? userSoundFlags : soundFlags;
    // An index outside the array reads as off; the range is tested first because testBit requires
    // a valid index.
    return index >= 0 && index < flags.size() && flags.testBit(index);
}

void TProgramSettings::setSoundFlag(int index, bool value)
{
    QBitArray &flags = userMayChangeSounds() ? userSoundFlags : soundFlags;
    if (index < 0 || index >= flags.size())
        return;
    // Setting a flag to the value it already has does not mark the database settings as changed.
    if (flags.testBit(index) != value) {
        flags.setBit(index, value);
        databaseSettingsChanged = true;
    }
    // Done even when the bit did not change, so that the member soundFlag reads agrees with the
    // value just set.
    if (index == SoundExtractAdjustStartZero)
        wave_extract_adjust_start_zero = value;
    else if (index == SoundFadeUpStart)
        wave_play_fadeup_start = value;
}

QByteArray TProgramSettings::soundBytes(bool isRight, int index) const
{
    return readFileBytes(soundFileName(isRight, index));
}

QByteArray TProgramSettings::startupSound() const
{
    // The false is a filler, since the start sound's file name does not depend on isRight.
    return soundFlag(SoundStartup) ? soundBytes(false, startSoundIndex) : QByteArray();
}

QByteArray TProgramSettings::closingSound() const
{
    return soundFlag(SoundClosing) ? soundBytes(false, finishSoundIndex) : QByteArray();
}

QByteArray TProgramSettings::randomSoundOf(bool isRight) const
{
    const int count = isRight ? m_rightSoundCount : m_wrongSoundCount;
    // With no sounds counted, the range from 1 to count would be empty, so no number is drawn.
    if (count == 0)
        return QByteArray();
    return soundBytes(isRight, randomBetween(1, count));
}

QByteArray TProgramSettings::randomAnswerSound(bool correct) const
{
    return soundFlag(correct ? SoundCorrect : SoundIncorrect) ? randomSoundOf(correct)
                                                              : QByteArray();
}

QByteArray TProgramSettings::randomRightSoundForTest() const
{
    // Skips the SoundCorrect check that randomAnswerSound makes, so a sound is returned even while
    // that flag is off.
    return randomSoundOf(true);
}
