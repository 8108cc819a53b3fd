// The details panel of the entries page: showing the current entry, the
// lookups that fill one another (syllabus, topic, level), storing the
// controls back into the entry and checking it.
#include "admin/courses/courseentriespage.h"

#include "admin/courses/admincoursedrillpercentageform.h"
#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/coursetimelimiteditor.h"
#include "admin/library/selectcontentquestionsform.h"
#include "admin/storechangedvalue.h"
#include "data/content/contentquestionlist.h"
#include "data/content/lesson.h"
#include "data/content/lessonlist.h"
#include "data/courses/course.h"
#include "data/courses/coursefilter.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "student/contentquestionswidget.h"
#include "theory/duration.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>

namespace {

constexpr int minuteSeconds = TCourseTimeLimitEditor::minuteSeconds;
constexpr int longestTimeLimitMinutes = 180;
constexpr int percentagesThresholdId = 1;
constexpr int noThresholdId = 0;
// The lookups answer this for no current row.
constexpr int noValue = -1;
// The aural and its sibling product show topic names without their table's
// prefix.
constexpr int auralAppNum = 1;
constexpr int siblingAppNum = 2;

// Brings a lookup to the row of value (row 0 when it is not offered); when
// that row is current already, or there is none, the lookup's slot runs
// directly, so that what depends on the lookup is shown either way.
template <class Slot>
void bringLookupTo(TComboBox *box, int value, Slot slot)
{
    const int row = box->indexOfValueOrFirst(value);
    if (row >= 0 && row != box->currentIndex())
        box->setCurrentIndex(row);
    else
        slot(row);
}

} // namespace

TAppSession *TCourseEntriesPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

TCourseEntry *TCourseEntriesPage::currentEntry() const
{
    return entryAtRow(entries.indexOfEntry(currentEntryNum));
}

TSyllabus *TCourseEntriesPage::currentSyllabus() const
{
    const QSharedPointer<TSyllabusList> syllabi = session()->syllabi();
    return syllabi ? syllabi->findSyllabus(entryParamDrill->syllabusLookup->currentValue(noValue))
                   : nullptr;
}

void TCourseEntriesPage::setupDetails()
{
    entryParamDrill->alertTypeEntry->setItems(TCourse::alertTypes(), 0, noValue);
    TCourseTimeLimitEditor::fillTimeLimitCombo(entryParamDrill->timeLimitEntry, 1,
                                               longestTimeLimitMinutes, 0, true);
    entryParamDrill->timeLimitEntry->setCurrentValue(0);
    if (fullEditing) {
        entryParamDrill->cbShowAllSyllabi->setChecked(true);
        entryParamDrill->cbShowAllSyllabi->setEnabled(false);
    }
    connect(entryTypeGroup, &QButtonGroup::idClicked, this,
            &TCourseEntriesPage::entryTypeClicked);
    connect(entryParamDrill->thresholdGroup, &QButtonGroup::idClicked, this,
            &TCourseEntriesPage::useAssessmentPercentagesClicked);
    refreshSyllabusList();
    connect(session(), &TAppSession::syllabiReloaded, this,
            &TCourseEntriesPage::refreshSyllabusList);
    constexpr int internalCoursesKey = 22;
    const bool usNames = TProgramSettings::instance()->LANG_RHYTHM == TDuration::American;
    entryParamLesson->lessonLookup->setItems(
        lessons().visibleLessonChoices(usNames, adminKey() == internalCoursesKey), noValue,
        noValue);
    entryParamLesson->lessonLookup->setCurrentIndex(
        entryParamLesson->lessonLookup->count() > 0 ? 0 : -1);
    entryTitle->setMaxLength(TCourseEntry::titleMaxLength(session()->database()));
    entryParamDrill->libraryQuestions->setupColumns(false);
}

void TCourseEntriesPage::showCurrentEntry()
{
    const int row = currentRow();
    const TCourseEntry *listed = entryAtRow(row);
    currentEntryNum = listed ? listed->ENTRY_NUM : 0;
    const TCourseEntry &entry = listed ? *listed : blankEntry;
    const TCourseEntryDrill &drill = entry.drill() ? *entry.drill() : blankDrill;
    updating = true;
    entryTypeGroup->setCheckedId(entry.entryType());
    entryTitle->setText(entry.ENTRY_TITLE);
    entryTitle->setEnabled(entry.entryType() == LibraryDrillEntry);
    switch (entry.entryType()) {
    case LessonEntry:
        showParamsPage(entryParamLesson);
        clearCopyright();
        bringLookupTo(entryParamLesson->lessonLookup, entry.LESSON_NUM,
                      [this](int index) { on_lessonLookup_currentIndexChanged(index); });
        break;
    case TestEntry:
        showTestEntry(entry);
        break;
    case DisplayEntry:
        showParamsPage(entryParamText);
        clearCopyright();
        entryParamText->entryDisplayText->setPlainText(entry.DISPLAY_DESC);
        break;
    default:
        showDrillEntry(entry, drill);
        break;
    }
    updateEnabling();
    updating = false;
    if (listed != nullptr) {
        fillEntryItem(row);
        updateTotals();
    }
}

void TCourseEntriesPage::showParamsPage(QWidget *params)
{
    // Only the page shown takes room, so that a long text on another page
    // does not widen the panel.
    for (int index = 0; index < entryParamsStack->count(); ++index) {
        QWidget *page = entryParamsStack->widget(index);
        const QSizePolicy::Policy policy =
            page == params ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(policy, policy);
    }
    entryParamsStack->setCurrentWidget(params);
}

void TCourseEntriesPage::showTestEntry(const TCourseEntry &entry)
{
    showParamsPage(entryParamTest);
    // The notice follows the test shown, not the last one chosen.
    testCopyright = session()->courses()->copyrightMessage(entry.TEST_NUM);
    setCopyright(testCopyright);
    entryParamTest->entryTestLookup->selectValue(entry.TEST_NUM);
    entryParamTest->entryTestPassRequired->setChecked(entry.TEST_PASS_REQUIRED);
    entryParamTest->entryTestPassPercentage->setValue(entry.TEST_PASS_PERCENTAGE);
    entryParamTest->entryTestUseMaxAttempts->setChecked(entry.TEST_USE_MAX_ATTEMPTS);
    entryParamTest->entryTestMaxAttempts->setValue(entry.TEST_MAX_ATTEMPTS);
    const TCourse *test = session()->courses()->findCourse(entry.TEST_NUM);
    entryParamTest->labelTestTimeLimit->setText(
        test ? tr("Test time limit: %1").arg(test->timeLimitText()) : QString());
    on_entryTestPassRequired_clicked();
}

void TCourseEntriesPage::showDrillEntry(const TCourseEntry &entry,
                                        const TCourseEntryDrill &drill)
{
    showParamsPage(entryParamDrill);
    setCopyright(syllabusCopyright);
    entryParamDrill->timeLimitEntry->setCurrentValue(entry.TIME_LIMIT_SECS / minuteSeconds);
    entryParamDrill->alertTypeEntry->setCurrentValue(entry.TIMER_ALERT_TYPE);
    updateWarningTime(entry.WARNING_TIME_SECS, false);
    const TCourse *shown = course();
    const bool percentages = shown != nullptr && shown->COURSE_TYPE == TCourse::CourseType &&
                             drill.USE_ASSESSMENT_PERCENTAGES;
    entryParamDrill->thresholdGroup->setCheckedId(percentages ? percentagesThresholdId
                                                              : noThresholdId);
    entryParamDrill->setEntryDrillPercentageParams->setEnabled(percentages);
    entryParamDrill->questions->setValue(drill.QUESTIONS);
    entryParamDrill->marksPerQuestion->setValue(drill.MARKS_PER_QUESTION);
    entryParamDrill->plays->setValue(drill.PLAYS);
    entryParamDrill->plays2->setValue(drill.PLAYS_2);
    if (entry.entryType() == LibraryDrillEntry) {
        updatePlays(&entry, 0);
        entryParamDrill->drillParamStack->setCurrentWidget(entryParamDrill->drillParamLibrary);
        entryParamDrill->libraryQuestions->setQuestions(
            TContentQuestionList::library()->questionChoices(
                drill.questionNums, TProgramSettings::instance()->appNum(), true));
        if (entryParamDrill->libraryQuestions->topLevelItemCount() > 0)
            entryParamDrill->libraryQuestions->setCurrentItem(
                entryParamDrill->libraryQuestions->topLevelItem(0));
        entryParamDrill->contentQuestionsRandom->setChecked(drill.CONTENT_QUESTIONS_RANDOM);
        updateRandomOrder(&drill);
        return;
    }
    entryParamDrill->drillParamStack->setCurrentWidget(entryParamDrill->drillParamLevel);
    if (entryParamDrill->syllabusLookup->count() == 0)
        refreshSyllabusList();
    showLevelLookups(drill);
}

void TCourseEntriesPage::showLevelLookups(const TCourseEntryDrill &drill)
{
    int syllabusNum = drill.syllabusNum;
    if (syllabusNum < 1 && session()->currentClass())
        syllabusNum = session()->currentClass()->SYLLABUS_NUM;
    bringLookupTo(entryParamDrill->syllabusLookup, syllabusNum,
                  [this](int index) { on_syllabusLookup_currentIndexChanged(index); });
    fillTopicLookup();
    bringLookupTo(entryParamDrill->topicLookup, drill.topicNum,
                  [this](int index) { on_topicLookup_currentIndexChanged(index); });
    fillLevelLookup();
    bringLookupTo(entryParamDrill->levelLookup, drill.LEVEL_DEF_NUM,
                  [this](int row) { on_levelLookup_currentIndexChanged(row); });
}

bool TCourseEntriesPage::storeCurrentEntry(bool strict)
{
    if (currentEntryNum == 0 || updating)
        return true;
    const int row = entries.indexOfEntry(currentEntryNum);
    TCourseEntry *entry = entryAtRow(row);
    if (entry == nullptr)
        return true;
    storeEntryType(entry);
    storeControls(entry);
    const QString complaint = entry->check(session()->database(), strict);
    if (!complaint.isEmpty()) {
        showWarning(complaint);
        return false;
    }
    fillEntryItem(row);
    updateTotals();
    return true;
}

void TCourseEntriesPage::storeEntryType(TCourseEntry *entry)
{
    const int checked = entryTypeGroup->checkedId();
    const int type = checked < 0 ? int(DisplayEntry) : checked;
    if (type != entry->entryType())
        entry->setEntryType(type);
}

void TCourseEntriesPage::storeControls(TCourseEntry *entry)
{
    bool &modified = entry->modified;
    storeChangedValue(entry->ENTRY_TITLE, entryTitle->text().trimmed(), modified);
    switch (entry->entryType()) {
    case LessonEntry:
        storeChangedValue(entry->LESSON_NUM, entryParamLesson->lessonLookup->currentValue(0),
                          modified);
        break;
    case TestEntry:
        storeChangedValue(entry->TEST_NUM, entryParamTest->entryTestLookup->currentValue(0),
                          modified);
        storeChangedValue(entry->TEST_PASS_REQUIRED,
                          entryParamTest->entryTestPassRequired->isChecked(), modified);
        storeChangedValue(entry->TEST_PASS_PERCENTAGE,
                          entryParamTest->entryTestPassPercentage->value(), modified);
        storeChangedValue(entry->TEST_USE_MAX_ATTEMPTS,
                          entryParamTest->entryTestUseMaxAttempts->isChecked(), modified);
        storeChangedValue(entry->TEST_MAX_ATTEMPTS, entryParamTest->entryTestMaxAttempts->value(),
                          modified);
        break;
    case DisplayEntry:
        storeChangedValue(entry->DISPLAY_DESC, entryParamText->entryDisplayText->toPlainText(),
                          modified);
        break;
    default:
        if (TCourseEntryDrill *drill = entry->drill())
            storeDrillControls(entry, drill);
        break;
    }
}

void TCourseEntriesPage::storeDrillControls(TCourseEntry *entry, TCourseEntryDrill *drill)
{
    bool &modified = entry->modified;
    const int limitSecs = entryParamDrill->timeLimitEntry->currentValue(0) * minuteSeconds;
    storeChangedValue(entry->TIME_LIMIT_SECS, limitSecs, modified);
    storeChangedValue(entry->TIMER_ALERT_TYPE, entryParamDrill->alertTypeEntry->currentValue(0),
                      modified);
    int warningSecs = entryParamDrill->warningTimeEntry->currentValue(0) * minuteSeconds;
    if (limitSecs > 0 && limitSecs < warningSecs)
        warningSecs = limitSecs;
    storeChangedValue(entry->WARNING_TIME_SECS, warningSecs, modified);

    bool &drillModified = drill->modified;
    storeChangedValue(drill->USE_ASSESSMENT_PERCENTAGES,
                      entryParamDrill->thresholdGroup->checkedId() == percentagesThresholdId,
                      drillModified);
    storeChangedValue(drill->QUESTIONS, entryParamDrill->questions->value(), drillModified);
    storeChangedValue(drill->MARKS_PER_QUESTION, entryParamDrill->marksPerQuestion->value(),
                      drillModified);
    if (playsAllowed)
        storeChangedValue(drill->PLAYS, entryParamDrill->plays->value(), drillModified);
    else if (drill->PLAYS > 0)
        storeChangedValue(drill->PLAYS, 0, drillModified);
    if (secondaryPlaysAllowed)
        storeChangedValue(drill->PLAYS_2, entryParamDrill->plays2->value(), drillModified);
    else if (drill->PLAYS_2 > 0)
        storeChangedValue(drill->PLAYS_2, 0, drillModified);
    if (entry->entryType() == LibraryDrillEntry) {
        updateRandomOrder(drill);
        storeChangedValue(drill->CONTENT_QUESTIONS_RANDOM,
                          entryParamDrill->contentQuestionsRandom->isChecked(), drillModified);
        return;
    }
    storeChangedValue(drill->syllabusNum, entryParamDrill->syllabusLookup->currentValue(0),
                      drillModified);
    storeChangedValue(drill->topicNum, entryParamDrill->topicLookup->currentValue(0),
                      drillModified);
    // A level lookup without a row leaves the drill without a level, which
    // the check refuses rather than storing a drill of no level.
    storeChangedValue(drill->LEVEL_DEF_NUM, entryParamDrill->levelLookup->currentValue(noValue),
                      drillModified);
    const TSyllabus *syllabus = currentSyllabus();
    const TLevel *level = syllabus ? syllabus->findLevel(drill->topicNum, drill->LEVEL_DEF_NUM)
                                   : nullptr;
    drill->levelContentPercentage = level ? level->useContentPercentage : 0;
}

void TCourseEntriesPage::entryTypeClicked()
{
    TCourseEntry *entry = currentEntry();
    if (entry == nullptr || updating)
        return;
    storeControls(entry);
    storeEntryType(entry);
    const TSyllabus *syllabus = currentSyllabus();
    TCourseEntryDrill *drill = entry->drill();
    if (entry->entryType() == LevelDrillEntry && syllabus != nullptr && drill != nullptr &&
        drill->syllabusNum == 0)
        storeChangedValue(drill->syllabusNum, syllabus->syllabusNum, drill->modified);
    updateAutoTitle();
    showCurrentEntry();
}

void TCourseEntriesPage::updateAutoTitle()
{
    TCourseEntry *entry = currentEntry();
    if (entry == nullptr || (!entry->ENTRY_TITLE_IS_AUTO && !entry->ENTRY_TITLE.isEmpty()))
        return;
    QString title;
    switch (entry->entryType()) {
    case LevelDrillEntry:
        title = entryParamDrill->topicLookup->currentText();
        break;
    case LessonEntry:
        title = entryParamLesson->lessonLookup->currentText();
        break;
    case TestEntry:
        title = entryParamTest->entryTestLookup->currentText();
        break;
    case DisplayEntry:
        title = tr("Text");
        break;
    default:
        title = tr("Library");
        break;
    }
    if (title == entry->ENTRY_TITLE)
        return;
    entry->ENTRY_TITLE = title;
    entry->ENTRY_TITLE_IS_AUTO = true;
    entry->modified = true;
    entryTitle->setText(title);
    fillEntryItem(entries.indexOfEntry(currentEntryNum));
}

void TCourseEntriesPage::on_entryTitle_textEdited()
{
    TCourseEntry *entry = currentEntry();
    if (updating || entry == nullptr)
        return;
    if (entry->ENTRY_TITLE_IS_AUTO)
        storeChangedValue(entry->ENTRY_TITLE_IS_AUTO, false, entry->modified);
    if (entryParamDrill->levelLookup->currentIndex() >= 0)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::clearCopyright()
{
    setCopyright(QString());
}

void TCourseEntriesPage::refreshSyllabusList()
{
    const QSharedPointer<TSyllabusList> syllabi = session()->syllabi();
    if (!syllabi)
        return;
    const QList<TIntText> choices = entryParamDrill->cbShowAllSyllabi->isChecked()
        ? syllabi->allSyllabusChoices(TSyllabusList::AllSyllabi, true)
        : syllabi->availableSyllabi(session()->countryCode(), TSyllabusList::AllSyllabi, 0, true);
    const QSignalBlocker blocker(entryParamDrill->syllabusLookup);
    entryParamDrill->syllabusLookup->setItems(
        choices, entryParamDrill->syllabusLookup->currentValue(noValue), noValue);
}

void TCourseEntriesPage::on_cbShowAllSyllabi_clicked()
{
    refreshSyllabusList();
}

void TCourseEntriesPage::on_syllabusLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    const QSharedPointer<TSyllabusList> syllabi = session()->syllabi();
    syllabusCopyright = syllabi
        ? syllabi->copyrightMessage(entryParamDrill->syllabusLookup->currentValue(noValue))
        : QString();
    setCopyright(syllabusCopyright);
    if (updating)
        return;
    updating = true;
    fillTopicLookup();
    if (const TCourseEntry *entry = currentEntry())
        updatePlays(entry, entryParamDrill->topicLookup->currentValue(0));
    topicChangedWhileFilling();
    updating = false;
    storeCurrentEntry(false);
}

void TCourseEntriesPage::topicChangedWhileFilling()
{
    applyTopicDefaultMarks();
    fillLevelLookup();
    selectLevelRowZero();
}

void TCourseEntriesPage::selectLevelRowZero()
{
    if (entryParamDrill->levelLookup->count() > 0
        && entryParamDrill->levelLookup->currentIndex() != 0)
        entryParamDrill->levelLookup->setCurrentIndex(0);
    else
        on_levelLookup_currentIndexChanged(0);
}

void TCourseEntriesPage::fillTopicLookup()
{
    const TSyllabus *syllabus = currentSyllabus();
    QList<int> topicNums = syllabus ? syllabus->topicNumbersExcept({}) : QList<int>();
    if (!platformTopics.isEmpty())
        topicNums.erase(std::remove_if(topicNums.begin(), topicNums.end(),
                                       [this](int num) { return !platformTopics.contains(num); }),
                        topicNums.end());
    const int appNum = TProgramSettings::instance()->appNum();
    const bool tablePrefix = appNum != auralAppNum && appNum != siblingAppNum;
    const QSharedPointer<TTopicManager> manager = session()->topicManager();
    entryParamDrill->topicLookup->setItems(
        manager ? topicIntTextListFor(manager->topics(), topicNums, tablePrefix)
                : QList<TIntText>(),
        noValue, noValue);
}

void TCourseEntriesPage::on_topicLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    const TCourseEntry *entry = currentEntry();
    if (entry == nullptr)
        return;
    updatePlays(entry, entryParamDrill->topicLookup->currentValue(0));
    if (updating)
        return;
    updating = true;
    topicChangedWhileFilling();
    updating = false;
    storeCurrentEntry(false);
    updateAutoTitle();
}

void TCourseEntriesPage::applyTopicDefaultMarks()
{
    TCourseEntry *entry = currentEntry();
    if (entry == nullptr || entry->entryType() != LevelDrillEntry || entry->drill() == nullptr)
        return;
    const QSharedPointer<TTopicManager> manager = session()->topicManager();
    const QSharedPointer<TTopic> topic = manager
        ? findTopic(manager->topics(), entryParamDrill->topicLookup->currentValue(noValue))
        : QSharedPointer<TTopic>();
    if (!topic)
        return;
    entryParamDrill->marksPerQuestion->setValue(topic->defaultMarks);
    storeChangedValue(entry->drill()->MARKS_PER_QUESTION, topic->defaultMarks,
                      entry->drill()->modified);
}

void TCourseEntriesPage::fillLevelLookup()
{
    const TSyllabus *syllabus = currentSyllabus();
    const int syllabusNum = syllabus ? syllabus->syllabusNum : noValue;
    const int topicNum = entryParamDrill->topicLookup->currentValue(noValue);
    if (!levels.isEmpty() && levels.first()->syllabusNum == syllabusNum &&
        levels.first()->topicNum == topicNum)
        return;
    levels.clear();
    if (syllabus != nullptr && topicNum > 0) {
        if (const TSyllabusTopic *topicLevels = syllabus->findTopic(topicNum)) {
            for (TLevel *level : *topicLevels) {
                // A browser that runs only some topics runs no library content.
                if (vezAdozorOnPlatform || level->useContentPercentage <= 0)
                    levels.append(level);
            }
        }
    }
    entryParamDrill->levelLookup->setItems(levels.toIntTextList(), noValue, noValue);
}

void TCourseEntriesPage::on_levelLookup_currentIndexChanged(int row)
{
    QString description;
    if (row >= 0 && row < levels.size())
        description = levels.at(row)->levelDesc;
    if (const TSyllabus *syllabus = currentSyllabus())
        description = expandDurationMarkup(description, syllabus->drillOptions.rhythmUS()
                                                              ? TDuration::American
                                                              : TDuration::British);
    entryParamDrill->levelDescription->setPlainText(description);
    QString tip = description;
    tip.replace(QStringLiteral(". "), QStringLiteral(".\n"));
    tip.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    entryParamDrill->levelDescription->setToolTip(tip);
    if (!updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_lessonLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    const TLesson *lesson =
        lessons().findLesson(entryParamLesson->lessonLookup->currentValue(noValue));
    if (lesson != nullptr)
        entryParamLesson->lessonDescription->setPlainText(
            expandDurationMarkup(lesson->description, TProgramSettings::instance()->LANG_RHYTHM));
    else
        entryParamLesson->lessonDescription->clear();
    if (!updating)
        updateAutoTitle();
}

void TCourseEntriesPage::fillTestLookup()
{
    const TCourse *shown = course();
    if (shown == nullptr || shown->COURSE_TYPE != TCourse::CourseType)
        return;
    entryParamTest->entryTestLookup->setItems(
        session()->courseChoices(false, true, false, TCourseFilter::AnyOrigin, false, false),
        noValue, noValue);
}

void TCourseEntriesPage::on_entryTestLookup_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (updating)
        return;
    testCopyright =
        session()->courses()->copyrightMessage(entryParamTest->entryTestLookup->currentValue(0));
    setCopyright(testCopyright);
    updateAutoTitle();
}

void TCourseEntriesPage::on_entryTestPassRequired_clicked()
{
    const bool required = entryParamTest->entryTestPassRequired->isChecked();
    entryParamTest->entryTestPassPercentageLabel->setEnabled(required);
    entryParamTest->entryTestPassPercentage->setEnabled(required);
    entryParamTest->entryTestUseMaxAttempts->setEnabled(required);
    on_entryTestUseMaxAttempts_clicked();
}

void TCourseEntriesPage::on_entryTestUseMaxAttempts_clicked()
{
    const bool limited = entryParamTest->entryTestPassRequired->isChecked()
        && entryParamTest->entryTestUseMaxAttempts->isChecked();
    entryParamTest->entryTestMaxAttemptsLabel->setEnabled(limited);
    entryParamTest->entryTestMaxAttempts->setEnabled(limited);
}

void TCourseEntriesPage::updatePlays(const TCourseEntry *entry, int topicNum)
{
    const TCourseEntryDrill *drill = entry->drill();
    const int shownPlays = drill ? drill->PLAYS : 1;
    const int shownPlays2 = drill ? drill->PLAYS_2 : 0;
    playsAllowed = true;
    secondaryPlaysAllowed = false;
    if (entry->entryType() == LevelDrillEntry) {
        const QSharedPointer<TTopicManager> manager = session()->topicManager();
        const QSharedPointer<TTopic> topic =
            manager ? findTopic(manager->topics(), topicNum) : QSharedPointer<TTopic>();
        if (topic) {
            playsAllowed = topic->replays;
            secondaryPlaysAllowed = topic->replays2;
        }
    }
    // Showing the plays is no edit of them.
    const bool wasUpdating = updating;
    updating = true;
    const auto show = [](QSpinBox *box, bool allowed, int value) {
        box->setEnabled(allowed);
        box->setSpecialValueText(allowed ? QString() : tr("NA"));
        box->setValue(allowed ? value : box->minimum());
    };
    show(entryParamDrill->plays, playsAllowed, shownPlays);
    show(entryParamDrill->plays2, secondaryPlaysAllowed, shownPlays2);
    updating = wasUpdating;
}

void TCourseEntriesPage::on_questions_valueChanged(int value)
{
    Q_UNUSED(value)
    if (!updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_marksPerQuestion_valueChanged(int value)
{
    Q_UNUSED(value)
    if (!updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_plays_valueChanged(int value)
{
    Q_UNUSED(value)
    if (!updating)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::updateWarningTime(int warningSecs, bool store)
{
    const bool wasUpdating = updating;
    updating = true;
    const int limit = entryParamDrill->timeLimitEntry->currentValue(0);
    const bool limited = limit >= 1;
    entryParamDrill->alertTypeEntry->setVisible(limited);
    entryParamDrill->labelAlertTypeEntry->setVisible(limited);
    const bool warns = limited && entryParamDrill->alertTypeEntry->currentValue(0) > 0;
    entryParamDrill->warningTimeEntry->setVisible(warns);
    entryParamDrill->labelWarningTimeEntry->setVisible(warns);
    const int last = qMax(1, limit);
    TCourseTimeLimitEditor::fillTimeLimitCombo(
        entryParamDrill->warningTimeEntry, 1, last,
        qMin(warningSecs, last * minuteSeconds) / minuteSeconds, false);
    if (wasUpdating)
        return;
    updating = false;
    if (store && entryParamDrill->levelLookup->currentIndex() >= 0 && currentEntryNum > 0)
        storeCurrentEntry(false);
}

void TCourseEntriesPage::on_timeLimitEntry_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!updating)
        updateWarningTime(entryParamDrill->warningTimeEntry->currentValue(0) * minuteSeconds, true);
}

void TCourseEntriesPage::on_alertTypeEntry_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    if (!updating)
        updateWarningTime(entryParamDrill->warningTimeEntry->currentValue(0) * minuteSeconds, true);
}

void TCourseEntriesPage::useAssessmentPercentagesClicked()
{
    entryParamDrill->setEntryDrillPercentageParams->setEnabled(
        entryParamDrill->thresholdGroup->checkedId() == percentagesThresholdId);
}

void TCourseEntriesPage::on_setEntryDrillPercentageParams_clicked()
{
    TCourseEntry *entry = currentEntry();
    TCourse *shown = course();
    if (entry == nullptr || shown == nullptr)
        return;
    auto *form = new TAdminCourseDrillPercentageForm(this);
    form->setCourseEntry(shown, entry);
    form->exec();
    form->deleteLater();
}

void TCourseEntriesPage::updateRandomOrder(const TCourseEntryDrill *drill)
{
    const int selected = drill->questionNums.size();
    const int asked = entryParamDrill->questions->value();
    if (asked == 1 && selected == 1) {
        entryParamDrill->contentQuestionsRandom->hide();
        entryParamDrill->labelRandomQuestions->hide();
        entryParamDrill->contentQuestionsRandom->setChecked(false);
    } else if (asked == selected) {
        entryParamDrill->contentQuestionsRandom->show();
        entryParamDrill->labelRandomQuestions->hide();
    } else {
        entryParamDrill->contentQuestionsRandom->hide();
        entryParamDrill->contentQuestionsRandom->setChecked(true);
        entryParamDrill->labelRandomQuestions->show();
        if (selected == 0)
            entryParamDrill->labelRandomQuestions->clear();
        else if (asked < selected)
            entryParamDrill->labelRandomQuestions->setText(
                tr("Library questions will be selected randomly without duplicates."));
        else
            entryParamDrill->labelRandomQuestions->setText(
                tr("Library questions will be selected randomly, possibly with duplicates."));
    }
}

void TCourseEntriesPage::on_btnSelectQuestions_clicked()
{
    const TCourseEntry *entry = currentEntry();
    if (entry == nullptr)
        return;
    const bool created = questionPicker.isNull();
    if (created) {
        questionPicker = new TSelectContentQuestionsForm(session(), session()->dialogParent.data());
        connect(questionPicker, &TSelectContentQuestionsForm::finished, this,
                &TCourseEntriesPage::selectQuestionsFinished);
    }
    const TCourseEntryDrill *drill = entry->drill() ? entry->drill() : &blankDrill;
    questionPicker->setSelection(drill->questionNums, readOnly || entry->hasResults,
                         TProgramSettings::instance()->appNum());
    emit showAdminForm(questionPicker, created);
}

void TCourseEntriesPage::selectQuestionsFinished()
{
    TCourseEntry *entry = currentEntry();
    if (questionPicker.isNull() || entry == nullptr || readOnly || entry->hasResults ||
        entry->drill() == nullptr)
        return;
    questionPicker->selection(entry->drill()->questionNums);
    showCurrentEntry();
}
