#ifndef DATA_CONTENT_COMPOSERITEM_H
#define DATA_CONTENT_COMPOSERITEM_H

#include "data/db/datarecord.h"

#include <QDate>
#include <QString>

// A composer of the content library (a row of C_COMPOSER). Built-in
// composers show their names translated and save the stored ones.
class TComposerItem : public TDataRecord
{
public:
    TComposerItem() = default;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // "Last, First" or "First Last"; the last name alone without a first.
    QString displayName(bool lastFirst) const;
    // Whole years of 365 days from birth to death or today; -1 without a
    // birth date.
    int age() const;
    void retranslate();
    bool isReadOnly() const;
    // Empty: every composer may be accepted.
    QString check() const;

    int COMPOSER_NUM = 0;
    QString firstName;
    QString storedFirstName;
    QString lastName;
    QString storedLastName;
    QDate DATE_BIRTH;
    // Invalid for a living composer.
    QDate DATE_DEATH;
    // 0 stands for none.
    int MUSIC_PERIOD = 0;
    bool EDITABLE = true;
    QString URL;
    QString COUNTRY_BIRTH;
};

// Whole years of 365 days from birth to end; an invalid end counts as
// today; -1 without a birth date.
int composerAge(const QDate &birth, const QDate &end);

#endif // DATA_CONTENT_COMPOSERITEM_H
