/*
 * Fills a combo box from one of two parallel text tables, American or British, and exchanges the
 * choice as a plain item index. Row n of both tables and item n of the box must stand for the same
 * accuracy, so the order of the rows matters to callers.
 */
#include "editors/selectors/selectrhythmaccuracy.h"

#include "data/settings/programsettings.h"
#include "theory/tapenums.h"

#include "ui_selectrhythmaccuracy.h"

#include <array>

namespace {

using AccuracyTexts = std::array<const char *, TTapEnums::NUM_RHYTAP_ACCURACY>;

// QT_TRANSLATE_NOOP only marks the texts; the constructor translates them with tr(), whose context
// is this class's name.
const AccuracyTexts americanTexts = {
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "32nd note"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted 32nd note"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "16th note"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted 16th note"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "8th note"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "Half extract's smallest rhythmic value"),
};

const AccuracyTexts britishTexts = {
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "demi semi quaver"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted demi semi quaver"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "semi quaver"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted semi quaver"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "quaver"),
    QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "Half extract's smallest rhythmic value"),
};

} // namespace

TSelectRhythmAccuracy::TSelectRhythmAccuracy(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::formSelectRhythmAccuracy)
{
    ui->setupUi(this);
    const AccuracyTexts &texts =
        TProgramSettings::instance()->LANG_RHYTHM != 0 ? americanTexts : britishTexts;
    // Items already in the form would shift the indexes, so the box is emptied first.
    ui->accuracy->clear();
    for (const char *text : texts)
        ui->accuracy->addItem(tr(text));
}

TSelectRhythmAccuracy::~TSelectRhythmAccuracy() = default;

void TSelectRhythmAccuracy::setAccuracy(int accuracy)
{
    // The limit comes from the box itself, so a longer table needs no change here.
    ui->accuracy->setCurrentIndex(accuracy >= 0 && accuracy < ui->accuracy->count() ? accuracy
                                                                                    : -1);
}

int TSelectRhythmAccuracy::accuracy() const
{
    return ui->accuracy->currentIndex();
}
