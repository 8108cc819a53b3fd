/*
 * Builds a scrollable page with two scores, one above the other, each under a row of icon and
 * caption, and fills them with notes. The constructor creates the widgets once; reset and the
 * setters then adapt them for each result. Bottom captions and icons depend on whether the bottom
 * score is hidden, so the setters consult each other's widgets. fillScores, setNotes and
 * fillScoresTwoParts start from a cleared score, whereas addPart adds to what is there; each of
 * them ends by laying the score out again.
 */
#include "student/resulttwoscorepage.h"

#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultpagewidgets.h"
#include "theory/notes/noteoperations.h"
#include "theory/notes/staffplacement.h"
#include "widgets/labelwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Each part's clef: ctNone picks treble or bass for the notes.
TClefTypeClass::Type clefFor(int clef, const QList<TMidiPlayNote> &notes)
{
    // Only the clef is chosen; the notes keep their pitch, unlike in placeOnStaff.
    if (clef == TClefTypeClass::ctNone)
        return chooseClefForNotes(notes, true, false, false, true);
    return TClefTypeClass::Type(clef);
}

// A score's clef and notes: ctNone writes them on the treble or bass staff
// in the octave that keeps them mostly inside it, as a teacher writes a
// scale or chord; a clef given keeps them where they sound.
TClefTypeClass::Type placeOnStaff(int clef, QList<TMidiPlayNote> &notes)
{
    if (clef != TClefTypeClass::ctNone)
        return TClefTypeClass::Type(clef);
    // apply may change the notes in place, so callers hand in a copy of their own.
    const TStaffPlacement placement = TStaffPlacement::forNotes(notes);
    placement.apply(notes);
    return placement.clef;
}

// A score of the page made ready for its parts.
void prepareScore(TNotation *score, int timeSig)
{
    score->justified = TNotationJustification::SingleMiddle;
    score->defaultTimeSignature = timeSig;
    // Removes what an earlier fill left, so that filling again does not pile up parts.
    score->clear();
}

// A part appended to the score, its first bar's voice 0 filled.
TNotationPart *appendFilledPart(TNotation *score, TClefTypeClass::Type clef,
                                const TKeySignature &key, const QList<TMidiPlayNote> &notes)
{
    TNotationPart *part = score->addPart(-1);
    part->setClefType(clef);
    part->setKeySignature(key);
    part->setVoiceFromMusicEvents(notes, score, 0, int(TNotationStemDirection::Either), true);
    return part;
}

} // namespace

TResultTwoScorePage::TResultTwoScorePage(QWidget *parent) : QWidget(parent)
{
    // This name and those of the message, captions and scores below are also the names used in the
    // result page's XML table. Changing one here alone stops that widget from being saved and
    // restored.
    setObjectName(QStringLiteral("pageTwoScore"));
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scoreTwoScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame follows the width of the scroll area, so with the horizontal bar off the labels
    // wrap and only the height can outgrow the screen.
    m_scroll->setWidgetResizable(true);
    auto *frame = new QFrame(m_scroll);
    frame->setObjectName(QStringLiteral("pageTwoScoreFrame"));
    m_layout = new QVBoxLayout(frame);
    m_layout->setSpacing(0);
    m_message = makeResultLabel("scoreTwoMessage", frame);
    m_topIcon = makeResultIcon("scoreTwoTopIcon", frame);
    m_topCaption = makeResultLabel("scoreTwoTopCaption", frame);
    m_top = makeResultNotation("scoreTwoTop", frame);
    m_bottomIcon = makeResultIcon("scoreTwoBottomIcon", frame);
    m_bottomCaption = makeResultLabel("scoreTwoBottomCaption", frame);
    m_bottom = makeResultNotation("scoreTwoBottom", frame);
    m_messageBottom = makeResultLabel("scoreTwoMessageBottom", frame);
    m_messageBottom->setAlignment(Qt::AlignCenter);
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(m_topIcon);
    // The stretch gives the caption all the width that the fixed-size icon leaves.
    topRow->addWidget(m_topCaption, 1);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_bottomIcon);
    bottomRow->addWidget(m_bottomCaption, 1);
    m_layout->addWidget(m_message);
    m_layout->addLayout(topRow);
    m_layout->addWidget(m_top);
    m_layout->addLayout(bottomRow);
    m_layout->addWidget(m_bottom);
    m_layout->addWidget(m_messageBottom);
    // Each staff takes the room its laid-out notes need; the page's scroll
    // area scrolls what a screen cannot hold.
    for (TNotation *score : {m_top, m_bottom})
        score->setAutoSize(true);
    // Set only once the frame has its layout; a layout added to the widget afterwards would leave
    // it invisible in the scroll area.
    m_scroll->setWidget(frame);
    pageLayout->addWidget(m_scroll);
}

// Restores the message and both scores, but leaves the captions, the icons and the visibility of
// the bottom score as they are.
void TResultTwoScorePage::reset(const QString &drillMessage)
{
    // The text is stored although the label is hidden, so showing the label later is enough.
    m_message->setText(drillMessage);
    m_message->hide();
    for (TNotation *score : {m_top, m_bottom}) {
        // Comes before the margins, so that they are set on a score already reset.
        score->reset();
        score->setViewMargin(0);
        score->systemMarginTop = 0;
        score->systemMarginBottom = 0;
        score->measureMarginTop = -1;
        score->measureMarginBottom = -1;
        score->measureMinimumAbove = -1;
        score->measureMinimumBelow = -1;
        score->playFileTempo = false;
    }
    // Otherwise the page would open at the position where the previous result was scrolled to.
    m_scroll->verticalScrollBar()->setValue(0);
}

void TResultTwoScorePage::setCaptions(const QString &top, const QString &bottom)
{
    m_topCaption->setText(top);
    m_bottomCaption->setText(bottom);
    // isHidden gives the score's own state, so this also works before the page is on screen. With
    // the bottom score hidden, a new caption is stored and appears once setBottomVisible shows the
    // score.
    m_bottomCaption->setVisible(!bottom.isEmpty() && !m_bottom->isHidden());
}

void TResultTwoScorePage::setCaptionsVisible(bool visible)
{
    m_topCaption->setVisible(visible);
    m_bottomCaption->setVisible(visible && !m_bottom->isHidden());
}

void TResultTwoScorePage::setBottomVisible(bool visible)
{
    m_bottom->setVisible(visible);
    m_bottomCaption->setVisible(visible && !m_bottomCaption->text().isEmpty());
    // The top icon's state serves as the record of whether icons are on, so no separate flag is
    // kept.
    m_bottomIcon->setVisible(visible && !m_topIcon->isHidden());
}

void TResultTwoScorePage::setIconsVisible(bool visible)
{
    m_topIcon->setVisible(visible);
    m_bottomIcon->setVisible(visible && !m_bottom->isHidden());
}

void TResultTwoScorePage::setMessageBottom(const QString &text)
{
    m_messageBottom->setText(text);
    // An empty text hides the label, so it takes no room in the layout.
    m_messageBottom->setVisible(!text.isEmpty());
}

void TResultTwoScorePage::setMessage(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

// Kind 1 favours the top score 2 to 1, kind 2 the bottom one 1 to 2: of 300 pixels to share, kind
// 1 aims at 200 and 100. Any other value sets both factors to 0, which leaves the sizes to the
// widgets' own hints.
void TResultTwoScorePage::setStretch(int kind)
{
    int top = 0;
    int bottom = 0;
    if (kind == 1) {
        top = 2;
        bottom = 1;
    } else if (kind == 2) {
        top = 1;
        bottom = 2;
    }
    // Works because both scores sit directly in this layout; widgets inside the nested rows would
    // not be found.
    m_layout->setStretchFactor(m_top, top);
    m_layout->setStretchFactor(m_bottom, bottom);
}

void TResultTwoScorePage::fillScores(const QList<TMidiPlayNote> &topNotes,
                                     const QList<TMidiPlayNote> &bottomNotes,
                                     const TKeySignature &key, int clef, int timeSig)
{
    const std::pair<TNotation *, const QList<TMidiPlayNote> *> scores[] = {
        {m_top, &topNotes}, {m_bottom, &bottomNotes}};
    for (const auto &[score, notes] : scores) {
        // A copy, since placing may move the notes and the caller's list must stay as it is. Each
        // score is placed by itself, so with ctNone the two can end up with different clefs.
        QList<TMidiPlayNote> placed = *notes;
        const TClefTypeClass::Type partClef = placeOnStaff(clef, placed);
        score->defaultClef = partClef;
        prepareScore(score, timeSig);
        appendFilledPart(score, partClef, key, placed);
        score->relayout();
    }
}

// Does not clear the score, so repeated calls add one part after another. The notes keep their
// pitch even when the clef is chosen here.
void TResultTwoScorePage::addPart(bool top, const QList<TMidiPlayNote> &notes, int clef,
                                  const TKeySignature &key)
{
    TNotation *score = top ? m_top : m_bottom;
    score->justified = TNotationJustification::Single;
    const TClefTypeClass::Type partClef = clefFor(clef, notes);
    TNotationPart *part = score->addPart(-1);
    part->setClefType(partClef);
    // Percussion is drawn on a single line, every other clef on five.
    part->staffLines = partClef == TClefTypeClass::ctPercussion ? 1 : 5;
    part->setKeySignature(key);
    part->timeSigDraw = false;
    part->setVoiceFromMusicEvents(notes, score, 0, int(TNotationStemDirection::Either), true);
    score->relayout();
}

void TResultTwoScorePage::setNotes(bool upper, const QList<TMidiPlayNote> &notes, int clef,
                                   const TKeySignature &key)
{
    TNotation *score = upper ? m_top : m_bottom;
    QList<TMidiPlayNote> placed = notes;
    const TClefTypeClass::Type partClef = placeOnStaff(clef, placed);
    score->defaultClef = partClef;
    prepareScore(score, TTimeSigClass::ts44);
    // The bar still has a time signature, but neither the score nor the part draws it.
    score->timeSigDraw = false;
    TNotationPart *part = score->addPart(-1);
    part->setClefType(partClef);
    part->setKeySignature(key);
    part->timeSigDraw = false;
    // The notes go straight into measure 0 below, so a bar has to be there first.
    score->insertBar(-1);
    // First and last index are both inclusive: four notes give the range 0 to 3.
    part->measure(0)->setVoiceFromMusicEvents(placed, 0, placed.size() - 1, 0,
                                              int(TNotationStemDirection::Either));
    score->relayout();
}

// The clefs are fixed, treble for the first part and bass for the second, so no placement takes
// place and the notes keep their octave.
void TResultTwoScorePage::fillScoresTwoParts(const QList<TMidiPlayNote> &topPart0,
                                             const QList<TMidiPlayNote> &topPart1,
                                             const QList<TMidiPlayNote> &bottomPart0,
                                             const QList<TMidiPlayNote> &bottomPart1,
                                             const TKeySignature &key, int timeSig)
{
    const std::tuple<TNotation *, const QList<TMidiPlayNote> *, const QList<TMidiPlayNote> *>
        scores[] = {{m_top, &topPart0, &topPart1}, {m_bottom, &bottomPart0, &bottomPart1}};
    for (const auto &[score, part0, part1] : scores) {
        prepareScore(score, timeSig);
        appendFilledPart(score, TClefTypeClass::ctTreble, key, *part0);
        appendFilledPart(score, TClefTypeClass::ctBass, key, *part1);
        // One layout after both parts are in, since each affects the space the score needs.
        score->relayout();
    }
}
