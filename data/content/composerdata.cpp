/*
 * Fills a list of composers from the C_COMPOSER table, keeps it sorted, looks composers up by
 * number and writes changes back. load creates the items and hands over to retranslate, which sets
 * the shown names and then sorts, since translated names can change the order. A deletion may take
 * two steps: save removes the composer at once or notes it in m_deletedAwaitingCommit, and
 * transactionEnded settles the noted ones.
 */
#include "data/content/composerdata.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

// The noted deletions point at items of this list, so they are dropped together with it; otherwise
// transactionEnded would go on working with composers the list has given up.
void TComposerData::clear()
{
    m_deletedAwaitingCommit.clear();
    TDataRecordList::clear();
}

QString TComposerData::loadStatement()
{
    return QStringLiteral("SELECT * FROM C_COMPOSER");
}

bool TComposerData::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Emptied before the query runs, so a failed load leaves an empty catalogue and not the former
    // one.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, loadStatement()))
        return false;
    const QSqlRecord record = query.record();
    // Positions are looked up once by name, as SELECT * does not fix the column order, and then
    // reused for each row.
    const auto column = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int number = column("COMPOSER_NUM");
    const int first = column("NAME_FIRST");
    const int last = column("NAME_LAST");
    const int birth = column("DATE_BIRTH");
    const int death = column("DATE_DEATH");
    const int period = column("MUSIC_PERIOD");
    const int url = column("URL");
    const int editable = column("EDITABLE");
    const int country = column("COUNTRY_BIRTH");
    while (query.next()) {
        auto *composer = new TComposerItem;
        composer->COMPOSER_NUM = query.valueIntAt(number);
        composer->storedFirstName = query.valueStringAt(first);
        composer->firstName = composer->storedFirstName;
        composer->storedLastName = query.valueStringAt(last);
        composer->lastName = composer->storedLastName;
        composer->DATE_BIRTH = query.valueDateAt(birth);
        composer->DATE_DEATH = query.valueDateAt(death);
        composer->MUSIC_PERIOD = query.valueIntAt(period);
        composer->URL = query.valueStringAt(url);
        composer->EDITABLE = query.valueBoolAt(editable);
        composer->COUNTRY_BIRTH = query.valueStringAt(country);
        append(composer);
    }
    retranslate();
    return true;
}

void TComposerData::retranslate()
{
    for (TComposerItem *composer : *this)
        composer->retranslate();
    sort(true);
}

void TComposerData::sort(bool byLastName)
{
    TDataRecordList<TComposerItem>::sort([byLastName](const TComposerItem *a, const TComposerItem *b) {
        const QString &aMain = byLastName ? a->lastName : a->firstName;
        const QString &bMain = byLastName ? b->lastName : b->firstName;
        int order = QString::compare(aMain, bMain, Qt::CaseInsensitive);
        if (order == 0) {
            const QString &aOther = byLastName ? a->firstName : a->lastName;
            const QString &bOther = byLastName ? b->firstName : b->lastName;
            order = QString::compare(aOther, bOther, Qt::CaseInsensitive);
        }
        if (order != 0)
            return order < 0;
        // The number decides last, so two composers with equal names still have a defined order:
        // 12 comes before 7.
        return a->COMPOSER_NUM > b->COMPOSER_NUM;
    });
}

TComposerItem *TComposerData::findComposer(int number) const
{
    for (TComposerItem *composer : *this) {
        if (composer->COMPOSER_NUM == number)
            return composer;
    }
    return nullptr;
}

QString TComposerData::composerName(int number, bool lastFirst) const
{
    if (number <= 0)
        return QString();
    const TComposerItem *composer = findComposer(number);
    return composer ? composer->displayName(lastFirst) : QString();
}

TIntTextList TComposerData::composerChoices(bool lastFirst, bool withNotApplicable) const
{
    TIntTextList choices(count() + 1);
    for (const TComposerItem *composer : *this)
        choices.append(TIntText(composer->COMPOSER_NUM, composer->displayName(lastFirst)));
    // Sorting goes by the displayed text and so follows lastFirst. The entry for 0 is inserted
    // afterwards, which keeps it on top whatever its translation is.
    choices.sortByName();
    if (withNotApplicable)
        choices.insert(0, TIntText(0, tr("Not applicable")));
    return choices;
}

int TComposerData::newComposerNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("C_COMPOSER"));
}

bool TComposerData::save(TTaskResult &result, TSqlQuery &query)
{
    // Runs backwards because removeAt(i) shifts only the items behind i, which have been handled
    // already.
    for (int i = count() - 1; i >= 0; --i) {
        TComposerItem *composer = at(i);
        // This deletion was already carried out in the transaction still open, so it is not run a
        // second time.
        if (m_deletedAwaitingCommit.contains(composer))
            continue;
        // Read before the save, so the choice below does not depend on what save does to the flag.
        const bool wasDeleted = composer->deleted;
        if (!composer->save(result, query))
            return false;
        if (!wasDeleted)
            continue;
        if (composer->isWaitingForCommit()) {
            m_deletedAwaitingCommit.append(composer);
            joinOpenTransaction(query.database());
        } else {
            removeAt(i);
        }
    }
    return true;
}

void TComposerData::transactionEnded(bool committed)
{
    // The member is emptied first, whatever the outcome. After a rollback the composers stay in
    // the list, and a later save no longer skips them.
    const QList<TComposerItem *> deletedComposers = m_deletedAwaitingCommit;
    m_deletedAwaitingCommit.clear();
    if (!committed)
        return;
    for (TComposerItem *composer : deletedComposers) {
        // A composer may have left the list since it was noted, so its position is looked up
        // again.
        const int index = indexOf(composer);
        if (index >= 0)
            removeAt(index);
    }
}

TComposerData &composers()
{
    static TComposerData catalogue;
    return catalogue;
}
