#include "admin/courses/courseentrydrillparams.h"

#include "admin/courses/entryparamwidgets.h"
#include "student/contentquestionswidget.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QCheckBox>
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

constexpr int maxPlays = 100;
constexpr int maxQuestions = 50;
constexpr int maxMarksPerQuestion = 100;

const QColor missingTopicColour(255, 0, 0);
const QColor missingTopicDisabledColour(255, 120, 120);

} // namespace

TCourseEntryDrillParams::TCourseEntryDrillParams(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entryParamDrill"));

    drillQuestionsGroup = named(new QWidget(this), "drillQuestionsGroup");
    questionsLabel = named(new QLabel(drillQuestionsGroup), "questionsLabel");
    questions = entrySpinBox(drillQuestionsGroup, "questions", 1, maxQuestions, 1);
    marksLabel = named(new QLabel(drillQuestionsGroup), "marksLabel");
    marksPerQuestion =
        entrySpinBox(drillQuestionsGroup, "marksPerQuestion", 1, maxMarksPerQuestion, 1);
    auto *questionRow = new QHBoxLayout(drillQuestionsGroup);
    questionRow->setContentsMargins(0, 0, 0, 0);
    questionRow->addWidget(questionsLabel);
    questionRow->addWidget(questions);
    questionRow->addSpacing(questionsLabel->fontMetrics().averageCharWidth() * 2);
    questionRow->addWidget(marksLabel);
    questionRow->addWidget(marksPerQuestion);
    questionRow->addStretch();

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
    for (QWidget *outer : {drillTimeLimit, groupTimeLimit}) {
        auto *layout = new QVBoxLayout(outer);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    drillTimeLimit->layout()->addWidget(groupTimeLimit);
    groupTimeLimit->layout()->addWidget(drillTimeLimitGroup);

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
    plays = entrySpinBox(playBox, "plays", 1, maxPlays, 1);
    plays2Label = named(new QLabel(playBox), "plays2Label");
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
    layout->addStretch();
}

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

QWidget *TCourseEntryDrillParams::buildLibraryParams()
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
