/*
 * Builds in code the dialog for the three score bands of a drill entry and copies the bands
 * between the entry and the widgets. setCourseEntry loads the two thresholds and the grid of
 * action boxes; closeEvent reads them into a temporary object, checks that and copies it back into
 * the entry. Both reach the record through drill() and the boxes through actionBox(), so loading
 * and storing share one order.
 */
#include "admin/courses/admincoursedrillpercentageform.h"

#include "core/base/numbertext.h"
#include "core/helpsystem.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/settings/programsettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int helpIconSize = 20;
// The two ranges are shifted by one, so a forward threshold above the backward one can always be
// chosen: 99 still has 100 above it, and 1 still has 0 below it. The ranges alone do not keep the
// two in order, as 90 backward and 10 forward both fit.
constexpr int backwardMinimum = 0;
constexpr int backwardMaximum = 99;
constexpr int forwardMinimum = 1;
constexpr int forwardMaximum = 100;
// The thresholds shown until setCourseEntry loads real ones. For an entry without a drill part
// they stay on screen, and closeEvent stores nothing.
constexpr int backwardUnloaded = 50;
constexpr int forwardUnloaded = 80;

QCheckBox *namedBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel *percentageFormLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QSpinBox *percentageBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range goes in before the value: a new spin box runs from 0 to 99 and would cut a larger
    // value down to 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

TAdminCourseDrillPercentageForm::TAdminCourseDrillPercentageForm(QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    // The order matters: retranslate writes to the widgets, and connectSlotsByName finds btnHelp
    // by its object name, so both need the finished widgets.
    buildWidgets();
    retranslate();
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(QStringLiteral(" "));
    btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    // Fixed at checked: the user cannot change the box, and neither setCourseEntry nor closeEvent
    // touches it.
    resetQuestions->setEnabled(false);
    resetQuestions->setChecked(true);
    // The runner offers no lesson review after a course drill.
    backLessons->hide();
    stationaryLessons->hide();
    forwardLessons->hide();
}

// Each widget gets the form or one of its group boxes as parent and is deleted with it. The texts
// are left to retranslate.
void TAdminCourseDrillPercentageForm::buildWidgets()
{
    setObjectName(QStringLiteral("TAdminCourseDrillPercentageForm"));
    windowCaption = percentageFormLabel(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setIconSize(QSize(helpIconSize, helpIconSize));

    groupBackward = new QGroupBox(this);
    groupBackward->setObjectName(QStringLiteral("groupBackward"));
    groupStationary = new QGroupBox(this);
    groupStationary->setObjectName(QStringLiteral("groupStationary"));
    groupForwards = new QGroupBox(this);
    groupForwards->setObjectName(QStringLiteral("groupForwards"));

    label_4 = percentageFormLabel(groupBackward, "label_4");
    backPercentage = percentageBox(groupBackward, "backPercentage", backwardMinimum,
                                   backwardMaximum, backwardUnloaded);
    label_5 = percentageFormLabel(groupBackward, "label_5");
    backRepeatDrills = namedBox(groupBackward, "backRepeatDrills");
    backLessons = namedBox(groupBackward, "backLessons");
    backContinue = namedBox(groupBackward, "backContinue");

    label_6 = percentageFormLabel(groupStationary, "label_6");
    stationaryRepeatDrills = namedBox(groupStationary, "stationaryRepeatDrills");
    stationaryLessons = namedBox(groupStationary, "stationaryLessons");
    stationaryContinue = namedBox(groupStationary, "stationaryContinue");

    label_2 = percentageFormLabel(groupForwards, "label_2");
    forwardPercentage = percentageBox(groupForwards, "forwardPercentage", forwardMinimum,
                                      forwardMaximum, forwardUnloaded);
    label_8 = percentageFormLabel(groupForwards, "label_8");
    forwardRepeatDrills = namedBox(groupForwards, "forwardRepeatDrills");
    forwardLessons = namedBox(groupForwards, "forwardLessons");
    forwardContinue = namedBox(groupForwards, "forwardContinue");
    // Moving forward always lets the student continue.
    forwardContinue->setEnabled(false);
    forwardContinue->setChecked(true);

    resetQuestions = namedBox(this, "resetQuestions");

    // Score row, then the actions; the Remain group keeps its score row
    // empty so that the actions line up.
    const auto fillGroup = [](QGroupBox *group, QLabel *scoreLabel, QSpinBox *score,
                              QLabel *actionsLabel, QCheckBox *repeat, QCheckBox *lessons,
                              QCheckBox *carryOn) {
        auto *grid = new QGridLayout(group);
        if (scoreLabel != nullptr) {
            grid->addWidget(scoreLabel, 0, 0);
            grid->addWidget(score, 0, 1);
        } else {
            // Without a score label the spin box passed in is measured, not placed: the Remain
            // call lends backPercentage, which stays in the grid of its own group.
            grid->setRowMinimumHeight(0, score->sizeHint().height());
        }
        grid->addWidget(actionsLabel, 1, 0);
        grid->addWidget(repeat, 1, 1);
        grid->addWidget(lessons, 2, 1);
        grid->addWidget(carryOn, 3, 1);
        // The empty row 4 takes up spare height, so the rows above stay packed at the top of the
        // group.
        grid->setRowStretch(4, 1);
    };
    fillGroup(groupBackward, label_4, backPercentage, label_5, backRepeatDrills, backLessons,
              backContinue);
    fillGroup(groupStationary, nullptr, backPercentage, label_6, stationaryRepeatDrills,
              stationaryLessons, stationaryContinue);
    fillGroup(groupForwards, label_2, forwardPercentage, label_8, forwardRepeatDrills,
              forwardLessons, forwardContinue);

    auto *heading = new QHBoxLayout;
    heading->addWidget(windowCaption);
    heading->addStretch();
    heading->addWidget(btnHelp);
    auto *groups = new QGridLayout;
    groups->addWidget(groupBackward, 0, 0);
    groups->addWidget(groupStationary, 0, 1);
    groups->addWidget(groupForwards, 0, 2);
    groups->addWidget(resetQuestions, 1, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(groups);
}

void TAdminCourseDrillPercentageForm::retranslate()
{
    setWindowTitle(tr("Percentage Question Parameters"));
    windowCaption->setText(tr("Course Progress Parameters"));
    btnHelp->setToolTip(tr("Help"));
    groupBackward->setTitle(tr("Move Backwards"));
    groupStationary->setTitle(tr("Remain"));
    groupForwards->setTitle(tr("Move Forward"));
    for (QLabel *label : {label_4, label_2})
        label->setText(tr("Score:"));
    for (QLabel *label : {label_5, label_6, label_8})
        label->setText(tr("Actions:"));
    for (QCheckBox *box : {backRepeatDrills, stationaryRepeatDrills, forwardRepeatDrills})
        box->setText(tr("Repeat drill"));
    for (QCheckBox *box : {backLessons, stationaryLessons, forwardLessons})
        box->setText(tr("<< Review Lessons"));
    for (QCheckBox *box : {backContinue, stationaryContinue, forwardContinue})
        box->setText(tr("Continue"));
    resetQuestions->setText(tr("Reset questions after evaluation"));
    // The suffix is display text: value() still returns the bare number, so closeEvent has nothing
    // to strip.
    for (QSpinBox *box : {backPercentage, forwardPercentage})
        box->setSuffix(percentSuffix());
}

// Null until setCourseEntry has been given a course and an entry, and also when the entry has no
// drill part; loading and storing both treat null as nothing to do.
TCourseEntryDrill *TAdminCourseDrillPercentageForm::drill() const
{
    return course != nullptr && entry != nullptr ? entry->drill() : nullptr;
}

// Rows are the bands backward, remain and forward; columns are repeat, lessons and continue, so
// actionBox(1, 2) is stationaryContinue. The order must match the indexes of action() and
// setAction() in the drill part. The indexes are not checked, so callers stay below resultCount
// and actionCount.
QCheckBox *TAdminCourseDrillPercentageForm::actionBox(int band, int action) const
{
    QCheckBox *const boxes[TCourseEntryDrill::resultCount][TCourseEntryDrill::actionCount] = {
        {backRepeatDrills, backLessons, backContinue},
        {stationaryRepeatDrills, stationaryLessons, stationaryContinue},
        {forwardRepeatDrills, forwardLessons, forwardContinue}};
    return boxes[band][action];
}

void TAdminCourseDrillPercentageForm::setCourseEntry(TCourse *courseToEdit,
                                                     TCourseEntry *entryToEdit)
{
    // The form keeps both pointers without owning them, so the course and the entry must live
    // until the dialog has closed.
    course = courseToEdit;
    entry = entryToEdit;
    const TCourseEntryDrill *bands = drill();
    if (bands == nullptr)
        return;
    // setValue pulls a number outside the box's range to the nearest limit: a stored backward
    // threshold of 100 is shown as 99, and 99 is what closing then stores.
    backPercentage->setValue(bands->PERC_BACKWARD);
    forwardPercentage->setValue(bands->PERC_FORWARD);
    for (int band = 0; band < TCourseEntryDrill::resultCount; ++band) {
        for (int action = 0; action < TCourseEntryDrill::actionCount; ++action)
            actionBox(band, action)->setChecked(bands->action(band, action));
    }
}

void TAdminCourseDrillPercentageForm::closeEvent(QCloseEvent *event)
{
    TCourseEntryDrill *bands = drill();
    if (bands == nullptr) {
        TKorvelForm::closeEvent(event);
        return;
    }
    // The widgets are read into a local object first, so that a refused close leaves the entry's
    // own bands as they were.
    TCourseEntryDrill shown;
    shown.PERC_BACKWARD = backPercentage->value();
    shown.PERC_FORWARD = forwardPercentage->value();
    // The hidden lesson boxes are read too, so a lesson action loaded from the entry survives the
    // round trip although the user never sees it.
    for (int band = 0; band < TCourseEntryDrill::resultCount; ++band) {
        for (int action = 0; action < TCourseEntryDrill::actionCount; ++action)
            shown.setAction(band, action, actionBox(band, action)->isChecked());
    }
    const QString message = shown.checkPercentages();
    if (!message.isEmpty()) {
        showWarning(tr("Error"), message);
        // Ignoring the event keeps the dialog open with the input still in it, ready to be
        // corrected.
        event->ignore();
        return;
    }
    // Copies the percentages part instead of assigning the whole object, because everything else
    // in the local one still has its default value. The entry is marked as modified on every
    // accepted close, even when no value has changed.
    bands->copyPercentages(shown);
    bands->modified = true;
    TKorvelForm::closeEvent(event);
}

// Connected by name, so renaming this slot or the button's object name cuts the link without a
// compile error.
void TAdminCourseDrillPercentageForm::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(QStringLiteral("/admin/course_drill_perc.html"), QString());
}
