/*
 * Loads one extract of a library item into the dialog, keeps slider, text fields and stored range
 * in step while the user edits, and writes the other fields back on closing. loadExtract has to
 * run before any editing, as it sets the item and extract that the rest works on and picks the
 * scale: beat indices for a score, milliseconds otherwise. A new position comes from a slider
 * handle, a typed text or a range button, and ends in setRangeStart or setRangeEnd. Both hold the
 * shared busy flag while they move the slider, so that its change signals don't start a second
 * round.
 */
#include "admin/library/contentextracteditor.h"

#include "admin/library/mediafetchprogress.h"
#include "admin/storechangedvalue.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/settings/programsettings.h"
#include "notation/io/notationdocument.h"
#include "sound/audiosystem.h"
#include "theory/duration.h"

#include "ui_contentextracteditor.h"

#include <QCloseEvent>
#include <QStyle>

namespace {

// The editor takes the parent window's width and the least height it can.
constexpr int preferredWidth = 10000;
constexpr int preferredHeight = 10;
constexpr int parentMargin = 20;
// Above and below the slider's handles, which reach past its size hint.
constexpr int sliderRoom = 8;

// A style sheet does not look at a dynamic property again when it changes, so the field is
// unpolished and polished to take its new look. The property also serves as memory: the textEdited
// handlers read it to learn whether the other field's text was refused.
void setErrorShown(QLineEdit *field, bool error)
{
    field->setProperty("error", error);
    field->style()->unpolish(field);
    field->style()->polish(field);
}

} // namespace

TContentExtractEditor::TContentExtractEditor(QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::ContentExtractEditor>())
{
    // setupUi connects the on_ slots by name, so a slider signal raised in here would reach
    // setRangeStart while extract is still null. The guard stops it at the handler.
    TBusyGuard guard(&busy);
    const TProgramSettings *settings = TProgramSettings::instance();
    slidingScroll = settings->play_sliding_scroll;
    progressInterval = settings->play_progress_update_interval;
    ui->setupUi(this);
    ui->btnHelp->setVisible(settings->showHelp());
    TAudioSystem *sound = TAudioSystem::instance();
    if (connect(&sound->midiPlay, &TMidiPlay::NotationCallback, this,
                &TContentExtractEditor::midiPlayProgress)
        && connect(sound, &TAudioSystem::wavePlayProgress, this,
                   &TContentExtractEditor::wavePlayProgress)) {
        connect(ui->signalChart, &TChartSignal::mouseClickedMSec, this,
                &TContentExtractEditor::signalChartClicked);
    }
    slider.setSlider(ui->spanSlider);
    retranslate();
}

TContentExtractEditor::~TContentExtractEditor()
{
    // The source reads from the member mediaBytes, so it has to go before the members are
    // destroyed. The QPointer gives null for a source that is already gone, and deleting null does
    // nothing.
    delete mediaSource.data();
}

// False as long as no item is loaded, like isNotation. An item for which both are false gets a
// time range without a waveform.
bool TContentExtractEditor::isAudio() const
{
    return item && item->CONTENT_TYPE == TContentFile::KindAudio;
}

bool TContentExtractEditor::isNotation() const
{
    return item && item->CONTENT_TYPE == TContentFile::KindNotation;
}

bool TContentExtractEditor::isRangeEditable() const
{
    return extract && extract->canEdit();
}

void TContentExtractEditor::retranslate()
{
    ui->retranslateUi(this);
    // Has to follow retranslateUi, which can put the form's own title back. The caption that the
    // user reads is windowCaption, filled by showKindTexts.
    setWindowTitle(QStringLiteral(" "));
    // The texts of the loaded extract, which the form's own replace.
    if (extract) {
        showKindTexts();
        setPositionLegends();
        ui->extractNumber->setText(QStringLiteral("ID: %1").arg(extract->EXTRACT_NUM));
    }
}

void TContentExtractEditor::limitFieldLengths(const QSqlDatabase &database)
{
    // A column without a limit (a text blob) answers 0.
    const int nameLimit = TContentExtract::maxNameLength(database);
    // A line edit with a maximum length of 0 takes no text at all, so a limit of 0 must not be
    // passed on.
    if (nameLimit > 0)
        ui->extractName->setMaxLength(nameLimit);
    ui->description->setMaxLength(TContentExtract::maxDescLength(database));
    ui->tags->setMaxLength(TContentExtract::maxTagsLength(database));
}

// Keeps both pointers without taking ownership, so item and extract have to live as long as the
// editor works on them. Only a score that fails to load gives false; a recording that can't be
// read is reported by loadAudio and still gives true.
bool TContentExtractEditor::loadExtract(TContentFile *item, TContentExtract *extract)
{
    // Setting the slider's range and span below raises its change signals. Without the guard,
    // values from halfway through the setup would be stored in the extract.
    TBusyGuard guard(&busy);
    this->item = item;
    this->extract = extract;
    delete mediaSource.data();
    setWindowTitle(QStringLiteral(" "));
    setRangeButtonsEnabled(false);

    const bool editable = extract->canEdit();
    ui->extractName->setText(extract->extractName);
    ui->tags->setPlainText(extract->tags);
    // A locked extract shows its description with the duration markup expanded. That text does not
    // get back into the extract, because storeControls returns early on the same canEdit test. An
    // editable one shows the raw markup, so that storing it loses nothing.
    ui->description->setPlainText(
        editable ? extract->extractDesc
                 : expandDurationMarkup(extract->extractDesc, TProgramSettings::instance()->LANG_RHYTHM));
    for (QWidget *field : QList<QWidget *>{ui->extractName, ui->description, ui->tags})
        field->setEnabled(editable);
    ui->workName->setText(item->title());
    ui->fileType->setText(item->kindName());

    const bool rangeEditable = isRangeEditable();
    ui->musicalContent->loadContent(item, extract);
    // The range buttons wait for a position to take: the waveform's for a
    // recording, a played beat or time otherwise.
    for (QWidget *control : QList<QWidget *>{ui->musicalContent, ui->spanSlider, ui->currentTime,
                                             ui->startTime, ui->endTime})
        control->setEnabled(rangeEditable);
    ui->labelLocked->setVisible(!rangeEditable);
    showKindTexts();
    if (isAudio()) {
        ui->scrollArea->setMinimumHeight(ui->signalChart->minimumHeight()
                                         + ui->spanSlider->sizeHint().height()
                                         + ui->groupRange->layout()->spacing());
    }

    // The chart stays hidden unless loadAudio gets an envelope and shows it.
    ui->signalChart->hide();
    // Without a waveform the slider alone fills the scroll area.
    ui->scrollArea->setMaximumHeight(isAudio() ? QWIDGETSIZE_MAX
                                               : ui->spanSlider->sizeHint().height() + sliderRoom
                                                   + 2 * ui->scrollArea->frameWidth());
    ui->playControls->setExtract(extract);
    ui->playControlsRange->setExtract(extract);
    ui->groupRange->setEnabled(true);
    // The end of the item's default extract stands for the length of the whole item; without such
    // an extract the length is 0.
    const TContentExtract *whole = item->defaultExtract();
    positions.setItemLength(whole ? whole->END_POS : 0);
    slider.setScale(1);

    bool loaded = true;
    if (isNotation()) {
        setPositionLegends();
        if (!loadNotation().isEmpty()) {
            loaded = false;
            positions.setBeats({}, false);
            // storeControls looks at this state: with the group disabled it leaves the extract's
            // range alone, so the span of 0 to 0 set below does not overwrite it.
            ui->groupRange->setEnabled(false);
            ui->spanSlider->setHandleMovementMode(QxtSpanSlider::NoCrossing);
            slider.setRange(0, 0);
            slider.setSpan(0, 0);
            ui->totalTime->clear();
            ui->playControls->setExtract(nullptr);
            ui->playControlsRange->setExtract(nullptr);
        }
    } else {
        const int length = positions.itemLength();
        setPositionLegends();
        ui->totalTime->setText(formatTime(length));
        // A time range needs its start below its end, so the handles may not share a position. A
        // score's handles may, as one beat is already a range; checkTypedPosition draws the same
        // line.
        ui->spanSlider->setHandleMovementMode(QxtSpanSlider::NoOverlapping);
        // The chart width is settled first, because the slider's unit is derived from it and
        // loadAudio sizes the envelope and the chart by it.
        maxChartWidth = TExtractPositions::maxChartWidth(length);
        slider.setScale(TExtractPositions::sliderUnit(length, maxChartWidth));
        slider.setRange(0, length);
        ui->spanSlider->setTickPosition(QSlider::NoTicks);
        slider.setSpan(extract->START_POS, extract->END_POS);
        ui->startTime->setText(formatTime(extract->START_POS));
        ui->endTime->setText(formatTime(extract->END_POS));
        progressInterval = TProgramSettings::instance()->play_progress_update_interval;
        updateRangeDuration();
        if (isAudio())
            loadAudio();
    }

    setPreferredSize(preferredWidth, preferredHeight);
    // Comes after the branches above, since setZoom limits the chart by maxChartWidth and scrolls
    // by the item length and the slider.
    setZoom(1.0F);
    ui->extractNumber->setText(QStringLiteral("ID: %1").arg(extract->EXTRACT_NUM));
    return loaded;
}

// Reads the extract without a check, so it may run only once one is loaded; retranslate tests for
// that first.
void TContentExtractEditor::showKindTexts()
{
    // The label is visible only for a locked extract. If EDITABLE is set all the same, the lock
    // comes from the questions that use it, and the text says so.
    ui->labelLocked->setText(
        extract->EDITABLE ? tr("You cannot edit this extract because it is used by one or more questions.")
                          : tr("You cannot edit this read-only extract."));
    if (isNotation()) {
        ui->groupRange->setTitle(QStringLiteral("Notation"));
        ui->windowCaption->setText(tr("Notation Extract"));
    } else if (isAudio()) {
        ui->groupRange->setTitle(QStringLiteral("Audio"));
        ui->windowCaption->setText(tr("Audio Extract"));
    } else {
        ui->groupRange->setTitle(QStringLiteral("Extract"));
        ui->windowCaption->setText(tr("Extract Editor"));
    }
}

void TContentExtractEditor::setPositionLegends()
{
    const QString legend = isNotation() ? QStringLiteral("bar:beat") : QStringLiteral("mm:ss.sss");
    for (QLabel *label : {ui->lblCurrentTimeLegend, ui->lblTotalTimeLegend, ui->lblStartTimeLegend,
                          ui->lblEndTimeLegend, ui->lblRangeDurationLegend})
        label->setText(legend);
}

QString TContentExtractEditor::loadNotation()
{
    TTaskResult result;
    QByteArray bytes;
    {
        // The block ends the progress display before showError can put up its message.
        TMediaFetchProgress progress(progressParent());
        bytes = item->fileData(result);
    }
    // An empty answer without an error is turned into one, so that the message has a reason to
    // show.
    if (!result.isOk() || bytes.isEmpty()) {
        if (result.isOk())
            result.setError(tr("The item holds no data."), TTaskResult::GeneralError, item->uuidText());
        showError(tr("Could not load notation"), result);
        return result.fullText();
    }
    const QString error = TNotationDocument::loadFromData(notation, bytes);
    if (!error.isEmpty())
        return error;
    QVector<TNotationBeat> beats;
    notation.beatList(beats);
    positions.setBeats(beats, notation.hasAnacrusis());
    // The caller tests only whether the text is empty and does not show it, so any text marks the
    // failure. Without beats the slider would have nothing to span.
    if (beats.isEmpty())
        return QStringLiteral("x");
    ui->totalTime->setText(beatText(positions.lastBeatIndex()));
    int start = 0;
    int end = 0;
    positions.notationRange(*extract, start, end);
    slider.setScale(1);
    ui->spanSlider->setHandleMovementMode(QxtSpanSlider::NoCrossing);
    slider.setRange(0, positions.lastBeatIndex());
    slider.setSpan(start, end);
    ui->startTime->setText(beatText(start));
    ui->endTime->setText(beatText(end));
    updateRangeDuration();
    return QString();
}

// Positions travel through the range methods as plain ints: a beat index for a score, milliseconds
// for the rest. The kind of the item alone decides how one is read.
QString TContentExtractEditor::positionText(int position) const
{
    return isNotation() ? beatText(position) : formatTime(position);
}

void TContentExtractEditor::setRangeButtonsEnabled(bool enabled)
{
    ui->btnRangeStart->setEnabled(enabled);
    ui->btnRangeEnd->setEnabled(enabled);
}

void TContentExtractEditor::setRangeStart(int position)
{
    TBusyGuard guard(&busy);
    ui->startTime->setText(positionText(position));
    if (isAudio())
        ui->signalChart->setStartPosMs(position);
    // The slider moves before the store, because storeRangeStart and updateRangeDuration take the
    // start from the slider and not from the parameter.
    slider.setLowerPosition(position);
    storeRangeStart();
    updateRangeDuration();
}

void TContentExtractEditor::setRangeEnd(int position)
{
    TBusyGuard guard(&busy);
    ui->endTime->setText(positionText(position));
    if (isAudio())
        ui->signalChart->setEndPosMs(position);
    // As in setRangeStart, the slider has to hold the new end before the calls below read it.
    slider.setUpperPosition(position);
    storeRangeEnd();
    updateRangeDuration();
}

void TContentExtractEditor::storeRangeStart()
{
    if (isNotation())
        positions.storeNotationStart(*extract, slider.lowerValue());
    else
        positions.storeTimeStart(*extract, slider.lowerValue());
}

void TContentExtractEditor::storeRangeEnd()
{
    if (isNotation())
        positions.storeNotationEnd(*extract, slider.upperValue());
    else
        positions.storeTimeEnd(*extract, slider.upperValue());
}

// A time range shows its difference: 12000 to 15500 ms gives the text for 3500 ms. For a score
// beatLengthText gets both beat indices.
void TContentExtractEditor::updateRangeDuration()
{
    ui->rangeDuration->setText(isNotation()
                                   ? beatLengthText(slider.lowerValue(), slider.upperValue())
                                   : formatTime(slider.upperValue() - slider.lowerValue()));
}

void TContentExtractEditor::on_spanSlider_lowerValueChanged(int)
{
    // The signal's own value is passed over for slider.lowerValue(), the scaled position that
    // storeRangeStart reads too.
    if (!busy.isSet())
        setRangeStart(slider.lowerValue());
}

void TContentExtractEditor::on_spanSlider_upperValueChanged(int)
{
    if (!busy.isSet())
        setRangeEnd(slider.upperValue());
}

// A start may equal the end in a score but not in a time range: with the end at 5000 ms a typed
// 5000 is refused and 4999 taken, while in a score whose end is index 7 a start of 7 is valid.
// Refused text stays in the field and leaves the range as it was.
bool TContentExtractEditor::checkTypedPosition(QLineEdit *field, const QString &text, bool start)
{
    int position = -1;
    bool valid = false;
    if (isNotation()) {
        valid = parseBeatText(text, position)
            && (start ? position <= slider.upperValue() : position >= slider.lowerValue());
    } else {
        valid = parseTimeText(text, position)
            && (start ? position < slider.upperValue() : position > slider.lowerValue());
    }
    if (valid) {
        // setRangeStart and setRangeEnd write the text anew, which sends the cursor to the end of
        // the field. Putting it back lets the user go on typing in the middle.
        const int cursor = field->cursorPosition();
        if (start)
            setRangeStart(position);
        else
            setRangeEnd(position);
        field->setCursorPosition(cursor);
    }
    setErrorShown(field, !valid);
    return valid;
}

void TContentExtractEditor::on_startTime_textEdited(const QString &text)
{
    if (busy.isSet())
        return;
    // An end refused only because of the old start may fit now. With a range of 2000 to 5000 ms a
    // typed end of 1000 is refused; once the start is changed to 500, the second check accepts it.
    if (checkTypedPosition(ui->startTime, text, true) && ui->endTime->property("error").toBool())
        checkTypedPosition(ui->endTime, ui->endTime->text(), false);
}

void TContentExtractEditor::on_endTime_textEdited(const QString &text)
{
    if (busy.isSet())
        return;
    if (checkTypedPosition(ui->endTime, text, false) && ui->startTime->property("error").toBool())
        checkTypedPosition(ui->startTime, ui->startTime->text(), true);
}

// A negative answer means that there is no position to take, as for a score while no beat is
// playing. The range buttons then do nothing.
int TContentExtractEditor::currentPosition() const
{
    if (isAudio())
        return ui->signalChart->positionMs();
    if (isNotation())
        return currentBeatIndex;
    return playPosition;
}

void TContentExtractEditor::on_btnRangeStart_clicked()
{
    const int position = currentPosition();
    if (position < 0)
        return;
    // The end gives way first, so that the lower handle is not sent past the upper one. In a score
    // with the range at indices 2 to 5 and the position at 8, the end goes to 8 and the start
    // follows, which leaves that one beat.
    if (position > slider.upperValue())
        setRangeEnd(position);
    setRangeStart(position);
}

void TContentExtractEditor::on_btnRangeEnd_clicked()
{
    const int position = currentPosition();
    if (position < 0)
        return;
    // Here the start gives way first, for the same reason.
    if (position < slider.lowerValue())
        setRangeStart(position);
    setRangeEnd(position);
}

void TContentExtractEditor::on_btnHelp_clicked()
{
    if (isAudio())
        THelpSystem::instance()->showPage(QStringLiteral("/admin/library_extract_audio.html"));
    else if (isNotation())
        THelpSystem::instance()->showPage(QStringLiteral("/admin/library_extract_notation.html"));
}

void TContentExtractEditor::on_signalChart_startPosChanged(int)
{
}

void TContentExtractEditor::on_signalChart_endPosChanged(int)
{
}

void TContentExtractEditor::storeControls()
{
    // An extract that may not be edited keeps its values: a built-in row or
    // one that questions use must not come back to the page as changed.
    if (!extract || !extract->canEdit())
        return;
    storeChangedValue(extract->extractName, ui->extractName->text(), extract->modified);
    storeChangedValue(extract->extractDesc, ui->description->toPlainText(), extract->modified);
    storeChangedValue(extract->tags, ui->tags->toPlainText(), extract->modified);
    ui->musicalContent->storeContent();
    if (ui->groupRange->isEnabled()) {
        // The range is taken from the slider, which holds the last accepted positions, so a typed
        // text still marked as an error is not stored.
        storeRangeStart();
        storeRangeEnd();
    }
}

// Closing the window keeps the edits. They are stored before accept() ends the dialog, so that
// whoever acts on its result finds the extract up to date.
void TContentExtractEditor::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    storeControls();
    accept();
    TKorvelForm::closeEvent(event);
}

void TContentExtractEditor::showEvent(QShowEvent *event)
{
    // The preferred size is set in loadExtract, which therefore has to run before the dialog is
    // shown.
    fitAndCentreOver(this, parentWidget(), preferredSize(), parentMargin);
    TKorvelForm::showEvent(event);
}
