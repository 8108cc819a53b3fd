// The listening side of the extract editor: the waveform with its cached
// envelope, the sound fetched once per editor, the transports, playback
// progress and the zoom of the waveform.

#include "admin/library/contentextracteditor.h"

#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilestore.h"
#include "data/content/deriveddatacache.h"
#include "data/content/waveenvelope.h"
#include "sound/audiosystem.h"
#include "sound/media/pcmsource.h"
#include "sound/mediasourcefactory.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include "ui_contentextracteditor.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

// The kinds of wave progress (TWaveOutput's play states).
constexpr int progressKind = 1;
constexpr int playFetchShowDelayMs = 100;
// The two factors undo each other: a zoom of 1.0 goes to 1.5 and back to 1.0.
constexpr float zoomInFactor = 1.5F;
constexpr float zoomOutFactor = 0.6666667F;
// The scroll area's frame, left and right.
constexpr int scrollFrame = 2;
constexpr int visibleMarginY = 50;
constexpr int followMarginDivisor = 10;

} // namespace

// If no envelope can be had, the chart stays hidden and the range buttons stay disabled, as
// loadExtract left them. The slider and the typed times still set the range.
void TContentExtractEditor::loadAudio()
{
    // These controls play the recording from the current position, using a source that
    // on_playControls_playClicked hands over, so the extract given in loadExtract is taken away
    // again. playControlsRange keeps it.
    ui->playControls->setExtract(nullptr);
    ui->playControls->setEnabled(true);
    // Lets the dialog itself take the focus, so that keyPressEvent gets the space bar.
    setFocusPolicy(Qt::StrongFocus);
    ui->playControls->setSkipBackVisible(true);
    ui->playControls->setSkipForwardVisible(true);
    setCurrentPosition(0);

    TWaveEnvelope envelope(maxChartWidth);
    envelope.setContentUuid(item->uuidText());
    TTaskResult result;
    if (!loadEnvelope(envelope, result)) {
        // A failure with an ok result means that the data was empty or gave no PCM source. The
        // error is set here so that the message has a reason.
        if (result.isOk()) {
            result.setError(tr("The item is no recording the program can read."),
                            TTaskResult::GeneralError, item->uuidText());
        }
        showError(tr("Could not load audio"), result);
        return;
    }
    // The full width lasts only until loadExtract calls setZoom(1.0F) at its end.
    ui->signalChart->setFixedWidth(maxChartWidth);
    ui->signalChart->setEnvelope(envelope);
    ui->signalChart->setStartPosMs(extract->START_POS);
    ui->signalChart->setEndPosMs(extract->END_POS);
    // A recording's chart has a position from the start, so the buttons need not wait for playback
    // as they do for the other kinds.
    setRangeButtonsEnabled(isRangeEditable());
    ui->signalChart->show();
    ui->spanSlider->setDrawTickMarks(false);
    ui->spanSlider->setAttribute(Qt::WA_NoSystemBackground);
    ui->scrollArea->setMinimumHeight(ui->signalChart->minimumHeight()
                                     + ui->spanSlider->sizeHint().height()
                                     + ui->scrollArea->horizontalScrollBar()->sizeHint().height()
                                     + ui->groupRange->layout()->spacing());
}

// A cached envelope counts only if the store also answers true for the item's UUID and the content
// hash kept with the envelope. If any step fails, loadEnvelope computes it anew.
bool TContentExtractEditor::loadCachedEnvelope(TWaveEnvelope &envelope) const
{
    const QDir *cache = derivedDataCacheDir();
    TContentFileStore *store = contentFileStore();
    return cache && store && loadDerivedDataItem(*cache, envelope)
        && store->contentHash(item->UUID, envelope.originalContentHash);
}

bool TContentExtractEditor::loadEnvelope(TWaveEnvelope &envelope, TTaskResult &result)
{
    if (loadCachedEnvelope(envelope))
        return true;
    // prepareMediaSource can return true and still leave mediaSource null, when the source it made
    // is not a TPcmSource, so both are tested.
    if (!prepareMediaSource(result) || !mediaSource)
        return false;
    {
        TLongRunningTask task(true, progressParent(), tr("Calculating sound envelope"), true,
                              TProgressForm::HourglassAnimation, 0);
        connect(mediaSource.data(), &TPcmSource::readProgress, &task,
                &TLongRunningTask::setProgressPercent);
        envelope.compute(mediaSource, false);
    }
    const QString hash = TContentFileStore::computeHash(mediaBytes.data(), result);
    if (!result.isOk())
        return false;
    // The hash has to be set before the envelope is saved, since a later load checks the cached
    // copy by its hash.
    envelope.setContentHash(hash);
    // The bytes just hashed are the item's: the next editor need not
    // fetch them to trust the cached envelope.
    if (!TContentFileStore::contentHashCache().contains(item->UUID))
        TContentFileStore::contentHashCache().insert(item->UUID, hash);
    // Without a cache directory the envelope is still usable; it is just computed again next time.
    if (QDir *cache = derivedDataCacheDir())
        saveDerivedDataItem(*cache, envelope);
    return true;
}

// The first call fetches the bytes into mediaBytes. Later calls rewind them and build a new
// source, so each play starts with one that no earlier reading has moved on.
bool TContentExtractEditor::prepareMediaSource(TTaskResult &result)
{
    if (mediaBytes.data().isEmpty()) {
        QByteArray bytes;
        {
            TLongRunningTask task(true, progressParent(), tr("Fetching media"), true,
                                  TProgressForm::CloudAnimation, playFetchShowDelayMs);
            if (TContentFileStore *store = contentFileStore()) {
                connect(store, &TContentFileStore::transferProgress, &task,
                        [&task](qlonglong done, qlonglong total) {
                            task.setProgressValueMaximum(int(done), int(total));
                        });
            }
            bytes = item->fileData(result);
        }
        if (!result.isOk() || bytes.isEmpty())
            return false;
        // setData does nothing on a QBuffer that is open, so the bytes go in before open().
        mediaBytes.setData(bytes);
        mediaBytes.open(QIODevice::ReadOnly);
    } else {
        mediaBytes.seek(0);
        // The old source goes before its successor is made, so that two don't share the read
        // position of mediaBytes.
        delete mediaSource.data();
    }
    TMediaSource *source = createMediaSource(result, &mediaBytes, this);
    // A source of another type is deleted here, and result can remain ok. Callers therefore have
    // to look at mediaSource as well.
    mediaSource = qobject_cast<TPcmSource *>(source);
    if (!mediaSource)
        delete source;
    return result.isOk();
}

// Before the dialog is visible, as while it is being loaded, progress windows belong to its
// parent.
QWidget *TContentExtractEditor::progressParent()
{
    return isVisible() ? this : parentWidget();
}

// currentPos is the place from which the next play starts. Playback moves only the chart and the
// time text, so that wavePlayProgress can return both to currentPos when the sound ends.
void TContentExtractEditor::setCurrentPosition(int ms)
{
    currentPos = ms;
    ui->signalChart->setPositionMs(ms);
    ui->currentTime->setText(formatTime(ms));
}

void TContentExtractEditor::signalChartClicked(int ms, QMouseEvent *)
{
    setCurrentPosition(ms);
    lastShownProgress = 0;
    if (ui->playControls->isPlaying())
        ui->playControls->restart();
}

void TContentExtractEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        ui->playControls->togglePlay();
        event->accept();
        return;
    }
    // Neither Escape nor Return closes the dialog or presses a button.
    QWidget::keyPressEvent(event);
}

void TContentExtractEditor::on_signalChart_spaceBarEvent()
{
    ui->playControls->togglePlay();
}

// Only a recording needs a source handed over at each click; the other kinds play the extract that
// loadExtract gave to the controls.
void TContentExtractEditor::on_playControls_playClicked()
{
    if (isAudio()) {
        TTaskResult result;
        if (prepareMediaSource(result) && mediaSource) {
            mediaSource->setPositions(currentPos, positions.itemLength());
            ui->playControls->setMediaSource(mediaSource);
        } else {
            ui->playControls->setMediaSource(nullptr);
        }
    }
    lastShownProgress = 0;
}

void TContentExtractEditor::on_playControls_stopClicked()
{
    // Makes the place that playback reached the new currentPos, so that the next play goes on from
    // there instead of from the old start.
    if (isAudio())
        setCurrentPosition(ui->signalChart->positionMs());
}

void TContentExtractEditor::on_playControlsRange_playClicked()
{
    lastShownProgress = 0;
}

void TContentExtractEditor::on_playControls_backClicked()
{
    setCurrentPosition(0);
}

void TContentExtractEditor::on_playControls_forwardClicked()
{
    setCurrentPosition(positions.itemLength());
}

void TContentExtractEditor::wavePlayProgress(uint ms, int kind)
{
    playPosition = int(ms);
    // When the sound has ended or run past the item, -1 marks that nothing plays and the display
    // returns to currentPos.
    if (!TAudioSystem::instance()->isWavePlaying() || playPosition > positions.itemLength()) {
        playPosition = -1;
        setCurrentPosition(currentPos);
        return;
    }
    // Limits how often the display is redrawn. With an interval of 100 and 1000 shown last, 1000
    // to 1099 are skipped and 1100 is shown; a smaller value, as after a jump back, is shown at
    // once.
    if (playPosition >= lastShownProgress && playPosition < lastShownProgress + progressInterval)
        return;
    if (kind == progressKind) {
        ui->currentTime->setText(formatTime(playPosition));
        ui->signalChart->setPositionMs(playPosition);
        followPlayPosition(playPosition);
    }
    lastShownProgress = playPosition;
}

void TContentExtractEditor::midiPlayProgress(int ticks)
{
    if (isAudio())
        return;
    const TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    const bool editable = isRangeEditable();
    if (isNotation()) {
        // Cleared first, so that a stop or a tick that belongs to no beat leaves no old index for
        // the range buttons to take.
        currentBeatIndex = -1;
        int bar = 0;
        int beat = 0;
        int remainder = 0;
        if (player.isPlaying() && notation.playPositionToBeat(ticks, bar, beat, remainder))
            currentBeatIndex = positions.beatIndex(bar, beat);
        if (currentBeatIndex >= 0)
            ui->currentTime->setText(beatText(currentBeatIndex));
        else
            ui->currentTime->clear();
        setRangeButtonsEnabled(currentBeatIndex >= 0 && editable);
        return;
    }
    playPosition = player.ticksToMs(ticks);
    if (!player.isPlaying() || ticks < 0 || playPosition > positions.itemLength()) {
        playPosition = -1;
        ui->currentTime->clear();
        setRangeButtonsEnabled(false);
        return;
    }
    ui->currentTime->setText(formatTime(playPosition));
    setRangeButtonsEnabled(editable);
}

// A zoom of 1.0 makes the chart as wide as the view, and smaller factors are raised to it.
void TContentExtractEditor::setZoom(float factor)
{
    zoom = factor > 1.0F ? factor : 1.0F;
    const int available = ui->scrollArea->width() - scrollFrame;
    int width = int(zoom * float(available));
    // With 800 pixels available and a maximum of 1000, a zoom of 1.5 asks for 1200: the width
    // becomes 1000 and the zoom 1.25. The next step out gives 0.83, which is raised to 1.0.
    if (width > maxChartWidth) {
        // The zoom that the widest chart is, so that Zoom Out narrows it
        // again (a whole quotient would read 1 for a chart less than twice
        // the view).
        zoom = float(maxChartWidth) / float(std::max(1, available));
        width = maxChartWidth;
    }
    ui->signalChart->setFixedWidth(width);
    scrollToPosition(width);
    ui->btnZoomOut->setEnabled(zoom > 1.0F);
    ui->btnZoomIn->setEnabled(width < maxChartWidth);
}

void TContentExtractEditor::on_btnZoomIn_clicked()
{
    ui->signalChart->invalidatePixmap();
    setZoom(zoom * zoomInFactor);
}

void TContentExtractEditor::on_btnZoomOut_clicked()
{
    ui->signalChart->invalidatePixmap();
    setZoom(zoom * zoomOutFactor);
}

void TContentExtractEditor::resizeEvent(QResizeEvent *event)
{
    // The chart's width is a multiple of the view's, so a new view width needs the same zoom
    // worked out again.
    setZoom(zoom);
    TKorvelForm::resizeEvent(event);
}

// Centres the chart's position, or the range start if that falls on pixel 0, or else what is in
// view now. For a chart of 2000 pixels, 60000 ms long, position 15000 lies at x 500; with a page
// of 800 the bar goes to 100.
void TContentExtractEditor::scrollToPosition(int chartWidth)
{
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    ui->scrollArea->widget()->updateGeometry();
    // At least 1, so that an item of length 0 does not cause a division by zero.
    const int length = std::max(1, positions.itemLength());
    int x = int(double(chartWidth) * ui->signalChart->positionMs() / length);
    if (x == 0)
        x = int(double(chartWidth) * slider.lowerValue() / length);
    if (x == 0)
        x = bar->value() + bar->pageStep() / 2;
    // The scroll area updates the bar's range only when its layout runs. Until then setValue would
    // be cut to the range of the old chart width, so the range is set by hand.
    bar->setMinimum(0);
    bar->setMaximum(chartWidth - bar->pageStep());
    bar->setValue(std::max(0, x - bar->pageStep() / 2));
    ui->scrollArea->ensureVisible(x, ui->signalChart->height() / 2, bar->pageStep() / 3,
                                  visibleMarginY);
}

void TContentExtractEditor::followPlayPosition(int ms)
{
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    const int length = std::max(1, positions.itemLength());
    const int x = int(double(ui->signalChart->width()) * ms / length);
    // Sliding keeps the played point in the middle of the view at each update; otherwise the view
    // stands still and turns like a page.
    if (slidingScroll) {
        bar->setValue(x - bar->pageStep() / 2);
        return;
    }
    // With a page of 800 the margin is 80. From a bar value of 0 the view stays until x passes
    // 720; at 721 the bar jumps to 641, which puts the point 80 pixels from the left edge.
    const int margin = bar->pageStep() / followMarginDivisor;
    if (x < bar->value() || x > bar->value() + bar->pageStep() - margin)
        bar->setValue(x - margin);
}
