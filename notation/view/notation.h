#ifndef NOTATION_VIEW_NOTATION_H
#define NOTATION_VIEW_NOTATION_H

#include "notation/model/notationscore.h"
#include "notation/view/notationcellgrid.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QKeyEvent;
class QLabel;
class TCanvas;
class TLabelWidget;
class TNotationBarChord;
class TNotationSelections;
class TTapTally;
class TfrmNotePalette;

// The widget that shows a score: a scroll area and, at the same time, the
// score itself, whose window hooks it overrides. It paints the score on its
// content widget, turns mouse and key events into score operations, sizes
// itself from the laid-out score and places widgets over it: bar-chord
// frames, the play indicator, part buttons and a grid of cells.
class TNotation : public QScrollArea, public TNotationScore
{
    Q_OBJECT
    Q_PROPERTY(int zoom READ zoomPercent WRITE setZoom)

public:
    // The image of the play indicator in the embedded resources.
    static const char *const playIndicatorImage;
    // Plain and compressed MusicXML larger than these show a progress window.
    static constexpr qint64 musicXmlProgressBytes = 512000;
    static constexpr qint64 compressedMusicXmlProgressBytes = 102400;

    explicit TNotation(QWidget *parent = nullptr);
    ~TNotation() override;

    int zoomPercent() const { return zoom; }

    // Emits ModifiedChanged when the flag changes.
    void setModified(bool on) override;
    int contentHeightHint(bool withScrollBar) const;
    int contentWidthHint(bool withScrollBar) const;
    void setNotePalette(TfrmNotePalette *palette);
    TfrmNotePalette *notePalette() const;
    // The label on which the legend of the tap results is painted.
    void setTapCountLabel(QLabel *label, const TTapTally &counts);
    QLabel *tapCountLabel() const;
    QWidget *contentWidget() const { return m_contentWidget; }
    void setContentWidget(QWidget *widget);
    void setPlayIndicatorVisible(bool visible);
    bool isPlayButtonVisible() const { return m_playIndicatorVisible; }
    // Null until SelectToPlay first needs it.
    TLabelWidget *playIndicator() const { return m_playIndicator; }
    // Out-of-range indexes do nothing.
    void highlightEvent(int part, int measure, int voice, int event);
    void highlightNote(int part, int measure, int voice, int event, int note);
    void setEditableVoiceStemDirection(int voice, TNotationStemDirection direction);
    void selectBarChord(int bar, int position, bool jazz, bool ensureVisible);
    void deleteBarChordWidgets();
    // Draws the part of the score the viewport shows.
    void paintScore(TCanvas *canvas);

    // The grid of cells along one voice; each build replaces the last.
    QList<QWidget *> setCellGrid(const TNotationCellGrid &options);
    QList<QList<QWidget *>> &setCellGridRows(const TNotationCellGrid &options);
    void clearCellGrid();
    const TNotationCellGrid &cellGrid() const { return m_cellGrid; }

    // The buttons beside the part names and the bar-chord rows.
    void createPartButtons(bool showPlay, bool showView, bool showEdit, bool showPercussion,
                           bool interactive, bool highlight, bool assess);
    void createBarChordRowButtons(bool chordQuestion, bool figured, bool interactive);
    // The parts and ranges the user chose with the buttons and the marks,
    // and whether the marks split a tied pair.
    void fillSelections(TNotationSelections &selections) const;

    // QWidget.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The score's window hooks.
    void barChordCreated(TNotationBarChord *chord) override;
    void layout(int &height, int &width) override;
    double devicePixelRatio() const override;
    void updateView() override;
    // Tells the score's hit test the height of the cell grid.
    int resetHover(int x, int y) override;
    // Moves and clicks are ignored while the widget is disabled.
    void mouseMoved(int x, int y) override;
    // With a palette attached the palette chooses, and its choice comes back.
    void setPromptDuration(int duration, int dots) override;
    void setBarChordRows(bool showJazz, bool showFigured, bool keepFirst,
                         bool firstIsJazz) override;
    TNotationBarChord *selectFiguredChord() override;
    TNotationBarChord *selectJazzChord() override;
    TNotationBarChord *editFiguredChord() override;
    TNotationBarChord *editJazzChord() override;
    void layoutDone() override;
    void createBarChordWidgets() override;
    void clear() override;
    void reset() override;
    void setViewMargin(int margin) override;
    // Emits Clicked after the score's click.
    void mouseClick() override;
    void setMouseMode(TNotationMouseMode mode, bool flag) override;
    // The long-task progress for a file above its size threshold.
    std::unique_ptr<QObject> loadingProgress(qint64 bytes, bool compressed) override;
    void clearPromptSelection() override;
    bool setEditableParts(const QVector<int> &parts, bool editableOnly) override;
    bool setPercussionParts(const QVector<int> &parts) override;
    bool setPlayableParts(const QVector<int> &parts) override;
    bool setViewedParts(const QVector<int> &parts, QVector<int> &removed) override;
    void scrollTo(int x, int y) override;
    void setEventMinimumWidth(int width, bool left, bool right, int part, int voice) override;

signals:
    void ModifiedChanged(bool modified);
    void Clicked();
    void BarChordSelected(int bar, TNotationBarChord *chord);
    void PartPercussionToggled(int part, bool on);

public slots:
    // The player's position, reaching the score on the GUI thread.
    void PlayPositionChanged(int position) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void BarChordsViewToggled(int row, bool checked);
    void NotePaletteSelectionChanged(int voice, int duration, int dots, bool rest, int accidental,
                                     int tupletLeft, int tupletRight, bool tie);
    void PartButtonToggled(int part, bool on);
    void PartEditButtonToggled(int part, bool on);

private:
    // Moves the cells to their events after a layout.
    void placeCellGrid();
    // Moves the bar-chord frames and the row buttons after a layout.
    void placeBarChordWidgets();
    // True when an attached, visible palette takes the key.
    bool paletteTakesKey(QKeyEvent *event);
    void placePlayIndicator();
    void paintTapLegend();
    // The bar chord the mouse operation returned, reported with the bar
    // under the mouse when it started.
    TNotationBarChord *reportBarChord(int bar, TNotationBarChord *chord);

    TNotationCellGrid m_cellGrid;
    QPointer<TfrmNotePalette> m_notePalette;
    bool m_playIndicatorVisible = true;
    TLabelWidget *m_playIndicator = nullptr;
    QPointer<QLabel> m_tapCountLabel;
    QWidget *m_contentWidget = nullptr;
    // The legend names the alternative kinds.
    bool m_tapShortNames = false;
    // While the palette is told a prompt duration, the duration it announces
    // back sets the score's prompt instead of being told to it again.
    bool m_paletteGuard = false;
    // While a resize lays the score out, which must not ask for a new size.
    bool m_inResize = false;
};

#endif // NOTATION_VIEW_NOTATION_H
