/*
 * Edits a content file together with its default extract, in memory. loadFile copies both into the
 * controls, and closing the window runs storeFile, which writes the controls back and then checks
 * text lengths; a text that is too long keeps the window open. Choice boxes go through
 * storedChoices on load and on store, so a stored value is not replaced by a box that still stands
 * for it. Composers are edited in a separate form, and its finished signal refills the composer
 * box.
 */
#include "admin/library/contentfileeditor.h"

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorcomposers.h"
#include "admin/registeredadmin.h"
#include "admin/storechangedvalue.h"
#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "core/updatesblocker.h"
#include "data/content/composerdata.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "theory/duration.h"

#include "ui_contentfileeditor.h"

#include <QCloseEvent>
#include <QMenu>
#include <QScreen>

#include <array>
#include <initializer_list>

namespace {

// Composer number 0 means none is assigned; retranslate gives it the name "Not allocated" in the
// box.
constexpr int noComposer = 0;
// The fallback for ensemble, genre and period, used both when the extract has no such meta item
// and when the box has no current value.
constexpr int notApplicable = 0;

// Ties a line edit to a meta item by object name. loadFile and storeFile use the result of
// findChild directly, so each name must match a QLineEdit in the form; a new field needs its edit
// in the form and one row in the table.
struct MetaField
{
    const char *objectName;
    int metaItem;
};

// The Advanced tab's line edits and the meta items they hold.
constexpr std::array<MetaField, 8> metaFields{{
    {"alternativeName", TContentExtract::MetaAlternativeName},
    {"catalog", TContentExtract::MetaCatalog},
    {"parentWork", TContentExtract::MetaParentWork},
    {"dateComposed", TContentExtract::MetaDateComposed},
    {"datePremiered", TContentExtract::MetaDatePremiered},
    {"arranger", TContentExtract::MetaArranger},
    {"performer", TContentExtract::MetaPerformer},
    {"album", TContentExtract::MetaAlbum},
}};

// An empty result means there is no page for this kind, and the help button then does nothing.
QString helpPageOf(int contentType)
{
    switch (contentType) {
    case TContentFile::KindAudio:
        return QStringLiteral("/admin/library_content_editor_audio.html");
    case TContentFile::KindImage:
        return QStringLiteral("/admin/library_content_editor_image.html");
    case TContentFile::KindNotation:
        return QStringLiteral("/admin/library_content_editor_notation.html");
    case TContentFile::KindMidi:
        return QStringLiteral("/admin/library_content_editor_midi.html");
    default:
        return QString();
    }
}

void setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// How far the text passes the limit; never positive without a limit.
int excess(const QString &text, int limit)
{
    // With a limit of 100, a text of 105 characters gives 5 and one of 90 gives -10, so callers
    // test for a result above zero.
    return limit > 0 ? text.size() - limit : 0;
}

} // namespace

TContentFileEditor::TContentFileEditor(TAppSession *owner, QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      owner(owner), ui(std::make_unique<Ui::ContentFileEditor>())
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    // Closing keeps what was typed, as the window's close button does.
    addCloseButtonBox(this);
    detailsMenu = new QMenu(ui->btnMiscMenu);
    detailsMenu->addAction(ui->actionEditComposers);
    ui->btnMiscMenu->setMenu(detailsMenu);
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    setShown({ui->lblBarCount, ui->barCount}, false);
    if (owner) {
        const QSqlDatabase &database = owner->database();
        const int nameLimit = TContentFile::extractNameMaxLength(database);
        // A maximum length of 0 would stop all typing in a line edit, so the edits keep their
        // default when no positive limit is known.
        if (nameLimit > 0) {
            ui->workName->setMaxLength(nameLimit);
            ui->alternativeName->setMaxLength(nameLimit);
        }
        // These limits are kept in members as well as given to the widgets, because lengthError
        // measures the stored texts against them when the window closes.
        copyrightLimit = TContentFile::copyrightMaxLength(database);
        descriptionLimit = TContentExtract::maxDescLength(database);
        tagsLimit = TContentExtract::maxTagsLength(database);
        ui->copyright->setMaxLength(copyrightLimit);
        ui->description->setMaxLength(descriptionLimit);
        ui->tags->setMaxLength(tagsLimit);
    }
    // The boxes are filled here, before loadFile runs, so that the stored values have items to be
    // matched with.
    const TContentFileList &files = contentFiles();
    ui->ensemble->setItems(files.ensembleChoices(), notApplicable, -1);
    ui->genre->setItems(files.genreChoices(), notApplicable, -1);
    ui->period->setItems(files.musicPeriodChoices(), notApplicable, -1);
    refreshComposers();
    ui->tabWidget->setCurrentWidget(ui->pageGeneral);
}

TContentFileEditor::~TContentFileEditor() = default;

// The file must not be null and must have a default extract, since both are used without a test.
// The pointers are kept until the window closes, so the objects have to live at least that long.
void TContentFileEditor::loadFile(TContentFile *file)
{
    this->file = file;
    extract = file->defaultExtract();
    const bool editable = file->canEdit();
    ui->generalGroup->setEnabled(editable);
    ui->advancedGroup->setEnabled(editable);
    ui->musicalContent->setEnabled(editable);
    // An image that questions use keeps its reason to itself.
    ui->labelLocked->setVisible(
        !editable && !(file->CONTENT_TYPE == TContentFile::KindImage && file->EDITABLE));

    ui->workName->setText(file->title());
    // An editable description shows its raw markup, because that same text is written back on
    // closing. A locked one shows the expanded form for reading, which would overwrite the markup
    // if it were stored; storeFile prevents that by leaving early when the file cannot be edited.
    ui->description->setPlainText(
        editable ? extract->extractDesc
                 : expandDurationMarkup(extract->extractDesc, TProgramSettings::instance()->LANG_RHYTHM));
    ui->tags->setPlainText(extract->tags);
    ui->copyright->setPlainText(file->copyright);
    showKindRows();

    for (const MetaField &field : metaFields) {
        findChild<QLineEdit *>(QLatin1String(field.objectName))
            ->setText(extract->metaItem(field.metaItem));
    }
    // Clearing first drops what was remembered for a file loaded earlier, so keepsStored later
    // answers for this file's values only.
    storedChoices.clear();
    storedChoices.show(ui->ensemble, extract->metaItemInt(TContentExtract::MetaEnsemble, notApplicable),
                       false);
    storedChoices.show(ui->genre, extract->metaItemInt(TContentExtract::MetaGenre, notApplicable), false);
    storedChoices.show(ui->period, extract->metaItemInt(TContentExtract::MetaPeriod, notApplicable),
                       false);
    storedChoices.show(ui->composer, file->COMPOSER_NUM, false);
    ui->musicalContent->loadContent(file, extract);
}

// The same position fields mean different things by kind: END_POS is the bar count of notation,
// the height of an image and the length of audio or MIDI. An image with START_POS 640 and END_POS
// 480 shows width 640 and height 480. Also called by retranslate, so it must give the same result
// when run again.
void TContentFileEditor::showKindRows()
{
    TUpdatesBlocker blocker(ui->grpProperties);
    // Only an item that questions use is locked while EDITABLE is set.
    ui->labelLocked->setText(
        file->EDITABLE ? tr("You cannot edit this item because it is used by one or more questions.")
                       : tr("You cannot edit this read-only item."));
    ui->fileType->setText(file->kindName());
    ui->uuid->setText(tr("ID:\n%1").arg(file->uuidText()));
    // Hides every kind's rows first, so each case needs to show only its own and no row is left
    // from an earlier call.
    setShown({ui->lblDuration, ui->duration, ui->lblBarCount, ui->barCount, ui->lblImageWidth,
              ui->imageWidth, ui->lblImageHeight, ui->imageHeight},
             false);
    // Only audio and MIDI break out of the switch to reach the duration lines at the end; the
    // other cases return.
    switch (file->CONTENT_TYPE) {
    case TContentFile::KindAudio:
        ui->windowCaption->setText(tr("Audio Properties"));
        break;
    case TContentFile::KindMidi:
        ui->windowCaption->setText(tr("MIDI  Properties"));
        break;
    case TContentFile::KindNotation:
        ui->windowCaption->setText(tr("Notation Properties"));
        ui->barCount->setText(QString::number(extract->END_POS));
        setShown({ui->lblBarCount, ui->barCount}, true);
        return;
    case TContentFile::KindImage:
        ui->windowCaption->setText(tr("Image Properties"));
        ui->imageWidth->setText(QString::number(extract->START_POS));
        ui->imageHeight->setText(QString::number(extract->END_POS));
        setShown({ui->lblImageWidth, ui->imageWidth, ui->lblImageHeight, ui->imageHeight}, true);
        setShown({ui->lblEnsemble, ui->ensemble, ui->lblPeriod, ui->period, ui->lblGenre, ui->genre},
                 false);
        // removeTab takes the page out of view without deleting it, so its line edits still exist
        // for the findChild calls in loadFile and storeFile. On a repeated call indexOf gives -1
        // and nothing is removed.
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->pageAdvanced));
        ui->btnMiscMenu->hide();
        return;
    default:
        return;
    }
    ui->duration->setText(durationText(extract->END_POS));
    setShown({ui->lblDuration, ui->duration}, true);
}

// Returns true when there is nothing to store, so a locked item can still be closed. The texts are
// written before they are measured, which means a false result leaves the long text in the
// objects; the next close writes the corrected text over it.
bool TContentFileEditor::storeFile()
{
    if (!file || !file->canEdit())
        return true;
    file->setTitle(ui->workName->text());
    storeChangedValue(extract->extractDesc, ui->description->toPlainText(), extract->modified);
    storeChangedValue(extract->tags, ui->tags->toPlainText(), extract->modified);
    storeChangedValue(file->copyright, ui->copyright->toPlainText(), file->modified);
    // Nothing is read from the box while it still stands for the stored value, so the fallback
    // cannot take that value's place. The three boxes further down follow the same rule.
    if (!storedChoices.keepsStored(ui->composer))
        storeChangedValue(file->COMPOSER_NUM, ui->composer->currentValue(noComposer), file->modified);
    for (const MetaField &field : metaFields) {
        // An item never written reads as empty text, which is no change.
        const QString text = findChild<QLineEdit *>(QLatin1String(field.objectName))->text();
        if (text != extract->metaItem(field.metaItem))
            extract->setMetaItem(field.metaItem, text);
    }
    if (!storedChoices.keepsStored(ui->ensemble))
        extract->setMetaItemInt(TContentExtract::MetaEnsemble, ui->ensemble->currentValue(notApplicable));
    if (!storedChoices.keepsStored(ui->genre))
        extract->setMetaItemInt(TContentExtract::MetaGenre, ui->genre->currentValue(notApplicable));
    if (!storedChoices.keepsStored(ui->period))
        extract->setMetaItemInt(TContentExtract::MetaPeriod, ui->period->currentValue(notApplicable));
    ui->musicalContent->storeContent();
    const QString error = lengthError();
    if (error.isEmpty())
        return true;
    showWarning(error);
    return false;
}

QString TContentFileEditor::lengthError() const
{
    int over = excess(file->copyright, copyrightLimit);
    if (over > 0)
        return tr("Copyright message is %1 characters too long.").arg(over);
    over = excess(extract->extractDesc, descriptionLimit);
    if (over > 0)
        return tr("Description is %1 characters too long.").arg(over);
    over = excess(extract->tags, tagsLimit);
    if (over > 0)
        return tr("Tags text is %1 characters too long.").arg(over);
    return QString();
}

void TContentFileEditor::refreshComposers()
{
    // The current value is read before setItems replaces the list and is passed back in, so the
    // user's choice survives a refill; -1 stands for no current value, as on the first call from
    // the constructor.
    const int chosen = ui->composer->currentValue(-1);
    ui->composer->setItems(composers().composerChoices(true, true), chosen, -1);
}

void TContentFileEditor::showEvent(QShowEvent *event)
{
    TKorvelForm::showEvent(event);
    // The size the polished rows of the item need, which Qt's own fitting
    // of a window caps at two thirds of the screen.
    const QScreen *shownOn = screen();
    // The limit works on each dimension separately: a hint of 900 by 1100 on a screen with 1920 by
    // 1040 available gives 900 by 1040.
    resize(shownOn ? sizeHint().boundedTo(shownOn->availableSize()) : sizeHint());
}

// Sound stops even if the close is then refused. Ignoring the event keeps the window open for
// correcting the text, and accept is reached only once storeFile has returned true.
void TContentFileEditor::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    if (!storeFile()) {
        event->ignore();
        return;
    }
    accept();
    TKorvelForm::closeEvent(event);
}

// retranslateUi puts the form's own texts back over those set in code, so the title, the kind
// rows, the group title and the composer name must be set again afterwards. showKindRows needs a
// loaded file, hence the test.
void TContentFileEditor::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    if (file)
        showKindRows();
    ui->musicalContent->setTitle(tr("Musical Content"));
    ui->composer->replaceValueName(noComposer, tr("Not allocated"));
}

void TContentFileEditor::on_actionEditComposers_triggered()
{
    TAdminForm *form =
        createAdminForm(TfrmEditorComposers::EDITOR_COMPOSERS, 0, -1, owner, this);
    if (!form) {
        showError(tr("Administration function"),
                  tr("adminShow: Unexpected form number %1").arg(TfrmEditorComposers::EDITOR_COMPOSERS),
                  false);
        return;
    }
    composerForm = form;
    // The connection is checked before the form is shown, because composerFinished is what refills
    // the composer box and disposes of the form. The form is opened with show, so this method
    // returns while it is still open.
    if (!connect(form, &TAdminForm::finished, this, &TContentFileEditor::composerFinished)) {
        showError(tr("Administration function"), tr("adminShow: Unable to connect composer form"),
                  false);
        form->deleteLater();
        composerForm = nullptr;
        return;
    }
    form->show();
}

void TContentFileEditor::composerFinished()
{
    // deleteLater is needed because this slot runs inside the form's own finished signal, and
    // deleting the sender at once would destroy it while it is still emitting.
    if (composerForm)
        composerForm->deleteLater();
    composerForm = nullptr;
    refreshComposers();
}

void TContentFileEditor::on_btnHelp_clicked()
{
    if (!file)
        return;
    const QString page = helpPageOf(file->CONTENT_TYPE);
    if (!page.isEmpty())
        THelpSystem::instance()->showPage(page);
}
