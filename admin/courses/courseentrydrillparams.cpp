/*
 * Builds the panel of controls for a drill entry, shows a drill's values in them and writes them
 * back. A stack switches between a level page, with syllabus, topic and level, and a library page
 * with a question list; the questions, time limit, threshold and plays around it serve both kinds.
 * The constructor makes the widgets without texts or time limit choices, so retranslate and setup
 * have to run before the panel is of use. Values then go from the drill into the controls through
 * the show methods and back through storeDrill, which compares each one with what is stored. The
 * panel has no guard against its own change signals; its users keep one.
 */
#include "admin/courses/courseentrydrillparams.h"

#include "admin/courses/coursetimelimiteditor.h"
#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "core/base/boundedtextdocument.h"
#include "data/content/contentquestionlist.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrydrill.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "student/contentquestionswidget.h"
#include "theory/duration.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int playBoxMinHeight = 130;
constexpr int thresholdBoxMinHeight = 130;
constexpr int levelPageMinHeight = 140;
constexpr int levelGroupMinHeight = 130;
// The stack is as high as its highest page: the library page asks no more
// than the level page needs, so that the entries window fits a 700-pixel
// screen whichever kind of drill it shows.
constexpr int libraryPageMinHeight = 230;
constexpr int selectQuestionsMinWidth = 120;
constexpr int warningTimeMinWidth = 60;

// Upper limits of the spin boxes. QSpinBox pulls a value outside its range to the nearest bound,
// so a limit has to be raised here before a larger number can be shown or typed.
constexpr int maxPlays = 100;
constexpr int maxQuestions = 50;
constexpr int maxMarksPerQuestion = 100;

// Entries hold their times in seconds while the lookups work in whole minutes, so values are
// divided by this on the way in and multiplied on the way out: 300 seconds is shown as 5 and
// stored as 300 again.
constexpr int minuteSeconds = TCourseTimeLimitEditor::minuteSeconds;
constexpr int longestTimeLimitMinutes = 180;
// These two have to match the ids the constructor gives the threshold radio buttons, 1 for the
// percentages and 0 for none. Otherwise showDrill would check the wrong button and storeDrill
// would store the wrong choice.
constexpr int percentagesThresholdId = 1;
constexpr int noThresholdId = 0;
// The aural and its sibling product show topic names without their table's
// prefix.
constexpr int auralAppNum = 1;
constexpr int siblingAppNum = 2;

const QColor missingTopicColour(255, 0, 0);
const QColor missingTopicDisabledColour(255, 120, 120);

} // namespace

TCourseEntryDrillParams::TCourseEntryDrillParams(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entryParamDrill"));
    // The list borrows levels that belong to the syllabus. If it owned them, clearing it for
    // another topic would delete them from under the syllabus.
    levels.setOwns(false);

    drillQuestionsGroup = named(new QWidget(this), "drillQuestionsGroup");
    questionsLabel = named(new QLabel(drillQuestionsGroup), "questionsLabel");
    questions = entrySpinBox(drillQuestionsGroup, "questions", 1, maxQuestions, 1);
    marksLabel = named(new QLabel(drillQuestionsGroup), "marksLabel");
    marksPerQuestion =
        entrySpinBox(drillQuestionsGroup, "marksPerQuestion", 1, maxMarksPerQuestion, 1);
    // The marks under the questions: side by side they widened the window
    // past a 1024-px screen in French.
    auto *questionRows = new QGridLayout(drillQuestionsGroup);
    questionRows->setContentsMargins(0, 0, 0, 0);
    questionRows->addWidget(questionsLabel, 0, 0);
    questionRows->addWidget(questions, 0, 1);
    questionRows->addWidget(marksLabel, 1, 0);
    questionRows->addWidget(marksPerQuestion, 1, 1);
    questionRows->setColumnStretch(2, 1);

    auto *drillTimeLimit = named(new QWidget(this), "drillTimeLimit");
    auto *groupTimeLimit = named(new QWidget(drillTimeLimit), "groupTimeLimit");
    drillTimeLimitGroup = named(new QWidget(groupTimeLimit), "drillTimeLimitGroup");
    labelTimeLimitEntry = named(new QLabel(drillTimeLimitGroup), "labelTimeLimitEntry");
    timeLimitEntry = entryLookup(drillTimeLimitGroup, "timeLimitEntry", false);
    labelAlertTypeEntry = named(new QLabel(drillTimeLimitGroup), "labelAlertTypeEntry");
    alertTypeEntry = entryLookup(drillTimeLimitGroup, "alertTypeEntry", false);
    labelWarningTimeEntry = named(new QLabel(drillTimeLimitGroup), "labelWarningTimeEntry");
    warningTimeEntry = entryLookup(drillTimeLimitGroup, "warningTimeEntry", false);
    warningTimeEntry->setMinimumWidth(warningTimeMinWidth);
    auto *limitGrid = new QGridLayout(drillTimeLimitGroup);
    limitGrid->setContentsMargins(0, 0, 0, 0);
    limitGrid->addWidget(labelTimeLimitEntry, 0, 0);
    limitGrid->addWidget(timeLimitEntry, 0, 1);
    limitGrid->addWidget(labelAlertTypeEntry, 1, 0);
    limitGrid->addWidget(alertTypeEntry, 1, 1);
    limitGrid->addWidget(labelWarningTimeEntry, 2, 0);
    limitGrid->addWidget(warningTimeEntry, 2, 1);
    limitGrid->setColumnStretch(2, 1);
    // Both wrappers get a layout without margins, so the nesting adds no space around the time
    // limit rows.
    for (QWidget *outer : {drillTimeLimit, groupTimeLimit}) {
        auto *layout = new QVBoxLayout(outer);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    drillTimeLimit->layout()->addWidget(groupTimeLimit);
    groupTimeLimit->layout()->addWidget(drillTimeLimitGroup);

    // The stack has to exist before its pages are built, because both build methods use it as the
    // parent of their page.
    drillParamStack = named(new QStackedWidget(this), "drillParamStack");
    drillParamLevel = buildLevelParams();
    drillParamLibrary = buildLibraryParams();
    drillParamStack->addWidget(drillParamLevel);
    drillParamStack->addWidget(drillParamLibrary);

    drillStackThresholdGroup = named(new QWidget(this), "drillStackThresholdGroup");
    thresholdBox = named(new QGroupBox(drillStackThresholdGroup), "thresholdBox");
    thresholdBox->setMinimumHeight(thresholdBoxMinHeight);
    thresholdGroup = new TButtonGroup(this);
    useAssessmentPercentagesFalse =
        named(new QRadioButton(thresholdBox), "useAssessmentPercentagesFalse");
    useAssessmentPercentagesTrue =
        named(new QRadioButton(thresholdBox), "useAssessmentPercentagesTrue");
    setEntryDrillPercentageParams =
        named(new QPushButton(thresholdBox), "setEntryDrillPercentageParams");
    // An auto-default button in a dialog can be pressed by the Enter key; this one should react
    // when it is chosen itself.
    setEntryDrillPercentageParams->setAutoDefault(false);
    setEntryDrillPercentageParams->setProperty("style", QStringLiteral("btnBlank"));
    // The ids are what checkedId returns, and they are compared with noThresholdId and
    // percentagesThresholdId.
    thresholdGroup->addButton(useAssessmentPercentagesFalse, 0);
    thresholdGroup->addButton(useAssessmentPercentagesTrue, 1);
    auto *thresholdLayout = new QVBoxLayout(thresholdBox);
    thresholdLayout->addWidget(useAssessmentPercentagesFalse);
    thresholdLayout->addWidget(useAssessmentPercentagesTrue);
    thresholdLayout->addWidget(setEntryDrillPercentageParams, 0, Qt::AlignLeft);
    thresholdLayout->addStretch();

    playBox = named(new QGroupBox(drillStackThresholdGroup), "playBox");
    playBox->setMinimumHeight(playBoxMinHeight);
    playsLabel = named(new QLabel(playBox), "playsLabel");
    plays = entrySpinBox(playBox, "plays", 1, maxPlays, 1);
    plays2Label = named(new QLabel(playBox), "plays2Label");
    // The range starts at 1 although a stored count can be 0, which stands for plays that are not
    // allowed. showPlays shows that case as a text instead of a number.
    plays2 = entrySpinBox(playBox, "plays2", 1, maxPlays, 1);
    auto *playGrid = new QGridLayout(playBox);
    playGrid->addWidget(playsLabel, 0, 0);
    playGrid->addWidget(plays, 0, 1);
    playGrid->addWidget(plays2Label, 1, 0);
    playGrid->addWidget(plays2, 1, 1);
    playGrid->setRowStretch(2, 1);

    auto *boxRow = new QHBoxLayout(drillStackThresholdGroup);
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->addWidget(thresholdBox);
    boxRow->addWidget(playBox);
    boxRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(drillQuestionsGroup);
    layout->addWidget(drillTimeLimit);
    layout->addWidget(drillParamStack);
    layout->addWidget(drillStackThresholdGroup);
    // Takes up the spare height, so the groups stay together at the top of a tall window.
    layout->addStretch();
}

// Makes the page for level drills and sets the members for its controls on the way. It returns the
// page without adding it to the stack, which is left to the constructor. The rows follow the order
// in which the lookups depend on one another: syllabus, topic, level, description.
QWidget *TCourseEntryDrillParams::buildLevelParams()
{
    auto *page = named(new QWidget(drillParamStack), "drillParamLevel");
    page->setMinimumHeight(levelPageMinHeight);
    auto *group = named(new QWidget(page), "drillParamLevelGroup");
    group->setMinimumHeight(levelGroupMinHeight);
    syllabusLabel = named(new QLabel(group), "syllabusLabel");
    syllabusLookup = entryLookup(group, "syllabusLookup", true);
    cbShowAllSyllabi = named(new QCheckBox(group), "cbShowAllSyllabi");
    topicLabel = named(new QLabel(group), "topicLabel");
    topicLookup = entryLookup(group, "topicLookup", false);
    platformTopicMissing = named(new QLabel(group), "platformTopicMissing");
    // Starts hidden. A hidden widget takes no room in a grid layout, so its row closes up until
    // the warning is shown.
    platformTopicMissing->hide();
    QFont bold = platformTopicMissing->font();
    bold.setWeight(QFont::Bold);
    platformTopicMissing->setFont(bold);
    setEntryTextColours(platformTopicMissing, missingTopicColour, missingTopicDisabledColour);
    levelLabel = named(new QLabel(group), "levelLabel");
    levelLookup = entryLookup(group, "levelLookup", true);
    labelLevelDescription = named(new QLabel(group), "labelLevelDescription");
    levelDescription = named(new QPlainTextEdit(group), "levelDescription");
    levelDescription->setReadOnly(true);
    // The read-only box looks like the panel behind it.
    QPalette palette = levelDescription->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    levelDescription->setPalette(palette);

    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(syllabusLabel, 0, 0);
    grid->addWidget(syllabusLookup, 0, 1);
    grid->addWidget(cbShowAllSyllabi, 1, 0, 1, 2);
    grid->addWidget(topicLabel, 2, 0);
    grid->addWidget(topicLookup, 2, 1);
    grid->addWidget(platformTopicMissing, 3, 1);
    grid->addWidget(levelLabel, 4, 0);
    grid->addWidget(levelLookup, 4, 1);
    grid->addWidget(labelLevelDescription, 5, 0, 1, 2);
    grid->addWidget(levelDescription, 6, 0, 1, 2);
    // The lookups take the extra width, while the labels stay as wide as their texts.
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return page;
}

// Makes the page for library drills in the same way. The button, the check box and the note share
// one row, but updateRandomOrder shows at most one of the last two at a time.
QWidget *TCourseEntryDrillParams::buildLibraryParams()
{
    auto *page = named(new QWidget(drillParamStack), "drillParamLibrary");
    page->setMinimumHeight(libraryPageMinHeight);
    btnSelectQuestions = named(new QPushButton(page), "btnSelectQuestions");
    btnSelectQuestions->setMinimumWidth(selectQuestionsMinWidth);
    btnSelectQuestions->setProperty("style", QStringLiteral("btnBlank"));
    contentQuestionsRandom = named(new QCheckBox(page), "contentQuestionsRandom");
    labelRandomQuestions = named(new QLabel(page), "labelRandomQuestions");
    // The note is a whole sentence, and without wrapping its length would set the least width of
    // the window.
    labelRandomQuestions->setWordWrap(true);
    libraryQuestions = named(new TContentQuestionsWidget(page), "libraryQuestions");
    auto *row = new QHBoxLayout;
    row->addWidget(btnSelectQuestions);
    row->addWidget(contentQuestionsRandom);
    row->addWidget(labelRandomQuestions, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(libraryQuestions, 1);
    return page;
}

// Sets the fixed texts and can be run again after a change of language. The note on random
// questions and the NA in the plays boxes depend on the drill, so updateRandomOrder and showPlays
// set those each time they run.
void TCourseEntryDrillParams::retranslate()
{
    playBox->setTitle(tr("Number of Plays"));
    playsLabel->setText(tr("Plays:"));
    plays2Label->setText(tr("Secondary:"));
    questionsLabel->setText(tr("Questions:"));
    marksLabel->setText(tr("Marks per question:"));
    labelTimeLimitEntry->setText(tr("Time Limit (min):"));
    labelAlertTypeEntry->setText(tr("Alert Type:"));
    labelWarningTimeEntry->setText(tr("Warning Time:"));
    thresholdBox->setTitle(tr("Threshold"));
    useAssessmentPercentagesFalse->setText(tr("None"));
    useAssessmentPercentagesTrue->setText(tr("Percentage"));
    setEntryDrillPercentageParams->setText(tr("Set"));
    syllabusLabel->setText(tr("Syllabus:"));
    cbShowAllSyllabi->setText(tr("Show syllabi from all countries"));
    topicLabel->setText(tr("Topic:"));
    platformTopicMissing->setText(tr("This topic is not available on all platforms"));
    levelLabel->setText(tr("Level:"));
    labelLevelDescription->setText(tr("  Level Description:"));
    btnSelectQuestions->setText(tr("Select Questions"));
    contentQuestionsRandom->setText(tr("Random question order"));
}

void TCourseEntryDrillParams::setup(bool allSyllabi)
{
    alertTypeEntry->setItems(TCourse::alertTypes(), 0, noLookupValue);
    TCourseTimeLimitEditor::fillTimeLimitCombo(timeLimitEntry, 1, longestTimeLimitMinutes, 0,
                                               true);
    // The value 0 stands for no time limit: showWarningTime treats a limit below 1 as none and
    // hides the alert and warning.
    timeLimitEntry->setCurrentValue(0);
    if (allSyllabi) {
        // Checked and then locked, so fillSyllabusLookup takes the list of all countries from here
        // on. This has to happen before the syllabuses are first filled, or that fill would offer
        // the shorter list.
        cbShowAllSyllabi->setChecked(true);
        cbShowAllSyllabi->setEnabled(false);
    }
}

// Shows the values that both kinds of drill share; showLibraryDrill or showLevelDrill adds the
// rest. Whether percentages are used is told by the caller and not read from the drill. Setting
// the controls can send their change signals, so the caller has to keep those from being taken as
// edits.
void TCourseEntryDrillParams::showDrill(const TCourseEntry &entry, const TCourseEntryDrill &drill,
                                        bool percentages)
{
    timeLimitEntry->setCurrentValue(entry.TIME_LIMIT_SECS / minuteSeconds);
    alertTypeEntry->setCurrentValue(entry.TIMER_ALERT_TYPE);
    // Comes after the limit and the alert type, because it reads both from their lookups to decide
    // which warning times to offer and whether to show them.
    showWarningTime(entry.WARNING_TIME_SECS);
    thresholdGroup->setCheckedId(percentages ? percentagesThresholdId : noThresholdId);
    setEntryDrillPercentageParams->setEnabled(percentages);
    questions->setValue(drill.QUESTIONS);
    marksPerQuestion->setValue(drill.MARKS_PER_QUESTION);
    plays->setValue(drill.PLAYS);
    plays2->setValue(drill.PLAYS_2);
}

// Needs the number of questions to be in its spin box already, as showDrill puts it there, because
// updateRandomOrder compares it with the number of chosen questions.
void TCourseEntryDrillParams::showLibraryDrill(const TCourseEntryDrill &drill)
{
    drillParamStack->setCurrentWidget(drillParamLibrary);
    libraryQuestions->setQuestions(TContentQuestionList::library()->questionChoices(
        drill.questionNums, TProgramSettings::instance()->appNum(), true));
    // An empty list has no first item to select.
    if (libraryQuestions->topLevelItemCount() > 0)
        libraryQuestions->setCurrentItem(libraryQuestions->topLevelItem(0));
    // The stored choice goes in first and updateRandomOrder may then override it. It stays as it
    // is when as many questions are asked as are chosen, more than one.
    contentQuestionsRandom->setChecked(drill.CONTENT_QUESTIONS_RANDOM);
    updateRandomOrder(&drill);
}

void TCourseEntryDrillParams::showLevelDrill()
{
    drillParamStack->setCurrentWidget(drillParamLevel);
}

// Enables each plays box with its count, or disables it and shows NA. A disabled box holds its
// minimum and not a real count, so storeDrill must be told what is allowed and not read the box.
void TCourseEntryDrillParams::showPlays(bool allowed, int playCount, bool secondaryAllowed,
                                        int secondaryPlays)
{
    const auto show = [](QSpinBox *box, bool shown, int value) {
        box->setEnabled(shown);
        // QSpinBox shows its special text in place of the number when it stands at its minimum.
        // The text has to be cleared for an allowed box, or a count of 1 would read NA.
        box->setSpecialValueText(
            shown ? QString() : QCoreApplication::translate("TCourseEntriesPage", "NA"));
        box->setValue(shown ? value : box->minimum());
    };
    show(plays, allowed, playCount);
    show(plays2, secondaryAllowed, secondaryPlays);
}

// Offers warning times from 1 minute up to the limit, and shows them when there is a limit and an
// alert type above 0. The alert type itself appears with any limit.
void TCourseEntryDrillParams::showWarningTime(int warningSecs)
{
    const int limit = timeLimitEntry->currentValue(0);
    const bool limited = limit >= 1;
    alertTypeEntry->setVisible(limited);
    labelAlertTypeEntry->setVisible(limited);
    const bool warns = limited && alertTypeEntry->currentValue(0) > 0;
    warningTimeEntry->setVisible(warns);
    labelWarningTimeEntry->setVisible(warns);
    // Without a limit the list still runs from 1 to 1 and never backwards; it is hidden then
    // anyway.
    const int last = qMax(1, limit);
    // A warning later than the limit is pulled down to it. With a limit of 5 minutes, 480 seconds
    // becomes min(480, 300) / 60 = 5, while 120 seconds stays at 2.
    TCourseTimeLimitEditor::fillTimeLimitCombo(
        warningTimeEntry, 1, last, qMin(warningSecs, last * minuteSeconds) / minuteSeconds, false);
}

// Reads the lookup whether or not it is visible, so a hidden warning time still counts; without a
// row the result is 0.
int TCourseEntryDrillParams::shownWarningSecs() const
{
    return warningTimeEntry->currentValue(0) * minuteSeconds;
}

// Decides whether the teacher may choose a random order by comparing the questions asked with
// those chosen. The drill must not be null.
void TCourseEntryDrillParams::updateRandomOrder(const TCourseEntryDrill *drill)
{
    const int selected = drill->questionNums.size();
    const int asked = questions->value();
    // One question out of one has no order, so there is nothing to choose and random is switched
    // off.
    if (asked == 1 && selected == 1) {
        contentQuestionsRandom->hide();
        labelRandomQuestions->hide();
        contentQuestionsRandom->setChecked(false);
    } else if (asked == selected) {
        // With 5 asked out of 5 chosen each can come once, so the order is the teacher's choice
        // and the check mark is left alone.
        contentQuestionsRandom->show();
        labelRandomQuestions->hide();
    } else {
        contentQuestionsRandom->hide();
        // Random is forced when the numbers differ. The box is hidden but still checked, because
        // storeDrill reads its state. Asking 3 of 5 gives the note without duplicates, and asking
        // 8 of 5 the note that allows them.
        contentQuestionsRandom->setChecked(true);
        labelRandomQuestions->show();
        // With no questions chosen yet, neither note would be true, so the label is left empty.
        if (selected == 0)
            labelRandomQuestions->clear();
        else if (asked < selected)
            labelRandomQuestions->setText(QCoreApplication::translate(
                "TCourseEntriesPage",
                "Library questions will be selected randomly without duplicates."));
        else
            labelRandomQuestions->setText(QCoreApplication::translate(
                "TCourseEntriesPage",
                "Library questions will be selected randomly, possibly with duplicates."));
    }
}

void TCourseEntryDrillParams::showLevelDescription(const QString &description)
{
    levelDescription->setPlainText(description);
    QString tip = description;
    // Puts each sentence of the tip on its own line. Where two spaces follow a full stop, the
    // first replacement leaves one at the start of the new line and the second removes it:
    // "Listen.  Then sing." becomes "Listen." and "Then sing." on two lines.
    tip.replace(QStringLiteral(". "), QStringLiteral(".\n"));
    tip.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    levelDescription->setToolTip(TBoundedTextDocument::plainTip(tip));
}

void TCourseEntryDrillParams::updateThresholdEnabling()
{
    setEntryDrillPercentageParams->setEnabled(thresholdGroup->checkedId()
                                              == percentagesThresholdId);
}

// Writes the controls into the entry and its drill. Each of the two has its own modified flag, so
// a new time limit marks the entry and a new number of questions marks the drill. The syllabus
// should be the one shown in the lookup, as the level is looked up in it.
void TCourseEntryDrillParams::storeDrill(TCourseEntry *entry, TCourseEntryDrill *drill,
                                         bool playsAllowed, bool secondaryPlaysAllowed,
                                         const TSyllabus *syllabus)
{
    bool &modified = entry->modified;
    const int limitSecs = timeLimitEntry->currentValue(0) * minuteSeconds;
    storeChangedValue(entry->TIME_LIMIT_SECS, limitSecs, modified);
    storeChangedValue(entry->TIMER_ALERT_TYPE, alertTypeEntry->currentValue(0), modified);
    int warningSecs = shownWarningSecs();
    // A warning cannot come later than the limit: a limit of 300 seconds cuts a warning of 480 to
    // 300. Without a limit the warning time is stored as it stands.
    if (limitSecs > 0 && limitSecs < warningSecs)
        warningSecs = limitSecs;
    storeChangedValue(entry->WARNING_TIME_SECS, warningSecs, modified);

    bool &drillModified = drill->modified;
    storeChangedValue(drill->USE_ASSESSMENT_PERCENTAGES,
                      thresholdGroup->checkedId() == percentagesThresholdId, drillModified);
    storeChangedValue(drill->QUESTIONS, questions->value(), drillModified);
    storeChangedValue(drill->MARKS_PER_QUESTION, marksPerQuestion->value(), drillModified);
    // When plays are not allowed, the box stands at its minimum of 1 behind the NA, so 0 is stored
    // in place of its value. A count that is already 0 is left alone. The secondary plays below
    // follow the same rule.
    if (playsAllowed)
        storeChangedValue(drill->PLAYS, plays->value(), drillModified);
    else if (drill->PLAYS > 0)
        storeChangedValue(drill->PLAYS, 0, drillModified);
    if (secondaryPlaysAllowed)
        storeChangedValue(drill->PLAYS_2, plays2->value(), drillModified);
    else if (drill->PLAYS_2 > 0)
        storeChangedValue(drill->PLAYS_2, 0, drillModified);
    if (entry->entryType() == LibraryDrillEntry) {
        // The number of questions may just have changed, and that can force the random choice on
        // or off, so the check box is brought up to date before it is read.
        updateRandomOrder(drill);
        storeChangedValue(drill->CONTENT_QUESTIONS_RANDOM, contentQuestionsRandom->isChecked(),
                          drillModified);
        // The level page is not in use for a library drill, so its lookups must not overwrite the
        // drill's syllabus, topic and level.
        return;
    }
    storeChangedValue(drill->syllabusNum, syllabusLookup->currentValue(0), drillModified);
    storeChangedValue(drill->topicNum, topicLookup->currentValue(0), drillModified);
    // A level lookup without a row leaves the drill without a level, which
    // the check refuses rather than storing a drill of no level.
    storeChangedValue(drill->LEVEL_DEF_NUM, levelLookup->currentValue(noLookupValue),
                      drillModified);
    // Searches with the topic and level numbers stored just above, so it has to come after them.
    const TLevel *level = syllabus ? syllabus->findLevel(drill->topicNum, drill->LEVEL_DEF_NUM)
                                   : nullptr;
    // Derived from the level and set directly, so a difference here does not mark the drill as
    // modified. Without a level it is 0.
    drill->levelContentPercentage = level ? level->useContentPercentage : 0;
}

// Offers the syllabuses of all countries or those for the given country, depending on the check
// box, and passes on the current choice so that it can be kept.
void TCourseEntryDrillParams::fillSyllabusLookup(const TSyllabusList &syllabi,
                                                 const QString &countryCode)
{
    const QList<TIntText> choices = cbShowAllSyllabi->isChecked()
        ? syllabi.allSyllabusChoices(TSyllabusList::AllSyllabi, true)
        : syllabi.availableSyllabi(countryCode, TSyllabusList::AllSyllabi, 0, true);
    // Refilling the list is not a choice by the teacher, so the lookup sends no signals until the
    // method ends. Without this a refill could set off the handlers that refill topics and levels.
    const QSignalBlocker blocker(syllabusLookup);
    syllabusLookup->setItems(choices, syllabusLookup->currentValue(noLookupValue), noLookupValue);
}

void TCourseEntryDrillParams::fillTopicLookup(const TSyllabus *syllabus,
                                              const QSet<int> &platformTopics,
                                              const TTopicManager *manager)
{
    QList<int> topicNums = syllabus ? syllabus->topicNumbersExcept({}) : QList<int>();
    // An empty set means no restriction, not that no topic is allowed. With topics 3, 5 and 8 and
    // a platform that names 5 and 8, the list becomes 5, 8 in the same order.
    if (!platformTopics.isEmpty())
        topicNums.erase(std::remove_if(topicNums.begin(), topicNums.end(),
                                       [&platformTopics](int num) {
                                           return !platformTopics.contains(num);
                                       }),
                        topicNums.end());
    const int appNum = TProgramSettings::instance()->appNum();
    const bool tablePrefix = appNum != auralAppNum && appNum != siblingAppNum;
    // Unlike the syllabus lookup, this one is not given the earlier choice, so a caller that wants
    // a certain topic has to select it afterwards. Without a manager there are no names to show
    // and the list is empty.
    topicLookup->setItems(manager ? topicIntTextListFor(manager->topics(), topicNums, tablePrefix)
                                  : QList<TIntText>(),
                          noLookupValue, noLookupValue);
}

// Fills the levels for the syllabus and the topic now in the topic lookup, so that lookup has to
// be filled and set first.
void TCourseEntryDrillParams::fillLevelLookup(const TSyllabus *syllabus, bool libraryAllowed)
{
    const int syllabusNum = syllabus ? syllabus->syllabusNum : noLookupValue;
    const int topicNum = topicLookup->currentValue(noLookupValue);
    // The first level tells which syllabus and topic the list was made for. If both still match,
    // the lookup and its chosen row are left alone. An empty list tells nothing and is built again
    // each time.
    if (!levels.isEmpty() && levels.first()->syllabusNum == syllabusNum &&
        levels.first()->topicNum == topicNum)
        return;
    levels.clear();
    if (syllabus != nullptr && topicNum > 0) {
        if (const TSyllabusTopic *topicLevels = syllabus->findTopic(topicNum)) {
            for (TLevel *level : *topicLevels) {
                // A browser that runs only some topics runs no library content.
                if (libraryAllowed || level->useContentPercentage <= 0)
                    levels.append(level);
            }
        }
    }
    // The rows are made from the levels in their order, and levelDescriptionAt uses a row number
    // as an index into them. Sorting or filtering one without the other would show the wrong
    // description.
    levelLookup->setItems(levels.toIntTextList(), noLookupValue, noLookupValue);
}

QString TCourseEntryDrillParams::levelDescriptionAt(int row, const TSyllabus *syllabus) const
{
    QString description;
    // Row -1, which a combo box reports when nothing is selected, and a row past the end both give
    // an empty description.
    if (row >= 0 && row < levels.size())
        description = levels.at(row)->levelDesc;
    // Note lengths have different American and British names, and the syllabus's options decide
    // which are used. Without a syllabus the markup stays unexpanded.
    if (syllabus)
        description = expandDurationMarkup(description, syllabus->drillOptions.rhythmUS()
                                                              ? TDuration::American
                                                              : TDuration::British);
    return description;
}
