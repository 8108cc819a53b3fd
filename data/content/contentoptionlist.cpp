/*
 * Reads the installed content packs into a list and offers them by number or as choices. Each pack
 * has a stored description and a shown one; read makes them equal, and translateTexts then
 * replaces the shown one, which descriptions and optionChoices return.
 */
#include "data/content/contentoptionlist.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

QString TContentOptionList::readStatement()
{
    return QStringLiteral("select * from G_CONTENT_OPTION order by CRM_ID");
}

bool TContentOptionList::read(TTaskResult &result, const QSqlDatabase &database)
{
    // The list is emptied before the select, so a failed read leaves it empty and not with the
    // former rows.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, readStatement()))
        return false;
    const QSqlRecord record = query.record();
    const int crmId = record.indexOf(QStringLiteral("CRM_ID"));
    const int insertDate = record.indexOf(QStringLiteral("INSERT_DATE"));
    const int description = record.indexOf(QStringLiteral("DESCRIPTION"));
    while (query.next()) {
        auto *option = new TContentOption;
        option->CRM_ID = query.valueIntAt(crmId);
        option->INSERT_DATE = query.valueDateTimeAt(insertDate);
        option->storedDescription = query.valueStringAt(description);
        option->description = option->storedDescription;
        append(option);
    }
    return true;
}

QStringList TContentOptionList::descriptions() const
{
    QStringList texts;
    for (const TContentOption *option : *this)
        texts.append(option->description);
    return texts;
}

TContentOption *TContentOptionList::findOption(int crmId) const
{
    return value(indexOfOption(crmId));
}

// Searches from the front, so the first match counts; -1 means that no pack has the number.
int TContentOptionList::indexOfOption(int crmId) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->CRM_ID == crmId)
            return i;
    }
    return -1;
}

TIntTextList TContentOptionList::optionChoices() const
{
    TIntTextList choices(count());
    for (const TContentOption *option : *this)
        choices.append(TIntText(option->CRM_ID, option->description));
    return choices;
}

// Starts from the stored text each time, so it can run again after a change of language without
// translating a translation.
void TContentOptionList::translateTexts()
{
    for (TContentOption *option : *this)
        option->description =
            translateContentText(ccContentOptionDescription, option->storedDescription);
}

TContentOptionList &contentOptions()
{
    static TContentOptionList list;
    return list;
}
