/*
 * Shows a score in a scroll area and is that score at the same time. Mouse, key and paint events
 * of the content widget arrive through eventFilter() and are passed to the score or to the note
 * palette. Methods that share a name with one of TNotationScore call it and add the widget's side:
 * sizes, scroll bars, cells, indicator and signals. The content widget is the parent of the bar
 * chord frames and grid cells, so these must go before it is replaced. An attached palette steers
 * the prompt by its selection signal, and only while it is not hidden.
 */
#include "notation/view/notation.h"

#include "core/longtaskprogress.h"
#include "core/tapcolours.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationchordwidget.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationvoice.h"
#include "notation/paint/notationscorepainter.h"
#include "notation/view/canvasqt.h"
#include "notation/view/chordframefactory.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "theory/tapitem.h"
#include "theory/taptally.h"
#include "widgets/labelwidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWindow>

#include <memory>

namespace {

constexpr int initialContentSize = 10;
// A window on a dense screen gets a little more room than the content.
constexpr int denseScreenExtra = 10;
constexpr int fixedSizeHint = 20;
constexpr int playIndicatorTop = 4;

// Tap-result legend.
constexpr int legendGap = 20;
constexpr int legendMarkerGap = 5;
constexpr int legendMarkerHeight = 11;
constexpr int legendMarkerHalfWidth = 5;
constexpr int legendMarkerDrop = 8;
constexpr int legendMissedRaise = 3;
constexpr int legendMissedPen = 3;
// The kinds in legend order: "Missed" last.
constexpr TTapEnums::TTapResult legendOrder[] = {
    TTapEnums::Tap_OnTime, TTapEnums::Tap_WrongSide, TTapEnums::Tap_Early,
    TTapEnums::Tap_Late,   TTapEnums::Tap_Extra,     TTapEnums::Tap_Missed};

bool isSelectToPlay(TNotationMouseMode mode)
{
    return mode == TNotationMouseMode::SelectToPlay;
}

// Frames of every bar chord that has one, in bar and chord order.
template<typename Visit>
void forEachBarChord(const TNotationScore &score, Visit visit)
{
    for (int b = 0; b < score.barCount(); ++b) {
        const TNotationBar *bar = score.barAt(b);
        for (int c = 0; c < bar->chordCount(); ++c)
            visit(bar->chord(c));
    }
}

} // namespace

const char *const TNotation::playIndicatorImage = ":/images/notation_play_indicator.png";

TNotation::TNotation(QWidget *parent) : QScrollArea(parent), TNotationScore(this)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackgroundRole(QPalette::Base);
    setViewportMargins(viewMargin, viewMargin, viewMargin, viewMargin);
    auto *content = new QWidget(this);
    content->setGeometry(0, 0, initialContentSize, initialContentSize);
    content->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContentWidget(content);
    // create() gives null when the style is not available. QWidget::setStyle() takes no ownership,
    // so the style is made a child of this widget to be deleted with it.
    if (QStyle *barStyle = QStyleFactory::create(QStringLiteral("fusion"))) {
        barStyle->setParent(this);
        verticalScrollBar()->setStyle(barStyle);
    }
}

TNotation::~TNotation()
{
    // The cells are removed while this object is still whole, before the base destructors delete
    // the content widget.
    clearCellGrid();
}

void TNotation::setModified(bool on)
{
    // Setting the present value again sends no signal.
    if (on == modified)
        return;
    modified = on;
    emit ModifiedChanged(on);
}

// The height at which the content fits without scrolling. Content 300 high, a frame of 1, a scroll
// bar of 15 and a pixel ratio of 2 give 300 + 2 + 15 + 10 = 327.
int TNotation::contentHeightHint(bool withScrollBar) const
{
    int height = scaledContentHeight() + 2 * frameWidth();
    if (withScrollBar && horizontalScrollBar() != nullptr)
        height += horizontalScrollBar()->sizeHint().height();
    // The handle is null until the window has been created natively; the extra room is then left
    // out.
    const QWindow *handle = window()->windowHandle();
    if (handle != nullptr && handle->devicePixelRatio() > 1.0)
        height += denseScreenExtra;
    return height;
}

int TNotation::contentWidthHint(bool withScrollBar) const
{
    int width = scaledContentWidth() + 2 * frameWidth();
    if (withScrollBar && verticalScrollBar() != nullptr)
        width += verticalScrollBar()->sizeHint().width();
    const QWindow *handle = window()->windowHandle();
    if (handle != nullptr && handle->devicePixelRatio() > 1.0)
        width += denseScreenExtra;
    return width;
}

// Passing null just detaches the old palette. The old one is disconnected first, so that its later
// choices no longer move this score's prompt.
void TNotation::setNotePalette(TfrmNotePalette *palette)
{
    if (palette == m_notePalette)
        return;
    if (m_notePalette != nullptr)
        disconnect(m_notePalette, &TfrmNotePalette::selectionChanged, this,
                   &TNotation::NotePaletteSelectionChanged);
    m_notePalette = palette;
    if (palette == nullptr)
        return;
    connect(palette, &TfrmNotePalette::selectionChanged, this,
            &TNotation::NotePaletteSelectionChanged);
    const bool promptActive = prompt()->visible;
    // A stand-alone palette manages its own visibility; any other follows the prompt.
    if (!palette->isStandAlone())
        palette->setVisible(promptActive);
    // Comes after the connection and after setVisible(): the slot takes a hidden palette's choice
    // as nothing to enter and would switch the prompt off.
    if (promptActive)
        palette->emitSelection();
}

TfrmNotePalette *TNotation::notePalette() const
{
    return m_notePalette;
}

// The counts are taken over even without a label. The label gets a blank text, because its legend
// is painted over it by paintTapLegend() when the event filter sees its paint event.
void TNotation::setTapCountLabel(QLabel *label, const TTapTally &counts)
{
    m_tapCountLabel = label;
    if (tapCounts != counts.counts) {
        tapCounts = counts.counts;
        updateView();
    }
    m_tapShortNames = counts.shortNames;
    if (label == nullptr)
        return;
    label->setText(QStringLiteral(" "));
    label->show();
    label->installEventFilter(this);
    label->setMinimumHeight(2 * label->fontMetrics().ascent());
    updateGeometry();
}

QLabel *TNotation::tapCountLabel() const
{
    return m_tapCountLabel;
}

void TNotation::setContentWidget(QWidget *widget)
{
    if (widget == nullptr || widget == m_contentWidget)
        return;
    // The frames are children of the old content widget, so the chords must let go of them before
    // setWidget() below deletes it.
    deleteBarChordWidgets();
    // The cells are children of the content widget that goes now.
    if (m_contentWidget != nullptr)
        clearCellGrid();
    m_contentWidget = widget;
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setMouseTracking(true);
    // The filter is the way the content's mouse, key, leave and paint events reach this class;
    // without it the score would be neither drawn nor clickable.
    widget->installEventFilter(this);
    viewport()->installEventFilter(this);
    setWidget(widget);
    relayout();
    updateBarChordTexts();
    createBarChordWidgets();
}

// The wish is stored even when there is no indicator yet or the mouse mode does not show one;
// setMouseMode() applies it later.
void TNotation::setPlayIndicatorVisible(bool visible)
{
    m_playIndicatorVisible = visible;
    if (m_playIndicator == nullptr || !isSelectToPlay(mouseMode))
        return;
    // Placed before it is shown, so it does not appear at an old position.
    if (visible)
        placePlayIndicator();
    m_playIndicator->setVisible(visible);
}

// A part, voice or event index out of range ends the call without any change.
void TNotation::highlightEvent(int part, int measure, int voice, int event)
{
    if (part < 0 || part >= partCount())
        return;
    const TNotationMeasure *m = this->part(part)->measureAt(measure);
    if (m == nullptr || measure < 0)
        return;
    const TNotationVoice *v = voice >= 0 && voice < m->voiceCount() ? m->voiceAt(voice) : nullptr;
    if (v == nullptr || event < 0 || event >= v->eventCount())
        return;
    toggleHighlight(v->event(event), true);
}

// Works like highlightEvent() but one level deeper, down to a single note, whose index is checked
// against the event's noteCount().
void TNotation::highlightNote(int part, int measure, int voice, int event, int note)
{
    if (part < 0 || part >= partCount())
        return;
    const TNotationMeasure *m = this->part(part)->measureAt(measure);
    if (m == nullptr || measure < 0)
        return;
    const TNotationVoice *v = voice >= 0 && voice < m->voiceCount() ? m->voiceAt(voice) : nullptr;
    if (v == nullptr || event < 0 || event >= v->eventCount())
        return;
    const TNotationEvent *e = v->event(event);
    if (note < 0 || note >= e->noteCount())
        return;
    toggleHighlight(e->note(note), true);
}

void TNotation::setEditableVoiceStemDirection(int voice, TNotationStemDirection direction)
{
    for (int i = 0; i < partCount(); ++i) {
        if (part(i)->editable)
            part(i)->setVoiceStemDirection(voice, static_cast<int>(direction));
    }
}

void TNotation::selectBarChord(int bar, int position, bool jazz, bool ensureVisible)
{
    TNotationBarChord *chord = TNotationScore::selectBarChord(bar, position, jazz);
    // The chord is already selected here; these conditions concern scrolling only. While MIDI is
    // playing the view stays where it is.
    if (chord == nullptr || !ensureVisible || !chord->hasWidget()
        || TAudioSystem::instance()->midiPlay.isPlaying())
        return;
    constexpr int visibleMargin = 50;
    ensureWidgetVisible(chord->widget()->frame(), visibleMargin, visibleMargin);
}

void TNotation::deleteBarChordWidgets()
{
    forEachBarChord(*this, [](TNotationBarChord *chord) {
        if (chord->hasWidget())
            chord->setWidget(nullptr);
    });
}

// Scroll positions and viewport sizes are in zoomed pixels, while the painter wants unscaled ones.
// If unscaled() turns a scroll value of 400 into 200 and a width of 600 into 300, the visible
// range is 200 to 500.
void TNotation::paintScore(TCanvas *canvas)
{
    const int left = unscaled(horizontalScrollBar()->value());
    const int width = unscaled(viewport()->width());
    const int top = unscaled(verticalScrollBar()->value());
    const int height = unscaled(viewport()->height());
    TNotationScorePainter(*this, canvas).draw(top, top + height, left, left + width);
}

bool TNotation::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // Fills the whole contents area, including the margins around the viewport, which the
        // viewport itself does not cover. The painter's block ends before the base class handles
        // the event, as Qt allows one active painter on a widget at a time.
        if (!testAttribute(Qt::WA_NoSystemBackground)) {
            QPainter painter(this);
            painter.fillRect(contentsRect(),
                             palette().brush(palette().currentColorGroup(), backgroundRole()));
        }
        break;
    case QEvent::KeyPress:
        if (paletteTakesKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

// Returning true keeps the event from the watched widget; what is not handled here goes to the
// base class, apart from content keys that the palette refuses, which go straight on to the
// content widget.
bool TNotation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contentWidget && m_contentWidget != nullptr) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const QPointF at = static_cast<QMouseEvent *>(event)->localPos();
            mouseRelease(qRound(at.x()), qRound(at.y()));
            return true;
        }
        case QEvent::MouseMove: {
            const QPointF at = static_cast<QMouseEvent *>(event)->localPos();
            mouseMoved(qRound(at.x()), qRound(at.y()));
            return true;
        }
        case QEvent::KeyPress:
            if (paletteTakesKey(static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::Leave:
            mouseLeave();
            return true;
        case QEvent::Paint: {
            // The painting is done completely here, in place of the content widget's own paint
            // event.
            QPainter painter(m_contentWidget);
            TCanvasQt canvas(&painter);
            paintScore(&canvas);
            return true;
        }
        default:
            break;
        }
    } else if (watched == viewport() && event->type() == QEvent::Resize) {
        // The indicator's place is computed from the viewport's width, so a resize has to move it.
        if (m_playIndicator != nullptr && m_playIndicatorVisible)
            placePlayIndicator();
    } else if (event->type() == QEvent::Paint && watched == m_tapCountLabel
               && m_tapCountLabel != nullptr) {
        // The label paints itself first; the legend goes over it. (Only a
        // paint is looked at: a label going away before the notation still
        // sends its last events here, when it is a label no more.)
        static_cast<QObject *>(m_tapCountLabel)->event(event);
        // The label was painted through a QObject pointer because event() is public there and
        // protected in QLabel. Returning true afterwards prevents a second paint over the legend.
        paintTapLegend();
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

// A small fixed size whatever the content; with autoSize on, minimumSizeHint() is what makes room
// for the score.
QSize TNotation::sizeHint() const
{
    return QSize(fixedSizeHint, fixedSizeHint);
}

QSize TNotation::minimumSizeHint() const
{
    const QSize hint = QAbstractScrollArea::minimumSizeHint();
    if (!autoSize || systemCount() == 0)
        return hint;
    // isHidden() is used rather than isVisible() because it tells whether the bar itself was
    // hidden, even while the window is not on screen yet.
    const int height = contentHeightHint(!horizontalScrollBar()->isHidden());
    // Multi justification keeps the ordinary minimum width, so the content's width does not stop
    // the widget from being made narrower.
    const int width = justified == TNotationJustification::Multi
                          ? hint.width()
                          : contentWidthHint(!verticalScrollBar()->isHidden());
    return QSize(width, height);
}

void TNotation::barChordCreated(TNotationBarChord *chord)
{
    if (chord == nullptr || chord->hasWidget() || m_contentWidget == nullptr)
        return;
    // Centred, frameless and transparent for the mouse: the score takes the clicks.
    INotationChordWidget *frameWidget = createBarChordFrame(m_contentWidget, chord->isJazz);
    // No frame can be made while no maker is installed; the chord then stays without a widget.
    if (frameWidget == nullptr)
        return;
    QFrame *frame = frameWidget->frame();
    // Taking the style off and putting it on again makes Qt work out the frame's style rules anew
    // in its present place.
    frame->style()->unpolish(frame);
    frame->style()->polish(frame);
    chord->setWidget(frameWidget);
}

// The viewport size is stored first so that the score's layout can use it. The base call fills in
// height and width, and the steps after it depend on them.
void TNotation::layout(int &height, int &width)
{
    viewportWidth = viewport()->width();
    viewportHeight = viewport()->height();
    TNotationScore::layout(height, width);
    if (m_contentWidget != nullptr)
        m_contentWidget->setFixedSize(width, height);
    // Alignment shows only when the content is shorter than the viewport; otherwise the last
    // setting is kept.
    if (height < viewportHeight) {
        switch (systemsValign) {
        case TNotationVAlign::Bottom:
            setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            break;
        case TNotationVAlign::Middle:
            setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TNotationVAlign::Top:
            setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
        }
    }
    // updateGeometry() asks the parent layout to look at the size again. Doing so from within a
    // resize could set off another one, so it is skipped then.
    if (!m_inResize && autoSize)
        updateGeometry();
    placeCellGrid();
}

// Before the window has a native handle, the application's ratio stands in.
double TNotation::devicePixelRatio() const
{
    if (const QWindow *handle = window()->windowHandle())
        return handle->devicePixelRatio();
    return qApp->devicePixelRatio();
}

void TNotation::updateView()
{
    if (m_contentWidget != nullptr)
        m_contentWidget->update();
}

int TNotation::resetHover(int x, int y)
{
    const int systems = TNotationScore::resetHover(x, y);
    hover.owner = this;
    if (!m_cellGrid.cells.isEmpty()) {
        const int extent = m_cellGrid.extent();
        // The sign tells the grid's side: an extent of 40 is stored as -40 for a grid at the
        // bottom and as 40 otherwise.
        hover.gridExtent = m_cellGrid.position == TNotationCellGrid::positionBottom ? -extent
                                                                                     : extent;
    }
    return systems;
}

void TNotation::mouseMoved(int x, int y)
{
    if (!isEnabled())
        return;
    TNotationScore::mouseMoved(x, y);
}

// With a palette attached, the value goes the long way round: the palette takes it, sends its
// selection, and NotePaletteSelectionChanged() sets the prompt. The guard sends a nested call
// straight to the score, which keeps the two from calling each other without end.
void TNotation::setPromptDuration(int duration, int dots)
{
    if (m_notePalette == nullptr || m_paletteGuard) {
        TNotationScore::setPromptDuration(duration, dots);
        return;
    }
    // The palette announces its new choice, which sets the prompt.
    m_paletteGuard = true;
    m_notePalette->setDurationAndDots(duration, dots);
    m_paletteGuard = false;
}

TNotationBarChord *TNotation::selectFiguredChord()
{
    // Read before the score handles the selection, so the signal names the bar that was hovered at
    // the start even if the call changes the hover state. The three methods below do the same.
    const int bar = hover.barIndex;
    return reportBarChord(bar, TNotationScore::selectFiguredChord());
}

TNotationBarChord *TNotation::selectJazzChord()
{
    const int bar = hover.barIndex;
    return reportBarChord(bar, TNotationScore::selectJazzChord());
}

TNotationBarChord *TNotation::editFiguredChord()
{
    const int bar = hover.barIndex;
    return reportBarChord(bar, TNotationScore::editFiguredChord());
}

TNotationBarChord *TNotation::editJazzChord()
{
    const int bar = hover.barIndex;
    return reportBarChord(bar, TNotationScore::editJazzChord());
}

void TNotation::layoutDone()
{
    // The frames follow the chords, so they are placed once the layout has settled the positions.
    placeBarChordWidgets();
}

void TNotation::createBarChordWidgets()
{
    forEachBarChord(*this, [this](TNotationBarChord *chord) {
        // Chords that already have a frame are skipped, so the method can be called repeatedly.
        if (chord->hasWidget())
            return;
        barChordCreated(chord);
        // Sets the chord's own text once more, now that it may have a frame to show it.
        chord->setText(chord->text());
    });
}

void TNotation::clear()
{
    TNotationScore::clear();
    clearCellGrid();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TNotation::reset()
{
    TNotationScore::reset();
    // Clears the pointer, not the label's text; from here on eventFilter() no longer paints a
    // legend on that label.
    m_tapCountLabel.clear();
    setPlayIndicatorVisible(true);
}

void TNotation::setViewMargin(int margin)
{
    setViewportMargins(margin, margin, margin, margin);
    TNotationScore::setViewMargin(margin);
}

void TNotation::mouseClick()
{
    if (!isEnabled())
        return;
    TNotationScore::mouseClick();
    // Sent after the score has dealt with the click, so receivers see the result of it.
    emit Clicked();
}

void TNotation::setMouseMode(TNotationMouseMode mode, bool flag)
{
    // Must come first: setPlayIndicatorVisible() below looks at the stored mouse mode and would
    // otherwise still judge by the old one.
    TNotationScore::setMouseMode(mode, flag);
    if (isSelectToPlay(mode)) {
        // The indicator is made on first use and afterwards only shown or hidden.
        if (m_playIndicator == nullptr) {
            m_playIndicator = new TLabelWidget(this);
            m_playIndicator->setObjectName(QStringLiteral("playIndicator"));
            m_playIndicator->setImageName(QString::fromLatin1(playIndicatorImage));
            // It lies over the score, so clicks on it have to pass through.
            m_playIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_playIndicator->adjustSize();
        }
        setPlayIndicatorVisible(m_playIndicatorVisible);
    } else if (m_playIndicator != nullptr) {
        m_playIndicator->hide();
    }
}

std::unique_ptr<QObject> TNotation::loadingProgress(qint64 bytes, bool compressed)
{
    // Compressed files have a threshold of their own, as their size says less about the work. A
    // file of exactly the threshold size does not count as long.
    const qint64 threshold = compressed ? compressedMusicXmlProgressBytes : musicXmlProgressBytes;
    return TLongTaskProgress::begin(bytes > threshold, this, tr("Loading file"), true,
                                    TLongTaskProgress::animationHourglass, 0);
}

void TNotation::clearPromptSelection()
{
    // The palette is cleared first; the prompt is then handled separately and the mouse position
    // refreshed only if a tuplet or tie was pending.
    if (m_notePalette != nullptr)
        m_notePalette->clearTieAndTuplet();
    TNotationPrompt *cursor = prompt();
    if (cursor->tupletLeft > 0 || cursor->tieHint) {
        cursor->clearTuplet();
        cursor->tieHint = false;
        refreshMousePosition();
    }
}

void TNotation::scrollTo(int x, int y)
{
    if (horizontalScrollBar()->value() == x && verticalScrollBar()->value() == y)
        return;
    verticalScrollBar()->setValue(y);
    horizontalScrollBar()->setValue(x);
    // findChildren() searches all levels, so widgets nested inside the content are repainted too
    // after the jump.
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->update();
}

void TNotation::setEventMinimumWidth(int width, bool left, bool right, int part, int voice)
{
    TNotationScore::setEventMinimumWidth(width, left, right, part, voice);
    for (const QList<QWidget *> &row : qAsConst(m_cellGrid.cells)) {
        for (QWidget *cell : row) {
            // The grid can have empty places, stored as null.
            if (cell == nullptr)
                continue;
            cell->setMinimumWidth(width);
            cell->resize(width, cell->height());
        }
    }
}

void TNotation::PlayPositionChanged(int position)
{
    TNotationScore::PlayPositionChanged(position);
}

void TNotation::resizeEvent(QResizeEvent *event)
{
    // While this is set, layout() does not call updateGeometry().
    m_inResize = true;
    relayout();
    QScrollArea::resizeEvent(event);
    m_inResize = false;
}

// A duration of 0 or less hides the prompt and leaves its other settings as they were. Voices
// count from 1 here and from 0 in the prompt, so voice 2 becomes voiceIndex 1.
void TNotation::NotePaletteSelectionChanged(int voice, int duration, int dots, bool rest,
                                            int accidental, int tupletLeft, int tupletRight,
                                            bool tie)
{
    // A hidden palette offers nothing to enter.
    if (m_notePalette != nullptr && m_notePalette->isHidden())
        duration = -1;
    TNotationPrompt *cursor = prompt();
    cursor->visible = duration > 0;
    if (duration > 0) {
        constexpr int down = static_cast<int>(TNotationStemDirection::Down);
        constexpr int up = static_cast<int>(TNotationStemDirection::Up);
        // Voice 1 turns a downward stem up but keeps any other setting, while voice 2 forces the
        // stem down. Other voices leave the direction alone.
        if (voice == 1 && cursor->stemDirection == down)
            cursor->stemDirection = up;
        else if (voice == 2)
            cursor->stemDirection = down;
        cursor->voiceIndex = voice - 1;
        cursor->duration = duration;
        cursor->insertAccidental = accidental;
        cursor->rest = rest;
        cursor->dotCount = dots;
        cursor->tieHint = tie;
        cursor->setTupletRatio(tupletLeft, tupletRight);
    }
    refreshMousePosition();
}

// False lets the key go on to its normal handling; a disabled notation or a hidden palette takes
// no keys.
bool TNotation::paletteTakesKey(QKeyEvent *event)
{
    if (!isEnabled() || m_notePalette == nullptr || m_notePalette->isHidden())
        return false;
    return m_notePalette->handleKey(event);
}

void TNotation::placePlayIndicator()
{
    if (m_playIndicator == nullptr)
        return;
    // The indicator is a child of this widget, not of the viewport, so the margins are added to
    // the viewport's width. A viewport 500 wide, an indicator of 20 and a margin of 5 give 500 - 1
    // - 20 + 10 = 489.
    const int x = viewport()->contentsRect().width() - 1 - m_playIndicator->width()
                  + 2 * viewMargin;
    m_playIndicator->move(x, playIndicatorTop);
    m_playIndicator->raise();
}

void TNotation::paintTapLegend()
{
    QLabel *label = m_tapCountLabel;
    QPainter painter(label);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int ascent = metrics.ascent();
    // Asks the style where a single dot would go under the label's alignment. Its left and top
    // edges give the legend a starting point that matches ordinary label text.
    const QRect dot = label->style()->itemTextRect(metrics, label->contentsRect(),
                                                   int(label->alignment()), label->isEnabled(),
                                                   QStringLiteral("."));
    const int baseline = dot.top() + ascent;
    TCanvasQt canvas(&painter);
    int x = 0;
    bool first = true;
    for (const TTapEnums::TTapResult kind : legendOrder) {
        const int count = tapCounts.value(kind);
        // Kinds that did not occur take no space; value() gives 0 for a kind without an entry.
        if (count < 1)
            continue;
        // x is carried from entry to entry. Starting at 4 with a text 60 wide, the marker is
        // centred at 4 + 60 + 5 = 69, the entry ends at 74 and the next begins at 94.
        x = first ? dot.left() : x + legendGap;
        first = false;
        const QString text = QStringLiteral("%1: %2 ")
                                 .arg(tapResultName(kind, m_tapShortNames))
                                 .arg(count);
        canvas.drawText(x, baseline, text);
        x += metrics.horizontalAdvance(text) + legendMarkerGap;
        const QColor colour = tapResultColour(kind);
        // With the baseline at 20 and an ascent of 12, top is 16: a triangle reaches from 16 to
        // 27, and the line for missed taps, raised by 3, from 13 to 24.
        const int top = baseline - ascent + legendMarkerDrop;
        if (kind == TTapEnums::Tap_Missed) {
            const int lineTop = top - legendMissedRaise;
            canvas.drawLine(x, lineTop, x, lineTop + legendMarkerHeight, legendMissedPen, colour);
        } else {
            canvas.drawTriangle(x, top, legendMarkerHeight, legendMarkerHalfWidth, colour);
        }
        x += legendMarkerGap;
    }
    painter.end();
    // The width is known only after the entries have been drawn. Setting the same minimum again
    // changes nothing, so painting does not keep triggering itself.
    label->setMinimumWidth(x);
}

// A null chord passes through without a signal.
TNotationBarChord *TNotation::reportBarChord(int bar, TNotationBarChord *chord)
{
    if (chord != nullptr)
        emit BarChordSelected(bar, chord);
    return chord;
}
