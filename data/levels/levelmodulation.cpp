/*
 * Stores the modulation topic's level as eleven flags and two accidental limits, and checks that
 * it offers a real choice. One array holds the question types followed by the modulations, so the
 * enum order ties together the column names, the reading and binding loops, and the count used by
 * the check.
 */
#include "data/levels/levelmodulation.h"

#include "data/db/sqlquery.h"

#include <algorithm>

namespace {

// By TLevelModulation::Flag.
constexpr std::array<const char *, TLevelModulation::FlagCount> modulationFlagColumns = {
    "ASK_MODTYPE",       "ASK_FINALKEY",        "MOD_MAJTON_MAJSUB", "MOD_MAJTON_MAJDOM",
    "MOD_MAJTON_RELMIN", "MOD_MAJTON_MINSUPER", "MOD_MINTON_MINDOM", "MOD_MINTON_MINSUB",
    "MOD_MINTON_MAJTON", "MOD_MINOR_RELMAJ",    "MOD_MINTON_MAJNAT7"};

const QString modulationSharpsColumn = QStringLiteral("SHARPS");
const QString modulationFlatsColumn = QStringLiteral("FLATS");

// A level must allow a choice between modulations.
constexpr int leastModulations = 2;

} // namespace

QString TLevelModulation::check()
{
    // One of the two question types is enough, and both may be on.
    if (!flags[AskModulationType] && !flags[AskFinalKey])
        return tr("You must select at least one question type!");
    if (modulationCount() < leastModulations)
        return tr("You must select at least two modulation types!");
    return QString();
}

void TLevelModulation::bindColumns(TSqlQuery &query)
{
    // The flag serves as index into both arrays, so a new enum value needs its column name at the
    // same position.
    for (int flag = 0; flag < FlagCount; ++flag)
        query.bindBool(QLatin1String(modulationFlagColumns[flag]), flags[flag]);
    query.bindInt(modulationSharpsColumn, sharps);
    query.bindInt(modulationFlatsColumn, flats);
}

void TLevelModulation::readColumns(TSqlQuery &query)
{
    for (int flag = 0; flag < FlagCount; ++flag)
        flags[flag] = query.valueBool(QLatin1String(modulationFlagColumns[flag]));
    sharps = query.valueInt(modulationSharpsColumn);
    flats = query.valueInt(modulationFlatsColumn);
}

// Counting starts behind the two question types: with all eleven flags set the result is 9, and
// with just AskFinalKey set it is 0.
int TLevelModulation::modulationCount() const
{
    return int(std::count(flags.begin() + firstModulation, flags.end(), true));
}
