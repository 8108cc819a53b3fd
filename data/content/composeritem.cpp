/*
 * Maps one composer to its C_COMPOSER row and produces the texts shown for it. Each name exists
 * twice: as stored, and as shown, which retranslate derives from the stored one when the composer
 * is not EDITABLE. bindValues chooses between the two so that a translation is not written over
 * the stored name.
 */
#include "data/content/composeritem.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

namespace {

constexpr int daysPerYear = 365;

} // namespace

QString TComposerItem::keyText() const
{
    return QString::number(COMPOSER_NUM);
}

QString TComposerItem::tableName() const
{
    return QStringLiteral("C_COMPOSER");
}

void TComposerItem::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":COMPOSER_NUM"), COMPOSER_NUM);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":NAME_FIRST"), EDITABLE ? firstName : storedFirstName);
    query.bindString(QStringLiteral(":NAME_LAST"), EDITABLE ? lastName : storedLastName);
    query.bindDate(QStringLiteral(":DATE_BIRTH"), DATE_BIRTH);
    query.bindDate(QStringLiteral(":DATE_DEATH"), DATE_DEATH);
    query.bindInt(QStringLiteral(":MUSIC_PERIOD"), MUSIC_PERIOD, true, 0);
    query.bindBool(QStringLiteral(":EDITABLE"), EDITABLE);
    query.bindString(QStringLiteral(":URL"), URL);
    query.bindString(QStringLiteral(":COUNTRY_BIRTH"), COUNTRY_BIRTH, true);
}

QString TComposerItem::displayName(bool lastFirst) const
{
    if (firstName.isEmpty())
        return lastName;
    // Both names go into one arg call, which fills the markers in a single pass, so a name that
    // itself contains %1 stays intact.
    return lastFirst ? QStringLiteral("%1, %2").arg(lastName, firstName)
                     : QStringLiteral("%1 %2").arg(firstName, lastName);
}

int TComposerItem::age() const
{
    return composerAge(DATE_BIRTH, DATE_DEATH);
}

int composerAge(const QDate &birth, const QDate &end)
{
    if (!birth.isValid())
        return -1;
    const QDate until = end.isValid() ? end : QDate::currentDate();
    // Leap days count like other days: 1 January 2000 to 1 January 2010 is 3653 days, and 3653 /
    // 365 gives 10.
    return int(birth.daysTo(until) / daysPerYear);
}

void TComposerItem::retranslate()
{
    if (EDITABLE)
        return;
    // Starting from the stored names lets this run again after each language change without
    // translating a translation.
    firstName = translateContentText(ccComposerNameFirst, storedFirstName);
    lastName = translateContentText(ccComposerNameLast, storedLastName);
}

bool TComposerItem::isReadOnly() const
{
    return !EDITABLE;
}

QString TComposerItem::check() const
{
    return QString();
}
