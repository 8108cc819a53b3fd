// The syllabus page: construction, the list with its filters, the details
// of the selected syllabus and their store and save.

#include "admin/syllabus/adminsyllabuspage.h"
#include "ui_adminsyllabuspage.h"

#include "admin/adminpagefactory.h"
#include "admin/syllabus/syllabusentriespage.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/countrylist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

// Edits the session's syllabi in place through one set of controls, with the levels of the
// selected syllabus on a page beside them. Edits move in two stages: storeSyllabusDetails copies
// the controls into the syllabus in memory and checks it, and saveSyllabusDetails writes the
// changed syllabi to the database. A reload comes back through the session's syllabiReloaded
// signal, which fills the list again. currentSyllabusNum names the syllabus the controls belong
// to, which for a moment can differ from the list's row; loading and updating silence the handlers
// while the code itself changes controls.
constexpr int syllabusReselectDelayMs = 10;
constexpr int syllabusPageKey = 15;
// The levels page takes twice the width of the list and details.
constexpr int listDetailsStretch = 1;
constexpr int levelsPageStretch = 2;

class TAdminSyllabusPageADMIN_SYLLABUS : public TAdminPageFactory
{
public:
    TAdminSyllabusPageADMIN_SYLLABUS()
        : TAdminPageFactory(syllabusPageKey, QStringLiteral("syllabus"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Syllabus"))
    {
    }

    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminSyllabusPage(adminKey, owner, parent);
    }
};

// Not used by name in this file: constructing it at program start runs the base class's
// constructor with this page's key, name and title.
const TAdminSyllabusPageADMIN_SYLLABUS syllabusPageFactory;

} // namespace

TAdminSyllabusPage::TAdminSyllabusPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::adminSyllabusPage)
{
    TAppSession *appSession = session();
    // The first filling of the list selects this syllabus, so the page opens on that of the
    // current class.
    currentSyllabusNum = appSession->currentClassSyllabusNum();
    showCountries =
        TProgramSettings::instance()->appNum() == TApplicationIdentity::allTopicsApplication;

    ui->setupUi(this);
    ui->syllabusList->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (showCountries) {
        ui->actionShowAllCountries->setChecked(true);
    } else {
        // Hidden but still in use: showSyllabusDetails fills these controls and
        // storeSyllabusDetails reads them back, so they must be loaded for each syllabus even
        // where nobody sees them.
        for (QWidget *widget : {static_cast<QWidget *>(ui->labelCountry),
                                static_cast<QWidget *>(ui->comboCountry),
                                static_cast<QWidget *>(ui->lockWhenImported),
                                static_cast<QWidget *>(ui->labelCopyright),
                                static_cast<QWidget *>(ui->copyright)})
            widget->hide();
    }
    buildMenus();
    ui->syllabusOptionsMain->loadSoundLists();

    levelsPage = new TSyllabusEntriesPage(adminKey, owner, nullptr);
    levelsPage->setSyllabusPage(this);
    // The page is made without a parent; adding it to the layout gives it one.
    ui->pageLayout->addWidget(levelsPage, levelsPageStretch);
    ui->pageLayout->setStretchFactor(ui->syllabusListDetailsGroup, listDetailsStretch);
    connect(levelsPage, &TAdminPage::showAdmin, this, &TAdminPage::showAdmin);
    connect(levelsPage, &TAdminPage::showAdminForm, this, &TAdminPage::showAdminForm);

    addButtonImages(this);
    TCountryList::fillComboBox(ui->comboCountry);
    // triggered comes from the user's choice and not from setChecked, so code may set these marks
    // without starting the filter again.
    for (QAction *action : {ui->actionShowKorvelSyllabi, ui->actionShowCustomSyllabi,
                            ui->actionShowAllCountries})
        connect(action, &QAction::triggered, this, &TAdminSyllabusPage::filterChanged);
    const int nameLength = TSyllabus::nameMaxLength(appSession->database());
    // A length of 0 or less is not applied, which leaves the edit's own limit in place.
    if (nameLength > 0)
        ui->edtSyllabusName->setMaxLength(nameLength);
    ui->memoSyllabusDescription->setMaxLength(TSyllabus::maxDescLength(appSession->database()));
    ui->copyright->setMaxLength(TSyllabus::maxCopyrightLength(appSession->database()));

    // Lowered before the list is first filled, since the handlers below return early while they
    // are set.
    loading = false;
    updating = false;
    connect(appSession, &TAppSession::syllabiReloaded, this,
            &TAdminSyllabusPage::refreshSyllabusList);
    connect(appSession, &TAppSession::syllabusRenamed, this,
            &TAdminSyllabusPage::syllabusRenamed);
    if (appSession->reloadSyllabi(false))
        refreshSyllabusList();
    else
        showError(tr("We couldn't read syllabus details."), appSession->result(), false);
}

TAdminSyllabusPage::~TAdminSyllabusPage() = default;

TAppSession *TAdminSyllabusPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

void TAdminSyllabusPage::buildMenus()
{
    miscMenu = new QMenu(this);
    miscMenu->addAction(ui->actionImportSyllabus);
    miscMenu->addAction(ui->actionExportSyllabus);
    miscMenu->addSeparator();
    miscMenu->addAction(ui->actionShowKorvelSyllabi);
    miscMenu->addAction(ui->actionShowCustomSyllabi);
    miscMenu->addAction(ui->actionShowAllCountries);
    ui->btnMiscSyllabus->setMenu(miscMenu);
    ui->actionShowCustomSyllabi->setChecked(true);
    ui->actionShowKorvelSyllabi->setChecked(true);

    settingsMenu = new QMenu(this);
    settingsMenu->addAction(ui->actionDrillOptions);
    settingsMenu->addAction(ui->actionChordSymbolOptions);
    settingsMenu->addAction(ui->actionTimeSigGroupingOptions);
    ui->btnSettingsSyllabus->setMenu(settingsMenu);
}

QString TAdminSyllabusPage::helpPath() const
{
    return QStringLiteral("/main/syllabus.html");
}

void TAdminSyllabusPage::retranslate()
{
    ui->retranslateUi(this);
    ui->syllabusOptionsMain->retranslate();
    if (levelsPage)
        levelsPage->retranslate();
    // The built-in syllabi's names in the new language.
    refreshSyllabusList();
}

bool TAdminSyllabusPage::saveBeforeLeaving()
{
    // The order matters, and each && stops the rest: the details go into memory and are checked,
    // the levels page saves, and only then are the syllabi written. A name already in use fails in
    // the first step, so this call saves neither levels nor syllabi.
    return storeSyllabusDetails() && (levelsPage == nullptr || levelsPage->saveBeforeLeaving())
        && saveSyllabusDetails();
}

bool TAdminSyllabusPage::canDiscardChanges() const
{
    // discardChanges uses the session without a check of its own, so it may be called only when
    // this is true.
    return session() != nullptr;
}

void TAdminSyllabusPage::discardChanges()
{
    // The syllabi and their levels as the database holds them, the current
    // syllabus shown again.
    if (!session()->reloadSyllabi(true))
        showError(tr("We couldn't read syllabus details."), session()->result(), false);
}

void TAdminSyllabusPage::filterChanged()
{
    if (updating)
        return;
    updating = true;
    if (saveBeforeLeaving()) {
        const bool included = ui->actionShowKorvelSyllabi->isChecked();
        const bool custom = ui->actionShowCustomSyllabi->isChecked();
        // One origin stays chosen: with custom off, the built-in mark is forced on. Custom with
        // built-in gives AllSyllabi, custom alone OwnSyllabi, and neither gives BuiltInSyllabi.
        if (!custom) {
            ui->actionShowKorvelSyllabi->setChecked(true);
            originFilter = TSyllabusList::BuiltInSyllabi;
        } else {
            originFilter = included ? TSyllabusList::AllSyllabi : TSyllabusList::OwnSyllabi;
        }
        ui->actionShowAllCountries->setEnabled(originFilter != TSyllabusList::OwnSyllabi);
        const bool cloud = TProgramSettings::instance()->cloudMode();
        // A named object, so that it lives to the end of this block and covers the reload; a
        // temporary would end at once.
        const TLongRunningTask task(cloud, this, tr("Loading syllabus details"), true,
                                    TProgressForm::connectionAnimation(cloud), 0);
        // 0 gives up the current syllabus, which the new filter may not list.
        saveAndReloadSyllabi(0);
    } else {
        // The edits were refused, so the filter does not change: the marks the user just moved are
        // set back from originFilter, which still holds the old choice.
        ui->actionShowKorvelSyllabi->setChecked(originFilter != TSyllabusList::OwnSyllabi);
        ui->actionShowCustomSyllabi->setChecked(originFilter != TSyllabusList::BuiltInSyllabi);
        ui->actionShowAllCountries->setEnabled(originFilter != TSyllabusList::OwnSyllabi);
    }
    updating = false;
}

void TAdminSyllabusPage::refreshSyllabusList()
{
    const TAppSession *appSession = session();
    const TSyllabusList &syllabi = *appSession->syllabi();
    const QList<TIntText> choices =
        ui->actionShowAllCountries->isChecked()
            ? syllabi.allSyllabusChoices(originFilter, true)
            : syllabi.availableSyllabi(appSession->countryCode(), originFilter, 0, true);
    // Filling the list changes its current item, and the handler must not take that for the user
    // leaving a syllabus.
    loading = true;
    const int row = ui->syllabusList->setItems(choices, currentSyllabusNum, 0, false);
    loading = false;
    // Selecting the row that is already current gives no change signal, so the details are shown
    // directly. The second test covers an empty list, where row 0 is not below a count of 0.
    if (row == ui->syllabusList->currentRow() || row >= ui->syllabusList->count())
        showSyllabusDetails();
    else
        ui->syllabusList->selectRow(row);
}

void TAdminSyllabusPage::on_syllabusList_currentItemChanged(QListWidgetItem *current,
                                                            QListWidgetItem *previous)
{
    if (loading)
        return;
    // Back on the syllabus whose details or levels were refused: the
    // controls still hold what the user typed.
    if (returningToRefused && current && current->data(Qt::UserRole).toInt() == currentSyllabusNum)
        return;
    // Each item carries its syllabus number under Qt::UserRole; 0 stands for no previous item.
    const int previousNum = previous ? previous->data(Qt::UserRole).toInt() : 0;
    // The levels shown belong to the syllabus being left: their edits are
    // stored and written before the levels page moves on.
    if (previousNum != currentSyllabusNum
        || (storeSyllabusDetails() && (levelsPage == nullptr || levelsPage->saveBeforeLeaving())))
        showSyllabusDetails();
    else
        QTimer::singleShot(syllabusReselectDelayMs, this, [this] {
            // Set only around the reselection: it makes the handler skip showSyllabusDetails,
            // which would fill the controls again over the user's typing.
            returningToRefused = true;
            reselectSyllabus();
            returningToRefused = false;
        });
}

void TAdminSyllabusPage::reselectSyllabus()
{
    // Works on the list as it stands, without filling it again as refreshSyllabusList does; a
    // syllabus no longer listed gives the first row.
    const int row = ui->syllabusList->rowOfValueOrFirst(currentSyllabusNum);
    if (row == ui->syllabusList->currentRow() || row >= ui->syllabusList->count())
        showSyllabusDetails();
    else
        ui->syllabusList->selectRow(row);
}

void TAdminSyllabusPage::syllabusRenamed(int syllabusNum, const QString &name)
{
    // Changes the shown text only; the row keeps its place until the list is filled again.
    ui->syllabusList->setValueText(syllabusNum, name);
}

void TAdminSyllabusPage::on_edtSyllabusName_textEdited(const QString &text)
{
    if (loading || currentSyllabusNum <= 0)
        return;
    // The typed name reaches this page's own list through the session's signal, like that of any
    // other listener. The syllabus itself takes the name later, in storeSyllabusDetails.
    emit session()->syllabusRenamed(currentSyllabusNum, text);
}

void TAdminSyllabusPage::showSyllabusDetails()
{
    // From here on the controls belong to the row now selected, so edits of the former syllabus
    // must have been stored before this call.
    currentSyllabusNum = ui->syllabusList->currentValue(0);
    // While this is set storeSyllabusDetails does nothing, so half-filled controls cannot be
    // written into the syllabus that has just become current.
    loading = true;
    const TSyllabus *found = session()->syllabi()->findSyllabus(currentSyllabusNum);
    ui->groupSyllabusDetails->setEnabled(found != nullptr);
    // With no syllabus found, the blank one empties the controls instead of leaving the former
    // values on show.
    const TSyllabus &syllabus = found ? *found : blankSyllabus;

    ui->edtSyllabusName->setText(syllabus.syllabusName);
    ui->memoSyllabusDescription->setPlainText(syllabus.syllabusDesc);
    ui->copyright->setPlainText(syllabus.copyrightMessage);
    setCopyright(syllabus.copyrightMessage);
    ui->lockWhenImported->setChecked(syllabus.lockWhenImported);
    ui->syllabusOptionsMain->load(syllabus.drillOptions);
    showCountry(syllabus.syllabusCountry);

    const bool listed = ui->syllabusList->count() > 0;
    const bool editable = syllabus.editable && listed && !syllabus.isLocked();
    for (QWidget *widget : {static_cast<QWidget *>(ui->edtSyllabusName),
                            static_cast<QWidget *>(ui->memoSyllabusDescription),
                            static_cast<QWidget *>(ui->copyright),
                            static_cast<QWidget *>(ui->comboCountry),
                            static_cast<QWidget *>(ui->lockWhenImported)})
        widget->setEnabled(editable);

    ui->btnInsertSyllabus->setEnabled(true);
    ui->actionImportSyllabus->setEnabled(true);
    ui->btnDeleteSyllabus->setEnabled(canDeleteSyllabus(currentSyllabusNum));
    // These need a listed syllabus but not an editable one, so they also work for a locked one.
    for (QWidget *widget : {static_cast<QWidget *>(ui->btnCopySyllabus),
                            static_cast<QWidget *>(ui->btnSettingsSyllabus)})
        widget->setEnabled(listed);
    for (QAction *action : {ui->actionExportSyllabus, ui->actionChordSymbolOptions,
                            ui->actionTimeSigGroupingOptions})
        action->setEnabled(listed);

    if (levelsPage)
        levelsPage->setSyllabus(found ? currentSyllabusNum : 0);
    loading = false;
    // Sent after loading is lowered, so that a receiver can already store or change details.
    emit syllabusSelected(currentSyllabusNum);
}

// A code outside the country list shows as an extra last item, so that
// storing keeps it rather than reading another country.
void TAdminSyllabusPage::showCountry(const QString &iso)
{
    // Takes away the extra item an earlier syllabus may have left. With 200 countries an unknown
    // code becomes item 200, just past the last country's index of 199.
    while (ui->comboCountry->count() > TCountryList::count())
        ui->comboCountry->removeItem(ui->comboCountry->count() - 1);
    int index = TCountryList::indexOfIso(iso);
    // An empty code adds no item and leaves the index at -1, so no country is selected.
    if (index < 0 && !iso.isEmpty()) {
        ui->comboCountry->addItem(iso);
        index = ui->comboCountry->count() - 1;
    }
    ui->comboCountry->setCurrentIndex(index);
}

bool TAdminSyllabusPage::canDeleteSyllabus(int syllabusNum) const
{
    const TSyllabus *syllabus = session()->syllabi()->findSyllabus(syllabusNum);
    // A lock does not count here, although it closes the fields in showSyllabusDetails: a locked
    // syllabus that is editable can still be deleted by a user with this access.
    return syllabus && syllabus->editable && session()->currentUserHasAccess(2);
}

bool TAdminSyllabusPage::storeSyllabusDetails()
{
    TAppSession *appSession = session();
    TSyllabusList &syllabi = *appSession->syllabi();
    TSyllabus *syllabus = syllabi.findSyllabus(currentSyllabusNum);
    // Nothing to store counts as success, so that leaving an empty list or a page being filled is
    // not blocked.
    if (currentSyllabusNum < 1 || loading || syllabus == nullptr)
        return true;

    // Writes only a differing text, so looking at a syllabus does not mark it as modified; the
    // answer tells the caller whether the text changed.
    const auto storeText = [syllabus](QString &field, const QString &value) {
        if (field == value)
            return false;
        field = value;
        syllabus->modified = true;
        return true;
    };
    // The sort key follows a changed name only for an editable syllabus; the others keep the key
    // they have.
    if (storeText(syllabus->syllabusName, ui->edtSyllabusName->text()) && syllabus->editable)
        syllabus->sortKey = syllabus->syllabusName;
    storeText(syllabus->syllabusDesc, ui->memoSyllabusDescription->toPlainText());
    storeText(syllabus->copyrightMessage, ui->copyright->toPlainText());
    const int countryIndex = ui->comboCountry->currentIndex();
    // An index of -1, or that of the extra item showCountry adds, lies outside the range, and the
    // syllabus then keeps the code it had.
    if (countryIndex >= 0 && countryIndex < TCountryList::count())
        storeText(syllabus->syllabusCountry, TCountryList::at(countryIndex)->iso);
    if (syllabus->lockWhenImported != ui->lockWhenImported->isChecked()) {
        syllabus->lockWhenImported = ui->lockWhenImported->isChecked();
        syllabus->modified = true;
    }
    ui->syllabusOptionsMain->store(syllabus->drillOptions);

    // The check runs on the syllabus after the controls were stored, so refused values are already
    // in memory; discardChanges gets rid of them by reading the database again.
    QString message = syllabus->check(appSession->database());
    if (message.isEmpty() && syllabi.indexOfName(currentSyllabusNum, syllabus->syllabusName) >= 0)
        message = QStringLiteral("You cannot have two syllabus with the same Name");
    if (message.isEmpty())
        return true;
    showWarning(message);
    return false;
}

bool TAdminSyllabusPage::saveSyllabusDetails()
{
    TAppSession *appSession = session();
    TSyllabusList &syllabi = *appSession->syllabi();
    // Looks at the whole list, not just the current syllabus. With nothing to write no transaction
    // is opened, but the list is still put in order.
    if (std::none_of(syllabi.begin(), syllabi.end(),
                     [](const TSyllabus *syllabus) { return syllabus->isDirty(); })) {
        syllabi.sortByName();
        return true;
    }
    // One transaction for all changed syllabi: leaving early on a failed save commits none of
    // them.
    TDbTransaction transaction(appSession->database());
    TSqlQuery query(appSession->database());
    TTaskResult result;
    if (!syllabi.save(result, query)) {
        showError(tr("We couldn't save syllabus details."), result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit syllabus details."), result, false);
        return false;
    }
    // Orders the session's list by the names as now saved; the rows on screen follow when the list
    // is next filled.
    syllabi.sortByName();
    return true;
}

void TAdminSyllabusPage::saveAndReloadSyllabi(int syllabusNum)
{
    saveSyllabusDetails();
    // Set before the reload, because refreshSyllabusList selects this number when the session
    // reports the syllabi reloaded. That signal is also the only thing here that fills the list
    // again.
    currentSyllabusNum = syllabusNum;
    if (!session()->reloadSyllabi(true))
        showError(tr("We couldn't read syllabus details."), session()->result(), false);
}
