#include "theory/tonalitydata.h"

#include "core/base/contenttranslation.h"
#include "core/base/helpers.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QCoreApplication>
#include <QSqlRecord>

QString TTonalityItem::displayName() const
{
    if (number == TTonalityClass::tonHarmonicMinor || number == TTonalityClass::tonMelodicMinor)
        return QCoreApplication::translate("TTonalityItem", "Minor");
    return name;
}

TTonalityData::TTonalityData()
{
    m_default.number = TTonalityClass::tonMajor;
    m_default.untranslatedName = QStringLiteral("Major");
    m_default.name = QCoreApplication::translate("TTonalityItem", "Major");
    m_default.numSteps = 7;
    m_default.validDegrees = {1, 2, 3, 4, 5, 6, 7};
}

TTonalityData &TTonalityData::instance()
{
    static TTonalityData data;
    return data;
}

bool TTonalityData::load(TTaskResult &result, const QSqlDatabase &database)
{
    TTonalityData &data = instance();
    clear();
    data.m_count = 0;

    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * FROM c_tonality tn ORDER BY tn.tonality_sequence")))
        return false;
    const QSqlRecord record = query.record();
    const int numberColumn = record.indexOf(QStringLiteral("TONALITY_NUM"));
    const int nameColumn = record.indexOf(QStringLiteral("TONALITY_NAME"));
    const int minorColumn = record.indexOf(QStringLiteral("IS_MINOR"));
    const int stepsColumn = record.indexOf(QStringLiteral("NUM_STEPS"));
    const int degreesColumn = record.indexOf(QStringLiteral("VALID_DEGREES"));
    while (query.next()) {
        TTonalityItem item;
        item.number = query.valueIntAt(numberColumn);
        item.name = query.valueStringAt(nameColumn);
        item.untranslatedName = item.name;
        item.isMinor = query.valueBoolAt(minorColumn);
        item.numSteps = query.valueIntAt(stepsColumn);
        item.validDegrees = intVectorFromString(query.valueStringAt(degreesColumn));
        if (item.validDegrees.isEmpty()) {
            for (int degree = 1; degree <= item.numSteps; ++degree)
                item.validDegrees.append(degree);
        }
        data.m_indexOfNumber.insert(item.number, data.m_items.size());
        data.m_items.append(item);
        ++data.m_count;
    }
    translate();
    return true;
}

const TTonalityItem &TTonalityData::tonalityItem(int number)
{
    const TTonalityData &data = instance();
    const auto found = data.m_indexOfNumber.constFind(number);
    return found == data.m_indexOfNumber.constEnd() ? data.m_default : data.m_items.at(found.value());
}

int TTonalityData::numSteps(int number)
{
    return tonalityItem(number).numSteps;
}

TIntTextList TTonalityData::tonalityChoices()
{
    TIntTextList choices;
    for (const TTonalityItem &item : qAsConst(instance().m_items)) {
        if (item.number == TTonalityClass::tonHarmonicMinor)
            choices.append(TIntText(item.number, tr("Minor")));
        else if (item.number != TTonalityClass::tonMelodicMinor)
            choices.append(TIntText(item.number, item.name));
    }
    return choices;
}

void TTonalityData::translate()
{
    TTonalityData &data = instance();
    data.m_default.name = translateContentText(ccTonalityName, data.m_default.untranslatedName);
    for (TTonalityItem &item : data.m_items)
        item.name = translateContentText(ccTonalityName, item.untranslatedName);
}

void TTonalityData::clear()
{
    TTonalityData &data = instance();
    data.m_items.clear();
    data.m_indexOfNumber.clear();
}

int TTonalityData::count()
{
    return instance().m_count;
}
