/*
 * Copies a pulse-tapping level's settings to the page's controls and back, leaving the rhythm
 * itself to the embedded rhythm panel. The start-by bar is held in the list as an index counted
 * from firstStartByBar, so the order of the texts matters.
 */
#include "topics/rhythm/vpultapleveleditor.h"

#include "topics/rhythm/vpultaplevel.h"

#include "ui_vpultapleveleditor.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The bars by whose start tapping may be required, from the second on.
const char *const startByBarTexts[] = {QT_TRANSLATE_NOOP("TVPulTapEditForm", "2"),
                                       QT_TRANSLATE_NOOP("TVPulTapEditForm", "3"),
                                       QT_TRANSLATE_NOOP("TVPulTapEditForm", "4"),
                                       QT_TRANSLATE_NOOP("TVPulTapEditForm", "5"),
                                       QT_TRANSLATE_NOOP("TVPulTapEditForm", "6")};

} // namespace

TVPulTapLevelEditor::TVPulTapLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVPulTapEditForm)
{
    ui->setupUi(this);
    retranslate();
}

// Defined here because the unique_ptr can delete the Ui object only where its full type is known.
TVPulTapLevelEditor::~TVPulTapLevelEditor() = default;

void TVPulTapLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // Clearing the list loses the selection, so the index is saved first and put back after
    // refilling. With nothing selected the first entry is taken.
    const int current = ui->start_by_bar->currentIndex();
    ui->start_by_bar->clear();
    for (const char *text : startByBarTexts)
        ui->start_by_bar->addItem(QCoreApplication::translate("TVPulTapEditForm", text));
    ui->start_by_bar->setCurrentIndex(qMax(current, 0));
}

void TVPulTapLevelEditor::loadLevel()
{
    TVPulTapLevel *level = pulTapLevel();
    if (!level)
        return;
    // Index 0 is bar 2, so a level starting by bar 5 selects index 3; storeLevel() adds the 2
    // back.
    ui->start_by_bar->setCurrentIndex(level->startByBar - TVPulTapLevel::firstStartByBar);
    ui->give_feedback->setChecked(level->giveFeedback);
    ui->display_timesig->setChecked(level->displayTimeSig);
    // The choice of time signatures is set before load() hands the rhythm part to the panel.
    level->rhythm.selectable = {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44,
                                TTimeSigClass::ts68, TTimeSigClass::ts98, TTimeSigClass::ts128};
    ui->levelEditorRhythm->setFixedNumBars(TVPulTapLevel::extractBars);
    ui->levelEditorRhythm->load(level->rhythm);
}

void TVPulTapLevelEditor::storeLevel()
{
    TVPulTapLevel *level = pulTapLevel();
    if (!level)
        return;
    level->startByBar = ui->start_by_bar->currentIndex() + TVPulTapLevel::firstStartByBar;
    level->giveFeedback = ui->give_feedback->isChecked();
    level->displayTimeSig = ui->display_timesig->isChecked();
    // The panel stores its hidden anacrusis and syncopation options as
    // unset; this page keeps what each time signature had.
    QHash<int, TLevelRhythmTimeSig> before;
    // The copy has to be taken before store(), which writes into the same items.
    for (const TLevelRhythmTimeSig &entry : qAsConst(level->rhythm.items))
        before.insert(entry.timeSig, entry);
    ui->levelEditorRhythm->store(level->rhythm);
    for (TLevelRhythmTimeSig &entry : level->rhythm.items) {
        const auto kept = before.constFind(entry.timeSig);
        // A time signature added on this page has no earlier entry and keeps what the panel
        // stored.
        if (kept == before.cend())
            continue;
        entry.anacrusis = kept->anacrusis;
        entry.syncopated = kept->syncopated;
    }
}

TVPulTapLevel *TVPulTapLevelEditor::pulTapLevel() const
{
    return qobject_cast<TVPulTapLevel *>(level());
}
