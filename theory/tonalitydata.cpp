/*
 * Serves tonalities from one shared catalogue, where a hash leads from a number to a position in
 * the item list. The shown names are remade from the untranslated ones, so a language change needs
 * no new load.
 */
#include "theory/tonalitydata.h"

#include "core/base/contenttranslation.h"

#include <QCoreApplication>

QString TTonalityItem::displayName() const
{
    // The minor pentatonic, number 4, keeps its own name.
    if (number == TTonalityClass::tonHarmonicMinor || number == TTonalityClass::tonMelodicMinor)
        return QCoreApplication::translate("TTonalityItem", "Minor");
    return name;
}

TTonalityData::TTonalityData()
{
    // The default carries its own number: asking for a missing 42 returns an item numbered 1.
    m_default.number = TTonalityClass::tonMajor;
    m_default.untranslatedName = QStringLiteral("Major");
    m_default.name = QCoreApplication::translate("TTonalityItem", "Major");
    m_default.numSteps = 7;
    m_default.validDegrees = {1, 2, 3, 4, 5, 6, 7};
}

namespace {

TSingleton<TTonalityData> tonalityData;

} // namespace

TTonalityData *TTonalityData::instance()
{
    return tonalityData.instance();
}

const TTonalityItem &TTonalityData::tonalityItem(int number)
{
    const TTonalityData &data = *instance();
    const auto found = data.m_indexOfNumber.constFind(number);
    // The reference points into the catalogue, so it must not be kept across a clear.
    return found == data.m_indexOfNumber.constEnd() ? data.m_default : data.m_items.at(found.value());
}

int TTonalityData::numSteps(int number)
{
    return tonalityItem(number).numSteps;
}

TIntTextList TTonalityData::tonalityChoices()
{
    TIntTextList choices;
    for (const TTonalityItem &item : qAsConst(instance()->m_items)) {
        if (item.number == TTonalityClass::tonHarmonicMinor)
            choices.append(TIntText(item.number, tr("Minor")));
        else if (item.number != TTonalityClass::tonMelodicMinor)
            choices.append(TIntText(item.number, item.name));
    }
    return choices;
}

void TTonalityData::translate()
{
    TTonalityData &data = *instance();
    // Starting from the untranslated name keeps a second language change from translating an
    // already translated text.
    data.m_default.name = translateContentText(ccTonalityName, data.m_default.untranslatedName);
    for (TTonalityItem &item : data.m_items)
        item.name = translateContentText(ccTonalityName, item.untranslatedName);
}

void TTonalityData::clear()
{
    TTonalityData &data = *instance();
    // List and hash are emptied together, since a leftover position would index past the end of
    // the list.
    data.m_items.clear();
    data.m_indexOfNumber.clear();
}

int TTonalityData::count()
{
    return instance()->m_count;
}
