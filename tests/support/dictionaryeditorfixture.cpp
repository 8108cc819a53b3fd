/*
 * Prepares the process-wide catalogues from a seeded database and opens dictionary editors on the
 * same session. Construction stops at an invalid seed; otherwise it loads the time signatures once
 * and then the catalogues that a reload can repeat after a test has changed them. Errors are
 * collected as text, and an empty text means that all of it loaded.
 */
#include "support/dictionaryeditorfixture.h"

#include "admin/adminform.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/session/countrylist.h"
#include "support/notationelement.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/scalelist.h"
#include "theory/catalogues/termlist.h"

#include <QListWidget>
#include <QTest>

#include <functional>

DictionaryEditorFixture::DictionaryEditorFixture()
{
    if (!m_seed.isValid()) {
        m_error = m_seed.errorText();
        return;
    }
    m_error = loadTimeSigCatalogue();
    if (m_error.isEmpty())
        m_error = reload();
}

QString DictionaryEditorFixture::reload()
{
    const QSqlDatabase database = m_seed.main().database();
    // The loads share one signature so that a single loop can run them, all on the main copy's
    // connection.
    const QList<std::function<bool(TTaskResult &)>> loads{
        [&](TTaskResult &r) { return TCountryList::read(r, database); },
        [&](TTaskResult &r) { return contentFiles().read(r, database); },
        [&](TTaskResult &r) { return composers().load(r, database); },
        [&](TTaskResult &r) { return TScaleList::instance()->load(r, database); },
        [&](TTaskResult &r) { return TChordCatalogue::instance()->load(r, database); },
        [&](TTaskResult &r) { return TConceptList::instance()->load(r, database); },
        [&](TTaskResult &r) { return TTermList::instance()->load(r, database); },
    };
    QStringList errors;
    // A failed load does not stop the others, so the returned text lists each failure on its own
    // line.
    for (const auto &load : loads) {
        TTaskResult result;
        if (!load(result))
            errors << result.fullText();
    }
    composers().sort(true);
    // Numbers an editor of an earlier test took and never saved.
    TChordCatalogue::instance()->newSymbolNumbers.clear();
    return errors.join(QLatin1Char('\n'));
}

std::unique_ptr<TAdminForm> DictionaryEditorFixture::open(int adminKey)
{
    std::unique_ptr<TAdminForm> form(
        createAdminForm(adminKey, 0, 0, &m_seed.session(), nullptr));
    if (!form)
        return nullptr;
    // The returned pointer owns the form; if the form also deleted itself when finished, it would
    // be destroyed twice.
    form->deleteWhenFinished = false;
    form->show();
    // A form that is not exposed in time is destroyed here, and the caller gets null as for an
    // unknown key.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

QString DictionaryEditorFixture::refuseWrites(const QString &table) const
{
    // The exception comes first because the trigger's body names it. Both names derive from the
    // table, so a second call for the same table fails on the existing exception and returns that
    // error.
    QString error = m_seed.main().exec(
        QStringLiteral("create exception E_REFUSE_%1 'refused by the test'").arg(table));
    if (error.isEmpty())
        error = m_seed.main().exec(
            QStringLiteral("create trigger REFUSE_%1 for %1 before insert or update or delete "
                           "as begin exception E_REFUSE_%1; end")
                .arg(table));
    return error;
}

// The first match wins. An item without a number reads as 0, so a search for 0 finds it.
int DictionaryEditorFixture::rowOf(const QListWidget *list, int number)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toInt() == number)
            return row;
    }
    return -1;
}
