#include "admin/library/questiontappingpanel.h"

#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "data/content/contentquestion.h"
#include "editors/selectors/selectrhythmaccuracy.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TQuestionTappingPanel::TQuestionTappingPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageInputTapping"));
    tapAccuracy = newNamedWidget<TSelectRhythmAccuracy>(this, "tapAccuracy");
    tapNote = newNamedWidget<QLabel>(this, "tapNote");
    tapNote->setWordWrap(true);
    labelTapCountin = newNamedWidget<QLabel>(this, "labelTapCountin");
    tapCountinBars = newNamedWidget<TComboBox>(this, "tapCountinBars");
    grpTapCountin = newNamedWidget<QWidget>(this, "grpTapCountin");
    auto *tapColumn = new QVBoxLayout(grpTapCountin);
    tapColumn->setContentsMargins(0, 0, 0, 0);
    tapTypeButtons = new TButtonGroup(this);
    tapTypeDuringPlay = newGroupRadio(grpTapCountin, tapColumn, tapTypeButtons, "tapTypeDuringPlay",
                                      TContentQuestion::TapDuringPlayback);
    tapTypeAfterPlay = newGroupRadio(grpTapCountin, tapColumn, tapTypeButtons, "tapTypeAfterPlay",
                                     TContentQuestion::TapAfterPlayback);
    tapTypeNoPlay = newGroupRadio(grpTapCountin, tapColumn, tapTypeButtons, "tapTypeNoPlay",
                                  TContentQuestion::TapWithoutPlayback);
    auto *countinRow = new QHBoxLayout;
    countinRow->addWidget(labelTapCountin);
    countinRow->addWidget(tapCountinBars);
    countinRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tapAccuracy);
    layout->addWidget(tapNote);
    layout->addLayout(countinRow);
    layout->addWidget(grpTapCountin);
    layout->addStretch();
}

void TQuestionTappingPanel::retranslate()
{
    tapAccuracy->setTitle(TQuestionEditorText::tr("Tapping accuracy"));
    tapNote->setText(
        TQuestionEditorText::tr("Note:  If multiple parts are displayed or played, the "
                                "instructions need to indicate which part is to be tapped."));
    labelTapCountin->setText(TQuestionEditorText::tr("Count-in"));
    tapTypeDuringPlay->setText(
        TQuestionEditorText::tr("Tap the Display notation during Playback after count-in"));
    tapTypeAfterPlay->setText(TQuestionEditorText::tr("Imitate the Playback notation"));
    tapTypeNoPlay->setText(TQuestionEditorText::tr("Tap the Display notation"));
}
