// The widgets of the entries page's details panel: the entry type and title
// on top, then one parameter page per kind of entry.
#include "admin/courses/courseentriespage.h"

#include "data/courses/course.h"
#include "student/contentquestionswidget.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int lookupMinWidth = 150;
constexpr int lookupVisibleItems = 8;
constexpr int lookupMinimumCharacters = 12;
constexpr int displayTextMaxHeight = 120;
constexpr int lessonDescriptionMaxHeight = 100;
constexpr int playBoxMinHeight = 130;
constexpr int thresholdBoxMinHeight = 130;
constexpr int levelPageMinHeight = 140;
constexpr int levelGroupMinHeight = 130;
constexpr int libraryPageMinHeight = 300;
constexpr int selectQuestionsMinWidth = 120;
constexpr int warningTimeMinWidth = 60;

constexpr int maxPercentage = 100;
constexpr int designerPassPercentage = 50;
constexpr int maxAttempts = 100;
constexpr int designerMaxAttempts = 2;
constexpr int maxPlays = 100;
constexpr int maxQuestions = 50;
constexpr int maxMarksPerQuestion = 100;

const QColor missingTopicColour(255, 0, 0);
const QColor missingTopicDisabledColour(255, 120, 120);

template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TComboBox *lookup(QWidget *parent, const char *name, bool wide)
{
    auto *box = named(new TComboBox(parent), name);
    box->setMaxVisibleItems(lookupVisibleItems);
    // Long names shorten in the box and show whole in its list.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(lookupMinimumCharacters);
    if (wide)
        box->setMinimumWidth(lookupMinWidth);
    return box;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QFrame *horizontalLine(QWidget *parent, const char *name)
{
    auto *line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void setTextColours(QWidget *widget, const QColor &colour, const QColor &disabled)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    widget->setPalette(palette);
}

} // namespace

QWidget *TCourseEntriesPage::buildDetailsPanel()
{
    auto *top = named(new QWidget(entryDetailsOuterBox), "entryParamTopGroup");
    entryTypeTitleGroup = named(new QWidget(top), "entryTypeTitleGroup");
    entryTypeDisplay = named(new QRadioButton(entryTypeTitleGroup), "entryTypeDisplay");
    entryTypeDrillLevel = named(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLevel");
    entryTypeDrillLibrary =
        named(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLibrary");
    entryTypeLesson = named(new QRadioButton(entryTypeTitleGroup), "entryTypeLesson");
    entryTypeTest = named(new QRadioButton(entryTypeTitleGroup), "entryTypeTest");
    auto *typeRow = new QHBoxLayout(entryTypeTitleGroup);
    typeRow->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QRadioButton *, int>> types = {{entryTypeDisplay, DisplayEntry},
                                                     {entryTypeDrillLevel, LevelDrillEntry},
                                                     {entryTypeDrillLibrary, LibraryDrillEntry},
                                                     {entryTypeLesson, LessonEntry},
                                                     {entryTypeTest, TestEntry}};
    for (const auto &type : types) {
        typeRow->addWidget(type.first);
        entryTypeGroup->addButton(type.first, type.second);
        const QColor colour = TCourseEntry::typeColour(type.second);
        if (colour.isValid())
            setTextColours(type.first, colour, colour);
    }
    typeRow->addStretch();

    entryTitleLabel = named(new QLabel(top), "entryTitleLabel");
    entryTitle = named(new QLineEdit(top), "entryTitle");
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(entryTitleLabel);
    titleRow->addWidget(entryTitle, 1);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(entryTypeTitleGroup);
    topLayout->addWidget(horizontalLine(top, "entryTypeLine"));
    topLayout->addLayout(titleRow);
    topLayout->addWidget(entryHasResults);
    topLayout->addWidget(horizontalLine(top, "entryLine"));

    entryParamsStack = named(new QStackedWidget(entryDetailsOuterBox), "entryParamsStack");
    entryParamTest = buildTestParams();
    entryParamText = buildTextParams();
    entryParamLesson = buildLessonParams();
    entryParamDrill = buildDrillParams();
    for (QWidget *params : {entryParamTest, entryParamText, entryParamLesson, entryParamDrill})
        entryParamsStack->addWidget(params);
    entryParamsStack->setCurrentWidget(entryParamDrill);
    return top;
}

QWidget *TCourseEntriesPage::buildTestParams()
{
    auto *page = named(new QWidget(entryParamsStack), "entryParamTest");
    entryTestLabel = named(new QLabel(page), "entryTestLabel");
    entryTestLookup = lookup(page, "entryTestLookup", true);
    labelTestTimeLimit = named(new QLabel(page), "labelTestTimeLimit");
    entryTestPassRequired = named(new QCheckBox(page), "entryTestPassRequired");
    entryTestPassPercentageLabel = named(new QLabel(page), "entryTestPassPercentageLabel");
    entryTestPassPercentage =
        spinBox(page, "entryTestPassPercentage", 0, maxPercentage, designerPassPercentage);
    entryTestUseMaxAttempts = named(new QCheckBox(page), "entryTestUseMaxAttempts");
    entryTestMaxAttemptsLabel = named(new QLabel(page), "entryTestMaxAttemptsLabel");
    entryTestMaxAttempts =
        spinBox(page, "entryTestMaxAttempts", 1, maxAttempts, designerMaxAttempts);

    auto *grid = new QGridLayout(page);
    grid->addWidget(entryTestLabel, 0, 0);
    grid->addWidget(entryTestLookup, 0, 1);
    grid->addWidget(labelTestTimeLimit, 1, 1);
    grid->addWidget(entryTestPassRequired, 2, 0, 1, 2);
    grid->addWidget(entryTestPassPercentageLabel, 3, 0);
    grid->addWidget(entryTestPassPercentage, 3, 1, Qt::AlignLeft);
    grid->addWidget(entryTestUseMaxAttempts, 4, 0, 1, 2);
    grid->addWidget(entryTestMaxAttemptsLabel, 5, 0);
    grid->addWidget(entryTestMaxAttempts, 5, 1, Qt::AlignLeft);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *TCourseEntriesPage::buildTextParams()
{
    auto *page = named(new QWidget(entryParamsStack), "entryParamText");
    labelDisplayText = named(new QLabel(page), "labelDisplayText");
    entryDisplayText = named(new TTextEdit(page), "entryDisplayText");
    entryDisplayText->setMaximumHeight(displayTextMaxHeight);
    entryDisplayText->setTabChangesFocus(true);
    entryDisplayText->setAcceptRichText(false);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(labelDisplayText);
    layout->addWidget(entryDisplayText);
    layout->addStretch();
    return page;
}

QWidget *TCourseEntriesPage::buildLessonParams()
{
    auto *page = named(new QWidget(entryParamsStack), "entryParamLesson");
    lessonLabel = named(new QLabel(page), "lessonLabel");
    lessonLookup = lookup(page, "lessonLookup", false);
    lessonDescriptionLabel = named(new QLabel(page), "lessonDescriptionLabel");
    lessonDescription = named(new QTextBrowser(page), "lessonDescription");
    lessonDescription->setMaximumHeight(lessonDescriptionMaxHeight);
    auto *grid = new QGridLayout(page);
    grid->addWidget(lessonLabel, 0, 0);
    grid->addWidget(lessonLookup, 0, 1);
    grid->addWidget(lessonDescriptionLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(lessonDescription, 1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *TCourseEntriesPage::buildDrillParams()
{
    auto *page = named(new QWidget(entryParamsStack), "entryParamDrill");

    drillQuestionsGroup = named(new QWidget(page), "drillQuestionsGroup");
    questionsLabel = named(new QLabel(drillQuestionsGroup), "questionsLabel");
    questions = spinBox(drillQuestionsGroup, "questions", 1, maxQuestions, 1);
    marksLabel = named(new QLabel(drillQuestionsGroup), "marksLabel");
    marksPerQuestion = spinBox(drillQuestionsGroup, "marksPerQuestion", 1, maxMarksPerQuestion, 1);
    auto *questionRow = new QHBoxLayout(drillQuestionsGroup);
    questionRow->setContentsMargins(0, 0, 0, 0);
    questionRow->addWidget(questionsLabel);
    questionRow->addWidget(questions);
    questionRow->addSpacing(questionsLabel->fontMetrics().averageCharWidth() * 2);
    questionRow->addWidget(marksLabel);
    questionRow->addWidget(marksPerQuestion);
    questionRow->addStretch();

    auto *drillTimeLimit = named(new QWidget(page), "drillTimeLimit");
    auto *groupTimeLimit = named(new QWidget(drillTimeLimit), "groupTimeLimit");
    drillTimeLimitGroup = named(new QWidget(groupTimeLimit), "drillTimeLimitGroup");
    labelTimeLimitEntry = named(new QLabel(drillTimeLimitGroup), "labelTimeLimitEntry");
    timeLimitEntry = lookup(drillTimeLimitGroup, "timeLimitEntry", false);
    labelAlertTypeEntry = named(new QLabel(drillTimeLimitGroup), "labelAlertTypeEntry");
    alertTypeEntry = lookup(drillTimeLimitGroup, "alertTypeEntry", false);
    labelWarningTimeEntry = named(new QLabel(drillTimeLimitGroup), "labelWarningTimeEntry");
    warningTimeEntry = lookup(drillTimeLimitGroup, "warningTimeEntry", false);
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
    for (QWidget *outer : {drillTimeLimit, groupTimeLimit}) {
        auto *layout = new QVBoxLayout(outer);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    drillTimeLimit->layout()->addWidget(groupTimeLimit);
    groupTimeLimit->layout()->addWidget(drillTimeLimitGroup);

    drillParamStack = named(new QStackedWidget(page), "drillParamStack");
    drillParamLevel = buildLevelParams();
    drillParamLibrary = buildLibraryParams();
    drillParamStack->addWidget(drillParamLevel);
    drillParamStack->addWidget(drillParamLibrary);

    drillStackThresholdGroup = named(new QWidget(page), "drillStackThresholdGroup");
    thresholdBox = named(new QGroupBox(drillStackThresholdGroup), "thresholdBox");
    thresholdBox->setMinimumHeight(thresholdBoxMinHeight);
    useAssessmentPercentagesFalse =
        named(new QRadioButton(thresholdBox), "useAssessmentPercentagesFalse");
    useAssessmentPercentagesTrue =
        named(new QRadioButton(thresholdBox), "useAssessmentPercentagesTrue");
    setEntryDrillPercentageParams =
        named(new QPushButton(thresholdBox), "setEntryDrillPercentageParams");
    setEntryDrillPercentageParams->setAutoDefault(false);
    setEntryDrillPercentageParams->setProperty("style", QStringLiteral("btnBlank"));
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
    plays = spinBox(playBox, "plays", 1, maxPlays, 1);
    plays2Label = named(new QLabel(playBox), "plays2Label");
    plays2 = spinBox(playBox, "plays2", 1, maxPlays, 1);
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

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(drillQuestionsGroup);
    layout->addWidget(drillTimeLimit);
    layout->addWidget(drillParamStack);
    layout->addWidget(drillStackThresholdGroup);
    layout->addStretch();
    return page;
}

QWidget *TCourseEntriesPage::buildLevelParams()
{
    auto *page = named(new QWidget(drillParamStack), "drillParamLevel");
    page->setMinimumHeight(levelPageMinHeight);
    auto *group = named(new QWidget(page), "drillParamLevelGroup");
    group->setMinimumHeight(levelGroupMinHeight);
    syllabusLabel = named(new QLabel(group), "syllabusLabel");
    syllabusLookup = lookup(group, "syllabusLookup", true);
    cbShowAllSyllabi = named(new QCheckBox(group), "cbShowAllSyllabi");
    topicLabel = named(new QLabel(group), "topicLabel");
    topicLookup = lookup(group, "topicLookup", false);
    platformTopicMissing->setParent(group);
    QFont bold = platformTopicMissing->font();
    bold.setWeight(QFont::Bold);
    platformTopicMissing->setFont(bold);
    setTextColours(platformTopicMissing, missingTopicColour, missingTopicDisabledColour);
    levelLabel = named(new QLabel(group), "levelLabel");
    levelLookup = lookup(group, "levelLookup", true);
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
    grid->addWidget(cbShowAllSyllabi, 1, 1);
    grid->addWidget(topicLabel, 2, 0);
    grid->addWidget(topicLookup, 2, 1);
    grid->addWidget(platformTopicMissing, 3, 1);
    grid->addWidget(levelLabel, 4, 0);
    grid->addWidget(levelLookup, 4, 1);
    grid->addWidget(labelLevelDescription, 5, 0, 1, 2);
    grid->addWidget(levelDescription, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return page;
}

QWidget *TCourseEntriesPage::buildLibraryParams()
{
    auto *page = named(new QWidget(drillParamStack), "drillParamLibrary");
    page->setMinimumHeight(libraryPageMinHeight);
    btnSelectQuestions = named(new QPushButton(page), "btnSelectQuestions");
    btnSelectQuestions->setMinimumWidth(selectQuestionsMinWidth);
    btnSelectQuestions->setProperty("style", QStringLiteral("btnBlank"));
    contentQuestionsRandom = named(new QCheckBox(page), "contentQuestionsRandom");
    labelRandomQuestions = named(new QLabel(page), "labelRandomQuestions");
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

void TCourseEntriesPage::orderTabs()
{
    const QList<QWidget *> order = {
        entryTypeDisplay, entryTypeDrillLevel, entryTypeDrillLibrary, entryTypeLesson,
        entryTypeTest, entryTitle, entryTestLookup, entryTestPassRequired,
        entryTestPassPercentage, entryTestUseMaxAttempts, entryTestMaxAttempts, entryDisplayText,
        lessonLookup, lessonDescription, questions, marksPerQuestion, timeLimitEntry,
        alertTypeEntry, warningTimeEntry, syllabusLookup, cbShowAllSyllabi, topicLookup,
        levelLookup, levelDescription, libraryQuestions, btnSelectQuestions,
        contentQuestionsRandom, useAssessmentPercentagesFalse, useAssessmentPercentagesTrue,
        setEntryDrillPercentageParams, plays, plays2, btnInsertEntry, btnDeleteEntry, btnUpEntry,
        btnDownEntry, btnCopyEntry, btnRunEntry};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void TCourseEntriesPage::retranslateDetails()
{
    entryTypeDisplay->setText(tr("Display Text"));
    entryTypeDrillLevel->setText(tr("Level Drill"));
    entryTypeDrillLibrary->setText(tr("Library Drill"));
    entryTypeLesson->setText(tr("Lesson"));
    entryTypeTest->setText(tr("Test"));
    entryTitleLabel->setText(tr("Title: "));
    entryTestLabel->setText(tr("Test:"));
    entryTestPassRequired->setText(tr("Students must achieve pass score to continue course"));
    entryTestPassPercentageLabel->setText(tr("Pass Score Percentage"));
    entryTestUseMaxAttempts->setText(
        tr("Allow students to continue regardless of scores(s) after maximum attempts"));
    entryTestMaxAttemptsLabel->setText(tr("Maximum attempts"));
    labelDisplayText->setText(tr("Display Text"));
    lessonLabel->setText(tr("Lesson"));
    lessonDescriptionLabel->setText(tr("Description"));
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
