#ifndef ADMIN_LIBRARY_CONTENTEXTRACTEDITOR_H
#define ADMIN_LIBRARY_CONTENTEXTRACTEDITOR_H

#include "admin/library/extractpositions.h"
#include "core/base/busyflag.h"
#include "core/korvelform.h"
#include "notation/view/notation.h"
#include "widgets/scaledspanslider.h"

#include <QBuffer>
#include <QPointer>

#include <memory>

class QLineEdit;
class QMouseEvent;
class QSqlDatabase;
class TContentExtract;
class TContentFile;
class TPcmSource;
class TTaskResult;
class TWaveEnvelope;

namespace Ui {
class ContentExtractEditor;
}

// The dialog in which a teacher edits one extract of a library item: its
// name, description and tags, its musical values and its range. A
// recording's range is chosen on its zoomable waveform in milliseconds, a
// score's in bars and beats, a MIDI file's as a time range; two transports
// play the item from the current position and the extract's range. The
// editor changes the extract in memory and sets its modified flag; the
// Library page saves it. An extract that may not be edited is shown and
// left as it was.
class TContentExtractEditor : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TContentExtractEditor(QWidget *parent);
    ~TContentExtractEditor() override;

    // Fills the editor; false when a score cannot be prepared, and then the
    // editor is not to be shown.
    bool loadExtract(TContentFile *item, TContentExtract *extract);
    // The name, description and tags take at most what their columns in
    // the database hold.
    void limitFieldLengths(const QSqlDatabase &database);

    static QString formatTime(int ms) { return TExtractPositions::formatTime(ms); }
    QString beatText(int index) const { return positions.beatText(index); }
    bool parseTimeText(const QString &text, int &ms) const { return positions.parseTimeText(text, ms); }
    bool parseBeatText(const QString &text, int &index) const
    {
        return positions.parseBeatText(text, index);
    }
    QString beatLengthText(int first, int last) const { return positions.beatLengthText(first, last); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnZoomIn_clicked();
    void on_btnZoomOut_clicked();
    void on_btnRangeStart_clicked();
    void on_btnRangeEnd_clicked();
    void on_btnHelp_clicked();
    void on_spanSlider_lowerValueChanged(int value);
    void on_spanSlider_upperValueChanged(int value);
    void on_startTime_textEdited(const QString &text);
    void on_endTime_textEdited(const QString &text);
    void midiPlayProgress(int ticks);
    void wavePlayProgress(uint ms, int kind);
    void signalChartClicked(int ms, QMouseEvent *event);
    void on_signalChart_startPosChanged(int position);
    void on_signalChart_endPosChanged(int position);
    void on_playControls_playClicked();
    void on_playControls_stopClicked();
    void on_playControlsRange_playClicked();
    void on_signalChart_spaceBarEvent();
    void on_playControls_backClicked();
    void on_playControls_forwardClicked();

private:
    bool isAudio() const;
    bool isNotation() const;
    bool isRangeEditable() const;
    // The caption, range title and lock text of the item's kind.
    void showKindTexts();
    // "bar:beat" for a score, else "mm:ss.sss".
    void setPositionLegends();
    // The score's beat table and range; the error text, empty on success.
    QString loadNotation();
    void loadAudio();
    void setRangeStart(int position);
    void setRangeEnd(int position);
    void storeRangeStart();
    void storeRangeEnd();
    void updateRangeDuration();
    void storeControls();
    // Checks a typed start or end; a valid one moves the range.
    bool checkTypedPosition(QLineEdit *field, const QString &text, bool start);
    QString positionText(int position) const;
    int currentPosition() const;
    void setRangeButtonsEnabled(bool enabled);

    // Playback and the waveform.
    void setCurrentPosition(int ms);
    // The envelope from the cache, or computed and cached; false with the
    // reason in result (ok when the bytes are no recording).
    bool loadEnvelope(TWaveEnvelope &envelope, TTaskResult &result);
    bool loadCachedEnvelope(TWaveEnvelope &envelope) const;
    bool prepareMediaSource(TTaskResult &result);
    QWidget *progressParent();
    void setZoom(float factor);
    void scrollToPosition(int chartWidth);
    void followPlayPosition(int ms);

    TExtractPositions positions;
    int currentBeatIndex = -1;
    TContentExtract *extract = nullptr;
    TContentFile *item = nullptr;
    // Holds a score's music, never shown.
    TNotation notation;
    TBusyFlag busy;
    int playPosition = -1;
    int currentPos = 0;
    QBuffer mediaBytes;
    QPointer<TPcmSource> mediaSource;
    float zoom = 1.0F;
    int maxChartWidth = TExtractPositions::maxChartWidthLimit;
    TScaledSpanSlider slider;
    bool slidingScroll = false;
    int lastShownProgress = 0;
    int progressInterval = 0;
    std::unique_ptr<Ui::ContentExtractEditor> ui;
};

#endif // ADMIN_LIBRARY_CONTENTEXTRACTEDITOR_H
