#include "theory/tonalitydata.h"

#include <QCoreApplication>

QString TTonalityItem::displayName() const
{
    if (number == TTonalityClass::tonHarmonicMinor || number == TTonalityClass::tonMelodicMinor)
        return QCoreApplication::translate("TTonalityItem", "Minor");
    return name;
}

const TTonalityItem &TTonalityData::tonalityItem(int number)
{
    Q_UNUSED(number)
    return defaultItem();
}

int TTonalityData::numSteps(int number)
{
    return tonalityItem(number).numSteps;
}

const TTonalityItem &TTonalityData::defaultItem()
{
    static const TTonalityItem item = [] {
        TTonalityItem result;
        result.number = TTonalityClass::tonMajor;
        result.untranslatedName = QStringLiteral("Major");
        result.name = QCoreApplication::translate("TTonalityItem", "Major");
        result.numSteps = 7;
        result.validDegrees = {1, 2, 3, 4, 5, 6, 7};
        return result;
    }();
    return item;
}
