/*
 * Shows one question extract as a panel and edits it in place: setQuestionExtract stores the
 * question, usage and choice index, and refresh reads the record again and rebuilds label, buttons
 * and player from it. The EntryDetails usage keeps its notation as text in the record's OPTIONS;
 * other usages look up a library extract by number. Handlers that change the record call refresh
 * before emitting extractSelected, so listeners find a panel that agrees with the record. Both
 * refresh paths load notation into the shared m_preview, which the play controls receive by
 * pointer and the piano check box adjusts.
 */
#include "admin/library/contentextractedwidget.h"

#include "admin/adminformgeneric.h"
#include "admin/library/extractselectform.h"
#include "admin/library/mediafetchprogress.h"
#include "admin/library/questionextractoptions.h"
#include "admin/library/questionnotationfetch.h"
#include "admin/notation/notationeditoruser.h"
#include "core/base/boundedimagereader.h"
#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/session/appsession.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/io/notationdocument.h"
#include "sound/audiosystem.h"
#include "student/imageviewerform.h"
#include "student/playcontrols.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int selectMinWidth = 60;
constexpr int selectPartsMinWidth = 120;
constexpr int previewMinWidth = 60;
// The click handler returns to the event loop before the selections dialog opens, which gives the
// closed picker a chance to be deleted first.
constexpr int selectionsDelayMs = 10;

// The name does more than identify the button: connectSlotsByName pairs it with a slot called
// on_<name>_clicked, so renaming one without the other leaves the click unhandled.
QPushButton *blankButton(QWidget *parent, const char *name, int minimumWidth)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("style", QStringLiteral("btnBlank"));
    button->setMinimumWidth(minimumWidth);
    return button;
}

// Decides only whether the play controls are visible, and is narrower than the two tests below.
// ChoiceAudio, for example, passes playsExtract, so the controls receive its extract, but fails
// here, so they stay hidden.
bool isPlayedPrompt(int usage)
{
    return usage == TMediaUsage::PromptAudio || usage == TMediaUsage::PlaybackNotation
        || usage == TMediaUsage::PromptMidi;
}

// Usages whose library extract goes straight to the play controls. No usage is in both this list
// and the one in showsNotation, and a usage in neither gives the controls nothing new.
bool playsExtract(int usage)
{
    switch (usage) {
    case TMediaUsage::ChoiceAudio:
    case TMediaUsage::ChoiceMidi:
    case TMediaUsage::ResultAudio:
    case TMediaUsage::ResultMidi:
    case TMediaUsage::PromptAudio:
    case TMediaUsage::StartingAudio:
    case TMediaUsage::PromptMidi:
    case TMediaUsage::StartingMidi:
        return true;
    default:
        return false;
    }
}

bool showsNotation(int usage)
{
    switch (usage) {
    case TMediaUsage::ChoiceNotation:
    case TMediaUsage::ResultNotationShown:
    case TMediaUsage::ResultNotationPlayed:
    case TMediaUsage::DisplayNotation:
    case TMediaUsage::PlaybackNotation:
    case TMediaUsage::QuestionNotation:
    case TMediaUsage::CompareNotation:
    case TMediaUsage::StartingNotation:
        return true;
    default:
        return false;
    }
}

} // namespace

TContentExtractedWidget::TContentExtractedWidget(QWidget *parent) : QFrame(parent)
{
    // The widgets need their object names before connectSlotsByName runs, because it searches the
    // existing children by name; called earlier it would find none and connect nothing.
    buildWidgets();
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(QStringLiteral("#extractDetails {font-style: italic}"));
    // An explicit hide makes isHidden true, which is what showPlayPianoInstead reads, so the
    // property starts as false until the owner turns it on.
    playPianoInstead->hide();
}

TContentExtractedWidget::~TContentExtractedWidget() = default;

// The groups are nested so that hiding nonSelectButtonGroup removes the modify, preview and play
// controls together, while btnSelect, which sits one level up, stays available for making a first
// choice.
void TContentExtractedWidget::buildWidgets()
{
    extractDetails = new QLabel(tr("Selected extract details..."), this);
    extractDetails->setObjectName(QStringLiteral("extractDetails"));
    extractDetails->setWordWrap(true);
    extractDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    buttonGroup = new QWidget(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    btnSelect = blankButton(buttonGroup, "btnSelect", selectMinWidth);
    btnSelect->setText(tr("Select"));
    nonSelectButtonGroup = new QWidget(buttonGroup);
    nonSelectButtonGroup->setObjectName(QStringLiteral("nonSelectButtonGroup"));
    btnSelectParts = blankButton(nonSelectButtonGroup, "btnSelectParts", selectPartsMinWidth);
    btnSelectParts->setText(tr("Modify selections"));
    btnPreview = blankButton(nonSelectButtonGroup, "btnPreview", previewMinWidth);
    btnPreview->setText(tr("Preview"));
    playControls = new TPlayControls(nonSelectButtonGroup);
    playControls->setObjectName(QStringLiteral("playControls"));
    auto *nonSelectRow = new QHBoxLayout(nonSelectButtonGroup);
    nonSelectRow->setContentsMargins(0, 0, 0, 0);
    nonSelectRow->addWidget(btnSelectParts);
    nonSelectRow->addWidget(btnPreview);
    nonSelectRow->addWidget(playControls);
    auto *buttonRow = new QHBoxLayout(buttonGroup);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(btnSelect);
    buttonRow->addWidget(nonSelectButtonGroup);
    buttonRow->addStretch();
    // Under the buttons rather than beside them: the panel stays narrow
    // enough for the question editor to fit a 1024-pixel screen.
    playPianoInstead = new QCheckBox(tr("Play non-percussion parts as piano"), this);
    playPianoInstead->setObjectName(QStringLiteral("playPianoInstead"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(extractDetails, 0, 0, 1, 2);
    grid->addWidget(buttonGroup, 1, 0, 1, 2);
    grid->addWidget(playPianoInstead, 2, 0, 1, 2);
    // Spare height goes to the description row, so long wrapped text has room and the buttons stay
    // at the bottom.
    grid->setRowStretch(0, 1);
}

// Sound stops first because refresh may reload the notation the play controls are using. A null
// question is accepted: refresh then finds no record and shows the panel as having nothing chosen.
// The pointers are kept for later clicks, so the question must outlive its use here.
void TContentExtractedWidget::setQuestionExtract(TAppSession *session,
                                                 TContentQuestion *question, int usage,
                                                 int choiceIndex)
{
    TAudioSystem::instance()->stopAll();
    m_session = session;
    m_question = question;
    m_usage = usage;
    m_choiceIndex = choiceIndex;
    m_mediaKind = usageContentType(usage);
    refresh();
}

QWidget *TContentExtractedWidget::progressParent() const
{
    // refresh can run before the panel is on screen, and a progress display needs a visible place
    // to attach to, so the parent stands in while the panel is hidden. The cast is needed because
    // the method is const but returns a widget that can be changed.
    return isVisible() ? const_cast<TContentExtractedWidget *>(this) : parentWidget();
}

void TContentExtractedWidget::refresh()
{
    // Looked up on each refresh instead of reusing the old pointer, because the picker may have
    // created a record where there was none before.
    m_questionExtract = m_question ? m_question->questionExtract(m_usage, m_choiceIndex) : nullptr;
    QString description;
    QString loadError;
    if (m_usage == TMediaUsage::EntryDetails)
        refreshNotationKeptInQuestion(description, loadError);
    else
        refreshLibraryExtract(description, loadError);

    // A load error replaces whatever description the helper built, so the label never shows normal
    // details beside a failed load.
    if (!loadError.isEmpty())
        description = tr("There was an issue loading an extract;  the content may not appear or "
                         "sound correctly.")
            + QLatin1Char('\n') + loadError;
    if (description.isEmpty())
        extractDetails->clear();
    else
        extractDetails->setText(description);

    const bool pianoUsage = m_usage == TMediaUsage::PlaybackNotation;
    {
        // setChecked emits toggled when the state changes. Blocking it keeps the slot, which is
        // meant for the user's own clicks, from running while the panel is only displaying the
        // question's flag.
        const QSignalBlocker blocker(playPianoInstead);
        playPianoInstead->setEnabled(pianoUsage);
        playPianoInstead->setChecked(m_question && m_question->PLAY_PIANO_INSTEAD);
    }
    if (pianoUsage)
        m_preview.playDefaultPrograms = playPianoInstead->isChecked();
}

// A missing record and one with empty OPTIONS both read as "< Not Set >". If the description is
// still empty after that test, a load was tried, and with no error the text is built from the
// loaded notation. m_extract is cleared because no library extract is involved, so
// selectedExtractName answers "Not selected" here even when notation exists.
void TContentExtractedWidget::refreshNotationKeptInQuestion(QString &description,
                                                            QString &loadError)
{
    btnPreview->hide();
    playControls->hide();
    btnSelectParts->hide();
    btnSelect->setText(tr("&Settings"));
    btnSelect->show();
    btnSelect->setEnabled(m_selectEnabled);
    nonSelectButtonGroup->hide();
    m_extract = nullptr;

    if (m_questionExtract && !m_questionExtract->OPTIONS.isEmpty())
        loadExtractNotation(loadError, nullptr, &m_preview, m_questionExtract, nullptr, false);
    else
        description = tr("< Not Set >");
    // Leaves before the score is handed over, so the play controls are not given notation that
    // failed to load; refresh puts the error in the label.
    if (!loadError.isEmpty())
        return;
    m_preview.relayout();
    if (description.isEmpty()) {
        // The pieces join after the time signature text: one bar and two parts add ", 1 bar" and
        // ", 2 parts.", while eight bars and one part add ", 8 bars" and ", 1 part."
        const int bars = m_preview.barCount();
        const int parts = m_preview.partCount();
        description = TTimeSigData::timeSigText(m_preview.defaultTimeSignature)
            + (bars == 1 ? tr(", 1 bar") : tr(", %1 bars").arg(bars))
            + (parts == 1 ? tr(", 1 part.") : tr(", %1 parts.").arg(parts));
    }
    playControls->setScore(&m_preview);
}

void TContentExtractedWidget::refreshLibraryExtract(QString &description, QString &loadError)
{
    description = tr("< Not Selected >");
    btnPreview->setVisible(m_mediaKind == TMediaUsage::Image);
    playControls->setVisible(isPlayedPrompt(m_usage) && m_mediaKind != TMediaUsage::AnyKind
                             && m_mediaKind != TMediaUsage::Image);
    btnSelectParts->setVisible(m_mediaKind == TMediaUsage::Notation);

    // A record marked deleted counts as no choice, so its number is not looked up. The lookup may
    // also come back null, and both cases end in the "< Not Selected >" branch.
    TContentExtract *found = m_questionExtract && !m_questionExtract->deleted
        ? contentFiles().findExtract(m_questionExtract->EXTRACT_NUM)
        : nullptr;
    m_extract = found;
    const bool editable = m_question && m_question->isEditable() && m_selectEnabled;
    btnSelect->setEnabled(editable);
    // Two cases share this branch. With a media kind but no extract, the button offers a first
    // selection; with AnyKind there is nothing to choose, so the button is hidden and the
    // description emptied.
    if (!found || m_mediaKind == TMediaUsage::AnyKind) {
        btnSelect->setText(tr("&Select"));
        btnSelect->setVisible(m_mediaKind != TMediaUsage::AnyKind);
        nonSelectButtonGroup->hide();
        if (m_mediaKind == TMediaUsage::AnyKind)
            description.clear();
        return;
    }

    btnSelect->setText(tr("&Change"));
    btnSelect->show();
    nonSelectButtonGroup->show();
    // m_question needs no null test from here on: an extract can only have been found through a
    // record that came from the question.
    btnSelectParts->setText(m_question->isEditable() ? tr("&Modify Selections")
                                                     : tr("&View Selections"));
    const TContentFile *file = found->file;
    description = file ? file->extractChoiceText(found) : found->positionText(m_mediaKind);
    if (playsExtract(m_usage)) {
        playControls->setExtract(found);
    } else if (showsNotation(m_usage)) {
        // The session is optional; without one the preview keeps the chord symbol map it already
        // has.
        if (m_session)
            m_preview.jazzSymbolMap = m_session->chordSymbols();
        fetchQuestionNotation(loadError, found, &m_preview, m_questionExtract, m_question,
                              progressParent());
        if (loadError.isEmpty())
            playControls->setScore(&m_preview);
    }
}

QString TContentExtractedWidget::selectedExtractName() const
{
    return m_extract ? m_extract->extractName : tr("Not selected");
}

// The flag is remembered because refresh sets the button's state again; if only the button were
// changed, the next refresh would undo this call.
void TContentExtractedWidget::setSelectEnabled(bool enabled)
{
    m_selectEnabled = enabled;
    btnSelect->setEnabled(enabled);
}

bool TContentExtractedWidget::showPlayPianoInstead() const
{
    // Asks isHidden, not isVisible, because isVisible is also false while a parent is hidden. The
    // property therefore reports what was set even before the panel is shown.
    return !playPianoInstead->isHidden();
}

void TContentExtractedWidget::setShowPlayPianoInstead(bool show)
{
    playPianoInstead->setVisible(show);
}

// Offers a starting text for CompareNotation only, and only for two question types.
// NotateOnNotation reads the values stored on its library extract, with no loading; EnterNotation
// has to load the notation kept in the question. Any other case gives an empty text.
QString TContentExtractedWidget::pickerSearchText() const
{
    if (!m_question || m_usage != TMediaUsage::CompareNotation)
        return QString();
    int timeSig = TTimeSigClass::tsNone;
    int bars = 0;
    if (m_question->QUESTION_TYPE == TContentQuestion::NotateOnNotation) {
        const TContentExtract *notation = m_question->extractFor(TMediaUsage::QuestionNotation, 0);
        if (!notation)
            return QString();
        timeSig = notation->timeSig;
        bars = notation->barCount();
    } else if (m_question->QUESTION_TYPE == TContentQuestion::EnterNotation) {
        TQuestionExtract *kept = m_question->questionExtract(TMediaUsage::EntryDetails, 0);
        if (!kept)
            return QString();
        // A local notation keeps this query from disturbing m_preview, which the play controls may
        // be using. If the load fails, the time signature stays tsNone and the bar count 0, so the
        // result is empty.
        TNotation loaded;
        QString error;
        loadExtractNotation(error, nullptr, &loaded, kept, nullptr, false);
        if (error.isEmpty()) {
            timeSig = loaded.defaultTimeSignature;
            bars = loaded.barCount();
        }
    } else {
        return QString();
    }
    QString text = timeSig == TTimeSigClass::tsNone ? QString() : TTimeSigData::timeSigText(timeSig);
    // The separator is added only when both parts exist: eight bars without a time signature give
    // "8 bars", with one they give its text followed by ", 8 bars", and zero bars leave the time
    // signature alone.
    if (bars > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += tr("%1 bars").arg(bars);
    }
    return text;
}

void TContentExtractedWidget::on_btnSelect_clicked()
{
    TAudioSystem::instance()->stopAll();
    if (!m_question || !m_question->isEditable())
        return;
    if (m_usage == TMediaUsage::EntryDetails) {
        // The editor is created on first use and then kept. Connecting inside this branch matters:
        // a connection made on each click would run the accepted slot several times for one
        // acceptance.
        if (!m_notationEditor) {
            m_notationEditor = TNotationEditorUser::createHosted(m_session, this);
            connect(m_notationEditor->hostForm(), &TKorvelShowForm::accepted, this,
                    &TContentExtractedWidget::notationEditor_accepted);
        }
        const QByteArray bytes =
            m_questionExtract ? m_questionExtract->OPTIONS.toUtf8() : QByteArray();
        m_notationEditor->loadNotation(bytes, false, QString(), nullptr);
        return;
    }

    TQuestionExtract *before = m_questionExtract;
    // The number is copied before the picker runs because the picker may change this same record,
    // which would leave no old value to compare with. A deleted record counts as 0: going from 12
    // to 15 is a change, from 12 to deleted is a change, and deleted staying deleted is not.
    // Without an earlier record, the mere existence of one afterwards is the change.
    const int beforeNumber = before && !before->deleted ? before->EXTRACT_NUM : 0;
    bool hasItems = false;
    auto *picker = new TExtractSelectForm(m_question, m_usage, pickerSearchText(), &hasItems,
                                          m_choiceIndex, this);
    if (hasItems)
        picker->exec();
    else
        IMessageRoutines::showWarning(window(), tr("Select Extract"),
                                      tr("There are no items of the required type to choose "
                                         "from."));
    picker->deleteLater();

    // Nothing chosen, or the extract the question had: nothing changed.
    const bool changed = before
        ? (before->deleted ? 0 : before->EXTRACT_NUM) != beforeNumber
        : m_question->questionExtract(m_usage, m_choiceIndex) != nullptr;
    if (!changed)
        return;
    refresh();
    // The selections dialog's handler emits extractSelected itself, so this branch leaves the
    // signal to it and only the other branch emits here. isHidden is used because it reflects the
    // button's own setting, whatever its parents do.
    if (!btnSelectParts->isHidden())
        QTimer::singleShot(selectionsDelayMs, this,
                           &TContentExtractedWidget::on_btnSelectParts_clicked);
    else
        emit extractSelected();
}

// Runs from the button and from the timer after a new choice. The dialog's result is not
// consulted: storeSelections is called however it was closed, and must come before the refresh
// that reads the record again.
void TContentExtractedWidget::on_btnSelectParts_clicked()
{
    TAudioSystem::instance()->stopAll();
    auto *dialog = new TQuestionExtractOptions(this);
    dialog->loadSelections(m_session, m_question, m_questionExtract, m_extract, false);
    dialog->exec();
    dialog->storeSelections();
    dialog->deleteLater();
    refresh();
    emit extractSelected();
}

void TContentExtractedWidget::on_btnPreview_clicked()
{
    TAudioSystem::instance()->stopAll();
    if (!m_extract)
        return;
    TTaskResult result;
    QByteArray data;
    {
        // The inner block ends the progress object's life as soon as the data is fetched, before
        // an error message or the viewer opens.
        const TMediaFetchProgress progress(this);
        data = m_extract->fileData(result);
    }
    if (!result.isOk()) {
        IMessageRoutines::showError(this, tr("Could not load image"),
                                    tr("The image could not be loaded."), result, false);
        return;
    }
    const QImage image = TBoundedImageReader::fromData(data);
    if (image.isNull())
        return;
    auto *viewer = new TImageViewerForm(QPixmap::fromImage(image), this);
    viewer->exec();
    viewer->deleteLater();
}

void TContentExtractedWidget::on_playPianoInstead_toggled(bool checked)
{
    // The box is enabled only for PlaybackNotation; for other usages it merely displays the
    // question's flag and must not write to it. The comparison below keeps the question from being
    // marked modified when the value is already the same.
    if (!playPianoInstead->isEnabled())
        return;
    m_preview.playDefaultPrograms = checked;
    if (m_question && m_question->PLAY_PIANO_INSTEAD != checked) {
        m_question->PLAY_PIANO_INSTEAD = checked;
        m_question->modified = true;
    }
}

void TContentExtractedWidget::notationEditor_accepted()
{
    // Accepting the editor for the first time finds no record, so one is created with extract
    // number 0 and empty options, then fetched so the text below has somewhere to go. The refresh
    // at the end loads that text back into m_preview, so the panel describes what was stored.
    if (!m_questionExtract) {
        m_question->setExtract(TMediaUsage::EntryDetails, 0, 0, QString());
        m_questionExtract = m_question->questionExtract(TMediaUsage::EntryDetails, 0);
    }
    // The document as text: a compressed blob would not survive as UTF-8.
    const QByteArray document
        = TNotationDocument::uncompressedData(m_notationEditor->notationData());
    m_questionExtract->OPTIONS = QString::fromUtf8(document);
    m_questionExtract->modified = true;
    refresh();
    emit extractSelected();
}
