#include "notation/view/notation.h"

#include "theory/taptally.h"
#include "widgets/labelwidget.h"

#include <QLabel>

const char *const TNotation::playIndicatorImage = ":/images/notation_play_indicator.png";

TNotation::TNotation(QWidget *parent) : QScrollArea(parent), TNotationScore(this)
{
}

TNotation::~TNotation() = default;

void TNotation::setModified(bool on)
{
    if (on != modified) {
        modified = on;
        emit ModifiedChanged(on);
    }
}

int TNotation::contentHeightHint(bool withScrollBar) const
{
    Q_UNUSED(withScrollBar)
    return scaledContentHeight();
}

int TNotation::contentWidthHint(bool withScrollBar) const
{
    Q_UNUSED(withScrollBar)
    return scaledContentWidth();
}

void TNotation::setNotePalette(TfrmNotePalette *palette)
{
    Q_UNUSED(palette)
}

TfrmNotePalette *TNotation::notePalette() const
{
    return nullptr;
}

void TNotation::setTapCountLabel(QLabel *label, const TTapTally &counts)
{
    m_tapCountLabel = label;
    m_tapShortNames = counts.shortNames;
}

QLabel *TNotation::tapCountLabel() const
{
    return m_tapCountLabel;
}

void TNotation::setContentWidget(QWidget *widget)
{
    m_contentWidget = widget;
}

void TNotation::setPlayIndicatorVisible(bool visible)
{
    m_playIndicatorVisible = visible;
}

void TNotation::highlightEvent(int part, int measure, int voice, int event)
{
    Q_UNUSED(part)
    Q_UNUSED(measure)
    Q_UNUSED(voice)
    Q_UNUSED(event)
}

void TNotation::highlightNote(int part, int measure, int voice, int event, int note)
{
    Q_UNUSED(part)
    Q_UNUSED(measure)
    Q_UNUSED(voice)
    Q_UNUSED(event)
    Q_UNUSED(note)
}

void TNotation::setEditableVoiceStemDirection(int voice, TNotationStemDirection direction)
{
    Q_UNUSED(voice)
    Q_UNUSED(direction)
}

void TNotation::selectBarChord(int bar, int position, bool jazz, bool ensureVisible)
{
    Q_UNUSED(ensureVisible)
    TNotationScore::selectBarChord(bar, position, jazz);
}

void TNotation::deleteBarChordWidgets()
{
}

void TNotation::paintScore(TCanvas *canvas)
{
    Q_UNUSED(canvas)
}

bool TNotation::event(QEvent *event)
{
    return QScrollArea::event(event);
}

bool TNotation::eventFilter(QObject *watched, QEvent *event)
{
    return QScrollArea::eventFilter(watched, event);
}

QSize TNotation::sizeHint() const
{
    return QScrollArea::sizeHint();
}

QSize TNotation::minimumSizeHint() const
{
    return QScrollArea::minimumSizeHint();
}

void TNotation::barChordCreated(TNotationBarChord *chord)
{
    Q_UNUSED(chord)
}

void TNotation::layout(int &height, int &width)
{
    TNotationScore::layout(height, width);
    placeCellGrid();
}

double TNotation::devicePixelRatio() const
{
    return TNotationScore::devicePixelRatio();
}

void TNotation::updateView()
{
}

TNotationBarChord *TNotation::selectFiguredChord()
{
    return TNotationScore::selectFiguredChord();
}

TNotationBarChord *TNotation::selectJazzChord()
{
    return TNotationScore::selectJazzChord();
}

TNotationBarChord *TNotation::editFiguredChord()
{
    return TNotationScore::editFiguredChord();
}

TNotationBarChord *TNotation::editJazzChord()
{
    return TNotationScore::editJazzChord();
}

void TNotation::layoutDone()
{
    placeBarChordWidgets();
}

void TNotation::createBarChordWidgets()
{
}

void TNotation::clear()
{
    TNotationScore::clear();
}

void TNotation::reset()
{
    TNotationScore::reset();
}

void TNotation::toggleHighlight(TNotationSymbol *symbol, bool foreground)
{
    TNotationScore::toggleHighlight(symbol, foreground);
}

void TNotation::setViewMargin(int margin)
{
    TNotationScore::setViewMargin(margin);
}

void TNotation::setMouseMode(TNotationMouseMode mode, bool flag)
{
    TNotationScore::setMouseMode(mode, flag);
}

QString TNotation::readCompressedMusicXml(QIODevice *device, const TKey &key)
{
    return TNotationScore::readCompressedMusicXml(device, key);
}

QString TNotation::readMusicXml(QIODevice *device, const TKey &key)
{
    return TNotationScore::readMusicXml(device, key);
}

void TNotation::clearPromptSelection()
{
}

void TNotation::scrollTo(int x, int y)
{
    TNotationScore::scrollTo(x, y);
}

void TNotation::setEventMinimumWidth(int width, bool left, bool right, int part, int voice)
{
    TNotationScore::setEventMinimumWidth(width, left, right, part, voice);
}

void TNotation::PlayPositionChanged(int position)
{
    TNotationScore::PlayPositionChanged(position);
}

void TNotation::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
}

void TNotation::NotePaletteSelectionChanged(int voice, int duration, int dots, bool rest,
                                            int accidental, int tupletLeft, int tupletRight,
                                            bool tie)
{
    Q_UNUSED(voice)
    Q_UNUSED(duration)
    Q_UNUSED(dots)
    Q_UNUSED(rest)
    Q_UNUSED(accidental)
    Q_UNUSED(tupletLeft)
    Q_UNUSED(tupletRight)
    Q_UNUSED(tie)
}

void TNotation::placePlayIndicator()
{
}

void TNotation::paintTapLegend()
{
}

TNotationBarChord *TNotation::reportBarChord(int bar, TNotationBarChord *chord)
{
    if (chord != nullptr) {
        emit BarChordSelected(bar, chord);
    }
    return chord;
}
