/*
 * Lays out the form of a test entry and copies it from and to the entry. The settings depend on
 * one another in a chain: the pass box governs the percentage and the attempts box, and both boxes
 * together govern the number of attempts. updatePassEnabling ends by calling
 * updateAttemptsEnabling, so a change of the pass box needs only the first and a change of the
 * attempts box only the second. The boxes are not connected here; the panel's owner has to call
 * these methods when one is clicked.
 */
#include "admin/courses/courseentrytestparams.h"

#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int maxPercentage = 100;
// Only a starting value, as is the one for the attempts below: showEntry replaces both with the
// entry's own.
constexpr int designerPassPercentage = 50;
constexpr int maxAttempts = 100;
constexpr int designerMaxAttempts = 2;

} // namespace

TCourseEntryTestParams::TCourseEntryTestParams(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entryParamTest"));
    entryTestLabel = named(new QLabel(this), "entryTestLabel");
    entryTestLookup = entryLookup(this, "entryTestLookup", true);
    labelTestTimeLimit = named(new QLabel(this), "labelTestTimeLimit");
    entryTestPassRequired = named(new QCheckBox(this), "entryTestPassRequired");
    entryTestPassPercentageLabel = named(new QLabel(this), "entryTestPassPercentageLabel");
    entryTestPassPercentage =
        entrySpinBox(this, "entryTestPassPercentage", 0, maxPercentage, designerPassPercentage);
    entryTestUseMaxAttempts = named(new QCheckBox(this), "entryTestUseMaxAttempts");
    entryTestMaxAttemptsLabel = named(new QLabel(this), "entryTestMaxAttemptsLabel");
    entryTestMaxAttempts =
        entrySpinBox(this, "entryTestMaxAttempts", 1, maxAttempts, designerMaxAttempts);

    auto *grid = new QGridLayout(this);
    grid->addWidget(entryTestLabel, 0, 0);
    grid->addWidget(entryTestLookup, 0, 1);
    grid->addWidget(labelTestTimeLimit, 1, 1);
    // The check boxes carry their own text and so span both columns, while the spin boxes have a
    // label in the first.
    grid->addWidget(entryTestPassRequired, 2, 0, 1, 2);
    grid->addWidget(entryTestPassPercentageLabel, 3, 0);
    // The second column stretches with the panel; the alignment keeps the spin box at its natural
    // width.
    grid->addWidget(entryTestPassPercentage, 3, 1, Qt::AlignLeft);
    grid->addWidget(entryTestUseMaxAttempts, 4, 0, 1, 2);
    grid->addWidget(entryTestMaxAttemptsLabel, 5, 0);
    grid->addWidget(entryTestMaxAttempts, 5, 1, Qt::AlignLeft);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
}

void TCourseEntryTestParams::retranslate()
{
    entryTestLabel->setText(tr("Test:"));
    entryTestPassRequired->setText(tr("Students must achieve pass score to continue course"));
    entryTestPassPercentageLabel->setText(tr("Pass Score Percentage"));
    entryTestUseMaxAttempts->setText(
        tr("Allow students to continue regardless of scores(s) after maximum attempts"));
    entryTestMaxAttemptsLabel->setText(tr("Maximum attempts"));
}

void TCourseEntryTestParams::showEntry(const TCourseEntry &entry, const TCourse *test)
{
    entryTestLookup->selectValue(entry.TEST_NUM);
    entryTestPassRequired->setChecked(entry.TEST_PASS_REQUIRED);
    entryTestPassPercentage->setValue(entry.TEST_PASS_PERCENTAGE);
    entryTestUseMaxAttempts->setChecked(entry.TEST_USE_MAX_ATTEMPTS);
    entryTestMaxAttempts->setValue(entry.TEST_MAX_ATTEMPTS);
    // The text is looked up under TCourseEntriesPage, since tr() would search this class's own
    // context. The limit replaces %1 after translation, so a translation may place it anywhere.
    // Without a test the label is emptied, or it would keep the previous test's limit.
    labelTestTimeLimit->setText(test ? QCoreApplication::translate("TCourseEntriesPage",
                                                                   "Test time limit: %1")
                                           .arg(test->timeLimitText())
                                     : QString());
    // Comes last because it reads both check boxes, which must already hold the entry's values.
    updatePassEnabling();
}

void TCourseEntryTestParams::storeEntry(TCourseEntry *entry) const
{
    // All five calls share this one flag, so a single changed field is enough to mark the entry.
    // Disabled controls are stored as well: an entry that requires no pass keeps its percentage
    // and attempts for when the box is ticked again.
    bool &modified = entry->modified;
    storeChangedValue(entry->TEST_NUM, entryTestLookup->currentValue(0), modified);
    storeChangedValue(entry->TEST_PASS_REQUIRED, entryTestPassRequired->isChecked(), modified);
    storeChangedValue(entry->TEST_PASS_PERCENTAGE, entryTestPassPercentage->value(), modified);
    storeChangedValue(entry->TEST_USE_MAX_ATTEMPTS, entryTestUseMaxAttempts->isChecked(),
                      modified);
    storeChangedValue(entry->TEST_MAX_ATTEMPTS, entryTestMaxAttempts->value(), modified);
}

void TCourseEntryTestParams::updatePassEnabling()
{
    const bool required = entryTestPassRequired->isChecked();
    entryTestPassPercentageLabel->setEnabled(required);
    entryTestPassPercentage->setEnabled(required);
    entryTestUseMaxAttempts->setEnabled(required);
    updateAttemptsEnabling();
}

void TCourseEntryTestParams::updateAttemptsEnabling()
{
    // The attempts box keeps its tick while it is disabled, so it cannot be asked alone. With no
    // pass required and the attempts box ticked the result is false; with both ticked it is true.
    const bool limited = entryTestPassRequired->isChecked() && entryTestUseMaxAttempts->isChecked();
    entryTestMaxAttemptsLabel->setEnabled(limited);
    entryTestMaxAttempts->setEnabled(limited);
}
