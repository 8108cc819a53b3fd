/*
 * Loads and saves a level's answer controllers and narrows them to the ones usable for a question.
 * The stored value passes through read and write unchanged; resolve then works on a separate copy,
 * switching controllers off by setting and class before it repairs the default. The controller
 * index ties together the flags, the column names and the display names, so their orders must
 * agree.
 */
#include "data/levels/levelcontrollers.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/texthelpers.h"
#include "data/db/sqlquery.h"
#include "data/levels/classcontrollerrule.h"
#include "data/settings/programsettings.h"

#include <QStringList>

namespace {

const QString controllersTableName = QStringLiteral("L_CONTROLLER");
const QString controllersLevelKeyColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString controllersDefaultColumn = QStringLiteral("DEFAULT_CONTROLLER");
const QString controllersDisableColumn = QStringLiteral("DISABLE_OTHER_ENTRY");
// By controller index.
const std::array<QString, TLevelControllers::ControllerCount> controllersEnabledColumns{
    QStringLiteral("PIANO_CONTROLLER"), QStringLiteral("GUITAR_CONTROLLER"),
    QStringLiteral("SOLFEGE_CONTROLLER"), QStringLiteral("MIDI_IN_CONTROLLER")};

bool midiInputSetting()
{
    return TProgramSettings::instance()->MIDI_INPUT;
}

} // namespace

bool TLevelControllers::read(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, controllersTableName))
        return false;
    // A level without a row is not an error: the whole value is reset, including the fields that
    // are not stored.
    if (!query.next()) {
        *this = TLevelControllers();
        return true;
    }
    defaultController = query.valueInt(controllersDefaultColumn);
    disableOtherEntry = query.valueBool(controllersDisableColumn);
    for (int controller = Piano; controller < ControllerCount; ++controller)
        enabled[controller] = query.valueBool(controllersEnabledColumns[controller]);
    return true;
}

bool TLevelControllers::write(TTaskResult &result, const QSqlDatabase &database,
                              int levelDefNum) const
{
    TSqlQuery query(database);
    if (!query.prepareInsert(result, controllersTableName, true))
        return false;
    query.bindInt(controllersLevelKeyColumn, levelDefNum);
    query.bindInt(controllersDefaultColumn, defaultController);
    query.bindBool(controllersDisableColumn, disableOtherEntry);
    for (int controller = Piano; controller < ControllerCount; ++controller)
        query.bindBool(controllersEnabledColumns[controller], enabled[controller]);
    return query.exec(result);
}

QString TLevelControllers::resolve(const TClass *schoolClass, const TLevelControllers &levelValue,
                                   bool fixedLevel)
{
    *this = levelValue;
    // The MIDI setting is applied before the fixedLevel test, so it holds for fixed levels too.
    const bool midiInput = midiInputSetting();
    if (!midiInput)
        enabled[MidiIn] = false;
    // A class can only switch controllers off, never add one that the level leaves out.
    if (!fixedLevel && schoolClass) {
        for (int controller = Piano; controller < ControllerCount; ++controller) {
            if (!classAllowsController(*schoolClass, controller))
                enabled[controller] = false;
        }
    }
    // The range test comes first because noController is -1 and would index outside the array. If
    // the default is Guitar (1) but only Solfege and MidiIn are left, it becomes 2; with nothing
    // left it becomes -1.
    if (defaultController < 0 || defaultController >= ControllerCount
        || !enabled[defaultController])
        defaultController = firstEnabled();
    showControllers = enabledCount() > 0;
    inputEnabled = false;
    sticky = false;

    const std::array<QString, ControllerCount> names{tr("keyboard"), tr("guitar"),
                                                     tr("solfege ladder"), tr("your MIDI device")};
    QStringList left;
    for (int controller = Piano; controller < ControllerCount; ++controller) {
        if (enabled[controller])
            left << names[controller];
    }
    return joinWithOr(left);
}

bool TLevelControllers::otherEntryAllowed() const
{
    // With no controller enabled the other widgets stay usable whatever the flag says, since they
    // are then the remaining way to answer.
    return enabledCount() == 0 || !disableOtherEntry;
}

int TLevelControllers::firstEnabled() const
{
    for (int controller = Piano; controller < ControllerCount; ++controller) {
        if (enabled[controller])
            return controller;
    }
    return noController;
}

int TLevelControllers::enabledCount() const
{
    int count = 0;
    for (const bool on : enabled)
        count += on ? 1 : 0;
    return count;
}

void TLevelControllers::setController(int controller, bool on)
{
    if (controller < Piano || controller >= ControllerCount)
        return;
    enabled[controller] = on;
    // The default moves even when the old one is still enabled: with only Solfege on and default
    // 2, switching Piano on makes the default 0.
    pickDefault();
}

int TLevelControllers::pickDefault()
{
    defaultController = firstEnabled();
    return defaultController;
}
