#include "student/dpolrhyinfowidget.h"

#include "core/messageroutines.h"
#include "core/updatesblocker.h"
#include "notation/io/notationdocument.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/playcontrols.h"
#include "theory/catalogues/polrhypatternlist.h"
#include "theory/duration.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/notelist.h"
#include "ui_dpolrhyinfowidget.h"


namespace {

constexpr int polRhyNoPattern = 0;
constexpr int polRhyRightHand = 0;
constexpr int polRhyLeftHand = 1;

// The caption of the boxes about a pattern whose notation does not serve.
QString loadPatternCaption()
{
    return QStringLiteral("Load pattern");
}

} // namespace

TDPolRhyInfoWidget::TDPolRhyInfoWidget(int nameStyle, QWidget *parent)
    : QFrame(parent), ui(new Ui::TDPolRhyInfo)
{
    ui->setupUi(this);
    TListWidget *list = ui->patterns;
    {
        const TUpdatesBlocker blocker(list);
        list->clear();
        for (const TPolRhyPattern *pattern : polyRhythmPatterns())
            list->addItem(expandDurationMarkup(pattern->shownName, nameStyle), pattern->number);
    }
    // The current-row signal shows the first pattern; without one the
    // score is made empty all the same.
    list->selectRow(0);
    if (list->currentRow() < 0)
        on_patterns_currentRowChanged(-1);
}

TDPolRhyInfoWidget::~TDPolRhyInfoWidget() = default;

void TDPolRhyInfoWidget::on_patterns_currentRowChanged(int row)
{
    TAudioSystem::instance()->stopAll();
    const int number = row < 0 ? polRhyNoPattern : ui->patterns->valueAt(row, polRhyNoPattern);
    const TPolRhyPattern *pattern = polyRhythmPatterns().findPattern(number);
    TNotation *score = ui->notation;
    score->reset();
    score->justified = TNotationJustification::Single;
    if (pattern) {
        const QString error = TNotationDocument::loadFromData(*score, pattern->notation);
        if (!error.isEmpty())
            IMessageRoutines::showError(this, loadPatternCaption(), error, false);
        else if (score->partCount() == TPolRhyPattern::HandCount)
            prepareHands();
        else
            IMessageRoutines::showError(this, loadPatternCaption(),
                                        QStringLiteral("Pattern does not have 2 parts."), false);
    }
    score->relayout();
}

void TDPolRhyInfoWidget::prepareHands()
{
    TNotation *score = ui->notation;
    score->playMode = pmAll | pmPart;
    score->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    score->measureMarginBottom = 0;
    score->measureMarginTop = 0;
    score->systemMarginBottom = 0;
    score->systemMarginTop = 0;

    TNotationPart *right = score->part(polRhyRightHand);
    right->partName = tr("Right Hand");
    right->playChannel = TMidiPlayPart::PercussionChannel;
    right->playProgram = TPolRhyPattern::RightHandDrum;
    TNotationPart *left = score->part(polRhyLeftHand);
    left->partName = tr("Left Hand");
    left->playChannel = TMidiPlayPart::PercussionChannel;
    left->playProgram = TPolRhyPattern::LeftHandDrum;
}

void TDPolRhyInfoWidget::on_playControls_playClicked()
{
    TPlayControls *controls = ui->playControls;
    const TNotation *score = ui->notation;
    if (score->partCount() < TPolRhyPattern::HandCount) {
        // No pattern, or one whose notation lacks a hand: nothing sounds,
        // and Play stays ready for the next pattern.
        controls->setSoundData(QByteArray());
        controls->setEnabled(true);
        return;
    }

    TMidiPlayScore once;
    score->toMusicTracks(once, -1);
    TMidiPlayScore repeated = once;
    TMidiPlayPart &right = repeated.parts[polRhyRightHand];
    TMidiPlayPart &left = repeated.parts[polRhyLeftHand];
    for (int repetition = 2; repetition <= ui->repetitions->value(); ++repetition) {
        appendNotes(right.notes, once.parts.at(polRhyRightHand).notes);
        appendNotes(left.notes, once.parts.at(polRhyLeftHand).notes);
    }
    right.setChannel(TMidiPlayPart::PercussionChannel);
    right.setProgram(TPolRhyPattern::RightHandDrum);
    left.setChannel(TMidiPlayPart::PercussionChannel);
    left.setProgram(TPolRhyPattern::LeftHandDrum);

    TSMF file(false);
    file.setParts(repeated);
    controls->setSoundData(file.writeBlob());
}
