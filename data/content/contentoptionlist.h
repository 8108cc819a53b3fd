#ifndef DATA_CONTENT_CONTENTOPTIONLIST_H
#define DATA_CONTENT_CONTENTOPTIONLIST_H

#include "core/base/inttextlist.h"
#include "data/content/contentoption.h"
#include "data/db/ownedpointerlist.h"

#include <QSqlDatabase>
#include <QStringList>

class TTaskResult;

// The installed content packs, by CRM_ID.
class TContentOptionList : public TOwnedPointerList<TContentOption>
{
public:
    TContentOptionList() = default;

    // Replaces the list by the rows of G_CONTENT_OPTION, untranslated.
    bool read(TTaskResult &result, const QSqlDatabase &database);
    // The select read runs, for a connection to read it ahead with others.
    static QString readStatement();
    QStringList descriptions() const;
    TContentOption *findOption(int crmId) const;
    int indexOfOption(int crmId) const;
    TIntTextList optionChoices() const;
    void translateTexts();
};

// The process-wide list; empty until the start-up data load reads it.
TContentOptionList &contentOptions();

#endif // DATA_CONTENT_CONTENTOPTIONLIST_H
