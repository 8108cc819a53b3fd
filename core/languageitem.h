#ifndef CORE_LANGUAGEITEM_H
#define CORE_LANGUAGEITEM_H

#include <QString>

// One language the running application offers.
class TLanguageItem
{
public:
    // Whether the settings page offers it: when the cloud login lists
    // allowed languages, exactly those; otherwise every language except
    // Chinese ones ("zh_").
    bool isSelectable() const;

    QString code;
    // The display name, translated.
    QString name;
    // The name as stored in the database; empty for a code the database
    // does not know.
    QString databaseName;
    // Whether the current login allows it.
    bool available = true;
};

#endif // CORE_LANGUAGEITEM_H
