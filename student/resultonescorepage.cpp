/*
 * Shows one score with a message and a tap tally above it and a second message below. reset()
 * prepares the score for a result, then parts are added one by one, each followed by a new layout,
 * and the tap calls address those parts by index. The upper message keeps its visibility when its
 * text changes; showMessageIfAny() settles that at the end.
 */
#include "student/resultonescorepage.h"

#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultpagewidgets.h"
#include "theory/taptally.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int messageSpacing = 20;
constexpr int messageRightMargin = 10;

} // namespace

TResultOneScorePage::TResultOneScorePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageOneScore"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    auto *messageWidget = new QWidget(this);
    messageWidget->setObjectName(QStringLiteral("scoreOneMessageWidget"));
    auto *messageRow = new QHBoxLayout(messageWidget);
    messageRow->setSpacing(messageSpacing);
    messageRow->setContentsMargins(0, 0, messageRightMargin, 0);
    m_message = makeResultLabel("scoreOneMessage", messageWidget);
    m_tapCounts = new QLabel(messageWidget);
    m_tapCounts->setObjectName(QStringLiteral("scoreOneTapCounts"));
    // Stretch 1 gives the message the row's spare width and keeps the tally at its right.
    messageRow->addWidget(m_message, 1);
    messageRow->addWidget(m_tapCounts);
    m_score = makeResultNotation("scoreOne", this);
    m_messageBottom = makeResultLabel("scoreOneMessageBottom", this);
    m_messageBottom->setAlignment(Qt::AlignCenter);
    layout->addWidget(messageWidget);
    layout->addWidget(m_score);
    layout->addWidget(m_messageBottom);
}

void TResultOneScorePage::reset(int timeSig, const QString &beatGrouping,
                                const QString &beamGrouping, const QString &message)
{
    m_message->setText(message);
    TNotation *score = m_score;
    score->reset();
    score->justified = TNotationJustification::Single;
    score->systemsValign = TNotationVAlign::Middle;
    score->defaultTimeSignature = timeSig;
    score->defaultBeatGrouping = beatGrouping;
    score->defaultBeamGrouping = beamGrouping;
    score->measureMinimumAbove = 0;
    score->measureMinimumBelow = 0;
    score->playFileTempo = false;
    // The tally of an earlier result must not stay; setTaps() hands the label to the score again.
    m_tapCounts->hide();
}

void TResultOneScorePage::addPart(const QString &caption, const QList<TMidiPlayNote> &notes,
                                  int clef, const TKeySignature &key, int staffLines)
{
    TNotationPart *part = m_score->addPart(-1);
    part->setClefType(TClefTypeClass::Type(clef));
    part->setKeySignature(key);
    part->staffLines = staffLines;
    part->setVoiceFromMusicEvents(notes, m_score, 0, int(TNotationStemDirection::Either), true);
    part->partName = caption;
    m_score->relayout();
}

// The source is only read, and a null one leaves the score as it was.
void TResultOneScorePage::addPartCopy(const QString &caption, const TNotationPart *source)
{
    if (!source)
        return;
    TNotationPart *part = m_score->addPart(-1);
    part->assign(*source, true, false, true);
    part->partName = caption;
    m_score->relayout();
}

void TResultOneScorePage::setMessage(const QString &text)
{
    m_message->setText(text);
    // Asks the layout to measure the label again, as a longer text may need more room.
    m_message->updateGeometry();
}

void TResultOneScorePage::setMessageBottom(const QString &text)
{
    m_messageBottom->setText(text);
    m_messageBottom->setVisible(!text.isEmpty());
}

void TResultOneScorePage::setTaps(const QList<TTapItem> &taps, const TTapTally &counts)
{
    m_score->setTapCountLabel(m_tapCounts, counts);
    m_score->setPartTaps(0, taps);
    m_score->updateView();
}

// Needs two parts in the score: index 0 is the first one added, index 1 the second. The view is
// updated once, after both lists are in.
void TResultOneScorePage::setTapsTwoParts(const QList<TTapItem> &tapsPart1,
                                          const QList<TTapItem> &tapsPart0,
                                          const TTapTally &counts)
{
    m_score->setTapCountLabel(m_tapCounts, counts);
    m_score->setPartTaps(1, tapsPart1);
    m_score->setPartTaps(0, tapsPart0);
    m_score->updateView();
}

void TResultOneScorePage::showMessageIfAny()
{
    m_message->setVisible(!m_message->text().isEmpty());
}
