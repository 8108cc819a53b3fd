// The user notation editor's files and its exchange with the media
// library: loading and saving the own notation files, MusicXML and the
// library's blobs, and the window the library hosts the page in.

#include "admin/notation/notationeditoruser.h"

#include "admin/adminformgeneric.h"
#include "admin/library/admincontentfilepage.h"
#include "core/base/applicationidentity.h"
#include "core/base/filehelpers.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/longrunningtask.h"

#include "ui_notationeditoruser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include <memory>

namespace {

// The suffixes are written without the dot, as QFileInfo::suffix returns them. Code that compares
// whole file names adds the dot itself.
const QString ownSuffix = QStringLiteral("korml");
const QString xmlSuffix = QStringLiteral("xml");
const QString compressedMusicXmlSuffix = QStringLiteral("mxl");
constexpr int newNotationWidth = 700;
constexpr int newNotationHeight = 730;
// This margin and the two height margins below are multiplied by the form scale in loadNotation.
// The size of a new notation above is used as it stands.
constexpr int hostedWidthMargin = 30;
constexpr int readOnlyHeightMargin = 60;
constexpr int editingHeightMargin = 120;
constexpr int hostedFitMargin = 20;
constexpr int fetchAnimation = 1;
constexpr int mediaFetchShowDelayMs = 100;

// A record saved before a later step of the library save failed goes
// again, so the library keeps no file the editor reported as not saved.
void deleteSavedRecord(TContentFile *file, const QSqlDatabase &database)
{
    // A record that is still new never reached the database, so there is nothing to take back.
    if (file->isNew)
        return;
    file->deleted = true;
    // The caller reports the error that made the library save fail. Errors of this clean-up go
    // into a result of their own, so they cannot replace it.
    TTaskResult ignored;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The commit follows only a successful save of the deleted record.
    if (file->save(ignored, query))
        transaction.commit(ignored);
}

} // namespace

// ---- The hosted page ----

TNotationEditorUser *TNotationEditorUser::createHosted(QObject *owner, QWidget *parent)
{
    // The page is made without a parent and then handed to the form, which gets the caller's
    // parent instead.
    auto *page = new TNotationEditorUser(owner, nullptr);
    auto *form = new TAdminFormGeneric(page, parent, TAdminFormGeneric::sizeableWindowFlags);
    page->m_hostForm = form;
    // The casts give the list one element type. Without them the compiler could not deduce it from
    // the different control classes.
    for (QWidget *control :
         {static_cast<QWidget *>(page->ui->editMode), static_cast<QWidget *>(page->ui->btnInsertBar),
          static_cast<QWidget *>(page->ui->btnDeleteBar),
          static_cast<QWidget *>(page->ui->btnSettings),
          static_cast<QWidget *>(page->ui->playControls)})
        form->addButton(control);
    page->ui->captionGroup->hide();
    return page;
}

TAdminFormGeneric *TNotationEditorUser::hostForm() const { return m_hostForm; }

void TNotationEditorUser::newNotation()
{
    // Set before loadFile, because selectStartMode picks the mouse mode from the read-only state.
    setReadOnly(false);
    ui->btnMiscFile->hide();
    m_loadError.clear();
    // An empty path makes loadFile build a fresh score with one part and one bar. It also clears
    // the current file name, so the title becomes the untitled one.
    loadFile(QString());
    window()->show();
    window()->raise();
    on_btnSettings_clicked();
}

// The score comes from one of three sources: the extract if there is one, otherwise the data,
// otherwise nothing, which means a new notation. The steps after that are shared, and they end
// with the window shown and sized to its content.
void TNotationEditorUser::loadNotation(const QByteArray &data, bool flag, const QString &title,
                                       TContentExtract *extract)
{
    setReadOnly(flag);
    ui->btnMiscFile->hide();

    TNotation *score = ui->Notation;
    score->reset();
    // A new notation loads nothing further below, so this bar and part are what the user starts
    // with.
    score->insertBar(-1);
    score->addPart(-1);
    score->relayout();

    // Empty data alone does not mean a new notation, since an extract arrives with empty data too.
    // The flag decides the window size and whether the settings dialog opens at the end.
    const bool isNew = extract == nullptr && data.isEmpty();
    if (extract != nullptr) {
        // On the first load the page may not be visible yet, so the progress display then belongs
        // to the parent widget.
        QWidget *progressParent = isVisible() ? this : parentWidget();
        TLongRunningTask task(true, progressParent, tr("Fetching media"), true, fetchAnimation,
                              mediaFetchShowDelayMs);
        if (TContentFileStore *store = contentFileStore()) {
            // The task is the context object of the connection, so the connection ends with the
            // task. The lambda holds a reference to the task and must not run after it is gone.
            connect(store, &TContentFileStore::transferProgress, &task,
                    [&task](qlonglong received, qlonglong total) {
                        task.setProgressValueMaximum(int(received), int(total));
                    });
        }
        loadExtractNotation(m_loadError, extract, score, nullptr, nullptr, false);
    } else if (!data.isEmpty()) {
        m_loadError = TNotationDocument::loadFromData(*score, data);
    } else {
        m_loadError.clear();
    }

    score->justified = TNotationJustification::Single;
    // The play mode of the score is kept before the editing mode replaces it. saveNotation puts it
    // back while it writes.
    savedPlayMode = score->playMode;
    score->playMode = editingPlayMode;
    selectStartMode();
    setupFiguredPalette();
    score->setAllPartsEditable(!readOnly);
    updateControls();
    setTitle(title);

    if (m_hostForm) {
        // Existing scores get a window fitted to their content. At a scale of 1.5, read-only
        // content of 600 by 400 gives 600 + 45 = 645 by 400 + 90 = 490; in an editable page the
        // height margin would be 180.
        const double scale = formSizeScale();
        QSize size(newNotationWidth, newNotationHeight);
        if (!isNew) {
            const int heightMargin = readOnly ? readOnlyHeightMargin : editingHeightMargin;
            size = QSize(int(score->contentWidthHint(true) + hostedWidthMargin * scale),
                         int(score->contentHeightHint(true) + heightMargin * scale));
        }
        m_hostForm->setPreferredSize(size.width(), size.height());
        fitAndCentreOver(m_hostForm, m_hostForm->parentWidget(), m_hostForm->preferredSize(),
                         hostedFitMargin);
    }
    window()->show();
    window()->raise();
    window()->activateWindow();
    // Opened last, so that the dialog appears over a window that is already in place.
    if (isNew)
        on_btnSettings_clicked();
}

QByteArray TNotationEditorUser::notationData() const
{
    return TNotationDocument::toBlob(*ui->Notation);
}

// ---- Files ----

void TNotationEditorUser::buildFileMenu()
{
    // A tool button does not take ownership of its menu, so the page is made the parent and
    // deletes it.
    auto *fileMenu = new QMenu(this);
    fileMenu->addAction(ui->actionNew);
    fileMenu->addAction(ui->actionOpenXML);
    fileMenu->addSeparator();
    fileMenu->addAction(ui->actionSaveXMLLibrary);
    fileMenu->addSeparator();
    // Saving as readable XML is offered in these two applications only.
    const int app = TProgramSettings::instance()->appNum();
    if (app == TApplicationIdentity::adminApplication
        || app == TApplicationIdentity::allTopicsApplication)
        fileMenu->addAction(ui->actionSaveAsXMLReadable);
    fileMenu->addAction(ui->actionSaveAsXML);
    fileMenu->addAction(ui->actionExportMusicXML);
    ui->btnMiscFile->setMenu(fileMenu);
    // Save is in no menu; its shortcut works wherever the page is shown.
    addAction(ui->actionSaveXML);
}

// Builds a new score for an empty path and reads the file otherwise. Both ways then share the same
// set-up of play mode, start mode, palette and controls, which needs the score to be filled
// already.
void TNotationEditorUser::loadFile(const QString &path)
{
    TNotation *score = ui->Notation;
    bool loaded = true;
    if (path.isEmpty()) {
        score->reset();
        score->justified = TNotationJustification::Single;
        TNotationPart *part = score->addPart(-1);
        part->editable = true;
        part->partName = tr("Piano");
        part->channelVolume = TProgramSettings::instance()->midi_volume;
        score->insertBar(-1);
        // Adding the part and the bar is not an edit by the user, so the new score starts as
        // unmodified.
        score->setModified(false);
    } else {
        QString error;
        // Only the text after the last dot counts, in either case: "Waltz.No2.MXL" gives "mxl".
        // Files with other suffixes go to the general reader.
        if (QFileInfo(path).suffix().toLower() == compressedMusicXmlSuffix) {
            error = TNotationDocument::loadCompressedMusicXmlFile(
                *score, path, TKey(TTonalityClass::tonNone, TKeySignature(0, true)));
        } else {
            error = TNotationDocument::loadFile(*score, path);
        }
        loaded = error.isEmpty();
        if (loaded)
            score->setModified(false);
        else
            showWarning(ui->actionOpenXML->toolTip(), error);
        score->justified = TNotationJustification::Single;
    }
    savedPlayMode = score->playMode;
    score->playMode = editingPlayMode;
    selectStartMode();
    // A file that could not be read never becomes the target of the next
    // Save, which would overwrite it with what the reader left.
    if (loaded)
        setFileName(path);
    setupFiguredPalette();
    score->setAllPartsEditable(true);
    updateControls();
}

void TNotationEditorUser::selectStartMode()
{
    // The start mode is set through the selection box where possible, so that box and mode agree.
    // If the box already shows the mode, setting it again would raise no change signal, and
    // setEditMode is called directly.
    const int mode = readOnly ? SelectToPlay : EditingChords;
    if (ui->editMode->currentValue(0) == mode)
        setEditMode(mode);
    else
        ui->editMode->setCurrentValue(mode);
}

void TNotationEditorUser::setFileName(const QString &path)
{
    m_fileName = path;
    // Only the last part of the path is shown: "/scores/Waltz.korml" becomes "Waltz.korml".
    setTitle(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

void TNotationEditorUser::setTitle(const QString &title)
{
    emit setFormTitle(title.isEmpty() ? tr("(Untitled)") : title);
}

// The score is put into the state it should have in the file, written, and put back into its
// editing state before the outcome is looked at. A failed save therefore leaves the page as usable
// as a successful one.
bool TNotationEditorUser::saveNotation(const QString &path, int kind)
{
    TNotation *score = ui->Notation;
    score->setAllPartsEditable(false);
    // The editing play mode belongs to this page, so the file gets the mode the score was loaded
    // with.
    score->playMode = savedPlayMode;
    QString error;
    bool saved = true;
    switch (kind) {
    case MusicXmlFile:
        error = TNotationDocument::saveMusicXmlFile(*score, path);
        break;
    case ReadableFile:
        error = TNotationDocument::saveXmlFile(*score, path);
        break;
    case Library:
        // The error text stays empty here because saveToLibrary shows its own message. Only the
        // flag carries the failure, so the user is not warned twice.
        saved = saveToLibrary();
        break;
    default:
        error = TNotationDocument::saveCompressedFile(*score, path);
        break;
    }
    score->playMode = editingPlayMode;
    score->setAllPartsEditable(true);
    if (!error.isEmpty()) {
        showWarning(ui->actionSaveXML->text(), error);
        saved = false;
    }
    // What was not written stays modified, and its file stays the target.
    if (!saved)
        return false;
    score->setModified(false);
    // An export never becomes the current file; a library save passes the
    // current one.
    if (kind != MusicXmlFile)
        setFileName(path);
    return true;
}

bool TNotationEditorUser::saveToLibrary()
{
    TTaskResult result;
    auto *session = qobject_cast<TAppSession *>(owner());
    // Taken while saveNotation has the saved play mode in force, so the blob holds that mode and
    // not the editing one.
    const QByteArray blob = TNotationDocument::toBlob(*ui->Notation);
    // Owns the record until the library list takes it over. On every failing path it is deleted
    // here.
    std::unique_ptr<TContentFile> file;
    // Without a session no record is made, and the code falls through to the shared error message
    // at the end.
    if (session == nullptr)
        result.setError(tr("No library is open."), TTaskResult::GeneralError, QString());
    else
        file.reset(TContentFile::createNew(result, session->database()));
    if (file && TAdminContentFilePage::saveNotationToLibrary(result, session, this, blob, file.get(),
                                                              false)) {
        TContentFileList &library = contentFiles();
        // The list becomes the owner with release(). The signal follows only after sorting, so
        // listeners find the list in order.
        library.append(file.release());
        library.sort();
        emit session->contentFilesChanged();
        return true;
    }
    // The save may have failed after the record was written. A record exists only if there was a
    // session, so its database can be used here.
    if (file)
        deleteSavedRecord(file.get(), session->database());
    showError(tr("Unable to save notation to library"), result);
    return false;
}

QString TNotationEditorUser::chooseSavePath(const QString &caption, const QString &suffix,
                                            const QString &filter)
{
    // The dialog starts from the current file under the new suffix: exporting "Waltz.korml"
    // proposes "Waltz.xml".
    return QFileDialog::getSaveFileName(this, caption, replaceSuffix(m_fileName, suffix), filter);
}

void TNotationEditorUser::on_actionNew_triggered()
{
    if (!confirmDiscard())
        return;
    loadFile(QString());
    on_btnSettings_clicked();
}

void TNotationEditorUser::on_actionOpenXML_triggered()
{
    // Asked before the file dialog opens. A user who keeps the current score is not asked for a
    // file.
    if (!confirmDiscard())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open file"), m_fileName,
                                                      tr("Music XML (*.xml *.mxl *.korml)"));
    if (!path.isEmpty())
        loadFile(path);
}

void TNotationEditorUser::on_actionSaveXML_triggered()
{
    // Only files with the own suffix are overwritten directly. A score opened from "Waltz.mxl"
    // goes to the save dialog, so the notation format is not written under a MusicXML name. The
    // comparison heeds case, so "Waltz.KORML" goes there too, as does a score without a file.
    if (!m_fileName.isEmpty() && m_fileName.endsWith(QLatin1Char('.') + ownSuffix))
        saveNotation(m_fileName, CompressedFile);
    else
        on_actionSaveAsXML_triggered();
}

void TNotationEditorUser::on_actionSaveAsXML_triggered()
{
    const QString path = chooseSavePath(tr("Save as notation file"), ownSuffix,
                                        tr("Notation files (*.korml);;All files (*.*)"));
    if (!path.isEmpty())
        saveNotation(path, CompressedFile);
}

void TNotationEditorUser::on_actionSaveAsXMLReadable_triggered()
{
    const QString path = chooseSavePath(tr("Save as notation xml file"), xmlSuffix,
                                        tr("XML files (*.xml);;All files (*.*)"));
    if (!path.isEmpty())
        saveNotation(path, ReadableFile);
}

void TNotationEditorUser::on_actionExportMusicXML_triggered()
{
    const QString path = chooseSavePath(tr("Save as music xml file"), xmlSuffix,
                                        tr("XML files (*.xml);;All files (*.*)"));
    if (!path.isEmpty())
        saveNotation(path, MusicXmlFile);
}

void TNotationEditorUser::on_actionSaveXMLLibrary_triggered()
{
    // saveNotation makes the path it is given the current file. Passing the current one leaves
    // name and title as they were.
    saveNotation(m_fileName, Library);
}
