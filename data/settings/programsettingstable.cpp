// This application's row of the settings table and the values derived from
// it.

#include "data/settings/programsettings.h"

#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"

#include <QLocale>

#include <type_traits>
#include <variant>

namespace {

using Settings = TProgramSettings;

// Used for the whole-row insert; the other statements here spell the table name out in their SQL
// text.
const QString settingsTable = QStringLiteral("G_SETTINGS");
const QString appNumColumn = QStringLiteral("APP_NUM");
// Kept inside REPORT_PAPER itself: "A4~" is an endless page based on A4 and "A4" an ordinary one.
// paperName() takes the marker off, so compare paper names through it and not with the raw member.
const QChar endlessPageMarker = QLatin1Char('~');

// A column of the settings row and where it lives: a member, or an entry of
// the sound flags. Bools are stored as 0 and 1.
using RowMember = std::variant<bool Settings::*, int Settings::*, QString Settings::*,
                               Settings::SoundFlag>;

// Reading, comparing and inserting all loop over a table of these, so a new setting needs one
// entry there besides its member. The type held in the variant picks the conversion and the bind
// call; a member of a fifth type needs a branch in each visitor.
struct SettingsColumn
{
    QString name;
    RowMember member;
};

// Every column of the row that the program reads and writes.
const SettingsColumn settingsColumns[] = {
    {QStringLiteral("SECURITY_LEVEL"), &Settings::SECURITY_LEVEL},
    {QStringLiteral("ADMIN_PASSWORD_ENC"), &Settings::ADMIN_PASSWORD_ENC},
    {QStringLiteral("FORMS_ONLY_LOGIN_NAME"), &Settings::FORMS_ONLY_LOGIN_NAME},
    {QStringLiteral("REPORT_PAPER"), &Settings::REPORT_PAPER},
    {QStringLiteral("REPORTS_ONLY_LOGIN_NAME"), &Settings::REPORTS_ONLY_LOGIN_NAME},
    {QStringLiteral("USER_AUTO_NUM"), &Settings::USER_AUTO_NUM},
    {QStringLiteral("USER_AUTO_PASSWORD_ENC"), &Settings::USER_AUTO_PASSWORD_ENC},
    {QStringLiteral("USER_AUTO_ENROL"), &Settings::USER_AUTO_ENROL},
    {QStringLiteral("USER_CHANGE_DETAILS"), &Settings::USER_CHANGE_DETAILS},
    {QStringLiteral("USER_CHANGE_DETAILS_CLASS"), &Settings::USER_CHANGE_DETAILS_CLASS},
    {QStringLiteral("USER_SINGLE_VOICE"), &Settings::USER_SINGLE_VOICE},
    {QStringLiteral("USER_SINGLE_SHOW_CORRECT"), &Settings::USER_SINGLE_SHOW_CORRECT},
    {QStringLiteral("USER_LOGIN_FRIENDLY"), &Settings::USER_LOGIN_FRIENDLY},
    {QStringLiteral("USER_CAN_CHANGE_NAME"), &Settings::USER_CAN_CHANGE_NAME},
    {QStringLiteral("USER_CAN_CHANGE_EMAIL"), &Settings::USER_CAN_CHANGE_EMAIL},
    {QStringLiteral("USER_CAN_CHANGE_INSTRUMENT"), &Settings::USER_CAN_CHANGE_INSTRUMENT},
    {QStringLiteral("PWS_LENGTH"), &Settings::PWS_LENGTH},
    {QStringLiteral("PWS_UPPERLOWER"), &Settings::PWS_UPPERLOWER},
    {QStringLiteral("PWS_NUMBERS"), &Settings::PWS_NUMBERS},
    {QStringLiteral("PWS_PUNCTUATION"), &Settings::PWS_PUNCTUATION},
    {QStringLiteral("LANG_CURRENT"), &Settings::LANG_CURRENT},
    {QStringLiteral("LANG_RHYTHM"), &Settings::LANG_RHYTHM},
    {QStringLiteral("LANG_CHOPRO"), &Settings::LANG_CHOPRO},
    {QStringLiteral("LANG_GERMAN_NOTATION"), &Settings::LANG_GERMAN_NOTATION},
    {QStringLiteral("LANG_CADENCE"), &Settings::LANG_CADENCE},
    {QStringLiteral("SOUND_STARTUP"), Settings::SoundStartup},
    {QStringLiteral("SOUND_CLOSING"), Settings::SoundClosing},
    {QStringLiteral("SOUND_CORRECT"), Settings::SoundCorrect},
    {QStringLiteral("SOUND_INCORRECT"), Settings::SoundIncorrect},
    {QStringLiteral("CLOUD_CAN_CHANGE_SOUNDS"), &Settings::CLOUD_CAN_CHANGE_SOUNDS},
    {QStringLiteral("MIDI_OUTPUT"), &Settings::MIDI_OUTPUT},
    {QStringLiteral("MIDI_INPUT"), &Settings::MIDI_INPUT},
    {QStringLiteral("MIDI_THROUGH"), &Settings::MIDI_THROUGH},
    {QStringLiteral("MIDI_STOP_UPON_INPUT"), &Settings::MIDI_STOP_UPON_INPUT},
    {QStringLiteral("RESULTPICTURE"), &Settings::RESULTPICTURE},
    {QStringLiteral("SCORE_DISPLAY"), &Settings::SCORE_DISPLAY},
    {QStringLiteral("SCORE_RETRY_WRONG"), &Settings::SCORE_RETRY_WRONG},
    {QStringLiteral("SCORE_CONTENT_PER_NOTE"), &Settings::SCORE_CONTENT_PER_NOTE},
};

// The scale-degree naming column is always written as 0 and never read
// into the settings.
const QString unusedScaleDegreeColumn = QStringLiteral("LANG_SCADEG");

// Tells which database m_storedRow was read from. The connection name is part of it, so the same
// database reached over a second connection counts as another one, and a save there writes the
// whole row.
QString rowDatabaseName(const QSqlDatabase &database)
{
    return database.connectionName() + QLatin1Char('|') + database.databaseName();
}

// Letter paper, US note-value names and US cadence names.
bool usesUsConventions()
{
    // Goes by the country of the system locale and not by LANG_CURRENT, so the language chosen in
    // the program has no effect on these defaults.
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

// Reads the row, fills in what is blank or unset, and saves at once if anything was filled in.
// With no row for this APP_NUM the members keep the values they had, and the emptied m_storedRow
// makes the save write a whole new row.
bool TProgramSettings::readDatabaseSettings(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("SELECT * FROM G_SETTINGS "
                                              "WHERE G_SETTINGS.APP_NUM = :APP_NUM")))
        return false;
    query.bindInt(appNumColumn, m_appNum);
    if (!query.exec(result))
        return false;
    if (query.next())
        readDatabaseRow(query, database);
    else
        m_storedRow = {};
    // Cleared after the read and before the steps below, each of which sets it again when it
    // changes a value. Clearing it later would leave their defaults unsaved.
    databaseSettingsChanged = false;

    // A password scrambled by earlier versions becomes a hash at once.
    if (!ADMIN_PASSWORD_ENC.isEmpty() && !TUserPassword::isHash(ADMIN_PASSWORD_ENC))
        setAdminPassword(unscrambleFromHex(ADMIN_PASSWORD_ENC, settingsKey));

    // The blank is filled before the allowed languages are checked: a blank becomes en_US, and
    // that in turn gives way to the first allowed language if en_US is not in the list.
    if (LANG_CURRENT.isEmpty()) {
        LANG_CURRENT = QStringLiteral("en_US");
        databaseSettingsChanged = true;
    }
    const QStringList &allowed = currentCloudProgram.allowedLanguages;
    if (currentCloudProgram.hasAllowedLanguages()
        && !allowed.contains(LANG_CURRENT, Qt::CaseInsensitive)) {
        // first() needs a non-empty list, so this relies on hasAllowedLanguages() being false for
        // an empty one. The comparison above ignores case, and a language that passes keeps the
        // spelling it was stored with.
        LANG_CURRENT = allowed.first();
        databaseSettingsChanged = true;
    }
    if (REPORT_PAPER.isEmpty()) {
        setReportPaper(usesUsConventions() ? QStringLiteral("Letter") : QStringLiteral("A4"));
        databaseSettingsChanged = true;
    }
    // -1 stands for a choice not yet made. Note-value and cadence names are then set together, to
    // 1 and 2 for US conventions and to 0 and 0 elsewhere, so a cadence value already in the row
    // is replaced as well.
    if (LANG_RHYTHM == -1) {
        const bool us = usesUsConventions();
        LANG_RHYTHM = us ? 1 : 0;
        LANG_CADENCE = us ? 2 : 0;
        databaseSettingsChanged = true;
    }

    // When nothing was filled in, no write is made, even if the table had no row for this program.
    return databaseSettingsChanged ? writeDatabaseSettings(result, database) : true;
}

// A snapshot of the members by column name. The variants keep the types bool, int and QString, and
// writeChangedDatabaseColumns() goes by these types when it reads and binds, so a value must not
// be turned into another type here.
QVariantMap TProgramSettings::databaseRowValues() const
{
    QVariantMap values;
    for (const SettingsColumn &column : settingsColumns) {
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                // The lambda is compiled once for each type in the variant, and "this->*member" is
                // no valid expression for a sound flag. The choice therefore has to be made at
                // compile time; a plain if would not build.
                if constexpr (std::is_same_v<Member, SoundFlag>)
                    values.insert(column.name, soundFlags.testBit(member));
                else
                    values.insert(column.name, this->*member);
            },
            column.member);
    }
    values.insert(unusedScaleDegreeColumn, 0);
    return values;
}

// The query must stand on a row, that is, next() has returned true. Every member in
// settingsColumns is overwritten, so edits not yet saved are lost.
void TProgramSettings::readDatabaseRow(const TSqlQuery &query, const QSqlDatabase &database)
{
    for (const SettingsColumn &column : settingsColumns) {
        const QString &name = column.name;
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, SoundFlag>)
                    soundFlags.setBit(member, query.valueBool(name));
                else if constexpr (std::is_same_v<Member, bool Settings::*>)
                    this->*member = query.valueBool(name);
                else if constexpr (std::is_same_v<Member, int Settings::*>)
                    this->*member = query.valueInt(name);
                else
                    this->*member = query.valueString(name);
            },
            column.member);
    }
    // The copy is taken from the members just read and not from the raw query values. Both sides
    // of a later comparison have then gone through the same conversions, and a difference means a
    // real edit.
    m_storedRow = {databaseRowValues(), rowDatabaseName(database)};
    // databaseRowValues() reports 0 for this column, so the value the row really holds is put in
    // its place. If the row holds 3, the next save sees 3 against 0 and writes the 0.
    m_storedRow.values.insert(unusedScaleDegreeColumn, query.valueInt(unusedScaleDegreeColumn));
}

// Saves only what differs from m_storedRow, the row as last read or written. Columns left alone
// here are not sent, so another administrator's changes to them survive.
bool TProgramSettings::writeDatabaseSettings(TTaskResult &result, const QSqlDatabase &database)
{
    // Values read from one database say nothing about the contents of another. Comparing with them
    // would skip columns that happen to be equal, so the whole row is written instead.
    if (m_storedRow.values.isEmpty() || m_storedRow.database != rowDatabaseName(database))
        return writeWholeDatabaseRow(result, database);
    const QVariantMap values = databaseRowValues();
    QStringList changed;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (value.value() != m_storedRow.values.value(value.key()))
            changed << value.key();
    }
    // The change flag can be set although nothing differs, for example when a value was changed
    // and then changed back. That counts as saved, with no access to the database.
    if (changed.isEmpty()) {
        databaseSettingsChanged = false;
        return true;
    }
    return writeChangedDatabaseColumns(result, database, changed);
}

// For a caller whose transaction is rolled back after a write here had succeeded. That write had
// already moved m_storedRow on to values the database no longer holds; with the earlier copy back,
// the next save finds the same differences again. One step is kept, the state before the last
// successful write.
void TProgramSettings::databaseWriteRolledBack()
{
    m_storedRow = m_storedRowBeforeWrite;
    databaseSettingsChanged = true;
}

// Compares three values for each changed column: as first read, as stored now, and as set here. If
// SCORE_DISPLAY was read as 0 and set here to 1, a stored 0 lets the update go ahead, while a
// stored 2 means someone else changed it: nothing is written and the settings are read again.
bool TProgramSettings::writeChangedDatabaseColumns(TTaskResult &result,
                                                   const QSqlDatabase &database,
                                                   const QStringList &changed)
{
    // The columns as the database holds them now. The cloud driver sends a
    // transaction's writes at its commit and a select at once, so this
    // reads the row as it is just before the write goes out.
    TSqlQuery current(database);
    // Column names cannot be bound as parameters, so they are joined into the text. They come from
    // the constants above; the values themselves are bound.
    if (!current.prepare(result, QStringLiteral("SELECT %1 FROM G_SETTINGS WHERE APP_NUM = :APP_NUM")
                                     .arg(changed.join(QStringLiteral(", ")))))
        return false;
    current.bindInt(appNumColumn, m_appNum);
    if (!current.exec(result))
        return false;
    if (!current.next()) // deleted meanwhile: the row is made again whole
        return writeWholeDatabaseRow(result, database);
    QStringList changedElsewhere;
    for (const QString &name : changed) {
        const QVariant stored = m_storedRow.values.value(name);
        // Converts the stored value to the type of the copy, whatever type the driver delivers: a
        // 1 in a bool column becomes true before it is compared.
        const QVariant now = stored.type() == QVariant::Bool ? QVariant(current.valueBool(name))
                             : stored.type() == QVariant::Int ? QVariant(current.valueInt(name))
                                                              : QVariant(current.valueString(name));
        // Compared with the value first read, not with the one to be written. If two
        // administrators both change 0 to 1, the second save still counts as a conflict.
        if (now != stored)
            changedElsewhere << name;
    }
    if (!changedElsewhere.isEmpty()) {
        // The settings take the other's values, so that a second save is a
        // choice made knowing of them.
        TTaskResult readResult;
        // This read reports to a result of its own, so its failure cannot take the place of the
        // conflict message. If it works, m_storedRow is renewed too and the next save is compared
        // with the other's values; if not, the old copy stays and the next save meets the same
        // conflict.
        TSqlQuery row(database);
        if (row.prepare(readResult, QStringLiteral("SELECT * FROM G_SETTINGS WHERE APP_NUM = :APP_NUM"))) {
            row.bindInt(appNumColumn, m_appNum);
            if (row.exec(readResult) && row.next())
                readDatabaseRow(row, database);
        }
        return result.setError(
            tr("Another administrator changed some of these settings after you opened them, so "
               "your changes were not saved. Saving again replaces their changes with yours."),
            TTaskResult::SqlTransactionError,
            QStringLiteral("Changed since read: %1").arg(changedElsewhere.join(QStringLiteral(", "))));
    }

    // arg() replaces both places of %1, which gives "SCORE_DISPLAY = :SCORE_DISPLAY", so each
    // parameter carries the name of its column.
    QStringList assignments;
    for (const QString &name : changed)
        assignments << QStringLiteral("%1 = :%1").arg(name);
    TSqlQuery update(database);
    if (!update.prepare(result, QStringLiteral("UPDATE G_SETTINGS SET %1 WHERE APP_NUM = :APP_NUM")
                                    .arg(assignments.join(QStringLiteral(", ")))))
        return false;
    const QVariantMap values = databaseRowValues();
    for (const QString &name : changed) {
        const QVariant value = values.value(name);
        if (value.type() == QVariant::Bool)
            update.bindBool(name, value.toBool());
        else if (value.type() == QVariant::Int)
            update.bindInt(name, value.toInt());
        else
            update.bindString(name, value.toString());
    }
    update.bindInt(appNumColumn, m_appNum);
    if (!update.exec(result))
        return false;
    // Moved on only once the update has succeeded. After a failure the copy still shows the old
    // values, and the next save tries the same columns again.
    m_storedRowBeforeWrite = m_storedRow;
    // Columns that were not written keep the value first read, even if the database has a newer
    // one by now. A later edit of such a column can then still detect the other's change.
    for (const QString &name : changed)
        m_storedRow.values.insert(name, values.value(name));
    databaseSettingsChanged = false;
    return true;
}

// Writes every column without looking at what the database holds, so there is no conflict check
// here. It serves when there is no usable copy to compare with or when the row has been deleted.
bool TProgramSettings::writeWholeDatabaseRow(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepareInsert(result, settingsTable, true))
        return false;
    query.bindInt(appNumColumn, m_appNum);
    query.bindInt(unusedScaleDegreeColumn, 0);
    for (const SettingsColumn &column : settingsColumns) {
        const QString &name = column.name;
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, SoundFlag>)
                    query.bindBool(name, soundFlags.testBit(member));
                else if constexpr (std::is_same_v<Member, bool Settings::*>)
                    query.bindBool(name, this->*member);
                else if constexpr (std::is_same_v<Member, int Settings::*>)
                    query.bindInt(name, this->*member);
                else
                    query.bindString(name, this->*member);
            },
            column.member);
    }
    if (!query.exec(result))
        return false;
    // The earlier copy may be empty. After a rollback it is then empty again, and the next save
    // takes this path once more.
    m_storedRowBeforeWrite = m_storedRow;
    m_storedRow = {databaseRowValues(), rowDatabaseName(database)};
    databaseSettingsChanged = false;
    return true;
}

// Sends two columns and leaves other unsaved settings unsaved. It does not compare with the stored
// row first, and being an UPDATE it creates no row where there is none.
bool TProgramSettings::updateLanguageAndSound(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("update G_SETTINGS set LANG_CURRENT = :LANG_CURRENT, "
                                              "SOUND_STARTUP = :SOUND_STARTUP "
                                              "where APP_NUM = :APP_NUM")))
        return false;
    query.bindString(QStringLiteral("LANG_CURRENT"), LANG_CURRENT);
    query.bindBool(QStringLiteral("SOUND_STARTUP"), soundFlags.testBit(SoundStartup));
    query.bindInt(appNumColumn, m_appNum);
    return query.exec(result);
}

// At any security level but 3 this does nothing and reports success. Otherwise an unchanged
// password is recognised by its scrambled text and costs no write; a changed one is saved together
// with any other setting that differs from the stored row.
bool TProgramSettings::updateAutoLoginPassword(TTaskResult &result, const QSqlDatabase &database,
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

// The save covers all differing settings, not just this one.
bool TProgramSettings::setSingleShowCorrect(TTaskResult &result, const QSqlDatabase &database,
                                            bool value)
{
    USER_SINGLE_SHOW_CORRECT = value;
    return writeDatabaseSettings(result, database);
}

// Changes the member and sets the flag; the caller still has to save. An empty password is stored
// as an empty string and not as a hash.
bool TProgramSettings::setAdminPassword(const QString &password)
{
    const QString stored = password.isEmpty() ? QString() : TUserPassword::hash(password);
    // An empty hash for a password that is not empty means hashing failed. The old password is
    // kept, since storing the empty text would wipe it.
    if (!password.isEmpty() && stored.isEmpty())
        return false;
    ADMIN_PASSWORD_ENC = stored;
    databaseSettingsChanged = true;
    return true;
}

bool TProgramSettings::adminPasswordMatches(const QString &password) const
{
    return TUserPassword::create()->matches(password, ADMIN_PASSWORD_ENC);
}

// Blanks around the entered text are dropped, so " abc " is checked as "abc"; blanks inside it
// count.
bool TProgramSettings::drillInformationPasswordMatches(const QString &entered) const
{
    return TUserPassword::hashMatchesExactly(entered.trimmed(), drillInformationPasswordHash);
}

// Changes the paper and keeps the endless setting: "A4~" with "Letter" becomes "Letter~". The name
// passed in must carry no marker, since one is added here when needed.
void TProgramSettings::setReportPaper(const QString &paper)
{
    if (paperName() == paper)
        return;
    REPORT_PAPER = isEndlessPage() ? paper + endlessPageMarker : paper;
    databaseSettingsChanged = true;
}

QString TProgramSettings::paperName() const
{
    return QString(REPORT_PAPER).remove(endlessPageMarker);
}

bool TProgramSettings::isEndlessPage() const
{
    return REPORT_PAPER.contains(endlessPageMarker);
}

// The early return keeps the marker from being added twice and leaves the change flag alone when
// nothing changes.
void TProgramSettings::setReportEndlessPage(bool endless)
{
    if (endless == isEndlessPage())
        return;
    if (endless)
        REPORT_PAPER.append(endlessPageMarker);
    else
        REPORT_PAPER.remove(endlessPageMarker);
    databaseSettingsChanged = true;
}

// 0 for A4, endless or not, and 2 for any other name, an empty one included.
int TProgramSettings::reportPageSize() const
{
    return paperName() == QLatin1String("A4") ? 0 : 2;
}

bool TProgramSettings::isGermanLanguageCode(const QString &code)
{
    return code == QLatin1String("de_DE");
}

bool TProgramSettings::isFrenchLanguageCode(const QString &code)
{
    return code == QLatin1String("fr_FR");
}

// An empty code counts as English, in line with readDatabaseSettings(), which turns a blank
// language into en_US. Other English variants such as "en_GB" do not match.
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

// Switching away from the built-in synthesizer brings back the values of defaults(), not those in
// force before the switch.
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
