/*
 * Edits an interval-singing level on a single tab page. Loading and storing copy the intervals,
 * controllers and natural-start flag between the widgets and the level. The range and starting
 * note have no widget of their own here: a button opens a dialog that works directly on the
 * level's range. Nothing happens when the level is missing or of another type.
 */
#include "topics/intervals/vintsinleveleditor.h"

#include "core/formutilities.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "student/frminputrangestartnote.h"
#include "topics/intervals/vintsinlevel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace {

// The text arrives as a variable, which Qt's extraction tool cannot see, so callers wrap their
// literals in QT_TRANSLATE_NOOP. The context named there must match the one here, or the lookup
// finds no translation.
QString intSinEditText(const char *text)
{
    return QCoreApplication::translate("TVIntSinEditForm", text);
}

} // namespace

TVIntSinLevelEditor::TVIntSinLevelEditor(QWidget *parent)
    : TLevelEditor(parent),
      customPage(new QWidget(this)),
      intervals(new TSelectIntervalsGrid(customPage)),
      btnRangeStartNote(new QPushButton(customPage)),
      naturalStartNote(new QCheckBox(customPage)),
      selectControllers(new TSelectControllers(customPage))
{
    setObjectName(QStringLiteral("TVIntSinEditForm"));
    resize(formWidth, formHeight);

    customPage->setObjectName(QStringLiteral("customPage"));
    intervals->setObjectName(QStringLiteral("intervals"));
    intervals->setMinimumSize(scaledPixels(gridMinWidth), scaledPixels(gridMinHeight));
    btnRangeStartNote->setObjectName(QStringLiteral("btnRangeStartNote"));
    btnRangeStartNote->setProperty("style", QStringLiteral("btnBlank"));
    // The style sheet matches the property only once the button is polished again.
    btnRangeStartNote->style()->unpolish(btnRangeStartNote);
    btnRangeStartNote->style()->polish(btnRangeStartNote);
    naturalStartNote->setObjectName(QStringLiteral("naturalStartNote"));
    selectControllers->setObjectName(QStringLiteral("selectControllers"));
    selectControllers->setShowMidiIn(false);
    selectControllers->setShowDisable(false);

    auto *grid = new QGridLayout(customPage);
    grid->addWidget(intervals, 0, 0, 3, 2);
    grid->addWidget(selectControllers, 0, 2);
    grid->addWidget(btnRangeStartNote, 1, 2);
    grid->addWidget(naturalStartNote, 2, 2);
    // Added before retranslate, which finds the page by its index to set the title.
    addTab(customPage, QString());

    retranslate();
    // Pairs on_btnRangeStartNote_clicked with the button by its object name; renaming one without
    // the other would leave the button without effect.
    QMetaObject::connectSlotsByName(this);
}

void TVIntSinLevelEditor::retranslate()
{
    setTabText(indexOf(customPage), intSinEditText(QT_TRANSLATE_NOOP("TVIntSinEditForm",
            "Custom Level")));
    btnRangeStartNote->setText(intSinEditText(QT_TRANSLATE_NOOP("TVIntSinEditForm",
            "Range and Starting Note")));
    naturalStartNote->setText(intSinEditText(QT_TRANSLATE_NOOP("TVIntSinEditForm",
            "Start on natural notes only")));
    selectControllers->setTitle(intSinEditText(QT_TRANSLATE_NOOP("TVIntSinEditForm",
            "Show notes on (optional)")));
}

void TVIntSinLevelEditor::loadLevel()
{
    TVIntSinLevel *edited = singingLevel();
    if (!edited)
        return;
    intervals->load(edited->intervals);
    selectControllers->load(edited->controllers);
    naturalStartNote->setChecked(edited->startNoteNatural);
}

void TVIntSinLevelEditor::storeLevel()
{
    TVIntSinLevel *edited = singingLevel();
    if (!edited)
        return;
    intervals->store(edited->intervals);
    selectControllers->store(edited->controllers);
    edited->startNoteNatural = naturalStartNote->isChecked();
}

void TVIntSinLevelEditor::on_btnRangeStartNote_clicked()
{
    TVIntSinLevel *edited = singingLevel();
    if (!edited)
        return;
    // The order matters: storing puts the current selection into the level, and spanRequirements
    // then derives the needed span from it. If an octave has just been ticked, the dialog thus
    // gets a range that already takes it into account. The stored page settings remain in the
    // level however the dialog ends.
    storeLevel();
    edited->spanRequirements();
    TfrmInputRangeStartNote::execute(edited->startNoteRange, this);
}

// Null when there is no level or it is not a singing level; each caller returns early then.
TVIntSinLevel *TVIntSinLevelEditor::singingLevel() const
{
    return qobject_cast<TVIntSinLevel *>(level());
}
