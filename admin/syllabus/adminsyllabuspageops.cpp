// The operations of the syllabus page on whole syllabi: new, copy, delete,
// export to an exchange file and import from one. Each first stores and
// saves the pending details; copy and delete run behind the shared
// progress window.

#include "admin/syllabus/adminsyllabuspage.h"
#include "ui_adminsyllabuspage.h"

#include "admin/adminformgeneric.h"
#include "admin/syllabus/syllabusoptionspage.h"
#include "core/base/filehelpers.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimportentries.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace {

// New syllabi take their chord symbols and beat groupings from it.
constexpr int templateSyllabusNum = 15;
// Compared with the LANG_RHYTHM setting when a syllabus is created. The result sets the two rhythm
// flags and, when no country is known, the fallback country too.
constexpr int usTerminology = 1;

// Only marked for translation here. The text is looked up by tr(exchangeFilter) when a file dialog
// opens, so the context named here must stay the class whose tr() is called. The ";;" separates
// the two filters in the dialog.
const char *const exchangeFilter = QT_TRANSLATE_NOOP("TAdminSyllabusPage",
                                                     "XML (*.xml);;All files (*.*)");

} // namespace

// Fills only the chord symbols and time signature groupings of the given options; everything else
// in them is left as the caller set it.
void TAdminSyllabusPage::copyTemplateOptions(TDrillOptions &options) const
{
    // Looked up in the session's list on each call. If the template is not in the list, the
    // options keep the values they came with.
    const TSyllabus *source = session()->syllabi()->findSyllabus(templateSyllabusNum);
    if (source) {
        options.chordSymbolsEnabled = source->drillOptions.chordSymbolsEnabled;
        options.timeSigGroupings = source->drillOptions.timeSigGroupings;
    }
    // Both flags are raised even when no template was found, so the new syllabus's two option sets
    // count as changed either way.
    options.chordSymbolsModified = true;
    options.groupingsModified = true;
}

// Reserves a number, builds the record in memory, adds it to the session's list and lets
// saveAndReloadSyllabi write and show it. Pending edits are saved first, and a refusal there ends
// the operation before a number is taken.
void TAdminSyllabusPage::on_btnInsertSyllabus_clicked()
{
    if (!saveBeforeLeaving())
        return;
    TAppSession *appSession = session();
    {
        const bool cloud = TProgramSettings::instance()->cloudMode();
        // The task lives until the end of this block, so it is over before the name field gets the
        // focus and the hint appears. It also ends on the early return below.
        const TLongRunningTask task(cloud, this, tr("Creating new syllabus"), true,
                                    TProgressForm::connectionAnimation(cloud), 0);
        TTaskResult result;
        const int newNum = TSyllabusList::newSyllabusNumber(result, appSession->database());
        // Valid numbers start at 1; anything lower means that no number could be had, and the
        // reason is in result.
        if (newNum < 1) {
            showError(tr("Unable to get new syllabus number."), result, false);
            return;
        }
        const bool us = TProgramSettings::instance()->LANG_RHYTHM == usTerminology;
        QString country;
        // The country comes from the syllabus on show, else from the session. If that gives an
        // empty text, the rhythm terminology decides: LANG_RHYTHM 1 gives "US", any other value
        // "GB".
        if (const TSyllabus *shown = appSession->syllabi()->findSyllabus(currentSyllabusNum))
            country = shown->syllabusCountry;
        else
            country = appSession->countryCode();
        if (country.isEmpty())
            country = us ? QStringLiteral("US") : QStringLiteral("GB");

        auto syllabus = std::make_unique<TSyllabus>();
        syllabus->syllabusNum = newNum;
        syllabus->syllabusName = tr(" < NEW SYLLABUS > ");
        syllabus->sortKey = syllabus->syllabusName;
        syllabus->syllabusCountry = country;
        // Exactly one of the two flags is set, so a new syllabus starts with a single rhythm
        // terminology.
        syllabus->drillOptions.rhythmUs = us;
        syllabus->drillOptions.rhythmUk = !us;
        // Must be set before the save below, as it marks the record as one that has not been
        // stored yet.
        syllabus->isNew = true;
        copyTemplateOptions(syllabus->drillOptions);
        // release() gives up this function's ownership, so the list holds the record from here on
        // and it must not be deleted here.
        appSession->syllabi()->append(syllabus.release());
        saveAndReloadSyllabi(newNum);
    }
    // The placeholder name is selected and focused so that the first key typed replaces it.
    ui->edtSyllabusName->selectAll();
    ui->edtSyllabusName->setFocus(Qt::OtherFocusReason);
    showAvailabilityHint();
}

// The copy is made by the syllabus list in the database from the current number, which is why the
// pending edits have to be saved first: otherwise the copy would lack them.
void TAdminSyllabusPage::on_btnCopySyllabus_clicked()
{
    TAppSession *appSession = session();
    const TSyllabus *syllabus = appSession->syllabi()->findSyllabus(currentSyllabusNum);
    // The order matters: with no syllabus selected, nothing is saved and no question is asked.
    if (syllabus == nullptr || !saveBeforeLeaving())
        return;
    if (!question(tr("Are you sure you wish to make a copy of syllabus '%1'?  Copying may take "
                     "some time, depending on your system performance and how complex the "
                     "syllabus is.")
                      .arg(syllabus->syllabusName),
                  QMessageBox::Yes))
        return;
    {
        // The block ends the task before the availability hint is shown, as in
        // on_btnInsertSyllabus_clicked.
        const TLongRunningTask task(true, this, tr("Copying syllabus"), true,
                                    TProgressForm::HourglassAnimation, 0);
        TTaskResult result;
        const int newNum = appSession->syllabi()->copySyllabus(
            result, appSession->database(), appSession->topicManager(), currentSyllabusNum);
        if (newNum < 1) {
            showError(tr("Unable to copy syllabus details."), result, false);
            return;
        }
        saveAndReloadSyllabi(newNum);
    }
    showAvailabilityHint();
}

// Deletion only marks the cached record; the save that follows carries it out. The permission
// check comes before the questions, so a teacher who may not delete is never asked to confirm.
void TAdminSyllabusPage::on_btnDeleteSyllabus_clicked()
{
    TAppSession *appSession = session();
    TSyllabus *syllabus = appSession->syllabi()->findSyllabus(currentSyllabusNum);
    if (syllabus == nullptr)
        return;
    const QString name = ui->syllabusList->currentText();
    if (!canDeleteSyllabus(currentSyllabusNum)) {
        showWarning(tr("You are not allowed to delete the syllabus '%1'").arg(name));
        return;
    }
    // The second question is asked only after a yes to the first, and both pass No where the copy
    // question passes Yes.
    if (!question(tr("Are you sure you wish to delete this syllabus?\n\n%1").arg(name),
                  QMessageBox::No)
        || !question(tr("If you delete this syllabus, all tests, results, and settings using "
                        "this syllabus will be deleted!\n\nAre you REALLY SURE you wish to "
                        "delete this syllabus?"),
                     QMessageBox::No))
        return;
    // Taken while the syllabus is still in the list, since its neighbour could not be found from
    // its number once the list is reloaded. This is the number shown afterwards.
    const int nextNum = ui->syllabusList->neighbourValue(currentSyllabusNum, 0);
    const TLongRunningTask task(true, this, tr("Deleting syllabus"), true,
                                TProgressForm::HourglassAnimation, 0);
    // The flag has to be up before saveAndReloadSyllabi runs, because that call is given only the
    // number to show next, not the one to delete.
    syllabus->deleted = true;
    saveAndReloadSyllabi(nextNum);
}

// The export reads the database and not the cached records, so unsaved edits must be written
// before it starts.
void TAdminSyllabusPage::on_actionExportSyllabus_triggered()
{
    TAppSession *appSession = session();
    const TSyllabus *syllabus = appSession->syllabi()->findSyllabus(currentSyllabusNum);
    if (syllabus == nullptr || !saveBeforeLeaving())
        return;
    const QString caption = tr("Export syllabus");
    // Built-in syllabi are refused before a file name is asked for.
    if (isBuiltInNumber(currentSyllabusNum)) {
        showWarning(caption, tr("You cannot export any of the syllabuses that are provided with "
                                "the software, or by Korvel Software via an update."));
        return;
    }
    // For example, a simplified name of Grade1 is proposed as syllabus_Grade1.xml in the documents
    // folder, as long as the word is not translated.
    const QString proposed = documentsFilePath(tr("syllabus") + QLatin1Char('_')
                                               + simplifyName(syllabus->syllabusName)
                                               + QStringLiteral(".xml"));
    const QString fileName =
        QFileDialog::getSaveFileName(this, caption, proposed, tr(exchangeFilter));
    // An empty name means that the dialog was cancelled, which is no error.
    if (fileName.isEmpty())
        return;
    const QString error =
        TXmlExport::exportSyllabus(appSession->database(), currentSyllabusNum, fileName,
                                   appSession->topicManager(), this);
    // The exporter reports through its return value: an empty text is success, anything else is
    // the message to show.
    if (!error.isEmpty())
        showError(error);
}

void TAdminSyllabusPage::on_actionImportSyllabus_triggered()
{
    if (!saveBeforeLeaving())
        return;
    TAppSession *appSession = session();
    const QString caption = tr("Import syllabus");
    QString fileName = QFileDialog::getOpenFileName(this, caption, appSession->lastFolder(),
                                                    tr(exchangeFilter));
    if (fileName.isEmpty())
        return;
    // Remembered as soon as a file is chosen, so the next import opens in this folder even if the
    // question below is answered with no.
    appSession->setLastFolder(QFileInfo(fileName).absolutePath());
    // Qt's dialogs return forward slashes. On Windows C:/music/a.xml becomes C:\music\a.xml, both
    // in the question and for the importer.
    fileName = QDir::toNativeSeparators(fileName);
    if (!question(caption, tr("Are you sure you wish to import this file?\n\n%1").arg(fileName),
                  QMessageBox::Yes))
        return;
    // Filled in by the importer, which takes it by reference.
    int importedNum = 0;
    // The shared pointer keeps the user alive during the import. With nobody logged in, the
    // importer is given user number 0.
    const QSharedPointer<TUser> importer = appSession->currentUser();
    const QString error = ImportSyllabusFile(appSession->database(), fileName, importedNum, this,
                                             importer ? importer->USER_NUM : 0);
    if (!error.isEmpty())
        showError(error);
    appSession->reloadSyllabi(true);
    // Set before the refresh, which is given no number of its own.
    currentSyllabusNum = importedNum;
    refreshSyllabusList();
}

// Shared by new and copy, which call it last, once the syllabus has been saved and their progress
// task is over.
void TAdminSyllabusPage::showAvailabilityHint()
{
    showWarning(tr("Please note that this syllabus is not currently available to any of your "
                   "classes.")
                + QStringLiteral("  ")
                + tr("To enable it, go to 'People' and select the relevant classes.")
                + QStringLiteral("  ")
                + tr("Note that you can multi-select classes and edit the available syllabi in "
                     "bulk by holding down SHIFT and clicking for consecutive classes in a list, "
                     "or CONTROL (Windows)/COMMAND (Mac) for non-consecutive classes."));
}

// The three option actions differ only in the kind they pass on; saving, creating the window and
// loading happen in showOptionsPage.
void TAdminSyllabusPage::on_actionDrillOptions_triggered()
{
    showOptionsPage(TSyllabusOptionsPage::DrillOptions);
}

void TAdminSyllabusPage::on_actionChordSymbolOptions_triggered()
{
    showOptionsPage(TSyllabusOptionsPage::ChordSymbols);
}

void TAdminSyllabusPage::on_actionTimeSigGroupingOptions_triggered()
{
    showOptionsPage(TSyllabusOptionsPage::Beaming);
}

// One window serves the three option pages for the page's lifetime; each
// use loads it for the selected syllabus.
void TAdminSyllabusPage::showOptionsPage(int kind)
{
    // The options page loads the syllabus by its number, so pending changes are saved first. A
    // refused save leaves the window as it was.
    if (!saveBeforeLeaving())
        return;
    // Kept in a variable because optionsForm is no longer null further down, where both the signal
    // and the connection still need to know whether this is the first use.
    const bool created = optionsForm == nullptr;
    if (created) {
        optionsPage = new TSyllabusOptionsPage(adminKey(), owner(), nullptr);
        // The session's dialog parent is preferred; this page stands in when there is none.
        QWidget *parent = session()->dialogParent ? session()->dialogParent.data() : this;
        optionsForm = new TAdminFormGeneric(optionsPage, parent,
                                            TAdminFormGeneric::fixedWindowFlags);
    }
    optionsForm->setWindowCaption(optionsPage->loadSyllabus(currentSyllabusNum, kind));
    emit showAdminForm(optionsForm, created);
    // Connected on first use only. Connecting on every use would run optionsFormFinished several
    // times for a single closing of the reused window.
    if (created)
        connect(optionsForm, &TAdminFormGeneric::finished, this,
                &TAdminSyllabusPage::optionsFormFinished);
}

void TAdminSyllabusPage::optionsFormFinished()
{
    if (optionsForm == nullptr)
        return;
    // The window is shared, so the page is asked which kind it last loaded. Only a visit to the
    // chord symbols has to be announced to the session.
    if (optionsPage->loadedKind() == TSyllabusOptionsPage::ChordSymbols)
        session()->notifyChordsChanged();
    // Done for every kind, so that this page shows the selected syllabus afresh after its options
    // may have changed.
    reselectSyllabus();
}
